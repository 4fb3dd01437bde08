// The indicator window: the central redraw and its labels, the period slider's range, the
// list, unknown names, the best-trades panel, the animation, the values export, the help
// page, the analyses buttons, the layout against the chart window's and the texts.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "charts/ChartBench.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/IndicatorWindowTexts.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/NumberText.h"
#include "platform/QtNumberText.h"
#include "platform/gui/Frm_STATUS.h"
#include "support/TestSupport.h"

// Declared in the global namespace so that googletest prints QString values as quoted text in
// failure messages rather than as raw bytes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Each indicatorDrawn signal is recorded as a name and a period. The defaulted == lets whole
// sequences be compared with one EXPECT_EQ.
struct Drawn {
    QString name;
    int period;
    bool operator==(const Drawn&) const = default;
};
inline void PrintTo(const Drawn& d, std::ostream* os) { *os << d.name.toStdString() << " " << d.period; }

// Members are initialised in declaration order, so boxes, opener and connection are read from
// `services` before the constructor moves `services.services` into the bench. These raw pointers
// are what the tests inspect afterwards.
struct IndicatorWindowTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    testsupport::RecordingMessageBoxes* boxes = services.boxes;
    testsupport::RecordingOpener* opener = services.opener;
    testsupport::FixedConnection* connection = services.connection;
    std::unique_ptr<ChartBench> app;
    std::vector<Drawn> drawn;

    IndicatorWindowTest() {
        QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        aapl.open(QIODevice::ReadOnly);
        folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
        app = std::make_unique<ChartBench>(std::move(services.services), folder.programPath(), folder.configPath());
        app->indicatorSettings.Load_Indicator_Settings();
        // Short titles replace the real message headers, so the tests identify each box by its
        // title alone.
        app->texts.Msg_No_Vaild_Indicator_Header = "unbekannt";
        app->texts.Msg_No_Indicator_Chosen_Header = "kein Indikator";
        app->texts.Msg_Internet_Not_Available_Header = "offline";
        app->texts.Msg_No_Stock_Chosen_Header = "keine Aktie";
        app->texts.Txt_Save_Indi_Value = "Speichern:";
        app->chart().Aktien_Chart->resize(300, 200);
        w().Chart_Indikator->resize(300, 100);
        // Every redraw is recorded from construction on. Tests clear `drawn` after setting up to
        // count only the draws of the action they check.
        QObject::connect(&w(), &Frm_INDIKATOR::indicatorDrawn,
                         [this](const QString& name, int period) { drawn.push_back({name, period}); });
    }
    Frm_INDIKATOR& w() { return app->indikator(); }
    void choose(const QString& text) { w().Combo_Indikatoren->setEditText(text); }
    void showShare() {
        app->currentShare = "AAPL";
        app->shareDisplay().Show_Stock("AAPL");
    }
    QStringList titles() const {
        QStringList out;
        for (const auto& box : boxes->boxes) out << box.title;
        return out;
    }
    // The seven scale labels are listed top to bottom, from the 100 label to the 0 label.
    QStringList scaleLabels() {
        QStringList out;
        for (QLabel* l : {w().Label_INDIKATOR_100, w().Label_INDIKATOR_80, w().Label_INDIKATOR_70, w().Label_INDIKATOR_50,
                          w().Label_INDIKATOR_30, w().Label_INDIKATOR_20, w().Label_INDIKATOR_0})
            out << l->text();
        return out;
    }
};

}  // namespace

