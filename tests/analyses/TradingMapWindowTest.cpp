// The trading map window: its load, the map of the chosen share, the refusal of a share
// without prices, the mouse read-out, the accumulation over periods, its two number boxes, the
// BMP save, the 3-D view's values and the texts from the language file; and the map
// display window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include "AnalysesBench.h"
#include "analyses/TradingMapShare.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/TradingMapTexts.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/LanguageLookup.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"
#include "support/TypedText.h"

namespace {

struct TradingMapWindowTest : ::testing::Test, AnalysesBenchFixture {
    TradingMapWindowTest() {
        showShare("NVDA");
        bench->indicatorName = "RSI";
        bench->indicatorPeriod = 14;
    }
    FRM_TRADING_MAP& map() { return bench->tradingMap(); }
    analyses::Optimierung_Berechnung& opt() { return bench->optimiser; }
    // The map the optimiser's latest grid gives, drawn on a picture of its own.
    QImage expectedMap() const {
        charts::PixelSurface surface(105, 105);
        analyses::Draw_Trading_Heatmap_Picture(
            surface,
            analyses::Trading_Heatmap(bench->optimiser.Opt_Profit_Matrix, bench->optimiser.Opt_Newest_Indicator_Value));
        return surface.image();
    }
    static bool allWhite(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    }
    QStringList savedPictures() const {
        return QDir(folder.programPath() + "/Auswertungen/HeatMaps").entryList(QDir::Files);
    }
    // A share of NVDA's newest `days` days.
    void writeShortShare(const QString& name, int days) {
        const QStringList lines = QString::fromUtf8(folder.readFile("DATA/Kurse/NVDA.csv"))
                                      .split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        folder.writeFile("DATA/Kurse/" + name + ".csv", (lines.mid(lines.size() - days).join("\r\n") + "\r\n").toUtf8());
    }
    // The user types the share into its box and confirms it with Return.
    void chooseShare(const QString& share) {
        testsupport::activateShown(map());
        QWidget* focused = testsupport::focusInto(map().Combo_Stocks);
        testsupport::typeOrPasteOver(focused, share, false);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    // Both bound boxes typed over and "Akkumulieren" clicked.
    void accumulate(const QString& lower, const QString& upper) {
        testsupport::activateShown(map());
        for (const auto& [box, text] : {std::pair{map().Text_untere_Grenze, lower}, {map().Text_obere_Grenze, upper}})
            testsupport::typeOrPasteOver(testsupport::focusInto(box), text, false);
        QTest::mouseClick(map().CMD_AKKUMULIEREN, Qt::LeftButton);
    }
};

}  // namespace

TEST_F(TradingMapWindowTest, ItsLoadTakesTheCurrentShareAndIndicatorAndDrawsTheMap) {
    FRM_TRADING_MAP& window = map();
    EXPECT_EQ(window.windowTitle(), "Trading-Map");
    QStringList shares = QDir(folder.programPath() + "/DATA/Kurse").entryList({"*.csv"}, QDir::Files);
    for (QString& share : shares) share.chop(4);
    shares.sort(Qt::CaseInsensitive);
    QStringList listed;
    for (int i = 0; i < window.Combo_Stocks->count(); ++i) listed << window.Combo_Stocks->itemText(i);
    EXPECT_EQ(listed, shares);
    EXPECT_EQ(window.Combo_Stocks->currentText(), "NVDA");
    EXPECT_EQ(window.Combo_Indikatoren->count(), 50);
    EXPECT_EQ(window.Combo_Indikatoren->currentText(), "RSI");
    EXPECT_EQ(window.Slider_Indikator_Periode->value(), 14);
    EXPECT_EQ(window.Label_Indikator_Periode->text(), "14");
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), expectedMap());
    EXPECT_FALSE(allWhite(window.Picture_HEATMAP->surface().image()));
    const analyses::TradingHeatmap drawn =
        analyses::Trading_Heatmap(opt().Opt_Profit_Matrix, opt().Opt_Newest_Indicator_Value);
    EXPECT_EQ(window.Label_Bestes_Ergebnis->text(), drawn.Label_Bestes_Ergebnis);
    EXPECT_EQ(window.Label_Last_Indikator_Value->text(), drawn.Label_Last_Indikator_Value);
    EXPECT_EQ(window.Label_HEAT_BEREICH[0]->text(), drawn.Label_HEAT_BEREICH_01);
    EXPECT_EQ(window.Label_HEAT_BEREICH[3]->text(), drawn.Label_HEAT_BEREICH_04);
    EXPECT_TRUE(boxes->boxes.empty());

    // Another period redraws it.
    window.Slider_Indikator_Periode->setValue(20);
    EXPECT_EQ(window.Label_Indikator_Periode->text(), "20");
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), expectedMap());
}

