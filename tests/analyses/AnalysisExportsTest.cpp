// The analysis CSV exports: cells quoted and neutralised as a spreadsheet reads them,
// every line of the portfolio analysis with exactly the header's fields, each share
// computed on its own, and the indicator series stopping at the days loaded.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

#include "EngineTestSupport.h"
#include "OptimiserTestSupport.h"
#include "analyses/AnalysisExports.h"
#include "indicators/IndicatorEngine.h"
#include "support/TestSupport.h"

namespace {

// Splits a CSV text as a spreadsheet reads it (RFC 4180): lines at CR LF outside quotes,
// cells at commas outside quotes, "" inside quotes as one quote.
std::vector<QStringList> readCsv(const QString& text) {
    // Starts with one empty row so the first cell has a row to go into. The last cell is added
    // after the loop, so a text ending in CR LF yields a final row with one empty cell. Example:
    // a,"b,c" CR LF d gives the rows {a, b,c} and {d}.
    std::vector<QStringList> rows(1);
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote; a single quote ends the quoting.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            rows.back() << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            rows.back() << cell;
            cell.clear();
            rows.emplace_back();
            ++i;
        } else {
            cell += c;
        }
    }
    rows.back() << cell;
    return rows;
}

struct FieldCase {
    const char* text;
    const char* written;
};

class CsvField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvField, IsQuotedOrNeutralisedWhereASpreadsheetWouldMisreadIt) {
    EXPECT_EQ(analyses::Csv_Field(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().written));
}

// A leading =, + or @ gets an apostrophe so the cell reads as text, while an = later in the cell
// or a leading minus is left alone. A comma, a quote or CR LF makes the field quoted with inner
// quotes doubled, and the HYPERLINK case gets both treatments.
INSTANTIATE_TEST_SUITE_P(Table, CsvField,
                         ::testing::Values(FieldCase{"Apple", "Apple"}, FieldCase{"-1.25", "-1.25"}, FieldCase{"", ""},
                                           FieldCase{"Apple, Inc.", "\"Apple, Inc.\""},
                                           FieldCase{"6\" pipe", "\"6\"\" pipe\""},
                                           FieldCase{"two\r\nlines", "\"two\r\nlines\""},
                                           FieldCase{"=SUM(A1:A9)", "'=SUM(A1:A9)"},
                                           FieldCase{"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
                                           FieldCase{"+1", "'+1"}, FieldCase{"@x", "'@x"}, FieldCase{"a=b", "a=b"}));

TEST(PortfolioAnalysisHeader, HasFiftyOneFieldsWithTheFourShortTexts) {
    const QStringList& h = analyses::Portfolio_Analysis_Header();
    // Eight fixed fields, then indicator columns at indices 8 to 50.
    ASSERT_EQ(h.size(), 51);
    EXPECT_EQ(h.mid(0, 8), (QStringList{"Symbol", "Name", "Last Quote", "Last % Change", "Last Date", "P/E Ratio",
                                        "EPS", "Bollinger Band Distance(Last)"}));
    EXPECT_EQ(h[8], QStringLiteral("VELTRAKE(Last)"));
    EXPECT_EQ(h[43], QStringLiteral("WILLIAMS%R(Last)"));
    EXPECT_EQ(h[44], QStringLiteral("WILLIAMS(BestBUY_Dist)"));
    EXPECT_EQ(h[50], QStringLiteral("Norm. Sum-Indicators"));
    // The file name joins the portfolio name, Auswertung and the date as year, month and day
    // separated by underscores.
    EXPECT_EQ(analyses::Portfolio_Analysis_File_Name(QStringLiteral("^_MEINE_FAVORITEN"), QDate(2026, 3, 4)),
              QStringLiteral("^_MEINE_FAVORITEN_Auswertung_2026_03_04.csv"));
}

// Two real shares and one of 520 days, each with its key figures; one listed share has no
// prices at all.
struct PortfolioFolder : ::testing::Test {
    testsupport::TempProgramFolder folder;
    analyses::PortfolioAnalysisRequest request;

    PortfolioFolder() {
        // Real price files are copied in for AAPL and XOM; YOUNG gets 520 generated days.
        for (const char* symbol : {"AAPL", "XOM"}) {
            QFile real(testsupport::testDataPath(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol)));
            EXPECT_TRUE(real.open(QIODevice::ReadOnly));
            folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(symbol), real.readAll());
        }
        folder.writeFile(QStringLiteral("DATA/Kurse/YOUNG.csv"), testsupport::priceFileOf(520));
        folder.writeFile(QStringLiteral("DATA/FUNDAMENTAL/AAPL.csv"), "Apple Inc.,28.5,5.61,150,123,2.1T,Tech\r\n");
        // XOM's name starts a formula, so the export has to neutralise it.
        folder.writeFile(QStringLiteral("DATA/FUNDAMENTAL/XOM.csv"),
                         "=HYPERLINK(\"http://x\"),9.1,1.02,60,1,300B,Oil, Gas\r\n");
        request.programFolder = folder.programPath();
        PriceSeries prices;
        IndicatorEngine defaults(prices);
        enginetest::setDefaultParameters(defaults);
        request.user = defaults;
        // 500 days are analysed. NOPRICES has no files at all, and young is listed in lower case.
        request.analysisDays = 500;
        request.symbols = {QStringLiteral("AAPL"), QStringLiteral("young"), QStringLiteral("NOPRICES"),
                           QStringLiteral("XOM")};
    }
};

