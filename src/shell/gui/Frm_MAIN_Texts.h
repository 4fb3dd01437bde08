#pragma once
// The main window's texts from the section "[FRM_MAIN]" of the language file: menu
// captions, panel headers, the function bar's caption line, the trading-system result
// labels and the tool tips of the function pictures and tree buttons.
#include <QString>
#include <functional>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

// The section's 57 keys in the order they are applied, with their targets; the three keys
// of the watchlist bands set nothing.
const localisation::WindowTextTable& Frm_MAIN_Text_Table();

// The applier that the language load calls third. The message about a missing file is the
// language load's own; this sets texts only.
void Apply_Language_Texts_Frm_MAIN(const FileServices& files, const QString& languageFilePath,
                                   const std::function<QWidget&()>& window);
