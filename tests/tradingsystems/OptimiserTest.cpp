// The parameter optimiser: the grid and its loop order, the run over the runner's workers,
// what it records, its messages, and that it leaves the system it was given alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <limits>

#include "BacktestFixture.h"
#include "ModuleFixture.h"
#include "platform/NumberText.h"
#include "tradingsystems/OptimiserChart.h"
#include "tradingsystems/OptimiserGrid.h"
#include "tradingsystems/OptimiserResultList.h"
#include "tradingsystems/OptimiserTiming.h"
#include "tradingsystems/ParameterOptimiser.h"

using namespace tradingsystems;

namespace {

OptimiserRanges ranges(std::initializer_list<std::pair<OptParameter, std::pair<int, int>>> ticked) {
    OptimiserRanges r;
    for (const auto& [parameter, bounds] : ticked)
        r[static_cast<std::size_t>(parameter)] = {true, bounds.first, bounds.second};
    return r;
}

QString text(const std::optional<int>& value) { return value ? QString::number(*value) : QStringLiteral("-"); }

struct Optimiser : tstest::ModuleFixture {
    ParameterOptimiser& optimiser = module.optimiser;
    IndicatorParameters parameters = tstest::defaultParameters();
    // The stopwatch's readings, in the order the optimiser asks for them.
    std::vector<double> readings;

    Optimiser() {
        folder.writeFile("DATA/Kurse/FIX.csv",
                         tstest::priceFileText(tstest::kFixtureStart, tstest::handFixtureCloses()));
        copyTestFile("DATA/Kurse/AAPL.csv");
        optimiser.threads = 4;
    }
    void steerStopwatch(std::vector<double> values) {
        readings = std::move(values);
        optimiser.Stopwatch = [this] {
            const double value = readings.front();
            if (readings.size() > 1) readings.erase(readings.begin());
            return value;
        };
    }
    OptimisationOutcome run(const SimulationRecord& system, const OptimiserRanges& r, const QString& symbol = "FIX",
                            const ParameterOptimiser::Progress& progress = {}) {
        return optimiser.Run_HS_Optimization(system, symbol, parameters, r, progress);
    }
    // A crossing of two moving averages on the real share: buy and sell period are the
    // short average's.
    static SimulationRecord averages() {
        SimulationRecord r;
        r.Combo_Kauf_Indikator[0] = r.Combo_Kauf_Parameter[0] = "GD(EINFACH)";
        r.Combo_Verkauf_Indikator[0] = r.Combo_Verkauf_Parameter[0] = "GD(EINFACH)";
        r.Combo_Kauf_Indikator_Periode[0] = r.Combo_Verkauf_Indikator_Periode[0] = "14";
        r.Combo_Kauf_Parameter_Periode[0] = r.Combo_Verkauf_Parameter_Periode[0] = "40";
        r.Combo_Kauf_Bedingung[0] = "Durchstösst von unten";
        r.Combo_Verkauf_Bedingung[0] = "Durchstösst von oben";
        r.Text_Analyse_Zeitraum = "3000";
        return r;
    }
    QStringList lines() const { return optimiser.results.HS_Opt_Results_CSV().split("\r\n"); }
    QStringList simPar1Column() const {
        QStringList column;
        for (const QString& line : lines().mid(1, optimiser.results.HS_Opt_Run_Count))
            column << line.section(',', 0, 0);
        return column;
    }
    const testsupport::RecordedBox& lastBox() const { return boxes.boxes.back(); }
};

}  // namespace

TEST(OptimiserGrid, CombinationsRunBuyPeriodOutermostThenSellPeriodBuyParameterSellParameter) {
    const OptimiserGrid grid(ranges({{OptParameter::BuyPeriod, {10, 12}}, {OptParameter::SellParameter, {25, 26}}}));
    ASSERT_EQ(grid.count(), 6u);
    QStringList order;
    for (std::size_t k = 0; k < grid.count(); ++k) {
        const OptCombination c = grid.combination(k);
        order << text(c[0]) + "/" + text(c[1]) + "/" + text(c[2]) + "/" + text(c[3]);
    }
    EXPECT_EQ(order, QStringList({"10/-/-/25", "10/-/-/26", "11/-/-/25", "11/-/-/26", "12/-/-/25", "12/-/-/26"}));
    EXPECT_EQ(grid.Sim_Par_1(), OptParameter::SellParameter);

    // The sell period loops outside the buy parameter, whatever the window's row order.
    const OptimiserGrid inner(ranges({{OptParameter::BuyParameter, {1, 2}}, {OptParameter::SellPeriod, {7, 8}}}));
    EXPECT_EQ(text(inner.combination(1)[1]) + text(inner.combination(1)[2]), "27");
    EXPECT_EQ(inner.Sim_Par_1(), OptParameter::BuyParameter);
}