// The lower-case "rsi" is drawn as "RSI" with the configured period 14. The period label carries a
// leading space, and the last value is RSI_Series[1] formatted as a float with "##0.00".
TEST_F(IndicatorWindowTest, ShowStockDrawsTheChosenIndicatorWithItsLabels) {
    choose("rsi");
    showShare();
    ASSERT_EQ(drawn, (std::vector<Drawn>{{"RSI", 14}}));
    EXPECT_EQ(w().Label_Indikator_Bezeichnung->text(), "RSI und SRSI(14)");
    EXPECT_EQ(scaleLabels(), (QStringList{"100", "80", "70", "50", "30", "20", "0"}));
    EXPECT_EQ(w().Label_Indikator_Periode->text(), " 14");
    EXPECT_EQ(w().Label_Indikator_LastValue->text().toStdString(),
              platform::formatPatternSingle(app->engine.RSI_Series[1], "##0.00"));
    EXPECT_TRUE(w().Label_INDIKATOR_50->styleSheet().contains("rgb(0,128,0)"));
    // Something was drawn beyond the frame.
    const charts::PixelSurface& pane = w().Chart_Indikator->surface();
    int green = 0;
    // This counts pixels with no red and strong green, the colour the RSI line is expected to
    // have. More than 100 of them means a line was drawn, not just the frame.
    for (int y = 0; y < pane.ScaleHeight(); ++y)
        for (int x = 0; x < pane.ScaleWidth(); ++x) green += charts::Red(pane.pixel(x, y)) == 0 && charts::Green(pane.pixel(x, y)) > 150;
    EXPECT_GT(green, 100);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(IndicatorWindowTest, TheUsersSliderRedrawsWithItsValueCodeSetsItQuietly) {
    choose("RSI");
    showShare();
    drawn.clear();
    // One single step from 14 gives 15, and the redraw uses the slider's value. Set_Slider_Value
    // below moves the slider without drawing, which is why `drawn` stays at one entry.
    w().Slider_Indikator_Periode->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"RSI", 15}}));
    EXPECT_EQ(w().Label_Indikator_Periode->text(), " 15");
    // The caption keeps the configured period.
    EXPECT_EQ(w().Label_Indikator_Bezeichnung->text(), "RSI und SRSI(14)");
    w().Set_Slider_Value(30);
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(w().Slider_Indikator_Periode->value(), 30);
}

TEST_F(IndicatorWindowTest, APeriodBeyondTheSliderIsDrawnAsConfiguredAndShownClamped) {
    // 65 lies above the slider's maximum of 50. The draw uses 65 and the label shows 65, but the
    // slider stops at 50. A click on the slider afterwards redraws with the slider's own value,
    // 50.
    app->engine.RAVI_Long_User = 65;
    choose("RAVI");
    showShare();
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"RAVI", 65}}));
    EXPECT_EQ(w().Slider_Indikator_Periode->value(), 50);
    EXPECT_EQ(w().Label_Indikator_Periode->text(), " 65");
    drawn.clear();
    w().Slider_Indikator_Periode_Click();
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"RAVI", 50}}));
}

TEST_F(IndicatorWindowTest, ChoosingFromTheListMovesTheSliderToTheConfiguredPeriod) {
    showShare();
    app->engine.CCI_Period_User = 20;
    choose("CCI");
    drawn.clear();
    w().Combo_Indikatoren_Click();
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"CCI", 20}}));
    EXPECT_EQ(w().Label_Indikator_Bezeichnung->text(), "CCI(20)");
    // CCI labels only the top, middle and bottom lines (200, 0 and -200); the other four labels
    // are emptied.
    EXPECT_EQ(scaleLabels(), (QStringList{"200", "", "", "0", "", "", "-200"}));
}

