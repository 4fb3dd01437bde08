// Every number box of the trading-system window, typed into as a user types and run with
// "Simulation": the number the text reads as is what the backtest uses and what the .SIM
// file stores, read back through the program's loader; a text that is no number of the box's
// form is refused by one message naming the box, and nothing is run or stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "BacktestFixture.h"
#include "SimulationBench.h"
#include "platform/gui/CommonDialog.h"
#include "shell/LanguageTexts.h"
#include "support/ProgramFolderFixture.h"
#include "support/TypedNumbers.h"
#include "support/TypedText.h"
#include "tradingsystems/SimFile.h"
#include "tradingsystems/TradingSystemSetup.h"
#include "tradingsystems/OperandTable.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

using namespace tradingsystems;

namespace {

// What a run does with a typed text.
enum class Outcome {
    Used,        // runs with `value`
    NotANumber,  // refused: no number the box takes
    Empty,       // refused: the box is empty
    Ambiguous,   // refused: two numbers, grouped thousands or a decimal point
    TooLittle,   // the start capital's own check: below 1000
    NoOperand,   // a parameter box with no operand's name and no number: refused, and a save keeps it
};

struct Typed {
    const char* text;
    Outcome outcome;
    double value = 0;
};

// The cases every box is typed with, by the box's form, and the box's own.
std::vector<Typed> cases(testsupport::NumberForm form, std::initializer_list<Typed> own) {
    return testsupport::typedRows<Typed>(form, Outcome::Used, Outcome::NotANumber, Outcome::Empty, Outcome::Ambiguous,
                                         own);
}

const std::vector<Typed> kWhole =
    cases(testsupport::kWholeNumber, {{"15", Outcome::Used, 15}, {"1.000.000", Outcome::Used, 1e6}});
// "2,125" can mean 2125 or 2.125; "2,1250" is stored as 2.125 and read back so, never as the
// 2125 a German user means by "2.125". (The last row is a number: the stop-loss box keeps it
// for the boxes after it.)
const std::vector<Typed> kDecimal = cases(testsupport::kDecimalNumber, {{"7", Outcome::Used, 7},
                                                                        {"2,125", Outcome::Ambiguous},
                                                                        {"2,1250", Outcome::Used, 2.125}});
// A fee left empty books no fee.
const std::vector<Typed> kFee = cases(testsupport::kDecimalNumber, {{"", Outcome::Used, 0}, {"7", Outcome::Used, 7}});
// The start capital is at least 1000.
const std::vector<Typed> kCapital = cases(testsupport::kDecimalNumber, {{"10,5", Outcome::TooLittle},
                                                                        {"10.5", Outcome::TooLittle},
                                                                        {"20.000,5", Outcome::Used, 20000.5},
                                                                        {"10.000,00", Outcome::Used, 10000},
                                                                        {"12000", Outcome::Used, 12000}});
// A parameter is an operand's name or a number with a sign.
const std::vector<Typed> kParameter =
    cases(testsupport::kSignedDecimalNumber,
          {{"", Outcome::NoOperand},
           {"7", Outcome::Used, 7},
           {"-1,125", Outcome::Ambiguous},
           {"-1,1250", Outcome::Used, -1.125}});

struct NumberBoxes : ::testing::Test, testsupport::ProgramFolderFixture {
    std::unique_ptr<SimulationBench> app;

    NumberBoxes() {
        folder.writeFile("DATA/Kurse/FIX.csv",
                         tstest::priceFileText(tstest::kFixtureStart, tstest::handFixtureCloses()));
        app =
            std::make_unique<SimulationBench>(std::move(services.services), folder.programPath(), folder.configPath());
        app->indicatorSettings.Load_Indicator_Settings();
        const QString german = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
        app->texts.Load_Message_Texts(german);
        app->texts.Load_Other_Texts(german);
        app->currentShare = "FIX";
    }
    Frm_SIMULATION& w() { return app->window(); }
    SimulationModule& module() { return app->tradingSystems; }

