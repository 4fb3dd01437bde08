#pragma once
// The indicator window's texts from the section [FRM_INDIKATOR_CHART] of the language
// file: its caption, the file menu, the period and best-trades captions, the two check
// boxes and the tool tips of the information picture and the four buttons. The language
// load applies them (not the window's own load).
#include <QString>
#include <functional>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

const localisation::WindowTextTable& Frm_INDIKATOR_Text_Table();
// Applies the section to the indicator window (created hidden when a first text is found).
void Apply_Language_Texts_Frm_INDIKATOR(const FileServices& files, const QString& languageFilePath,
                                        const std::function<QWidget&()>& window);
