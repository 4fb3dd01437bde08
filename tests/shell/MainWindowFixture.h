#pragma once
// A program folder with the shipped files, two portfolios and a sector folder, and the
// application over it with recording services; the main window is made on first use.
#include <QFile>
#include <QString>
#include <memory>

#include "app/AppContext.h"
#include "platform/ProgramFolder.h"
#include "shell/gui/Frm_MAIN.h"
#include "support/TestSupport.h"

struct MainWindowFixture {
    testsupport::TempProgramFolder folder;
    testsupport::TestServices services = testsupport::makeTestServices();
    testsupport::RecordingMessageBoxes* boxes = services.boxes;
    testsupport::RecordingSound* sound = services.sound;
    testsupport::RecordingOpener* opener = services.opener;
    testsupport::MemoryRegional* regional = services.regional;
    std::unique_ptr<AppContext> app;
    int programEnds = 0;

    MainWindowFixture() {
        platform::ProgramFolder(folder.programPath()).prepare(testsupport::shippedDataPath());
        folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "SAP.DE\r\n^GDAXI\r\n");
        folder.writeFile("DATA/PORTFOLIOS/MyList.List", "BAS.DE\r\n");
        folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software.List", "MSFT\r\nORCL\r\nSAP\r\n");
    }

    // The application, made on first use (a test may replace services before).
    AppContext& context() {
        if (!app)
            app = std::make_unique<AppContext>(std::move(services.services), folder.programPath(), folder.configPath());
        return *app;
    }

    // The main window, its end of the program recorded instead of carried out.
    Frm_MAIN& main() {
        Frm_MAIN& window = context().main();
        window.End_Program = [this] { ++programEnds; };
        return window;
    }
    // The settings file as it stands on disk.
    QByteArray storedSettings() const {
        QFile file(folder.configPath() + "/" + settingsFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
