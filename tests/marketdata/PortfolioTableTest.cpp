// The portfolio table: its rows and export for three shares (two real histories and one
// without a price file) byte for byte, the columns and header, the change columns, the CSV
// quoting, the sort order, and the build on the batch workers.
#include <gtest/gtest.h>

#include <QFile>

#include "indicators/IndicatorEngine.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/DownloadCommands.h"
#include "marketdata/PortfolioTable.h"
#include "marketdata/PriceFiles.h"
#include "marketdata/WebFixture.h"
#include "platform/NumberText.h"
#include "platform/TextCodec.h"
#include "shell/IndicatorSettings.h"

// gtest prints a failed QString through this overload, as its text in UTF-8 between quotes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using marketdata::PortfolioTable;
using marketdata::PortfolioTableRow;

namespace {

// Records of a made-up share, oldest first, one a calendar day from 2020/01/01, with the
// closes given.
QByteArray history(const std::vector<double>& closes) {
    QByteArray text;
    const QDate first(2020, 1, 1);
    for (std::size_t k = 0; k < closes.size(); ++k) {
        // QByteArray::number writes up to six significant digits and drops trailing zeros, so 10.0
        // becomes "10" and 8.0 becomes "8".
        const QByteArray close = QByteArray::number(closes[k]);
        // Each record is a date, four equal prices and a volume of 1000. closes[k] falls k
        // calendar days after the first day, so the last entry is the newest day.
        text += first.addDays(static_cast<int>(k)).toString("yyyy/MM/dd").toLatin1() + ',' + close + ',' + close + ',' +
                close + ',' + close + ",1000\r\n";
    }
    return text;
}

// Stands in for the export's progress view. It counts how often the window is shown and hidden,
// and keeps each step as "value/maximum caption".
struct ProgressRecorder final : marketdata::ProgressView {
    void Show_Progress_Window() override { ++shown; }
    void Show_Progress(int maximum, int value, const QString& caption) override {
        steps.append(QString("%1/%2 %3").arg(value).arg(maximum).arg(caption));
    }
    void Hide_Progress_Window() override { ++hidden; }
    int shown = 0, hidden = 0;
    QStringList steps;
};

// Members are built in declaration order. display and statistics therefore exist before priceFiles
// is made from them, and priceFiles exists before table; reordering them would hand unbuilt
// objects on.
struct PortfolioTableTest : webtest::WebFixture {
    PriceSeries display;
    PriceStatistics statistics;
    PriceFiles priceFiles{display, statistics, files, settings, *services.clock};
    IndicatorParameters parameters = IndicatorSettings::Default_Parameters();
    PortfolioTable table{files, priceFiles, fundamentals, parameters, display};

    PortfolioTableTest() {
        display.Analysis_Days = 700;  // the chart's width
        // The titles of the fifteen plain columns 0 to 14, in the order the rows hold them.
        table.titles = {"Name",   "Symbol", "Branche", "Kapital", "EBITDA", "KGV",        "EPS",      "Kursziel",
                        "% Ziel", "Datum",  "Kurs",    "+/-",     "%",      "% Vorwoche", "% Vorjahr"};
        folder.writeFile("DATA/Kurse/AAPL.csv", testsupport::readTestData("DATA/Kurse/AAPL.csv"));
        folder.writeFile("DATA/Kurse/XOM.csv", testsupport::readTestData("DATA/Kurse/XOM.csv"));
        // The fields come in the order the rows show them: name, KGV, EPS, target, EBITDA, capital
        // and industry. 28.456 shows as "28.46" and 160 as "160.00".
        folder.writeFile("DATA/FUNDAMENTAL/AAPL.csv",
                         "Apple Inc.,28.456,5.11,160,110.9B,2213.5B,Consumer Electronics\r\n");
        // The industry holds a comma, so this line splits into one field more than Apple's; the
        // row still shows the industry whole.
        folder.writeFile("DATA/FUNDAMENTAL/XOM.csv",
                         "Exxon Mobil Corporation,N/A,-5.25,62.5,25.6B,237.1B,Oil & Gas, "
                         "Integrated\r\n");
        // NOPRICE has fundamentals but no price file. Its EPS "NA" shows as an empty cell, while
        // "N/A" stays "N/A".
        folder.writeFile("DATA/FUNDAMENTAL/NOPRICE.csv", "No Price Ltd,12,NA,N/A,N/A,N/A,Data \"Cloud\" Services\r\n");
    }
    const QStringList threeShares{"AAPL", "XOM", "NOPRICE"};
};

}  // namespace