TEST(OptimiserGrid, CountsAndTheVaryingParameter) {
    struct Case {
        const char* what;
        OptimiserRanges ranges;
        std::size_t count;
        std::optional<OptParameter> simPar1;
    } cases[] = {
        {"nothing ticked", OptimiserRanges{}, 1, std::nullopt},
        {"equal bounds run once", ranges({{OptParameter::BuyPeriod, {14, 14}}}), 1, std::nullopt},
        {"the inner range has equal bounds",
         ranges({{OptParameter::BuyPeriod, {9, 34}}, {OptParameter::SellParameter, {50, 50}}}), 26,
         OptParameter::BuyPeriod},
        {"a lower bound above the upper", ranges({{OptParameter::BuyPeriod, {20, 10}}}), 0, std::nullopt},
        {"beyond 16 bits", ranges({{OptParameter::BuyParameter, {0, 999}}, {OptParameter::SellParameter, {0, 99}}}),
         100000, OptParameter::SellParameter},
        {"beyond the size type",
         ranges({{OptParameter::BuyPeriod, {INT_MIN, INT_MAX}},
                 {OptParameter::BuyParameter, {INT_MIN, INT_MAX}},
                 {OptParameter::SellPeriod, {INT_MIN, INT_MAX}}}),
         std::numeric_limits<std::size_t>::max(), OptParameter::BuyParameter},
    };
    for (const Case& c : cases) {
        const OptimiserGrid grid(c.ranges);
        EXPECT_EQ(grid.count(), c.count) << c.what;
        EXPECT_EQ(grid.Sim_Par_1(), c.simPar1) << c.what;
    }
}

TEST_F(Optimiser, ABuyPeriodFrom9To34Gives26RunsInLoopOrder) {
    const SimulationRecord system = averages();
    const OptimisationOutcome outcome = run(system, ranges({{OptParameter::BuyPeriod, {9, 34}}}), "AAPL");
    EXPECT_EQ(outcome.end, OptimisationEnd::Finished);
    EXPECT_EQ(outcome.runs, 26u);
    EXPECT_EQ(optimiser.results.HS_Opt_Run_Count, 26);
    QStringList expected;
    for (int period = 9; period <= 34; ++period) expected << QString::number(period);
    EXPECT_EQ(simPar1Column(), expected);
    EXPECT_EQ(lines().first(),
              "Sim-Par 1,Erg./TradeTag,Gesamt-Ergebnis,Profitfaktor,TradeDauer,Drawdown,"
              "Ergebnis/Drawdown,Gewinnerwartung,Opp.-Faktor");
    EXPECT_EQ(optimiser.results.Opt_Result_Total.size(), 26u);

    // Each run is the backtest of the system with that period.
    SimulationRecord with20 = system;
    with20.Combo_Kauf_Indikator_Periode[0] = "20";
    const SimulationRunOutcome single = module.runner.Run_HS_Simulation(with20, "AAPL", parameters);
    const HS_Statistics& s = single.lastBacktest.statistics;
    EXPECT_EQ(optimiser.results.Opt_Result_Total[11], s.HS_Total_Result);
    EXPECT_EQ(lines()[12].section(',', 0, 0), "20");
    EXPECT_EQ(lines()[12].section(',', 2, 2),
              QString::fromStdString(platform::formatPattern(s.HS_Total_Result, "##0.00")));

    // The final message: runs, time, the best total result and its combination.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(lastBox().title, "KORVALIN-VESKA");
    EXPECT_EQ(lastBox().style, 0);
    EXPECT_TRUE(lastBox().prompt.startsWith("26 HS-Simulationen getestet in ")) << lastBox().prompt.toStdString();
    const auto best =
        std::max_element(optimiser.results.Opt_Result_Total.begin(), optimiser.results.Opt_Result_Total.end());
    ASSERT_GT(*best, 0.0);
    const int bestPeriod = 9 + static_cast<int>(best - optimiser.results.Opt_Result_Total.begin());
    EXPECT_TRUE(lastBox().prompt.endsWith("Das beste Ergebnis wurde gefunden bei:\r\nMax. Gewinn: " +
                                          QString::fromStdString(platform::formatPattern(*best, "##0.00")) +
                                          "\r\nKauf_Periode=" + QString::number(bestPeriod) +
                                          "\r\nVerkauf_Periode=14\r\nKauf_Parameter=GD(EINFACH)\r\n"
                                          "Verkauf_Parameter=GD(EINFACH)"))
        << lastBox().prompt.toStdString();
    EXPECT_EQ(system, averages());
}

