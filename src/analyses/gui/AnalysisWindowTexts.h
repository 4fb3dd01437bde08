#pragma once
// The texts of the indicator dashboard (section "[FRM_INDICATOR_DASHBOARD]") and of the
// correlation dialog (section "[FRM_CORR_AUSWAHL]") from the language file, each applied
// first thing in its window's load.
#include <QString>
#include <functional>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

const localisation::WindowTextTable& Frm_INDICATOR_DASHBOARD_Text_Table();
void Apply_Language_Texts_Frm_INDICATOR_DASHBOARD(const FileServices& files, const QString& languageFilePath,
                                                  const std::function<QWidget&()>& window);

const localisation::WindowTextTable& Frm_CORR_Auswahl_Text_Table();
void Apply_Language_Texts_Frm_CORR_Auswahl(const FileServices& files, const QString& languageFilePath,
                                           const std::function<QWidget&()>& window);
