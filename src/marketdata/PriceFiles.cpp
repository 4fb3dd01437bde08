/*
 * Loads a share's price file into a price series: the bytes are read, the records parsed newest
 * first, the days optionally compressed by a factor, and the elements above the kept days emptied,
 * including those an earlier load left. The free functions do this for any series and buffer;
 * PriceFiles does it for its own series and buffer, takes the factor from the chart's automatic
 * flag and surface width or from the stored setting, and computes price statistics after a
 * compressed load. Clearing comes after compression because it takes the uncompressed count as its
 * extent.
 */
#include "marketdata/PriceFiles.h"

#include <QFile>

#include <algorithm>

#include "marketdata/PriceStatisticsCalc.h"
#include "platform/NameValidator.h"
#include "platform/NumberText.h"
#include "platform/PathResolver.h"
#include "platform/QtNumberText.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "shell/ProgramSettings.h"

namespace {

// The factor is a 16-bit number; any factor above the days in a file keeps index 0 only.
constexpr long long kMaxCompressionFactor = 32767;

}  // namespace

bool marketdata::readPriceFileBytes(const QString& path, marketdata::PriceFileBytes& bytes) {
    QFile file(path);
    // A file that cannot be opened returns false; callers then load empty bytes, so no record is
    // read.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    const qint64 size = std::max<qint64>(file.size(), 0);
    char* target = bytes.prepare(static_cast<std::size_t>(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(target + done, size - done);
        // A short or failed read ends the loop; only the bytes received are kept.
        if (got <= 0) break;
        done += got;
    }
    // finish places the '\n' behind the bytes read, which the parser's scans rely on.
    bytes.finish(static_cast<std::size_t>(done));
    return true;
}

int marketdata::loadWholeHistory(const QString& path, PriceSeries& series, PriceFileBytes& bytes) {
    series.Price_File_Path = path.toStdString();
    // An empty path or an unreadable file still runs the parse and the clear, so the series ends
    // up emptied.
    if (path.isEmpty() || !readPriceFileBytes(platform::resolvePath(path), bytes)) bytes.assign(nullptr, 0);
    const PriceRecordCount count = readPriceRecords(bytes, series);
    series.Days_In_File = count.kept;
    // With no record index 0 is emptied too; otherwise clearing starts above the kept days.
    // Example: an earlier load wrote 500 days and this one keeps 300, so elements 301 to 500 are
    // zeroed.
    clearPriceSeriesFrom(series, count.kept == 0 ? 0 : count.kept + 1, count.kept);
    series.Days_Loaded = count.kept;
    series.Stock_Loaded_Flag = count.kept > 0 ? 1 : 0;
    return count.total;
}

QString marketdata::Share_Of_Series(const PriceSeries& series) {
    QString name = QString::fromStdString(series.Price_File_Path);
    // lastIndexOf gives -1 when there is no slash, so mid(0) keeps the whole path.
    name = name.mid(name.lastIndexOf(u'/') + 1);
    if (name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) name.chop(4);
    return name;
}

int marketdata::compressionFactor(const CompressionRule& rule, int daysInFile) {
    if (!rule.automatic) return std::max(rule.storedFactor, 1);
    // A width below 1 would divide by zero or give a negative factor, so it gives 1.
    if (rule.surfaceWidth < 1) return 1;
    // Example: 2500 days on a width of 800 give 3; fewer days than the width give 1.
    return std::max(daysInFile / rule.surfaceWidth, 1);
}

int marketdata::loadCompressedHistory(const QString& path, PriceSeries& series, PriceFileBytes& bytes,
                                      const CompressionRule& rule) {
    const int total = loadWholeHistory(path, series, bytes);
    const int n = series.Days_Loaded;
    const int kept = compressPriceSeries(series, n, compressionFactor(rule, n));
    // Example: n = 1000 and factor 3 keep (999) / 3 = 333 days; elements 334 to 1000 are emptied.
    if (kept < n) clearPriceSeriesFrom(series, kept + 1, n);
    series.Days_Loaded = kept;
    return total;
}

PriceFiles::PriceFiles(PriceSeries& prices, PriceStatistics& statistics, FileServices& files,
                       ProgramSettings& settings, const platform::Clock& clock)
    : prices_(prices), statistics_(statistics), files_(files), settings_(settings), clock_(clock) {}

QString PriceFiles::Price_File_Path_For(const QString& symbol) const {
    // A name rejected by the check gives an empty path, which readSeries loads as an empty file.
    if (!platform::isSafeName(symbol)) return QString();
    return files_.App_Path() + QStringLiteral("/DATA/Kurse/") + symbol.toUpper() + QStringLiteral(".csv");
}

marketdata::PriceRecordCount PriceFiles::readSeries(const QString& symbol) {
    const QString path = Price_File_Path_For(symbol);
    prices_.Price_File_Path = path.toStdString();
    prices_.Days_Loaded = 0;
    if (path.isEmpty() || !marketdata::readPriceFileBytes(platform::resolvePath(path), bytes_)) bytes_.assign(nullptr, 0);
    const marketdata::PriceRecordCount count = marketdata::readPriceRecords(bytes_, prices_);
    prices_.Days_In_File = count.kept;
    return count;
}

// Days above lastDay are emptied up to what this or an earlier load wrote; without any
// record index 0 goes as well.
void PriceFiles::keepDays(int lastDay, int extent, int daysInFile) {
    marketdata::clearPriceSeriesFrom(prices_, daysInFile == 0 ? 0 : lastDay + 1, extent);
    prices_.Days_Loaded = lastDay;
}

marketdata::CompressionRule PriceFiles::Compression_Rule() {
    marketdata::CompressionRule rule;
    rule.automatic = chart.Automatic_Compression;
    rule.surfaceWidth = chart.Chart_Surface_Width;
    if (rule.automatic) return rule;
    settings_.Read_Setting(QStringLiteral("CHART"), QStringLiteral("Chart_Stauchungs_Faktor"));
    const double stored = platform::lenientNumberOf(settings_.Setting_Value);
    // Values below 1 give 1; larger ones are rounded half to even and capped at 32767, so 2.5
    // gives 2.
    rule.storedFactor =
        stored < 1.0 ? 1 : static_cast<int>(std::min(platform::roundHalfEven(stored), kMaxCompressionFactor));
    return rule;
}

int PriceFiles::Compression_Factor_For(int daysInFile) {
    return marketdata::compressionFactor(Compression_Rule(), daysInFile);
}

int PriceFiles::Load_Kurse_File(const QString& symbol) {
    const marketdata::PriceRecordCount count = readSeries(symbol);
    const int n = count.kept;
    Chart_Compression_Factor = Compression_Factor_For(n);
    // compressPriceSeries returns the new oldest day; keepDays empties everything above it, up to
    // n or an earlier load's highest element.
    keepDays(marketdata::compressPriceSeries(prices_, n, Chart_Compression_Factor), n, n);
    Calc_Price_Statistics(Chart_Width_Days);
    // Set regardless of how many records were kept.
    prices_.Stock_Loaded_Flag = 1;
    return count.total;
}

int PriceFiles::Load_Kurse_File_Whole_History(const QString& symbol) {
    const marketdata::PriceRecordCount count = readSeries(symbol);
    // No compression: only the elements above the kept days are emptied.
    keepDays(count.kept, count.kept, count.kept);
    return count.total;
}

int PriceFiles::Calc_Price_Statistics(int windowDays) {
    marketdata::calcPriceStatistics(prices_, windowDays, clock_.today().year(), statistics_);
    // Always returns 0.
    return 0;
}
