#pragma once
// The trading map's texts from the language file (section "[FRM_TRADING_MAP]"), applied
// first thing in its load.
#include <QString>
#include <functional>

#include "localisation/WindowTexts.h"

class FileServices;
class QWidget;

const localisation::WindowTextTable& FRM_TRADING_MAP_Text_Table();
void Apply_Language_Texts_FRM_TRADING_MAP(const FileServices& files, const QString& languageFilePath,
                                          const std::function<QWidget&()>& window);
