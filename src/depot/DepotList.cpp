/*
 * Builds what the depot list window shows from the stored position texts: the visible rows, the
 * summed evaluation of open, sold and all positions, and the printout lines. Every number is
 * reread leniently from its text on each call, and open positions take their price from the
 * CloseLookup callback. Results are formatted with the "###0.00" pattern, and the row's target
 * check reads its own shown texts back.
 */
#include "depot/DepotList.h"

#include "depot/DepotDates.h"
#include "depot/NumberForms.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace depot {
namespace {

const char* const kPrice = "###0.00";

// Zero counts as a gain, so a position that broke even shows green.
GainColour gainColour(double value) { return value < 0 ? GainColour::Red : GainColour::Green; }

// The sell price an open position holds in memory while the list shows it: the newest
// close as the text of a single-precision number, read back as every sell price is.
double inMemorySellPrice(double close) {
    // The close passes through single precision and back through text, so the row shows the price
    // at that precision; Depot_Evaluation values the same position with the close unchanged.
    return platform::lenientNumber(platform::numberToTextSingle(static_cast<float>(close)));
}

}  // namespace

QString No_Depot_Amount_Label(const QString& amountLabel) { return QStringLiteral("0 ") + amountLabel; }

DepotRow Depot_Row(const DepotPositions& p, int k, const QDate& today, const CloseLookup& newestClose) {
    DepotRow row;
    row.position = k;
    row.sold = !p.isOpen(k);
    row.Label_SYMBOL = p.Depot_Symbols[k];
    row.Label_Kaufdatum = p.Depot_Buy_Dates[k];
    row.Label_Stk = p.Depot_Quantities[k];
    const double pieces = platform::lenientNumberOf(p.Depot_Quantities[k]);
    const double buy = platform::lenientNumberOf(p.Depot_Buy_Prices[k]);
    row.Label_Kaufkurs_Stk = patternText(buy, kPrice);
    row.Label_KaufSumme = patternText(pieces * buy, kPrice);
    row.Label_Kursziel = patternText(platform::lenientNumberOf(p.Depot_Targets[k]), kPrice);

    // sellPrice stays empty only for an open position whose symbol has no close; that leaves every
    // sell-side label "NA".
    std::optional<double> sellPrice;
    std::optional<QDate> heldUntil;
    if (row.sold) {
        sellPrice = platform::lenientNumberOf(p.Depot_Sell_Prices[k]);
        row.label_VKDatum = p.Depot_Sell_Dates[k];
        heldUntil = parseDepotDate(p.Depot_Sell_Dates[k]);
    } else {
        if (const std::optional<double> close = newestClose(p.Depot_Symbols[k])) sellPrice = inMemorySellPrice(*close);
        row.label_VKDatum = QStringLiteral("noch offen");
        heldUntil = today;
    }
    const std::optional<QDate> bought = parseDepotDate(p.Depot_Buy_Dates[k]);
    // Example: bought 15/03/2010 and held until 17/03/2010 gives daysTo 2, shown as " 2"; a sell
    // date before the buy date would give a negative count.
    row.Label_Depot_Tage =
        bought && heldUntil ? plainNumberText(static_cast<double>(bought->daysTo(*heldUntil))) : kNotAvailable;
    if (!sellPrice) {
        row.Label_VK_STK = row.Label_VKSUM = kNotAvailable;
        row.Label_Diff_Stk = row.Label_Diff_SUM = row.Label_STK_PCT = kNotAvailable;
        // Returning here leaves all three colours at None, so the "NA" labels keep their own
        // colour.
        return row;
    }
    row.Label_VK_STK = patternText(*sellPrice, kPrice);
    row.Label_VKSUM = patternText(pieces * *sellPrice, kPrice);
    const double difference = *sellPrice - buy;
    row.Label_Diff_Stk = patternText(difference, kPrice);
    row.Label_Diff_SUM = patternText(pieces * difference, kPrice);
    row.Diff_Colour = gainColour(difference);
    if (buy != 0.0) {
        // Example: buy 10 and sell 12 give difference 2 and percent 20, shown as "20.00" in green.
        const double percent = difference * 100.0 / buy;
        row.Label_STK_PCT = patternText(percent, kPrice);
        row.Pct_Colour = gainColour(percent);
    } else {
        row.Label_STK_PCT = kNotAvailable;
    }
    // The shown texts are compared, so a price that shows as the target has reached it.
    const bool reached = platform::lenientNumberOf(row.Label_VK_STK) >= platform::lenientNumberOf(row.Label_Kursziel);
    row.Target_Colour = reached ? GainColour::Green : GainColour::Red;
    return row;
}

