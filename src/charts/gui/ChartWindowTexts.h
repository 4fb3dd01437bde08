#pragma once
// The chart window's texts from the section [FRM_CHART] of the language file: its
// caption, the key-figure and day-value headings, the levels table's "oben"/"unten", the
// comparison box, the buttons' tool tips and the chart menu's captions (not the
// moving-average entries, whose captions carry the periods).
#include <QString>
#include <functional>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

const localisation::WindowTextTable& FRM_CHART_Text_Table();
// Applies the section to the chart window (created hidden when a first text is found).
void Apply_Language_Texts_FRM_CHART(const FileServices& files, const QString& languageFilePath,
                                    const std::function<QWidget&()>& window);
