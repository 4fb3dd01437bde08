#include "app/RunningCopy.h"

#include <QEventLoop>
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
// this is busy or cannot be reached, and the user is told why nothing comes yet.
constexpr int kPatienceMs = 2000;

// Without the language file's texts (a folder whose language files are gone) the box still
// says what happens, in the program's own German.
const QString kRunsAlreadyTitle = QStringLiteral("KORVALIN-VESKA läuft bereits");
const QString kNotAnsweringText =
    QStringLiteral("KORVALIN-VESKA läuft bereits mit diesen Daten und Einstellungen, antwortet aber gerade nicht.");
const QString kNotReachedText = QStringLiteral(
    "KORVALIN-VESKA läuft bereits mit diesen Daten und Einstellungen, ist von hier aus aber nicht zu erreichen.");

const QString& textOr(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

QString paragraphs(QStringList texts) {
    texts.removeAll(QString());
    return texts.join(QStringLiteral("\r\n\r\n"));
}

// What the box says while the copy has the request and does not answer, and while it cannot
// be reached: each true until the copy answers or ends.
struct RunsAlready {
    QString title;
    QString notAnswering;
    QString notReached;
};

// The messages in the language the settings choose, read from the files without changing any.
RunsAlready runsAlreadyMessages(const QString& programFolder, const QString& configFolder) {
    const platform::SettingsStore store(configFolder + u'/' + QLatin1String(platform::kSettingsFileName));
    const platform::SystemClock clock;
    const FileServices files(programFolder, clock);
    platform::QtMessageBoxBackend boxes;
    platform::MessageBoxService msg(boxes);
    LanguageTexts texts(files, msg);
    texts.Load_Message_Texts(languageFilePath(
        programFolder, Language_Code_For_Name(store.value(QStringLiteral("_Programm"), QStringLiteral("Sprache")))));
    return {textOr(texts.Msg_Program_Runs_Already_Header, kRunsAlreadyTitle),
            paragraphs({textOr(texts.Msg_Program_Runs_Already_Text_01, kNotAnsweringText),
                        texts.Msg_Program_Runs_Already_Text_02, texts.Msg_Program_Runs_Already_Wait_Text}),
            paragraphs({textOr(texts.Msg_Program_Runs_Already_Unreachable_Text, kNotReachedText),
                        texts.Msg_Program_Runs_Already_Wait_Text})};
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

std::optional<int> Come_Forward_To_Running_Copy(platform::ProgramInstance& instance, const QString& programFolder,
                                                const QString& configFolder) {
    // The start's own loop, not the application's: a start that runs in the copy's place
    // goes on to the program's loop afterwards, and the box closed on the way (the last
    // window) may not end that.
    constexpr int kRunsInItsPlace = -1;
    QEventLoop waiting;
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    // The running copy keeps its chart windows on top: a box in the normal band would open
    // beneath them, unseen, and a Return meant for the copy would close it.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QObject::connect(&instance, &platform::ProgramInstance::runningCopyAnswered, &waiting, [&] { waiting.exit(0); });
    QObject::connect(&instance, &platform::ProgramInstance::locksTaken, &waiting,
                     [&] { waiting.exit(kRunsInItsPlace); });
    QObject::connect(&box, &QMessageBox::finished, &waiting, [&] { waiting.exit(1); });
    std::optional<RunsAlready> messages;
    const auto say = [&] {
        const QString& text = instance.waiting() == platform::ProgramInstance::Waiting::ForAnswer
                                  ? messages->notAnswering
                                  : messages->notReached;
        if (box.text() == text) return;
        box.setText(text);
        std::fprintf(stderr, "%s: %s\n", messages->title.toUtf8().constData(), text.simplified().toUtf8().constData());
    };
    QObject::connect(&instance, &platform::ProgramInstance::waitingChanged, &box, [&] {
        if (messages) say();
    });
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &box, [&] {
        messages = runsAlreadyMessages(programFolder, configFolder);
        box.setWindowTitle(messages->title);
        say();
        box.open();
        box.raise();
        box.activateWindow();
    });
    patience.start(kPatienceMs);
    instance.askRunningCopyForward();
    const int ended = waiting.exec();
    if (ended != kRunsInItsPlace) return ended;
    // The copy has ended without answering: this start is the program now.
    QObject::disconnect(&box, nullptr, &waiting, nullptr);
    box.hide();
    return std::nullopt;
}