TEST_F(Optimiser, EveryFigureOfTheListAndTheFinalMessageIsTheSingleBacktestsOwnToTheCent) {
    // The fault: the results were kept in single precision, which loses the cents above
    // 100,000: a row read 245781.20 where the trading-system window's backtest of the same
    // parameters gave 245781.18, "Max. Gewinn" 401420.60 for a profit of 401420.56. A
    // grid of buy and sell periods on the real share with a start capital of a million:
    // every cell of every row is the text of the same figure of a single backtest.
    SimulationRecord system = averages();
    system.TXT_Startkapital = "1000000";
    const OptimiserRanges grid = ranges({{OptParameter::BuyPeriod, {21, 24}}, {OptParameter::SellPeriod, {10, 15}}});
    run(system, grid, "AAPL");
    const OptimiserResults& r = optimiser.results;
    const OptimiserGrid combinations(grid);
    ASSERT_EQ(r.HS_Opt_Run_Count, 24);
    int centsSingleLost = 0;
    double bestTotal = 0.0;
    for (std::size_t k = 0; k < combinations.count(); ++k) {
        SimulationRecord single = system;
        OptimiserGrid::Apply(combinations.combination(k), single);
        const SimulationRunOutcome backtest = module.runner.Run_HS_Simulation(single, "AAPL", parameters);
        ASSERT_EQ(backtest.refusal, RunRefusal::None);
        const HS_Statistics& s = backtest.lastBacktest.statistics;
        for (std::size_t i = 0; i < kOptResultCount; ++i) {
            const OptResultRow& row = Opt_Result_Rows()[i];
            const bool unbounded = row.unbounded && s.*row.unbounded;
            const QString expected =
                unbounded ? QStringLiteral("N/A")
                          : QString::fromStdString(platform::formatPattern(s.*row.statistic, row.format));
            EXPECT_EQ(Opt_Result_Cell(r, k, 1 + static_cast<int>(i)), expected)
                << "run " << k << ", " << row.columnCaption;
        }
        // What single precision made of the total.
        centsSingleLost += platform::formatPatternSingle(static_cast<float>(s.HS_Total_Result), "##0.00") !=
                           platform::formatPattern(s.HS_Total_Result, "##0.00");
        bestTotal = std::max(bestTotal, s.HS_Total_Result);
    }
    // The grid holds totals whose cents single precision lost.
    EXPECT_GT(centsSingleLost, 0);
    ASSERT_GT(bestTotal, 100000.0);

    // The summary's maximum and the final message's "Max. Gewinn" are the best backtest's total.
    const QString best = QString::fromStdString(platform::formatPattern(bestTotal, "##0.00"));
    QString summaryMaximum;
    for (const OptSummaryLabel& label : Opt_Summary_Labels(r))
        if (label.objectName == "Label_MAX_ERGEBNIS") summaryMaximum = label.text;
    EXPECT_EQ(summaryMaximum, best);
    EXPECT_TRUE(lastBox().prompt.contains("\r\nMax. Gewinn: " + best + "\r\n")) << lastBox().prompt.toStdString();
}

TEST_F(Optimiser, TheResultsAreTheSameOnAnyNumberOfThreads) {
    const OptimiserRanges grid = ranges({{OptParameter::BuyPeriod, {5, 10}}, {OptParameter::SellPeriod, {20, 24}}});
    optimiser.threads = 1;
    run(averages(), grid, "AAPL");
    const OptimiserResults one = optimiser.results;
    optimiser.threads = 8;
    run(averages(), grid, "AAPL");
    EXPECT_EQ(optimiser.results.HS_Opt_Results_CSV(), one.HS_Opt_Results_CSV());
    EXPECT_EQ(optimiser.results.Opt_Result_Expectancy, one.Opt_Result_Expectancy);
    EXPECT_EQ(optimiser.results.Opt_Best_Combination, one.Opt_Best_Combination);
    EXPECT_EQ(optimiser.results.HS_Opt_Run_Count, 30);
}

TEST_F(Optimiser, ATieKeepsTheEarlierCombination) {
    // Sold by time: the sell parameter is read by nothing, so every run gives the same.
    SimulationRecord system = averages();
    system.Option_EXIT_TYP = 1;
    system.Combo_EXIT_Zeitlich = "20";
    run(system, ranges({{OptParameter::SellParameter, {25, 28}}}), "AAPL");
    ASSERT_EQ(optimiser.results.HS_Opt_Run_Count, 4);
    ASSERT_GT(optimiser.results.Opt_Best_Total, 0.0);
    EXPECT_EQ(optimiser.results.Opt_Result_Total[0], optimiser.results.Opt_Result_Total[3]);
    EXPECT_TRUE(optimiser.results.Opt_Best_Combination.endsWith("Verkauf_Parameter=25"));
    EXPECT_EQ(optimiser.results.Opt_SD_Total, 0.0);
}