TEST_F(PortfolioTableTest, ThreeSharesGiveTheirRowsAndTheExportByteForByte) {
    // The second argument asks for the indicator columns; with false they stay empty.
    const PortfolioTable::Table built = table.Build_Portfolio_Table(threeShares, true);
    ASSERT_EQ(built.rows.size(), 3u);
    // The table has 15 plain columns (0 to 14) and 24 indicator columns (15 to 38). The export's
    // header has 38 fields and starts at Symbol.
    ASSERT_EQ(built.columns.size(), 39u);

    // The plain columns, checked against the price files by hand: AAPL closes 133.5
    // (2021/04/21) after 133.11, 132.03 five days back and 333.46 on day 220 (before its
    // split: the files are not adjusted); XOM 56 after 55.29, 57.32 and 54.74.
    const PortfolioTableRow& aapl = built.rows[0];
    // Column 8 is the target over the close, 160 / 133.5 − 1 = +19.85 %. Column 11 is 133.5 −
    // 133.11 = +0.39, and column 12 is that share of the day before, 0.39 / 133.11 = +0.29 %.
    // Columns 13 and 14 set the close against 132.03 (+1.11) and 333.46 (−59.97). Only positive
    // values carry "+".
    const QStringList aaplPlain(aapl.begin(), aapl.begin() + 15);
    EXPECT_EQ(aaplPlain,
              (QStringList{"Apple Inc.", "AAPL", "Consumer Electronics", "2213.5B", "110.9B", "28.46", "5.11", "160.00",
                           "+19.85", "2021/04/21", "133.50", "+0.39", "+0.29", "+1.11", "-59.97"}));
    const PortfolioTableRow& xom = built.rows[1];
    // The KGV "N/A" passes through unformatted. The target gives 62.5 / 56 − 1 = +11.61, the day
    // 0.71 / 55.29 = +1.28, the week 56 / 57.32 − 1 = −2.30 and the year 56 / 54.74 − 1 = +2.30.
    EXPECT_EQ(QStringList(xom.begin(), xom.begin() + 15),
              (QStringList{"Exxon Mobil Corporation", "XOM", "Oil & Gas, Integrated", "237.1B", "25.6B", "N/A", "-5.25",
                           "62.50", "+11.61", "2021/04/21", "56.00", "+0.71", "+1.28", "-2.30", "+2.30"}));
    const PortfolioTableRow& none = built.rows[2];
    EXPECT_EQ(none[0], "No Price Ltd");
    EXPECT_EQ(none[5], "12.00");
    EXPECT_EQ(none[6], "");  // EPS "NA"
    // Without prices, every column from the target on reads "N/A", the indicator columns too.
    for (int c = 7; c < 39; ++c) EXPECT_EQ(none[c], "N/A") << c;

    // Every export line has the header's 38 fields, the industry with a comma and the one
    // with quotes in quotes.
    ProgressRecorder progress;
    // The export takes no shares: it writes the rows of the build above, under a name holding the
    // given day as yyyy-MM-dd.
    const QString path = table.Export_Portfolio_List_CSV(services.clock->today(), progress);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith("/Auswertungen/PortfolioListe/_PortfolioListe_2026-12-13.csv"));
    const QByteArray exported = folder.readFile("Auswertungen/PortfolioListe/_PortfolioListe_2026-12-13.csv");
    // The file is compared with a stored file byte for byte, so number formats, quoting and the
    // CRLF line ends are all fixed.
    EXPECT_EQ(exported, testsupport::readTestData("portfolio_table/_PortfolioListe_three_shares.csv"));
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(progress.hidden, 1);
    // For three shares the maximum is 4. Each share gives one step, pairing value k + 1 with the
    // caption's k of 3, so no step reaches 4.
    EXPECT_EQ(progress.steps, (QStringList{"1/4 Speichere Aktie  0 /  3", "2/4 Speichere Aktie  1 /  3",
                                           "3/4 Speichere Aktie  2 /  3"}));
    // Fields are counted as a CSV reader would count them. Each quote toggles the quoted state, so
    // the doubled quotes inside "Data ""Cloud"" Services" toggle twice and it stays one field;
    // only commas outside quotes split.
    for (const QString& line : platform::decodeText(exported).split("\r\n", Qt::SkipEmptyParts)) {
        int fields = 1;
        bool quoted = false;
        for (const QChar c : line) {
            if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                ++fields;
        }
        EXPECT_EQ(fields, 38) << qPrintable(line);
    }
}

