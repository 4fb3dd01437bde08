// Every command that asks a service for the user, worked through its control in the whole
// program, against a service that fails in each way a service fails (an error status, a
// connection closed unanswered, an empty answer, an answer the command cannot read, no answer
// in time, no connection): one message saying what happened, naming the service and what was
// asked, never "not found", an empty result or a missing connection where the service was
// there; the update dialog says it in its note. Before, the name searches said "not found",
// the update dialog "no connection", the buy dialog showed empty key figures, and the chart's
// key figures and profile, the index check and the report's template said nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "ProgramFixture.h"
#include "analyses/HtmlReport.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/DepotWidgets.h"
#include "marketdata/QuoteAddresses.h"
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "support/FailingService.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;
using testsupport::FailingService;

namespace {

struct ServiceFailuresInProgramTest : ::testing::Test, ProgramFixture {
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};

    // A command of the program: what it asks of which endpoint, the answer that endpoint
    // gives when it cannot be read, the user's work that runs the command, and the boxes
    // the command shows before it asks (a question answered Yes).
    struct Place {
        const char* what;
        std::function<void(const CannedAnswer&)> serve;
        CannedAnswer unreadable;
        QString asked;
        std::function<void()> work;
        int boxesBefore = 0;
    };
};

}  // namespace

TEST_F(ServiceFailuresInProgramTest, EveryCommandThatAsksAServiceSaysWhatItMetInOneMessage) {
    folder.writeFile("DATA/PORTFOLIOS/^DJI.List", "AA\r\nIBM\r\n");
    service.pointSettingsAt(context().store);
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    const LanguageTexts& t = app->texts;
    window.Label_AktienSymbol->setText("MSFT");
    app->shareDisplay().Show_Stock("MSFT");
    const QString reportTemplate = folder.programPath() + "/Auswertungen/" + analyses::kReportTemplateFile;

    const Place places[] = {
        {"the search dialog's company name", [&](const CannedAnswer& a) { service.setLookupPage("APPLE", a); },
         CannedAnswer::html("<html><body>Wartungsarbeiten</body></html>"), t.Txt_Asking_Search + "APPLE",
         [&] {
             window.CMD_SEARCH->click();
             Frm_SUCHEN& dialog = app->suchen();
             dialog.Option_SUCHKRITERIUM[0]->click();
             dialog.Suchtext->setText("Apple");
             dialog.CMD_Search->click();
         }},
        {"the portfolio selection's company search", [&](const CannedAnswer& a) { service.setLookupPage("Apple", a); },
         CannedAnswer::html("<html><body>Wartungsarbeiten</body></html>"), t.Txt_Asking_Search + "Apple",
         [&] {
             window.Label_PortfolioName->setText("^DJI");
             window.MENU_PORTFOLIO_bearbeiten->trigger();
             Frm_PORTFOLIO_AUSWAHL& selection = app->portfolioAuswahl();
             selection.inputBox = [](const QString&, const QString&) { return QStringLiteral("Apple"); };
             selection.CMD_SEARCH_NEW->click();
         }},
        {"the portfolio selection's index check",
         [&](const CannedAnswer& a) { service.setIndexMembersPage("DJI", 0, a); },
         CannedAnswer::html("<html><body>Wartungsarbeiten</body></html>"), t.Txt_Asking_Index_Members + "^DJI",
         [&] {
             window.Label_PortfolioName->setText("^DJI");
             window.MENU_PORTFOLIO_bearbeiten->trigger();
             app->portfolioAuswahl().CMD_PORTFOLIO_AUTOUPDATE->click();
         }},
        {"the chart's key figures", [&](const CannedAnswer& a) { service.setQuote("MSFT", "ret8j4j1n", a); },
         CannedAnswer::text("<html><body>Service unavailable</body></html>\r\n"),
         t.Txt_Asking_Fundamental_Data + "MSFT", [&] { app->chart().IMG_FUNDAMENTAL_UPDATE->click(); }},
        {"the chart's company profile", [&](const CannedAnswer& a) { service.setProfilePage("MSFT", a); },
         CannedAnswer::html("<html><body>Wartungsarbeiten</body></html>"), t.Txt_Asking_Fundamental_Data + "MSFT",
         [&] { app->chart().IMG_SHOW_BUSINESS_DATA->click(); }},
        {"the buy dialog's key figures", [&](const CannedAnswer& a) { service.setQuote("MSFT", "ret8j4j1a2n", a); },
         CannedAnswer::text("<html><body>Service unavailable</body></html>\r\n"),
         t.Txt_Asking_Fundamental_Data + "MSFT",
         [&] {
             Frm_DEPOT_ADD_AKTIE& buy = app->depotAddAktie();
             buy.Combo_Symbol->setEditText("MSFT");
             emit buy.IMG_INFO_zur_AKTIE->clicked();
         }},
        {"the report's template",
         [&](const CannedAnswer& a) { service.setMakerPage(marketdata::kReportTemplatePath, a); },
         // The site's error page sent with status 200: no template, said as an answer that
         // could not be read and not stored (before, it was stored and made a report of
         // nothing).
         CannedAnswer::html("<html><body>Service Unavailable</body></html>"), t.Txt_Asking_Report_Template,
         [&] {
             QFile::remove(reportTemplate);
             boxes->answers = {platform::MsgAnswerYes};  // fetch the template that is missing
             window.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger();
         },
         1},
    };
    for (const Place& place : places) {
        for (const FailingService& c : testsupport::failingServices(place.unreadable)) {
            SCOPED_TRACE(std::string(place.what) + ": " + c.what);
            service.pointSettingsAt(app->store);
            if (c.offline()) testsupport::pointWebAddressesNowhere(app->store);
            app->http.setSettings(platform::HttpSettings{c.silent() ? 300 : 20000, 1 << 20, 5});
            place.serve(c.answer);
            boxes->boxes.clear();
            place.work();
            ASSERT_EQ(boxes->boxes.size(), 1u + place.boxesBefore);
            const testsupport::SaidBox said = testsupport::failureSaid(c, t, "127.0.0.1", place.asked);
            EXPECT_EQ(boxes->boxes.back().title, said.title);
            EXPECT_EQ(boxes->boxes.back().prompt, said.prompt);
        }
    }
    EXPECT_FALSE(QFile::exists(reportTemplate));
}