TEST_F(TradingMapWindowTest, AShareWithoutPricesShowsTheNoQuotesMessageAndNoMap) {
    FRM_TRADING_MAP& window = map();
    for (const char* share : {"NOPE", "../Kurse/NVDA", ""}) {
        boxes->boxes.clear();
        window.Combo_Stocks->setEditText(share);
        window.Draw_Trading_Heatmap(14, "RSI");
        ASSERT_EQ(boxes->boxes.size(), 1u) << share;
        EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_No_Stockquotes_Available_Header);
        EXPECT_EQ(boxes->boxes[0].prompt, bench->texts.Msg_No_Stockquotes_Available_Text);
        EXPECT_TRUE(allWhite(window.Picture_HEATMAP->surface().image())) << share;
    }
    EXPECT_FALSE(bench->texts.Msg_No_Stockquotes_Available_Header.isEmpty());
}

// A share of three days is too short for RSI 14: no current value ("=N/A", no mark) and no
// result in any cell, where the map used to show a value made of days before the share's
// first price. The message says why, as the chart window says it; before, "=N/A" stood
// there without a word.
TEST_F(TradingMapWindowTest, AShareTooShortForTheIndicatorHasNoCurrentValue) {
    writeShortShare("SHORT", 3);
    FRM_TRADING_MAP& window = map();
    chooseShare("SHORT");
    EXPECT_EQ(window.Label_Last_Indikator_Value->text(), "=N/A");
    EXPECT_FALSE(opt().Opt_Newest_Indicator_Value);
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), expectedMap());
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Not_Enough_Stockquotes_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, "Für diese Aktie gibt es nur 3 Kurstage. Das sind zu wenige für RSI(14).");

    // Every period the user moves to says it again; a share long enough says nothing.
    boxes->boxes.clear();
    window.Slider_Indikator_Periode->setFocus();
    QTest::keyClick(window.Slider_Indikator_Periode, Qt::Key_Right);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].prompt, "Für diese Aktie gibt es nur 3 Kurstage. Das sind zu wenige für RSI(15).");
    boxes->boxes.clear();
    chooseShare("NVDA");
    EXPECT_NE(window.Label_Last_Indikator_Value->text(), "=N/A");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(TradingMapWindowTest, TheCaptionReadsTheResultUnderThePointer) {
    FRM_TRADING_MAP& window = map();
    window.Picture_HEATMAP_MouseMove(30, 70);
    EXPECT_TRUE(window.windowTitle().startsWith("K=30 VK=70 "));
    EXPECT_EQ(window.windowTitle(), analyses::Trading_Map_Readout(opt().Opt_Profit_Matrix, 30, 70));
}

