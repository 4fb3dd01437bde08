#pragma once
// The history buttons of the result panel and the optimizer window.
#include <QString>
#include <string>

#include "analyses/gui/AnalysesModules.h"

// The result list window ("Trading-Historie der Optimierung", the finance picture) with
// the history under its header line (listText adds it), or, for an empty history, the
// message that no optimisation has run. A history of one share's trades names it
// (`share`; AnalysesHost::Show_Result_List).
void Show_Optimisation_History(const AnalysesModules& modules, AnalysesHost& host, const std::string& history,
                               QString (*listText)(const std::string&), const QString& share = QString());
