#include "app/RunningCopy.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/CoreServices.h"
#include "platform/ProgramFolder.h"
#include "platform/ProgramInstance.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/FileServices.h"
#include "shell/LanguageCodes.h"
#include "shell/LanguageTexts.h"

namespace {

// A copy that gets the request answers within milliseconds; one that has not answered after
// this is busy, and the user is told why nothing comes yet.
constexpr int kPatienceMs = 2000;

// Without the language file's texts (a folder whose language files are gone) the box still
// says what happens, in the program's own German.
const QString kRunsAlreadyTitle = QStringLiteral("KORVALIN-VESKA läuft bereits");
const QString kRunsAlreadyText =
    QStringLiteral("KORVALIN-VESKA läuft bereits mit diesen Daten und Einstellungen, antwortet aber gerade nicht.");

const QString& textOr(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

struct RunsAlready {
    QString title;
    QString text;
};

// The message in the language the settings choose, read from the files without changing any.
RunsAlready runsAlreadyMessage(const QString& programFolder, const QString& configFolder) {
    const platform::SettingsStore store(configFolder + u'/' + QLatin1String(platform::kSettingsFileName));
    const platform::SystemClock clock;
    const FileServices files(programFolder, clock);
    platform::QtMessageBoxBackend boxes;
    platform::MessageBoxService msg(boxes);
    LanguageTexts texts(files, msg);
    texts.Load_Message_Texts(languageFilePath(
        programFolder, Language_Code_For_Name(store.value(QStringLiteral("_Programm"), QStringLiteral("Sprache")))));
    QString text = textOr(texts.Msg_Program_Runs_Already_Text_01, kRunsAlreadyText);
    if (!texts.Msg_Program_Runs_Already_Text_02.isEmpty())
        text += QStringLiteral("\r\n\r\n") + texts.Msg_Program_Runs_Already_Text_02;
    return {textOr(texts.Msg_Program_Runs_Already_Header, kRunsAlreadyTitle), text};
}

}  // namespace

void Answer_Later_Starts(platform::ProgramInstance& instance, QWidget& mainWindow) {
    // Before the start sequence has shown the main window there is nothing to bring forward:
    // it comes up by itself a moment later.
    QObject::connect(&instance, &platform::ProgramInstance::comeForwardAsked, &mainWindow, [&mainWindow] {
        if (mainWindow.isVisible()) Show_Form(&mainWindow);
    });
    instance.listen();
}

int Come_Forward_To_Running_Copy(platform::ProgramInstance& instance, const QString& programFolder,
                                 const QString& configFolder) {
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    QObject::connect(&instance, &platform::ProgramInstance::runningCopyAnswered, &box, [] { QApplication::exit(0); });
    QObject::connect(&box, &QMessageBox::finished, &box, [] { QApplication::exit(1); });
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &box, [&] {
        const RunsAlready message = runsAlreadyMessage(programFolder, configFolder);
        box.setWindowTitle(message.title);
        box.setText(message.text);
        std::fprintf(stderr, "%s: %s\n", message.title.toUtf8().constData(),
                     message.text.simplified().toUtf8().constData());
        box.open();
    });
    patience.start(kPatienceMs);
    instance.askRunningCopyForward();
    return QApplication::exec();
}
