#pragma once
// Opening a file or a web address with the system's default handler can fail (no web
// browser, no spreadsheet program, no handler at all). The program then says so once,
// naming the file it wrote or the address it built, instead of leaving the user with
// nothing to see.
#include <QString>
#include <memory>

#include "platform/Services.h"

class LanguageTexts;

// The program's opener: the system's one, with its failure said once. A local file that
// exists is named as the file written, anything else as the address.
class SayingOpener final : public platform::Opener {
public:
    SayingOpener(std::unique_ptr<platform::Opener> opener, platform::MessageBoxService& msg,
                 const LanguageTexts& texts);
    bool open(const QString& target) override;

private:
    std::unique_ptr<platform::Opener> opener_;
    platform::MessageBoxService& msg_;
    const LanguageTexts& texts_;
};
