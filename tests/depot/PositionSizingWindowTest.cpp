// The position-sizing window: the share it starts with, the results of its calculation,
// and the too-tight message shown once per user action, however often the calculation runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "depot/DepotWindowBench.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"

namespace {

struct PositionSizingWindowTest : ::testing::Test, DepotWindowBench {
    PositionSizingWindowTest() { indicatorSettings.Load_Indicator_Settings(); }
    size_t tooTightBoxes() const {
        size_t count = 0;
        for (const testsupport::RecordedBox& box : boxes->boxes) count += box.title == "Der Stop-Loss ist zu eng!";
        return count;
    }
    QStringList tooLargeBoxes() const {
        QStringList prompts;
        for (const testsupport::RecordedBox& box : boxes->boxes)
            if (box.title == texts.Msg_Number_Too_Large_Header) prompts << box.prompt;
        return prompts;
    }
};

}  // namespace

TEST_F(PositionSizingWindowTest, TheWindowStartsWithTheCurrentShareAndShowsTheCalculation) {
    currentShare = "XOM";
    FRM_POS_SIZE& window = posSize();
    EXPECT_EQ(window.Combo_Symbol->currentText(), "XOM");
    EXPECT_EQ(window.Combo_Symbol->count(), 8);
    EXPECT_EQ(window.TXT_KAUFKURS->text(), " 56");
    EXPECT_EQ(window.Combo_Pivot_Punkte->currentText(), "S3");
    EXPECT_TRUE(window.Option_POS_SIZING_METHODE[0]->isChecked());
    EXPECT_TRUE(window.Option_POS_SIZING_METHODE[7]->isHidden());

    depot::PositionSizing sizing(priceFiles);
    sizing.Choose_Share("XOM");
    depot::SizingInputs inputs;
    inputs.TXT_KAUFKURS = 56;
    const depot::SizingResults expected = sizing.Calculate(inputs, engine);
    EXPECT_EQ(window.Label_STOP_LOSS->text(), expected.Label_STOP_LOSS);
    EXPECT_EQ(window.Label_RISK_PER_TRADE->text(), "200.00");
    EXPECT_EQ(window.Label_POSITIONEN_AMT->text(), expected.Label_POSITIONEN_AMT);
    EXPECT_EQ(window.Label_ZIEL_3R->text(), expected.Label_ZIEL_3R);

    // The lowest low of the period as the stop-loss.
    window.Option_POS_SIZING_METHODE[5]->setChecked(true);
    window.Option_POS_SIZING_METHODE_Click(5);
    inputs.method = depot::SizingMethod::LowestLow;
    EXPECT_EQ(window.Label_STOP_LOSS->text(), sizing.Calculate(inputs, engine).Label_STOP_LOSS);

    window.Slider_POS_Periode->setValue(2);
    EXPECT_EQ(window.Label_POS_PERIODE->text(), "2");
    inputs.Slider_POS_Periode = 2;
    EXPECT_EQ(window.Label_STOP_LOSS->text(), sizing.Calculate(inputs, engine).Label_STOP_LOSS);
}

TEST_F(PositionSizingWindowTest, ATooTightStopLossIsReportedOncePerUserAction) {
    currentShare = "AAPL";
    FRM_POS_SIZE& window = posSize();
    const size_t atLoad = tooTightBoxes();
    EXPECT_LE(atLoad, 1u);

    window.TXT_KAUFKURS->setText("1");
    window.Input_LostFocus();
    EXPECT_EQ(tooTightBoxes(), atLoad + 1);
    EXPECT_EQ(window.Label_POSITIONEN_AMT->text(), "0.00");
    EXPECT_EQ(window.Label_POSITIONEN_INVEST->text(), "0.00");

    // Dragging the slider recalculates at every step and reports once, when it is let go.
    window.Slider_POS_Periode->setSliderDown(true);
    for (int period = 21; period <= 30; ++period) window.Slider_POS_Periode->setValue(period);
    EXPECT_EQ(tooTightBoxes(), atLoad + 1);
    EXPECT_EQ(window.Label_POS_PERIODE->text(), "30");
    window.Slider_POS_Periode->setSliderDown(false);
    EXPECT_EQ(tooTightBoxes(), atLoad + 2);

    window.CMD_OK_Click();
    EXPECT_EQ(tooTightBoxes(), atLoad + 3);
}

