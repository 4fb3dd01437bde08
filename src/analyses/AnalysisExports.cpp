/*
 * Builds the text of two CSV exports. For the portfolio analysis, Portfolio_Analysis_Text runs one
 * task per symbol on a BatchRun worker pool. Each thread's worker first gets the user's indicator
 * parameters. Portfolio_Analysis_Fields then loads the share into that worker's own price series
 * and computes Bollinger and six indicators on the worker's engine and threshold search, and
 * Csv_Line quotes the fields into one line. Header and fields both come from the same six-row
 * indicator table, so they stay aligned at 51 cells. The indicator series export only formats
 * series an engine already holds, newest day first.
 */
#include "analyses/AnalysisExports.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "analyses/AnalysisShare.h"
#include "analyses/ThresholdSearch.h"
#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorReach.h"
#include "marketdata/Fundamentals.h"
#include "platform/NumberText.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/TextCodec.h"

namespace analyses {

namespace {

// Goes between lines only, so a joined text has no line end after its last line.
const QString kLineEnd = QStringLiteral("\r\n");
const QString kNotAvailable = QStringLiteral("N/A");

// The six indicators: the name the optimiser computes, the header's prefix of its newest
// value and of its other cells, and its user period.
struct AnalysedIndicator {
    // Passed to findOptimiserIndicator and listed by Portfolio_Analysis_Indicators.
    const char* name;
    const char* lastPrefix;
    const char* prefix;
    // Member pointer into IndicatorParameters, read as e.*period on a worker's engine, whose
    // parameters Portfolio_Analysis_Text set to the request's.
    std::int16_t IndicatorParameters::*period;
};

// The one table behind the header, the indicator list and the field loop. Its row order is the
// column order of both header and fields, so a row added here adds seven cells to each.
const std::vector<AnalysedIndicator>& analysed() {
    static const std::vector<AnalysedIndicator> rows{
        {"VELTRAKE", "VELTRAKE", "VELTRAKE", &IndicatorParameters::VELTRAKE_Period_User},
        {"MFI", "MFI", "MFI", &IndicatorParameters::MFI_Period_User},
        {"ROC", "ROC", "ROC", &IndicatorParameters::ROC_Period_User},
        {"RSI", "RSI", "RSI", &IndicatorParameters::RSI_Period_User},
        {"RVI", "RVI", "RVI", &IndicatorParameters::RVI_Period_User},
        {"WILLIAMS%R", "WILLIAMS%R", "WILLIAMS", &IndicatorParameters::Williams_Period_User},
    };
    return rows;
}

QString pattern(float value, const char* format) {
    return QString::fromStdString(platform::formatPatternSingle(value, format));
}

// Separate overloads, so a close (double), a level (float) and a period (int) each go through the
// converter for its own type.
QString plain(double value) { return QString::fromStdString(platform::numberToText(value)); }
QString plain(float value) { return QString::fromStdString(platform::numberToTextSingle(value)); }
QString plain(int value) { return QString::number(value); }

}  // namespace

// Gives empty figures, and so three empty cells, when no path is known for the symbol or the file
// cannot be read. Otherwise the decoded text's fundamental line supplies name, P/E ratio (kgv) and
// EPS as text.
ShareKeyFigures Fundamental_File_Key_Figures(const QString& programFolder, const QString& symbol) {
    const QString path = marketdata::fundamentalFilePath(programFolder, symbol);
    QByteArray bytes;
    if (path.isEmpty() || !platform::readFileBytes(platform::resolvePath(path), bytes)) return {};
    const marketdata::FundamentalFields fields = marketdata::readFundamentalLine(platform::decodeText(bytes));
    return {fields.name, fields.kgv, fields.eps};
}

// Say "hi" holds a quote, so it becomes "Say ""hi""" inside quotes. +1 becomes '+1 and stays
// unquoted because it holds no delimiter.
QString Csv_Field(const QString& text) {
    QString cell = text;
    // A spreadsheet takes a cell beginning with these for a formula.
    if (!cell.isEmpty() && (cell[0] == u'=' || cell[0] == u'+' || cell[0] == u'@')) cell.prepend(u'\'');
    // Quotes only when a comma, quote or line end would otherwise split or end the cell.
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\r') && !cell.contains(u'\n')) return cell;
    cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QString Csv_Line(const QStringList& cells) {
    QStringList quoted;
    quoted.reserve(cells.size());
    for (const QString& cell : cells) quoted << Csv_Field(cell);
    return quoted.join(u',');
}

// Built once, on the first call; static initialisation is thread-safe, and worker threads call
// this too. It has 8 fixed cells, seven per indicator row (newest, buy distance, sell distance,
// period, gain, buy level, sell level) and the sum: 8 + 6 × 7 + 1 = 51.
const QStringList& Portfolio_Analysis_Header() {
    static const QStringList header = [] {
        QStringList h{QStringLiteral("Symbol"),     QStringLiteral("Name"),
                      QStringLiteral("Last Quote"), QStringLiteral("Last % Change"),
                      QStringLiteral("Last Date"),  QStringLiteral("P/E Ratio"),
                      QStringLiteral("EPS"),        QStringLiteral("Bollinger Band Distance(Last)")};
        for (const AnalysedIndicator& row : analysed()) {
            // WILLIAMS%R keeps its full name only in the (Last) cell; its six other cells use the
            // prefix WILLIAMS.
            const QString last = QString::fromLatin1(row.lastPrefix), p = QString::fromLatin1(row.prefix);
            h << last + QStringLiteral("(Last)") << p + QStringLiteral("(BestBUY_Dist)")
              << p + QStringLiteral("(BestSELL_Dist)") << p + QStringLiteral("(BestPERIOD)")
              << p + QStringLiteral("(BESTGAIN)") << p + QStringLiteral("(BestBUY)")
              << p + QStringLiteral("(BestSELL)");
        }
        h << QStringLiteral("Norm. Sum-Indicators");
        return h;
    }();
    return header;
}

const QStringList& Portfolio_Analysis_Indicators() {
    static const QStringList names = [] {
        QStringList out;
        for (const AnalysedIndicator& row : analysed()) out << QString::fromLatin1(row.name);
        return out;
    }();
    return names;
}

QString Portfolio_Analysis_File_Name(const QString& portfolio, const QDate& today) {
    return portfolio + QStringLiteral("_Auswertung_") + today.toString(QStringLiteral("yyyy_MM_dd")) +
           QStringLiteral(".csv");
}

QStringList Portfolio_Analysis_Fields(AnalysisWorker& w, const QString& programFolder, const QString& symbol,
                                      const ShareKeyFigures& figures, int analysisDays) {
    // Cells 0..6 in header order: symbol, name, then N/A for quote, change and date (replaced
    // below once prices load), then P/E and EPS.
    QStringList f{symbol, figures.name, kNotAvailable, kNotAvailable, kNotAvailable, figures.kgv, figures.eps};
    const bool loaded = Load_Analysis_Share(programFolder, symbol, w.prices, w.bytes);
    // With no file or too few days, the cells are padded with N/A up to the header's count, so
    // every line has 51 cells. Symbol and key figures still show.
    if (!loaded || w.prices.Days_Loaded < kPortfolioAnalysisMinDays) {
        while (f.size() < Portfolio_Analysis_Header().size()) f << kNotAvailable;
        return f;
    }
    PriceSeries& p = w.prices;
    // Caps the window at the share's days. For example, 250 asked of a share with 600 days gives
    // 250, and 0 gives all 600.
    p.Analysis_Days = analysisDays > 0 ? std::min(analysisDays, p.Days_Loaded) : p.Days_Loaded;
    // Index 1 is the newest day and 2 the day before.
    const float newest = static_cast<float>(p.Close_Series[1]), before = static_cast<float>(p.Close_Series[2]);
    f[2] = QString::fromStdString(platform::formatPattern(p.Close_Series[1], "###0.00"));
    // Change in percent: 110 after 100 gives 10.00. A zero previous close gives 0 rather than a
    // division by zero.
    f[3] = pattern(before != 0.0f ? 100.0f * (newest - before) / before : 0.0f, "##0.00");
    f[4] = QString::fromStdString(p.Date_Series[1]);

    IndicatorEngine& e = w.engine;
    // A value whose days reach before the share's first price is "N/A", like the values of
    // a share without prices.
    e.Calc_Bollinger(e.Bollinger_Period_User);
    // Bollinger is computed directly on the engine; the six indicators below go through w.search
    // instead.
    f << (Has_Value(p, Series_Reach(&IndicatorEngine::Bollinger_Volatility_Series, {e.Bollinger_Period_User}))
              ? pattern(e.Bollinger_Volatility_Series[1], "##0.00")
              : kNotAvailable);

    // Each indicator at the user's period, its levels searched in its own range; the sum
    // adds each newest value's place in that range (0 at the lowest, 1 at the highest),
    // over the indicators that have a newest value.
    double normalisedSum = 0.0;
    int valued = 0;
    for (const AnalysedIndicator& row : analysed()) {
        const OptimiserIndicator* indicator = findOptimiserIndicator(row.name);
        // The user period, read from the engine's parameters, which the thread setup set to the
        // request's.
        const int period = e.*(row.period);
        // The range found at this period bounds the grid's levels and the normalisation below.
        const IndicatorRange range = w.search.computeIndicator(*indicator, period);
        const GridOutcome grid = w.search.runGrid(gridLevelsFor(1, range, 0, 100, 0, 100), nullptr);
        // No newest value: the indicator gets seven N/A cells and does not count toward the sum or
        // its divisor.
        if (!grid.newestValue) {
            for (int cell = 0; cell < 7; ++cell) f << kNotAvailable;
            continue;
        }
        const BestPairRecord& best = grid.best;
        // Seven cells in the header's order for this indicator. The period cell holds the user
        // period passed in.
        f << pattern(*grid.newestValue, "##0.00") << pattern(best.Thr_Best_Buy_Distance, "##0.00")
          << pattern(best.Thr_Best_Sell_Distance, "##0.00") << plain(period)
          << pattern(best.Thr_Best_Profit_Pct, "##0.00") << plain(best.Thr_Best_Buy_Level)
          << plain(best.Thr_Best_Sell_Level);
        const double width = static_cast<double>(range.max) - range.min;
        // Place within the range: range 20..80 with newest 65 gives 0.75. A range of zero width
        // counts as the middle, 0.5.
        normalisedSum += width > 0.0 ? (*grid.newestValue - range.min) / width : 0.5;
        ++valued;
    }
    // Mean place in percent over the valued indicators: 0.75 and 0.25 give 50.00. With none
    // valued, N/A.
    f << (valued > 0 ? pattern(static_cast<float>(100.0 * normalisedSum / valued), "##0.00") : kNotAvailable);
    return f;
}

PortfolioAnalysisRun Portfolio_Analysis_Text(const PortfolioAnalysisRequest& request, const BatchProgress& progress) {
    // Holds a worker set only when the request brings none; that set lives until this function
    // returns.
    std::optional<AnalysisWorkers> ownWorkers;
    AnalysisWorkers& workers = request.workers ? *request.workers : ownWorkers.emplace();
    using Run = platform::BatchRun<AnalysisWorker*, QString>;
    const Run::Outcome outcome = Run::run(
        static_cast<std::size_t>(request.symbols.size()),
        [&](std::size_t t) {
            AnalysisWorker* worker = &workers.of(t);
            // Thread setup: copies the user's parameters into the engine's parameter base, so
            // every share that thread handles computes at the request's periods.
            static_cast<IndicatorParameters&>(worker->engine) = request.user;
            return worker;
        },
        [&](AnalysisWorker* worker, std::size_t i) {
            // Trimmed and upper-cased before the key figures and price file are looked up, so "
            // abc " and "ABC" give the same line.
            const QString symbol = request.symbols[static_cast<qsizetype>(i)].trimmed().toUpper();
            const ShareKeyFigures figures = request.keyFigures
                                                ? request.keyFigures(symbol)
                                                : Fundamental_File_Key_Figures(request.programFolder, symbol);
            return Csv_Line(
                Portfolio_Analysis_Fields(*worker, request.programFolder, symbol, figures, request.analysisDays));
        },
        progress, request.options);
    PortfolioAnalysisRun run;
    // A cancelled run returns neither text nor line count, never a partial file.
    if (outcome.cancelled) {
        run.cancelled = true;
        return run;
    }
    QStringList lines{Csv_Line(Portfolio_Analysis_Header())};
    // Not cancelled, so every result is present; each is one share's line at its list index.
    for (const std::optional<QString>& line : outcome.results) lines << *line;
    // Counts share lines only; the header is not included.
    run.lines = static_cast<int>(outcome.results.size());
    run.text = lines.join(kLineEnd);
    return run;
}

QString Indicator_Series_File_Name(const QString& symbol, const IndicatorEngine& engine) {
    // The newest day's date with '/' turned into '-' so it fits a file name; the VELTRAKE period
    // follows.
    const QString newest = QString::fromStdString(engine.prices().Date_Series[1]).replace(u'/', u'-');
    return symbol + u'_' + newest + QStringLiteral("_ALL_Period_") + QString::number(engine.VELTRAKE_Period_User) +
           QStringLiteral(".csv");
}

// The header prints the engine's current user periods. These describe the columns only if the
// series were computed at them, since nothing is recomputed here.
QString Indicator_Series_Text(const IndicatorEngine& e) {
    const auto number = [](int value) { return QString::number(value); };
    QStringList lines{QStringLiteral("DATUM,CLOSE,VELTRAKE(") + number(e.VELTRAKE_Period_User) +
                      QStringLiteral("),WILLIAMS(") + number(e.Williams_Period_User) + QStringLiteral("),MOM(") +
                      number(e.Momentum_Period_User) + QStringLiteral("),MFI(") + number(e.MFI_Period_User) +
                      QStringLiteral("),ROC(") + number(e.ROC_Period_User) + QStringLiteral("),RSI(") +
                      number(e.RSI_Period_User) + QStringLiteral("),TBI(") + number(e.TBI_Short_User) + u'-' +
                      number(e.TBI_Long_User) + u')'};
    const PriceSeries& p = e.prices();
    // Days written are at most 519 and at most the days loaded, kept within 0..kMaxDays so
    // indexing stays inside the series. For example, 300 days loaded give 300 lines.
    const int days = std::clamp(std::min(kIndicatorSeriesDays, p.Days_Loaded), 0, kMaxDays);
    using E = IndicatorEngine;
    // Each column pairs a series with the reach of its periods (TBI with both short and long),
    // worked out once rather than per day.
    const struct {
        const SingleSeries& series;
        int reach;
    } columns[] = {
        {e.VELTRAKE_Series, Series_Reach(&E::VELTRAKE_Series, {e.VELTRAKE_Period_User})},
        {e.Williams_R_Series, Series_Reach(&E::Williams_R_Series, {e.Williams_Period_User})},
        {e.Momentum_Series, Series_Reach(&E::Momentum_Series, {e.Momentum_Period_User})},
        {e.MFI_Series, Series_Reach(&E::MFI_Series, {e.MFI_Period_User})},
        {e.ROC_Series, Series_Reach(&E::ROC_Series, {e.ROC_Period_User})},
        {e.RSI_Series, Series_Reach(&E::RSI_Series, {e.RSI_Period_User})},
        {e.TBI_Series, Series_Reach(&E::TBI_Series, {e.TBI_Short_User, e.TBI_Long_User})},
    };
    // d = 1 is the newest day, so the file runs newest first.
    for (int d = 1; d <= days; ++d) {
        const auto at = static_cast<std::size_t>(d);
        // Has_Value takes the day here, so an older day can show N/A while newer days have values.
        QStringList cells{QString::fromStdString(p.Date_Series[at]), plain(p.Close_Series[at])};
        // A day whose value reaches before the first price has none.
        for (const auto& column : columns)
            cells << (Has_Value(p, column.reach, d) ? plain(column.series[at]) : kNotAvailable);
        lines << cells.join(u',');
    }
    return lines.join(kLineEnd);
}

}  // namespace analyses
