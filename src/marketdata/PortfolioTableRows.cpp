/*
 * Turns one share's fundamentals, prices and indicator engine into the cells of a portfolio table
 * row, and supplies the matching column titles, export header, export lines and sort order.
 * Columns 0..14 come from the fundamentals file and the close series. The remaining columns are
 * driven by kIndicatorColumns. Calc_Portfolio_Table_Indicators must fill the engine before
 * Portfolio_Table_Row reads day 1 of each listed series. The export header and each export line
 * both leave out column 0 (the name), so their fields stay aligned. Portfolio_Sort_Order returns a
 * permutation of row positions rather than moving rows.
 */
#include "marketdata/PortfolioTableRows.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "indicators/IndicatorEngine.h"
#include "indicators/IndicatorReach.h"
#include "indicators/PriceSeries.h"
#include "marketdata/Fundamentals.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"

namespace marketdata {

namespace {

using Period = std::int16_t IndicatorParameters::*;
using Series = SingleSeries IndicatorEngine::*;

// Fills every price-based cell when a share has no price file, and marks indicators that lack
// enough days. noValue treats it like an empty cell, so such cells sort as empty.
const QString kNotAvailable = QStringLiteral("N/A");

// One indicator column: its title's prefix and periods, its key and width, the export
// header's label, and the series whose day 1 it shows.
struct IndicatorColumn {
    const char* titlePrefix;
    const char* key;
    int widthTwips;
    const char* headerLabel;
    // Member pointers let one loop build titles, headers and cells for all columns. The periods
    // also feed Series_Reach to decide whether day 1 has a value.
    Period period;
    Period secondPeriod;      // nullptr: one period
    bool headerSecondPeriod;  // the export header names both periods (the AO)
    Series series;
    bool percent;  // "###0.00 %" without a sign
};

// The position in this array fixes the column: entry k becomes column kFirstIndicatorColumn + k.
// Only the count is checked below, so reordering entries silently moves columns. TBI and TII carry
// a second period in their titles but not in the export header.
const IndicatorColumn kIndicatorColumns[] = {
    {"ADX ", "ADX", 800, "ADX ", &IndicatorParameters::ADX_Period_User, nullptr, false, &IndicatorEngine::ADX_Series,
     false},
    {"ADXR ", "ADXR", 900, "ADXR ", &IndicatorParameters::ADX_Period_User, nullptr, false,
     &IndicatorEngine::ADXR_Series, false},
    {"AROON ", "AROON", 900, "AROON ", &IndicatorParameters::Aroon_Period_User, nullptr, false,
     &IndicatorEngine::Aroon_Oscillator_Series, false},
    {"AO ", "AO", 1000, "AO ", &IndicatorParameters::AO_Short_User, &IndicatorParameters::AO_Long_User, true,
     &IndicatorEngine::AO_Series, false},
    {"BB Volatility ", "BB Volatility", 1100, "BB Volatility ", &IndicatorParameters::Bollinger_Period_User, nullptr,
     false, &IndicatorEngine::Bollinger_Volatility_Series, true},
    {"BB Stand ", "BB Stand", 1100, "BB Stand ", &IndicatorParameters::Bollinger_Period_User, nullptr, false,
     &IndicatorEngine::Bollinger_Position_Series, true},
    {"Donchian Position ", "Donchian Position", 1100, "Donchian Stand ", &IndicatorParameters::Donchian_Period_User,
     nullptr, false, &IndicatorEngine::Donchian_Position_Series, true},
    {"Keltner Position ", "Keltner Position", 1100, "Keltner Stand ", &IndicatorParameters::Keltner_Period_User,
     nullptr, false, &IndicatorEngine::Keltner_Position_Series, true},
    {"Starc Position ", "Starc Position", 1100, "Starc Stand ", &IndicatorParameters::STARC_Period_User, nullptr, false,
     &IndicatorEngine::STARC_Position_Series, true},
    {"CCI ", "CCI", 800, "CCI ", &IndicatorParameters::CCI_Period_User, nullptr, false, &IndicatorEngine::CCI_Series,
     false},
    {"DMI ", "DMI", 800, "DMI ", &IndicatorParameters::ADX_Period_User, nullptr, false, &IndicatorEngine::DMI_Series,
     false},
    {"DM+ ", "DM+", 800, "DMI+ ", &IndicatorParameters::ADX_Period_User, nullptr, false,
     &IndicatorEngine::DM_Plus_Series, false},
    {"DM- ", "DM-", 800, "DMI- ", &IndicatorParameters::ADX_Period_User, nullptr, false,
     &IndicatorEngine::DM_Minus_Series, false},
    {"IBSI", "IBSI", 800, "IBSI ", &IndicatorParameters::IBSI_Period_User, nullptr, false,
     &IndicatorEngine::IBSI_Series, false},
    {"KAMA ", "KAMA", 800, "KAMA ", &IndicatorParameters::KAMA_Period_User, nullptr, false,
     &IndicatorEngine::KAMA_Series, false},
    {"VELTRAKE ", "VELTRAKE", 1100, "VELTRAKE ", &IndicatorParameters::VELTRAKE_Period_User, nullptr, false,
     &IndicatorEngine::VELTRAKE_Series, false},
    {"MFI ", "MFI", 800, "MFI ", &IndicatorParameters::MFI_Period_User, nullptr, false, &IndicatorEngine::MFI_Series,
     false},
    {"MOM ", "Momentum", 900, "Momentum ", &IndicatorParameters::Momentum_Period_User, nullptr, false,
     &IndicatorEngine::Momentum_Series, false},
    {"ROC ", "ROC", 800, "ROC ", &IndicatorParameters::ROC_Period_User, nullptr, false, &IndicatorEngine::ROC_Series,
     false},
    {"RSI ", "RSI", 800, "RSI ", &IndicatorParameters::RSI_Period_User, nullptr, false, &IndicatorEngine::RSI_Series,
     false},
    {"RVI ", "RVI", 800, "RVI ", &IndicatorParameters::RVI_Period_User, nullptr, false, &IndicatorEngine::RVI_Series,
     false},
    {"TBI ", "TBI", 1000, "TBI ", &IndicatorParameters::TBI_Short_User, &IndicatorParameters::TBI_Long_User, false,
     &IndicatorEngine::TBI_Series, false},
    {"TII ", "TII", 1000, "TII ", &IndicatorParameters::TII_Short_User, &IndicatorParameters::TII_Long_User, false,
     &IndicatorEngine::TII_Series, false},
    {"Williams ", "Williams", 1100, "Williams ", &IndicatorParameters::Williams_Period_User, nullptr, false,
     &IndicatorEngine::Williams_R_Series, false},
};
static_assert(std::size(kIndicatorColumns) == kPortfolioTableColumns - kFirstIndicatorColumn);

// Columns 1..15: the title's text variable and the width.
struct PlainColumn {
    // The same text serves as a plain column's title and its key.
    QString PortfolioColumnTitles::*title;
    int widthTwips;
};
const PlainColumn kPlainColumns[] = {
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Name, 2400},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Symbol, 1000},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Industry, 2500},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Capital, 800},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Ebita, 800},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_KGV, 700},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_EPS, 700},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Target, 700},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_PCT_To_Target, 1000},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Last_Date, 1200},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_Quote, 800},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_PM, 800},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_PCT, 800},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_PCT_Lastweek, 1300},
    {&PortfolioColumnTitles::Txt_Portfolio_Column_PCT_Lastyear, 1300},
};
static_assert(std::size(kPlainColumns) == kFirstIndicatorColumn);