TEST_F(PositionSizingWindowTest, ASymbolWithoutPricesShowsNoResults) {
    FRM_POS_SIZE& window = posSize();
    window.Combo_Symbol->setEditText("zzz");
    window.Combo_Symbol_Click();
    EXPECT_EQ(window.TXT_KAUFKURS->text(), "0.01");
    for (QLabel* result : {window.Label_STOP_LOSS, window.Label_POSITIONEN_AMT, window.Label_ZIEL_1R})
        EXPECT_EQ(result->text(), "NA");
    // An unsafe name is no share.
    window.Combo_Symbol->setEditText("../AAPL");
    window.Combo_Symbol_Click();
    EXPECT_EQ(window.TXT_KAUFKURS->text(), "0.01");
}

TEST_F(PositionSizingWindowTest, AWindowDestroyedWhileABoxHoldsTheFocusRunsNoneOfItsHandlers) {
    // When a window goes (its owner destroys it after its unload, or at the program's
    // end) with the focus in a watched box, the box loses the focus inside the window's
    // destruction: the lost-focus handler of a window that no longer exists must not run.
    currentShare = "XOM";
    const auto destroyWithFocusIn = [](auto& window, QWidget* box) {
        window.Form_Load();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(box->hasFocus()) << qPrintable(window.objectName());
    };
    {
        FRM_POS_SIZE window(modules(), *this);
        destroyWithFocusIn(window, window.Combo_Symbol);
    }
    {
        Frm_DEPOT_ADD_AKTIE window(modules(), *this);
        destroyWithFocusIn(window, window.Text_Kaufmenge);
    }
    {
        Frm_WATCHLISTE_ADD_STOCK window(modules(), *this);
        destroyWithFocusIn(window, window.Combo_Add_Symbol);
    }
}

TEST_F(PositionSizingWindowTest, LeavingTheShareBoxAfterTheLoadIsNoNewChoiceOfTheShare) {
    // The share box shows the current share after the load; leaving it for a method is
    // no choice of the share, which would put the newest close over the planned price the
    // user typed: the method's calculation runs on that price, with its one message.
    currentShare = "XOM";
    FRM_POS_SIZE& window = posSize();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.TXT_KAUFKURS->setText("1");
    window.Combo_Symbol->setFocus(Qt::MouseFocusReason);
    const size_t before = tooTightBoxes();
    QRadioButton* option = window.Option_POS_SIZING_METHODE[2];
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, option->rect().center());
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(tooTightBoxes(), before + 1);
    EXPECT_EQ(window.TXT_KAUFKURS->text(), "1");
}

TEST_F(PositionSizingWindowTest, ThePeriodLabelShowsThePeriodTheStopLossIsComputedOn) {
    // Thirty days: twice the average true range over 20 days would read days before the
    // first one, so the stop-loss is computed over 15 days; the lowest low reads the days
    // of its period only, at most the thirty.
    QByteArray days;
    for (int d = 0; d < 30; ++d)
        days += QDate(2021, 1, 1).addDays(d).toString("yyyy/MM/dd").toLatin1() + ",50,51,49,50,1000\r\n";
    temp.writeFile("DATA/Kurse/FLAT.csv", days);
    currentShare = "FLAT";
    FRM_POS_SIZE& window = posSize();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSlider* slider = window.Slider_POS_Periode;
    ASSERT_EQ(slider->value(), 20);
    EXPECT_EQ(window.Label_POS_PERIODE->text(), "15");
    EXPECT_EQ(window.Label_STOP_LOSS->text(), "42.00");

    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(window.Label_POS_PERIODE->text(), "2");
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(window.Label_POS_PERIODE->text(), "15");

    QRadioButton* lowestLow = window.Option_POS_SIZING_METHODE[5];
    QTest::mouseClick(lowestLow, Qt::LeftButton, Qt::NoModifier, QPoint(8, lowestLow->height() / 2));  // its circle
    ASSERT_TRUE(lowestLow->isChecked());
    EXPECT_EQ(window.Label_POS_PERIODE->text(), "30");
    EXPECT_EQ(window.Label_STOP_LOSS->text(), "49.00");
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(slider->value(), 95);
    EXPECT_EQ(window.Label_POS_PERIODE->text(), "30");
}

