#pragma once
// Correlations (the program's module Correlation_Funktionen): how alike two price
// histories or two indicators are, as the Pearson coefficient over the newest days.
//
// Three runs, each giving a result text for the shared result list window (a header line
// and one line per comparison, every line ended by CR LF):
// 1. one reference share against every share of a list,
// 2. every share of a list against every other share of it (on the worker pool),
// 3. 63 indicators of one share against each other, all with one period.
// Every share is read (whole history) into series of the run's own; the share on the
// chart and the display's engine are never touched.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "analyses/AnalysisWorkers.h"
#include "analyses/OptimiserBatch.h"
#include "analyses/TooFewDaysTexts.h"
#include "indicators/IndicatorParameters.h"
#include "platform/BatchRun.h"

class FileServices;
class IndicatorEngine;

namespace analyses {

// The Pearson coefficient of days 1..n of two day series (element d holds day d, element
// 0 is no day): none when n < 2, when either series holds fewer than the n days (a share,
// or an indicator's values, too short for the window: the reach rule) or does not vary
// over them.
std::optional<double> Calc_Pearson_Correlation(int n, const std::vector<float>& a, const std::vector<float>& b);
// "###0.00" of the coefficient as the single it is kept in; "N/A" for none.
QString Corr_Coefficient_Text(const std::optional<double>& coefficient);

inline const QString kCorrHeaderShares = QStringLiteral("SYMBOL,Korrelationskoeffizient");
inline const QString kCorrHeaderPairs = QStringLiteral("Aktie_1,Aktie_2,Korrelationskoeffizient");
inline const QString kCorrHeaderIndicators = QStringLiteral("Indikator_1,Indikator_2,Korrelationskoeffizient");

// The 63 indicator names of run 3, in their order ("CLOSE" is the closes, "MASS" the Mass
// index).
const QStringList& Corr_Indicator_Names();
// Calc_Corr_Indicator_Series_A/_B: computes the named indicator (any case) with the
// period over days 1..Analysis_Days of the engine's share and copies its days 1..n into
// target (resized to n + 1, element 0 set to 0), as far as their values read loaded days
// only (the engine's reach rule): on a shorter share target holds fewer days, and a pair
// with such a series has no coefficient ("N/A"). A name the table does not hold leaves
// target unchanged and returns false.
bool Calc_Corr_Indicator_Series(IndicatorEngine& engine, const QString& name, int period, int n,
                                std::vector<float>& target);

// The indicator period of run 3 is valid from 1 to 250.
inline constexpr int kCorrPeriodMin = 1;
inline constexpr int kCorrPeriodMax = 250;

// The lists Combo_Index offers: of the files of DATA/PORTFOLIOS, those whose name less
// ".List" (any case) begins with "^", that shortened name, in the order given.
QStringList Corr_Portfolio_Names(const QStringList& fileNames);
// Load_Corr_Symbol_List: the items of a portfolio list, in file order (none without file).
QStringList Load_Corr_Symbol_List(const FileServices& files, const QString& path);
// A typed share symbol as the runs take it: trimmed and upper-cased.
QString Corr_Symbol(const QString& typed);

struct CorrelationRequest {
    QString programFolder;
    QStringList symbols;  // the list of runs 1 and 2
    QString reference;    // runs 1 and 3
    int days = 200;       // N
    int period = 14;      // P, run 3
    IndicatorParameters user;
    platform::BatchOptions options;
    // The workers kept from run to run (the application's); nullptr: made for this run.
    AnalysisWorkers* workers = nullptr;
};

struct CorrelationRun {
    enum class Status {
        Done,
        ReferenceMissing,  // the reference share has no price file (runs 1 and 3)
        WrongPeriod,       // the period is outside 1..250 (run 3)
        Cancelled,         // the progress window cancelled it: the text holds the header only
    };
    Status status = Status::Done;
    QString Corr_Result_Text;  // the header line (also after a refusal) and the lines
    int lines = 0;             // comparisons written
    // List shares left out for want of a price file (or a name that is no file name), in
    // list order, each once.
    QStringList missing;
    // Shares with fewer days than the N compared, whose coefficients read "N/A" for want of
    // days, each once with its days: in run 1 the reference first, then the list's in list
    // order; in run 2 the list's; in run 3 the reference.
    std::vector<ShareDays> tooShort;
    // Run 3 on a share that has the N days: the indicators whose values on them would read
    // days before its first price ("N/A"), in their order, and the share's days.
    QStringList indicatorsTooShort;
    int referenceDays = 0;
};

CorrelationRun Run_Corr_1Dim_Shares(const CorrelationRequest& request, const BatchProgress& progress = {});
CorrelationRun Run_Corr_2Dim_Shares(const CorrelationRequest& request, const BatchProgress& progress = {});
CorrelationRun Run_Corr_2Dim_Indicators(const CorrelationRequest& request);

}  // namespace analyses
