#pragma once
// The main window over a program folder with the shipped files, two portfolios and a
// sector folder (made on first use), with recording services and a recording stand-in for
// the chart windows.
#include <QString>
#include <memory>

#include "MainWindowBench.h"
#include "shell/gui/Frm_MAIN.h"
#include "support/ProgramFolderFixture.h"

struct MainWindowFixture : testsupport::ProgramFolderFixture {
    std::unique_ptr<MainWindowBench> app;

    // The modules and the bench, made on first use (a test may replace services before).
    MainWindowBench& context() {
        if (!app)
            app = std::make_unique<MainWindowBench>(std::move(services.services), folder.programPath(),
                                                    folder.configPath());
        return *app;
    }

    // The main window, its end of the program recorded instead of carried out.
    Frm_MAIN& main() {
        Frm_MAIN& window = context().main();
        window.End_Program = [this] { ++programEnds; };
        return window;
    }
};