// Twenty nines typed as the capital: typing is free, and each calculation that would use the
// capital (leaving the box, "Berechnen") is refused with the message naming the box; the
// results stay as they were. The largest capital the box takes is calculated.
TEST_F(PositionSizingWindowTest, ACapitalTooLargeIsRefusedWhenTheCalculationWouldUseIt) {
    texts.Msg_Number_Too_Large_Header = "Zahl zu groß";
    texts.Msg_Number_Too_Large_Text_01 = "Feld ";
    texts.Msg_Number_Too_Large_Text_02 = ", höchstens ";
    currentShare = "XOM";
    FRM_POS_SIZE& window = posSize();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QString pieces = window.Label_POSITIONEN_AMT->text();
    QLineEdit* capital = window.TXT_GESAMTKAPITAL;
    QTest::mouseClick(capital, Qt::LeftButton);
    capital->selectAll();
    QTest::keyClicks(capital, QString(20, u'9'));
    EXPECT_EQ(capital->text(), QString(20, u'9'));
    EXPECT_TRUE(tooLargeBoxes().isEmpty());

    QTest::mouseClick(window.TXT_1R_PCT, Qt::LeftButton);
    EXPECT_EQ(tooLargeBoxes(), QStringList({"Feld Gesamtkapital, höchstens 10000000"}));
    // Said once for the capital the box holds: "Berechnen" computes nothing with it.
    window.CMD_OK->click();
    EXPECT_EQ(tooLargeBoxes().size(), 1);
    EXPECT_EQ(window.Label_RISK_PER_TRADE->text(), "200.00");
    EXPECT_EQ(window.Label_POSITIONEN_AMT->text(), pieces);

    QTest::mouseClick(capital, Qt::LeftButton);
    capital->selectAll();
    QTest::keyClicks(capital, "10000000");
    const qsizetype refused = tooLargeBoxes().size();
    window.CMD_OK->click();
    EXPECT_EQ(tooLargeBoxes().size(), refused);
    EXPECT_EQ(window.Label_RISK_PER_TRADE->text(), "100000.00");
}

// After the box for a capital too large, the user clicks back into the capital box to mend
// it. That click left the risk box, whose leaving calculated and showed the same box again
// (and again at every try), and the keys meant for the capital went to that box. Here a
// capital is said once: the way back into its box is open, the keys mend it, and the
// mended capital calculates; another capital too large is said again.
TEST_F(PositionSizingWindowTest, ACapitalTooLargeIsSaidOnceAndItsBoxIsLeftOpenToMendIt) {
    texts.Msg_Number_Too_Large_Header = "Zahl zu groß";
    currentShare = "XOM";
    FRM_POS_SIZE& window = posSize();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit* capital = window.TXT_GESAMTKAPITAL;
    const auto clickInto = [](QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), control);
    };
    const auto typeOver = [](QWidget* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    const QString pieces = window.Label_POSITIONEN_AMT->text();

    clickInto(capital);
    typeOver(capital, QString(20, u'9'));
    clickInto(window.TXT_1R_PCT);
    EXPECT_EQ(tooLargeBoxes().size(), 1);
    // Back into the capital box: no box, the keys go to the capital.
    clickInto(capital);
    EXPECT_EQ(tooLargeBoxes().size(), 1);
    QTest::mouseClick(window.CMD_OK, Qt::LeftButton);
    EXPECT_EQ(tooLargeBoxes().size(), 1);
    EXPECT_EQ(window.Label_POSITIONEN_AMT->text(), pieces);
    clickInto(capital);
    typeOver(capital, "50000");
    EXPECT_EQ(capital->text(), "50000");
    clickInto(window.TXT_KAUFKURS);
    EXPECT_EQ(tooLargeBoxes().size(), 1);
    EXPECT_EQ(window.Label_RISK_PER_TRADE->text(), "500.00");

    // Another capital too large: said once again.
    clickInto(capital);
    typeOver(capital, "20000000");
    clickInto(window.TXT_1R_PCT);
    EXPECT_EQ(tooLargeBoxes().size(), 2);
    clickInto(capital);
    EXPECT_EQ(tooLargeBoxes().size(), 2);
    EXPECT_EQ(window.Label_RISK_PER_TRADE->text(), "500.00");
}