TEST_F(Optimiser, AllResultsNegativeNameNoCombination) {
    // The hand fixture's system loses on its share whatever the buy period.
    run(tstest::handFixtureSystem(), ranges({{OptParameter::BuyPeriod, {5, 7}}}));
    ASSERT_EQ(optimiser.results.HS_Opt_Run_Count, 3);
    EXPECT_LT(optimiser.results.Opt_Max_Total, 0.0);
    EXPECT_TRUE(lastBox().prompt.endsWith("Das beste Ergebnis wurde gefunden bei:\r\nMax. Gewinn: 0.00\r\n"))
        << lastBox().prompt.toStdString();
    EXPECT_EQ(optimiser.results.Opt_Best_Combination, "");
}

TEST_F(Optimiser, ACombinationTheRunnerRefusesRecordsNothing) {
    // Buy periods of 1 and below are refused: the message comes once, the others run.
    run(tstest::handFixtureSystem(), ranges({{OptParameter::BuyPeriod, {0, 3}}}));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_Wrong_Entry_Header");
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_Invalid_Buy_Periode_Indikator_Text_01\r\nMsg_Wrong_Entry_Text_02");
    EXPECT_EQ(simPar1Column(), QStringList({"2", "3"}));
    EXPECT_TRUE(lastBox().prompt.startsWith("2 HS-Simulationen getestet in "));

    // Refused throughout: the message once, and the results of the last optimisation stay.
    const QString before = optimiser.results.HS_Opt_Results_CSV();
    SimulationRecord poor = tstest::handFixtureSystem();
    poor.TXT_Startkapital = "500";
    boxes.boxes.clear();
    EXPECT_EQ(run(poor, ranges({{OptParameter::BuyPeriod, {5, 9}}})).end, OptimisationEnd::Refused);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_To_Little_Capital_Header");
    EXPECT_EQ(optimiser.results.HS_Opt_Results_CSV(), before);
}

TEST_F(Optimiser, NoRangeOrAnEmptyRangeOrTooManyRunsRunNothing) {
    struct Case {
        const char* what;
        OptimiserRanges ranges;
        OptimisationEnd end;
        const char* title;
    } cases[] = {
        {"nothing ticked", OptimiserRanges{}, OptimisationEnd::NothingChosen,
         "Msg_No_Optimisation_Criteria_Chosen_Header"},
        {"lower above upper", ranges({{OptParameter::BuyPeriod, {20, 10}}}), OptimisationEnd::NothingChosen,
         "Msg_No_Optimisation_Criteria_Chosen_Header"},
        {"too many", ranges({{OptParameter::BuyParameter, {0, 1000}}, {OptParameter::SellParameter, {0, 1000}}}),
         OptimisationEnd::TooManyRuns, "Msg_Calctime_Header"},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        EXPECT_EQ(run(tstest::handFixtureSystem(), c.ranges).end, c.end) << c.what;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes.boxes[0].title, c.title) << c.what;
        EXPECT_EQ(optimiser.results.HS_Opt_Run_Count, 0) << c.what;
    }
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Too_Many_Simulations_Text_011000000Msg_Too_Many_Simulations_Text_02\r\n"
              "Msg_Please_Verify_Selection_Text_01");

    // The limit is told in the interface's language.
    const struct {
        const char* file;
        const char* prompt;
    } languages[] = {
        {"Language_GER.txt", "Höchstens 1000000 HS-Simulationen sind möglich.\r\n"},
        {"Language_ENG.txt", "At most 1000000 trading-system simulations are possible.\r\n"},
    };
    for (const auto& language : languages) {
        texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/" + language.file);
        boxes.boxes.clear();
        run(tstest::handFixtureSystem(), cases[2].ranges);
        ASSERT_EQ(boxes.boxes.size(), 1u) << language.file;
        EXPECT_TRUE(boxes.boxes[0].prompt.startsWith(language.prompt)) << boxes.boxes[0].prompt.toStdString();
    }
}

