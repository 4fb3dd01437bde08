// The analyses part's reports inside the whole program: the dashboard from the indicator
// window (refreshed by every share shown, quietly, until it is closed) and from the main
// menu (not refreshed), the correlation dialog from the chart window, the HTML report and
// the portfolio analysis from the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ProgramFixture.h"
#include "analyses/DashboardTable.h"
#include "analyses/HtmlReport.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "marketdata/QuoteAddresses.h"
#include "shell/gui/PictureCommand.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"

namespace {

struct ReportsWiringTest : ::testing::Test, ProgramFixture {
    Frm_MAIN& started() {
        Frm_MAIN& window = main();
        EXPECT_TRUE(window.Form_Load());
        boxes->boxes.clear();
        return window;
    }
    void show(Frm_MAIN& window, const QString& symbol) {
        window.Label_AktienSymbol->setText(symbol);
        app->shareDisplay().Show_Stock(symbol);
    }
    QString rsiOf() {
        return analyses::Dashboard_Slot(app->engine, analyses::DashboardGroup::Oszillator, QStringLiteral("RSI")).label;
    }
};

}  // namespace

TEST_F(ReportsWiringTest, TheIndicatorWindowsDashboardFollowsTheShareUntilItIsClosed) {
    Frm_MAIN& window = started();
    show(window, "NVDA");
    app->store.setValue("DASHBOARD", "REG_OSZILLATOR_01_FLAG", "1");
    app->store.setValue("DASHBOARD", "REG_OSZILLATOR_01_INDI", "RSI");
    app->store.setValue("DASHBOARD", "REG_TREND_01_FLAG", "1");
    app->store.setValue("DASHBOARD", "REG_TREND_01_INDI", "NO SUCH");
    EXPECT_EQ(app->shareDisplay().Dashboard_Closed_Flag, 1);
    app->indikator().CMD_INDI_DASHBOARD->click();
    ASSERT_TRUE(app->hasDashboard());
    Frm_INDICATOR_DASHBOARD& dashboard = app->dashboard();
    EXPECT_TRUE(dashboard.isVisible());
    EXPECT_EQ(app->shareDisplay().Dashboard_Closed_Flag, 0);
    EXPECT_EQ(dashboard.Label_Oszillator_Last[0]->text(), rsiOf());
    // The unknown name of its load is said once.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_No_Vaild_Indicator_Header);

    // Every share shown refreshes it, without a message.
    const QString nvda = dashboard.Label_Oszillator_Last[0]->text();
    show(window, "XOM");
    show(window, "MSFT");
    EXPECT_EQ(dashboard.Label_Oszillator_Last[0]->text(), rsiOf());
    EXPECT_NE(dashboard.Label_Oszillator_Last[0]->text(), nvda);
    EXPECT_EQ(boxes->boxes.size(), 1u);

    dashboard.close();
    EXPECT_FALSE(app->hasDashboard());
    EXPECT_EQ(app->shareDisplay().Dashboard_Closed_Flag, 1);
    show(window, "NVDA");
    EXPECT_FALSE(app->hasDashboard());
}

TEST_F(ReportsWiringTest, TheMainMenuOnlyShowsTheDashboard) {
    Frm_MAIN& window = started();
    show(window, "NVDA");
    window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    ASSERT_TRUE(app->hasDashboard());
    EXPECT_TRUE(app->dashboard().isVisible());
    EXPECT_EQ(app->shareDisplay().Dashboard_Closed_Flag, 1);
    app->dashboard().close();
}

TEST_F(ReportsWiringTest, AnOpenDashboardComesBackWithTheValuesOfTheShareShownNow) {
    // Opened from the menu it does not follow share changes; bringing it back, by the menu
    // or by the indicator window's button, shows the share shown now, above the others.
    Frm_MAIN& window = started();
    app->store.setValue("DASHBOARD", "REG_OSZILLATOR_01_FLAG", "1");
    app->store.setValue("DASHBOARD", "REG_OSZILLATOR_01_INDI", "RSI");
    show(window, "NVDA");
    window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    Frm_INDICATOR_DASHBOARD& dashboard = app->dashboard();
    const QString nvda = dashboard.Label_Oszillator_Last[0]->text();
    EXPECT_EQ(nvda, rsiOf());
    EXPECT_TRUE(dashboard.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    show(window, "XOM");
    EXPECT_EQ(dashboard.Label_Oszillator_Last[0]->text(), nvda);
    window.MENU_Analysen_Indikatoren_DASHBOARD->trigger();
    EXPECT_EQ(&app->dashboard(), &dashboard);
    EXPECT_EQ(dashboard.Label_Oszillator_Last[0]->text(), rsiOf());
    EXPECT_NE(dashboard.Label_Oszillator_Last[0]->text(), nvda);
    EXPECT_EQ(app->shareDisplay().Dashboard_Closed_Flag, 1);

    show(window, "MSFT");
    const QString xom = dashboard.Label_Oszillator_Last[0]->text();
    app->indikator().CMD_INDI_DASHBOARD->click();
    EXPECT_EQ(dashboard.Label_Oszillator_Last[0]->text(), rsiOf());
    EXPECT_NE(dashboard.Label_Oszillator_Last[0]->text(), xom);
    EXPECT_TRUE(boxes->boxes.empty());
    dashboard.close();
}

TEST_F(ReportsWiringTest, TheChartWindowOpensTheCorrelationDialog) {
    Frm_MAIN& window = started();
    show(window, "IBM");
    app->chart().CMD_CORRELATION->click();
    ASSERT_TRUE(app->hasCorrAuswahl());
    Frm_CORR_Auswahl& dialog = app->corrAuswahl();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Combo_Symbol->currentText(), "IBM");
    dialog.Option_CORR_2DIM_INDIKATOREN->click();
    dialog.CMD_CORR_AUSFÜHREN->click();
    ASSERT_TRUE(app->hasFilterErgebnis());
    EXPECT_EQ(app->filterErgebnis().windowTitle(), "Ergebnisse der Korrelation");
    // The chart keeps its share.
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "IBM");
    dialog.CMD_CANCEL->click();
    EXPECT_FALSE(app->hasCorrAuswahl());
}