TEST_F(IndicatorWindowTest, ATypedNameIsTakenWithReturn) {
    w().Combo_Indikatoren->addItems({"CCI", "RSI"});
    showShare();
    drawn.clear();
    auto enter = [this](const QString& text) {
        w().Combo_Indikatoren->setEditText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w().Combo_Indikatoren, &press);
    };
    enter("CCI");  // the list's current entry
    // The typed "rsi" is taken once and the box then shows the list's spelling "RSI", as
    // currentText confirms below.
    enter("rsi");  // another entry, taken once in the list's spelling
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"CCI", 20}, {"RSI", 14}}));
    EXPECT_EQ(w().Combo_Indikatoren->currentText(), "RSI");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(IndicatorWindowTest, ReturnTakesOnlyANameOfTheListAnyOtherTextGoesBackSaidOnce) {
    // The fault: "STOCH" and Return left the pane's indicator drawn under the name
    // "STOCH", and a second Return drew an empty pane with "Periode 0".
    w().Combo_Indikatoren->addItems({"CCI", "RSI"});
    QComboBox* combo = w().Combo_Indikatoren;
    // Each case gives the text typed over the whole box, the draws and message titles expected
    // after Return, and the box text afterwards. A rejected text puts the box back to the entry
    // before, "RSI". "MFI" is a known indicator but absent from this list, so it is refused too. "
    // cci  " is trimmed and upper-cased and then accepted.
    const struct {
        const char* typed;
        std::vector<Drawn> drawn;
        QStringList titles;
        const char* textAfter;
    } cases[] = {
        {"STOCH", {}, {"unbekannt"}, "RSI"},
        {"MFI", {}, {"unbekannt"}, "RSI"},  // an indicator the list does not hold
        {"", {}, {"kein Indikator"}, "RSI"},
        {"   ", {}, {"kein Indikator"}, "RSI"},
        {"  cci  ", {{"CCI", 20}}, {}, "CCI"},
    };
    for (const auto& c : cases) {
        combo->setEditText("RSI");
        showShare();
        // The pane is captured before typing, so a refused entry can be shown to leave the picture
        // exactly as it was.
        const QImage pane = w().Chart_Indikator->surface().image();
        drawn.clear();
        boxes->boxes.clear();
        // Typed into the box over its whole text, then Return.
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo, Qt::Key_Backspace);
        QTest::keyClicks(combo, QString::fromLatin1(c.typed));
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_EQ(drawn, c.drawn) << c.typed;
        EXPECT_EQ(titles(), c.titles) << c.typed;
        EXPECT_EQ(combo->currentText(), c.textAfter) << c.typed;
        if (c.drawn.empty()) {
            EXPECT_EQ(w().Chart_Indikator->surface().image(), pane) << c.typed;
        }
    }
    // A second Return takes the indicator the box went back to.
    combo->setEditText("RSI");
    showShare();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, "STOCH");
    QTest::keyClick(combo, Qt::Key_Return);
    drawn.clear();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(drawn, (std::vector<Drawn>{{"RSI", 14}}));
    EXPECT_EQ(w().Label_Indikator_Periode->text(), " 14");
}

TEST_F(IndicatorWindowTest, WithoutAnIndicatorTheRedrawShowsItsMessageOnly) {
    // No share has been shown. Only the "no indicator" message may appear, and nothing is drawn.
    choose("   ");
    w().Slider_Indikator_Periode_Click();
    EXPECT_EQ(titles(), QStringList{"kein Indikator"});
    EXPECT_TRUE(drawn.empty());
}

// An unknown name still emits indicatorDrawn, with period 0. The caption and last value are
// emptied, the period label shows " 0", and the slider drops to its minimum of 2.
TEST_F(IndicatorWindowTest, AnUnknownNameEmptiesTheCaptionAndShowsPeriodZero) {
    showShare();
    choose("XYZ");
    w().Slider_Indikator_Periode_Click();
    EXPECT_EQ(titles(), QStringList{"unbekannt"});
    EXPECT_TRUE(w().Label_Indikator_Bezeichnung->text().isEmpty());
    EXPECT_EQ(w().Label_Indikator_Periode->text(), " 0");
    EXPECT_TRUE(w().Label_Indikator_LastValue->text().isEmpty());
    EXPECT_EQ(w().Slider_Indikator_Periode->value(), 2);  // as low as the slider goes
    EXPECT_EQ(drawn.back(), (Drawn{"XYZ", 0}));
}

