#include "tradingsystems/OptimiserResultList.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/NumberText.h"
#include "tradingsystems/NumberTexts.h"

namespace tradingsystems {
namespace {

// The text of a cell, without QString: a million of them are made for one sort.
std::string cellText(const OptimiserResults& r, std::size_t run, int column) {
    if (column == 0) {
        const std::int32_t value = run < r.Opt_Sim_Par_1.size() ? r.Opt_Sim_Par_1[run] : OptimiserResults::kNoSimPar1;
        return value == OptimiserResults::kNoSimPar1 ? std::string() : std::to_string(value);
    }
    if (column < 1 || column >= kOptResultColumns) return std::string();
    const OptResultRow& row = Opt_Result_Rows()[static_cast<std::size_t>(column - 1)];
    // A run without a finite value (a profit factor without a loss) reads "N/A".
    if (Opt_Result_Unbounded(r, static_cast<std::size_t>(column - 1), run)) return kNoFiniteValue.toStdString();
    const std::vector<double>& values = r.*row.values;
    return run < values.size() ? platform::formatPattern(values[run], row.format) : std::string();
}

// How a cell sorts (as resultSortKey does): a number by its value, before every text; a
// text of any column but the first right-aligned in 20 characters. The cells hold digits,
// signs and points only, which all come after the blank, so right-aligned texts compare as
// the shorter one first, then character by character.
struct SortKey {
    std::optional<double> number;
    std::string text;
    bool rightAligned = false;
};

SortKey keyOf(std::string text, bool firstColumn) {
    SortKey key;
    key.number = platform::strictNumber(text);
    key.rightAligned = !firstColumn;
    if (key.rightAligned && text.size() > 20) text.erase(0, text.size() - 20);
    key.text = std::move(text);
    return key;
}

int compareKeys(const SortKey& a, const SortKey& b) {
    if (a.number.has_value() != b.number.has_value()) return a.number ? -1 : 1;
    if (a.number && *a.number != *b.number) return *a.number < *b.number ? -1 : 1;
    if (a.rightAligned && a.text.size() != b.text.size()) return a.text.size() < b.text.size() ? -1 : 1;
    const int c = a.text.compare(b.text);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

QString Opt_Result_Cell(const OptimiserResults& r, std::size_t run, int column) {
    return QString::fromStdString(cellText(r, run, column));
}

QString Opt_Result_Column_Caption(int column) {
    if (column == 0) return QStringLiteral("Sim-Par 1");
    if (column < 1 || column >= kOptResultColumns) return QString();
    return QString::fromUtf8(Opt_Result_Rows()[static_cast<std::size_t>(column - 1)].columnCaption);
}

void Opt_Sort_Runs(const OptimiserResults& r, std::vector<std::uint32_t>& order, int column, bool ascending) {
    std::vector<SortKey> keys(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) keys[i] = keyOf(cellText(r, order[i], column), column == 0);
    std::vector<std::uint32_t> positions(order.size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(positions.begin(), positions.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = compareKeys(keys[a], keys[b]);
        return ascending ? c < 0 : c > 0;
    });
    std::vector<std::uint32_t> sorted(order.size());
    for (std::size_t i = 0; i < positions.size(); ++i) sorted[i] = order[positions[i]];
    order.swap(sorted);
}

}  // namespace tradingsystems