TEST_F(Optimiser, TheEstimateCountsTheRunsAfterTheTimedOnesAndALongOneIsAsked) {
    const OptimiserRanges grid = ranges({{OptParameter::BuyPeriod, {9, 34}}});
    // Twelve timed runs (ten and more, whole rounds of the 4 threads) in 30 seconds, from
    // 100 to 130 (the start before them and the workers' preparation not timed): 14 more
    // runs take 35 seconds, which is asked about.
    steerStopwatch({0, 100, 130, 130});
    boxes.answers = {platform::MsgAnswerNo};
    OptimisationOutcome outcome = run(tstest::handFixtureSystem(), grid);
    EXPECT_EQ(outcome.end, OptimisationEnd::Declined);
    EXPECT_DOUBLE_EQ(outcome.estimateSeconds, 35.0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_Calctime_Header");
    EXPECT_EQ(boxes.boxes[0].style, platform::MsgStyleQuestionYesNo);
    EXPECT_EQ(boxes.boxes[0].prompt,
              "Msg_Calctime_Text_01"
              "0 Minuten und 35 Msg_Calctime_Text_03\r\nMsg_Calctime_Text_02");
    EXPECT_EQ(optimiser.results.HS_Opt_Run_Count, 0);

    // Yes runs them all; the time counts the timed runs too, not the question (30 to 500).
    steerStopwatch({0, 0, 30, 30, 500, 501.5});
    boxes.answers = {platform::MsgAnswerYes};
    outcome = run(tstest::handFixtureSystem(), grid);
    EXPECT_EQ(outcome.end, OptimisationEnd::Finished);
    EXPECT_EQ(outcome.runs, 26u);
    EXPECT_TRUE(lastBox().prompt.startsWith("26 HS-Simulationen getestet in 31 Msg_Calctime_Text_03\r\n"));

    // An estimate of 30 seconds or less is not asked about; one range of equal bounds runs once.
    steerStopwatch({0, 1});
    boxes.boxes.clear();
    outcome = run(tstest::handFixtureSystem(), ranges({{OptParameter::BuyPeriod, {14, 14}}}));
    EXPECT_FALSE(outcome.asked);
    EXPECT_EQ(outcome.runs, 1u);
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(Optimiser, TheEstimateTimesBatchesThatGrowUntilOneShowsThePace) {
    // Sixty-four runs on 4 threads: the first twelve take 0.01 seconds, too short to tell
    // the pace; the next forty-eight take 2.4 seconds, so the four left are estimated at 0.2
    // seconds. The gap between the batches (1 second) and what the caller did after the
    // last timed run (0.1 second) count in the wait but not in the pace.
    steerStopwatch({0, 0, 0.01, 1, 3.4, 3.5, 3.5, 4});
    const OptimisationOutcome outcome = run(averages(), ranges({{OptParameter::BuyPeriod, {5, 68}}}), "AAPL");
    EXPECT_EQ(outcome.end, OptimisationEnd::Finished);
    EXPECT_EQ(outcome.runs, 64u);
    EXPECT_FALSE(outcome.asked);
    EXPECT_DOUBLE_EQ(outcome.estimateSeconds, 0.2);
    EXPECT_DOUBLE_EQ(outcome.estimatedAfter, 3.5);
    EXPECT_DOUBLE_EQ(outcome.seconds, 4.0);
}

// 400 runs on 4 threads. The first twelve take 0.99 seconds: the 388 left would take 32
// seconds and be asked about, but a batch under a second is a few runs per thread, as long
// as its slowest thread. The next forty-eight take 2 seconds: the 340 left are estimated at
// 14.2 seconds, which is not asked about.
TEST_F(Optimiser, AnEstimateToBeAskedAboutComesFromABatchOfASecondAtLeast) {
    steerStopwatch({0, 0, 0.99, 1, 3, 3, 3, 20});
    const OptimisationOutcome outcome =
        run(tstest::handFixtureSystem(), ranges({{OptParameter::BuyPeriod, {5, 404}}}), "FIX");
    EXPECT_EQ(outcome.end, OptimisationEnd::Finished);
    EXPECT_EQ(outcome.runs, 400u);
    EXPECT_FALSE(outcome.asked);
    EXPECT_DOUBLE_EQ(outcome.estimateSeconds, 2.0 / 48.0 * 340.0);
    EXPECT_DOUBLE_EQ(outcome.estimatedAfter, 3.0);
    EXPECT_DOUBLE_EQ(outcome.seconds, 20.0);
    EXPECT_EQ(boxes.boxes.size(), 1u);  // the final message only
}

// The fault: "55 Minuten" were estimated for a run that took 43 seconds. The first timed
// runs ended when the caller's report after them returned, and that report brought up the
// progress window: its time counted as the time of ten runs. Here the clock moves only
// while the window works (100 seconds per report) and stands while the runs run: the
// runs take no time, none is estimated and nothing is asked, while the wait counts the
// window's time.
TEST_F(Optimiser, TheTimeTheProgressWindowTakesIsNoTimeOfTheRuns) {
    std::atomic<double> now{0.0};
    optimiser.Stopwatch = [&now] { return now.load(); };
    optimiser.progressIntervalMs = 60000;
    int reports = 0;
    const OptimisationOutcome outcome =
        run(tstest::handFixtureSystem(), ranges({{OptParameter::BuyPeriod, {5, 404}}}), "FIX",
            [&](std::size_t, std::size_t) {
                ++reports;
                now = now.load() + 100.0;
                return true;
            });
    EXPECT_EQ(outcome.end, OptimisationEnd::Finished);
    EXPECT_EQ(outcome.runs, 400u);
    EXPECT_FALSE(outcome.asked);
    EXPECT_DOUBLE_EQ(outcome.estimateSeconds, 0.0);
    ASSERT_GT(reports, 0);
    EXPECT_DOUBLE_EQ(outcome.seconds, 100.0 * reports);
    EXPECT_EQ(boxes.boxes.size(), 1u);  // the final message only
}

// The runs timed for the estimate: whole rounds of the threads, each batch spread over the
// grid (a run's cost can grow with its periods, and the first combinations have the
// shortest), the rest in loop order, each run once.
TEST(OptimiserTiming, TheTimedRunsAreWholeRoundsSpreadOverTheGridAndTheRestFollowsInLoopOrder) {
    const struct {
        std::size_t threads, first;
    } rounds[] = {{1, 10}, {2, 10}, {3, 12}, {4, 12}, {8, 16}, {16, 16}, {32, 32}, {0, 10}};
    for (const auto& r : rounds) EXPECT_EQ(Opt_First_Timed_Runs(10, r.threads), r.first) << r.threads;

    for (const std::size_t total : {std::size_t{1}, std::size_t{7}, std::size_t{1000}, std::size_t{998001}}) {
        OptRunOrder order(total);
        std::vector<std::size_t> all;
        for (std::size_t size = 16; order.Given() < total && all.size() < 20000; size *= 4) {
            const std::vector<std::size_t> timed = order.Next_Timed(size);
            ASSERT_EQ(timed.size(), std::min(size, total - (all.size())));
            // Every tenth of the grid holds about a tenth of a batch of a hundred and more.
            if (timed.size() >= 100 && total >= 1000) {
                std::array<std::size_t, 10> tenths{};
                for (const std::size_t at : timed) ++tenths[at * 10 / total];
                for (const std::size_t count : tenths)
                    EXPECT_NEAR(static_cast<double>(count), timed.size() / 10.0, timed.size() / 20.0) << total;
            }
            all.insert(all.end(), timed.begin(), timed.end());
        }
        const std::vector<std::size_t> rest = order.Rest();
        EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end())) << total;
        all.insert(all.end(), rest.begin(), rest.end());
        std::sort(all.begin(), all.end());
        ASSERT_EQ(all.size(), total);
        for (std::size_t k = 0; k < total; ++k) ASSERT_EQ(all[k], k) << total;
    }
}

