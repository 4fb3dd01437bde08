// The trading map window: its load, the map of the chosen share, the refusal of a share
// without prices, the mouse read-out, the accumulation over periods, the number boxes, the
// BMP save, the 3-D view's values and the texts from the language file; and the map
// display window.
#include <gtest/gtest.h>

#include <QAction>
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

#include "AnalysesBench.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_MAPS.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/TradingMapTexts.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/LanguageLookup.h"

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
// first price.
TEST_F(TradingMapWindowTest, AShareTooShortForTheIndicatorHasNoCurrentValue) {
    FRM_TRADING_MAP& window = map();
    const QStringList lines = QString::fromUtf8(folder.readFile("DATA/Kurse/NVDA.csv"))
                                  .split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    folder.writeFile("DATA/Kurse/SHORT.csv", (lines.mid(lines.size() - 3).join("\r\n") + "\r\n").toUtf8());
    window.Combo_Stocks->setEditText("SHORT");
    emit window.Combo_Stocks->textActivated("SHORT");
    EXPECT_EQ(window.Label_Last_Indikator_Value->text(), "=N/A");
    EXPECT_FALSE(opt().Opt_Newest_Indicator_Value);
    EXPECT_EQ(window.Picture_HEATMAP->surface().image(), expectedMap());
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

TEST_F(TradingMapWindowTest, TheBoundBoxesTakeDigitsOnly) {
    QLineEdit* box = map().Text_untere_Grenze;
    box->clear();
    // Backspace is an editing key like any other.
    const std::pair<int, QString> keys[] = {{Qt::Key_1, "1"}, {Qt::Key_A, "a"}, {Qt::Key_Minus, "-"},
                                            {Qt::Key_2, "2"}, {Qt::Key_3, "3"}, {Qt::Key_Backspace, "\b"},
                                            {Qt::Key_Period, "."}};
    for (const auto& [key, text] : keys) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), "12");
    // A key that types nothing keeps its work.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &left);
    // Delete carries a character on the desktop; it deletes, it types nothing.
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QCoreApplication::sendEvent(box, &erase);
    EXPECT_EQ(box->text(), "1");
    // Tab (with its character) leaves the box for the next control.
    map().show();
    map().activateWindow();
    for (int i = 0; i < 100 && !map().isActiveWindow(); ++i) QCoreApplication::processEvents();
    box->setFocus();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(box, &tab);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->text(), "1");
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