// Every number box of the position sizing as the user types into it (one case pasted) and
// presses "Berechnen": the calculation uses the number the text reads as (the window shows
// the calculation's results for that number); any other text computes nothing, the results
// stay, and one message names the box. Before, a filter dropped the keys it could not take
// and the rest was read by its leading number: a capital "1.000,5" was 1.0005, "12a3" 123.
TEST_F(PositionSizingWindowTest, EveryNumberBoxCalculatesWithTheNumberItReadsAsOrIsRefusedNamingIt) {
    currentShare = "XOM";
    FRM_POS_SIZE& window = posSize();
    ASSERT_TRUE(activate(&window));
    depot::PositionSizing sizing(priceFiles);
    sizing.Choose_Share("XOM");
    const auto shown = [&window] {
        return QStringList({window.Label_STOP_LOSS->text(), window.Label_KAUFKURS_MINUS_STOPLOSS->text(),
                            window.Label_RISK_PER_TRADE->text(), window.Label_POSITIONEN_AMT->text(),
                            window.Label_POSITIONEN_INVEST->text(), window.Label_ZIEL_1R->text(),
                            window.Label_ZIEL_2R->text(), window.Label_ZIEL_3R->text()});
    };
    const auto calculated = [&](const depot::SizingInputs& inputs) {
        const depot::SizingResults r = sizing.Calculate(inputs, engine);
        return QStringList({r.Label_STOP_LOSS, r.Label_KAUFKURS_MINUS_STOPLOSS, r.Label_RISK_PER_TRADE,
                            r.Label_POSITIONEN_AMT, r.Label_POSITIONEN_INVEST, r.Label_ZIEL_1R, r.Label_ZIEL_2R,
                            r.Label_ZIEL_3R});
    };
    const auto refusals = [this] {
        QStringList prompts;
        for (const testsupport::RecordedBox& box : boxes->boxes)
            if (box.title != depot::PositionSizing::Too_Tight_Title()) prompts << box.title + ": " + box.prompt;
        return prompts;
    };
    const struct {
        QLineEdit* box;
        const QLabel* caption;
        double depot::SizingInputs::*input;
        const char* largest;  // a larger number is refused saying this bound
    } numberBoxes[] = {
        {window.TXT_GESAMTKAPITAL, window.Label_DUM_GESAMTKAPITAL, &depot::SizingInputs::TXT_GESAMTKAPITAL, "10000000"},
        // more than the whole capital at risk
        {window.TXT_1R_PCT, window.Label_DUM_1R_PCT, &depot::SizingInputs::TXT_1R_PCT, "100"},
        // a price no share reaches
        {window.TXT_KAUFKURS, window.Label_DUM_KAUFKURS, &depot::SizingInputs::TXT_KAUFKURS, "1000000"},
    };
    const QString twoNumbers = texts.Msg_Box_Ambiguous_Header;
    const struct {
        const char* typed;
        std::optional<double> used;  // nullopt: refused with the message titled 'refusal'
        const QString& refusal;
    } cases[] = {
        {"10,5", 10.5, {}},
        {"10.5", 10.5, {}},
        {"1.000,5", 1000.5, {}},
        {"1,000.5", 1000.5, {}},
        {"-5", std::nullopt, texts.Msg_Box_Not_A_Number_Header},
        {"1e3", std::nullopt, texts.Msg_Box_Not_A_Number_Header},
        {"12a3", std::nullopt, texts.Msg_Box_Not_A_Number_Header},
        {"", std::nullopt, texts.Msg_Box_Not_A_Number_Header},
        {"60", 60.0, {}},
        // 1000 or 1: the capital "1.000" invested 0.11 of 1, a risk "1.000" took 1000 %
        {"1.000", std::nullopt, twoNumbers},
        {"1,000", std::nullopt, twoNumbers},
        {"1000", 1000.0, {}},
        {"1,0000", 1.0, {}},
        {"100", 100.0, {}},
        {"100,01", 100.01, {}},
        {"1000000", 1000000.0, {}},
        {"1.000.000,01", 1000000.01, {}},
        {"10000000", 10000000.0, {}},
        // as the risk: an investment of 217603911978264.00 of a capital of 20000
        {"99999999999", 99999999999.0, {}},
    };
    for (const auto& b : numberBoxes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " \"" + c.typed + '"');
            window.TXT_GESAMTKAPITAL->setText("20000");
            window.TXT_1R_PCT->setText("1");
            window.TXT_KAUFKURS->setText("56");
            window.CMD_OK_Click();
            const QStringList before = shown();
            boxes->boxes.clear();

            ASSERT_TRUE(
                typeOver(b.box, c.typed, b.box == window.TXT_GESAMTKAPITAL && QByteArray(c.typed) == "1.000,5"));
            EXPECT_EQ(b.box->text(), c.typed);
            QTest::mouseClick(window.CMD_OK, Qt::LeftButton);

            const bool tooLarge = c.used && *c.used > QByteArray(b.largest).toDouble();
            if (!c.used || tooLarge) {
                const QStringList said = refusals();
                ASSERT_EQ(said.size(), 1);
                const QString& title = tooLarge ? texts.Msg_Number_Too_Large_Header : c.refusal;
                EXPECT_TRUE(said[0].startsWith(title + ": ")) << qPrintable(said[0]);
                EXPECT_TRUE(said[0].contains(b.caption->text())) << qPrintable(said[0]);
                if (tooLarge) {
                    EXPECT_TRUE(said[0].endsWith(b.largest)) << qPrintable(said[0]);
                }
                EXPECT_EQ(shown(), before);
                continue;
            }
            EXPECT_TRUE(refusals().isEmpty());
            depot::SizingInputs inputs;
            inputs.TXT_KAUFKURS = 56;
            inputs.*b.input = *c.used;
            EXPECT_EQ(shown(), calculated(inputs));
        }
    }
}

