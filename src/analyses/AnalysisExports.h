#pragma once
// The analysis CSV exports into the folder Auswertungen:
// - the portfolio analysis: one line per share of a portfolio with its newest close and
//   change, key figures, Bollinger distance and, for six indicators, the newest value and
//   the best buy and sell levels of a threshold optimisation at the user's period, and a
//   normalised indicator sum. Each share is loaded and computed on its own (on the worker
//   pool), never from what the chart shows.
// - the indicator series: the date, the close and seven oscillators of the newest days of
//   the loaded share, as the engine's series hold them.
// Cells are separated by ","; a cell holding a comma, a quote or a line end is quoted
// (RFC 4180) and one that a spreadsheet would take for a formula gets a leading "'".
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "analyses/AnalysisWorkers.h"
#include "analyses/OptimiserBatch.h"
#include "indicators/IndicatorParameters.h"
#include "platform/BatchRun.h"

class IndicatorEngine;

namespace analyses {

// One cell as written: "=SUM(A1)" -> "'=SUM(A1)", "Apple, Inc." -> "\"Apple, Inc.\"",
// a quote doubled inside the quotes.
QString Csv_Field(const QString& text);
QString Csv_Line(const QStringList& cells);

// The 51 header fields of the portfolio analysis ("Symbol", "Name", ..., "P/E Ratio",
// "EPS", ..., "Norm. Sum-Indicators").
const QStringList& Portfolio_Analysis_Header();
// A share with fewer days gets "N/A" in every value cell.
inline constexpr int kPortfolioAnalysisMinDays = 521;
// The six indicators of the analysis, each at its user period.
const QStringList& Portfolio_Analysis_Indicators();

// "<portfolio>_Auswertung_<yyyy_mm_dd>.csv".
QString Portfolio_Analysis_File_Name(const QString& portfolio, const QDate& today);

struct ShareKeyFigures {
    QString name, kgv, eps;
};
// The key figures of the share's fundamentals file; empty texts without one.
ShareKeyFigures Fundamental_File_Key_Figures(const QString& programFolder, const QString& symbol);

struct PortfolioAnalysisRequest {
    QString programFolder;
    QStringList symbols;  // the portfolio, in list order
    IndicatorParameters user;
    // The days the optimisations and the indicator range cover (the chart's analysis
    // days), at most each share's own; 0 or less: every day of the share.
    int analysisDays = 0;
    platform::BatchOptions options;
    // The name, P/E ratio and earnings per share of a symbol; called on the workers'
    // threads. Empty: the share's fundamentals file (DATA/FUNDAMENTAL/<SYMBOL>.csv).
    std::function<ShareKeyFigures(const QString& symbol)> keyFigures;
    // The workers kept from run to run (the application's); nullptr: made for this run.
    AnalysisWorkers* workers = nullptr;
};

struct PortfolioAnalysisRun {
    QString text;   // header and share lines joined by CR LF (no line end after the last)
    int lines = 0;  // share lines
    bool cancelled = false;
};

// The fields (51) of one share, as the line writes them before quoting.
QStringList Portfolio_Analysis_Fields(AnalysisWorker& worker, const QString& programFolder,
                                      const QString& symbol, const ShareKeyFigures& figures, int analysisDays);

// Export_Portfolio_Analysis_CSV's lines: every share on the worker pool, each line at its
// share's place in the list. A cancelled run gives no text.
PortfolioAnalysisRun Portfolio_Analysis_Text(const PortfolioAnalysisRequest& request,
                                             const BatchProgress& progress = {});

// The indicator series export: "<symbol>_<yyyy-mm-dd of the newest day>_ALL_Period_<VELTRAKE
// period>.csv" in Auswertungen/INDIKATOREN.
QString Indicator_Series_File_Name(const QString& symbol, const IndicatorEngine& engine);
// Up to this many days, newest first; a shorter share stops at its days loaded.
inline constexpr int kIndicatorSeriesDays = 519;
// The header and one line per day of the series as they stand (nothing is computed); a
// day whose value reads days before the share's first price shows "N/A" for it.
QString Indicator_Series_Text(const IndicatorEngine& engine);

}  // namespace analyses