TEST_F(Optimiser, TheWaitCountsTheCheckOfTheCombinationsButNotTheBoxesOnTheWay) {
    // The clock starts before the combinations are checked (0); the two problem boxes are
    // open from 5 to 6; the one run ends at 7 and the final message comes at 7.5.
    SimulationRecord system = tstest::handFixtureSystem();
    system.Check_ADD_STOP_LOSS = true;
    system.Combo_Stop_Loss_Typ = "Trailing";
    system.Combo_Verkauf_Bedingung[0] = "FIFTY-FIVE";
    steerStopwatch({0, 5, 6, 6, 7, 7, 7, 7.5});
    const OptimisationOutcome outcome = run(system, ranges({{OptParameter::BuyPeriod, {14, 14}}}));
    EXPECT_EQ(outcome.end, OptimisationEnd::Finished);
    EXPECT_EQ(boxes.boxes.size(), 3u);
    EXPECT_DOUBLE_EQ(outcome.estimatedAfter, 6.0);
    EXPECT_DOUBLE_EQ(outcome.seconds, 6.5);
    EXPECT_TRUE(lastBox().prompt.startsWith("1 HS-Simulationen getestet in 6 Msg_Calctime_Text_03\r\n"));
}

TEST_F(Optimiser, TheEstimateIsRoundedHalvesToEvenThenSplit) {
    texts.Msg_Calctime_Text_01 = "Geschätzte Rechenzeit: ";
    texts.Msg_Calctime_Text_02 = "Starten?";
    texts.Msg_Calctime_Text_03 = "Sekunden";
    EXPECT_EQ(Opt_Estimate_Question(texts, 150.5), "Geschätzte Rechenzeit: 2 Minuten und 30 Sekunden\r\nStarten?");
    EXPECT_EQ(Opt_Estimate_Question(texts, 151.5), "Geschätzte Rechenzeit: 2 Minuten und 32 Sekunden\r\nStarten?");
}

