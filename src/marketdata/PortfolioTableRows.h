#pragma once
// The portfolio table's 39 columns and what a row shows: per share its fundamentals, its
// newest close with the changes over one day, one week and one year, and the newest values
// of 24 indicators with the user's periods; the export's header and lines (columns 2..39,
// 38 fields each); the sort order of a column.
//
// Day k is index k of the share's price series as the chart loads it (compressed), so with
// a compression factor f > 1 day k lies k * f trading days back.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "indicators/IndicatorParameters.h"

struct PriceSeries;
class IndicatorEngine;

namespace marketdata {

struct FundamentalFields;

inline constexpr int kPortfolioTableColumns = 39;
inline constexpr int kPortfolioExportFields = kPortfolioTableColumns - 1;  // the name is not exported
inline constexpr int kFirstIndicatorColumn = 15;                           // 0-based: column 16

// The titles of columns 1..15 from the language file; a missing key leaves its column
// without a title.
struct PortfolioColumnTitles {
    QString Txt_Portfolio_Column_Name;
    QString Txt_Portfolio_Column_Symbol;
    QString Txt_Portfolio_Column_Industry;
    QString Txt_Portfolio_Column_Capital;
    QString Txt_Portfolio_Column_Ebita;
    QString Txt_Portfolio_Column_KGV;
    QString Txt_Portfolio_Column_EPS;
    QString Txt_Portfolio_Column_Target;
    QString Txt_Portfolio_Column_PCT_To_Target;
    QString Txt_Portfolio_Column_Last_Date;
    QString Txt_Portfolio_Column_Quote;
    QString Txt_Portfolio_Column_PM;
    QString Txt_Portfolio_Column_PCT;
    QString Txt_Portfolio_Column_PCT_Lastweek;
    QString Txt_Portfolio_Column_PCT_Lastyear;
};

struct PortfolioColumn {
    QString title;
    QString key;  // the title for columns 1..15, the indicator's key for the others
    int widthTwips = 0;
};
// The 39 columns in their order; the indicator titles carry the user's periods
// ("ADX  14": a period not below 0 is written with one leading blank).
std::vector<PortfolioColumn> Portfolio_Table_Columns(const PortfolioColumnTitles& titles,
                                                     const IndicatorParameters& parameters);
// Portfolio_Table_Header: the titles of columns 2..15 and the indicator labels with their
// periods, 38 fields (a field holding a comma or a quote in quotes).
QString Portfolio_Table_Header_Line(const PortfolioColumnTitles& titles, const IndicatorParameters& parameters);

using PortfolioTableRow = std::array<QString, kPortfolioTableColumns>;

// The engine's 19 calculations the indicator columns read, with the engine's own user
// parameters, over the engine's price series (days 1..Analysis_Days).
void Calc_Portfolio_Table_Indicators(IndicatorEngine& engine);

// One row. prices: the share's series (nullptr when it has no price file: "N/A" from
// column 8 on); indicators: the engine that has just run Calc_Portfolio_Table_Indicators
// on those prices (nullptr: the indicator columns stay empty). An indicator whose value
// reads days before the share's first price (its reach, indicators/IndicatorReach.h)
// shows "N/A".
PortfolioTableRow Portfolio_Table_Row(const QString& symbol, const FundamentalFields& fundamentals,
                                      const PriceSeries* prices, const IndicatorEngine* indicators);

// A row of Portfolio_Table_Rows: columns 2..39 joined by commas.
QString Portfolio_Export_Line(const PortfolioTableRow& row);
// A CSV field: in double quotes (inner quotes doubled) when it holds a comma, a quote or a
// line break, so every line has the same number of fields.
QString csvField(const QString& text);

// The rows' order after a click on a column title (0-based): the first three columns by
// their text, the others numbers by value, then other texts; empty and "N/A" cells last in
// either direction. Rows that compare equal keep their order.
std::vector<int> Portfolio_Sort_Order(const std::vector<PortfolioTableRow>& rows, int column, bool descending);

}  // namespace marketdata