TEST_F(PortfolioTableTest, TheIndicatorColumnsAreWhatTheChartComputesForTheShare) {
    const PortfolioTable::Table built = table.Build_Portfolio_Table({"XOM"}, true);
    ASSERT_EQ(built.rows.size(), 1u);
    // The display's series stay untouched by the build.
    EXPECT_EQ(display.Days_Loaded, 0);

    // XOM is loaded into the display only after the build, so the expected values come from a
    // separate load with the same parameters.
    priceFiles.Load_Kurse_File("XOM");
    IndicatorEngine engine(display);
    // This assigns only the IndicatorParameters part of the engine, giving it the periods the
    // table used.
    static_cast<IndicatorParameters&>(engine) = parameters;
    engine.Calc_RSI_SRSI(engine.RSI_Period_User);
    engine.Calc_Bollinger(engine.Bollinger_Period_User);
    engine.Calc_TII(engine.TII_Short_User, engine.TII_Long_User);
    // Formats a value as the table does: "+" only above zero and only when a sign is asked for,
    // then two decimals, then the suffix. Zero gives "0.00", as in shortRow[13].
    const auto text = [](float value, const char* suffix, bool sign) {
        return QString(sign && value > 0 ? "+" : "") +
               QString::fromStdString(platform::formatPatternSingle(value, "###0.00")) + suffix;
    };
    // Index 1 is the newest day and higher indices count back, so these columns hold the last
    // day's RSI, Bollinger position and TII.
    EXPECT_EQ(built.rows[0][34], text(engine.RSI_Series[1], "", true));
    EXPECT_EQ(built.rows[0][20], text(engine.Bollinger_Position_Series[1], " %", false));
    EXPECT_EQ(built.rows[0][37], text(engine.TII_Series[1], "", true));
    // The titles carry the default periods with exactly this spacing. AO's two periods are joined
    // by a comma here and by a dash in the header.
    EXPECT_EQ(built.columns[15].title, "ADX  14");
    EXPECT_EQ(built.columns[18].title, "AO  5, 34");
    EXPECT_EQ(built.columns[28].title, "IBSI 14");
}

TEST_F(PortfolioTableTest, WithoutIndicatorsTheRowsEndWithTwentyFourEmptyFields) {
    table.Build_Portfolio_Table({"XOM"}, false);
    // The build also leaves each row as CSV text in Portfolio_Table_Rows and the header in
    // Portfolio_Table_Header.
    ASSERT_EQ(table.Portfolio_Table_Rows.size(), 1);
    // Exactly 24 trailing commas means the 24 indicator fields are empty while the field before
    // them, XOM's "+2.30", is not.
    EXPECT_TRUE(table.Portfolio_Table_Rows[0].endsWith(QString(24, u',')));
    EXPECT_FALSE(table.Portfolio_Table_Rows[0].endsWith(QString(25, u',')));
    // The header has 38 fields because the name column is not in it and no title brings a comma
    // in: AO's "5, 34" becomes "5- 34".
    EXPECT_EQ(table.Portfolio_Table_Header.split(',').size(), 38);
    EXPECT_TRUE(table.Portfolio_Table_Header.startsWith("Symbol,Branche,Kapital,"));
    EXPECT_TRUE(table.Portfolio_Table_Header.contains(",AO  5- 34,"));
    EXPECT_TRUE(table.Portfolio_Table_Header.endsWith(",TBI  5,TII  30,Williams  14"));
}

TEST_F(PortfolioTableTest, ChangeColumnsStayEmptyWhereTheirBaseDayIsMissing) {
    std::vector<double> closes(100, 10.0);
    closes[98] = 8.0;  // day 2
    folder.writeFile("DATA/Kurse/SHORT.csv", history(closes));
    std::vector<double> falling{5.0, 0.0, 4.0};  // day 2 closes at 0
    folder.writeFile("DATA/Kurse/ZERO.csv", history(falling));
    const PortfolioTable::Table built = table.Build_Portfolio_Table({"SHORT", "ZERO"}, false);
    const PortfolioTableRow& shortRow = built.rows[0];
    // Day 1 closes at 10 and day 2 at 8, so 10 − 8 = +2.00 and 2 / 8 = +25.00 %. Five days back
    // the close is 10 again, which gives "0.00" without a sign.
    EXPECT_EQ(shortRow[11], "+2.00");
    EXPECT_EQ(shortRow[12], "+25.00");
    EXPECT_EQ(shortRow[13], "0.00");
    EXPECT_EQ(shortRow[14], "");    // 100 days: no day 220
    EXPECT_EQ(shortRow[8], "N/A");  // no fundamentals, no target
    const PortfolioTableRow& zero = built.rows[1];
    // Day 2 closes at 0, so no percentage can be taken from it, and the difference column stays
    // empty with it. With three days there is no base for the week column either.
    EXPECT_EQ(zero[11], "");
    EXPECT_EQ(zero[12], "");
    EXPECT_EQ(zero[13], "");
}

