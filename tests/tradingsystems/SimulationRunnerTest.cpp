/*
 * Drives SimulationRunner::Run_HS_Simulation end to end over a temporary data folder. It covers
 * one share, a portfolio list, every stored system, and both of the latter at once, along with the
 * refusals made before any computing and the problem reports. The Runner fixture writes the hand
 * fixture prices as FIX and copies the AAPL and XOM price files. Its portfolio ^TEST also names
 * two shares that have no price file, and storeSystems adds three .SIM files in two folders.
 * Results are compared as the CSV text each run returns, and the batch tests run the same window
 * on one and on eight threads and require identical text and trade dates. Progress and
 * cancellation go through a callback that receives each RunningBacktest and returns whether to go
 * on.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "BacktestFixture.h"
#include "ModuleFixture.h"
#include "tradingsystems/SimFile.h"
#include "tradingsystems/SimulationResults.h"

using namespace tradingsystems;

namespace {

struct Runner : tstest::ModuleFixture {
    // runner is a reference into the fixture's module, so threads and progressIntervalMs set in a
    // test stay set for the runs that follow in it.
    SimulationRunner& runner = module.runner;
    IndicatorParameters parameters = tstest::defaultParameters();

    Runner() {
        folder.writeFile("DATA/Kurse/FIX.csv",
                         tstest::priceFileText(tstest::kFixtureStart, tstest::handFixtureCloses()));
        copyTestFile("DATA/Kurse/AAPL.csv");
        copyTestFile("DATA/Kurse/XOM.csv");
        // NONE1 and none2 have no price file, so a portfolio run over ^TEST skips them and keeps
        // FIX, AAPL and XOM.
        folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "FIX\r\nNONE1\r\nAAPL\r\nnone2\r\nXOM\r\n");
    }
    SimulationRunOutcome run(const SimulationRecord& record, const QString& symbol = "FIX") {
        // Symbols can be passed in lower case, such as "fix" or "aapl", and still find the
        // upper-case price files; the result lines name them in upper case.
        return runner.Run_HS_Simulation(record, symbol, parameters);
    }
    // A system over moving averages that trades often on the real shares.
    static SimulationRecord averages(const char* fast, const char* slow) {
        // Both rows compare the simple average of period fast with that of period slow: buying on
        // "Durchstösst von oben" and selling on "Durchstösst von unten", over an analysis period
        // of 3000 days.
        SimulationRecord r;
        r.Combo_Kauf_Indikator[0] = "GD(EINFACH)";
        r.Combo_Kauf_Indikator_Periode[0] = fast;
        r.Combo_Kauf_Bedingung[0] = "Durchstösst von oben";
        r.Combo_Kauf_Parameter[0] = "GD(EINFACH)";
        r.Combo_Kauf_Parameter_Periode[0] = slow;
        r.Combo_Verkauf_Indikator[0] = "GD(EINFACH)";
        r.Combo_Verkauf_Indikator_Periode[0] = fast;
        r.Combo_Verkauf_Bedingung[0] = "Durchstösst von unten";
        r.Combo_Verkauf_Parameter[0] = "GD(EINFACH)";
        r.Combo_Verkauf_Parameter_Periode[0] = slow;
        r.Text_Analyse_Zeitraum = "3000";
        return r;
    }
    // Three stored systems: two oscillators and one band system.
    void storeSystems() {
        // Trendfollower is created empty; an all-systems run still gives only the three systems
        // below, so an empty folder adds no line.
        QDir().mkpath(path("DATA/HANDELS_SIM/Trendfollower"));
        const std::pair<const char*, SimulationRecord> systems[] = {
            {"DATA/HANDELS_SIM/Oscillators/A.SIM", averages("10", "30")},
            {"DATA/HANDELS_SIM/Oscillators/B.SIM", averages("5", "20")},
            {"DATA/HANDELS_SIM/Bands/C.SIM", averages("20", "60")},
        };
        // Each system is stored as its SIM_File_Text in UTF-8 with a closing CRLF.
        for (const auto& [file, record] : systems) folder.writeFile(file, SIM_File_Text(record).toUtf8() + "\r\n");
    }
};

}  // namespace

TEST_F(Runner, ASingleRunGivesTheTradeListOfTheShareShown) {
    const SimulationRecord system = tstest::handFixtureSystem();
    // A single run over "fix" gives one backtest ending at 9755. Its CSV is the trade list itself,
    // three lines for the header and two trades, and no message box appears.
    const SimulationRunOutcome outcome = run(system, "fix");
    EXPECT_EQ(outcome.refusal, RunRefusal::None);
    EXPECT_EQ(outcome.mode, RunMode::Single);
    EXPECT_EQ(outcome.backtests, 1);
    EXPECT_EQ(outcome.lastBacktest.statistics.End_Capital, 9755.0);
    EXPECT_EQ(outcome.HS_Results_CSV, Trade_List_Text(outcome.lastBacktest));
    EXPECT_EQ(outcome.HS_Results_CSV.count("\r\n"), 3);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Runner, WhatTheRunRefusesBeforeAnythingIsComputed) {
    // Each case changes one field of the hand fixture system, and the loop below requires a
    // refusal before any backtest. The expected prompts spell the message keys with the inserted
    // values and CRLF between them.
    struct Case {
        const char* what;
        void (*change)(SimulationRecord&);
        RunRefusal refusal;
        const char* title;
        const char* prompt;
    } cases[] = {
        {"capital 999", [](SimulationRecord& r) { r.TXT_Startkapital = "999"; }, RunRefusal::TooLittleCapital,
         "Msg_To_Little_Capital_Header", "Msg_To_Little_Capital_Text_01\r\nMsg_To_Little_Capital_Text_02"},
        {"capital of twenty nines", [](SimulationRecord& r) { r.TXT_Startkapital = "99999999999999999999"; },
         RunRefusal::TooMuchCapital, "Msg_Number_Too_Large_Header",
         "Msg_Number_Too_Large_Text_01Start-KapitalMsg_Number_Too_Large_Text_0210000000"},
        {"buy fee of twenty nines", [](SimulationRecord& r) { r.Text_HS_KAUFGebühr = "99999999999999999999"; },
         RunRefusal::FeeTooLarge, "Msg_Number_Too_Large_Header",
         "Msg_Number_Too_Large_Text_01Trading-Gebühren pro KaufMsg_Number_Too_Large_Text_021000000"},
        {"sell fee above the largest price", [](SimulationRecord& r) { r.Text_HS_VERKAUFGebühr = "1000000.01"; },
         RunRefusal::FeeTooLarge, "Msg_Number_Too_Large_Header",
         "Msg_Number_Too_Large_Text_01Trading-Gebühren pro VerkaufMsg_Number_Too_Large_Text_021000000"},
        {"no portfolio",
         [](SimulationRecord& r) {
             // A name of blanks alone counts as no portfolio at all, a refusal distinct from a
             // name that has no list file.
             r.Check_RUN_ALL_STOCKS = true;
             r.Combo_Index = "  ";
         },
         RunRefusal::NoPortfolioName, "Msg_Portfolio_Does_Not_Exist_Header",
         "Msg_Portfolio_Does_Not_Exist_Text_02\r\nMsg_Wrong_Entry_Text_02"},
        {"missing portfolio",
         [](SimulationRecord& r) {
             // A name with no list file is refused with that name inside the prompt.
             r.Check_RUN_ALL_STOCKS = true;
             r.Combo_Index = "^GONE";
         },
         RunRefusal::PortfolioMissing, "Msg_Portfolio_Does_Not_Exist_Header",
         "Msg_Portfolio_Does_Not_Exist_Text_01^GONE\r\nMsg_Wrong_Entry_Text_02"},
        {"buy period 1", [](SimulationRecord& r) { r.Combo_Kauf_Indikator_Periode[0] = "1"; },
         RunRefusal::BuyIndicatorPeriod, "Msg_Wrong_Entry_Header",
         "Msg_Invalid_Buy_Periode_Indikator_Text_01\r\nMsg_Wrong_Entry_Text_02"},
        {"buy parameter period 0", [](SimulationRecord& r) { r.Combo_Kauf_Parameter_Periode[0] = "0"; },
         RunRefusal::BuyParameterPeriod, "Msg_Wrong_Entry_Header",
         "Msg_Invalid_Buy_Periode_Parameter_Text_01\r\nMsg_Wrong_Entry_Text_02"},
        {"analysis period 1", [](SimulationRecord& r) { r.Text_Analyse_Zeitraum = "1"; }, RunRefusal::AnalysisPeriod,
         "Msg_Wrong_Entry_Header", "Msg_Invalid_Stockdays_Amount_Text_01\r\nMsg_Wrong_Entry_Text_02"},
        // A box the run reads that holds no number of its form is named; before, the text's
        // leading number ran ("14a" as 14, "10,5" as 10, "" as 0).
        {"buy parameter period text", [](SimulationRecord& r) { r.Combo_Kauf_Parameter_Periode[0] = "14a"; },
         RunRefusal::NotANumber, "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Not_A_Number_Text_0114aMsg_Box_Not_A_Number_Text_02Kauf-Bedingungen (Indikatoren): "
         "PeriodeMsg_Box_Not_A_Number_Text_03Msg_Box_Takes_Whole"},
        {"analysis period empty", [](SimulationRecord& r) { r.Text_Analyse_Zeitraum = " "; }, RunRefusal::NotANumber,
         "Msg_Box_Not_A_Number_Header", "Msg_Box_Empty_Text_01Analyse-ZeitraumMsg_Box_Empty_Text_02"},
        {"capital with a comma after grouping", [](SimulationRecord& r) { r.TXT_Startkapital = "20.000.5"; },
         RunRefusal::NotANumber, "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Not_A_Number_Text_0120.000.5Msg_Box_Not_A_Number_Text_02Start-KapitalMsg_Box_Not_A_Number_Text_"
         "03Msg_Box_Takes_Decimal"},
        // An operand box the run reads that names no operand (and, a parameter, holds no
        // number) is named; before, the message named only the text and the run went on
        // with a condition that never held.
        {"buy parameter that is no operand and no number", [](SimulationRecord& r) { r.Combo_Kauf_Parameter[0] = "½"; },
         RunRefusal::NotAnOperand, "Msg_Box_Not_An_Operand_Header",
         "Msg_Box_Not_An_Operand_Text_01Kauf-Bedingungen (Indikatoren): ParameterMsg_Box_Not_An_Operand_Text_02½"
         "Msg_Box_Not_An_Operand_Text_03Msg_Box_Takes_Operand_Or_Number"},
        {"empty sell indicator", [](SimulationRecord& r) { r.Combo_Verkauf_Indikator[0] = ""; },
         RunRefusal::NotAnOperand, "Msg_Box_Not_An_Operand_Header",
         "Msg_Box_Not_An_Operand_Text_01Verkauf-Bedingungen (Indikatoren): IndikatorMsg_Box_Not_An_Operand_Text_02"
         "Msg_Box_Not_An_Operand_Text_03Msg_Box_Takes_Operand"},
        {"sell period of the second condition",
         [](SimulationRecord& r) {
             // The second sell row is only checked while its box is ticked. "10,5" is not a whole
             // number, so the prompt names that row's period and asks for a whole number.
             r.Check_2te_VERKAUF_Bedingung = true;
             r.Combo_Verkauf_Indikator_Periode[1] = "10,5";
         },
         RunRefusal::NotANumber, "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Not_A_Number_Text_0110,5Msg_Box_Not_A_Number_Text_022te Verkauf-Bedingung: "
         "PeriodeMsg_Box_Not_A_Number_Text_03Msg_Box_Takes_Whole"},
        {"a threshold with an exponent", [](SimulationRecord& r) { r.Combo_Kauf_Parameter[0] = "1e3"; },
         RunRefusal::NotANumber, "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Not_A_Number_Text_011e3Msg_Box_Not_A_Number_Text_02Kauf-Bedingungen "
         "(Indikatoren): ParameterMsg_Box_Not_A_Number_Text_03Msg_Box_Takes_Signed_Decimal"},
        {"stop-loss per cent",
         [](SimulationRecord& r) {
             // "5%" is refused only because the stop-loss is on with its default per-cent type,
             // which reads this box.
             r.Check_ADD_STOP_LOSS = true;
             r.Combo_STOPLOSS_PCT = "5%";
         },
         RunRefusal::NotANumber, "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Not_A_Number_Text_015%Msg_Box_Not_A_Number_Text_02Stop-Loss "
         "berücksichtigenMsg_Box_Not_A_Number_Text_03Msg_Box_Takes_Decimal"},
        {"time exit without days",
         [](SimulationRecord& r) {
             // An empty days box under the time exit gets the empty-box message, though the
             // refusal is still NotANumber.
             r.Option_EXIT_TYP = 1;
             r.Combo_EXIT_Zeitlich = "";
         },
         RunRefusal::NotANumber, "Msg_Box_Not_A_Number_Header",
         "Msg_Box_Empty_Text_01Verkauf-Bedingungen (Zeitlich): Tage nach KaufMsg_Box_Empty_Text_02"},
    };
    // A refused run must do no backtest, return empty CSV and show exactly one information box;
    // the box list is cleared per case so the count is per run.
    for (const Case& c : cases) {
        SimulationRecord record = tstest::handFixtureSystem();
        c.change(record);
        boxes.boxes.clear();
        const SimulationRunOutcome outcome = run(record);
        EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
        EXPECT_EQ(outcome.backtests, 0) << c.what;
        EXPECT_TRUE(outcome.HS_Results_CSV.isEmpty()) << c.what;
        ASSERT_EQ(boxes.boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes.boxes[0].title, c.title) << c.what;
        EXPECT_EQ(boxes.boxes[0].prompt, c.prompt) << c.what;
        EXPECT_EQ(boxes.boxes[0].style, platform::MsgStyleInformation);
    }
    // The limits themselves run.
    for (const char* capital : {"1000", "10000000"}) {
        SimulationRecord record = tstest::handFixtureSystem();
        record.TXT_Startkapital = capital;
        EXPECT_EQ(run(record).refusal, RunRefusal::None) << capital;
    }
    for (const char* fee : {"0", "1000000"}) {
        SimulationRecord record = tstest::handFixtureSystem();
        record.Text_HS_KAUFGebühr = record.Text_HS_VERKAUFGebühr = fee;
        EXPECT_EQ(run(record).refusal, RunRefusal::None) << fee;
    }
    for (const char* period : {"2", " 14 "}) {
        SimulationRecord record = tstest::handFixtureSystem();
        record.Combo_Kauf_Indikator_Periode[0] = period;
        EXPECT_EQ(run(record).refusal, RunRefusal::None) << period;
    }
}

TEST_F(Runner, APortfolioRunHasOneLinePerShareWithAPriceFileInListOrder) {
    SimulationRecord system = tstest::handFixtureSystem();
    system.Check_RUN_ALL_STOCKS = true;
    system.Combo_Index = "^TEST";
    // Splitting on CRLF gives five parts: the header, one line per share with a price file in list
    // order, and the empty text after the last line end.
    const SimulationRunOutcome outcome = run(system);
    EXPECT_EQ(outcome.mode, RunMode::Portfolio);
    EXPECT_EQ(outcome.Portfolio_Symbols, QStringList({"FIX", "AAPL", "XOM"}));
    const QStringList lines = outcome.HS_Results_CSV.split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], Results_Table_Header());
    // The FIX line begins as in the results test, so a share in a portfolio gives the same figures
    // as alone.
    EXPECT_TRUE(lines[1].startsWith("User-defined,FIX,0.60,-245,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("User-defined,AAPL,"));
    EXPECT_TRUE(lines[3].startsWith("User-defined,XOM,"));
    EXPECT_EQ(lines[4], "");
    // The last backtest in run order (XOM) is the one left for the result tab.
    EXPECT_EQ(lines[3] + "\r\n", Result_Line("User-defined", "XOM", outcome.lastBacktest, clock.today(), true));
    EXPECT_EQ(outcome.lastBacktest.HS_Analysis_Days, 20);
}

TEST_F(Runner, EveryStoredSystemRunsWithItsOwnPeriods) {
    storeSystems();
    SimulationRecord window = averages("40", "60");
    window.Check_RUN_ALL_HS = true;
    // With every stored system ticked, the window's own periods of 40 and 60 are not used: each
    // line is named after its .SIM file.
    const SimulationRunOutcome outcome = run(window, "aapl");
    EXPECT_EQ(outcome.mode, RunMode::AllSystems);
    const QStringList lines = outcome.HS_Results_CSV.split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith("A.SIM,AAPL,"));
    EXPECT_TRUE(lines[2].startsWith("B.SIM,AAPL,"));
    EXPECT_TRUE(lines[3].startsWith("C.SIM,AAPL,"));
    // B's line is what B gives on its own.
    SimulationRecord b = averages("5", "20");
    const SimulationRunOutcome alone = run(b, "AAPL");
    // Run alone and written as a stored system, B gives the very same line.
    EXPECT_EQ(lines[2] + "\r\n", Result_Line("B.SIM", "AAPL", alone.lastBacktest, clock.today(), false));
    // A and B differ from the profit factor on, so each stored system trades with its own periods.
    EXPECT_NE(lines[1].section(u',', 2), lines[2].section(u',', 2));
}

TEST_F(Runner, TheProgressNamesTheShareAndTheSystemBegunLast) {
    // Share 3, system 2 of 25.
    EXPECT_EQ(Running_Backtest_Caption(RunMode::AllSystemsPortfolio, 3, "ABC", 1, 25, "/p/Other/X.SIM"),
              " 3. ABC HS=  2 / 25   /p/Other/X.SIM");
    // Without a portfolio the share part and the counts are left out, leaving the fixed " HS=    "
    // before the path.
    EXPECT_EQ(Running_Backtest_Caption(RunMode::AllSystems, 0, "ABC", 1, 25, "/p/Other/X.SIM"),
              " HS=    /p/Other/X.SIM");
    EXPECT_EQ(Running_Backtest_Caption(RunMode::Portfolio, 0, "ABC", 0, 1, ""), " 0. ABC");

    // The last report comes when every backtest is done: the last share with the last
    // system.
    storeSystems();
    const QString c = path("DATA/HANDELS_SIM/Bands/C.SIM");
    const struct {
        bool allSystems, portfolio;
        const char *caption, *symbol, *system;
    } cases[] = {
        {true, true, " 2. XOM HS=  3 / 3   ", "XOM", "C.SIM"},
        {true, false, " HS=    ", "AAPL", "C.SIM"},
        {false, true, " 2. XOM", "XOM", "User-defined"},
    };
    // For each mode the callback keeps the last RunningBacktest it is given. That must name the
    // last share, XOM from ^TEST or AAPL alone, and the last system, C.SIM or "User-defined" for
    // the window's own system; in all-systems modes the caption ends with C's full path.
    for (const auto& k : cases) {
        SimulationRecord window = averages("10", "30");
        window.Check_RUN_ALL_HS = k.allSystems;
        window.Check_RUN_ALL_STOCKS = k.portfolio;
        window.Combo_Index = "^TEST";
        RunningBacktest last;
        std::size_t reports = 0;
        runner.Run_HS_Simulation(window, "aapl", parameters,
                                 [&](std::size_t, std::size_t, const RunningBacktest& running) {
                                     last = running;
                                     ++reports;
                                     return true;
                                 });
        ASSERT_GT(reports, 0u) << k.caption;
        EXPECT_EQ(last.caption, k.allSystems ? QString(k.caption) + c : QString(k.caption));
        EXPECT_EQ(last.symbol, k.symbol);
        EXPECT_EQ(last.system, k.system);
    }
}

TEST_F(Runner, AProblemOfTheSystemIsReportedOncePerRun) {
    // A Trailing stop-loss type and the unknown sell condition "FIFTY-FIVE" do not refuse the run.
    // All three shares run, and each problem is shown once for the whole run, the wrong entry
    // first.
    SimulationRecord system = tstest::handFixtureSystem();
    system.Check_RUN_ALL_STOCKS = true;
    system.Combo_Index = "^TEST";
    system.Check_ADD_STOP_LOSS = true;
    system.Combo_Stop_Loss_Typ = "Trailing";
    system.Combo_Verkauf_Bedingung[0] = "FIFTY-FIVE";
    const SimulationRunOutcome outcome = run(system);
    EXPECT_EQ(outcome.backtests, 3);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].title, "Msg_Wrong_Entry_Header");
    EXPECT_EQ(boxes.boxes[0].prompt, "Msg_Wrong_Entry_Text_01FIFTY-FIVE\r\nMsg_Wrong_Entry_Text_02");
    EXPECT_EQ(boxes.boxes[1].title, "Msg_Invalid_Stop_Loss_Header");
    EXPECT_EQ(boxes.boxes[1].prompt, "Msg_Invalid_Stop_Loss_Text_01\r\nMsg_Please_Verify_Selection_Text_01");
}

TEST_F(Runner, TheBatchGivesTheSameResultsOnOneAndOnEightThreads) {
    storeSystems();
    // ^MANY names seven entries with repeats, each run again, so three systems give 3 × 7 = 21
    // backtests.
    folder.writeFile("DATA/PORTFOLIOS/^MANY.List", "AAPL\r\nXOM\r\nFIX\r\nXOM\r\nAAPL\r\nFIX\r\nAAPL\r\n");
    SimulationRecord window = averages("10", "30");
    window.Check_RUN_ALL_HS = true;
    window.Check_RUN_ALL_STOCKS = true;
    window.Combo_Index = "^MANY";
    // threads is set on the runner between runs; the text and trade dates must match exactly, so
    // the result order cannot depend on which thread finishes first.
    runner.threads = 1;
    const SimulationRunOutcome one = run(window);
    runner.threads = 8;
    const SimulationRunOutcome eight = run(window);
    EXPECT_EQ(one.mode, RunMode::AllSystemsPortfolio);
    EXPECT_EQ(one.backtests, 21);
    EXPECT_EQ(one.HS_Results_CSV, eight.HS_Results_CSV);
    EXPECT_EQ(tstest::tradeDates(one.lastBacktest), tstest::tradeDates(eight.lastBacktest));
    // System by system, each over the portfolio in list order.
    const QStringList lines = one.HS_Results_CSV.split("\r\n");
    EXPECT_TRUE(lines[1].startsWith("A.SIM,AAPL,"));
    EXPECT_TRUE(lines[7].startsWith("A.SIM,AAPL,"));
    EXPECT_TRUE(lines[8].startsWith("B.SIM,AAPL,"));
    EXPECT_TRUE(lines[21].startsWith("C.SIM,AAPL,"));
    // The first and last AAPL lines of A agree from the share on, so a repeated share gives the
    // same result each time.
    EXPECT_EQ(lines[1].section(u',', 1), lines[7].section(u',', 1));
}

TEST_F(Runner, ManySystemsOnFewSharesGiveTheSameResultsOnOneAndOnEightThreads) {
    // Few shares for many threads: each share's systems are split into groups.
    storeSystems();
    // Ten more systems with fast periods from 3 to 12 and slow from 25 to 52 (for k = 9: 12 and
    // 52) make 13 stored systems in all.
    for (int k = 0; k < 10; ++k)
        folder.writeFile(QStringLiteral("DATA/HANDELS_SIM/Trendfollower/T%1.SIM").arg(k),
                         SIM_File_Text(averages(QByteArray::number(3 + k).constData(), QByteArray::number(25 + 3 * k).constData())).toUtf8() + "\r\n");
    folder.writeFile("DATA/PORTFOLIOS/^TWO.List", "XOM\r\nAAPL\r\n");
    SimulationRecord window = averages("10", "30");
    window.Check_RUN_ALL_HS = true;
    for (const bool portfolio : {false, true}) {
        window.Check_RUN_ALL_STOCKS = portfolio;
        window.Combo_Index = "^TWO";
        runner.threads = 1;
        const SimulationRunOutcome one = run(window, "AAPL");
        runner.threads = 8;
        const SimulationRunOutcome eight = run(window, "AAPL");
        // One share gives 13 backtests and ^TWO's two shares give 26.
        EXPECT_EQ(one.backtests, portfolio ? 26 : 13);
        EXPECT_EQ(one.HS_Results_CSV, eight.HS_Results_CSV);
        EXPECT_EQ(tstest::tradeDates(one.lastBacktest), tstest::tradeDates(eight.lastBacktest));
    }
}

TEST_F(Runner, ACancelledRunKeepsTheLinesOfTheFinishedBacktestsInOrder) {
    QString many;
    // Three hundred entries on two threads with a 1 ms progress interval leave time to cancel
    // before the end.
    for (int i = 0; i < 300; ++i) many += "AAPL\r\n";
    folder.writeFile("DATA/PORTFOLIOS/^LONG.List", many.toUtf8());
    SimulationRecord window = averages("10", "30");
    window.Check_RUN_ALL_STOCKS = true;
    window.Combo_Index = "^LONG";
    runner.threads = 2;
    runner.progressIntervalMs = 1;
    std::size_t reportedTotal = 0;
    const SimulationRunOutcome outcome = runner.Run_HS_Simulation(
        window, "FIX", parameters, [&](std::size_t, std::size_t total, const RunningBacktest&) {
            reportedTotal = total;
            // Returning false at the first report cancels the run, yet the total reported is
            // already the full 300.
            return false;
        });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(reportedTotal, 300u);
    EXPECT_LT(outcome.backtests, 300);
    // The CSV holds the header plus exactly one line per finished backtest, so a cancelled run
    // leaves no gaps or partial lines.
    EXPECT_EQ(outcome.HS_Results_CSV.count("\r\n"), outcome.backtests + 1);
}