TEST_F(Optimiser, ACancelStopsHandingOutRunsAndKeepsThoseThatFinished) {
    optimiser.threads = 1;
    optimiser.progressIntervalMs = 1;
    int reports = 0;
    const OptimisationOutcome outcome =
        run(averages(), ranges({{OptParameter::BuyPeriod, {5, 40}}, {OptParameter::SellPeriod, {5, 20}}}), "AAPL",
            [&](std::size_t, std::size_t) { return ++reports < 2; });
    EXPECT_EQ(outcome.end, OptimisationEnd::Cancelled);
    EXPECT_LT(outcome.runs, outcome.combinations);
    EXPECT_EQ(optimiser.results.HS_Opt_Run_Count, static_cast<int>(outcome.runs));
    EXPECT_EQ(simPar1Column().size(), static_cast<qsizetype>(outcome.runs));
}

TEST_F(Optimiser, ACancelledOptimisationSaysSoAndThatItsBestIsOfTheRunsMade) {
    // The fault: after "Abbrechen" the final message read as a finished run's, "95897
    // HS-Simulationen getestet in 21 Sekunden ... Max. Gewinn ...", as if the best of the
    // whole grid had been found.
    optimiser.threads = 1;
    optimiser.progressIntervalMs = 1;
    const OptimiserRanges grid = ranges({{OptParameter::BuyPeriod, {5, 40}}, {OptParameter::SellPeriod, {5, 20}}});
    const struct {
        const char* file;  // "": the texts name themselves
        const char* first;
        const char* of;
        const char* tested;
        const char* best;
    } languages[] = {
        {"", "Msg_Optimisation_Cancelled_Text_01", "Msg_Optimisation_Cancelled_Text_02",
         "Msg_Optimisation_Cancelled_Text_03", "Msg_Optimisation_Cancelled_Text_04"},
        {"Language_GER.txt", "Optimierung abgebrochen: ", " von ", " HS-Simulationen getestet in ",
         "Das beste Ergebnis dieser HS-Simulationen wurde gefunden bei:"},
        {"Language_ENG.txt", "Optimisation cancelled: ", " of ", " trading-system simulations tested in ",
         "The best result of these simulations was found at:"},
    };
    for (const auto& language : languages) {
        if (*language.file) texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/" + language.file);
        boxes.boxes.clear();
        // "Abbrechen" once a run is made.
        const OptimisationOutcome outcome =
            run(averages(), grid, "AAPL", [&](std::size_t done, std::size_t) { return done == 0; });
        ASSERT_EQ(outcome.end, OptimisationEnd::Cancelled) << language.file;
        ASSERT_GT(outcome.runs, 0u) << language.file;
        ASSERT_LT(outcome.runs, outcome.combinations) << language.file;
        const OptimiserResults& r = optimiser.results;
        ASSERT_EQ(boxes.boxes.size(), 1u) << language.file;
        EXPECT_EQ(lastBox().title, "KORVALIN-VESKA");
        const QString prompt = lastBox().prompt;
        EXPECT_TRUE(prompt.startsWith(language.first + QString::number(outcome.runs) + language.of +
                                      QString::number(outcome.combinations) + language.tested))
            << prompt.toStdString();
        // The best is the best of the runs made.
        const double best = *std::max_element(r.Opt_Result_Total.begin(), r.Opt_Result_Total.end());
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(language.best) + "\r\nMax. Gewinn: " +
                                    Opt_Result_Text(kOptTotalResultRow, std::max(best, 0.0)) + "\r\n"))
            << prompt.toStdString();
        EXPECT_FALSE(prompt.contains("Das beste Ergebnis wurde gefunden bei:")) << prompt.toStdString();
    }
}

TEST_F(Optimiser, APortfolioRunIsOptimisedOnItsLastShare) {
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "AAPL\r\nNONE\r\nFIX\r\n");
    SimulationRecord system = tstest::handFixtureSystem();
    system.Check_RUN_ALL_STOCKS = true;
    system.Combo_Index = "^TEST";
    run(system, ranges({{OptParameter::BuyPeriod, {5, 6}}}), "AAPL");
    // The portfolio run leaves the statistics of FIX, its last share with prices.
    const SimulationRunOutcome single = module.runner.Run_HS_Simulation(system, "AAPL", parameters);
    EXPECT_EQ(optimiser.results.Opt_Result_Total[0], single.lastBacktest.statistics.HS_Total_Result);
    EXPECT_EQ(optimiser.results.Opt_Result_Total[0], -245.0);
}

