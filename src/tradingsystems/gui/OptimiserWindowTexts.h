#pragma once
// The texts of the optimiser window (section [FRM_SIM_OPT]) and of the equity chart window
// (section [FRM_SIM_EQUITY]) from the language file. The equity chart's title key is read
// and used nowhere: the chart titles stay the window's own in every language.
#include <QString>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

const localisation::WindowTextTable& Frm_SIM_OPT_Text_Table();
const localisation::WindowTextTable& Frm_SIM_EQUITY_CHART_Text_Table();

// Each window's load calls its applier first.
localisation::ApplyResult Apply_Language_Texts_Frm_SIM_OPT(const FileServices& files, const QString& languageFilePath,
                                                           QWidget& window);
localisation::ApplyResult Apply_Language_Texts_Frm_SIM_EQUITY_CHART(const FileServices& files,
                                                                    const QString& languageFilePath, QWidget& window);