// 99999999999 as the risk in percent or as the planned buy price: as the risk it showed an
// investment of 217603911978264.00 of a capital of 20000, as the price targets of some
// hundred billions. Each way the user starts the calculation (Return
// in the box, "Berechnen", leaving the box) refuses it with one message naming the box and
// the largest number it takes (a risk beyond 100 % of the capital, a price no share
// reaches), and nothing is computed: the results stay as they were.
TEST_F(PositionSizingWindowTest, ARiskOrPriceBeyondItsBoundIsRefusedByEveryWayTheCalculationStarts) {
    currentShare = "XOM";
    FRM_POS_SIZE& window = posSize();
    ASSERT_TRUE(activate(&window));
    const auto shown = [&window] {
        return QStringList({window.Label_STOP_LOSS->text(), window.Label_KAUFKURS_MINUS_STOPLOSS->text(),
                            window.Label_RISK_PER_TRADE->text(), window.Label_POSITIONEN_AMT->text(),
                            window.Label_POSITIONEN_INVEST->text(), window.Label_ZIEL_1R->text(),
                            window.Label_ZIEL_2R->text(), window.Label_ZIEL_3R->text()});
    };
    const struct {
        QLineEdit* box;
        const QLabel* caption;
        const char* largest;
    } bounded[] = {{window.TXT_1R_PCT, window.Label_DUM_1R_PCT, "100"},
                   {window.TXT_KAUFKURS, window.Label_DUM_KAUFKURS, "1000000"}};
    enum class Way { Return, Button, Leaving };
    for (const auto& b : bounded) {
        for (const Way way : {Way::Return, Way::Button, Way::Leaving}) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " way " + std::to_string(static_cast<int>(way)));
            window.TXT_GESAMTKAPITAL->setText("20000");
            window.TXT_1R_PCT->setText("1");
            window.TXT_KAUFKURS->setText("56");
            window.CMD_OK_Click();
            const QStringList before = shown();
            ASSERT_NE(before[4], "NA");
            boxes->boxes.clear();

            ASSERT_TRUE(typeOver(b.box, "99999999999"));
            switch (way) {
                case Way::Return:
                    QTest::keyClick(b.box, Qt::Key_Return);
                    break;
                case Way::Button:
                    QTest::mouseClick(window.CMD_OK, Qt::LeftButton);
                    break;
                case Way::Leaving:
                    QTest::mouseClick(window.TXT_GESAMTKAPITAL, Qt::LeftButton);
                    break;
            }
            ASSERT_EQ(tooLargeBoxes().size(), 1);
            EXPECT_EQ(boxes->boxes.size(), 1u);
            EXPECT_TRUE(tooLargeBoxes()[0].contains(b.caption->text())) << qPrintable(tooLargeBoxes()[0]);
            EXPECT_TRUE(tooLargeBoxes()[0].endsWith(b.largest)) << qPrintable(tooLargeBoxes()[0]);
            EXPECT_EQ(shown(), before);
        }
    }
}
