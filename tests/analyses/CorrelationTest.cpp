// Correlations: the Pearson coefficient against hand-computed values, and the three runs'
// lines over a program folder of made-up shares (and one real one for the indicators).
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <functional>

#include "EngineTestSupport.h"
#include "analyses/Correlation.h"
#include "indicators/IndicatorEngine.h"
#include "platform/QtNumberText.h"
#include "support/TestSupport.h"

namespace {

// Day series from values given newest first (element 0 is no day).
std::vector<float> days(std::initializer_list<float> newestFirst) {
    // Index 0 is a placeholder zero so that index d holds day d, and the series has one more
    // element than days. For example, days({1, 2, 3}) gives {0, 1, 2, 3}, so day 1 (the newest) is
    // 1.
    std::vector<float> series{0.0f};
    series.insert(series.end(), newestFirst);
    return series;
}

// n is the day window passed to the correlation. text is the expected output of
// Corr_Coefficient_Text: two decimals, or "N/A" when there is no coefficient.
struct PearsonCase {
    std::vector<float> a, b;
    int n;
    const char* text;
};

// Each case is computed and then formatted, so only rounded text is compared: -0.653 shows as
// "-0.65". With n 3 over {1,2,3,9} and {1,3,2}, only days 1 to 3 count and the 9 is ignored,
// giving the first case's 0.50. With n 4, either side holding just three days gives N/A.
class Pearson : public ::testing::TestWithParam<PearsonCase> {};

TEST_P(Pearson, MatchesTheHandComputedCoefficient) {
    const PearsonCase& c = GetParam();
    EXPECT_EQ(analyses::Corr_Coefficient_Text(analyses::Calc_Pearson_Correlation(c.n, c.a, c.b)),
              QString::fromLatin1(c.text));
}

// By hand: (1,2,3) and (1,3,2): deviations (-1,0,1) and (-1,1,0), sab 1, saa 2, sbb 2 -> 0.5.
// (1,2,3,4) and (1,3,2,4): sab 4, saa 5, sbb 5 -> 0.8. (1,5,2,8) and (3,1,4,2): means 4 and
// 2.5, deviations (-3,1,-2,4) and (0.5,-1.5,1.5,-0.5): sab -8, saa 30, sbb 5 -> -0.653.
INSTANTIATE_TEST_SUITE_P(Table, Pearson,
                         ::testing::Values(PearsonCase{days({1, 2, 3}), days({1, 3, 2}), 3, "0.50"},
                                           PearsonCase{days({1, 2, 3, 4}), days({1, 3, 2, 4}), 4, "0.80"},
                                           PearsonCase{days({1, 5, 2, 8}), days({3, 1, 4, 2}), 4, "-0.65"},
                                           PearsonCase{days({1, 2, 3, 4, 5}), days({2, 4, 6, 8, 10}), 5, "1.00"},
                                           PearsonCase{days({1, 2, 3, 4, 5}), days({5, 4, 3, 2, 1}), 5, "-1.00"},
                                           // A series that does not vary has no coefficient.
                                           PearsonCase{days({3, 3, 3, 3}), days({1, 2, 3, 4}), 4, "N/A"},
                                           PearsonCase{days({1, 2, 3, 4}), days({7, 7, 7, 7}), 4, "N/A"},
                                           // Fewer than two days, and N beyond the days a series holds
                                           // (a share too short for the window).
                                           PearsonCase{days({1, 2}), days({2, 1}), 1, "N/A"},
                                           PearsonCase{days({1, 2, 3, 9}), days({1, 3, 2}), 3, "0.50"},
                                           PearsonCase{days({1, 2, 3, 9}), days({1, 3, 2}), 4, "N/A"},
                                           PearsonCase{days({1, 3, 2}), days({1, 2, 3, 9}), 4, "N/A"}));

// Checks the unrounded value that the table sees only as "-0.65". The coefficient is sab /
// sqrt(saa * sbb) = -8 / sqrt(30 * 5), about -0.6532.
TEST(PearsonValue, IsTheCoefficientItself) {
    const std::optional<double> r = analyses::Calc_Pearson_Correlation(4, days({1, 5, 2, 8}), days({3, 1, 4, 2}));
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, -8.0 / std::sqrt(150.0), 1e-12);
}

// A program folder of made-up shares: the closes of day d (1 = newest) are close(d).
struct CorrelationFolder : ::testing::Test {
    // Temporary program folder; the constructor writes every share's price file into it.
    testsupport::TempProgramFolder folder;
    // Shared request whose programFolder points at the temporary folder; each test fills in the
    // reference, symbols, days or period it needs.
    analyses::CorrelationRequest request;