// A period as the titles write it: one leading blank when it is not negative.
QString periodText(std::int16_t period) {
    // With period 14, the prefix "ADX " becomes "ADX  14" (two blanks); a negative period such as
    // -3 gives "ADX -3".
    return (period >= 0 ? QStringLiteral(" ") : QString()) + QString::number(period);
}

QString fixed(double value) { return QString::fromStdString(platform::formatPattern(value, "###0.00")); }
QString fixedSingle(float value) { return QString::fromStdString(platform::formatPatternSingle(value, "###0.00")); }
// Only a positive value gets "+"; a negative one keeps the sign the formatting gives it, and zero
// gets none.
QString signedText(double value) { return (value > 0.0 ? QStringLiteral("+") : QString()) + fixed(value); }
QString signedSingle(float value) { return (value > 0.0f ? QStringLiteral("+") : QString()) + fixedSingle(value); }

// Empty, "N/A" and "NA" all count as missing, both for the EPS and target cells and for sorting.
bool noValue(const QString& text) { return text.isEmpty() || text == kNotAvailable || text == QLatin1String("NA"); }

// A number of the fundamentals file in the form "###0.00"; a text that is no number as
// it stands ("N/A").
QString fixedIfNumber(const QString& text) {
    // A text strictNumberOf rejects passes through unchanged, so "N/A" in the KGV stays "N/A".
    const std::optional<double> value = platform::strictNumberOf(text);
    return value ? fixed(*value) : text;
}

