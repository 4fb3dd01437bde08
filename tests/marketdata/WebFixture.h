#pragma once
// The web modules over a temporary program folder, pointed at a local quote service:
// settings, files, German texts, the HTTP client (short time-out), the quote requests and
// the fundamentals.
#include <gtest/gtest.h>

#include "marketdata/Fundamentals.h"
#include "marketdata/QuoteService.h"
#include "platform/HttpClient.h"
#include "platform/SettingsStore.h"
#include "shell/FileServices.h"
#include "shell/LanguageTexts.h"
#include "shell/ProgramSettings.h"
#include "support/CannedQuoteService.h"
#include "support/FailingService.h"
#include "support/TestSupport.h"

namespace webtest {

struct WebFixture : ::testing::Test {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    platform::SettingsStore store{folder.configPath() + "/KORVALIN-VESKA.conf"};
    FileServices files{folder.programPath(), *services.clock};
    ProgramSettings settings{store, files};
    platform::MessageBoxService msg{*services.boxes};
    LanguageTexts texts{files, msg};
    testsupport::LocalHttpServer server;
    testsupport::CannedQuoteService service{server};
    platform::HttpClient client{platform::HttpSettings{1500, 1 << 20, 5}};
    marketdata::QuoteService quotes{client, settings, files};
    marketdata::Fundamentals fundamentals{quotes, files, msg};

    WebFixture() {
        const QString language = testsupport::shippedDataPath() + "/Localization/Language_GER.txt";
        texts.Load_Message_Texts(language);
        texts.Load_Other_Texts(language);
        service.pointSettingsAt(store);
        // As in the program: within one user action a silent service is asked once.
        client.Set_User_Action_Source([this] { return msg.User_Action(); });
    }

    // A quote service that takes every request and never answers, and a short time-out.
    void silenceService() {
        client.setSettings(platform::HttpSettings{300, 1 << 20, 5});
        for (const QByteArray path : {"/d/quotes.csv", "/q/pr", "/q/hp", "/lookup", "/q/cp"})
            server.on(path, testsupport::CannedAnswer::silence());
    }

    // The error log's text ("" without one).
    QString errorLog() const { return QString::fromUtf8(folder.readFile("Errhandler.txt")); }

    // The address settings pointed at a port where nothing listens.
    void goOffline() { testsupport::pointWebAddressesNowhere(store); }

    // The service and the client set up for a failure of the case (its answer is the
    // caller's to place): the addresses nowhere for no connection, a short time-out only for
    // a silent service, a long one where an answer must come however slow the build.
    void failAs(const testsupport::FailingService& c) {
        service.pointSettingsAt(store);
        if (c.offline()) goOffline();
        client.setSettings(platform::HttpSettings{c.silent() ? 300 : 20000, 1 << 20, 5});
    }
};

}  // namespace webtest
