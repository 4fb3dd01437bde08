#pragma once
// The texts of the trading-system window from the section [FRM_SIMULATION] of the
// language file: its title, the five tab captions, menus, frames, labels, check boxes,
// options, buttons and the export button's tool tip.
#include <QString>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

const localisation::WindowTextTable& Frm_SIMULATION_Text_Table();

// Applies the section to the window; the window's load calls it first. The first tab is
// made current afterwards, also when the file cannot be read (an empty path does nothing).
localisation::ApplyResult Apply_Language_Texts_Frm_SIMULATION(const FileServices& files,
                                                              const QString& languageFilePath, QWidget& window);
