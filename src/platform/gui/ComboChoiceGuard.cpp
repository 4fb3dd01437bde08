#include "platform/gui/ComboChoiceGuard.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace platform {
namespace {

const char* const kGuardName = "platform::ComboChoiceGuard";

class ComboChoiceGuard final : public QObject {
public:
    explicit ComboChoiceGuard(QObject* application) : QObject(application) {
        setObjectName(QString::fromLatin1(kGuardName));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || !combo->isEditable() || !combo->lineEdit()) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The box's own list and the other windows take the focus and give it back while
        // the user is still in the box.
        const bool stays = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
        if (event->type() == QEvent::FocusIn) {
            watchEdits(*combo);
            if (!stays) combo->setProperty(kEditedName, false);
            return false;
        }
        if (reason == Qt::PopupFocusReason) return false;
        // Leaving the box for another control of its window is a choice only when the
        // user has typed since entering it: a text the program put there, or an entry
        // the completion wrote, is none.
        if (reason != Qt::ActiveWindowFocusReason && combo->property(kEditedName).toBool()) {
            combo->setProperty(kEditedName, false);
            return false;
        }
        // The box takes its loss of focus as ever, with its signals held back; its entry
        // and its text stay as they were, so the choice is still to be made.
        const QSignalBlocker quiet(combo);
        const int entry = combo->currentIndex();
        const QString typed = combo->currentText();
        static_cast<QObject*>(combo)->event(event);
        if (combo->currentIndex() != entry) combo->setCurrentIndex(entry);
        if (combo->currentText() != typed) combo->setEditText(typed);
        return true;
    }

private:
    static constexpr const char* kEditedName = "kvTypedSinceFocus";
    static constexpr const char* kWatchedName = "kvEditsWatched";

    // The line edit reports the user's own edits (textEdited), never the program's.
    static void watchEdits(QComboBox& combo) {
        if (combo.property(kWatchedName).toBool()) return;
        combo.setProperty(kWatchedName, true);
        QObject::connect(combo.lineEdit(), &QLineEdit::textEdited, &combo,
                         [box = &combo] { box->setProperty(kEditedName, true); });
    }
};

}  // namespace

void installComboChoiceGuard() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<QObject*>(QString::fromLatin1(kGuardName), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new ComboChoiceGuard(application));
}

void showComboChoice(QComboBox& combo, const QString& text) {
    const int entry = combo.findText(text, Qt::MatchFixedString);
    if (entry < 0) {
        // No entry stays current under a text that names none: its list would mark it.
        if (combo.currentIndex() >= 0) combo.setCurrentIndex(-1);
        combo.setEditText(text);
        return;
    }
    combo.setCurrentIndex(entry);
    // The entry may be the current one already, under a text typed over it.
    combo.setEditText(combo.itemText(entry));
}

}  // namespace platform