// The menu's update check: the dialog opens without a version and its note says what the
// maker's site met; after a time-out the program's message has named the site, and the note
// says nothing more. No other box comes.
TEST_F(ServiceFailuresInProgramTest, TheUpdateDialogSaysWhatTheSiteMetInItsNote) {
    service.pointSettingsAt(context().store);
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    const LanguageTexts& t = app->texts;
    const CannedAnswer noVersion = CannedAnswer::html(CannedQuoteService::versionPage("<b>1.3.0</b>"));
    for (const FailingService& c : testsupport::failingServices(noVersion)) {
        SCOPED_TRACE(c.what);
        service.pointSettingsAt(app->store);
        if (c.offline()) testsupport::pointWebAddressesNowhere(app->store);
        app->http.setSettings(platform::HttpSettings{c.silent() ? 300 : 20000, 1 << 20, 5});
        service.setMakerPage(marketdata::kUpdateCheckerPath, c.answer);
        boxes->boxes.clear();
        window.MENU_PRG_aktualisieren->trigger();
        ASSERT_TRUE(app->hasUpdateKveska());
        Frm_UPDATE_KVESKA& dialog = app->updateKveska();
        const testsupport::SaidBox said = testsupport::failureSaid(c, t, "127.0.0.1", t.Txt_Asking_Program_Version);
        EXPECT_EQ(dialog.Label_Server_Version->text(), "");
        if (c.silent()) {
            ASSERT_EQ(boxes->boxes.size(), 1u);
            EXPECT_EQ(boxes->boxes[0].title, said.title);
            EXPECT_EQ(dialog.Label_Update_Inform_User->text(), "");
        } else {
            EXPECT_TRUE(boxes->boxes.empty()) << qPrintable(boxes->boxes[0].title);
            EXPECT_EQ(dialog.Label_Update_Inform_User->text(), said.prompt);
        }
        dialog.CMD_CANCEL->click();
    }
}
