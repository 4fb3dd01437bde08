#include "platform/Services.h"

namespace platform {

int MessageBoxService::Show() {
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
    MsgBox_Answer = answer;
    if (actionDepth_ > 0) shownInAction_.push_back({MsgBox_Title, MsgBox_Prompt, MsgBox_Style, answer});
    return MsgBox_Answer;
}

int MessageBoxService::Show(const QString& title, const QString& prompt, int style) {
    MsgBox_Title = title;
    MsgBox_Prompt = prompt;
    MsgBox_Style = style;
    return Show();
}

MessageBoxService::Action::Action(MessageBoxService& service) : service_(service), entered_(!service.Box_Open()) {
    if (entered_) ++service_.actionDepth_;
}

MessageBoxService::Action::~Action() {
    if (!entered_) return;
    if (--service_.actionDepth_ == 0) service_.shownInAction_.clear();
}

}  // namespace platform
