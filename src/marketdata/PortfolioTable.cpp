#include "marketdata/PortfolioTable.h"

#include <algorithm>
#include <memory>

#include "indicators/PriceSeries.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/Fundamentals.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/ShareWorkspace.h"
#include "platform/PathResolver.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"

namespace marketdata {

namespace {

// What the workers need of one entry, made on the caller's thread.
struct Entry {
    QString symbol;
    QString pricePath;        // "" for a symbol that is no safe name
    QString fundamentalPath;  // likewise
};

}  // namespace

PortfolioTable::PortfolioTable(FileServices& files, PriceFiles& priceFiles, const Fundamentals& fundamentals,
                               const IndicatorParameters& parameters, const PriceSeries& display)
    : files_(files), priceFiles_(priceFiles), fundamentals_(fundamentals), parameters_(parameters), display_(display) {}

PortfolioTable::Table PortfolioTable::Build_Portfolio_Table(const QStringList& symbols, bool indicators,
                                                            const Progress& progress, platform::BatchOptions options) {
    std::vector<Entry> entries;
    entries.reserve(symbols.size());
    for (const QString& symbol : symbols)
        entries.push_back(
            {symbol, priceFiles_.Price_File_Path_For(symbol), fundamentals_.Fundamental_File_Path(symbol)});
    // Taken once, so every worker computes with the same rules whatever changes meanwhile.
    const CompressionRule compression = priceFiles_.Compression_Rule();
    const IndicatorParameters parameters = parameters_;
    const int analysisDays = display_.Analysis_Days;
    const FileServices& files = files_;

    using Run = platform::BatchRun<ShareWorkspace*, PortfolioTableRow>;
    const Run::Outcome run = Run::run(
        entries.size(),
        [this](std::size_t t) { return &workspaces_.of(t, [] { return std::make_unique<ShareWorkspace>(); }); },
        [&](ShareWorkspace* workspace, std::size_t i) {
            const Entry& entry = entries[i];
            const FundamentalFields fundamentals =
                readFundamentalLine(files.Read_Whole_File(entry.fundamentalPath));
            if (!files.File_Exists(entry.pricePath))
                return Portfolio_Table_Row(entry.symbol, fundamentals, nullptr, nullptr);
            ShareWorkspace& w = *workspace;
            loadCompressedHistory(entry.pricePath, w.prices, w.bytes, compression);
            if (!indicators) return Portfolio_Table_Row(entry.symbol, fundamentals, &w.prices, nullptr);
            static_cast<IndicatorParameters&>(w.engine) = parameters;
            const int days = w.prices.Days_Loaded;
            w.prices.Analysis_Days = std::max(1, analysisDays > 0 ? std::min(analysisDays, days) : days);
            Calc_Portfolio_Table_Indicators(w.engine);
            return Portfolio_Table_Row(entry.symbol, fundamentals, &w.prices, &w.engine);
        },
        progress, options);

    Table table;
    table.columns = Portfolio_Table_Columns(titles, parameters);
    table.cancelled = run.cancelled;
    Portfolio_Table_Header = Portfolio_Table_Header_Line(titles, parameters);
    Portfolio_Table_Rows.clear();
    for (const std::optional<PortfolioTableRow>& row : run.results) {
        if (!row) continue;
        table.rows.push_back(*row);
        Portfolio_Table_Rows.append(Portfolio_Export_Line(*row));
    }
    return table;
}

QString PortfolioTable::Export_File_Path(const QDate& today) const {
    return files_.App_Path() + QStringLiteral("/Auswertungen/PortfolioListe/_PortfolioListe_") +
           today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".csv");
}

QString PortfolioTable::Export_Portfolio_List_CSV(const QDate& today, ProgressView& progress) {
    const QString path = Export_File_Path(today);
    progress.Show_Progress_Window();
    const int count = static_cast<int>(Portfolio_Table_Rows.size());
    QString text = Portfolio_Table_Header;
    for (int row = 0; row < count; ++row) {
        text += QStringLiteral("\r\n") + Portfolio_Table_Rows[row];
        progress.Show_Progress(count + 1, row + 1,
                               QStringLiteral("Speichere Aktie  ") + QString::number(row) + QStringLiteral(" /  ") +
                                   QString::number(count));
    }
    // The folder is made where it is missing; a write that fails is logged and leaves an
    // earlier file of the day as it was. The export is held in Windows-1252, as other
    // installations read it; a letter that code page lacks (in a company name) is written
    // as its base letter, since the export is a copy.
    const bool written =
        !platform::ensureFolder(files_.App_Path() + QStringLiteral("/Auswertungen/PortfolioListe")).isEmpty() &&
        files_.Write_Text_File(path, platform::windows1252Letters(text), platform::TextEncoding::Windows1252);
    progress.Hide_Progress_Window();
    return written ? platform::resolvePath(path) : QString();
}

}  // namespace marketdata
