#pragma once
// What the optimiser result panel (FRM_INDI_OPT) and each column of the optimizer window
// (Frm_OPTIMIERUNG) show of a period search's best result: the figures as texts, the three
// star ratings, the buy/sell/hold signal, the bar chart of the best result per period and
// the texts the result list window receives for the histories.
#include <QString>

#include "analyses/OptimiserRecords.h"
#include "charts/PixelSurface.h"

namespace analyses {

class Optimierung_Berechnung;

// The figures of the overall-best record, as the labels show them.
struct OptimiserFigures {
    QString totalResult;        // Label_HSn_GEWINNCHANCE: "12.50%"
    QString resultPerDay;       // Label_HSn_GEWINN_PRO_TAG: "0.08%"
    QString resultPerTrade;     // Label_HSn_AVG_INVEST_PROFIT: "3.13%"
    QString meanDays;           // Label_HSn_AVG_INVEST_DAYS: "38.25"
    QString hitRate;            // Label_HSn_SICHERHEIT: "75.00%"
    QString winsLosses;         // the panel's Label_HS1_Sicherheit_Gewinne_Verluste, the window's
                                // Label_dummy_HSn_Sicherheit: "(3,1)"
    QString drawdown;           // Label_HSn_Drawdown: "-2.40" (price units)
    QString buyLevel;           // Label_HSn_Best_Buy: " 30"
    QString sellLevel;          // Label_HSn_Best_Sell: " 70"
    QString period;             // Label_HSn_Best_Periode: " 14"
    QString lastValue;          // the panel's Label_HS1_Last_Value, the window's Label_HSn_Last_Optimum
    int profitStars = 1;        // IMG_HSn_RATING_GEWINN: IMG_STAR_<n>; 0 is no picture
    int profitPerDayStars = 1;  // IMG_HSn_RATING_GEWINN_PRO_TAG
    int hitRateStars = 1;       // IMG_HSn_RATING_SICHERHEIT
};
// On a share too short for the indicator at every period searched (best.shareTooShort)
// no period had a value: there is no best period, no result, no levels and no last value,
// so every figure reads "N/A" and no rating has stars, where the reset record would claim a
// best period and levels of 0, results of 0.00 % with one star and a full hit rate. Only
// the count of wins and losses, "(0,0)", is a figure there.
OptimiserFigures Optimiser_Figures(const OverallBestRecord& best);

// The hit rate in per cent: 100 x wins / (wins + losses), and 100 when there is no loss
// (also without any trade).
float Hit_Rate(float wins, float losses);
// Stars for the total result: 1 for 0..20 %, 2 above 20 to 40, 3 to 60, 4 to 80, 5 above
// 80 or below 0 (each band includes its upper bound).
int Profit_Stars(float resultPct);
// Stars for the result per day: the same bands at a two-hundredth (0.1, 0.2, 0.3, 0.4).
int Profit_Per_Day_Stars(float resultPerDayPct);
// Stars for the hit rate: 1 for 0..20, up to 5 above 80.
int Hit_Rate_Stars(float hitRatePct);

// The signal of a slot from its best levels and the newest indicator value: buy when the
// value lies within a tenth of the band from the buy level, else sell within that
// distance of the sell level, else hold. Without a value (a share too short) no signal.
enum class OptimiserSignal { Hold, Sell, Buy, None };  // IMG_HALTEN, IMG_VERKAUFEN, IMG_KAUFEN, no picture
OptimiserSignal Optimiser_Signal(int buyLevel, int sellLevel, float lastValue);
OptimiserSignal Optimiser_Signal(const OverallBestRecord& best);

// The result list window's texts for the histories.
inline const char* const kHistoryListCaption = "Trading-Historie der Optimierung";
inline const char* const kHistoryListHeader = "Folgende Ergebnisse wurden durch die Optimierung ermittelt:";
// The period summary under its header line ("Periode,Ergebnis (%),...").
QString Period_History_List_Text(const std::string& summary);
// A trade history under its header line ("Trade-Nr.,Kauf-Datum,...").
QString Trade_History_List_Text(const std::string& history);

// Picture_Periode_Summary: one olive bar per period of the latest search, left to right,
// rising from the bottom edge by the period's best result in pixels. The bars share the
// width evenly (at least one pixel each).
void Draw_Period_Summary(charts::PixelSurface& surface, const Optimierung_Berechnung& opt);

}  // namespace analyses
