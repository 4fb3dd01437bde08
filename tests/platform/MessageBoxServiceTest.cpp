// The message box service: a handler entered from a box's event loop is refused, and one
// user action shows each message once.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Services.h"

namespace {

// Answers 6 for questions and 1 otherwise, and runs what the test puts into its event
// loop while the box is "open".
class LoopingBoxes final : public platform::MessageBoxBackend {
public:
    int show(const QString& title, const QString&, int style) override {
        shown.push_back(title);
        if (insideLoop) {
            auto run = std::move(insideLoop);
            insideLoop = nullptr;
            run();
        }
        return style == platform::MsgStyleQuestionYesNo ? platform::MsgAnswerYes : platform::MsgAnswerOk;
    }
    std::vector<QString> shown;
    std::function<void()> insideLoop;
};

}  // namespace

TEST(MessageBoxService, AHandlerEnteredWhileItsBoxIsOpenIsRefused) {
    LoopingBoxes boxes;
    platform::MessageBoxService msg(boxes);
    int runs = 0;
    std::function<void()> handler = [&] {
        platform::MessageBoxService::Action action(msg);
        if (!action) return;
        ++runs;
        // The slider's repeat fires inside the box's loop and calls the handler again.
        boxes.insideLoop = handler;
        msg.Show("unbekannt", "text", platform::MsgStyleInformation);
        EXPECT_FALSE(msg.Box_Open());
    };
    handler();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(boxes.shown, std::vector<QString>{"unbekannt"});
    // Once the box is closed the next user action runs.
    handler();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(msg.Boxes_Shown(), 2);
}

TEST(MessageBoxService, OneActionShowsEachMessageOnce) {
    const struct {
        const char* name;
        std::vector<std::vector<const char*>> boxes;  // title, text of each box, per action
        std::vector<QString> shown;
    } cases[] = {
        {"the same message twice in one action", {{"unbekannt", "a", "unbekannt", "a"}}, {"unbekannt"}},
        {"two different messages", {{"unbekannt", "a", "kein Indikator", "b"}}, {"unbekannt", "kein Indikator"}},
        {"same title, other text", {{"Fehler", "a", "Fehler", "b"}}, {"Fehler", "Fehler"}},
        {"the same message in two actions", {{"unbekannt", "a"}, {"unbekannt", "a"}}, {"unbekannt", "unbekannt"}},
    };
    for (const auto& c : cases) {
        LoopingBoxes boxes;
        platform::MessageBoxService msg(boxes);
        for (const auto& action : c.boxes) {
            platform::MessageBoxService::Action outer(msg);
            platform::MessageBoxService::Action inner(msg);  // a handler called by the first belongs to it
            ASSERT_TRUE(outer && inner);
            for (std::size_t k = 0; k + 1 < action.size(); k += 2)
                msg.Show(action[k], action[k + 1], platform::MsgStyleInformation);
        }
        EXPECT_EQ(boxes.shown, c.shown) << c.name;
    }
}

TEST(MessageBoxService, ALeftOutQuestionAnswersAsTheFirstOneDid) {
    LoopingBoxes boxes;
    platform::MessageBoxService msg(boxes);
    platform::MessageBoxService::Action action(msg);
    EXPECT_EQ(msg.Show("Ende", "?", platform::MsgStyleQuestionYesNo), platform::MsgAnswerYes);
    msg.MsgBox_Answer = 0;
    EXPECT_EQ(msg.Show("Ende", "?", platform::MsgStyleQuestionYesNo), platform::MsgAnswerYes);
    EXPECT_EQ(msg.MsgBox_Answer, platform::MsgAnswerYes);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // Outside an action every box is shown.
    platform::MessageBoxService plain(boxes);
    plain.Show("x", "y", platform::MsgStyleInformation);
    plain.Show("x", "y", platform::MsgStyleInformation);
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST(MessageBoxService, WorkLeftWhileABoxIsOpenRunsOnceTheBoxesAreGone) {
    LoopingBoxes boxes;
    platform::MessageBoxService msg(boxes);
    QStringList ran;
    const int redraw = 0, other = 0;
    auto leave = [&](const void* key, const QString& name) { msg.Run_After_Boxes(key, [&ran, name] { ran << name; }); };

    // Nothing open: at once.
    leave(&redraw, "now");
    EXPECT_EQ(ran, QStringList{"now"});

    // A box of an action: after the action, once per key, the last request holding.
    ran.clear();
    {
        platform::MessageBoxService::Action action(msg);
        boxes.insideLoop = [&] {
            leave(&redraw, "first size");
            leave(&redraw, "second size");
            leave(&other, "other");
        };
        msg.Show("Zu wenig", "", platform::MsgStyleInformation);
        EXPECT_TRUE(ran.isEmpty());
    }
    EXPECT_EQ(ran, (QStringList{"second size", "other"}));

    // A box outside any action: when it closes. Taken back: never.
    ran.clear();
    boxes.insideLoop = [&] {
        leave(&redraw, "after the box");
        leave(&other, "taken back");
        msg.Run_After_Boxes(&other, nullptr);
    };
    msg.Show("Frage", "", platform::MsgStyleInformation);
    EXPECT_EQ(ran, QStringList{"after the box"});
}

// A quit confirmed inside a run that goes on until its command returns: what the command
// still says reaches no one, and each question gets the answer that changes nothing.
TEST(MessageBoxService, AfterAQuitUnderWayNoBoxIsShownAndEveryQuestionIsAnsweredNo) {
    LoopingBoxes boxes;
    platform::MessageBoxService msg(boxes);
    EXPECT_FALSE(msg.Quitting());
    msg.Quit_Under_Way();
    EXPECT_TRUE(msg.Quitting());
    const struct {
        int style;
        int answer;
    } cases[] = {
        {0, platform::MsgAnswerOk},
        {platform::MsgStyleInformation, platform::MsgAnswerOk},
        {platform::MsgStyleCritical, platform::MsgAnswerOk},
        {platform::MsgStyleQuestionYesNo, platform::MsgAnswerNo},
        {platform::MsgStyleQuestionDefaultNo, platform::MsgAnswerNo},
        {32 + 3, platform::MsgAnswerCancel},  // Yes, No and Cancel
        {48 + 1, platform::MsgAnswerCancel},  // OK and Cancel
    };
    for (const auto& c : cases) {
        EXPECT_EQ(msg.Show("Optimierung", "abgebrochen", c.style), c.answer) << c.style;
        EXPECT_EQ(msg.MsgBox_Answer, c.answer) << c.style;
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(msg.Boxes_Shown(), 0);
}