    // UP rises 0.5 per day towards the newest, with a d % 7 wiggle; day 1 closes at 100 + 149.5 +
    // 1 = 250.5. TWICE is exactly twice UP and DOWN is 400 minus UP, so against UP they give
    // exactly 1 and -1. FLAT never varies, so it has no coefficient. SHORT holds only 30 days.
    CorrelationFolder() {
        request.programFolder = folder.programPath();
        share("UP", 300, [](int d) { return 100.0 + 0.5 * (300 - d) + (d % 7); });
        share("TWICE", 300, [](int d) { return 2.0 * (100.0 + 0.5 * (300 - d) + (d % 7)); });
        share("DOWN", 300, [](int d) { return 400.0 - (100.0 + 0.5 * (300 - d) + (d % 7)); });
        share("FLAT", 300, [](int) { return 50.0; });
        share("SHORT", 30, [](int d) { return 20.0 + (d % 5) * (d % 3); });
    }

    // Writes lines oldest first: d runs from count down to 1 while the date moves one calendar day
    // forward per line, so day 1 is the last line. Open, high, low and close all carry the same
    // close, and the volume is a fixed 1000.
    void share(const char* symbol, int count, const std::function<double(int)>& close) {
        QByteArray text;
        for (int d = count; d >= 1; --d) {
            // Four decimals keep the 0.5 steps and the wiggle exact in the file.
            const QByteArray c = QByteArray::number(close(d), 'f', 4);
            text += QDate(2020, 1, 1).addDays(count - d).toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + ',' + c +
                    ',' + c + ',' + c + ',' + c + ",1000\r\n";
        }
        // The file name is the symbol exactly as given, under DATA/Kurse.
        folder.writeFile(QStringLiteral("DATA/Kurse/%1.csv").arg(QLatin1String(symbol)), text);
    }

    // The result text ends in CR LF, so the last piece of the split is empty; it is checked and
    // removed, leaving header and result lines only.
    static QStringList lines(const analyses::CorrelationRun& run) {
        QStringList l = run.Corr_Result_Text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(l.takeLast(), QString()) << "every line ends with CR LF";
        return l;
    }
};

// The reference " up " has blanks and lower case, yet the expected lines show it compared as UP.
TEST_F(CorrelationFolder, OneShareAgainstAListLeavesSharesWithoutPricesOut) {
    request.reference = QStringLiteral(" up ");
    // NOPRICES has no price file and "../UP" is a path, not a symbol. Both are left out of the
    // lines and reported in missing, in list order.
    request.symbols = {QStringLiteral("UP"),   QStringLiteral("TWICE"), QStringLiteral("NOPRICES"),
                       QStringLiteral("DOWN"), QStringLiteral("FLAT"),  QStringLiteral("../UP")};
    const analyses::CorrelationRun run = analyses::Run_Corr_1Dim_Shares(request);
    EXPECT_EQ(run.status, analyses::CorrelationRun::Status::Done);
    EXPECT_EQ(lines(run),
              (QStringList{analyses::kCorrHeaderShares, "UP,1.00", "TWICE,1.00", "DOWN,-1.00", "FLAT,N/A"}));
    // lines counts result rows without the header: UP, TWICE, DOWN and FLAT make 4.
    EXPECT_EQ(run.lines, 4);
    EXPECT_EQ(run.missing, (QStringList{"NOPRICES", "../UP"}));
}

TEST_F(CorrelationFolder, EveryPairOfAListOnceInListOrder) {
    // Lower-case "twice" is listed as TWICE. With NOPRICES dropped, the list is UP, TWICE, DOWN,
    // UP, and each pair i < j is taken in order. (UP, UP) is skipped, which leaves five lines.
    request.symbols = {QStringLiteral("UP"), QStringLiteral("twice"), QStringLiteral("NOPRICES"),
                       QStringLiteral("DOWN"), QStringLiteral("UP")};
    // One thread and eight must give the same lines in the same order, so results follow list
    // order, not the order the workers finish in.
    for (int threads : {1, 8}) {
        request.options.threads = threads;
        const analyses::CorrelationRun run = analyses::Run_Corr_2Dim_Shares(request);
        // UP listed twice is never compared with itself.
        EXPECT_EQ(lines(run), (QStringList{analyses::kCorrHeaderPairs, "UP,TWICE,1.00", "UP,DOWN,-1.00",
                                           "TWICE,DOWN,-1.00", "TWICE,UP,1.00", "DOWN,UP,-1.00"}))
            << threads << " threads";
        // NOPRICES is named once, even though it sits between shares that are paired.
        EXPECT_EQ(run.missing, QStringList{"NOPRICES"});
    }
}