// 100 * (close of day 1 - close of the base day) / close of the base day, signed; empty
// when the base day lies beyond the days loaded or its close is not above 0.
QString changeSince(const PriceSeries& prices, int baseDay) {
    // With 150 days loaded, base day 220 gives an empty cell instead of reading past the loaded
    // days.
    if (baseDay > prices.Days_Loaded) return QString();
    const double base = prices.Close_Series[baseDay];
    // Written as a negated comparison so a NaN close is also rejected along with zero and
    // negatives.
    if (!(base > 0.0)) return QString();
    return signedText(100.0 * (prices.Close_Series[1] - base) / base);
}

// How a cell of a column from the fourth on sorts.
struct CellKey {
    enum Kind { Number, Text, Empty } kind = Empty;
    double number = 0.0;
    QString text;
};

// Capitalisations are written with their unit ("12.5B", "800M").
std::optional<double> scaledNumber(QString text) {
    text = text.trimmed();
    if (text.endsWith(u'%')) text = text.chopped(1).trimmed();
    double scale = 1.0;
    if (text.endsWith(u'B'))
        scale = 1e9;
    else if (text.endsWith(u'M'))
        scale = 1e6;
    else if (text.endsWith(u'K'))
        scale = 1e3;
    if (scale != 1.0) text.chop(1);
    const std::optional<double> value = platform::strictNumberOf(text);
    if (!value) return std::nullopt;
    return *value * scale;
}

// The missing-value check uses the trimmed cell, but the key keeps the untrimmed text for
// comparing.
CellKey cellKey(const QString& cell, bool byText) {
    CellKey key;
    if (noValue(cell.trimmed())) return key;
    key.text = cell;
    key.kind = CellKey::Text;
    if (byText) return key;
    if (const std::optional<double> value = scaledNumber(cell)) {
        key.kind = CellKey::Number;
        key.number = *value;
    }
    return key;
}

// Case-insensitive first, so "abc" and "ABD" sort by letters. Only an exact case-insensitive tie
// falls back to the case-sensitive compare, keeping the order deterministic.
int compareTexts(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded : a.compare(b);
}

}  // namespace

// Plain columns use their language text as both title and key. Indicator columns get a fixed key
// but a title carrying the current periods, e.g. "AO  5, 34" for periods 5 and 34.
std::vector<PortfolioColumn> Portfolio_Table_Columns(const PortfolioColumnTitles& titles,
                                                     const IndicatorParameters& parameters) {
    std::vector<PortfolioColumn> columns;
    columns.reserve(kPortfolioTableColumns);
    for (const PlainColumn& column : kPlainColumns)
        columns.push_back({titles.*column.title, titles.*column.title, column.widthTwips});
    for (const IndicatorColumn& column : kIndicatorColumns) {
        QString title = QLatin1String(column.titlePrefix) + periodText(parameters.*column.period);
        if (column.secondPeriod) title += u',' + periodText(parameters.*column.secondPeriod);
        columns.push_back({title, QLatin1String(column.key), column.widthTwips});
    }
    return columns;
}

