/*
 * Wraps another opener so that a failed open is said to the user in an exclamation message. The
 * wrapped opener tries first, and only when it fails is the target named, either as a file or as
 * an address.
 */
#include "shell/OpenerMessage.h"

#include <QFileInfo>

#include "shell/LanguageTexts.h"

namespace {

void showNotOpened(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& target) {
    // A target that is an existing file gets the file-not-opened text with a second line. Anything
    // else, such as a web address or a file that is absent, gets the address text.
    const QString text = QFileInfo(target).isFile()
                             ? texts.Msg_File_Not_Opened_Text_01 + target + QStringLiteral("\r\n") +
                                   texts.Msg_File_Not_Opened_Text_02
                             : texts.Msg_Address_Not_Opened_Text_01 + target;
    msg.Show(texts.Msg_Not_Opened_Header, text, platform::MsgStyleExclamation);
}

}  // namespace

SayingOpener::SayingOpener(std::unique_ptr<platform::Opener> opener, platform::MessageBoxService& msg,
                           const LanguageTexts& texts)
    : opener_(std::move(opener)), msg_(msg), texts_(texts) {}

bool SayingOpener::open(const QString& target) {
    if (opener_->open(target)) return true;
    // An empty target names nothing to say.
    if (!target.trimmed().isEmpty()) showNotOpened(msg_, texts_, target);
    return false;
}