TEST_F(IndicatorWindowTest, BestTradesShowThePanelWhichStaysWhenUnticked) {
    std::vector<Drawn> searched;
    // The search step is replaced by a stub that records its arguments and returns fixed values:
    // buy 30, sell 70, maximum 81.256 (shown rounded to "81.26") and minimum -5 (shown as
    // "-5.00").
    w().Find_Best_Trades_Step = [&](const QString& name, int period) {
        searched.push_back({name, period});
        return std::optional<BestTradesResult>(BestTradesResult{30, 70, 81.256, -5});
    };
    choose("RSI");
    showShare();
    EXPECT_TRUE(w().Picture_Chart_Details->isHidden());
    w().Check_Finde_Optimum->setChecked(true);
    EXPECT_EQ(searched, (std::vector<Drawn>{{"RSI", 14}}));
    EXPECT_FALSE(w().Picture_Chart_Details->isHidden());
    EXPECT_EQ(w().Label_Indikator_KAUF->text(), " 30");
    EXPECT_EQ(w().Label_Indikator_VERKAUF->text(), " 70");
    EXPECT_EQ(w().Label_Indikator_MAX->text(), "81.26");
    EXPECT_EQ(w().Label_Indikator_MIN->text(), "-5.00");
    // Unticking neither searches again nor hides the panel, and the old values stay.
    w().Check_Finde_Optimum->setChecked(false);
    EXPECT_EQ(searched.size(), 1u);
    EXPECT_FALSE(w().Picture_Chart_Details->isHidden());
    EXPECT_EQ(w().Label_Indikator_KAUF->text(), " 30");
}

TEST_F(IndicatorWindowTest, BestTradesBelongToTheShareIndicatorAndPeriodDrawn) {
    // The fault: a share drawn with the box ticked kept the search of the share before
    // beside the new share's last value, and drew no trade marks.
    QFile xom(testsupport::testDataPath("DATA/Kurse/XOM.csv"));
    ASSERT_TRUE(xom.open(QIODevice::ReadOnly));
    folder.writeFile("DATA/Kurse/XOM.csv", xom.readAll());
    std::vector<Drawn> searched;
    w().Find_Best_Trades_Step = [&](const QString& name, int period) {
        searched.push_back({name, period});
        // The stub returns 40 for the second share and 30 otherwise, so the buy label tells which
        // share the shown search belongs to.
        const int buy = app->shareDisplay().Shown_Share() == "XOM" ? 40 : 30;
        return std::optional<BestTradesResult>(BestTradesResult{buy, 70, 81.256, -5});
    };
    const struct {
        const char* action;
        bool ticked;
        std::function<void()> act;
        std::vector<Drawn> searched;
        const char* buy;  // "" with the four values of the search gone
    } cases[] = {
        {"another share drawn", true, [&] { app->shareDisplay().Show_Stock("XOM"); }, {{"RSI", 14}}, " 40"},
        {"the share drawn again", false, [&] { app->shareDisplay().Show_Stock("AAPL"); }, {}, " 30"},
        {"another share drawn, unticked", false, [&] { app->shareDisplay().Show_Stock("XOM"); }, {}, ""},
        {"another period, unticked", false,
         [&] { w().Slider_Indikator_Periode->triggerAction(QAbstractSlider::SliderSingleStepAdd); }, {}, ""},
    };
    for (const auto& c : cases) {
        {
            // The box is unticked with its signals blocked so that resetting it starts no search
            // and changes no panel.
            const QSignalBlocker quiet(w().Check_Finde_Optimum);
            w().Check_Finde_Optimum->setChecked(false);
        }
        choose("RSI");
        showShare();
        w().Check_Finde_Optimum->setChecked(true);  // the search on AAPL
        ASSERT_EQ(w().Label_Indikator_KAUF->text(), " 30");
        if (!c.ticked) w().Check_Finde_Optimum->setChecked(false);
        searched.clear();
        c.act();
        EXPECT_EQ(searched, c.searched) << c.action;
        EXPECT_EQ(w().Label_Indikator_KAUF->text(), c.buy) << c.action;
        // An empty expected buy text means all four search labels must be empty.
        const bool kept = *c.buy != '\0';
        EXPECT_EQ(w().Label_Indikator_VERKAUF->text(), kept ? " 70" : "") << c.action;
        EXPECT_EQ(w().Label_Indikator_MAX->text(), kept ? "81.26" : "") << c.action;
        EXPECT_EQ(w().Label_Indikator_MIN->text(), kept ? "-5.00" : "") << c.action;
        // The panel stays once shown; its period and last value are the drawing's.
        EXPECT_FALSE(w().Picture_Chart_Details->isHidden()) << c.action;
        EXPECT_EQ(w().Label_Indikator_Periode->text(), platform::Plain_Number_Text(drawn.back().period)) << c.action;
    }
}

