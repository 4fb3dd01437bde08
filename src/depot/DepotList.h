#pragma once
// What the depot list window Frm_DEPOT_LISTE shows, computed from the positions: the
// count and name labels, the ten rows with their evaluation (Show_Depot_List), the
// evaluation of the whole depot (Show_Depot_Evaluation) and the printed list.
#include <QDate>
#include <QString>
#include <vector>

#include "depot/DepotPositions.h"
#include "depot/ListScroll.h"
#include "depot/ShareQuotes.h"

namespace depot {

// Colours of gains and losses (RGB(r, g, b) = r + 256 g + 65536 b); None leaves the
// label's own colour (a value that is not available).
enum class GainColour { None, Green, Red };
inline constexpr int kGainGreen = 0 + 256 * 128;  // red 0, green 128, blue 0
inline constexpr int kLossRed = 192;              // red 192, green 0, blue 0

// The text every value shows that cannot be computed.
inline const QString kNotAvailable = QStringLiteral("NA");

// One row of the list: the captions of its labels, named as the labels.
struct DepotRow {
    int position = 0;
    bool sold = false;
    QString Label_SYMBOL, Label_Kaufdatum, Label_Stk, Label_Kaufkurs_Stk, Label_KaufSumme;
    QString label_VKDatum, Label_VK_STK, Label_VKSUM;
    QString Label_Diff_Stk, Label_STK_PCT, Label_Diff_SUM, Label_Depot_Tage, Label_Kursziel;
    GainColour Diff_Colour = GainColour::None;    // Label_Diff_Stk and Label_Diff_SUM
    GainColour Pct_Colour = GainColour::None;     // Label_STK_PCT
    GainColour Target_Colour = GainColour::None;  // Label_Kursziel: green when reached
};

// Label_Depot_Anzahl of a missing depot: "0 " & Txt_Depot_Amount_Label (a read depot shows
// Amount_Label of ListScroll.h).
QString No_Depot_Amount_Label(const QString& amountLabel);

// A position's row. An open position is valued at the newest close of its price file and
// held until today; without a price file its price, sums and differences read "NA". A buy
// price of 0 gives the percentage "NA". Days held read "NA" when a date cannot be read.
DepotRow Depot_Row(const DepotPositions& positions, int k, const QDate& today, const CloseLookup& newestClose);
// The visible rows for the scroll state (positions offset .. offset + visibleRows - 1).
std::vector<DepotRow> Depot_List_Rows(const DepotPositions& positions, const ListScroll& scroll, const QDate& today,
                                      const CloseLookup& newestClose);

// One line of the evaluation frame. Summed in double precision: single-precision sums
// of large depots lost whole digits ("62000000000.00" for about 1.4e22).
struct DepotEvaluationLine {
    double invested = 0, value = 0, change = 0, percent = 0;
    QString Invest_Text, Value_Text, Change_Text, Percent_Text;  // "###0.00", "(" & pct & "%)"
};
struct DepotEvaluation {
    DepotEvaluationLine open, sold, all;  // _NOTSOLD, _SOLD, _ALL
    // Open positions without a price file: left out of the open and the whole sums, so
    // the evaluation of all positions is incomplete while there are any.
    int Positions_Without_Prices = 0;
    bool incomplete() const { return Positions_Without_Prices > 0; }
};
DepotEvaluation Depot_Evaluation(const DepotPositions& positions, const CloseLookup& newestClose);

// The printed list as lines, in order, with the font each is printed in ("Times New
// Roman"). A line printed in one size and ended in another gives both.
struct DepotPrintLine {
    QString text;
    int pointSize = 8;
    bool bold = false;
    int endPointSize = 8;  // the size in force when the line ends
};
std::vector<DepotPrintLine> Depot_Print_Lines(const DepotPositions& positions);

}  // namespace depot
