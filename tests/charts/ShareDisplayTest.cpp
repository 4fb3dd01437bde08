// The share display: its steps in their order, its refusals (empty symbol, missing price
// file, too few days, a comparison share without prices), and the chart window's menus,
// resize buttons, layout and texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>

#include "charts/ChartBench.h"
#include "charts/gui/ChartWindowTexts.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "localisation/gui/WidgetTexts.h"
#include "support/TestSupport.h"

using namespace charts;

// Readable QStrings in the test reports.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

struct ShareDisplayTest : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    testsupport::RecordingMessageBoxes* boxes = services.boxes;
    testsupport::RecordingOpener* opener = services.opener;
    std::unique_ptr<ChartBench> app;
    QStringList steps;

    ShareDisplayTest() {
        QFile aapl(testsupport::testDataPath("DATA/Kurse/AAPL.csv"));
        aapl.open(QIODevice::ReadOnly);
        folder.writeFile("DATA/Kurse/AAPL.csv", aapl.readAll());
        app = std::make_unique<ChartBench>(std::move(services.services), folder.programPath(), folder.configPath());
        chart().Aktien_Chart->resize(600, 300);
        chart().Chart_Volume->resize(600, 72);
        ShareDisplay& d = display();
        d.Update_Stale_Kurse_File_Step = [this](const QString& s) { steps << "stale " + s; };
        d.Update_Fundamental_File_Step = [this](const QString& s) { steps << "update " + s; };
        d.Load_Fundamental_File_Step = [this](const QString& s) {
            steps << "fundamentals " + s;
            return FundamentalTexts{"Apple Inc.", "30", "5", "190", "100B", "2T", "Technology"};
        };
        d.Draw_Price_Distribution_Step = [this] { steps << "profile"; };
        d.Draw_Indicator_By_Name_Step = [this](const QString& name, int period) {
            steps << QString("indicator %1 %2").arg(name).arg(period);
        };
        d.Calc_Volume_Stats_Step = [this](int days) {
            steps << QString("volume %1").arg(days);
            return VolumeStatistics{};
        };
        d.Fill_Pivot_Levels_Step = [this] { steps << "pivot levels"; };
        d.Update_Indicator_Dashboard_Step = [this] { steps << "dashboard"; };
        d.Set_Analysis_Period_ToolTip_Step = [this](const QString& tip) { steps << "tooltip " + tip; };
        for (OverlayRow& row : d.Overlay_Table) {
            const QString menu = row.menu;
            row.Calculate_And_Draw = [this, menu] { steps << "overlay " + menu; };
        }
    }
    FRM_CHART& chart() { return app->chart(); }
    ShareDisplay& display() { return app->shareDisplay(); }
    void setShare(const QString& symbol) { app->currentShare = symbol; }
};

}  // namespace

