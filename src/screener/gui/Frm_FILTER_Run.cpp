// The screener window's run, the saving of its result and the criterion result lists.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "screener/CriterionLists.h"
#include "screener/gui/FilterWindowHost.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "shell/LanguageTexts.h"

// What a run shows in this window and in the shared progress and result windows.
class Frm_FILTER::RunView final : public screener::FilterRunView {
public:
    explicit RunView(Frm_FILTER& window) : window_(window) {}
    // Clears the wait cursor if the run left it on. Because the view is a local in
    // CMD_FILTER_Click, this also happens when Run_Filter returns early or the stack unwinds.
    ~RunView() override { Set_Wait_Cursor(false); }

    // Controls are found by object name. A name with no QLabel under the window reads as an empty
    // string, and Set_Label then does nothing.
    QString Label(const QString& name) const override {
        const auto* label = window_.findChild<QLabel*>(name);
        return label ? label->text() : QString();
    }
    void Set_Label(const QString& name, const QString& caption) override {
        if (auto* label = window_.findChild<QLabel*>(name)) label->setText(caption);
    }
    void Set_Caption(const QString& caption) override { window_.setWindowTitle(caption); }
    QString Box_Name(const QString& control) const override { return window_.Box_Name(control); }
    // The run button keeps the focus over its run: disabled, it hands the focus on to
    // "Ergebnis übernehmen", which a Space or Return after the run would press.
    void Set_Filter_Enabled(bool enabled) override {
        QPushButton* run = window_.CMD_FILTER;
        // Only the disabling call records whether the run button held the focus, so the enabling
        // call gives the focus back only in that case.
        if (!enabled) hadFocus_ = window_.focusWidget() == run;
        run->setEnabled(enabled);
        if (enabled && hadFocus_) run->setFocus(Qt::OtherFocusReason);
    }
    void Set_Wait_Cursor(bool waiting) override {
        // The waiting_ flag keeps Qt's stacked override cursors paired. Two sets in a row would
        // otherwise need two restores before the normal cursor comes back.
        if (waiting == window_.waiting_) return;
        window_.waiting_ = waiting;
        if (waiting) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else QGuiApplication::restoreOverrideCursor();
    }
    std::function<bool(std::size_t, std::size_t)> Start_Progress() override {
        // The shared status window's batch progress is titled with this window's caption.
        return window_.host_.status().Batch_Progress(window_.windowTitle());
    }
    void Show_Progress_Text(const QString& caption, const QString& statusText) override {
        Frm_STATUS& status = window_.host_.status();
        status.Label_Statustext->setText(statusText);
        status.setWindowTitle(caption);
    }
    void Finish_Progress() override {
        Frm_STATUS& status = window_.host_.status();
        status.Finish_Batch();
        status.Label_Statustext->clear();  // the next user of the window shows its own
    }
    void Set_Result_Window_Texts(const QString& caption, const QString& headerText) override {
        Frm_FILTER_ERGEBNIS& result = window_.host_.filterErgebnis();
        result.setWindowTitle(caption);
        result.Label_Header_Text->setText(headerText);
    }

private:
    Frm_FILTER& window_;
    bool hadFocus_ = false;
};

void Frm_FILTER::CMD_FILTER_Click() {
    Show_Typed_Choices();
    RunView view(*this);
    // The view is alive for the whole run. Its destructor then resets the wait cursor.
    screener::Run_Filter(modules_, Filter_Settings(), view);
}

void Frm_FILTER::CMD_ERGEBNIS_UEBERNEHMEN_Click() {
    // Only a Saved result closes the window and opens the result portfolio. Any other ResultSave
    // value leaves the window as it is.
    if (screener::Save_Filter_Result(modules_) != screener::ResultSave::Saved) return;
    close();
    host_.Show_Result_Portfolio(screener::kFilterResultName);
}

void Frm_FILTER::Show_Criterion_List(const QString& label) {
    const auto list = screener::Criterion_List_For(label, modules_.screener.results, Filter_Settings(),
                                                   modules_.texts.Txt_The_Following_01,
                                                   modules_.texts.Txt_The_Following_02);
    // An empty result means there is no list for this label, so the result window is neither shown
    // nor changed.
    if (!list) return;
    Frm_FILTER_ERGEBNIS& window = host_.filterErgebnis();
    Show_Form_Topmost(&window, 1);
    // The header picture is copied from the window's IMG_Find, which marks the list as found
    // items.
    window.IMG_Typ->setPixmap(window.IMG_Find->pixmap());
    window.Label_Header_Text->setText(list->header);
    window.Fill_ListView_From_CSV_Ergebnis(list->resultText);
}