TEST_F(TradingMapWindowTest, AccumulateShowsTheMeanMapOfThePeriods) {
    FRM_TRADING_MAP& window = map();
    std::vector<analyses::ProfitMatrix> maps;
    for (int p = 10; p <= 12; ++p) {
        window.Draw_Trading_Heatmap(p, "RSI");
        maps.push_back(opt().Opt_Profit_Matrix);
    }
    const analyses::TradingHeatmap last = analyses::Trading_Heatmap(maps.back(), opt().Opt_Newest_Indicator_Value);
    const analyses::AccumulatedHeatmap mean = analyses::Accumulated_Heatmap(maps, opt().Opt_Newest_Indicator_Value);
    charts::PixelSurface expected(105, 105);
    analyses::Draw_Accumulated_Heatmap_Picture(expected, mean);

    window.Draw_Trading_Heatmap(14, "RSI");
    window.Text_untere_Grenze->setText("10");
    window.Text_obere_Grenze->setText("12");
    window.CMD_AKKUMULIEREN->click();
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), expected.image());
    EXPECT_EQ(window.Label_Bestes_Ergebnis->text(), mean.Label_Bestes_Ergebnis);
    EXPECT_TRUE(window.Label_Bestes_Ergebnis->text().startsWith("=("));
    EXPECT_EQ(window.Label_Last_Indikator_Value->text(), mean.Label_Last_Indikator_Value);
    // The legend is the last period's single map's.
    EXPECT_EQ(window.Label_HEAT_BEREICH[0]->text(), last.Label_HEAT_BEREICH_01);
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(bench->status().isVisible());

    // A lower bound above the upper one draws nothing and says so once.
    const QImage before = window.Picture_HEATMAP->surface().image();
    window.Text_untere_Grenze->setText("13");
    window.CMD_AKKUMULIEREN->click();
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), before);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Invalid_Entry_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, bench->texts.Msg_Wrong_Period_Bounds_Text_01);
    EXPECT_FALSE(bench->texts.Msg_Wrong_Period_Bounds_Text_01.isEmpty());
}

// The fault: "0" to "0" drew a map (max 28.00, "=(2,2)") without a word: period 0 ran as
// period 1, as the indicator takes a period below 1.
TEST_F(TradingMapWindowTest, AccumulateOverNoPeriodOfTheMapIsRefusedNamingTheBoxAndDrawsNothing) {
    FRM_TRADING_MAP& window = map();
    const QImage before = window.Picture_HEATMAP->surface().image();
    const QString bestBefore = window.Label_Bestes_Ergebnis->text();
    boxes->boxes.clear();
    accumulate("0", "0");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Invalid_Entry_Header);
    EXPECT_EQ(boxes->boxes[0].prompt,
              "Die Periode im Feld \"Untere Perioden-Grenze\" muss eine ganze Zahl von 1 bis 100 sein.");
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), before);
    EXPECT_EQ(window.Label_Bestes_Ergebnis->text(), bestBefore);
    EXPECT_EQ(QApplication::focusWidget(), window.Text_untere_Grenze);
    EXPECT_FALSE(bench->status().isVisible());
}

// A period the share is too short for has an empty map: a mean that counted it would be no
// mean of results, and a range of such periods only would draw a map of nothing. Nothing is
// drawn, and the message says the share's days, the first such period and, where the
// periods below it have values, how far the upper bound may go.
TEST_F(TradingMapWindowTest, AccumulateOverPeriodsTheShareIsTooShortForDrawsNothingAndSaysWhy) {
    writeShortShare("SHORT", 3);
    writeShortShare("MONTH", 20);
    FRM_TRADING_MAP& window = map();
    // The first period of RSI without a value on the 20 days, as the single maps show it.
    chooseShare("MONTH");
    int first = 0;
    for (int p = 2; p <= 40 && first == 0; ++p) {
        window.Slider_Indikator_Periode->setValue(p);
        if (window.Label_Last_Indikator_Value->text() == "=N/A") first = p;
    }
    ASSERT_GT(first, 2);
    const struct {
        const char* share;
        const char *lower, *upper;
        QString prompt;
        QLineEdit* focused;
    } cases[] = {
        {"SHORT", "10", "12", "Für diese Aktie gibt es nur 3 Kurstage. Das sind zu wenige für RSI(10).",
         window.Text_untere_Grenze},
        {"MONTH", "2", "40",
         QStringLiteral("Für diese Aktie gibt es nur 20 Kurstage. Das sind zu wenige für RSI(%1).\r\n"
                        "Die Periode im Feld \"Obere Perioden-Grenze\" muss eine ganze Zahl von 2 bis %2 sein.")
             .arg(first)
             .arg(first - 1),
         window.Text_obere_Grenze},
    };
    for (const auto& c : cases) {
        chooseShare(c.share);
        const QImage before = window.Picture_HEATMAP->surface().image();
        const QString bestBefore = window.Label_Bestes_Ergebnis->text();
        boxes->boxes.clear();
        accumulate(c.lower, c.upper);
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.share;
        EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Not_Enough_Stockquotes_Header);
        EXPECT_EQ(boxes->boxes[0].prompt, c.prompt);
        EXPECT_EQ(window.Picture_HEATMAP->surface().image(), before) << c.share;
        EXPECT_EQ(window.Label_Bestes_Ergebnis->text(), bestBefore) << c.share;
        // In the box to mend (the window is active again once the progress window has gone).
        EXPECT_EQ(window.focusWidget(), c.focused) << c.share;
    }
    // Brought down to the periods with values, the range draws their mean.
    boxes->boxes.clear();
    accumulate("2", QString::number(first - 1));
    EXPECT_TRUE(boxes->boxes.empty());
    ASSERT_TRUE(analyses::Load_Trading_Map_Share(bench->priceFiles, bench->files, "MONTH"));
    const analyses::TradingMapRun run = analyses::Accumulate_Trading_Maps(opt(), "RSI", 2, first - 1);
    charts::PixelSurface expected(105, 105);
    analyses::Draw_Accumulated_Heatmap_Picture(expected, run.accumulated);
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), expected.image());
}