TEST_F(ShareDisplayTest, StepsRunInTheirFixedOrder) {
    app->settings.Save_Setting("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    chart().menuEntry("MENU_PLP_SHOW")->setChecked(true);
    chart().menuEntry("MENU_ADD_VIDYA")->setChecked(true);
    chart().menuEntry("MENU_ADD_GD_SMA1")->setChecked(true);
    chart().menuEntry("MENU_ADD_BOLLINGER")->setChecked(true);
    app->indikator().Combo_Indikatoren->setEditText(" rsi ");
    app->engine.RSI_Period_User = 14;
    display().Dashboard_Closed_Flag = 0;
    display().Chart_Trendline_Count = 3;

    display().Show_Stock("AAPL");

    const QStringList order = {"stale AAPL",     "fundamentals AAPL",          "profile",
                               "overlay MENU_ADD_GD_SMA1", "overlay MENU_ADD_BOLLINGER", "overlay MENU_ADD_VIDYA",
                               "indicator RSI 14",         "volume 600",                 "dashboard",
                               "pivot levels",             "tooltip Max Amount: 5402"};
    EXPECT_EQ(steps.join(" | ").toStdString(), order.join(" | ").toStdString());
    for (const auto& box : boxes->boxes) ADD_FAILURE() << box.title.toStdString() << box.prompt.toStdString();
    EXPECT_EQ(app->prices.Analysis_Days, 600);
    EXPECT_EQ(app->priceFiles.Chart_Width_Days, 600);
    EXPECT_EQ(app->prices.Stock_Loaded_Flag, 1);
    EXPECT_EQ(display().Chart_Trendline_Count, 0);
    EXPECT_EQ(chart().Label_Stock->text(), "AAPL");
    EXPECT_FALSE(chart().Label_Stock->isHidden());
    EXPECT_EQ(chart().Label_Name->text(), " Apple Inc.");
    EXPECT_EQ(chart().Label_Branche->text(), "Technology");
    EXPECT_EQ(chart().Label_last_Date->text(), "2021/04/21");
    EXPECT_EQ(chart().Label_LAST_VALUE->text(), "133.50");
    // The levels table is filled whatever band is shown.
    EXPECT_FALSE(chart().Label_DON_OBEN->text().isEmpty());
    EXPECT_TRUE(chart().Label_Bollinger_Volatility->text().endsWith("%"));
    EXPECT_EQ(app->indikator().Slider_Indikator_Periode->value(), 14);
    // The close line of the newest day ends in the rightmost column.
    bool inked = false;
    for (int y = 0; y < 300; ++y) inked = inked || chart().Aktien_Chart->surface().pixel(599, y) == RGB(0, 0, 192);
    EXPECT_TRUE(inked);
}

TEST_F(ShareDisplayTest, AnEmptySymbolOnlyErasesTheChartAndHidesTheTrendLines) {
    app->settings.Save_Setting("CHART", "Chart_Farbe_Füllfläche", "255");
    app->chartSettings.Load_Chart_Settings();
    chart().Line_Trend[4]->show();
    app->indikator().Line_Trend[15]->show();
    display().Indicator_Trendline_Count = 2;
    chart().Aktien_Chart->surface().setPixel(5, 5, RGB(1, 2, 3));
    display().Show_Stock("");
    EXPECT_EQ(chart().Aktien_Chart->surface().pixel(5, 5), RGB(255, 0, 0));
    EXPECT_FALSE(chart().Line_Trend[4]->isVisible());
    EXPECT_FALSE(app->indikator().Line_Trend[15]->isVisible());
    EXPECT_EQ(display().Indicator_Trendline_Count, 0);
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(ShareDisplayTest, AMissingPriceFileErasesThePanesWithoutAMessage) {
    app->settings.Save_Setting("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    display().Show_Stock("AAPL");
    steps.clear();
    chart().Chart_Volume->surface().setPixel(1, 1, RGB(1, 2, 3));
    display().Show_Stock("MSFT");
    EXPECT_EQ(steps, QStringList{"fundamentals MSFT"});  // no stale refresh for a missing file
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(chart().Chart_Volume->surface().pixel(1, 1), RGB(192, 192, 192));
    EXPECT_EQ(app->prices.Stock_Loaded_Flag, 0);
    // A symbol that is no file name is a missing file too.
    display().Show_Stock("../AAPL");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(ShareDisplayTest, TooFewDaysAreRefusedWithTheirNumber) {
    app->texts.Msg_Not_Enough_Stockquotes_Header = "Zu wenig";
    app->texts.Msg_Not_Enough_Stockquotes_Text_01 = "Nur ";
    app->texts.Msg_Not_Enough_Stockquotes_Text_02 = " Tage";
    folder.writeFile("DATA/Kurse/SHORT.csv", testsupport::priceFileOf(599));
    folder.writeFile("DATA/Kurse/EXACT.csv", testsupport::priceFileOf(600));
    display().Show_Stock("SHORT");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Zu wenig");
    EXPECT_EQ(boxes->boxes[0].prompt, "Nur 599 Tage");
    EXPECT_EQ(boxes->boxes[0].style, 64);
    EXPECT_EQ(app->prices.Stock_Loaded_Flag, 0);
    EXPECT_FALSE(steps.contains("volume 600"));
    display().Show_Stock("EXACT");
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(steps.contains("volume 600"));
}

TEST_F(ShareDisplayTest, AComparisonShareWithoutPricesIsReportedAndTheShareDrawn) {
    app->texts.Msg_No_Data_For_Stock_Available_Text_01 = "Keine Daten: ";
    app->texts.Msg_No_Data_For_Stock_Available_Text_02 = "Bitte laden";
    chart().Check_PLUS_Another_Stock->setChecked(true);
    for (const char* other : {"msft", "..\\etc"}) {
        boxes->boxes.clear();
        chart().Combo_Add_Stock->setEditText(other);
        display().Show_Stock("AAPL");
        ASSERT_EQ(boxes->boxes.size(), 1u) << other;
        EXPECT_EQ(boxes->boxes[0].prompt, "Keine Daten: " + QString(other).toUpper() + "\r\nBitte laden");
    }
    EXPECT_EQ(app->prices.Stock_Loaded_Flag, 1);
    EXPECT_EQ(chart().Label_Stock->text(), "AAPL");
}

TEST_F(ShareDisplayTest, AnIndexShowsItsNameFromTheIndexListOrNothing) {
    chart().Label_KGV->setText("old");
    app->portfolios.Index_Name_Symbols = QStringList{"^GDAXI"};
    app->portfolios.Index_Name_Texts = QStringList{"DAX"};
    app->portfolios.Index_Name_Count = 1;
    display().Show_Stock("^GDAXI");
    EXPECT_EQ(chart().Label_Name->text(), "DAX");
    EXPECT_EQ(chart().Label_KGV->text(), "");
    display().Show_Stock("^DJI");
    EXPECT_EQ(chart().Label_Name->text(), "");
    EXPECT_FALSE(steps.join(",").contains("fundamentals"));
}

// With the automatic update of key figures on, only a share with a price file is asked for
// on the web, once per display (the update fetches the industry itself); a text without
// prices (a typed name, the main window's designed caption) and an index are not.
TEST_F(ShareDisplayTest, OnlyAShareWithPricesHasItsKeyFiguresUpdated) {
    app->settings.Auto_Update_Fundamentals_Flag = "1";
    for (const char* symbol : {"AAPL", "Aktie-NICHT LOKALISIEREN", "MSFT", "^GDAXI"}) display().Show_Stock(symbol);
    EXPECT_EQ(steps.filter("update ").join(",").toStdString(), "update AAPL");
    EXPECT_EQ(steps.filter("fundamentals ").size(), 3);  // the stored figures are shown for every share
}

TEST_F(ShareDisplayTest, OverlayEntriesToggleSaveAndRedraw) {
    setShare("AAPL");
    QAction* sma = chart().menuEntry("MENU_ADD_GD_SMA1");
    sma->trigger();
    EXPECT_TRUE(sma->isChecked());
    EXPECT_EQ(app->settings.Setting("CHART", "Chart_GD_SMA1_Flag"), "1");
    sma->trigger();
    EXPECT_FALSE(sma->isChecked());
    EXPECT_EQ(app->settings.Setting("CHART", "Chart_GD_SMA1_Flag"), "0");
    EXPECT_EQ(steps.filter("fundamentals").size(), 2);
}

TEST_F(ShareDisplayTest, BandEntriesAreExclusive) {
    setShare("AAPL");
    chart().MENU_ADD_KELTNER->trigger();
    chart().MENU_ADD_STARC->trigger();
    EXPECT_FALSE(chart().MENU_ADD_KELTNER->isChecked());
    EXPECT_TRUE(chart().MENU_ADD_STARC->isChecked());
    EXPECT_EQ(app->settings.Setting("CHART", "Chart_Bänder_Name"), "STARC");
    chart().MENU_ADD_STARC->trigger();
    EXPECT_FALSE(chart().MENU_ADD_STARC->isChecked());
    EXPECT_EQ(app->settings.Setting("CHART", "Chart_Bänder_Name"), "");
}

TEST_F(ShareDisplayTest, ChartTypeAndCompressionEntries) {
    setShare("AAPL");
    chart().MENU_CHART_TYP_BAR->trigger();
    EXPECT_EQ(app->chartSettings.Chart_Type, 2);
    EXPECT_TRUE(chart().MENU_CHART_TYP_BAR->isChecked());
    EXPECT_FALSE(chart().MENU_CHART_TYP_LINIEN->isChecked());
    app->prices.Days_In_File = 3000;
    chart().Aktien_Chart->resize(700, 300);
    chart().Compression_Entry_Click(chart().MENU_CHART_STAUCHUNG_ALL, 0);
    EXPECT_EQ(app->settings.Setting("CHART", "Chart_Stauchungs_Faktor"), "4");
    EXPECT_TRUE(chart().MENU_CHART_STAUCHUNG_ALL->isChecked());
    app->prices.Days_In_File = 500;
    chart().Compression_Entry_Click(chart().MENU_CHART_STAUCHUNG_ALL, 0);
    EXPECT_EQ(app->settings.Setting("CHART", "Chart_Stauchungs_Faktor"), "1");
    chart().MENU_CHART_STAUCHUNG_WEEK->trigger();
    EXPECT_EQ(app->priceFiles.Chart_Compression_Factor, 5);
    EXPECT_FALSE(chart().MENU_CHART_STAUCHUNG_ALL->isChecked());
}

TEST_F(ShareDisplayTest, ResizeButtonsChangeTheWidthAndRedrawOnce) {
    setShare("AAPL");
    chart().show();
    chart().resize(14000 / 15, 7300 / 15);
    steps.clear();
    chart().CMD_RESIZE_FORMS_BIGGER_Click();
    EXPECT_EQ(chart().widthTwips(), 16500);
    EXPECT_EQ(steps.filter("fundamentals").size(), 1);
    EXPECT_EQ(app->prices.Analysis_Days, chart().Aktien_Chart->width());
    EXPECT_EQ(app->indikator().width(), chart().width());
    EXPECT_EQ(app->indikator().Chart_Indikator->width(), chart().Aktien_Chart->width());
    steps.clear();
    chart().CMD_RESIZE_FORMS_BIGGER_Click();
    EXPECT_TRUE(steps.isEmpty());
    chart().resize(9000 / 15, 7300 / 15);
    steps.clear();
    chart().CMD_RESIZE_FORMS_SMALLER_Click();
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(ShareDisplayTest, ANarrowWindowKeepsTheChartAndHidesTheRightKeyFigures) {
    chart().show();
    chart().resize(800, 480);
    EXPECT_EQ(chart().Aktien_Chart->width(), 625);
    EXPECT_EQ(chart().Chart_Volume->y(), chart().Aktien_Chart->y() + chart().Aktien_Chart->height() + 25);
    EXPECT_FALSE(chart().Label_KGV->isHidden());
    chart().resize(170, 480);
    EXPECT_EQ(chart().Aktien_Chart->width(), 625);
    chart().resize(400, 480);
    EXPECT_EQ(chart().Aktien_Chart->width(), 225);
    EXPECT_TRUE(chart().Label_KGV->isHidden());
    EXPECT_TRUE(chart().Label_Ziel->isHidden());
    EXPECT_EQ(chart().Line_Kurs->Y2(), chart().Picture_Chart_Details->width() * 15);
}

TEST_F(ShareDisplayTest, WebPagesCarryThePercentEncodedSymbol) {
    setShare("^GDAXI");
    chart().CMD_YAHOO->click();
    chart().CMD_GOOGLE->click();
    chart().IMG_WEB_Update->click();
    ASSERT_EQ(opener->opened.size(), 3);
    EXPECT_TRUE(opener->opened[0].endsWith("/q?s=%5EGDAXI"));
    EXPECT_TRUE(opener->opened[1].endsWith("/finance?q=%5EGDAXI"));
    // Test clock: 13 December: d = 11 and e = 13, each after a blank.
    EXPECT_TRUE(opener->opened[2].endsWith("/table.csv?s=%5EGDAXI&a=00&b=1&c=1999&d=%2011&e=%2013&f=2026&g=d&ignore=.csv"))
        << opener->opened[2].toStdString();
}

// W hands the browser the daily history of the service _Programm/Kursdienst_Historie_Adresse
// names, as kv-download asks it; without a usable value the built-in one. The other
// addresses of the service are not that one's.
TEST_F(ShareDisplayTest, TheWButtonOpensTheHistoryOfTheServiceTheSettingsName) {
    const QString query = "/table.csv?s=AAPL&a=00&b=1&c=1999&d=%2011&e=%2013&f=2026&g=d&ignore=.csv";
    const struct {
        const char* key;
        const char* value;
        QString opened;
    } cases[] = {
        {nullptr, nullptr, "https://ichart.finance.yahoo.com" + query},
        {"Kursdienst_Historie_Adresse", "", "https://ichart.finance.yahoo.com" + query},
        {"Kursdienst_Historie_Adresse", "no address", "https://ichart.finance.yahoo.com" + query},
        {"Kursdienst_Historie_Adresse", " http://127.0.0.1:4711/ ", "http://127.0.0.1:4711" + query},
        {"Kursdienst_Historie_Adresse", "https://history.example.com/service",
         "https://history.example.com/service" + query},
        {"Kursdienst_Seiten_Adresse", "http://127.0.0.1:4711", "https://ichart.finance.yahoo.com" + query},
        {"Kursdienst_CSV_Adresse", "http://127.0.0.1:4711", "https://ichart.finance.yahoo.com" + query},
    };
    setShare("AAPL");
    chart().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart()));
    ASSERT_TRUE(chart().IMG_WEB_Update->isVisible());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key ? QString("%1=%2").arg(c.key, c.value).toStdString() : "no setting");
        for (const char* key : {"Kursdienst_Historie_Adresse", "Kursdienst_Seiten_Adresse", "Kursdienst_CSV_Adresse"})
            app->settings.Save_Setting("_Programm", key, "");
        if (c.key) app->settings.Save_Setting("_Programm", c.key, c.value);
        opener->opened.clear();
        QTest::mouseClick(chart().IMG_WEB_Update, Qt::LeftButton);
        EXPECT_EQ(opener->opened, QStringList{c.opened});
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

// The symbol is the value of "s" and nothing else: what it holds of a query or an address is
// percent-encoded; a symbol that is no safe name (a path, a "?") gives no address, and W opens
// nothing, as no request of the service is sent for it.
TEST_F(ShareDisplayTest, TheWButtonSendsTheSymbolOnlyAsItsValueOrNothing) {
    app->settings.Save_Setting("_Programm", "Kursdienst_Historie_Adresse", "http://127.0.0.1:4711");
    const struct {
        const char* symbol;
        const char* sent;  // nullptr: nothing opened
    } cases[] = {
        {"^GDAXI", "%5EGDAXI"},
        {"BRK B", "BRK%20B"},
        {"A&f=2000#x", "A%26f%3D2000%23x"},
        {"a%2Fb", "a%252Fb"},
        {"../x", nullptr},
        {"x/table.csv", nullptr},
        {"X?s=Y", nullptr},
        {"@evil.example.com", "%40evil.example.com"},
    };
    chart().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        setShare(c.symbol);
        opener->opened.clear();
        QTest::mouseClick(chart().IMG_WEB_Update, Qt::LeftButton);
        if (!c.sent) {
            EXPECT_TRUE(opener->opened.isEmpty()) << opener->opened.join(' ').toStdString();
            continue;
        }
        ASSERT_EQ(opener->opened.size(), 1);
        EXPECT_EQ(opener->opened[0],
                  QString("http://127.0.0.1:4711/table.csv?s=%1&a=00&b=1&c=1999&d=%2011&e=%2013&f=2026"
                          "&g=d&ignore=.csv")
                      .arg(QString::fromLatin1(c.sent)));
        // Read back as an address, it names the service's host and path and the symbol as s.
        const QUrl url(opener->opened[0], QUrl::StrictMode);
        EXPECT_EQ(url.host(), "127.0.0.1");
        EXPECT_EQ(url.path(), "/table.csv");
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItems().size(), 9);
        EXPECT_EQ(query.queryItemValue("s", QUrl::FullyDecoded), QString::fromUtf8(c.symbol));
    }
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(ShareDisplayTest, ButtonsWithoutAShareShowTheMessage) {
    app->texts.Msg_No_Stock_Chosen_Header = "Keine Aktie";
    setShare("");
    chart().CMD_Tageskurse->click();
    chart().CMD_GOOGLE->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Keine Aktie");
    EXPECT_TRUE(opener->opened.isEmpty());
}

TEST_F(ShareDisplayTest, FormLoadListsThePriceFiles) {
    EXPECT_EQ(chart().Combo_Add_Stock->count(), 1);
    EXPECT_EQ(chart().Combo_Add_Stock->itemText(0), "AAPL");
    EXPECT_EQ(chart().Combo_Add_Stock->currentText(), "^DJI");
    EXPECT_EQ(chart().Label_Jahr->text(), "2026");
    EXPECT_EQ(chart().Label_Vor_Jahr->text(), "2025");
}

TEST_F(ShareDisplayTest, TheTextTableNamesControlsOfTheWindow) {
    EXPECT_EQ(FRM_CHART_Text_Table().keys.size(), 65u);
    EXPECT_TRUE(localisation::missingTextTargets(chart(), FRM_CHART_Text_Table()).isEmpty());
    chart().menuEntry("MENU_ADD_GD_SMA1")->setText("SMA(34)");
    app->texts.Apply_Language_Texts_FRM_CHART_Step(testsupport::shippedDataPath() + "/Localization/Language_ENG.txt");
    EXPECT_EQ(chart().windowTitle(), "Closing prices and volumes");
    EXPECT_EQ(chart().Label_DUM_CLOSE->text(), "Close");
    EXPECT_EQ(chart().Label_DUM_CLOSE2->text(), "Close");
    EXPECT_EQ(chart().MENU_BANDS_DUMMY->title(), "Bands");
    EXPECT_EQ(chart().menuEntry("MENU_ADD_GD_SMA1")->text(), "SMA(34)");
    EXPECT_EQ(chart().CMD_RESIZE_FORMS_SMALLER->toolTip(), "Shrink chart");
    app->texts.Apply_Language_Texts_FRM_CHART_Step(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
    EXPECT_EQ(chart().windowTitle(), "Schlusskurse und Volumina");
    EXPECT_EQ(chart().Label_DUM_CLOSE->text(), "Schluß");
}

TEST_F(ShareDisplayTest, MonthLabelsStandUnderEverySecondMonthChange) {
    display().Show_Stock("AAPL");
    // The newest day is 2021/04/21: the first change (April to March) carries no label,
    // the second (March to February) the label Mar21 under the first shown day of March.
    QLabel* first = chart().Label_Monatswechsel[1];
    EXPECT_FALSE(first->isHidden());
    EXPECT_EQ(first->text(), "Mar21");
    EXPECT_TRUE(chart().Label_Monatswechsel[0]->isHidden());
    int day = 1;
    while (app->prices.Date_Series[day].substr(5, 2) != "03") ++day;
    while (app->prices.Date_Series[day + 1].substr(5, 2) == "03") ++day;
    EXPECT_EQ(first->x(), chart().Aktien_Chart->x() + chart().Aktien_Chart->width() - day - first->width() / 2);
    EXPECT_EQ(first->y(), chart().Aktien_Chart->y() + chart().Aktien_Chart->height() + 3);
}

TEST_F(ShareDisplayTest, StartUpSettingsReachTheMenusAndTheChart) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ASSERT_TRUE(picture.save(folder.programPath() + "/hintergrund.bmp"));
    app->settings.Save_Setting("CHART", "Chart_Hintergrundbild", folder.programPath() + "/hintergrund.bmp");
    app->settings.Save_Setting("CHART", "Chart_FAV_Typ", "3");
    app->settings.Save_Setting("CHART", "Chart_GD_EMA2_Flag", "1");
    app->settings.Save_Setting("Indikatoren", "REG_GD2_User_Setting", "60");
    app->settings.Load_All_Settings();
    EXPECT_EQ(chart().menuEntry("MENU_ADD_GD_EMA2")->text(), "EMA(60)");
    EXPECT_TRUE(chart().menuEntry("MENU_ADD_GD_EMA2")->isChecked());
    EXPECT_TRUE(chart().MENU_CHART_TYP_FLÄCHE->isChecked());
    EXPECT_EQ(app->indikator().Combo_Indikatoren->currentText(), "RSI");
    display().Show_Stock("");
    EXPECT_EQ(chart().Aktien_Chart->surface().pixel(3, 3), RGB(10, 20, 30));
    EXPECT_EQ(chart().Aktien_Chart->surface().pixel(4, 4), RGB(0, 0, 0));
}

TEST_F(ShareDisplayTest, IndicatorWindowLaysOutItsPane) {
    Frm_INDIKATOR& indikator = app->indikator();
    indikator.resize(820, 180);
    indikator.Form_Resize(false);
    EXPECT_EQ(indikator.Chart_Indikator->width(), 645);
    EXPECT_EQ(indikator.Chart_Indikator->height(), 105);
    const int t = indikator.Chart_Indikator->y();
    EXPECT_EQ(indikator.Label_INDIKATOR_100->y(), t - 4);
    EXPECT_EQ(indikator.Label_INDIKATOR_80->y(), t + 17);
    EXPECT_EQ(indikator.Label_INDIKATOR_0->y(), t + 97);
    EXPECT_EQ(indikator.Combo_Indikatoren->y(), t + 107);
    EXPECT_EQ(indikator.Check_Show_Trigger->x(), indikator.Chart_Indikator->x() + 645 + 3);
    indikator.resize(820, 70);
    indikator.Form_Resize(false);
    EXPECT_EQ(indikator.Chart_Indikator->height(), 105);
}

TEST_F(ShareDisplayTest, NothingOnTheChartWindowOverlapsAndCaptionsShowWhole) {
    // The faults: the first month label lay over the lowest price label, and "Branche:"
    // lost its colon.
    const struct {
        const char* language;
        const char* compression;
    } cases[] = {
        {"GER", "MENU_CHART_STAUCHUNG_DAY"},   {"ENG", "MENU_CHART_STAUCHUNG_DAY"},
        {"GER", "MENU_CHART_STAUCHUNG_WEEK"},  {"GER", "MENU_CHART_STAUCHUNG_2WEEKS"},
        {"GER", "MENU_CHART_STAUCHUNG_ALL"},
    };
    FRM_CHART& c = chart();
    setShare("AAPL");
    for (const int width : {800, 600, 560})
    for (const auto& k : cases) {
        c.resize(width, 487);
        c.Form_Resize();
        app->texts.Apply_Language_Texts_FRM_CHART_Step(testsupport::shippedDataPath() + "/Localization/Language_" +
                                                      k.language + ".txt");
        c.menuEntry(k.compression)->trigger();
        const QString name = QString("%1 pixels, ").arg(width) + k.language + " " + k.compression;
        std::vector<QWidget*> controls;
        int monthLabels = 0;
        for (QWidget* child : c.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isHidden() || child == c.Shape_Fundamental_Data) continue;
            controls.push_back(child);
            monthLabels += child->objectName().startsWith("Label_Monatswechsel");
            auto* label = qobject_cast<QLabel*>(child);
            const bool caption = child->objectName().startsWith("Label_DUM_") ||
                                 child->objectName().startsWith("Label_Monatswechsel");
            if (label && caption) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().trimmed()), label->contentsRect().width())
                    << qPrintable(name + ": " + label->objectName() + " " + label->text());
            }
        }
        // Two weeks a column leave AAPL too few columns for the chart: refused, no labels.
        if (!display().Shown_Share().isEmpty()) {
            EXPECT_GE(monthLabels, 5) << qPrintable(name);
        }
        for (std::size_t a = 0; a < controls.size(); ++a) {
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
                    << qPrintable(name + ": " + controls[a]->objectName() + " and " + controls[b]->objectName());
            }
        }
    }
}
