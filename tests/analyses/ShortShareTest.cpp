// The analyses on shares of 3 and 20 days (the newest days of AAPL): a value that would read
// days before the share's first price (taken as prices of 0) has none ("N/A", the
// dashboard's "NA"), an optimisation over such days finds nothing, and a value within the
// share's days is that of the whole history.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <array>
#include <string>

#include "EngineTestSupport.h"
#include "OptimiserTestSupport.h"
#include "analyses/AnalysisExports.h"
#include "analyses/Correlation.h"
#include "analyses/DashboardTable.h"
#include "analyses/OptimizerSlots.h"
#include "analyses/TradingMap.h"
#include "platform/NumberText.h"
#include "support/TestSupport.h"

namespace {

namespace a = analyses;

struct ShortShare : optimisertest::OptimiserFixture {
    // Keeps the newest `days` days of AAPL; `analysisDays` as the chart sets them.
    void keepNewest(int days, int analysisDays) {
        const int loaded = optimisertest::loadTestShare(prices, "AAPL");
        for (int d = days + 1; d <= loaded; ++d) {
            const auto i = static_cast<std::size_t>(d);
            prices.Date_Series[i].clear();
            prices.Open_Series.write()[i] = prices.High_Series.write()[i] = prices.Low_Series.write()[i] =
                prices.Close_Series.write()[i] = prices.Volume_Series.write()[i] = 0.0;
        }
        prices.Days_Loaded = days;
        prices.Analysis_Days = analysisDays;
    }
    // The newest value of the optimiser's indicator over the whole history.
    float wholeHistorys(const char* name, int period) {
        optimisertest::loadTestShare(prices, "AAPL");
        prices.Analysis_Days = 500;
        opt.Optimize_Thresholds(0, name, period, 0, 100, 0, 100);
        return opt.Opt_Newest_Indicator_Value.value();
    }
};

bool allZero(const a::ProfitMatrix& m) {
    for (int b = 1; b <= a::kMapSteps; ++b)
        for (int s = 1; s <= a::kMapSteps; ++s)
            if (m(b, s) != 0.0f) return false;
    return true;
}

}  // namespace

// The example of the fault: RSI(34) on 3 days showed "Aktueller Wert = 52.87".
TEST_F(ShortShare, TheTradingMapOfATooShortShareHasNoCurrentValueAndNoResults) {
    keepNewest(3, 500);
    opt.Optimize_Thresholds(0, "RSI", 34, 0, 100, 0, 100);
    EXPECT_FALSE(opt.Opt_Newest_Indicator_Value);
    EXPECT_EQ(opt.Thr_Best_Profit_Pct, 0.0f);
    EXPECT_TRUE(allZero(opt.Opt_Profit_Matrix));
    const a::TradingHeatmap map = a::Trading_Heatmap(opt.Opt_Profit_Matrix, opt.Opt_Newest_Indicator_Value);
    EXPECT_EQ(map.Label_Last_Indikator_Value, QStringLiteral("=N/A"));
    EXPECT_FALSE(map.current.shown);
    const a::TradingMapRun run = a::Accumulate_Trading_Maps(opt, "RSI", 30, 34);
    EXPECT_EQ(run.accumulated.Label_Last_Indikator_Value, QStringLiteral("N/A"));
    for (const a::ProfitMatrix& m : run.maps) EXPECT_TRUE(allZero(m));
}

TEST_F(ShortShare, OnTwentyDaysAValueOfTwentyDaysIsTheWholeHistorys) {
    const float rsi10 = wholeHistorys("RSI", 10);
    keepNewest(20, 500);
    opt.Optimize_Thresholds(0, "RSI", 10, 0, 100, 0, 100);  // reads 20 days
    ASSERT_TRUE(opt.Opt_Newest_Indicator_Value);
    EXPECT_EQ(*opt.Opt_Newest_Indicator_Value, rsi10);
    opt.Optimize_Thresholds(0, "RSI", 11, 0, 100, 0, 100);  // 22 days
    EXPECT_FALSE(opt.Opt_Newest_Indicator_Value);
}

// The walk of the rule ends at the oldest day whose value reads loaded days only: a chart
// wider than that gives the grid of exactly those days.
TEST_F(ShortShare, TheGridWalksOnlyDaysWithValues) {
    keepNewest(100, 500);
    opt.Optimize_Thresholds(0, "RSI", 14, 0, 100, 0, 100);  // RSI 14 reads 28 days: 73 days have one
    const a::ProfitMatrix wide = opt.Opt_Profit_Matrix;
    EXPECT_FALSE(allZero(wide));
    prices.Analysis_Days = 73;
    opt.Optimize_Thresholds(0, "RSI", 14, 0, 100, 0, 100);
    EXPECT_EQ(opt.Opt_Profit_Matrix, wide);
}