QString Portfolio_Table_Header_Line(const PortfolioColumnTitles& titles, const IndicatorParameters& parameters) {
    QStringList fields;
    // Starts at k = 1 because Portfolio_Export_Line leaves out column 0.
    for (std::size_t k = 1; k < std::size(kPlainColumns); ++k) fields.append(csvField(titles.*kPlainColumns[k].title));
    for (const IndicatorColumn& column : kIndicatorColumns) {
        QString label = QLatin1String(column.headerLabel) + periodText(parameters.*column.period);
        // Only the AO names its second period here, joined by "-": periods 5 and 34 give "AO  5-
        // 34".
        if (column.headerSecondPeriod) label += u'-' + periodText(parameters.*column.secondPeriod);
        fields.append(csvField(label));
    }
    return fields.join(u',');
}

// Every series kIndicatorColumns reads must be computed here from the periods the caller copied
// into the engine. A column whose calculation is missing would show a stale or empty series. STARC
// also takes an ATR factor that no column title shows.
void Calc_Portfolio_Table_Indicators(IndicatorEngine& e) {
    e.Calc_ADX_ADXR(e.ADX_Period_User);
    e.Calc_Awesome_Oscillator(e.AO_Short_User, e.AO_Long_User);
    e.Calc_Aroon(e.Aroon_Period_User);
    e.Calc_Bollinger(e.Bollinger_Period_User);
    e.Calc_Donchian(e.Donchian_Period_User);
    e.Calc_Keltner(e.Keltner_Period_User);
    e.Calc_STARC(e.STARC_Period_User, e.STARC_ATR_Factor_User);
    e.Calc_CCI(e.CCI_Period_User);
    e.Calc_IBSI(e.IBSI_Period_User);
    e.Calc_KAMA(e.KAMA_Period_User);
    e.Calc_VELTRAKE(e.VELTRAKE_Period_User);
    e.Calc_MFI(e.MFI_Period_User);
    e.Calc_Momentum(e.Momentum_Period_User);
    e.Calc_ROC(e.ROC_Period_User);
    e.Calc_RSI_SRSI(e.RSI_Period_User);
    e.Calc_RVI(e.RVI_Period_User);
    e.Calc_TBI(e.TBI_Short_User, e.TBI_Long_User);
    e.Calc_TII(e.TII_Short_User, e.TII_Long_User);
    e.Calc_Williams_R(e.Williams_Period_User);
}

