// The update dialog against the local maker's site: both versions, the status picture,
// the note and the commands for a current and an outdated program, and its texts.
#include <QLabel>
#include <QPushButton>

#include "localisation/gui/WidgetTexts.h"
#include "marketdata/QuoteAddresses.h"
#include "marketdata/UpdateCheck.h"
#include "marketdata/WebFixture.h"
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"
#include "marketdata/gui/UpdateWindowTexts.h"
#include "platform/gui/ClickableLabel.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

struct UpdateWindowTest : webtest::WebFixture {
    marketdata::UpdateCheck check{quotes};
    Frm_UPDATE_KVESKA window{{files, texts, settings, *services.opener, check}};

    UpdateWindowTest() { texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_GER.txt"; }
    void publish(const QString& version) {
        service.setMakerPage("/KVESKA_DOWNLOAD/KVESKA_Update_Checker.htm",
                             CannedAnswer::html(CannedQuoteService::versionPage(version)));
    }
};

}  // namespace

TEST_F(UpdateWindowTest, AnUpToDateProgram) {
    publish("1.2.695");
    window.Form_Load();
    EXPECT_EQ(window.windowTitle(), "KORVALIN-VESKA Update");
    EXPECT_EQ(window.Label_Lokal_Version->text(), "1.2.695");
    EXPECT_EQ(window.Label_Server_Version->text(), "1.2.695");
    EXPECT_EQ(window.IMG_STATUS_LOKALE_VERSION->pixmap().cacheKey(), window.IMG_STATUS_OK->pixmap().cacheKey());
    EXPECT_EQ(window.Label_Update_Inform_User->text(), window.Txt_Update_Description_OK);
    EXPECT_FALSE(window.Txt_Update_Description_OK.isEmpty());
    EXPECT_FALSE(window.CMD_OK->isHidden());
    EXPECT_TRUE(window.IMG_UPDATE_KVEX->isHidden());
}

// The download picture opens the maker's download address and ends the dialog; the home
// page link keeps it.
TEST_F(UpdateWindowTest, AnOutdatedProgramOffersTheDownload) {
    publish("1.3.0");
    window.Form_Load();
    EXPECT_EQ(window.Label_Server_Version->text(), "1.3.0");
    EXPECT_EQ(window.IMG_STATUS_LOKALE_VERSION->pixmap().cacheKey(), window.IMG_STATUS_OLD->pixmap().cacheKey());
    EXPECT_EQ(window.Label_Update_Inform_User->text(), window.Txt_Update_Description_New);
    EXPECT_TRUE(window.CMD_OK->isHidden());
    EXPECT_FALSE(window.IMG_UPDATE_KVEX->isHidden());

    window.show();
    int closed = 0;
    QObject::connect(&window, &Frm_UPDATE_KVESKA::closed, [&closed] { ++closed; });
    emit window.Label_HOMEPAGE->clicked();
    EXPECT_EQ(closed, 0);
    emit window.IMG_UPDATE_KVEX->clicked();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(services.opener->opened,
              QStringList({server.baseAddress(), server.baseAddress() + "/KVESKA_DOWNLOAD/KVESKA_Update_Setup.exe"}));
}

// A version page that could not be read is no proof that the program is current: the
// dialog says that no connection was found, shows no published version and no status.
TEST_F(UpdateWindowTest, WithoutTheSiteTheDialogSaysTheVersionCouldNotBeChecked) {
    texts.Load_Language_For_Name("DEUTSCH");
    goOffline();
    window.Form_Load();
    EXPECT_EQ(window.Label_Server_Version->text(), "");
    EXPECT_EQ(window.Label_Update_Inform_User->text(), texts.Msg_Internet_Not_Available_Text);
    EXPECT_FALSE(texts.Msg_Internet_Not_Available_Text.isEmpty());
    EXPECT_TRUE(window.IMG_STATUS_LOKALE_VERSION->pixmap().isNull());
    EXPECT_FALSE(window.CMD_OK->isHidden());
    EXPECT_TRUE(window.IMG_UPDATE_KVEX->isHidden());
}

// A silent site is no missing connection: the dialog claims none (the time-out's message
// names the site), and shows no version and no status either.
TEST_F(UpdateWindowTest, ASilentSiteIsNotCalledAMissingConnection) {
    texts.Load_Language_For_Name("DEUTSCH");
    silenceService();
    service.setMakerPage("/KVESKA_DOWNLOAD/KVESKA_Update_Checker.htm", CannedAnswer::silence());
    window.Form_Load();
    EXPECT_EQ(window.Label_Server_Version->text(), "");
    EXPECT_EQ(window.Label_Update_Inform_User->text(), "");
    EXPECT_TRUE(window.IMG_STATUS_LOKALE_VERSION->pixmap().isNull());
    EXPECT_TRUE(window.IMG_UPDATE_KVEX->isHidden());
}

