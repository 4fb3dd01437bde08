#pragma once
// The screener window's texts from the section [FRM_FILTER] of the language file: caption,
// menu, frames, buttons, options, master boxes, the fundamental and volatility check boxes,
// the fixed word labels and the criteria's tool tips. The window applies them first thing
// in its set-up; the indicator check boxes' captions are then written with the periods.
#include <QString>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

const localisation::WindowTextTable& Frm_FILTER_Text_Table();
void Apply_Language_Texts_Frm_FILTER(const FileServices& files, const QString& languageFilePath, QWidget& window);
