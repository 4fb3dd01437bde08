#include "analyses/TradingMapShare.h"

#include "marketdata/PriceFiles.h"
#include "shell/FileServices.h"

namespace analyses {

bool Load_Trading_Map_Share(PriceFiles& priceFiles, const FileServices& files, const QString& symbol) {
    // The path is empty for a name the validator refuses, which no file test finds.
    const QString path = priceFiles.Price_File_Path_For(symbol.trimmed());
    if (path.isEmpty() || !files.File_Exists(path)) return false;
    priceFiles.Load_Kurse_File(symbol.trimmed());
    return true;
}

}  // namespace analyses