// The optimizer window's slot on a share of 3 days, too short for RSI at every period of
// its search (10..35): no best period, no figure but the count of trades (none), no stars
// and no signal, where the reset record showed "RSI(0)", results of "0.00%" with one star,
// a hit rate of "100.00%" with five stars and a last value of 0.00. A share on which some
// period has a value but none earns anything shows the reset record.
TEST_F(ShortShare, TheOptimizerSlotOfATooShortShareShowsNoFigures) {
    const struct {
        int days;
        const char* name;
        bool tooShort;
        const char* nameLabel;
    } cases[] = {
        {3, "RSI", true, "RSI(N/A)"},
        // RSI 10 reads 20 days: one day of value, no trade.
        {20, "RSI", false, "RSI(0)"},
        // An unknown name is no short share.
        {3, "NO SUCH", false, "NO SUCH(0)"},
    };
    const QStringList reset = {"0.00%", "0.00%", "0.00%", "0.00", "100.00%", "0.00", " 0", " 0", " 0", "0.00"};
    for (const auto& c : cases) {
        keepNewest(c.days, 500);
        const a::SlotRun run = a::Optimize_And_Show_HS(opt, 4, c.name);
        const a::OptimiserFigures& f = run.figures;
        const std::string what = std::to_string(c.days) + " " + c.name;
        EXPECT_EQ(opt.shareTooShort, c.tooShort) << what;
        EXPECT_EQ(run.nameLabel, QString::fromLatin1(c.nameLabel)) << what;
        const QStringList figures = {f.totalResult, f.resultPerDay, f.resultPerTrade, f.meanDays, f.hitRate,
                                     f.drawdown,    f.buyLevel,     f.sellLevel,      f.period,   f.lastValue};
        EXPECT_EQ(figures, c.tooShort ? QStringList(reset.size(), QStringLiteral("N/A")) : reset) << what;
        const std::array<int, 3> stars = {f.profitStars, f.profitPerDayStars, f.hitRateStars};
        EXPECT_EQ(stars, c.tooShort ? (std::array<int, 3>{0, 0, 0}) : (std::array<int, 3>{1, 1, 5})) << what;
        EXPECT_EQ(run.signal, c.tooShort ? a::OptimiserSignal::None : a::OptimiserSignal::Hold) << what;
        // Nothing was traded.
        EXPECT_EQ(f.winsLosses, QStringLiteral("(0,0)")) << what;
        EXPECT_FALSE(run.chartReady) << what;
    }
}

TEST_F(ShortShare, TheDashboardShowsNAForAValueTheShareIsTooShortFor) {
    engine.RSI_Period_User = 10;
    keepNewest(3, 3);
    using Kind = a::DashboardSlotOutcome::Kind;
    const a::DashboardSlotOutcome tooShort = a::Dashboard_Slot(engine, a::DashboardGroup::Oszillator, "RSI");
    EXPECT_EQ(tooShort.kind, Kind::NoValue);
    EXPECT_EQ(tooShort.label, QStringLiteral("NA"));
    EXPECT_FALSE(tooShort.markerTwips);
    EXPECT_EQ(a::Dashboard_Slot(engine, a::DashboardGroup::Oszillator, "NO SUCH").kind, Kind::Unknown);

    optimisertest::loadTestShare(prices, "AAPL");
    prices.Analysis_Days = prices.Days_Loaded;
    const a::DashboardSlotOutcome whole = a::Dashboard_Slot(engine, a::DashboardGroup::Oszillator, "RSI");
    keepNewest(20, 20);
    const a::DashboardSlotOutcome twenty = a::Dashboard_Slot(engine, a::DashboardGroup::Oszillator, "RSI");
    EXPECT_EQ(twenty.kind, Kind::Shown);
    EXPECT_EQ(twenty.label, whole.label);
}