TEST_F(PortfolioFolder, KeyFiguresComeFromEachSharesFundamentalsFile) {
    // Asked for in lower case, the key figures are still expected from XOM's file.
    EXPECT_EQ(analyses::Fundamental_File_Key_Figures(folder.programPath(), QStringLiteral("xom")).eps, u"1.02");
    const std::vector<QStringList> rows = readCsv(analyses::Portfolio_Analysis_Text(request).text);
    // A header plus one line per symbol, the one without prices included.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].mid(0, 2), (QStringList{"AAPL", "Apple Inc."}));
    EXPECT_EQ(rows[1].mid(5, 2), (QStringList{"28.5", "5.61"}));
    // Read back as text, never as a formula.
    EXPECT_EQ(rows[4][1], QStringLiteral("'=HYPERLINK(\"http://x\")"));
    // YOUNG has no fundamentals file, so its name cell is empty.
    EXPECT_EQ(rows[2].mid(1, 1), QStringList{QString()});
}

TEST_F(PortfolioFolder, EveryLineHasExactlyTheHeadersFields) {
    // A company name holding a comma and a quote.
    request.keyFigures = [](const QString& symbol) {
        return symbol == u"AAPL" ? analyses::ShareKeyFigures{QStringLiteral("Apple, Inc. \"Cupertino\""),
                                                             QStringLiteral("28.5"), QStringLiteral("5.61")}
                                 : analyses::ShareKeyFigures{};
    };
    const analyses::PortfolioAnalysisRun run = analyses::Portfolio_Analysis_Text(request);
    ASSERT_FALSE(run.cancelled);
    // Four lines are counted, the header not among them.
    EXPECT_EQ(run.lines, 4);
    const std::vector<QStringList> rows = readCsv(run.text);
    ASSERT_EQ(rows.size(), 5u);
    // Every row has exactly 51 cells, even with the comma and quotes in the name; a failing row is
    // printed joined by bars.
    for (const QStringList& row : rows) EXPECT_EQ(row.size(), 51) << row.join(u'|').toStdString();
    EXPECT_EQ(rows[0], analyses::Portfolio_Analysis_Header());

    EXPECT_EQ(rows[1].mid(0, 2), (QStringList{"AAPL", "Apple, Inc. \"Cupertino\""}));
    // The last date is AAPL's newest day, written as year/month/day.
    EXPECT_EQ(rows[1][4], QStringLiteral("2021/04/21"));
    EXPECT_NE(rows[1][8], QStringLiteral("N/A"));
    // Fewer than 521 days, and no prices at all: every value cell is N/A.
    for (int row : {2, 3}) {
        // The 44 cells from column 7 onward are all N/A, and so are the quote, change and date
        // columns 2 to 4.
        EXPECT_EQ(rows[static_cast<std::size_t>(row)].mid(7).count(QStringLiteral("N/A")), 44) << row;
        EXPECT_EQ(rows[static_cast<std::size_t>(row)].mid(2, 3).count(QStringLiteral("N/A")), 3) << row;
    }
}

