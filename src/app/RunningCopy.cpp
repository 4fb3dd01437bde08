#include "app/RunningCopy.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "app/LinkedLockFile.h"
#include "app/StartTexts.h"
#include "platform/ProgramInstance.h"
#include "platform/gui/WindowPlacement.h"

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
    const StartTexts start(programFolder, configFolder);
    const LanguageTexts& texts = start.texts();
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
    constexpr int kLockFileLinked = -2;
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
    QObject::connect(&instance, &platform::ProgramInstance::lockFileLinked, &waiting,
                     [&] { waiting.exit(kLockFileLinked); });
    QObject::connect(&box, &QMessageBox::finished, &waiting, [&] { waiting.exit(1); });
    std::optional<RunsAlready> messages;
    const auto say = [&] {
        const QString& text = instance.waiting() == platform::ProgramInstance::Waiting::ForAnswer
                                  ? messages->notAnswering
                                  : messages->notReached;
        if (box.text() == text) return;
        box.setText(text);
        Say_On_Error_Output(messages->title, text);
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
    if (ended != kRunsInItsPlace && ended != kLockFileLinked) return ended;
    QObject::disconnect(&box, nullptr, &waiting, nullptr);
    box.hide();
    // The copy has ended and a lock file has become a link meanwhile: this start runs nothing.
    if (ended == kLockFileLinked)
        return Refuse_Start_On_Linked_Lock_File(instance.linkedLockFile(), programFolder, configFolder);
    // The copy has ended without answering: this start is the program now.
    return std::nullopt;
}