// Each frame adds 2 to the period: the 24 frames go from 2 to 48, and the slider is left at 48.
TEST_F(IndicatorWindowTest, TheAnimationDrawsTwentyFourFramesAndEndsAtFortyEight) {
    choose("RSI");
    showShare();
    drawn.clear();
    w().CMD_ANIMATE_INDI->click();
    ASSERT_EQ(drawn.size(), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(drawn[i], (Drawn{"RSI", 2 + 2 * i}));
    EXPECT_EQ(w().Slider_Indikator_Periode->value(), 48);
    EXPECT_FALSE(w().isAnimating());
}

// The 26 draws are one at the current 14, the 24 animation frames from 2 to 48, and one more at 48
// afterwards. The search runs once, at 48; the frames do not search, and the box stays ticked.
TEST_F(IndicatorWindowTest, WithBestTradesTheAnimationRedrawsOnceBeforeAndOnceAfter) {
    std::vector<Drawn> searched;
    w().Find_Best_Trades_Step = [&](const QString& name, int period) {
        searched.push_back({name, period});
        return std::optional<BestTradesResult>(BestTradesResult{});
    };
    choose("RSI");
    showShare();
    w().Check_Finde_Optimum->setChecked(true);
    drawn.clear();
    searched.clear();
    w().CMD_ANIMATE_INDI_Click();
    ASSERT_EQ(drawn.size(), 26u);
    EXPECT_EQ(drawn.front(), (Drawn{"RSI", 14}));
    EXPECT_EQ(drawn[1], (Drawn{"RSI", 2}));
    EXPECT_EQ(drawn.back(), (Drawn{"RSI", 48}));
    EXPECT_EQ(searched, (std::vector<Drawn>{{"RSI", 48}}));
    EXPECT_TRUE(w().Check_Finde_Optimum->isChecked());
    EXPECT_EQ(w().Slider_Indikator_Periode->value(), 48);
}

// The handler clicks the animation button once, from inside a frame's draw. Since the count stays
// at 24 frames, a click while animating neither restarts nor lengthens the run.
TEST_F(IndicatorWindowTest, AClickDuringTheAnimationDoesNotStartItAgain) {
    choose("RSI");
    showShare();
    drawn.clear();
    bool clickedDuringRun = false;
    QObject::connect(&w(), &Frm_INDIKATOR::indicatorDrawn, [&] {
        if (!clickedDuringRun && w().isAnimating()) {
            clickedDuringRun = true;
            w().CMD_ANIMATE_INDI_Click();
        }
    });
    w().CMD_ANIMATE_INDI_Click();
    EXPECT_TRUE(clickedDuringRun);
    EXPECT_EQ(drawn.size(), 24u);
}

// An unknown name gives one message, not one for each of the 24 frames. An empty name then gives
// the "no indicator" message instead.
TEST_F(IndicatorWindowTest, AnimatingAnUnknownNameStopsAfterItsFirstMessage) {
    showShare();
    choose("XYZ");
    w().CMD_ANIMATE_INDI_Click();
    EXPECT_EQ(titles(), QStringList{"unbekannt"});
    boxes->boxes.clear();
    choose("");
    w().CMD_ANIMATE_INDI_Click();
    EXPECT_EQ(titles(), QStringList{"kein Indikator"});
}

TEST_F(IndicatorWindowTest, ExportWritesTheShownDaysUnderTheTablesName) {
    showShare();
    // Days 1 to 3 get descending dates, so each exported row can be matched to its day.
    for (int d = 1; d <= 3; ++d) app->prices.Date_Series[d] = "2024/03/1" + std::to_string(6 - d);
    app->engine.RSI_Series[1] = 45.23f;
    app->engine.RSI_Series[2] = -1.5f;
    app->engine.RSI_Series[3] = 100.0f;
    // A pane 3 pixels wide makes the export write exactly three days.
    w().Chart_Indikator->resize(3, 100);
    choose(" rsi ");
    w().MENU_INDI_EXPORT_EXCEL->trigger();
    const QString file = "Auswertungen/Indikator_Werte/RSI_AAPL_2026-12-13.csv";
    // Values use the plain number text: a non-negative value gets a leading space (" 45.23", "
    // 100") and a negative one its minus sign ("-1.5"). Lines end in CRLF, and the header names
    // the indicator and the date column. " rsi " was trimmed and upper-cased into the file name.
    EXPECT_EQ(folder.readFile(file),
              QByteArray("RSI,Datum\r\n 45.23,2024/03/15\r\n-1.5,2024/03/14\r\n 100,2024/03/13\r\n"));
    EXPECT_EQ(opener->opened, QStringList{folder.programPath() + "/" + file});
    EXPECT_EQ(app->engine.Selected_Indicator_Series[1], 45.23f);
    EXPECT_EQ(app->status().windowTitle(), "Speichern: 3 /  3");
    EXPECT_TRUE(boxes->boxes.empty());
    // A second export of the day (another period, say) goes beside the first, which stays.
    app->engine.RSI_Series[1] = 50.0f;
    w().MENU_INDI_EXPORT_EXCEL->trigger();
    const QString second = "Auswertungen/Indikator_Werte/RSI_AAPL_2026-12-13_2.csv";
    EXPECT_TRUE(folder.readFile(second).startsWith("RSI,Datum\r\n 50,2024/03/15\r\n"));
    EXPECT_TRUE(folder.readFile(file).startsWith("RSI,Datum\r\n 45.23,2024/03/15\r\n"));
    EXPECT_EQ(opener->opened.last(), folder.programPath() + "/" + second);
    EXPECT_TRUE(boxes->boxes.empty());
}

// Two shares' exports of one indicator on one day: each file is named after its share and
// holds that share's values; the second overwrote the first without a word, both named
// RSI_<date>.csv.
TEST_F(IndicatorWindowTest, ExportsOfTwoSharesOnOneDayAreBothKept) {
    QFile xom(testsupport::testDataPath("DATA/Kurse/XOM.csv"));
    ASSERT_TRUE(xom.open(QIODevice::ReadOnly));
    folder.writeFile("DATA/Kurse/XOM.csv", xom.readAll());
    choose("RSI");
    // The expected contents are built from the engine's RSI values and dates after the share is
    // shown. The pane is 2 pixels wide, so there are two rows.
    const auto exportOf = [&](const QString& share) {
        app->currentShare = share;
        app->shareDisplay().Show_Stock(share);
        EXPECT_EQ(app->shareDisplay().Shown_Share(), share);
        w().Chart_Indikator->resize(2, 100);
        w().MENU_INDI_EXPORT_EXCEL->trigger();
        // What the file must hold: the share's RSI of its two newest days.
        QString text = "RSI,Datum";
        for (int d = 1; d <= 2; ++d)
            text += "\r\n" + platform::Plain_Number_Text(app->engine.RSI_Series[d]) + "," +
                    QString::fromStdString(app->prices.Date_Series[d]);
        return (text + "\r\n").toLatin1();
    };
    const QByteArray aapl = exportOf("AAPL");
    const QByteArray xomValues = exportOf("XOM");
    ASSERT_NE(aapl, xomValues);
    EXPECT_EQ(folder.readFile("Auswertungen/Indikator_Werte/RSI_AAPL_2026-12-13.csv"), aapl);
    EXPECT_EQ(folder.readFile("Auswertungen/Indikator_Werte/RSI_XOM_2026-12-13.csv"), xomValues);
    // Exactly two files: neither export replaced the other.
    EXPECT_EQ(QDir(folder.programPath() + "/Auswertungen/Indikator_Werte").entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(IndicatorWindowTest, ExportOfANameWithoutSeriesWritesNothingAndSaysSo) {
    w().Chart_Indikator->resize(3, 100);
    // FOURIER has no series to export, and names containing path parts are not taken as RSI. Each
    // gives the "unknown" message, and no file is written or opened.
    for (const QString& text : {QString("FOURIER"), QString("../RSI"), QString("RSI/../../x")}) {
        boxes->boxes.clear();
        choose(text);
        w().MENU_INDI_EXPORT_EXCEL_Click();
        EXPECT_EQ(titles(), QStringList{"unbekannt"}) << text.toStdString();
    }
    EXPECT_TRUE(opener->opened.isEmpty());
    EXPECT_TRUE(QDir(folder.programPath() + "/Auswertungen/Indikator_Werte").entryList(QDir::Files).isEmpty());
}

// With no share on display the series still hold an earlier share's values: the export
// says that no share is chosen and writes nothing.
TEST_F(IndicatorWindowTest, ExportWithoutAShownShareWritesNothingAndSaysSo) {
    // In the second case a share was shown first and then a share with no price file in the folder
    // was asked for. The series still hold the first share's values, yet the export must refuse.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no share chosen yet", [] {}},
        {"share refused", [&] {
             showShare();
             app->currentShare = "NOPRICE";
             app->shareDisplay().Show_Stock("NOPRICE");
         }},
    };
    for (const auto& [name, before] : cases) {
        before();
        boxes->boxes.clear();
        choose("RSI");
        w().MENU_INDI_EXPORT_EXCEL_Click();
        EXPECT_EQ(titles(), QStringList{"keine Aktie"}) << name;
        EXPECT_TRUE(opener->opened.isEmpty()) << name;
        EXPECT_TRUE(QDir(folder.programPath() + "/Auswertungen/Indikator_Werte").entryList(QDir::Files).isEmpty())
            << name;
    }
}

TEST_F(IndicatorWindowTest, HelpOpensTheIndicatorsPageOnTheMakersSite) {
    // Names map to pages case-insensitively: "dm+ und dm-" reaches the DMI page. The CG oscillator
    // has no page of its own and gets the list page.
    const std::pair<QString, QString> pages[] = {
        {"RSI", "/index.php/de/relative-staerke-index-rsi.html"},
        {"dm+ und dm-", "/index.php/de/directional-movement-index-dmi.html"},
        {"CG OSZILLATOR", "/index.php/de/indikatoren-liste.html"},
        {"FOURIER", "/index.php/de/fourier.html"},
        {"Chaikin Volatilität", "/index.php/de/cvo.html"},
    };
    for (const auto& [text, page] : pages) {
        choose(text);
        w().Picture_INFO->click();
        EXPECT_EQ(opener->opened.last(), "https://www.korvalin-veska.de" + page);
    }
    // The base address comes from the Homepage_Adresse setting. A base ending in "/" does not
    // double the slash before the page path.
    app->settings.Save_Setting("_Programm", "Homepage_Adresse", "http://127.0.0.1:8080/");
    choose("MACD");
    w().Picture_INFO_Click();
    EXPECT_EQ(opener->opened.last(), "http://127.0.0.1:8080/index.php/de/macd.html");
    const int opened = opener->opened.size();
    // Offline, the help button opens nothing and shows the "offline" message only.
    connection->connected = false;
    w().Picture_INFO_Click();
    EXPECT_EQ(opener->opened.size(), opened);
    EXPECT_EQ(titles(), QStringList{"offline"});
}

TEST_F(IndicatorWindowTest, TheAnalysesButtonsNeedTheirWindowsAndTheMapAShare) {
    // Before any step is set, both buttons do nothing and show no message.
    w().CMD_TRADING_MAP->click();
    w().CMD_INDI_DASHBOARD->click();
    EXPECT_TRUE(boxes->boxes.empty());
    int maps = 0, dashboards = 0;
    w().Open_Trading_Map_Step = [&] { ++maps; };
    w().Open_Indicator_Dashboard_Step = [&] { ++dashboards; };
    w().CMD_TRADING_MAP->click();
    // The map needs a current share and refuses with the "no share" message without calling its
    // step. A lower-case share name is then accepted.
    EXPECT_EQ(titles(), QStringList{"keine Aktie"});
    EXPECT_EQ(maps, 0);
    app->currentShare = "aapl";
    w().CMD_TRADING_MAP->click();
    EXPECT_EQ(maps, 1);
    w().CMD_INDI_DASHBOARD->click();
    // The dashboard opens without a share, and opening it leaves Dashboard_Closed_Flag at 0.
    EXPECT_EQ(dashboards, 1);
    EXPECT_EQ(app->shareDisplay().Dashboard_Closed_Flag, 0);
    EXPECT_TRUE(w().CMD_Optimiere_Indikator_Werte->isHidden());
    EXPECT_TRUE(w().CMD_Backtesting->isHidden());
    EXPECT_TRUE(w().CMD_WHAT_IF->isHidden());
}

TEST_F(IndicatorWindowTest, TheIndicatorWindowsOwnLayoutHoldsUnderTheChartWindow) {
    app->chart().show();
    app->chart().resize(900, 480);
    Frm_INDIKATOR& i = w();
    // The indicator window and its pane take the chart window's width and the chart pane's width.
    EXPECT_EQ(i.width(), app->chart().width());
    EXPECT_EQ(i.Chart_Indikator->width(), app->chart().Aktien_Chart->width());
    // The right-hand column sits 3 pixels right of the pane, and the row of controls 2 pixels
    // below it. The slider sits 10 pixels lower than that row, with its range fixed at 2 to 50.
    const int right = i.Chart_Indikator->x() + i.Chart_Indikator->width() + 3;
    EXPECT_EQ(i.Check_Show_Trigger->x(), right);
    EXPECT_EQ(i.Check_Finde_Optimum->x(), right);
    EXPECT_EQ(i.Picture_Chart_Details->x(), right);
    EXPECT_EQ(i.Label_Indikator_Bezeichnung->width(), i.Chart_Indikator->width());
    const int row = i.Chart_Indikator->y() + i.Chart_Indikator->height() + 2;
    for (QWidget* c : std::initializer_list<QWidget*>{i.Combo_Indikatoren, i.CMD_ANIMATE_INDI, i.CMD_TRADING_MAP,
                                                      i.CMD_INDI_DASHBOARD, i.Picture_INFO, i.Label_DUM_Periode})
        EXPECT_EQ(c->y(), row) << c->objectName().toStdString();
    EXPECT_EQ(i.Slider_Indikator_Periode->y(), row + 10);
    EXPECT_EQ(i.Slider_Indikator_Periode->minimum(), 2);
    EXPECT_EQ(i.Slider_Indikator_Periode->maximum(), 50);
    EXPECT_TRUE(i.Combo_Indikatoren->isEditable());
}

TEST_F(IndicatorWindowTest, TheTextsComeFromTheLanguageFile) {
    // The table has 17 keys, and missingTextTargets being empty means each key finds its widget.
    // The English file and then the German file are applied in turn; the second replaces every
    // text the first set.
    EXPECT_EQ(Frm_INDIKATOR_Text_Table().keys.size(), 17u);
    EXPECT_TRUE(localisation::missingTextTargets(w(), Frm_INDIKATOR_Text_Table()).isEmpty());
    app->texts.Apply_Language_Texts_Frm_INDIKATOR_Step(testsupport::shippedDataPath() + "/Localization/Language_ENG.txt");
    EXPECT_EQ(w().windowTitle(), "Indicator");
    EXPECT_EQ(w().MENU_FILE->title(), "File");
    EXPECT_EQ(w().MENU_INDI_EXPORT_EXCEL->text(), "Export indicator values to Excel (csv file)");
    EXPECT_EQ(w().Check_Show_Trigger->text(), "Show trigger");
    EXPECT_EQ(w().Label_DUM_BEST_SELL->text(), "Sell");
    EXPECT_EQ(w().CMD_ANIMATE_INDI->toolTip(), "Indicator animation");
    EXPECT_EQ(w().CMD_ANIMATE_INDI->text(), "Animation");
    app->texts.Apply_Language_Texts_Frm_INDIKATOR_Step(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
    EXPECT_EQ(w().windowTitle(), "Indikator");
    EXPECT_EQ(w().Picture_INFO->toolTip(), "Klicken Sie hier, um weitere Informationen zum Indikator zu erhalten.");
    EXPECT_EQ(w().Label_DUM_BEST_SELL->text(), "Verkauf");
}