TEST_F(TradingMapWindowTest, ACancelledAccumulationLeavesTheMapAsItWas) {
    showShare("NVDA", 0);
    FRM_TRADING_MAP& window = map();
    const QImage before = window.Picture_HEATMAP->surface().image();
    window.Text_untere_Grenze->setText("1");
    window.Text_obere_Grenze->setText("100");
    bench->cancelNextBatch();
    window.CMD_AKKUMULIEREN->click();
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), before);
    EXPECT_FALSE(bench->status().isVisible());
}

// The bound boxes keep what the user types (Akkumulieren reads it); the editing keys work.
TEST_F(TradingMapWindowTest, TheBoundBoxesKeepWhatIsTyped) {
    QLineEdit* box = map().Text_untere_Grenze;
    box->clear();
    const std::pair<int, QString> keys[] = {{Qt::Key_1, "1"}, {Qt::Key_A, "a"}, {Qt::Key_Minus, "-"},
                                            {Qt::Key_2, "2"}, {Qt::Key_Comma, ","}, {Qt::Key_Backspace, "\b"},
                                            {Qt::Key_Period, "."}};
    for (const auto& [key, text] : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), "1a-2.");
    // A key that types nothing keeps its work.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &left);
    // Delete carries a character on the desktop; it deletes, it types nothing.
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QCoreApplication::sendEvent(box, &erase);
    EXPECT_EQ(box->text(), "1a-2");
    // Tab (with its character) leaves the box for the next control.
    map().show();
    map().activateWindow();
    for (int i = 0; i < 100 && !map().isActiveWindow(); ++i) QCoreApplication::processEvents();
    box->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(box, &tab);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->text(), "1a-2");
}

namespace {

// A text typed into one bound box (the other holding its number) and "Akkumulieren": the
// mean map over the periods the two read as, or the one message and nothing run.
enum class Accumulated { Over, NotANumber, Empty, WrongWayRound, NoPeriod };
struct BoundCase {
    bool lowerBox;  // typed into the lower bound's box, else the upper's
    const char* typed;
    Accumulated accumulated;
    int lower, upper;  // the periods accumulated
    bool pasted = false;  // pasted with Ctrl+V instead of typed
};

const BoundCase kBoundCases[] = {
    {true, "11", Accumulated::Over, 11, 12},
    {true, "011", Accumulated::Over, 11, 12},
    {true, " 11 ", Accumulated::Over, 11, 12, true},
    {true, "10,5", Accumulated::NotANumber, 0, 0},
    {true, "10.5", Accumulated::NotANumber, 0, 0},
    {true, "1.000,5", Accumulated::NotANumber, 0, 0},
    {true, "1,000.5", Accumulated::NotANumber, 0, 0},
    {true, "1.000", Accumulated::NoPeriod, 0, 0},  // a thousand, beyond the map's periods
    {true, "1,000", Accumulated::NoPeriod, 0, 0},
    {true, "-5", Accumulated::NotANumber, 0, 0},
    {true, "1e3", Accumulated::NotANumber, 0, 0},
    {true, "12a3", Accumulated::NotANumber, 0, 0},
    {true, "", Accumulated::Empty, 0, 0},
    {true, "13", Accumulated::WrongWayRound, 0, 0},
    {true, "100", Accumulated::WrongWayRound, 0, 0},
    {true, "1.000.000", Accumulated::NoPeriod, 0, 0},
    {true, "0", Accumulated::NoPeriod, 0, 0},
    {true, "101", Accumulated::NoPeriod, 0, 0},
    {true, "1", Accumulated::Over, 1, 12},
    {false, "12", Accumulated::Over, 11, 12},
    {false, "12,5", Accumulated::NotANumber, 0, 0},
    {false, "12.5", Accumulated::NotANumber, 0, 0, true},
    {false, "-5", Accumulated::NotANumber, 0, 0},
    {false, "1e3", Accumulated::NotANumber, 0, 0},
    {false, "1x", Accumulated::NotANumber, 0, 0},
    {false, "", Accumulated::Empty, 0, 0},
    {false, "0", Accumulated::NoPeriod, 0, 0},
    {false, "101", Accumulated::NoPeriod, 0, 0},
    {false, "99999999999999999999", Accumulated::NoPeriod, 0, 0},
    {false, "11", Accumulated::Over, 11, 11},
};

}  // namespace