// The site's version page failing in each way a service fails: no version and no status
// are shown, and the note says what happened (the site's error answer, no answer, a page
// without a version that can be read, no connection), on the lines it has; after a time-out
// it says nothing, the program's message having named the site. Before, each failure but the
// time-out showed "Keine Internet-Verbindung", though the site had answered.
TEST_F(UpdateWindowTest, TheNoteSaysWhatTheSiteMetWhenNoVersionWasRead) {
    quotes.Name_Waits_With(texts);
    // A version cell with markup in it: a page without a version that can be read.
    const CannedAnswer noVersion = CannedAnswer::html(CannedQuoteService::versionPage("<b>1.3.0</b>"));
    for (const testsupport::FailingService& c : testsupport::failingServices(noVersion)) {
        SCOPED_TRACE(c.what);
        failAs(c);
        service.setMakerPage(marketdata::kUpdateCheckerPath, c.answer);
        Frm_UPDATE_KVESKA fresh({files, texts, settings, *services.opener, check});
        fresh.Form_Load();
        const QString note =
            c.silent() ? QString()
                       : testsupport::failureSaid(c, texts, "127.0.0.1", texts.Txt_Asking_Program_Version).prompt;
        QLabel* shown = fresh.Label_Update_Inform_User;
        EXPECT_EQ(shown->text(), note);
        EXPECT_LE(shown->heightForWidth(shown->width()), shown->height()) << qPrintable(note);
        EXPECT_EQ(fresh.Label_Server_Version->text(), "");
        EXPECT_TRUE(fresh.IMG_STATUS_LOKALE_VERSION->pixmap().isNull());
        EXPECT_FALSE(fresh.CMD_OK->isHidden());
        EXPECT_TRUE(fresh.IMG_UPDATE_KVEX->isHidden());
    }
    // The note has room for each failure's words with the maker's own host, in German and in
    // English.
    using Kind = marketdata::RequestFailure::Kind;
    for (const char* language : {"Language_GER.txt", "Language_ENG.txt"}) {
        texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/" + language);
        texts.Load_Other_Texts(testsupport::shippedDataPath() + "/Localization/" + language);
        QLabel* note = window.Label_Update_Inform_User;
        for (const Kind kind : {Kind::NoConnection, Kind::ErrorStatus, Kind::GaveNothing, Kind::Unreadable}) {
            note->setText(marketdata::Request_Failure_Text(
                {kind, 503, "www.korvalin-veska.de", texts.Txt_Asking_Program_Version}, texts));
            EXPECT_FALSE(note->text().isEmpty());
            EXPECT_LE(note->heightForWidth(note->width()), note->height())
                << language << ": " << qPrintable(note->text());
        }
    }
}

TEST_F(UpdateWindowTest, ItsTextsAndNotesComeFromItsSection) {
    EXPECT_EQ(Frm_UPDATE_KVESKA_Text_Table(window.Txt_Update_Description_New, window.Txt_Update_Description_OK)
                  .keys.size(),
              9u);
    EXPECT_TRUE(localisation::missingTextTargets(
                    window, Frm_UPDATE_KVESKA_Text_Table(window.Txt_Update_Description_New,
                                                         window.Txt_Update_Description_OK))
                    .isEmpty());
    // Without the two note keys the note is empty, whichever version is published.
    folder.writeFile("Localization/Language_TST.txt",
                     "[FRM_UPDATE_KVESKA]\r\nFRM_UPDATE_KVESKA_ID_CMD_CANCEL=Abbrechen\r\n");
    texts.Language_File_Path = folder.programPath() + "/Localization/Language_TST.txt";
    for (const char* version : {"1.2.695", "9.0.0"}) {
        Frm_UPDATE_KVESKA fresh({files, texts, settings, *services.opener, check});
        publish(version);
        fresh.Form_Load();
        EXPECT_EQ(fresh.Label_Update_Inform_User->text(), "") << version;
        EXPECT_EQ(fresh.CMD_CANCEL->text(), "Abbrechen");
        EXPECT_EQ(fresh.Label_DUM_YOUR_VERSION->text(), "Ihre Version:");
    }
}
