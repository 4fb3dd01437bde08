#include "platform/gui/NumberBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

namespace platform {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Whether 'now' is 'before' with one stretch of characters taken out.
bool isDeletionOf(const QString& now, const QString& before) {
    if (now.size() >= before.size()) return false;
    qsizetype same = 0;
    while (same < now.size() && now[same] == before[same]) ++same;
    return before.endsWith(QStringView(now).mid(same));
}

class NumberValidator final : public QValidator {
public:
    NumberValidator(QLineEdit& box, NumberForm form) : QValidator(&box), form_(std::move(form)), shown_(box.text()) {
        connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
        // A text this validator changes (a comma made the point) is set anew, which the
        // box takes for no edit of the user's: "2,5" pasted showed 2.5 but did not count as
        // changed, and a handler that stores only a changed box dropped it.
        connect(&box, &QLineEdit::textEdited, this, [&box] { box.setModified(true); });
    }

    State validate(QString& text, int&) const override {
        if (form_(text)) return Acceptable;
        // The decimal comma a German user types (or pastes) is the program's decimal point
        // in a box that takes one: "2,5" becomes 2.5, never 25.
        if (text.contains(u',')) {
            QString pointed = text;
            pointed.replace(u',', u'.');
            if (form_(pointed)) {
                text = pointed;
                return Acceptable;
            }
        }
        if (isDeletionOf(text, shown_)) return Intermediate;
        // A box of whole numbers refuses the decimal separator, and says so at the box:
        // "2,5" typed must not pass for 25 unseen.
        if (separators(text) > separators(shown_) && form_(QStringLiteral("1")) && !form_(QStringLiteral("1.5")))
            if (const auto* box = qobject_cast<const QLineEdit*>(parent()))
                QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), QStringLiteral("0 – 9"),
                                   const_cast<QLineEdit*>(box));
        return Invalid;
    }

private:
    static qsizetype separators(const QString& text) { return text.count(u',') + text.count(u'.'); }

    NumberForm form_;
    QString shown_;  // the box's text before the edit being checked
};

}  // namespace

void allowOnly(QLineEdit& box, NumberForm form) { box.setValidator(new NumberValidator(box, std::move(form))); }

void allowOnly(QComboBox& box, NumberForm form) {
    if (QLineEdit* edit = box.lineEdit()) allowOnly(*edit, std::move(form));
}

bool isDigitsText(const QString& text) { return std::all_of(text.begin(), text.end(), isDigit); }

bool isDigitsAndPointsText(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c) || c == u'.'; });
}

}  // namespace platform
