/*
 * Wires a message service that records its boxes, language texts and a view that counts and stores
 * what it is shown into one simulation module. Tests drive the module, then read the recorded
 * boxes and the view's lists to see what it reported.
 */
#pragma once
// A simulation module over a temporary program folder, with recording message boxes and
// message texts that name themselves.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/Services.h"
#include "shell/LanguageTexts.h"
#include "support/ShellFixtures.h"
#include "tradingsystems/SimulationModule.h"

namespace tstest {

struct RecordingSimulationView : tradingsystems::SimulationView {
    void Show_Record() override { ++recordShown; }
    void Set_Caption(const QString& caption) override { captions.append(caption); }
    void Show_Category_Captions(const std::array<QString, tradingsystems::kCategoryCount>& c) override {
        categoryCaptions = c;
    }
    void Show_Results(const tradingsystems::SimulationRunOutcome& outcome) override {
        results.append(outcome.HS_Results_CSV);
    }
    void Clear_Results() override { ++cleared; }
    int recordShown = 0;
    int cleared = 0;
    QStringList captions;
    QStringList results;
    std::array<QString, tradingsystems::kCategoryCount> categoryCaptions;
};

// Fields are built in declaration order: msg takes boxes, texts takes files and msg, and module
// takes these with settings and clock, so moving a field above what it uses hands it an unbuilt
// object.
struct ModuleFixture : ::testing::Test, testsupport::SettingsParts {
    testsupport::RecordingMessageBoxes boxes;
    platform::MessageBoxService msg{boxes};
    LanguageTexts texts{files, msg};
    tradingsystems::SimulationModule module{{files, settings, msg, texts, clock}};
    RecordingSimulationView view;

    ModuleFixture() {
        module.setView(&view);
// Sets each message text to its own name, so tests expect a box titled "Msg_Calctime_Header"
// rather than a translated sentence.
#define KV_NAME_TEXT(name, key) texts.name = QStringLiteral(#name);
        KV_MESSAGE_TEXTS(KV_NAME_TEXT)
#undef KV_NAME_TEXT
    }
    QString path(const QString& relative) const { return folder.programPath() + "/" + relative; }
    QByteArray bytes(const QString& relative) const { return folder.readFile(relative); }
    // Copies a file of tests/data below the program folder.
    void copyTestFile(const QString& relative) const {
        QFile file(testsupport::testDataPath(relative));
        // A file that fails to open fails the test, yet the write below still runs with whatever
        // was read.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        folder.writeFile(relative, file.readAll());
    }
};

}  // namespace tstest
