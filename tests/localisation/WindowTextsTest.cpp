/*
 * Tests the same applier with a recording sink in place of widgets. Each text set is logged as one
 * line, the sink factory counts how often it is asked for, and a text-variable target writes
 * straight into the fixture's weekday string. The cases cover no path or no file, a file without
 * the window's header, every found key setting its targets in table order, and a file holding only
 * variables, which must never request the sink.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "localisation/WindowTexts.h"
#include "shell/FileServices.h"
#include "support/ShellFixtures.h"

using localisation::ApplyResult;
using localisation::TextTarget;
using localisation::TextTargetKind;
using localisation::WindowTextTable;

namespace {

// Records every text set, as "kind name[tab]=value".
class RecordingSink final : public localisation::TextSink {
public:
    void setText(const TextTarget& target, const QString& value) override {
        // Indexed by the kind's enum value, so the order here has to follow TextTargetKind.
        static const char* kinds[] = {"window", "caption", "tooltip", "name", "tab", "variable"};
        QString line = QString::fromLatin1(kinds[static_cast<int>(target.kind)]) + u' ' + target.control;
        // Only tab captions carry an index here. The option's index already shows in its control
        // name, as in Option_SUCHKRITERIUM_2 below.
        if (target.kind == TextTargetKind::TabCaption) line += QString("[%1]").arg(target.tab);
        set << line + u'=' + value;
    }
    QStringList set;
};

struct WindowTextsTest : ::testing::Test, testsupport::FileParts {
    RecordingSink sink;
    int sinkRequests = 0;
    // Starts as bisher so a test can tell whether the variable target wrote it.
    QString weekday = "bisher";

    QString write(const QByteArray& content) {
        folder.writeFile("Localization/Language_ENG.txt", content);
        return folder.programPath() + "/Localization/Language_ENG.txt";
    }
    ApplyResult apply(const QString& path, const WindowTextTable& table) {
        return localisation::applyWindowTexts(files, path, table, [this]() -> localisation::TextSink& {
            ++sinkRequests;
            return sink;
        });
    }
    // Built fresh on each call. textVariable binds the weekday member itself, TITLE has no
    // targets, and MISSING never appears in a file.
    WindowTextTable table() {
        return {"[FRM_TEST]",
                {{"FRM_TEST_ID_FORM_HEADER=", {TextTarget::windowCaption()}},
                 {"FRM_TEST_ID_CLOSE=", {TextTarget::caption("Label_DUM_CLOSE"), TextTarget::caption("Label_DUM_CLOSE2")}},
                 {"FRM_TEST_ID_TAB_1=", {TextTarget::tabCaption("SSTab_Settings", 1)}},
                 {"FRM_TEST_ID_OPTION=", {TextTarget::caption("Option_SUCHKRITERIUM", 2)}},
                 {"FRM_TEST_ID_TOOLTIP=", {TextTarget::toolTip("IMG_Info")}},
                 {"FRM_TEST_ID_MONDAY=", {TextTarget::textVariable(weekday)}},
                 {"FRM_TEST_ID_TITLE=", {}},
                 {"FRM_TEST_ID_MISSING=", {TextTarget::caption("Label_Missing")}}}};
    }
};

}  // namespace

TEST_F(WindowTextsTest, NothingIsAppliedWithoutPathOrFile) {
    EXPECT_EQ(apply(QString(), table()), ApplyResult::NoPath);
    // An existing folder without that language file gives NoFile.
    EXPECT_EQ(apply(folder.programPath() + "/Localization/Language_FRE.txt", table()), ApplyResult::NoFile);
    EXPECT_EQ(sinkRequests, 0);
    EXPECT_EQ(weekday, "bisher");
}

TEST_F(WindowTextsTest, AFileWithoutTheHeaderLeavesEveryText) {
    const QString path = write("[OTHER_WINDOW]\r\nFRM_TEST_ID_FORM_HEADER=Fremd\r\nFRM_TEST_ID_MONDAY=Mo\r\n");
    EXPECT_EQ(apply(path, table()), ApplyResult::Applied);
    EXPECT_EQ(sinkRequests, 0);  // the window is not even loaded
    EXPECT_EQ(weekday, "bisher");
}

TEST_F(WindowTextsTest, EveryKeyFoundSetsAllItsTargetsInTheOrderOfTheTable) {
    // The lowercase key still matches, an empty value sets an empty tool tip, and a line ending in
    // LF alone is read. The header key in a later section still applies, and the expected lines
    // follow the order of the table, not of the file.
    const QString path = write("[FRM_TEST]\r\n"
                               "frm_test_id_close=Close\r\n"
                               "FRM_TEST_ID_TOOLTIP=\r\n"
                               "FRM_TEST_ID_MONDAY=  Monday  \r\n"
                               "FRM_TEST_ID_TITLE=read only\r\n"
                               "FRM_TEST_ID_TAB_1=Depot\n"
                               "FRM_TEST_ID_OPTION=Name\r\n"
                               "[LATER]\r\nFRM_TEST_ID_FORM_HEADER=Chart");
    EXPECT_EQ(apply(path, table()), ApplyResult::Applied);
    EXPECT_EQ(sink.set, QStringList({"window =Chart", "caption Label_DUM_CLOSE=Close", "caption Label_DUM_CLOSE2=Close",
                                     "tab SSTab_Settings[1]=Depot", "caption Option_SUCHKRITERIUM_2=Name",
                                     "tooltip IMG_Info="}));
    // The variable keeps the spaces around Monday.
    EXPECT_EQ(weekday, "  Monday  ");
    // Several keys set widget texts, yet the sink is requested only once.
    EXPECT_EQ(sinkRequests, 1);
}

TEST_F(WindowTextsTest, VariablesAloneDoNotLoadTheWindow) {
    const QString path = write("[FRM_TEST]\r\nFRM_TEST_ID_MONDAY=Montag\r\nFRM_TEST_ID_TITLE=x\r\n");
    EXPECT_EQ(apply(path, table()), ApplyResult::Applied);
    EXPECT_EQ(weekday, "Montag");
    EXPECT_EQ(sinkRequests, 0);
}