// Before, the boxes dropped every key but the digits, so "10,5" accumulated from period 105
// (the upper bound clipped to 100) and "-5" from 5, without a word; and a bound of 0 ran as
// period 1, one above 100 as period 100, without a word.
TEST_F(TradingMapWindowTest, AccumulateRunsOverThePeriodsTheBoundBoxesReadAsOrNamesTheBox) {
    showShare("NVDA", 120);
    FRM_TRADING_MAP& window = map();
    for (const BoundCase& c : kBoundCases) {
        const std::string what = std::string(c.lowerBox ? "lower" : "upper") + " \"" + c.typed + "\"";
        // The progress window of the run before was the active one: the user clicks back.
        testsupport::activateShown(window);
        window.Text_untere_Grenze->setText("11");
        window.Text_obere_Grenze->setText("12");
        window.Draw_Trading_Heatmap(14, "RSI");
        QLineEdit* box = c.lowerBox ? window.Text_untere_Grenze : window.Text_obere_Grenze;
        QWidget* focused = testsupport::focusInto(box);
        ASSERT_EQ(focused, box) << what;
        testsupport::typeOrPasteOver(focused, QString::fromUtf8(c.typed), c.pasted);
        ASSERT_EQ(box->text(), QString::fromUtf8(c.typed)) << what;
        const QImage before = window.Picture_HEATMAP->surface().image();
        const QString bestBefore = window.Label_Bestes_Ergebnis->text();
        boxes->boxes.clear();
        QTest::mouseClick(window.CMD_AKKUMULIEREN, Qt::LeftButton);

        if (c.accumulated == Accumulated::Over) {
            EXPECT_TRUE(boxes->boxes.empty()) << what;
            const QImage shown = window.Picture_HEATMAP->surface().image();
            const analyses::TradingMapRun run = analyses::Accumulate_Trading_Maps(opt(), "RSI", c.lower, c.upper);
            EXPECT_EQ(run.maps.size(), static_cast<std::size_t>(c.upper - c.lower + 1)) << what;
            charts::PixelSurface expected(105, 105);
            analyses::Draw_Accumulated_Heatmap_Picture(expected, run.accumulated);
            EXPECT_EQ(shown, expected.image()) << what;
            EXPECT_EQ(window.Label_Bestes_Ergebnis->text(), run.accumulated.Label_Bestes_Ergebnis) << what;
            continue;
        }
        ASSERT_EQ(boxes->boxes.size(), 1u) << what;
        const LanguageTexts& t = bench->texts;
        const QLabel* caption = c.lowerBox ? window.Label_DUM_UNTERE_GRENZE : window.Label_DUM_OBERE_GRENZE;
        const QString prompt =
            c.accumulated == Accumulated::WrongWayRound ? t.Msg_Wrong_Period_Bounds_Text_01
            : c.accumulated == Accumulated::NoPeriod    ? analyses::Period_Outside_Range_Prompt(t, caption->text(), 1, 100)
            : c.accumulated == Accumulated::Empty
                ? Box_Empty_Prompt(t, caption->text())
                : Box_Not_A_Number_Prompt(t, caption->text(), QString::fromUtf8(c.typed), platform::BoxNumberForm::Whole);
        EXPECT_EQ(boxes->boxes[0].prompt, prompt) << what;
        EXPECT_EQ(window.Picture_HEATMAP->surface().image(), before) << what;
        EXPECT_EQ(window.Label_Bestes_Ergebnis->text(), bestBefore) << what;
        // The focus is in the box to mend (the lower bound's for bounds the wrong way round).
        EXPECT_EQ(QApplication::focusWidget(),
                  c.accumulated == Accumulated::WrongWayRound ? window.Text_untere_Grenze : box)
            << what;
    }
}

