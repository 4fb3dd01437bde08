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
        if (event->type() != QEvent::FocusOut) return false;
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || !combo->isEditable() || !combo->lineEdit()) return false;
        // Leaving the box for another control of its window is a choice only when the
        // user has changed the text (the line edit's modified flag: a text put there by
        // the program, or picked from the list, leaves it unset).
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason) return false;
        if (reason != Qt::ActiveWindowFocusReason && combo->lineEdit()->isModified()) return false;
        // The box takes its loss of focus as ever, with its signals held back; its entry
        // and its text stay as they were, so the choice is still to be made.
        const QSignalBlocker quiet(combo);
        const int entry = combo->currentIndex();
        const QString typed = combo->currentText();
        static_cast<QObject*>(combo)->event(event);
        if (combo->currentIndex() != entry) {
            combo->setCurrentIndex(entry);
            combo->setEditText(typed);
        }
        return true;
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
    if (entry >= 0) combo.setCurrentIndex(entry);
    else combo.setEditText(text);
}

}  // namespace platform