// Shares of 3 and 20 days (the newest days of XOM): an indicator column whose value would
// read days before the share's first price shows "N/A"; the others show the value of the
// whole history.
TEST_F(PortfolioTableTest, AnIndicatorTooLongForTheShareShowsNA) {
    const QStringList lines =
        QString::fromUtf8(testsupport::readTestData("DATA/Kurse/XOM.csv")).split("\r\n", Qt::SkipEmptyParts);
    // lines.mid(size − days) keeps the file's last lines, which are its newest days, and saves
    // them as XOM3.csv and XOM20.csv.
    for (int days : {3, 20})
        folder.writeFile("DATA/Kurse/XOM" + QByteArray::number(days) + ".csv",
                         (lines.mid(lines.size() - days).join("\r\n") + "\r\n").toUtf8());
    const PortfolioTable::Table built = table.Build_Portfolio_Table({"XOM", "XOM3", "XOM20"}, true);
    ASSERT_EQ(built.rows.size(), 3u);
    const PortfolioTableRow &whole = built.rows[0], &three = built.rows[1], &twenty = built.rows[2];
    int shown = 0, notAvailable = 0;
    // Each indicator column is checked against the full history: the whole share always has a
    // value, three days never do.
    for (int c = marketdata::kFirstIndicatorColumn; c < marketdata::kPortfolioTableColumns; ++c) {
        const QString key = built.columns[static_cast<std::size_t>(c)].key;
        EXPECT_NE(whole[c], "N/A") << qPrintable(key);
        EXPECT_EQ(three[c], "N/A") << qPrintable(key);
        if (twenty[c] == "N/A") {
            ++notAvailable;
        } else {
            ++shown;
            // KAMA adapts from the oldest loaded day on: no window to compare.
            if (key != "KAMA") {
                EXPECT_EQ(twenty[c], whole[c]) << qPrintable(key);
            }
        }
    }
    // With the default periods: BB 20, DMI and DM+/- 15, KAMA 11, RVI 17, Donchian, Keltner
    // and STARC within 20 days; ADX 28, RSI 28, TII 89 and the others beyond.
    EXPECT_GT(shown, 0);
    // Both outcomes must occur, or the loop above would have tested only one of them.
    EXPECT_GT(notAvailable, 0);
    EXPECT_EQ(twenty[34], "N/A") << "RSI 14";
    EXPECT_NE(twenty[25], "N/A") << "DMI 14";
}

TEST_F(PortfolioTableTest, ACompressedChartCompressesTheTable) {
    std::vector<double> closes;
    for (int k = 0; k < 30; ++k) closes.push_back(100.0 + k);  // newest day closes at 129
    folder.writeFile("DATA/Kurse/STEP.csv", history(closes));
    // The factor is saved before the build, which picks it up from the settings.
    settings.Save_Setting("CHART", "Chart_Stauchungs_Faktor", "2");
    const PortfolioTable::Table built = table.Build_Portfolio_Table({"STEP"}, false);
    // Day k of the compressed series is the file's day 2k: day 1 closes at 128, day 2 at 126.
    EXPECT_EQ(built.rows[0][10], "128.00");
    // The change is taken against the compressed day before, 128 − 126 = +2.00, not the file's 129
    // − 128.
    EXPECT_EQ(built.rows[0][11], "+2.00");
}

TEST_F(PortfolioTableTest, TheSameTableOnOneAndOnEightThreads) {
    QStringList many;
    for (int k = 0; k < 12; ++k) many += threeShares;
    // {1, 50} and {8, 50} differ only in the number of workers. The empty third argument passes no
    // cancel callback.
    const PortfolioTable::Table one = table.Build_Portfolio_Table(many, true, {}, {1, 50});
    const PortfolioTable::Table eight = table.Build_Portfolio_Table(many, true, {}, {8, 50});
    ASSERT_EQ(one.rows.size(), 36u);
    EXPECT_EQ(one.rows, eight.rows);
    // The list repeats every three shares, so rows 0 and 3 are both AAPL and must match.
    EXPECT_EQ(one.rows[3], one.rows[0]);
    // The workspaces are kept for the next build, which gives what new ones give.
    folder.writeFile("DATA/Kurse/SHORT.csv", history({10, 11, 12, 11, 13, 14, 12, 15}));
    const QStringList next{"SHORT", "XOM", "AAPL"};
    // A table never built before, on the same modules, gives the reference that the reused
    // workspaces must match.
    PortfolioTable fresh{files, priceFiles, fundamentals, parameters, display};
    EXPECT_EQ(table.Build_Portfolio_Table(next, true, {}, {8, 50}).rows,
              fresh.Build_Portfolio_Table(next, true, {}, {8, 50}).rows);
}