    // The hand fixture's system with every condition row in use, each comparing the close
    // with a moving average, so that every period box is read; the stop-loss is on.
    void enterSystem() {
        Frm_SIMULATION& window = w();
        window.Check_SHOW_IN_CHART->setChecked(false);
        window.Option_EXIT_TYP[0]->click();
        window.Check_2te_KAUF_Bedingung->setChecked(true);
        window.Check_2te_VERKAUF_Bedingung->setChecked(true);
        window.Check_ADD_STOP_LOSS->setChecked(true);
        for (QComboBox* box : {window.Combo_Kauf_Indikator[0], window.Combo_Kauf_Indikator[1],
                               window.Combo_Verkauf_Indikator[0], window.Combo_Verkauf_Indikator[1]})
            box->setEditText("CLOSE");
        for (QComboBox* box : {window.Combo_Kauf_Parameter[0], window.Combo_Kauf_Parameter[1],
                               window.Combo_Verkauf_Parameter[0], window.Combo_Verkauf_Parameter[1]})
            box->setEditText("GD(EINFACH)");
        window.TXT_Startkapital->setText("10000");
        window.Text_HS_KAUFGebühr->setText("5");
        window.Text_HS_VERKAUFGebühr->setText("5");
        window.Text_Analyse_Zeitraum->setText("20");
    }

    // The window shown and active, as the user's click into it makes it.
    void showActive() {
        w().show();
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
    }

    // The user clicks into the box, selects what it holds and types over it; the keys go to
    // the box that has the focus (an editable combo box itself, which hands them to its line
    // edit).
    void typeOver(QWidget* box, const QString& text) {
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        ASSERT_EQ(testsupport::focusInto(box), box) << box->objectName().toStdString();
        testsupport::typeOrPasteOver(box, text, false);
    }

