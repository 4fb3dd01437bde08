#pragma once
// The whole application over a program folder with the shipped files, two portfolios and
// a sector folder, with recording services; the main window is made on first use.
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <memory>

#include "app/AppContext.h"
#include "shell/gui/Frm_MAIN.h"
#include "support/CannedQuoteService.h"
#include "support/ProgramFolderFixture.h"

struct ProgramFixture : testsupport::ProgramFolderFixture {
    std::unique_ptr<AppContext> app;

    // The application, made on first use (a test may replace services before). It is an
    // installed program whose first price download has run, and its web addresses lead
    // nowhere, so no test reaches the network (a web test points them at its own server).
    AppContext& context() {
        if (!app) {
            app = std::make_unique<AppContext>(std::move(services.services), folder.programPath(), folder.configPath());
            app->store.setValue("_Programm", "Stocks_initial_Update", "Yes");
            testsupport::pointWebAddressesNowhere(app->store);
        }
        return *app;
    }

    // The main window, its end of the program recorded instead of carried out.
    Frm_MAIN& main() {
        Frm_MAIN& window = context().main();
        window.End_Program = [this] { ++programEnds; };
        return window;
    }
    // Copies a folder of tests/data (its files with their subfolders) into the program
    // folder.
    void copyTestData(const QString& name) {
        const QString data = testsupport::testDataPath(name);
        for (QDirIterator file(data, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            QFile source(path);
            if (source.open(QIODevice::ReadOnly)) folder.writeFile(path.mid(data.size() + 1), source.readAll());
        }
    }
    // The settings file as it stands on disk.
    QByteArray storedSettings() const {
        QFile file(folder.configPath() + "/" + settingsFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
