// The price data check over a price folder with a short history, a gap and a split (and
// the cases at each threshold), on the batch workers.
#include <gtest/gtest.h>

#include <QDate>

#include <map>

#include "indicators/PriceSeries.h"
#include "marketdata/PriceDataCheck.h"
#include "platform/Services.h"
#include "shell/FileServices.h"
#include "support/TestSupport.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using marketdata::PriceCheckSwitches;
using marketdata::PriceDataCheckResult;

namespace {

// A history of 'days' records, oldest first, one a calendar day, closing at 10. Day k
// counts from the newest (day 1). gapBeforeDay: day k lies that many calendar days after
// day k + 1; splitDay: day k closes at the ratio times day k + 1's close.
struct History {
    int days = 600;
    std::map<int, int> gapBeforeDay;
    int splitDay = 0;
    double splitRatio = 0.3;
    int badDateDay = 0;  // day k's date cannot be read

    History& length(int n) { return days = n, *this; }
    History& gap(int day, int calendarDays) { return gapBeforeDay[day] = calendarDays, *this; }
    History& split(int day, double ratio = 0.3) { return splitDay = day, splitRatio = ratio, *this; }
    History& badDate(int day) { return badDateDay = day, *this; }

    QByteArray text() const {
        std::vector<QDate> dates(days + 2);
        QDate date(2000, 1, 3);
        for (int k = days; k >= 1; --k) {
            const auto gap = gapBeforeDay.find(k);
            if (k < days) date = date.addDays(gap == gapBeforeDay.end() ? 1 : gap->second);
            dates[k] = date;
        }
        QByteArray out;
        for (int k = days; k >= 1; --k) {
            const double close = (splitDay > 0 && k <= splitDay) ? 10.0 * splitRatio : 10.0;
            const QByteArray c = QByteArray::number(close);
            const QByteArray day =
                k == badDateDay ? QByteArray("21.04.2021") : dates[k].toString("yyyy/MM/dd").toLatin1();
            out += day + ',' + c + ',' + c + ',' + c + ',' + c + ",1000\r\n";
        }
        return out;
    }
};

struct PriceDataCheckTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    FileServices files{folder.programPath(), *services.clock};
    platform::MessageBoxService msg{*services.boxes};

    void write(const QString& symbol, const History& history) {
        folder.writeFile("DATA/Kurse/" + symbol + ".csv", history.text());
    }
};

}  // namespace

TEST_F(PriceDataCheckTest, AFolderWithAShortHistoryAGapAndASplit) {
    write("AAA_FINE", History());
    write("BBB_SHORT", History().length(100));
    write("CCC_GAP", History().gap(300, 16));
    write("DDD_SPLIT", History().split(45));
    write("EEE_BOTH", History().gap(10, 20).gap(12, 30).split(3));
    // An index is no share, however short; a file that is no price file is passed over.
    write("^GDAXI", History().length(5));
    folder.writeFile("DATA/Kurse/notes.txt", "no prices\r\n");

    const PriceCheckSwitches all;
    const PriceDataCheckResult result = marketdata::Check_Price_Data(files, all);
    EXPECT_EQ(result.Kurse_Folder_Count, 5);
    EXPECT_EQ(result.Kurse_Folder_Symbols,
              (QStringList{"", "AAA_FINE", "BBB_SHORT", "CCC_GAP", "DDD_SPLIT", "EEE_BOTH", ""}));
    marketdata::Show_Price_Data_Check_Report(msg, result, all);
    QStringList shown;
    for (const testsupport::RecordedBox& box : services.boxes->boxes) {
        EXPECT_EQ(box.title, "KORVALIN-VESKA");
        EXPECT_EQ(box.style, 0);
        shown.append(box.prompt);
    }
    EXPECT_EQ(shown,
              (QStringList{"Anzahl der Aktien mit zuwenig Kursdaten:1", "Aktien mit zuwenig Kursdaten:BBB_SHORT,100",
                           "Anzahl der Splitaktien:2", "Splitaktien:DDD_SPLIT,EEE_BOTH,",
                           "Anzahl der Datenlücken-Aktien:2", "Datenlücken-Aktien:CCC_GAP,EEE_BOTH,"}));
}

TEST_F(PriceDataCheckTest, EachThresholdAsItStands) {
    write("D520", History().length(520));
    write("D521", History().length(521));
    write("GAP15", History().gap(100, 15));
    write("GAP16", History().gap(100, 16));
    write("SPLIT40", History().split(50, 0.4));
    write("SPLIT39", History().split(50, 0.39));
    // Older than the newest 520 days: not reported.
    write("OLD", History().length(900).gap(600, 40));
    write("OLDSPLIT", History().length(900).split(700));
    // The pair of the two oldest days is not examined.
    write("OLDEST", History().length(300).gap(299, 40));
    // A date that cannot be read passes its pairs over.
    write("BADDATE", History().gap(40, 30).badDate(40));
    const PriceDataCheckResult result = marketdata::Check_Price_Data(files, {});
    EXPECT_EQ(result.fewDaysText, "D520,520; OLDEST,300");
    EXPECT_EQ(result.gapText, "GAP16,");
    EXPECT_EQ(result.splitText, "SPLIT39,");
}

TEST_F(PriceDataCheckTest, ChecksSwitchedOffAreNeitherMadeNorReported) {
    write("SHORTGAP", History().length(100).gap(50, 20));
    const PriceCheckSwitches gapsOnly{1, 0, 0};
    const PriceDataCheckResult result = marketdata::Check_Price_Data(files, gapsOnly);
    EXPECT_EQ(result.fewDaysCount, 0);
    EXPECT_EQ(result.gapText, "SHORTGAP,");
    EXPECT_EQ(marketdata::Price_Data_Check_Report(result, gapsOnly),
              (QStringList{"Anzahl der Datenlücken-Aktien:1", "Datenlücken-Aktien:SHORTGAP,"}));
}

TEST_F(PriceDataCheckTest, AnEmptyFolderReportsNothingFound) {
    write("^DJI", History().length(3));
    const PriceDataCheckResult result = marketdata::Check_Price_Data(files, {});
    EXPECT_EQ(result.Kurse_Folder_Count, 0);
    const QStringList report = marketdata::Price_Data_Check_Report(result, {});
    EXPECT_EQ(report, (QStringList{"Anzahl der Aktien mit zuwenig Kursdaten:0",
                                   "Aktien mit zuwenig Kursdaten:", "Anzahl der Splitaktien:0",
                                   "Splitaktien:", "Anzahl der Datenlücken-Aktien:0", "Datenlücken-Aktien:"}));
}

TEST_F(PriceDataCheckTest, TheSameFindingsOnOneAndOnEightThreads) {
    for (int k = 0; k < 30; ++k) {
        History history;
        if (k % 3 == 0) history.days = 200 + k;
        if (k % 4 == 0) history.gapBeforeDay = {{10 + k, 20}};
        if (k % 5 == 0) history.splitDay = 7 + k;
        write(QString("S%1").arg(k, 2, 10, QChar('0')), history);
    }
    const PriceDataCheckResult one = marketdata::Check_Price_Data(files, {}, {}, {1, 50});
    const PriceDataCheckResult eight = marketdata::Check_Price_Data(files, {}, {}, {8, 50});
    EXPECT_EQ(one.fewDaysText, eight.fewDaysText);
    EXPECT_EQ(one.gapText, eight.gapText);
    EXPECT_EQ(one.splitText, eight.splitText);
    EXPECT_EQ(one.fewDaysCount, 10);
}
