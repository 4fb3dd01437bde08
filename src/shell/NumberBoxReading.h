#pragma once
// A number box's text read where its value is used (OK, run, book, compute), with the one
// message that names the box. Every number box of the program is read so: the box keeps
// what the user typed or pasted, and a text that is no number the box takes is refused by
// name, never used as another number (platform/BoxNumber.h has the reading).
#include <QString>
#include <optional>

#include "platform/BoxNumber.h"

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

struct NumberBoxRule {
    platform::BoxNumberForm form = platform::BoxNumberForm::Decimal;
    // A number larger than this in size is refused with the too-large message
    // (shell/NumberTooLargeMessage.h); 0: the caller bounds it.
    double largest = 0.0;
    // A box of whole numbers whose use takes none below 1 (the pieces of a position): the
    // refusal of a text that is no number says so. The use refuses a 0 with its own
    // message (the buy's invalid amount, the sale's pieces that are not the position's).
    bool fromOne = false;
};

// The messages' texts, for a caller that collects them or shows them later. The typed text
// is quoted up to 40 characters.
QString Box_Not_A_Number_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                                platform::BoxNumberForm form);
// The same, saying what the box takes by its rule (a count from 1 where the rule says so).
QString Box_Not_A_Number_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                                const NumberBoxRule& rule);
QString Box_Empty_Prompt(const LanguageTexts& texts, const QString& boxName);
// A text the two writings read as two numbers ("1.234"): both numbers, each written so that
// it reads one way ("1234", "1,2340 / 1.2340"), so the user writes the one meant.
QString Box_Ambiguous_Prompt(const LanguageTexts& texts, const QString& boxName, const QString& text,
                             const platform::BoxNumber& read);

// A refusal's message box: its title and its text; no refusal where both are empty.
struct BoxRefusal {
    QString header;
    QString prompt;
    bool isEmpty() const { return prompt.isEmpty(); }
};

// The message of a reading of 'text' that gave no number (Empty, Refused or Ambiguous), for
// a caller that read the box itself.
BoxRefusal Box_Refusal(const QString& text, const platform::BoxNumber& read, platform::BoxNumberForm form,
                       const QString& boxName, const LanguageTexts& texts);

// The refusal of 'text' in the box, or none when the box takes it: what Box_Number would
// say, without saying it.
BoxRefusal Box_Number_Refusal(const QString& text, const NumberBoxRule& rule, const QString& boxName,
                              const LanguageTexts& texts);

// The box's number: an empty box, a text the box cannot take, a text it could take as two
// numbers and a number above the rule's largest are said in one message naming the box
// (boxName as the window shows it) and give nullopt.
std::optional<double> Box_Number(const QString& text, const NumberBoxRule& rule, const QString& boxName,
                                 platform::MessageBoxService& msg, const LanguageTexts& texts);
// As Box_Number, but an empty box gives 'whenEmpty' without a word (a box that may stay
// empty, such as an unused screener criterion).
std::optional<double> Box_Number_Or(const QString& text, double whenEmpty, const NumberBoxRule& rule,
                                    const QString& boxName, platform::MessageBoxService& msg,
                                    const LanguageTexts& texts);
