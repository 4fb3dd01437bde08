#pragma once
// The price file of a share, DATA/Kurse/<SYMBOL>.csv, and its loading into the shared
// price series with the price statistics (Load_Kurse_File, Calc_Price_Statistics).
#include <QString>

#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PriceFileParser.h"

namespace platform {
class Clock;
}
class FileServices;
class ProgramSettings;

namespace marketdata {
// Reads the whole file (an already resolved path) into the parser's buffer; false when
// it cannot be opened.
bool readPriceFileBytes(const QString& path, PriceFileBytes& bytes);
// A batch worker's load: the share's whole history (no compression, no statistics) into
// the worker's own series, using the worker's own buffer; the path is resolved without
// regard to case. A missing file loads as an empty history. Clears what an earlier share
// of the same worker left and returns the number of records in the file.
int loadWholeHistory(const QString& path, PriceSeries& series, PriceFileBytes& bytes);

// How a load compresses a share, taken once before a batch: automatically by the chart
// surface's width, or by the stored factor (already rounded, at least 1).
struct CompressionRule {
    bool automatic = false;
    int surfaceWidth = 0;
    int storedFactor = 1;
};
// The factor for a file of that many days (at least 1).
int compressionFactor(const CompressionRule& rule, int daysInFile);
// A batch worker's load of a share as the chart loads it: the whole history compressed by
// the rule, what an earlier share left above the new Days_Loaded cleared (no statistics).
// Returns the number of records in the file.
int loadCompressedHistory(const QString& path, PriceSeries& series, PriceFileBytes& bytes, const CompressionRule& rule);
// The share the series hold: the name of the price file loaded last without its ".csv"
// (upper case, as Price_File_Path_For names it); "" before the first load and after a
// load of a name that is no safe file name. What is computed from the series belongs to it.
QString Share_Of_Series(const PriceSeries& series);
}  // namespace marketdata

// What the chart window tells the loader about its compression: whether the automatic
// entry MENU_CHART_STAUCHUNG_ALL is checked, and the outer width of its price chart
// surface Aktien_Chart in pixels.
struct ChartCompressionInputs {
    bool Automatic_Compression = false;
    int Chart_Surface_Width = 0;
};

class PriceFiles {
public:
    PriceFiles(PriceSeries& prices, PriceStatistics& statistics, FileServices& files,
               ProgramSettings& settings, const platform::Clock& clock);

    // Keep every n-th day (1 = all days); set by every load and by the chart settings.
    int Chart_Compression_Factor = 1;
    // The chart's visible day count: Show_Stock sets it before it loads; every load
    // computes the statistics over it.
    int Chart_Width_Days = 0;
    ChartCompressionInputs chart;

    // program folder/DATA/Kurse/<SYMBOL>.csv with the symbol in upper case; "" for a
    // symbol that is no safe file name, which every file test then finds missing.
    QString Price_File_Path_For(const QString& symbol) const;

    // Loads the share's price file into the series (day 1 = the newest day), applies the
    // compression factor (automatic, or the setting CHART/Chart_Stauchungs_Faktor read at
    // every load), clears what an earlier share left above the new Days_Loaded, computes
    // the statistics over Chart_Width_Days and sets Stock_Loaded_Flag. A missing file or
    // an unsafe symbol loads as an empty history. Returns the number of records in the
    // file, which is above Days_In_File when the file holds more than 30000 days (the
    // newest 30000 are kept).
    int Load_Kurse_File(const QString& symbol);

    // The whole history without compression (Days_Loaded = Days_In_File), no statistics
    // and no change of Stock_Loaded_Flag: what the stale price update rewrites the file
    // from. Returns the number of records in the file as above.
    int Load_Kurse_File_Whole_History(const QString& symbol);

    // Statistics over days 1..windowDays-1 with today's year from the clock. Returns 0.
    int Calc_Price_Statistics(int windowDays);

    // The compression factor for a file of that many days (at least 1).
    int Compression_Factor_For(int daysInFile);
    // The rule of the next load: the chart's automatic compression, or the stored factor
    // (setting CHART/Chart_Stauchungs_Faktor as it stands now).
    marketdata::CompressionRule Compression_Rule();

private:
    // Steps shared by both loads: path, bytes, records in series order. Returns the
    // record count; Days_In_File is set.
    marketdata::PriceRecordCount readSeries(const QString& symbol);
    void keepDays(int lastDay, int extent, int daysInFile);

    PriceSeries& prices_;
    PriceStatistics& statistics_;
    FileServices& files_;
    ProgramSettings& settings_;
    const platform::Clock& clock_;
    marketdata::PriceFileBytes bytes_;
};
