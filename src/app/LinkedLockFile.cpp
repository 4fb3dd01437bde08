#include "app/LinkedLockFile.h"

#include <QDir>

#include "app/StartTexts.h"

namespace {

// Without the language file's texts (a first start: its folder is prepared only once it
// runs) the box still says what happens, in the program's own German.
const QString kTitle = QStringLiteral("KORVALIN-VESKA nicht gestartet");
const QString kText =
    QStringLiteral("Die Sperrdatei des Programms ist eine symbolische Verknüpfung, der das Programm nicht folgt: ");
const QString kWhat = QStringLiteral(
    "Entfernen Sie die Verknüpfung und starten Sie das Programm erneut. Bis dahin startet das Programm nicht: Ohne "
    "seine Sperrdatei könnte ein zweites Programm auf denselben Dateien laufen und seine Änderungen überschreiben.");

}  // namespace

int Refuse_Start_On_Linked_Lock_File(const QString& lockFile, const QString& programFolder,
                                     const QString& configFolder) {
    StartTexts start(programFolder, configFolder);
    const LanguageTexts& texts = start.texts();
    const QString title = textOr(texts.Msg_Lock_File_Linked_Header, kTitle);
    const QString text = textOr(texts.Msg_Lock_File_Linked_Text_01, kText) + QDir::toNativeSeparators(lockFile) +
                         QStringLiteral("\r\n\r\n") + textOr(texts.Msg_Lock_File_Linked_Text_02, kWhat);
    Say_On_Error_Output(title, text);
    start.msg().Show(title, text, platform::MsgStyleCritical);
    return 1;
}