TEST_F(PortfolioTableTest, ACancelledBuildKeepsTheRowsItReached) {
    QStringList many;
    for (int k = 0; k < 40; ++k) many += threeShares;
    // The callback returns false whenever it is asked, and the build takes that as a cancel.
    const PortfolioTable::Table built =
        table.Build_Portfolio_Table(many, true, [](std::size_t, std::size_t) { return false; }, {2, 1});
    EXPECT_TRUE(built.cancelled);
    // The build keeps fewer than the 40 × 3 = 120 rows asked for, and the text rows match the rows
    // kept.
    EXPECT_LT(built.rows.size(), 120u);
    EXPECT_EQ(static_cast<std::size_t>(table.Portfolio_Table_Rows.size()), built.rows.size());
}

TEST(PortfolioTableRows, CsvFieldsHoldingACommaOrAQuoteAreQuoted) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {{"plain", "plain"},
                 {"Oil & Gas, Integrated", "\"Oil & Gas, Integrated\""},
                 {"Data \"Cloud\"", "\"Data \"\"Cloud\"\"\""},
                 {"", ""},
                 {"+1.50 %", "+1.50 %"}};
    // Only a comma or a quote forces quotes, and a quote inside is doubled. The space and percent
    // sign of "+1.50 %" need none.
    for (const auto& c : cases) EXPECT_EQ(marketdata::csvField(c.text), c.field) << c.text;
}

TEST(PortfolioTableRows, SortingComparesNumbersAsNumbersWithEmptyAndNACellsLast) {
    const auto rowsOf = [](int column, const QStringList& cells) {
        // Each cell goes in a row of its own, at the column under test; the row's other cells stay
        // default.
        std::vector<PortfolioTableRow> rows(cells.size());
        for (int k = 0; k < cells.size(); ++k) rows[k][column] = cells[k];
        return rows;
    };
    const auto sorted = [](const std::vector<PortfolioTableRow>& rows, int column, bool descending) {
        QStringList cells;
        // Portfolio_Sort_Order returns row indices, which are mapped back here to the cells of the
        // sorted column.
        for (int index : marketdata::Portfolio_Sort_Order(rows, column, descending)) cells.append(rows[index][column]);
        return cells;
    };
    const auto quotes = rowsOf(10, {"9.50", "N/A", "100.00", "", "-3.00", "12.25"});
    // Numbers compare by value, so 100.00 sorts above 12.25, which sorts above 9.50. "N/A" and
    // then "" come last in either direction.
    EXPECT_EQ(sorted(quotes, 10, true), (QStringList{"100.00", "12.25", "9.50", "-3.00", "N/A", ""}));
    EXPECT_EQ(sorted(quotes, 10, false), (QStringList{"-3.00", "9.50", "12.25", "100.00", "N/A", ""}));
    const auto percents = rowsOf(20, {"5.00 %", "45.10 %", "", "-0.50 %"});
    // The " %" suffix does not stop a cell from sorting as a number.
    EXPECT_EQ(sorted(percents, 20, true), (QStringList{"45.10 %", "5.00 %", "-0.50 %", ""}));
    const auto capital = rowsOf(3, {"800M", "2213.5B", "N/A", "12.5B"});
    // The B and M suffixes scale the number, so 800M sorts below 12.5B although 800 is more than
    // 12.5.
    EXPECT_EQ(sorted(capital, 3, true), (QStringList{"2213.5B", "12.5B", "800M", "N/A"}));
    // The first three columns sort as text, the numbers of a symbol too.
    const auto names = rowsOf(1, {"msft", "AAPL", "", "3M", "ibm"});
    // "3M" sorts as text, ahead of the letters, and the empty cell stays last when descending too.
    EXPECT_EQ(sorted(names, 1, false), (QStringList{"3M", "AAPL", "ibm", "msft", ""}));
    EXPECT_EQ(sorted(names, 1, true), (QStringList{"msft", "ibm", "AAPL", "3M", ""}));
}