TEST_F(ReportsWiringTest, TheMainWindowWritesTheReportAndThePortfolioAnalysis) {
    Frm_MAIN& window = started();
    show(window, "AAPL");
    window.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger();
    const QString reports = folder.programPath() + "/Auswertungen";
    ASSERT_EQ(opener->opened, QStringList{reports + "/" + analyses::kReportPageFile});
    EXPECT_EQ(QDir(reports).entryList({"CHART_*.png"}, QDir::Files).size(),
              1 + app->indikator().Combo_Indikatoren->count());

    folder.writeFile("DATA/PORTFOLIOS/^_REPORT.List", "AAPL\r\nMSFT\r\n");
    window.Label_PortfolioName->setText("^_REPORT");
    emit window.IMG_EXCEL_REPORT->clicked();
    ASSERT_EQ(opener->opened.size(), 2);
    EXPECT_EQ(opener->opened[1], reports + "/^_REPORT_Auswertung_2026_12_13.csv");
}

// The report's template from the maker's site (the local server), the user answering Yes to
// loading it: an answer that holds none of the template's fields (the site's error page with
// status 200) is said in one box as an answer that could not be read and is not stored; a
// page stored before without them is said and offered anew, and the template the site then
// gives is stored and used by this report and the next, which asks nothing. Before, the
// error page was stored and every report was written from it without a share, a figure or a
// chart, and opened without a word.
TEST_F(ReportsWiringTest, TheReportStoresAndUsesATemplateOnlyWhenTheAnswerIsOne) {
    testsupport::LocalHttpServer server;
    testsupport::CannedQuoteService service{server};
    service.pointSettingsAt(context().store);
    Frm_MAIN& window = started();
    show(window, "AAPL");
    boxes->boxes.clear();
    const LanguageTexts& t = app->texts;
    const QString reports = folder.programPath() + "/Auswertungen";
    const QString templatePath = reports + "/" + analyses::kReportTemplateFile;
    const QString pagePath = reports + "/" + analyses::kReportPageFile;
    const QByteArray errorPage = "<html><body>Service Unavailable - please come back later</body></html>";
    const QByteArray goodTemplate = "<html><body><h1>AKTIEN_SYMBOL</h1>CHARTS_TO_REPLACE</body></html>";
    QFile::remove(templatePath);

    service.setMakerPage(marketdata::kReportTemplatePath, testsupport::CannedAnswer::html(errorPage));
    boxes->answers = {platform::MsgAnswerYes};
    window.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].title, t.Msg_Report_Template_Not_Available_Header);
    EXPECT_EQ(boxes->boxes[1].title, t.Msg_Service_Answer_Unreadable_Header);
    EXPECT_EQ(boxes->boxes[1].prompt, t.Msg_Service_Answer_Unreadable_Text_01 + "127.0.0.1" +
                                          t.Msg_Service_Answer_Unreadable_Text_02 + "\r\n" + t.Msg_Service_Asked_Text +
                                          t.Txt_Asking_Report_Template);
    EXPECT_FALSE(QFile::exists(templatePath));
    EXPECT_FALSE(QFile::exists(pagePath));
    EXPECT_TRUE(opener->opened.isEmpty());

    // The error page stored by an earlier version: said, offered anew, replaced.
    folder.writeFile("Auswertungen/" + analyses::kReportTemplateFile, errorPage + "\r\n");
    service.setMakerPage(marketdata::kReportTemplatePath, testsupport::CannedAnswer::html(goodTemplate));
    boxes->boxes.clear();
    boxes->answers = {platform::MsgAnswerYes};
    window.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, t.Msg_Report_Template_Unusable_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, t.Msg_Report_Template_Unusable_Text_01 + templatePath + "\r\n" +
                                          t.Msg_Report_Template_Not_Available_Text_02);
    EXPECT_EQ(folder.readFile("Auswertungen/" + analyses::kReportTemplateFile), goodTemplate + "\r\n");
    ASSERT_EQ(opener->opened, QStringList{pagePath});
    const QString page = app->files.Read_Whole_File(pagePath);
    EXPECT_TRUE(page.contains("<h1>AAPL</h1>")) << page.toStdString();
    EXPECT_TRUE(page.contains("src=\"CHART_00.png\"")) << page.toStdString();

    // The next report uses it and asks nothing, not the site either.
    server.clearRequests();
    boxes->boxes.clear();
    window.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(server.targets().contains(marketdata::kReportTemplatePath));
    EXPECT_EQ(opener->opened.size(), 2);
}