// Reusing the same AnalysisWorkers for a second run with other shares and days must give the same
// text as a run with fresh workers.
TEST_F(CorrelationFolder, WorkersKeptFromRunToRunGiveWhatNewWorkersGive) {
    // The long shares first, then a list with the short share on workers that read them.
    analyses::AnalysisWorkers kept;
    // A copy of the request that differs only in its workers, so the kept and fresh runs can be
    // compared field for field.
    analyses::CorrelationRequest keeping = request;
    keeping.workers = &kept;
    keeping.options.threads = request.options.threads = 3;
    keeping.symbols = request.symbols = {QStringLiteral("UP"), QStringLiteral("TWICE"), QStringLiteral("DOWN"),
                                         QStringLiteral("FLAT")};
    EXPECT_EQ(analyses::Run_Corr_2Dim_Shares(keeping).Corr_Result_Text,
              analyses::Run_Corr_2Dim_Shares(request).Corr_Result_Text);
    // The second run brings in SHORT (30 days) with 200 days asked for, on workers that have
    // already read the long shares.
    keeping.symbols = request.symbols = {QStringLiteral("SHORT"), QStringLiteral("FLAT"), QStringLiteral("UP")};
    keeping.reference = request.reference = QStringLiteral("SHORT");
    keeping.days = request.days = 200;
    const analyses::CorrelationRun again = analyses::Run_Corr_1Dim_Shares(keeping);
    EXPECT_EQ(again.Corr_Result_Text, analyses::Run_Corr_1Dim_Shares(request).Corr_Result_Text);
    // Three lines: SHORT, FLAT and UP against the reference SHORT.
    EXPECT_EQ(again.lines, 3);
}

TEST_F(CorrelationFolder, PairsCountNTimesNMinusOneHalvesAndAListOfOneGivesTheHeaderOnly) {
    request.symbols = {QStringLiteral("UP"), QStringLiteral("TWICE"), QStringLiteral("DOWN"), QStringLiteral("FLAT"),
                       QStringLiteral("SHORT")};
    // Five symbols give 5 * 4 / 2 = 10 pairs. Pairs that involve FLAT or SHORT still count as
    // lines, even with "N/A".
    EXPECT_EQ(analyses::Run_Corr_2Dim_Shares(request).lines, 10);
    request.symbols = {QStringLiteral("UP")};
    const analyses::CorrelationRun one = analyses::Run_Corr_2Dim_Shares(request);
    // With a single symbol there is no pair, so the text holds only the header line.
    EXPECT_EQ(lines(one), QStringList{analyses::kCorrHeaderPairs});
}

// A share of 30 days has a coefficient over 30 days at most; over more it has none ("N/A"),
// where it was compared over its 30 days and listed like the others' 200.
TEST_F(CorrelationFolder, AShareShorterThanTheWindowHasNoCoefficient) {
    request.symbols = {QStringLiteral("UP"), QStringLiteral("SHORT")};
    for (const int days : {30, 31, 200}) {
        request.days = days;
        // Only a window of 30 fits SHORT's 30 days; at 31 and 200 it falls short.
        const bool within = days <= 30;
        // The run names the share its "N/A" is for want of days of, once, with its days.
        const std::vector<analyses::ShareDays> tooShort =
            within ? std::vector<analyses::ShareDays>{} : std::vector<analyses::ShareDays>{{"SHORT", 30}};
        request.reference = QStringLiteral("SHORT");
        const analyses::CorrelationRun shortAgainstList = analyses::Run_Corr_1Dim_Shares(request);
        const QStringList fromShort = lines(shortAgainstList);
        ASSERT_EQ(fromShort.size(), 3) << days;
        // fromShort[1] is "UP,<coefficient>"; section(u',', 1) keeps everything after the symbol.
        const QString coefficient = fromShort[1].section(u',', 1);
        EXPECT_EQ(coefficient == "N/A", !within) << days;
        // Even SHORT against itself has no coefficient once the window exceeds its days.
        EXPECT_EQ(fromShort[2], within ? QStringLiteral("SHORT,1.00") : QStringLiteral("SHORT,N/A")) << days;
        EXPECT_EQ(shortAgainstList.tooShort, tooShort) << days;
        request.reference = QStringLiteral("UP");
        const analyses::CorrelationRun upAgainstList = analyses::Run_Corr_1Dim_Shares(request);
        // The same coefficient shows whichever side is the reference. UP against itself stays 1.00
        // at every window.
        EXPECT_EQ(lines(upAgainstList).mid(1), (QStringList{"UP,1.00", "SHORT," + coefficient})) << days;
        EXPECT_EQ(upAgainstList.tooShort, tooShort) << days;
        // With only UP and SHORT listed, the pair run has exactly one line, and that line carries
        // the same coefficient.
        const analyses::CorrelationRun pairs = analyses::Run_Corr_2Dim_Shares(request);
        EXPECT_EQ(lines(pairs).mid(1), QStringList{"UP,SHORT," + coefficient}) << days;
        EXPECT_EQ(pairs.tooShort, tooShort) << days;
    }
}

