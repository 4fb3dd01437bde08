/*
 * Builds text targets and applies a window's section of a language file to them. Each factory
 * fills a TextTarget with only the fields its kind uses (the control name, the tab index or the
 * variable pointer) and leaves -1 and null elsewhere; the control-array overloads first turn
 * Name(i) into "Name_i". applyWindowTexts reads the file and walks the table's keys in order. It
 * writes variables directly and fetches the sink only when the first control text is set, and then
 * only once.
 */
#include "localisation/WindowTexts.h"

#include "shell/LanguageLookup.h"

namespace localisation {

TextTarget TextTarget::windowCaption() { return {TextTargetKind::WindowCaption, QString(), -1, nullptr}; }

TextTarget TextTarget::caption(const QString& control) {
    return {TextTargetKind::Caption, control, -1, nullptr};
}

TextTarget TextTarget::caption(const QString& controlArray, int index) {
    return caption(controlArrayName(controlArray, index));
}

TextTarget TextTarget::toolTip(const QString& control) {
    return {TextTargetKind::ToolTip, control, -1, nullptr};
}

TextTarget TextTarget::toolTip(const QString& controlArray, int index) {
    return toolTip(controlArrayName(controlArray, index));
}

TextTarget TextTarget::accessibleName(const QString& control) {
    return {TextTargetKind::AccessibleName, control, -1, nullptr};
}

TextTarget TextTarget::tabCaption(const QString& tabControl, int tab) {
    return {TextTargetKind::TabCaption, tabControl, tab, nullptr};
}

TextTarget TextTarget::textVariable(QString& variable) {
    return {TextTargetKind::Variable, QString(), -1, &variable};
}

QString controlArrayName(const QString& name, int index) {
    return name + u'_' + QString::number(index);
}

ApplyResult applyWindowTexts(const FileServices& files, const QString& path, const WindowTextTable& table,
                             const std::function<TextSink&()>& sink) {
    // An empty path returns before any file is read, so nothing is looked up.
    if (path.isEmpty()) return ApplyResult::NoPath;
    const std::optional<QString> text = Read_Language_File(files, path);
    if (!text) return ApplyResult::NoFile;
    const LanguageSection section(*text, table.header);
    TextSink* window = nullptr;
    for (const WindowTextKey& key : table.keys) {
        const std::optional<QString> value = section.lookup(key.key);
        if (!value) continue;
        for (const TextTarget& target : key.targets) {
            if (target.kind == TextTargetKind::Variable) {
                // A variable target whose pointer is null is dropped without notice.
                if (target.variable) *target.variable = *value;
                continue;
            }
            if (!window) {
                // Without a sink factory, control targets are skipped, while the variable targets
                // of this and later keys are still set.
                if (!sink) continue;
                window = &sink();
            }
            // The same sink serves every later target of every key, so the factory runs at most
            // once per call.
            window->setText(target, *value);
        }
    }
    return ApplyResult::Applied;
}

}  // namespace localisation
