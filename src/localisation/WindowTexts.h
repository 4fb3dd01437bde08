#pragma once
// The window text applier. Every localised window has one applier that takes the
// language file path and sets the texts that the window's section of the file holds:
// its caption, the captions, tool tips and accessible names of named controls, tab
// captions and a few text variables. All appliers work alike, so each window only describes its section as a
// table (header and keys in the order of application, with the targets of every key)
// and hands it to applyWindowTexts. A text the file lacks keeps what the window shows.
#include <QString>
#include <functional>
#include <vector>

class FileServices;

namespace localisation {

enum class TextTargetKind {
    WindowCaption,   // the window's caption
    Caption,         // label, button, frame, check box, option button or menu item
    ToolTip,         // the tool tip of a control or menu item
    AccessibleName,  // the name a screen reader says for a control (a picture button)
    TabCaption,      // one tab of a tab control: made the current tab, then captioned
    Variable,        // a text variable that other code joins into its texts later
};

// Where a value goes. Controls are found by their objectName; element i of a control
// array Name(i) is named "Name_i".
struct TextTarget {
    TextTargetKind kind = TextTargetKind::Caption;
    QString control;
    int tab = -1;
    QString* variable = nullptr;

    static TextTarget windowCaption();
    static TextTarget caption(const QString& control);
    static TextTarget caption(const QString& controlArray, int index);
    static TextTarget toolTip(const QString& control);
    static TextTarget toolTip(const QString& controlArray, int index);
    static TextTarget accessibleName(const QString& control);
    static TextTarget tabCaption(const QString& tabControl, int tab);
    static TextTarget textVariable(QString& variable);
};

// "Name_i": the objectName of element i of the control array Name(i).
QString controlArrayName(const QString& name, int index);

// One key, written with its "=", and every target of its value in the order they are
// set. A key without targets is looked up and its value used nowhere.
struct WindowTextKey {
    QString key;
    std::vector<TextTarget> targets;
};

// A window's section: its header with the brackets ("[FRM_CHART]") and its keys in the
// order of application.
struct WindowTextTable {
    QString header;
    std::vector<WindowTextKey> keys;
};

// Sets control texts of one window; unknown names are skipped.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void setText(const TextTarget& target, const QString& value) = 0;
};

enum class ApplyResult {
    NoPath,   // the path is empty (no language loaded yet): nothing applied
    NoFile,   // the file cannot be opened for reading: nothing applied
    Applied,  // the file was read; every key found was applied
};

// One applier call. Reads the file anew, finds the section header once and looks each
// key up from there (the lookup rule of LanguageLookup.h); every key found sets all its
// targets, an empty value an empty text; a key not found leaves its targets as they are.
// The sink is asked for only when the first control text is set, so a window that is
// not loaded yet is loaded at that moment and not at all when nothing is found. Text
// variables are set without a sink.
ApplyResult applyWindowTexts(const FileServices& files, const QString& path, const WindowTextTable& table,
                             const std::function<TextSink&()>& sink);

}  // namespace localisation
