// A system without a web browser or spreadsheet program: every command that writes a file
// or builds an address for the system to open says once that it could not be opened,
// naming the file written or the address.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <functional>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "marketdata/gui/Frm_PORTFOLIO_LISTE.h"

namespace {

struct OpenerFailureInProgramTest : ::testing::Test, ProgramFixture {};

}  // namespace

TEST_F(OpenerFailureInProgramTest, AFailedOpenIsSaidOnceWithTheFileOrTheAddress) {
    // With result false each open request fails, while opener->opened still records every target
    // asked for.
    opener->result = false;
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    window.Label_AktienSymbol->setText("AAPL");
    app->shareDisplay().Show_Stock("AAPL");
    window.Label_PortfolioName->setText("^_MEINE_FAVORITEN");
    // A non-empty header keeps the title check from passing on two empty strings.
    ASSERT_FALSE(app->texts.Msg_Not_Opened_Header.isEmpty());

    const struct {
        const char* command;
        bool writesFile;
        std::function<void()> press;
    } commands[] = {
        {"chart button Y", false, [&] { app->chart().CMD_YAHOO->click(); }},
        {"chart button G", false, [&] { app->chart().CMD_GOOGLE->click(); }},
        {"home page menu", false, [&] { window.MENU_Homepage->trigger(); }},
        {"HTML report", true, [&] { window.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger(); }},
        {"indicator values export", true, [&] { app->indikator().MENU_INDI_EXPORT_EXCEL->trigger(); }},
        {"portfolio table export", true,
         [&] {
             // The table is opened first so its export menu works on a loaded window for the
             // portfolio named above.
             window.MENU_PORTFOLIO_anzeigen->trigger();
             app->portfolioListe().MENU_EXPORT_TO_EXCEL->trigger();
         }},
    };
    for (const auto& c : commands) {
        // Boxes are cleared and the open count taken per command, so each command is held to
        // exactly one open and one box.
        boxes->boxes.clear();
        const qsizetype before = opener->opened.size();
        c.press();
        ASSERT_EQ(opener->opened.size(), before + 1) << c.command;
        const QString target = opener->opened.last();
        // File commands hand over a path that exists on disk; address commands hand over something
        // that is no file.
        EXPECT_EQ(QFileInfo(target).isFile(), c.writesFile) << c.command;
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.command;
        EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_Not_Opened_Header) << c.command;
        const QString named = (c.writesFile ? app->texts.Msg_File_Not_Opened_Text_01
                                            : app->texts.Msg_Address_Not_Opened_Text_01) +
                              target;
        // The prompt must begin with the command's text followed by the target, and may continue
        // after it.
        EXPECT_TRUE(boxes->boxes[0].prompt.startsWith(named)) << c.command << ": "
                                                              << boxes->boxes[0].prompt.toStdString();
    }

    // A system that opens them says nothing.
    opener->result = true;
    // With result true the same commands must show no box at all.
    boxes->boxes.clear();
    app->chart().CMD_YAHOO->click();
    window.MENU_Analysen_HTML_REPORT_WITH_CHARTS->trigger();
    EXPECT_TRUE(boxes->boxes.empty());
}