TEST_F(CorrelationFolder, AReferenceWithoutPricesStopsWithTheHeaderOnly) {
    request.reference = QStringLiteral("NOPRICES");
    request.symbols = {QStringLiteral("UP")};
    // Both the one-share run and the indicator run need the reference's prices, so both stop with
    // ReferenceMissing.
    for (const analyses::CorrelationRun& run :
         {analyses::Run_Corr_1Dim_Shares(request), analyses::Run_Corr_2Dim_Indicators(request)}) {
        EXPECT_EQ(run.status, analyses::CorrelationRun::Status::ReferenceMissing);
        EXPECT_EQ(run.lines, 0);
        // Exactly one CR LF means only the header was written.
        EXPECT_EQ(run.Corr_Result_Text.count(QStringLiteral("\r\n")), 1);
    }
}

TEST_F(CorrelationFolder, IndicatorsOfOneShareGiveEveryPairOnce) {
    // A real price file from the test data is copied in, since the indicators need realistic
    // prices rather than the made-up ones.
    QFile real(testsupport::testDataPath(QStringLiteral("DATA/Kurse/AAPL.csv")));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    folder.writeFile(QStringLiteral("DATA/Kurse/AAPL.csv"), real.readAll());
    request.reference = QStringLiteral("aapl");
    request.period = 14;
    // An engine over empty prices is used only to carry the default parameters into request.user.
    PriceSeries none;
    IndicatorEngine defaults(none);
    enginetest::setDefaultParameters(defaults);
    request.user = defaults;
    const analyses::CorrelationRun run = analyses::Run_Corr_2Dim_Indicators(request);
    // 63 indicators give 63 * 62 / 2 = 1953 pairs, each listed once.
    EXPECT_EQ(analyses::Corr_Indicator_Names().size(), 63);
    EXPECT_EQ(run.lines, 63 * 62 / 2);
    const QStringList l = lines(run);
    EXPECT_EQ(l.first(), analyses::kCorrHeaderIndicators);
    // The first line pairs the first two names; section(u',', 0, 1) keeps only those two fields.
    EXPECT_EQ(l[1].section(u',', 0, 1), QStringLiteral("ADX,ADXR"));
    // The closes and their own average move alike.
    const QStringList closeAndAverage = l.filter(QRegularExpression(QStringLiteral("^CLOSE,GD\\(SMA\\),")));
    ASSERT_EQ(closeAndAverage.size(), 1);
    // lenientNumberOf reads the third field, the coefficient text, as a number.
    EXPECT_GT(platform::lenientNumberOf(closeAndAverage[0].section(u',', 2)), 0.8);
    // Closes and the Mass index are computed, never left empty.
    for (const QString& line : l.filter(QStringLiteral("MASS")))
        EXPECT_NE(line.section(u',', 2), QStringLiteral("N/A")) << line.toStdString();

    // Periods 0 and 251 are both refused: the status is WrongPeriod and the text is just the
    // header.
    for (int period : {0, 251}) {
        request.period = period;
        const analyses::CorrelationRun wrong = analyses::Run_Corr_2Dim_Indicators(request);
        EXPECT_EQ(wrong.status, analyses::CorrelationRun::Status::WrongPeriod);
        EXPECT_EQ(lines(wrong), QStringList{analyses::kCorrHeaderIndicators});
    }
}

TEST(CorrIndicatorSeries, CloseIsTheClosesAndAnUnknownNameLeavesTheTarget) {
    PriceSeries prices;
    // Close_Series index d holds day d, so days 1 to 10 close at 101 to 110.
    for (int d = 1; d <= 10; ++d) prices.Close_Series.write()[static_cast<std::size_t>(d)] = 100.0 + d;
    prices.Days_Loaded = prices.Analysis_Days = 10;
    IndicatorEngine engine(prices);
    std::vector<float> target{7.0f};
    // An unknown name returns false and leaves the target as it was, still {7}.
    EXPECT_FALSE(analyses::Calc_Corr_Indicator_Series(engine, QStringLiteral("NO SUCH"), 14, 5, target));
    EXPECT_EQ(target, std::vector<float>{7.0f});
    // Lower-case "close" is accepted. With 3 days, the target is rebuilt to 4 elements: index 0 is
    // zero, and days 1 to 3 hold the closes 101 to 103.
    EXPECT_TRUE(analyses::Calc_Corr_Indicator_Series(engine, QStringLiteral("close"), 14, 3, target));
    EXPECT_EQ(target, (std::vector<float>{0.0f, 101.0f, 102.0f, 103.0f}));
}

}  // namespace
