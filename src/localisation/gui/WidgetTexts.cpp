/*
 * Puts applied texts on Qt widgets. WidgetTextSink::setText finds the target's control by
 * objectName, first the window itself and then any descendant. It checks with accepts that the
 * control's type can take that kind of text, then dispatches by kind to the matching Qt setter.
 * The applyWindowTexts overloads wrap a QWidget in a sink that is built on first use.
 * missingTextTargets runs the same lookup and check without setting anything, so a window's table
 * can be tested against the window.
 */
#include "localisation/gui/WidgetTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QWidget>
#include <memory>

namespace localisation {

namespace {

// An empty name finds nothing, so a window caption or variable target gets null here; accepts
// decides those kinds without a control.
QObject* findControl(QWidget& window, const QString& name) {
    if (name.isEmpty()) return nullptr;
    if (window.objectName() == name) return &window;
    return window.findChild<QObject*>(name);
}

bool takesCaption(QObject* control) {
    return qobject_cast<QMenu*>(control) || qobject_cast<QAction*>(control) || qobject_cast<QGroupBox*>(control) ||
           qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control);
}

// Whether the target's control (found by its name) can take the target's kind of text.
bool accepts(QObject* control, const TextTarget& target) {
    // Each kind accepts only the types its setter handles, so setText can cast (for an accessible
    // name or a tab) without testing again.
    switch (target.kind) {
        case TextTargetKind::WindowCaption:
            return true;
        case TextTargetKind::Caption:
            return takesCaption(control);
        case TextTargetKind::ToolTip:
            return qobject_cast<QAction*>(control) || qobject_cast<QWidget*>(control);
        case TextTargetKind::AccessibleName:
            return qobject_cast<QWidget*>(control) != nullptr;
        case TextTargetKind::TabCaption: {
            auto* tabs = qobject_cast<QTabWidget*>(control);
            // An out-of-range tab, e.g. index 3 on a control with three tabs, rejects the target
            // before setCurrentIndex could see the bad index.
            return tabs && target.tab >= 0 && target.tab < tabs->count();
        }
        case TextTargetKind::Variable:
            // Passes only when a variable is given; in missingTextTargets a variable target with a
            // null pointer is reported by its key.
            return target.variable != nullptr;
    }
    return false;
}

void setCaption(QObject* control, const QString& value) {
    // The first matching type wins, so a control gets exactly one setter call, and an unmatched
    // type gets none.
    if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(value);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(value);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(value);
}

void setToolTip(QObject* control, const QString& value) {
    // QAction is not a QWidget, so it needs a branch of its own before the widget case.
    if (auto* action = qobject_cast<QAction*>(control))
        action->setToolTip(value);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setToolTip(value);
}

}  // namespace

void WidgetTextSink::setText(const TextTarget& target, const QString& value) {
    // A control that is missing or cannot take the text is skipped; the next one is set.
    QObject* control = findControl(window_, target.control);
    if (!accepts(control, target)) return;
    switch (target.kind) {
        case TextTargetKind::WindowCaption:
            window_.setWindowTitle(value);
            break;
        case TextTargetKind::Caption:
            setCaption(control, value);
            break;
        case TextTargetKind::ToolTip:
            setToolTip(control, value);
            break;
        case TextTargetKind::AccessibleName:
            qobject_cast<QWidget*>(control)->setAccessibleName(value);
            break;
        case TextTargetKind::TabCaption: {
            auto* tabs = qobject_cast<QTabWidget*>(control);
            // Switching to the tab first leaves that tab showing afterwards; its index was
            // range-checked in accepts.
            tabs->setCurrentIndex(target.tab);
            tabs->setTabText(tabs->currentIndex(), value);
            break;
        }
        case TextTargetKind::Variable:
            *target.variable = value;
            break;
    }
}

ApplyResult applyWindowTexts(const FileServices& files, const QString& path, const WindowTextTable& table,
                             const std::function<QWidget&()>& window) {
    // The sink lives only for this call; the lambda builds it on the first control text, so
    // window() is never called when no control text is found.
    std::unique_ptr<WidgetTextSink> sink;
    return applyWindowTexts(files, path, table, [&]() -> TextSink& {
        if (!sink) sink = std::make_unique<WidgetTextSink>(window());
        return *sink;
    });
}

ApplyResult applyWindowTexts(const FileServices& files, const QString& path, const WindowTextTable& table,
                             QWidget& window) {
    // Wraps the existing window in an accessor that returns it, so the lazy overload does the
    // work.
    return applyWindowTexts(files, path, table, std::function<QWidget&()>([&window]() -> QWidget& { return window; }));
}

QStringList missingTextTargets(QWidget& window, const WindowTextTable& table) {
    QStringList missing;
    // Each failing target is reported by its control name, or by its key when it names no control,
    // as a variable does; a window caption never fails.
    for (const WindowTextKey& key : table.keys)
        for (const TextTarget& target : key.targets)
            if (!accepts(findControl(window, target.control), target))
                missing.append(target.control.isEmpty() ? key.key : target.control);
    return missing;
}

}  // namespace localisation