TEST_F(TradingMapWindowTest, SavingWritesTheMapAsABmpAndACancelledDialogWritesNothing) {
    FRM_TRADING_MAP& window = map();
    bench->saveAnswer.clear();
    window.MENU_SAVE_HEATMAP->trigger();
    ASSERT_EQ(bench->saveQuestions.size(), 1u);
    const QString heatMaps = folder.programPath() + "/Auswertungen/HeatMaps";
    EXPECT_EQ(bench->saveQuestions[0].folder, heatMaps);
    EXPECT_EQ(bench->saveQuestions[0].fileName, "HEATMAP_NVDA_RSI");
    EXPECT_EQ(bench->saveQuestions[0].filter, "Bilder (*.bmp)");
    EXPECT_TRUE(savedPictures().isEmpty());

    bench->saveAnswer = " " + heatMaps + "/mine ";
    window.MENU_SAVE_HEATMAP->trigger();
    bench->saveAnswer = heatMaps + "/again.BMP";
    window.MENU_SAVE_HEATMAP->trigger();
    EXPECT_EQ(savedPictures(), (QStringList{"again.BMP", "mine.bmp"}));
    const QImage saved(heatMaps + "/mine.bmp");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              window.Picture_HEATMAP->surface().image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(boxes->boxes.empty());

    // A place that cannot be written is reported as such (not as a file not found).
    bench->saveAnswer = folder.programPath() + "/no such folder/x";
    window.MENU_SAVE_HEATMAP->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_File_Not_Written_Header);
    EXPECT_TRUE(boxes->boxes[0].prompt.contains(folder.programPath() + "/no such folder/x.bmp"));
}

TEST_F(TradingMapWindowTest, The3DViewGetsTheLastSingleMapsColourValues) {
    FRM_TRADING_MAP& window = map();
    std::vector<float> cells;
    window.Open_3D_View_Step = [&cells](const std::vector<float>& grid) { cells = grid; };
    window.Text_untere_Grenze->setText("10");
    window.Text_obere_Grenze->setText("12");
    window.CMD_AKKUMULIEREN->click();
    window.CMD_3DVIEW->click();
    ASSERT_EQ(cells.size(), 101u * 101u);
    const analyses::TradingHeatmap last =
        analyses::Trading_Heatmap(opt().Opt_Profit_Matrix, opt().Opt_Newest_Indicator_Value);
    for (const auto& [r, c] : {std::pair{0, 0}, {0, 50}, {1, 1}, {30, 70}, {100, 100}})
        EXPECT_EQ(cells[static_cast<std::size_t>(r * 101 + c)], last.colourValue(r, c)) << r << "," << c;
    EXPECT_EQ(cells[0], 0.0f);
    const std::size_t best = static_cast<std::size_t>(last.bestBuyStep * 101 + last.bestSellStep);
    EXPECT_EQ(cells[best], last.colourValue(last.bestBuyStep, last.bestSellStep));
    EXPECT_NEAR(cells[best], 100.0f, 1.0f);  // 100 x its result over the best rounded result
}