std::vector<DepotRow> Depot_List_Rows(const DepotPositions& positions, const ListScroll& scroll, const QDate& today,
                                      const CloseLookup& newestClose) {
    std::vector<DepotRow> rows;
    // Both the visible row count and the end of the positions bound the loop: offset 5 over 12
    // positions yields positions 5 to 11.
    for (int r = 0; r < scroll.visibleRows && scroll.offset + r < positions.count(); ++r)
        rows.push_back(Depot_Row(positions, scroll.offset + r, today, newestClose));
    return rows;
}

namespace {

void finishLine(DepotEvaluationLine& line) {
    line.change = line.value - line.invested;
    // Nothing invested gives percent 0 instead of a division by zero; invested 1000 and value 1100
    // give change 100 and "(10.00%)".
    line.percent = line.invested == 0.0 ? 0.0 : line.change / line.invested * 100.0;
    line.Invest_Text = patternText(line.invested, kPrice);
    line.Value_Text = patternText(line.value, kPrice);
    line.Change_Text = patternText(line.change, kPrice);
    line.Percent_Text = QStringLiteral("(") + patternText(line.percent, kPrice) + QStringLiteral("%)");
}

}  // namespace

DepotEvaluation Depot_Evaluation(const DepotPositions& p, const CloseLookup& newestClose) {
    DepotEvaluation evaluation;
    for (int k = 0; k < p.count(); ++k) {
        const double pieces = platform::lenientNumberOf(p.Depot_Quantities[k]);
        const double invested = pieces * platform::lenientNumberOf(p.Depot_Buy_Prices[k]);
        // Sold positions count at their stored sell price and open ones at the raw close; fees are
        // never read, so both sums are pieces times price.
        if (!p.isOpen(k)) {
            evaluation.sold.value += pieces * platform::lenientNumberOf(p.Depot_Sell_Prices[k]);
            evaluation.sold.invested += invested;
        } else if (const std::optional<double> close = newestClose(p.Depot_Symbols[k])) {
            evaluation.open.value += pieces * *close;
            evaluation.open.invested += invested;
        } else {
            ++evaluation.Positions_Without_Prices;
            // continue also skips the all.invested sum, so the whole line's invested and value
            // cover the same positions.
            continue;
        }
        evaluation.all.invested += invested;
    }
    evaluation.all.value = evaluation.open.value + evaluation.sold.value;
    finishLine(evaluation.open);
    finishLine(evaluation.sold);
    finishLine(evaluation.all);
    return evaluation;
}

std::vector<DepotPrintLine> Depot_Print_Lines(const DepotPositions& p) {
    // The printout opens with three default lines (empty text, 8 point, not bold) before the
    // heading lines.
    std::vector<DepotPrintLine> lines(3, DepotPrintLine{});
    lines.push_back({QStringLiteral("KORVALIN-VESKA Depot-Liste"), 18, true, 18});
    lines.push_back({QString(), 18, true, 18});
    lines.push_back({QStringLiteral("\t"), 18, true, 8});
    lines.push_back({QString(), 8, true, 8});
    lines.push_back({QStringLiteral("Depot-Aktie, Kaufdatum,Stk., Kaufk/Stk.,Kaufsumme"), 8, false, 8});
    const QString separator = QStringLiteral(", ");
    for (int k = 0; k < p.count(); ++k) {
        const double sum =
            platform::lenientNumberOf(p.Depot_Quantities[k]) * platform::lenientNumberOf(p.Depot_Buy_Prices[k]);
        // Each position prints its stored texts unchanged, joined by ", ", then its buy sum in the
        // plain form, whose leading blank follows the separator.
        lines.push_back({p.Depot_Symbols[k] + separator + p.Depot_Buy_Dates[k] + separator + p.Depot_Quantities[k] +
                             separator + p.Depot_Buy_Prices[k] + separator + plainNumberText(sum),
                         8, false, 8});
    }
    return lines;
}

}  // namespace depot