TEST_F(PortfolioFolder, EachShareIsComputedOnItsOwn) {
    request.options.threads = 1;
    // Eight threads must give the same text as one, row for row.
    const std::vector<QStringList> together = readCsv(analyses::Portfolio_Analysis_Text(request).text);
    request.options.threads = 8;
    EXPECT_EQ(readCsv(analyses::Portfolio_Analysis_Text(request).text), together);
    request.symbols = {QStringLiteral("XOM")};
    const std::vector<QStringList> alone = readCsv(analyses::Portfolio_Analysis_Text(request).text);
    // XOM alone gives the same line as in the full run, so no share's result depends on the others
    // computed with it.
    EXPECT_EQ(alone[1], together[4]);
    // AAPL and XOM differ from column 2 onward, so the lines are not copies of one share.
    EXPECT_NE(together[1].mid(2), together[4].mid(2));
}

TEST(IndicatorSeries, StopsAtTheDaysLoaded) {
    // One header line plus one line per day: SHORT's 100 days give 101 lines, and AAPL, asked for
    // 600 days, gives 520.
    for (const auto& [symbol, lines] : {std::pair{"AAPL", 520}, std::pair{"SHORT", 101}}) {
        PriceSeries prices;
        if (QByteArray(symbol) == "SHORT") {
            // SHORT fills indices 1 to 100, all with the same date and with closes 11 to 110.
            for (int d = 1; d <= 100; ++d) {
                prices.Date_Series[static_cast<std::size_t>(d)] = "2020/01/01";
                prices.Close_Series.write()[static_cast<std::size_t>(d)] = 10.0 + d;
            }
            prices.Days_Loaded = prices.Analysis_Days = 100;
        } else {
            optimisertest::loadTestShare(prices, symbol);
            prices.Analysis_Days = 600;
        }
        IndicatorEngine engine(prices);
        enginetest::setDefaultParameters(engine);
        engine.Calc_RSI_SRSI(engine.RSI_Period_User);
        const QStringList text = analyses::Indicator_Series_Text(engine).split(QStringLiteral("\r\n"));
        EXPECT_EQ(text.size(), lines) << symbol;
        // Eight commas make nine fields per line: DATUM, CLOSE and the seven indicators the header
        // names.
        for (const QString& line : text) EXPECT_EQ(line.count(u','), 8) << line.toStdString();
    }
}

TEST(IndicatorSeries, HeaderNamesThePeriodsAndTheFileTheNewestDay) {
    PriceSeries prices;
    optimisertest::loadTestShare(prices, "AAPL");
    IndicatorEngine engine(prices);
    enginetest::setDefaultParameters(engine);
    // The periods are set so the header's names can be checked against them.
    engine.VELTRAKE_Period_User = 20;
    engine.Williams_Period_User = 14;
    engine.Momentum_Period_User = 20;
    engine.MFI_Period_User = 14;
    engine.ROC_Period_User = 14;
    engine.RSI_Period_User = 14;
    engine.TBI_Short_User = 5;
    engine.TBI_Long_User = 30;
    EXPECT_EQ(analyses::Indicator_Series_Text(engine).section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("DATUM,CLOSE,VELTRAKE(20),WILLIAMS(14),MOM(20),MFI(14),ROC(14),RSI(14),TBI(5-30)"));
    // The file name carries the newest day with dashes, unlike the slashes in the portfolio
    // analysis's date column.
    EXPECT_EQ(analyses::Indicator_Series_File_Name(QStringLiteral("AAPL"), engine),
              QStringLiteral("AAPL_2021-04-21_ALL_Period_20.csv"));
}

}  // namespace
