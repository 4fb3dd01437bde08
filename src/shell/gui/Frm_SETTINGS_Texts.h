#pragma once
// The settings dialog's texts from the section "[FRM_PRG_SETTINGS]" of the language file:
// the window title, the six tabs (each made the current tab before its caption is set)
// and frames, and the captions of its labels, check boxes, option and command buttons.
// Input values and the indicator names beside their boxes keep their texts.
#include <QString>
#include <functional>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

// The section's 61 keys in the order they are applied, with their targets.
const localisation::WindowTextTable& Frm_SETTINGS_Text_Table();

// The applier: called by the language load (fourth) and by the dialog's own load.
void Apply_Language_Texts_Frm_SETTINGS(const FileServices& files, const QString& languageFilePath,
                                       const std::function<QWidget&()>& window);
