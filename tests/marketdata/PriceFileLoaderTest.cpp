/*
 * Loads stored price files through PriceFiles into a PriceSeries and checks the result day by day:
 * day 1 holds the newest record, day Days_Loaded the oldest kept, and index 0 repeats the oldest
 * record. Each test writes a file under DATA/Kurse in the temporary program folder. It sets the
 * stored chart compression factor or the loader's chart fields, calls Load_Kurse_File, and reads
 * back the series, the statistics and the loader's factor. The loads in one test share one series,
 * so several tests check that a later load clears every day an earlier one filled.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

#include "indicators/PriceSeries.h"
#include "indicators/PriceStatistics.h"
#include "marketdata/PriceFiles.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"
#include "platform/TextCodec.h"
#include "shell/FileServices.h"
#include "shell/ProgramSettings.h"
#include "support/ShellFixtures.h"

namespace {

// n records, oldest first: record k is dated 1990/01/01 + k days, closes at k + 1 and
// has the volume 1000 + k, so the uncompressed day j of a load holds close n - j + 1.
QByteArray records(int n, const char* lineEnd = "\r\n") {
    QByteArray text;
    const QDate first(1990, 1, 1);
    // Open k + 0.5, high k + 2, low k and close k + 1 let a test tell the columns apart; for n =
    // 12, uncompressed day 5 is record 7, with close 8 and open 7.5.
    for (int k = 0; k < n; ++k) {
        text += first.addDays(k).toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + ',' +
                QByteArray::number(k + 0.5) + ',' + QByteArray::number(k + 2) + ',' +
                QByteArray::number(k) + ',' + QByteArray::number(k + 1) + ',' +
                QByteArray::number(1000 + k) + lineEnd;
    }
    return text;
}

struct PriceFileLoaderTest : ::testing::Test, testsupport::SettingsParts {
    PriceSeries prices;
    PriceStatistics statistics;
    // The loader is built over the fixture's own series and statistics, so every load overwrites
    // the same arrays the expectations read.
    PriceFiles loader{prices, statistics, files, settings, clock};

    void writePrices(const QString& symbol, const QByteArray& content) {
        folder.writeFile("DATA/Kurse/" + symbol + ".csv", content);
    }
    // The factor is read from the CHART section at each load, so a test may change it between two
    // loads of the same file.
    void setStoredFactor(const QString& text) {
        settings.Save_Setting("CHART", "Chart_Stauchungs_Faktor", text);
    }
    void expectDay(int day, const char* date, double close) {
        EXPECT_EQ(prices.Date_Series[day], date) << "day " << day;
        EXPECT_EQ(prices.Close_Series[day], close) << "day " << day;
    }
    // Day d is empty: no date and every number 0.
    bool isEmptyDay(int d) const {
        return prices.Date_Series[d].empty() && prices.Open_Series[d] == 0 &&
               prices.High_Series[d] == 0 && prices.Low_Series[d] == 0 &&
               prices.Close_Series[d] == 0 && prices.Volume_Series[d] == 0;
    }
};

}  // namespace

TEST_F(PriceFileLoaderTest, ThreeRecordsLoadNewestFirstWithTheOldestAtIndexZero) {
    writePrices("SAP.DE", "2012/01/02,1,2,0.5,1.5,100\r\n2012/01/03,1.5,2.5,1,2,200\r\n"
                          "2012/01/04,2,3,1.5,2.5,300\r\n");
    // The lower-case symbol still finds SAP.DE.csv.
    loader.Load_Kurse_File("sap.de");
    EXPECT_EQ(prices.Price_File_Path, (folder.programPath() + "/DATA/Kurse/SAP.DE.csv").toStdString());
    EXPECT_EQ(prices.Days_In_File, 3);
    EXPECT_EQ(prices.Days_Loaded, 3);
    EXPECT_EQ(prices.Stock_Loaded_Flag, 1);
    expectDay(1, "2012/01/04", 2.5);
    expectDay(3, "2012/01/02", 1.5);
    // Index 0 repeats the oldest record, the same one day 3 holds.
    expectDay(0, "2012/01/02", 1.5);
    EXPECT_EQ(prices.Open_Series[1], 2);
    EXPECT_EQ(prices.High_Series[1], 3);
    EXPECT_EQ(prices.Low_Series[1], 1.5);
    EXPECT_EQ(prices.Volume_Series[1], 300);
}

TEST_F(PriceFileLoaderTest, TheSeriesNameTheShareLoadedLast) {
    // What is computed from the series is named after it (the dashboard, the optimizer,
    // the candlestick list): the share of the last load, whatever the chart shows.
    EXPECT_EQ(marketdata::Share_Of_Series(prices), "");
    writePrices("BRK.B", "2012/01/02,1,2,0.5,1.5,100\r\n");
    const struct {
        const char* symbol;
        const char* share;
    } loads[] = {{"brk.b", "BRK.B"}, {"MISSING", "MISSING"}, {"../BRK.B", ""}};
    for (const auto& load : loads) {
        loader.Load_Kurse_File(load.symbol);
        EXPECT_EQ(marketdata::Share_Of_Series(prices), load.share) << load.symbol;
    }
}

TEST_F(PriceFileLoaderTest, OneRecordFillsDayOneAndIndexZero) {
    writePrices("ONE", "2012/01/02,1,2,0.5,1.5,100\r\n");
    loader.Load_Kurse_File("ONE");
    EXPECT_EQ(prices.Days_In_File, 1);
    EXPECT_EQ(prices.Days_Loaded, 1);
    expectDay(1, "2012/01/02", 1.5);
    expectDay(0, "2012/01/02", 1.5);

    // With factor 5 a single record keeps no day, since (1 - 1) / 5 is 0. Index 0 still holds the
    // oldest record, and day 1 is cleared.
    setStoredFactor("5");
    loader.Load_Kurse_File("ONE");
    EXPECT_EQ(prices.Days_Loaded, 0);
    expectDay(0, "2012/01/02", 1.5);
    EXPECT_TRUE(isEmptyDay(1));
}

TEST_F(PriceFileLoaderTest, RecordRules) {
    // A seventh column is ignored, a blank line changes no index, "N/A" reads 0, a line
    // with fewer than five commas is no record, a header line with five commas is one.
    writePrices("RULES", "Date,Open,High,Low,Close,Volume\r\n"
                         "2012/01/02,1,2,0.5,N/A,300,2.5\r\n"
                         "\r\n"
                         "2012/01/03,1,2,0.5,4\r\n"
                         "2012/01/04, 7 ,8,6,7.5,\r\n");
    loader.Load_Kurse_File("RULES");
    // The header counts as the oldest record, so three records load: the header as day 3,
    // 2012/01/02 as day 2 and 2012/01/04 as day 1. The four-comma line and the blank line are
    // skipped.
    ASSERT_EQ(prices.Days_Loaded, 3);
    expectDay(1, "2012/01/04", 7.5);
    // The blanks around 7 still read as 7, and the empty field after the last comma reads as
    // volume 0.
    EXPECT_EQ(prices.Open_Series[1], 7);
    EXPECT_EQ(prices.Volume_Series[1], 0);
    expectDay(2, "2012/01/02", 0);
    EXPECT_EQ(prices.Volume_Series[2], 300);
    expectDay(3, "Date", 0);
    EXPECT_EQ(prices.Open_Series[3], 0);
}

TEST_F(PriceFileLoaderTest, EveryLineEndReadsTheSame) {
    const QByteArray crlf = records(7);
    QByteArray lf = crlf, cr = crlf, mixed = crlf;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    mixed.replace("\r\n", "\n");
    // The mixed file has a lone CR, a run of CR LF, CR and CR LF that adds only empty lines, and
    // no end after the last record. All of it must read as the seven records of the CRLF file.
    mixed.replace(QByteArray("\n1990/01/03"), QByteArray("\r1990/01/03"));
    mixed.replace(QByteArray("\n1990/01/05"), QByteArray("\r\n\r\r\n1990/01/05"));
    mixed.chop(1);  // no line end after the last record
    writePrices("CRLF", crlf);
    loader.Load_Kurse_File("CRLF");
    // The CRLF load is the reference the other three loads are compared against.
    const PriceSeries expected = prices;
    for (const auto& [symbol, text] : {std::pair{"LF", lf}, std::pair{"CR", cr}, std::pair{"MIXED", mixed}}) {
        writePrices(symbol, text);
        loader.Load_Kurse_File(symbol);
        EXPECT_EQ(prices.Days_Loaded, 7) << symbol;
        EXPECT_EQ(prices.Date_Series, expected.Date_Series) << symbol;
        EXPECT_EQ(prices.Close_Series, expected.Close_Series) << symbol;
        EXPECT_EQ(prices.Volume_Series, expected.Volume_Series) << symbol;
    }
}

TEST_F(PriceFileLoaderTest, AByteOrderMarkIsNotPartOfTheFirstDate) {
    // The three bytes are the UTF-8 byte-order mark; day 2 is the older of the two records and
    // must carry the bare date.
    writePrices("BOM", "\xEF\xBB\xBF" + records(2));
    loader.Load_Kurse_File("BOM");
    EXPECT_EQ(prices.Date_Series[2], "1990/01/01");
}

TEST_F(PriceFileLoaderTest, FactorFiveKeepsEveryFifthDayAndDropsTheNewestFour) {
    setStoredFactor("5");
    writePrices("TWELVE", records(12));
    loader.Load_Kurse_File("TWELVE");
    EXPECT_EQ(loader.Chart_Compression_Factor, 5);
    EXPECT_EQ(prices.Days_In_File, 12);
    // Days_Loaded is (12 - 1) / 5 = 2: uncompressed days 5 and 10 are kept, closing at 8 and 3,
    // while days 1 to 4 are dropped.
    EXPECT_EQ(prices.Days_Loaded, 2);
    EXPECT_EQ(prices.Close_Series[1], 12 - 5 + 1);   // uncompressed day 5
    EXPECT_EQ(prices.Close_Series[2], 12 - 10 + 1);  // uncompressed day 10
    EXPECT_EQ(prices.Close_Series[0], 1);            // the oldest record
    // Day 1's open 7.5 and day 2's volume 1002 show that the whole of records 7 and 2 is kept, not
    // just the close.
    EXPECT_EQ(prices.Open_Series[1], 7.5);
    EXPECT_EQ(prices.Volume_Series[2], 1002);
    // Days 3 to 12, which an uncompressed load would fill, stay empty.
    for (int d = 3; d <= 12; ++d) EXPECT_TRUE(isEmptyDay(d)) << d;
}

TEST_F(PriceFileLoaderTest, StoredFactorTexts) {
    struct Case {
        const char* stored;
        int factor;
    } cases[] = {{"", 1},   {" ", 1},   {"0", 1},   {"-3", 1},  {"abc", 1}, {"0.9", 1},
                 {"1", 1},  {"5", 5},   {"10", 10}, {"7", 7},   {"2.5", 2}, {"3.5", 4},
                 {"1.4", 1}, {"1e9", 32767}};
    writePrices("TWELVE", records(12));
    for (const Case& c : cases) {
        setStoredFactor(c.stored);
        loader.Load_Kurse_File("TWELVE");
        EXPECT_EQ(loader.Chart_Compression_Factor, c.factor) << '"' << c.stored << '"';
        // Compressed, 12 records keep (12 - 1) / factor days: 5 for factor 2, 1 for factor 10 and
        // 0 for 32767.
        EXPECT_EQ(prices.Days_Loaded, c.factor == 1 ? 12 : 11 / c.factor) << '"' << c.stored << '"';
    }
}

TEST_F(PriceFileLoaderTest, AutomaticCompressionByTheChartWidth) {
    struct Case {
        int days;
        int width;
        int factor;
        int loaded;
    } cases[] = {{400, 600, 1, 400}, {5000, 629, 7, 714}, {5000, 0, 1, 5000}, {5000, -3, 1, 5000}};
    setStoredFactor("10");  // not read in automatic mode
    loader.chart.Automatic_Compression = true;
    for (const Case& c : cases) {
        writePrices("AUTO", records(c.days));
        loader.chart.Chart_Surface_Width = c.width;
        loader.Load_Kurse_File("AUTO");
        EXPECT_EQ(loader.Chart_Compression_Factor, c.factor) << c.days << "/" << c.width;
        EXPECT_EQ(prices.Days_Loaded, c.loaded) << c.days << "/" << c.width;
    }
}

TEST_F(PriceFileLoaderTest, EmptyMissingAndUnsafeGiveAnEmptyHistory) {
    writePrices("BIG", records(50));
    writePrices("EMPTY", "");
    struct Case {
        const char* symbol;
        const char* factor;
        int loaded;
    // Compressed, an empty history keeps no day as well (not "nur -1 Kurstage").
    } cases[] = {{"EMPTY", "1", 0},  {"EMPTY", "5", 0},        {"EMPTY", "10", 0},
                 {"NOFILE", "1", 0}, {"NOFILE", "5", 0}, {"../Kurse/BIG", "1", 0}};
    for (const Case& c : cases) {
        // BIG is loaded first in each round, so an empty result also proves its 50 days were
        // cleared.
        loader.Load_Kurse_File("BIG");
        setStoredFactor(c.factor);
        loader.Load_Kurse_File(c.symbol);
        EXPECT_EQ(prices.Days_In_File, 0) << c.symbol;
        EXPECT_EQ(prices.Days_Loaded, c.loaded) << c.symbol;
        // Stock_Loaded_Flag is set even when nothing loads.
        EXPECT_EQ(prices.Stock_Loaded_Flag, 1);
        for (int d = 0; d <= 50; ++d) ASSERT_TRUE(isEmptyDay(d)) << c.symbol << " day " << d;
    }
    EXPECT_EQ(prices.Price_File_Path, "");  // the unsafe symbol names no file
}

TEST_F(PriceFileLoaderTest, AShorterShareLeavesNothingOfTheLongerOne) {
    writePrices("LONG", records(2000));
    writePrices("SHORT", records(300));
    loader.Load_Kurse_File("LONG");
    loader.Load_Kurse_File("SHORT");
    EXPECT_EQ(prices.Days_Loaded, 300);
    // Day 300 is the oldest record of the short file, record 0, which closes at 1.
    EXPECT_EQ(prices.Close_Series[300], 1);
    for (int d = 301; d <= 2000; ++d) ASSERT_TRUE(isEmptyDay(d)) << d;

    // Compressed: what lies above the kept days goes too, also the uncompressed rest.
    loader.Load_Kurse_File("LONG");
    setStoredFactor("5");
    loader.Load_Kurse_File("SHORT");
    // (300 - 1) / 5 = 59 days are kept. Days 60 to 2000 must be empty, including those the long
    // file's uncompressed load filled.
    EXPECT_EQ(prices.Days_Loaded, 59);
    for (int d = 60; d <= 2000; ++d) ASSERT_TRUE(isEmptyDay(d)) << d;
}

TEST_F(PriceFileLoaderTest, MoreThanTheSeriesHoldKeepsTheNewestDays) {
    writePrices("HUGE", records(kMaxDays + 5));
    // The call returns the number of records in the file, kMaxDays + 5, while the series keeps
    // only kMaxDays of them.
    EXPECT_EQ(loader.Load_Kurse_File("HUGE"), kMaxDays + 5);
    EXPECT_EQ(prices.Days_In_File, kMaxDays);
    EXPECT_EQ(prices.Days_Loaded, kMaxDays);
    EXPECT_EQ(prices.Close_Series[1], kMaxDays + 5);
    // The five oldest records are dropped, so the oldest kept is record 5, closing at 6, and index
    // 0 repeats it rather than record 0.
    EXPECT_EQ(prices.Close_Series[kMaxDays], 6);
    EXPECT_EQ(prices.Close_Series[0], 6);
}

TEST_F(PriceFileLoaderTest, TheFileNameIsFoundInAnyLetterCase) {
    // Both the folder and the file name differ in letter case from DATA/Kurse and from the symbol.
    folder.writeFile("DATA/KURSE/bas.de.CSV", records(3));
    loader.Load_Kurse_File("Bas.De");
    EXPECT_EQ(prices.Days_Loaded, 3);
}

TEST_F(PriceFileLoaderTest, StatisticsFollowEveryLoad) {
    writePrices("STATS", records(100));
    loader.Chart_Width_Days = 11;
    loader.Load_Kurse_File("STATS");
    // With Chart_Width_Days 11 the statistics cover days 1 to 10, closing from 100 down to 91. So
    // the maximum is on day 1, the minimum on day 10 and the range is 9.
    EXPECT_EQ(statistics.Close_Max, 100);
    EXPECT_EQ(statistics.Close_Max_Day, 1);
    EXPECT_EQ(statistics.Close_Min, 91);
    EXPECT_EQ(statistics.Close_Min_Day, 10);
    EXPECT_EQ(statistics.Close_Range, 9);
}

TEST_F(PriceFileLoaderTest, TheWholeHistoryIgnoresCompressionAndStatistics) {
    setStoredFactor("5");
    loader.chart.Automatic_Compression = true;
    loader.chart.Chart_Surface_Width = 10;
    loader.Chart_Width_Days = 20;
    loader.Chart_Compression_Factor = 3;
    writePrices("WHOLE", records(100));
    // The whole-history load ignores both the stored and the automatic factor and keeps every
    // record. It leaves Chart_Compression_Factor at 3 and Stock_Loaded_Flag at 0, and computes no
    // statistics.
    EXPECT_EQ(loader.Load_Kurse_File_Whole_History("WHOLE"), 100);
    EXPECT_EQ(prices.Days_In_File, 100);
    EXPECT_EQ(prices.Days_Loaded, 100);
    EXPECT_EQ(prices.Close_Series[1], 100);
    EXPECT_EQ(prices.Close_Series[100], 1);
    EXPECT_EQ(prices.Stock_Loaded_Flag, 0);
    EXPECT_EQ(loader.Chart_Compression_Factor, 3);
    EXPECT_EQ(statistics.Close_Max, 0);
}

TEST_F(PriceFileLoaderTest, ARealPriceFileLoadsAsTheFileHoldsIt) {
    QFile real(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray content = real.readAll();
    writePrices("AAPL", content);
    loader.Load_Kurse_File("AAPL");

    // The expected records come from the same bytes, decoded and split into lines by the platform
    // helpers, oldest line first.
    const QStringList lines = platform::splitLines(platform::decodeText(content));
    const int n = static_cast<int>(lines.size());
    ASSERT_EQ(n, 5402);
    EXPECT_EQ(prices.Days_In_File, n);
    EXPECT_EQ(prices.Days_Loaded, n);
    expectDay(1, "2021/04/21", 133.5);
    EXPECT_EQ(prices.Low_Series[1], 131.3001);
    EXPECT_EQ(prices.Volume_Series[1], 68538237);
    expectDay(n - 999, "2003/10/23", 22.99);
    expectDay(n - 2499, "2009/10/08", 189.27);
    expectDay(n, "1999/11/01", 77.62);
    expectDay(0, "1999/11/01", 77.62);
    // Every day against the line read field by field.
    for (int k = 0; k < n; ++k) {
        const QStringList fields = lines[k].split(u',');
        const int day = n - k;
        ASSERT_EQ(prices.Date_Series[day], fields[0].toStdString()) << k;
        const double* series[] = {&prices.Open_Series[day], &prices.High_Series[day],
                                  &prices.Low_Series[day], &prices.Close_Series[day],
                                  &prices.Volume_Series[day]};
        for (int f = 0; f < 5; ++f)
            ASSERT_EQ(*series[f], platform::lenientNumber(fields[f + 1].toStdString())) << k << "/" << f;
    }
}