PortfolioTableRow Portfolio_Table_Row(const QString& symbol, const FundamentalFields& fundamentals,
                                      const PriceSeries* prices, const IndicatorEngine* indicators) {
    PortfolioTableRow row;
    // Cells 0..6 come from the fundamentals alone, so a share without a price file still shows its
    // name, industry and figures.
    row[0] = fundamentals.name;
    row[1] = symbol;
    row[2] = fundamentals.industry;
    row[3] = fundamentals.capitalisation;
    row[4] = fundamentals.ebitda;
    row[5] = fixedIfNumber(fundamentals.kgv);
    row[6] = noValue(fundamentals.eps) ? QString() : fundamentals.eps;
    if (!prices) {
        // Columns 7 onward all read prices, so without them each becomes "N/A". A null indicator
        // engine, by contrast, leaves the indicator cells empty.
        for (int c = 7; c < kPortfolioTableColumns; ++c) row[c] = kNotAvailable;
        return row;
    }
    const PriceSeries& p = *prices;
    const double close = p.Close_Series[1];
    const std::optional<double> target =
        noValue(fundamentals.target) ? std::nullopt : platform::strictNumberOf(fundamentals.target);
    // With target 120 and close 100, cell 7 is "120.00" and cell 8 is "+20.00". If the close is
    // not positive or the target is no number, cell 7 stays empty and cell 8 says "N/A".
    if (close > 0.0 && target) {
        row[7] = fixed(*target);
        row[8] = signedText(100.0 * (*target - close) / close);
    } else {
        row[8] = kNotAvailable;
    }
    row[9] = QString::fromStdString(p.Date_Series[1]);
    row[10] = fixed(close);  // "###0.00", as the table's other prices (KGV, target)
    // Close 102 after 100 gives "+2.00" in both cells. With one day loaded, or a non-positive
    // previous close, both stay empty.
    if (p.Days_Loaded >= 2 && p.Close_Series[2] > 0.0) {
        row[11] = signedText(close - p.Close_Series[2]);
        row[12] = changeSince(p, 2);
    }
    // Both compare day 1 with a fixed earlier day, 6 and 220, and are empty when that day is not
    // loaded.
    row[13] = changeSince(p, 6);
    row[14] = changeSince(p, 220);
    if (!indicators) return row;
    const IndicatorParameters& parameters = *indicators;
    for (std::size_t k = 0; k < std::size(kIndicatorColumns); ++k) {
        const IndicatorColumn& column = kIndicatorColumns[k];
        // A value whose days reach before the share's first price has none.
        const int reach = Series_Reach(
            column.series, {parameters.*column.period, column.secondPeriod ? parameters.*column.secondPeriod : 1});
        if (!Has_Value(p, reach)) {
            row[kFirstIndicatorColumn + k] = kNotAvailable;
            continue;
        }
        // Day 1 of the series is shown: 23.5 becomes "23.50 %" in a percent column and "+23.50"
        // elsewhere.
        const float value = ((*indicators).*column.series)[1];
        row[kFirstIndicatorColumn + k] =
            column.percent ? fixedSingle(value) + QStringLiteral(" %") : signedSingle(value);
    }
    return row;
}

// A field is quoted only when it holds a comma, quote or line break, and inner quotes are doubled.
// So A, Inc becomes "A, Inc" and 5" becomes "5""".
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r')) return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QString Portfolio_Export_Line(const PortfolioTableRow& row) {
    QStringList fields;
    // Column 0 is left out so the line lines up with Portfolio_Table_Header_Line.
    for (int c = 1; c < kPortfolioTableColumns; ++c) fields.append(csvField(row[c]));
    return fields.join(u',');
}

// Returns the row positions in display order. A column out of range leaves the list order
// untouched.
std::vector<int> Portfolio_Sort_Order(const std::vector<PortfolioTableRow>& rows, int column, bool descending) {
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (column < 0 || column >= kPortfolioTableColumns) return order;
    // Name, symbol and industry sort as text even when they look numeric. Later columns compare as
    // numbers where scaledNumber accepts them.
    const bool byText = column < 3;
    std::vector<CellKey> keys;
    keys.reserve(rows.size());
    for (const PortfolioTableRow& row : rows) keys.push_back(cellKey(row[column], byText));
    std::stable_sort(order.begin(), order.end(), [&](int left, int right) {
        const CellKey& a = keys[left];
        const CellKey& b = keys[right];
        // Kinds are compared before the direction is applied: numbers come before texts and empty
        // cells come last, whether sorting ascending or descending.
        if (a.kind != b.kind) return a.kind < b.kind;
        int c = 0;
        if (a.kind == CellKey::Number)
            c = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
        else if (a.kind == CellKey::Text)
            c = compareTexts(a.text, b.text);
        // The stable sort keeps list order among equal keys, so rows with the same value keep
        // their relative order in both directions.
        return descending ? c > 0 : c < 0;
    });
    return order;
}

}  // namespace marketdata
