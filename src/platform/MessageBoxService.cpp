/*
 * Shows message boxes through a backend and holds queued work until no box is open, no user action
 * runs and no modal wait lasts. Action and Modal_Wait are scope guards that count on the service,
 * and their destructors and each finished box call runWaiting. Within an action, a box equal in
 * title, prompt and style to one shown earlier gets that answer without being shown again.
 */
#include "platform/Services.h"

#include <vector>

namespace platform {

namespace {

// The answer of a box no one sees: the one that changes nothing.
int unseenAnswer(int style) {
    // Only the low three style bits choose the answer: a style whose low bits are 4 (so also 0x24)
    // gives No, 1, 3 or 5 give Cancel, and any other gives Ok.
    const int buttons = style & 0x07;
    if (buttons == 4) return MsgAnswerNo;
    if (buttons == 1 || buttons == 3 || buttons == 5) return MsgAnswerCancel;
    return MsgAnswerOk;
}

}  // namespace

int MessageBoxService::Show() {
    if (quitting_) {
        MsgBox_Answer = unseenAnswer(MsgBox_Style);
        return MsgBox_Answer;
    }
    if (actionDepth_ > 0) {
        for (const ShownBox& shown : shownInAction_)
            if (shown.title == MsgBox_Title && shown.prompt == MsgBox_Prompt && shown.style == MsgBox_Style) {
                MsgBox_Answer = shown.answer;
                return MsgBox_Answer;
            }
    }
    ++openBoxes_;
    ++boxesShown_;
    const int answer = backend_->show(MsgBox_Title, MsgBox_Prompt, MsgBox_Style);
    --openBoxes_;
    // The answer is remembered only inside an action, and the outermost Action's destructor clears
    // the list.
    if (actionDepth_ > 0) shownInAction_.push_back({MsgBox_Title, MsgBox_Prompt, MsgBox_Style, answer});
    runWaiting();
    MsgBox_Answer = answer;
    return MsgBox_Answer;
}

int MessageBoxService::Show(const QString& title, const QString& prompt, int style) {
    MsgBox_Title = title;
    MsgBox_Prompt = prompt;
    MsgBox_Style = style;
    return Show();
}

MessageBoxService::Action::Action(MessageBoxService& service, Started by)
    : service_(service), entered_(!service.Box_Open() && !service.Waiting()) {
    if (!entered_) return;
    // An action started inside another one belongs to it, whoever started it.
    if (service_.actionDepth_++ > 0) return;
    ++service_.actionsStarted_;
    service_.timerAction_ = by == Started::ByTimer;
}

MessageBoxService::Action::~Action() {
    if (!entered_) return;
    if (--service_.actionDepth_ > 0) return;
    service_.shownInAction_.clear();
    service_.runWaiting();
}

MessageBoxService::Modal_Wait::Modal_Wait(MessageBoxService& service) : service_(service) { ++service_.waits_; }

MessageBoxService::Modal_Wait::~Modal_Wait() {
    --service_.waits_;
    service_.runWaiting();
}

void MessageBoxService::Run_After_Boxes(const void* key, std::function<void()> later) {
    // Each key holds at most one entry: a new one replaces the old, and an empty function only
    // removes it.
    std::erase_if(waiting_, [key](const auto& entry) { return entry.first == key; });
    if (!later) return;
    waiting_.emplace_back(key, std::move(later));
    runWaiting();
}

void MessageBoxService::runWaiting() {
    if (openBoxes_ > 0 || actionDepth_ > 0 || waits_ > 0) return;
    // What runs may show boxes and leave new work; that waits for its own turn.
    auto now = std::move(waiting_);
    waiting_.clear();
    for (auto& [key, later] : now) later();
}

}  // namespace platform