TEST_F(TradingMapWindowTest, TheTextsComeFromTheLanguageFile) {
    EXPECT_EQ(FRM_TRADING_MAP_Text_Table().keys.size(), 21u);
    EXPECT_TRUE(localisation::missingTextTargets(map(), FRM_TRADING_MAP_Text_Table()).isEmpty())
        << qPrintable(localisation::missingTextTargets(map(), FRM_TRADING_MAP_Text_Table()).join(", "));
    EXPECT_EQ(map().CMD_AKKUMULIEREN->text(), "Akkumulieren");
    for (const char* code : {"GER", "ENG"}) {
        const QString text = bench->files.Read_Whole_File(folder.programPath() +
                                                          QStringLiteral("/Localization/Language_%1.txt").arg(code));
        for (const localisation::WindowTextKey& key : FRM_TRADING_MAP_Text_Table().keys) {
            const std::optional<QString> value = Language_Lookup(text, "[FRM_TRADING_MAP]", key.key);
            ASSERT_TRUE(value.has_value()) << code << " " << qPrintable(key.key);
            EXPECT_FALSE(value->trimmed().isEmpty()) << code << " " << qPrintable(key.key);
        }
    }
    // The texts are applied when the window loads.
    map().close();
    bench->texts.Load_Language("ENG");
    FRM_TRADING_MAP& english = map();
    EXPECT_EQ(english.windowTitle(), "Trading map");
    EXPECT_EQ(english.MENU_FILE->title(), "File");
    EXPECT_EQ(english.MENU_SAVE_HEATMAP->text(), "Save heat map as a picture");
    EXPECT_EQ(english.CMD_AKKUMULIEREN->text(), "Accumulate");
    EXPECT_EQ(english.Frame_Robustheit->title(), "Robustness");
    EXPECT_EQ(english.Label_DUM_OBERE_GRENZE->text(), "Upper period bound");
    // Value labels never take a text of the file.
    EXPECT_TRUE(english.Label_Bestes_Ergebnis->text().startsWith("("));
}

TEST_F(TradingMapWindowTest, TheMapDisplayWindowOffersTheDisplayTypesAndOnlyHidesOnClose) {
    FRM_MAPS& window = bench->maps();
    EXPECT_EQ(window.windowTitle(), "Kurse nach Geographien");
    ASSERT_EQ(window.Combo_Anzeige_Auswahl->count(), 8);
    EXPECT_EQ(window.Combo_Anzeige_Auswahl->itemText(0), "Aktuell (Kurse)");
    EXPECT_EQ(window.Combo_Anzeige_Auswahl->itemText(7), "Vergleich zu: vor 3 Jahr (750 Tage)");
    EXPECT_EQ(window.Combo_Anzeige_Auswahl->currentIndex(), -1);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(window.Label_INDEX[i]->text(), "0");
        EXPECT_EQ(window.Label_PCT[i]->text(), "0");
        EXPECT_FALSE(window.IMG_FLAG[i]->pixmap().isNull());
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("IMG_FLAG_%1").arg(i)), window.IMG_FLAG[i]);
    }
    window.show();
    window.Combo_Anzeige_Auswahl->setCurrentIndex(2);
    window.CMD_Close->click();
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(&bench->maps(), &window);
    EXPECT_EQ(window.Combo_Anzeige_Auswahl->currentIndex(), 2);
}

TEST_F(TradingMapWindowTest, AMapOfAnotherShareLeavesTheChartsShareInItsSeries) {
    // The chart shows NVDA. A map of AAPL is computed on AAPL's prices; afterwards the
    // chart's series hold NVDA again (the cross-hair, the levels and every later drawing
    // read them), whether the map was drawn or accumulated.
    const double nvdaClose = bench->prices.Close_Series[1];
    const int nvdaDays = bench->prices.Days_Loaded;
    FRM_TRADING_MAP& window = map();
    const QImage nvdaMap = window.Picture_HEATMAP->surface().image();
    window.Combo_Stocks->setEditText("AAPL");
    emit window.Combo_Stocks->textActivated("AAPL");
    EXPECT_NE(window.Picture_HEATMAP->surface().image(), nvdaMap);
    EXPECT_EQ(bench->prices.Close_Series[1], nvdaClose);
    EXPECT_EQ(bench->prices.Days_Loaded, nvdaDays);
    EXPECT_EQ(bench->prices.Stock_Loaded_Flag, 1);
    window.Text_untere_Grenze->setText("10");
    window.Text_obere_Grenze->setText("11");
    window.CMD_AKKUMULIEREN->click();
    EXPECT_EQ(bench->prices.Close_Series[1], nvdaClose);
    EXPECT_EQ(bench->prices.Days_Loaded, nvdaDays);
}
