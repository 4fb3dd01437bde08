/*
 * Builds and shows the message for a file that was not written. The FileServices overload takes
 * the last write problem, drops its reason when it belongs to another file, and passes it to the
 * FileWriteProblem overload. That overload shows File_Not_Written_Text in an exclamation box.
 * Say_If_Not_Written passes a write's result through unchanged, so a caller can report a failure
 * and keep the boolean in one expression.
 */
#include "shell/FileWriteMessage.h"

#include "platform/PathResolver.h"
#include "platform/Services.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

QString File_Not_Written_Text(const LanguageTexts& texts, const QString& path, const FileWriteProblem& problem) {
    QString text = texts.Msg_File_Not_Written_Text_01 + path;
    // Unstorable characters come before a system reason. With neither, only the path and the
    // closing text are shown.
    if (!problem.unstorable.isEmpty())
        text += kCrLf + texts.Msg_Characters_Not_Storable_Text_01 + platform::describeCharacters(problem.unstorable) +
                kCrLf + texts.Msg_Characters_Not_Storable_Text_02;
    else if (!problem.reason.isEmpty())
        text += kCrLf + u'(' + problem.reason + u')';
    return text + kCrLf + texts.Msg_File_Not_Written_Text_02;
}

void Show_File_Not_Written(platform::MessageBoxService& msg, const LanguageTexts& texts, const FileServices& files,
                           const QString& path) {
    FileWriteProblem problem = files.Last_Write_Problem();
    // With an empty path the problem's own path is shown, so the last problem is reported for
    // whatever file it named.
    const QString shown = path.isEmpty() ? problem.path : path;
    // An older problem of another file says nothing about this one.
    if (problem.path != platform::resolvePath(shown)) problem = {};
    // The message names the path as the caller gave it, not the resolved form kept in the problem.
    problem.path = shown;
    Show_File_Not_Written(msg, texts, problem);
}

void Show_File_Not_Written(platform::MessageBoxService& msg, const LanguageTexts& texts,
                           const FileWriteProblem& problem) {
    msg.Show(texts.Msg_File_Not_Written_Header, File_Not_Written_Text(texts, problem.path, problem),
             platform::MsgStyleExclamation);
}

bool Say_If_Not_Written(bool written, platform::MessageBoxService& msg, const LanguageTexts& texts,
                        const FileServices& files, const QString& path) {
    // A failed write with a blank path shows nothing; the result is returned either way.
    if (!written && !path.trimmed().isEmpty()) Show_File_Not_Written(msg, texts, files, path);
    return written;
}