    // As typeOver, for any text: each character goes to the box as the key a keyboard of its
    // script sends ("½", "١٢", "ä"), which the test library's ASCII keys cannot name.
    void typeAnyTextOver(QWidget* box, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(typeOver(box, QString()));
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    QString savePath() const { return folder.programPath() + "/DATA/HANDELS_SIM/Other/Typed.SIM"; }
    // MENU_SIM_SPEICHERN with the dialog answered by the path.
    void save() {
        QFile::remove(savePath());
        w().CommonDialog1->chooser = [this](CommonDialog::Mode, const CommonDialog&) { return savePath(); };
        w().MENU_SIM_SPEICHERN->trigger();
    }
};

// A number box of the window: its tab, what the box's use needs, the number the run used
// (from the last backtest or the system the run compiled) and whether the .SIM file holds it.
struct Box {
    const char* name;
    int tab;
    const std::vector<Typed>* cases;
    std::function<QWidget*(Frm_SIMULATION&)> control;
    std::function<double(const BacktestResult&, const TradingSystemSetup&)> used;
    bool stored = false;
    std::function<void(Frm_SIMULATION&)> prepare = {};
};

const std::vector<Box>& numberBoxes() {
    using W = Frm_SIMULATION;
    using R = const BacktestResult&;
    using S = const TradingSystemSetup&;
    static const std::vector<Box> list{
        {"TXT_Startkapital", 0, &kCapital, [](W& w) { return w.TXT_Startkapital; },
         [](R r, S) { return r.statistics.Start_Capital; }},
        {"Text_HS_KAUFGebühr", 0, &kFee, [](W& w) { return w.Text_HS_KAUFGebühr; },
         [](R r, S) { return r.statistics.HS_Fee_Buy; }},
        {"Text_HS_VERKAUFGebühr", 0, &kFee, [](W& w) { return w.Text_HS_VERKAUFGebühr; },
         [](R r, S) { return r.statistics.HS_Fee_Sell; }},
        {"Text_Analyse_Zeitraum", 0, &kWhole, [](W& w) { return w.Text_Analyse_Zeitraum; },
         [](R, S s) { return s.analysisDays; }},
        {"Combo_Kauf_Indikator_Periode_0", 1, &kWhole, [](W& w) { return w.Combo_Kauf_Indikator_Periode[0]; },
         [](R, S s) { return s.buy[0].indicator.period; }, true},
        {"Combo_Kauf_Parameter_0", 1, &kParameter, [](W& w) { return w.Combo_Kauf_Parameter[0]; },
         [](R, S s) { return s.buy[0].parameter.number; }, true},
        {"Combo_Kauf_Parameter_Periode_0", 1, &kWhole, [](W& w) { return w.Combo_Kauf_Parameter_Periode[0]; },
         [](R, S s) { return s.buy[0].parameter.period; }, true},
        {"Combo_Kauf_Indikator_Periode_1", 1, &kWhole, [](W& w) { return w.Combo_Kauf_Indikator_Periode[1]; },
         [](R, S s) { return s.buy[1].indicator.period; }, true},
        {"Combo_Kauf_Parameter_1", 1, &kParameter, [](W& w) { return w.Combo_Kauf_Parameter[1]; },
         [](R, S s) { return s.buy[1].parameter.number; }, true},
        {"Combo_Kauf_Parameter_Periode_1", 1, &kWhole, [](W& w) { return w.Combo_Kauf_Parameter_Periode[1]; },
         [](R, S s) { return s.buy[1].parameter.period; }, true},
        {"Combo_Verkauf_Indikator_Periode_0", 2, &kWhole, [](W& w) { return w.Combo_Verkauf_Indikator_Periode[0]; },
         [](R, S s) { return s.sell[0].indicator.period; }, true},
        {"Combo_Verkauf_Parameter_0", 2, &kParameter, [](W& w) { return w.Combo_Verkauf_Parameter[0]; },
         [](R, S s) { return s.sell[0].parameter.number; }, true},
        {"Combo_Verkauf_Parameter_Periode_0", 2, &kWhole, [](W& w) { return w.Combo_Verkauf_Parameter_Periode[0]; },
         [](R, S s) { return s.sell[0].parameter.period; }, true},
        {"Combo_Verkauf_Indikator_Periode_1", 2, &kWhole, [](W& w) { return w.Combo_Verkauf_Indikator_Periode[1]; },
         [](R, S s) { return s.sell[1].indicator.period; }, true},
        {"Combo_Verkauf_Parameter_1", 2, &kParameter, [](W& w) { return w.Combo_Verkauf_Parameter[1]; },
         [](R, S s) { return s.sell[1].parameter.number; }, true},
        {"Combo_Verkauf_Parameter_Periode_1", 2, &kWhole, [](W& w) { return w.Combo_Verkauf_Parameter_Periode[1]; },
         [](R, S s) { return s.sell[1].parameter.period; }, true},
        {"Combo_STOPLOSS_PCT", 2, &kDecimal, [](W& w) { return w.Combo_STOPLOSS_PCT; },
         [](R, S s) { return s.stopValue; }, true},
        {"Combo_EXIT_Zeitlich", 2, &kWhole, [](W& w) { return w.Combo_EXIT_Zeitlich; },
         [](R, S s) { return s.exitDays; }, false, [](W& w) { w.Option_EXIT_TYP[1]->click(); }},
    };
    return list;
}

// A count of days (a period, the analysis period, the time exit) is taken at most as the
// day capacity.
double asRun(const Box& box, double typed) {
    return box.cases == &kWhole ? std::min(typed, static_cast<double>(kMaxDays)) : typed;
}

}  // namespace

TEST_F(NumberBoxes, EveryBoxRunsAndStoresTheNumberTypedOrRefusesTheTextByName) {
    Frm_SIMULATION& window = w();
    ASSERT_NO_FATAL_FAILURE(showActive());
    const QString refusalTitle = app->texts.Msg_Box_Not_A_Number_Header;
    for (const Box& box : numberBoxes()) {
        for (const Typed& typed : *box.cases) {
            const std::string what = std::string(box.name) + " \"" + typed.text + '"';
            enterSystem();
            if (box.prepare) box.prepare(window);
            window.SSTab_HS->setCurrentIndex(box.tab);
            QWidget* control = box.control(window);
            ASSERT_NO_FATAL_FAILURE(typeOver(control, QString::fromUtf8(typed.text))) << what;
            ASSERT_EQ(Record_Field(control->objectName())->get(module().record), QString::fromUtf8(typed.text));
            module().HS_Results_CSV = "before";
            boxes->boxes.clear();
            window.CMD_Start->click();

            const QString name = module().runner.Box_Name(control->objectName());
            ASSERT_FALSE(name.isEmpty());
            switch (typed.outcome) {
                case Outcome::Used: {
                    EXPECT_NE(module().HS_Results_CSV, "before") << what;
                    const TradingSystemSetup setup = Compile_Trading_System(module().record);
                    EXPECT_TRUE(boxes->boxes.empty()) << what << " " << boxes->boxes[0].prompt.toStdString();
                    EXPECT_DOUBLE_EQ(box.used(module().lastBacktest, setup),
                                     static_cast<float>(asRun(box, typed.value)))
                        << what;
                    break;
                }
                case Outcome::NoOperand:
                    EXPECT_EQ(module().HS_Results_CSV, "before") << what;
                    ASSERT_EQ(boxes->boxes.size(), 1u) << what;
                    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Box_Not_An_Operand_Header) << what;
                    EXPECT_TRUE(boxes->boxes[0].prompt.contains("\"" + name + "\"")) << what;
                    break;
                case Outcome::NotANumber:
                case Outcome::Empty:
                case Outcome::Ambiguous:
                case Outcome::TooLittle:
                    EXPECT_EQ(module().HS_Results_CSV, "before") << what;
                    ASSERT_EQ(boxes->boxes.size(), 1u) << what;
                    if (typed.outcome == Outcome::TooLittle) {
                        EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_To_Little_Capital_Header) << what;
                        break;
                    }
                    EXPECT_EQ(boxes->boxes[0].title,
                              typed.outcome == Outcome::Ambiguous ? app->texts.Msg_Box_Ambiguous_Header : refusalTitle)
                        << what;
                    EXPECT_TRUE(boxes->boxes[0].prompt.contains("\"" + name + "\""))
                        << what << " " << boxes->boxes[0].prompt.toStdString();
                    if (typed.outcome == Outcome::NotANumber || typed.outcome == Outcome::Ambiguous) {
                        EXPECT_TRUE(boxes->boxes[0].prompt.contains("\"" + QString::fromUtf8(typed.text) + "\""))
                            << what;
                    }
                    break;
            }
            // The window keeps what was typed.
            EXPECT_EQ(Record_Field(control->objectName())->get(module().record), QString::fromUtf8(typed.text));
            if (!box.stored) continue;

            // Stored: the file holds the number, which the loader reads; a refused text
            // writes no file.
            boxes->boxes.clear();
            save();
            // A parameter that names nothing is kept as typed, as an unknown operand's name is.
            if (typed.outcome == Outcome::NoOperand) {
                EXPECT_TRUE(QFile::exists(savePath())) << what;
                continue;
            }
            if (typed.outcome != Outcome::Used) {
                EXPECT_FALSE(QFile::exists(savePath())) << what;
                EXPECT_EQ(boxes->boxes.size(), 1u) << what;
                continue;
            }
            ASSERT_TRUE(QFile::exists(savePath())) << what;
            SimulationRecord loaded;
            Read_SIM_File_Text(app->files.Read_Whole_File(savePath()), loaded);
            const TradingSystemSetup stored = Compile_Trading_System(loaded);
            EXPECT_DOUBLE_EQ(box.used(BacktestResult(), stored), static_cast<float>(asRun(box, typed.value))) << what;
        }
    }
}

