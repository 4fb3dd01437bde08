#include "platform/gui/NumberBox.h"

#include <QComboBox>
#include <QLineEdit>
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
    }

    State validate(QString& text, int&) const override {
        if (form_(text)) return Acceptable;
        return isDeletionOf(text, shown_) ? Intermediate : Invalid;
    }

private:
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