// The indicator correlation compares each pair over the N days asked for; an indicator
// whose values on those days would read days before the share's first price has no
// coefficient with any other.
TEST(ShortShareCorrelation, IndicatorsWithoutValuesOnTheWindowsDaysHaveNoCoefficient) {
    testsupport::TempProgramFolder folder;
    QStringList lines =
        QString::fromUtf8(testsupport::readTestData("DATA/Kurse/AAPL.csv")).split('\n', Qt::SkipEmptyParts);
    folder.writeFile("DATA/Kurse/SHORT.csv", lines.mid(lines.size() - 20).join('\n').toUtf8());
    a::CorrelationRequest request;
    request.programFolder = folder.programPath();
    request.reference = "SHORT";
    request.period = 10;
    enginetest::setDefaultParameters(request.user);
    const auto coefficient = [&](const a::CorrelationRun& run, const char* pair) {
        for (const QString& line : run.Corr_Result_Text.split("\r\n"))
            if (line.startsWith(QLatin1String(pair) + u',')) return line.section(u',', 2);
        return QStringLiteral("missing");
    };
    // The closes and their 10-day average have 11 days of value, RSI 10 one (it reads 20).
    request.days = 11;
    const a::CorrelationRun eleven = a::Run_Corr_2Dim_Indicators(request);
    const QString closes = coefficient(eleven, "CLOSE,GD(SMA)");
    EXPECT_NE(closes, QStringLiteral("N/A"));
    EXPECT_NE(closes, QStringLiteral("missing"));
    EXPECT_EQ(coefficient(eleven, "CLOSE,RSI"), QStringLiteral("N/A"));
    EXPECT_EQ(coefficient(eleven, "ADX,ADXR"), QStringLiteral("N/A"));
    request.days = 12;
    EXPECT_EQ(coefficient(a::Run_Corr_2Dim_Indicators(request), "CLOSE,GD(SMA)"), QStringLiteral("N/A"));
    // More days than the share has: no pair has a coefficient.
    request.days = 200;
    const a::CorrelationRun longer = a::Run_Corr_2Dim_Indicators(request);
    EXPECT_EQ(longer.lines, 63 * 62 / 2);
    EXPECT_EQ(longer.Corr_Result_Text.count(QStringLiteral(",N/A\r\n")), longer.lines);
}

// The indicator series export: a day whose value reaches before the first price is "N/A".
TEST_F(ShortShare, TheIndicatorSeriesExportShowsNABeyondAValuesDays) {
    keepNewest(30, 30);
    for (std::int16_t IndicatorParameters::*period :
         {&IndicatorParameters::VELTRAKE_Period_User, &IndicatorParameters::Williams_Period_User,
          &IndicatorParameters::Momentum_Period_User, &IndicatorParameters::MFI_Period_User,
          &IndicatorParameters::ROC_Period_User})
        engine.*period = 5;
    engine.RSI_Period_User = 14;  // reads 28 days: days 1 to 3 have a value
    engine.TBI_Short_User = 5;
    engine.TBI_Long_User = 10;
    engine.Calc_RSI_SRSI(14);
    const QStringList text = a::Indicator_Series_Text(engine).split("\r\n");
    ASSERT_EQ(text.size(), 31);
    EXPECT_NE(text[3].section(u',', 7, 7), QStringLiteral("N/A")) << "day 3";
    EXPECT_EQ(text[4].section(u',', 7, 7), QStringLiteral("N/A")) << "day 4";
    EXPECT_EQ(text[30].section(u',', 1, 1).toDouble(), prices.Close_Series[30]) << "the close of every day";
}

// The portfolio analysis: an indicator whose user period reads further back than the share
// has days gets "N/A" in its seven cells; the others keep their values.
TEST(ShortShareAnalysis, AnIndicatorTooLongForTheShareIsNA) {
    testsupport::TempProgramFolder folder;
    folder.writeFile("DATA/Kurse/AAPL.csv", testsupport::readTestData("DATA/Kurse/AAPL.csv"));
    a::PortfolioAnalysisRequest request;
    request.programFolder = folder.programPath();
    enginetest::setDefaultParameters(request.user);
    request.analysisDays = 500;
    request.symbols = {"AAPL"};
    const QStringList usual = a::Portfolio_Analysis_Text(request).text.split("\r\n")[1].split(u',');
    request.user.RSI_Period_User = 3000;  // reads 6000 days, more than AAPL's 5401
    const QStringList line = a::Portfolio_Analysis_Text(request).text.split("\r\n")[1].split(u',');
    const qsizetype rsi = a::Portfolio_Analysis_Header().indexOf("RSI(Last)");
    ASSERT_GT(rsi, 0);
    EXPECT_EQ(line.mid(rsi, 7), QStringList(7, QStringLiteral("N/A")));
    EXPECT_EQ(line.mid(0, rsi), usual.mid(0, rsi)) << "the cells before RSI's";
    EXPECT_NE(line.last(), QStringLiteral("N/A")) << "the sum of the other five";
}