// Runs whose profit factor has no finite value (no losing trade): "N/A" in their line, and
// the summary's maximum "N/A" (they rank highest); minimum, mean and deviation are those
// of the finite factors; the chart draws them at the top of the scale; nothing infinite
// enters a series.
TEST(OptimiserResults, AProfitFactorWithoutALossIsNAAndRanksHighest) {
    constexpr std::size_t kFactor = 2;
    OptimiserResults r;
    Start_Opt_Results(r);
    const struct {
        double factor;
        bool unbounded;
    } runs[] = {{1.5, false}, {17343.61, true}, {0.5, false}, {39199.61, true}};
    for (const auto& run : runs) {
        OptRunFigures figures{};
        figures[kFactor] = run.factor;
        figures.unbounded[kFactor] = run.unbounded;
        Record_Opt_Run(r, figures, 7);
    }
    Finish_Opt_Results(r);
    EXPECT_EQ(r.HS_Opt_Results_CSV().split("\r\n")[2].section(u',', 3, 3), "N/A");
    EXPECT_EQ(r.HS_Opt_Results_CSV().split("\r\n")[1].section(u',', 3, 3), "1.50");
    EXPECT_EQ(r.Opt_Result_Profit_Factor, (std::vector<double>{1.5, 0.0, 0.5, 0.0}));
    EXPECT_EQ(r.Opt_Max_Profit_Factor, 1.5);
    EXPECT_EQ(r.Opt_Min_Profit_Factor, 0.5);
    EXPECT_DOUBLE_EQ(r.Opt_Mean_Profit_Factor, 1.0);
    const std::vector<OptSummaryLabel> labels = Opt_Summary_Labels(r);
    const auto label = [&](const char* name) {
        for (const OptSummaryLabel& l : labels)
            if (l.objectName == QLatin1String(name)) return l.text;
        return QString();
    };
    EXPECT_EQ(label("Label_MAX_PROFITFAKTOR"), "N/A");
    EXPECT_EQ(label("Label_MIN_PROFITFAKTOR"), "0.50");
    EXPECT_EQ(label("Label_MITTEL_PROFITFAKTOR"), "1.00");
    EXPECT_EQ(label("Label_SA_PROFITFAKTOR"), "0.71");
    EXPECT_EQ(Opt_Chart_Percentages(r, kFactor, 4),
              (std::vector<float>{100.0f, 100.0f, static_cast<float>(0.5 / 1.5 * 100.0), 100.0f}));

    // Only such runs: every summary value of the factor is "N/A".
    Start_Opt_Results(r);
    OptRunFigures figures{};
    figures.unbounded[kFactor] = true;
    Record_Opt_Run(r, figures, 7);
    Finish_Opt_Results(r);
    for (const char* name :
         {"Label_MAX_PROFITFAKTOR", "Label_MIN_PROFITFAKTOR", "Label_MITTEL_PROFITFAKTOR", "Label_SA_PROFITFAKTOR"})
        for (const OptSummaryLabel& l : Opt_Summary_Labels(r))
            if (l.objectName == QLatin1String(name)) {
                EXPECT_EQ(l.text, "N/A") << name;
            }
}

TEST(OptimiserResults, TheStatisticsAreMeanAndSampleDeviationOfTheRuns) {
    OptimiserResults r;
    Start_Opt_Results(r);
    for (double total : {100.0, -20.0, 40.0}) {
        OptRunFigures figures{};
        figures[kOptTotalResultRow] = total;
        figures[2] = 1.5f;
        figures[3] = -1.0f;
        figures[6] = -5.0f;
        Record_Opt_Run(r, figures, 7);
    }
    Finish_Opt_Results(r);
    EXPECT_EQ(r.HS_Opt_Run_Count, 3);
    EXPECT_EQ(r.Opt_Max_Total, 100.0);
    EXPECT_EQ(r.Opt_Min_Total, -20.0);
    EXPECT_DOUBLE_EQ(r.Opt_Mean_Total, 40.0);
    EXPECT_DOUBLE_EQ(r.Opt_SD_Total, 60.0);
    EXPECT_EQ(r.Opt_SD_Profit_Factor, 0.0);
    // The maximum of the trade duration starts at 0, that of the expectancy far below.
    EXPECT_EQ(r.Opt_Max_Avg_Trade_Days, 0.0);
    EXPECT_EQ(r.Opt_Max_Expectancy, -5.0f);
    EXPECT_EQ(r.HS_Opt_Results_CSV().split("\r\n")[2], "7,0.000,-20.00,1.50,-1.00,0.00,0.00,-5.00,0.00");

    // No run: zeros rather than the start values.
    Start_Opt_Results(r);
    Finish_Opt_Results(r);
    const std::vector<OptSummaryLabel> labels = Opt_Summary_Labels(r);
    ASSERT_EQ(labels.size(), 32u);
    EXPECT_EQ(labels[4].objectName, "Label_MAX_ERGEBNIS");
    EXPECT_EQ(labels[4].text, "0.00");
    EXPECT_EQ(labels[0].text, "0.000");
}
