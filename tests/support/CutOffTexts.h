#pragma once
// The controls of a window whose one-line text is wider than the room the control gives
// it, so the user sees it cut off: labels without word wrap, check boxes, radio buttons
// and push buttons that the window shows. Header-only: include it only in window runners.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace testsupport {

inline QStringList cutOffTexts(const QWidget& window) {
    QStringList cut;
    const auto report = [&cut](const QWidget* control, const QString& text, int needed, int room) {
        if (needed > room)
            cut << control->objectName() + " '" + text + "' (" + QString::number(needed) + " > " +
                       QString::number(room) + ")";
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (!label->isVisibleTo(&window) || label->wordWrap() || text.isEmpty() || text.contains(u'\n') ||
            label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            continue;
        report(label, text, label->fontMetrics().horizontalAdvance(text), label->contentsRect().width());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString text = QString(button->text()).remove(u'&');
        if (!button->isVisibleTo(&window) || text.isEmpty() || text.contains(u'\n')) continue;
        int needed = button->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
            const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
            needed += button->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth) +
                      button->style()->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
        } else if (qobject_cast<const QPushButton*>(button)) {
            // The label has the button less its frame.
            if (!button->icon().isNull()) needed += button->iconSize().width() + 4;
            needed += 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        } else {
            continue;
        }
        report(button, text, needed, button->width());
    }
    // The text an editable combo box shows in its edit field.
    for (const QComboBox* box : window.findChildren<QComboBox*>()) {
        const QLineEdit* edit = box->lineEdit();
        if (!edit || !box->isVisibleTo(&window) || box->currentText().isEmpty()) continue;
        report(box, box->currentText(), edit->fontMetrics().horizontalAdvance(box->currentText()) + 4,
               edit->contentsRect().width());
    }
    return cut;
}

}  // namespace testsupport