// A pasted "1.000,5" (with a no-break space before it) is the start capital 1000.5, as typed;
// before, a paste of it was refused without a word while typing it gave 10005.
TEST_F(NumberBoxes, APastedNumberRunsAsTheSameTextTyped) {
    Frm_SIMULATION& window = w();
    ASSERT_NO_FATAL_FAILURE(showActive());
    enterSystem();
    // The hand fixture's two trades: the close through 50 and back through 55.
    window.Check_2te_KAUF_Bedingung->setChecked(false);
    window.Check_2te_VERKAUF_Bedingung->setChecked(false);
    window.Combo_Kauf_Parameter[0]->setEditText("50");
    window.Combo_Verkauf_Parameter[0]->setEditText("55");
    QLineEdit* capital = window.TXT_Startkapital;
    capital->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), capital);
    QTest::keyClick(capital, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u00a01.000,5"));
    QTest::keyClick(capital, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(capital->text(), QString::fromUtf8("\u00a01.000,5"));
    window.CMD_Start->click();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(module().lastBacktest.statistics.Start_Capital, 1000.5);
    // The result tab shows the capital the run read, in the program's own form.
    EXPECT_TRUE(window.Value_Label("Label_HS_STARTKAPITAL")->text().startsWith("1000.5 ("))
        << window.Value_Label("Label_HS_STARTKAPITAL")->text().toStdString();
}

namespace {

// What a run does with a text typed into an operand box.
enum class OperandTyped {
    Runs,             // an operand of the list, in any box
    RunsAsParameter,  // a number: runs as a parameter, refused as an indicator
    Refused,          // neither, in any box
};

struct OperandText {
    const char* text;
    OperandTyped typed;
    double number = 0;
    // A parameter box refuses it as the number it begins as (an indicator box as no operand).
    bool meantAsNumber = false;
};

const OperandText kOperandTexts[] = {
    {"RSI", OperandTyped::Runs},
    {"rsi", OperandTyped::Runs},
    {"CLOSE", OperandTyped::Runs},
    {"chaikin volatilität", OperandTyped::Runs},
    {"70", OperandTyped::RunsAsParameter, 70},
    {"-2,5", OperandTyped::RunsAsParameter, -2.5},
    {"1.000,5", OperandTyped::RunsAsParameter, 1000.5},
    {"", OperandTyped::Refused},
    {"nan", OperandTyped::Refused},
    {"inf", OperandTyped::Refused},
    {"½", OperandTyped::Refused},
    {"١٢", OperandTyped::Refused},
    {"RSI ", OperandTyped::Refused},
    {"12abc", OperandTyped::Refused, 0, true},
    {"1e3", OperandTyped::Refused, 0, true},
};

// The eight operand boxes: each condition's indicator and parameter.
struct OperandBox {
    const char* name;
    int tab;
    bool buy;
    std::size_t row;
    bool parameter;
};

const OperandBox kOperandBoxes[] = {
    {"Combo_Kauf_Indikator_0", 1, true, 0, false},     {"Combo_Kauf_Parameter_0", 1, true, 0, true},
    {"Combo_Kauf_Indikator_1", 1, true, 1, false},     {"Combo_Kauf_Parameter_1", 1, true, 1, true},
    {"Combo_Verkauf_Indikator_0", 2, false, 0, false}, {"Combo_Verkauf_Parameter_0", 2, false, 0, true},
    {"Combo_Verkauf_Indikator_1", 2, false, 1, false}, {"Combo_Verkauf_Parameter_1", 2, false, 1, true},
};

// The operand the run compiled from the box.
const RuleOperand& operandOf(const TradingSystemSetup& setup, const OperandBox& box) {
    const RuleCondition& condition = (box.buy ? setup.buy : setup.sell)[box.row];
    return box.parameter ? condition.parameter : condition.indicator;
}

}  // namespace

// Each text typed into each of the eight operand boxes and run with "Simulation": an operand
// of the list runs, a number runs as a parameter; any other text is refused by one message
// naming the box, and nothing runs. Before, "", "nan", "inf", "½" or "١٢" gave "Ungültige
// Eingabe: Dieser Eintrag ist unbekannt: ½", naming no box, and the backtest ran with a
// condition that never held.
TEST_F(NumberBoxes, EveryOperandBoxRunsAnOperandOrANumberAndRefusesAnyOtherTextByName) {
    Frm_SIMULATION& window = w();
    ASSERT_NO_FATAL_FAILURE(showActive());
    for (const OperandBox& box : kOperandBoxes) {
        for (const OperandText& typed : kOperandTexts) {
            enterSystem();
            window.SSTab_HS->setCurrentIndex(box.tab);
            QComboBox* control = window.findChild<QComboBox*>(QString::fromLatin1(box.name));
            ASSERT_NE(control, nullptr) << box.name;
            const std::string what = control->objectName().toStdString() + " \"" + typed.text + '"';
            ASSERT_NO_FATAL_FAILURE(typeAnyTextOver(control, QString::fromUtf8(typed.text))) << what;
            ASSERT_EQ(Record_Field(control->objectName())->get(module().record), QString::fromUtf8(typed.text));
            module().HS_Results_CSV = "before";
            boxes->boxes.clear();
            window.CMD_Start->click();

            const bool runs =
                typed.typed == OperandTyped::Runs || (typed.typed == OperandTyped::RunsAsParameter && box.parameter);
            if (runs) {
                EXPECT_TRUE(boxes->boxes.empty()) << what << " " << boxes->boxes[0].prompt.toStdString();
                EXPECT_NE(module().HS_Results_CSV, "before") << what;
                const TradingSystemSetup setup = Compile_Trading_System(module().record);
                const RuleOperand& operand = operandOf(setup, box);
                if (typed.typed == OperandTyped::Runs) {
                    EXPECT_GE(operand.row, 0) << what;
                    EXPECT_EQ(operand.row, Operand_Row(QString::fromUtf8(typed.text))) << what;
                } else {
                    EXPECT_TRUE(operand.isNumber) << what;
                    EXPECT_EQ(operand.number, static_cast<float>(typed.number)) << what;
                }
                continue;
            }
            EXPECT_EQ(module().HS_Results_CSV, "before") << what;
            ASSERT_EQ(boxes->boxes.size(), 1u) << what;
            const QString name = module().runner.Box_Name(control->objectName());
            EXPECT_TRUE(name.endsWith(box.parameter ? ": Parameter" : ": Indikator"))
                << what << " " << name.toStdString();
            EXPECT_EQ(boxes->boxes[0].title, typed.meantAsNumber && box.parameter
                                                 ? app->texts.Msg_Box_Not_A_Number_Header
                                                 : app->texts.Msg_Box_Not_An_Operand_Header)
                << what;
            EXPECT_TRUE(boxes->boxes[0].prompt.contains("\"" + name + "\"")) << what;
            EXPECT_TRUE(boxes->boxes[0].prompt.contains("\"" + QString::fromUtf8(typed.text) + "\"")) << what;
            // The window keeps what was typed.
            EXPECT_EQ(Record_Field(control->objectName())->get(module().record), QString::fromUtf8(typed.text));
        }
    }
}

// Every way a backtest of the window's system starts meets the same check: a parameter of
// "½" is refused by the one message naming its box, and nothing runs. The run of every
// stored system reads no operand of the window; a stored system whose operand names
// nothing is said once and the others run, as before.
TEST_F(NumberBoxes, EveryStartOfABacktestRefusesAnOperandBoxThatNamesNothing) {
    folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "FIX\r\n");
    Frm_SIMULATION& window = w();
    window.show();
    const struct {
        const char* start;
        std::function<void(NumberBoxes&)> run;
        bool refused = true;
        // The start reads a stored system into the window first: the results of the run
        // before, another system's, are gone whatever the run does.
        bool loads = false;
    } starts[] = {
        {"the button Simulation", [](NumberBoxes& t) { t.w().CMD_Start->click(); }},
        {"the portfolio run",
         [](NumberBoxes& t) {
             t.w().Check_RUN_ALL_STOCKS->click();
             t.w().Combo_Index->setEditText("^TEST");
             t.w().CMD_Start->click();
         }},
        {"the optimiser's Start",
         [](NumberBoxes& t) {
             Frm_SIM_OPT& optimiser = t.app->optimiserWindow();
             optimiser.CHECK_1KAUF_PER->setChecked(true);
             optimiser.CMD_START->click();
             optimiser.close();
         }},
        // The tree runs a stored system in the window: one stored as typed.
        {"the trading-system tree",
         [](NumberBoxes& t) {
             t.save();
             t.boxes->boxes.clear();
             t.module().Run_Tree_System("Other", "Typed", "FIX", t.app->engine);
         },
         true, true},
        // The system just stored runs among the stored ones: said once, and the run goes on.
        {"every stored system",
         [](NumberBoxes& t) {
             t.w().Check_RUN_ALL_HS->click();
             t.w().CMD_Start->click();
         },
         false},
    };
    for (const auto& start : starts) {
        enterSystem();
        window.Check_RUN_ALL_STOCKS->setChecked(false);
        window.Check_RUN_ALL_HS->setChecked(false);
        window.SSTab_HS->setCurrentIndex(1);
        ASSERT_NO_FATAL_FAILURE(typeAnyTextOver(window.Combo_Kauf_Parameter[0], QString::fromUtf8("½"))) << start.start;
        module().HS_Results_CSV = "before";
        module().optimiser.results.HS_Opt_Run_Count = -1;
        boxes->boxes.clear();
        start.run(*this);
        EXPECT_EQ(module().optimiser.results.HS_Opt_Run_Count, -1) << start.start;
        ASSERT_EQ(boxes->boxes.size(), 1u) << start.start;
        if (!start.refused) {
            EXPECT_TRUE(module().HS_Results_CSV.contains("\r\nTyped.SIM,FIX,")) << start.start;
            EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Wrong_Entry_Header) << start.start;
            EXPECT_TRUE(boxes->boxes[0].prompt.contains(QString::fromUtf8("½"))) << start.start;
            continue;
        }
        EXPECT_EQ(module().HS_Results_CSV, start.loads ? "" : "before") << start.start;
        EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Box_Not_An_Operand_Header) << start.start;
        EXPECT_TRUE(boxes->boxes[0].prompt.contains("\"Kauf-Bedingungen (Indikatoren): Parameter\""))
            << start.start << " " << boxes->boxes[0].prompt.toStdString();
        EXPECT_TRUE(boxes->boxes[0].prompt.contains("\"½\"")) << start.start;
    }
}
