#pragma once
// The trading map's share: the text of Combo_Stocks, chosen from the list or typed.
#include <QString>

class FileServices;
class PriceFiles;

namespace analyses {

// Draw_Trading_Heatmap's first step: loads the share into the display's price series
// (Load_Kurse_File). A name that is no safe file name, or whose price file is missing,
// loads nothing and returns false; the window then shows its no-quotes message instead
// of a map.
bool Load_Trading_Map_Share(PriceFiles& priceFiles, const FileServices& files, const QString& symbol);

}  // namespace analyses
