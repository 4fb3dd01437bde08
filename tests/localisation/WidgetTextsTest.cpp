/*
 * Tests applyWindowTexts against real Qt widgets. It uses a hidden window whose controls carry the
 * program's object names and German designed texts, a table tying language-file keys to targets on
 * those controls, and a language file written into the fixture's program folder. The window is
 * built only through the factory that apply() passes, on the first request, so the tests can see
 * whether a file causes a load at all. They check each kind of text that gets set, targets the
 * window lacks being skipped, designed texts kept when no key matches, and the list
 * missingTextTargets returns.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "localisation/gui/WidgetTexts.h"
#include "shell/FileServices.h"
#include "support/ShellFixtures.h"

using localisation::ApplyResult;
using localisation::TextTarget;
using localisation::WindowTextTable;

namespace {

// A window with one control of every kind an applier sets, under the program's names.
class TestWindow : public QMainWindow {
public:
    // Object names match the names used in the table, since targets find their controls by object
    // name. The option button's name is the table's base name plus _0 for index 0.
    TestWindow() {
        setObjectName("Frm_TEST");
        setWindowTitle("Programm-Einstellungen");
        MENU_Programm = menuBar()->addMenu("Programm");
        MENU_Programm->setObjectName("MENU_Programm");
        MENU_prog_quit = MENU_Programm->addAction("Programm beenden");
        MENU_prog_quit->setObjectName("MENU_prog_quit");
        auto* central = new QWidget(this);
        setCentralWidget(central);
        SSTab_Settings = new QTabWidget(central);
        SSTab_Settings->setObjectName("SSTab_Settings");
        // There are six tabs, so tab indexes 1 to 3 in the table exist, while index 9, added in a
        // later test, does not.
        for (const char* tab : {"Indikatoren", "Depot", "Charts", "Sounds", "Anlegerprofil", "Prg-Settings"})
            SSTab_Settings->addTab(new QWidget, tab);
        // The frame and its label sit on the page of tab 1, so controls placed below a tab page
        // must be found too.
        Frame_Depot = new QGroupBox("Depot-Einstellungen", SSTab_Settings->widget(1));
        Frame_Depot->setObjectName("Frame_Depot");
        Label_DUM_CLOSE = new QLabel("Schluß", Frame_Depot);
        Label_DUM_CLOSE->setObjectName("Label_DUM_CLOSE");
        CMD_Close = new QPushButton("Schließen", central);
        CMD_Close->setObjectName("CMD_Close");
        Check_Stumm = new QCheckBox("Stumm schalten", central);
        Check_Stumm->setObjectName("Check_Stumm");
        Option_SUCHKRITERIUM_0 = new QRadioButton("Firmenname", central);
        Option_SUCHKRITERIUM_0->setObjectName("Option_SUCHKRITERIUM_0");
        // A label without text stands for a picture; only its tool tip and accessible name are
        // set.
        IMG_Info = new QLabel(central);
        IMG_Info->setObjectName("IMG_Info");
    }
    QMenu* MENU_Programm;
    QAction* MENU_prog_quit;
    QTabWidget* SSTab_Settings;
    QGroupBox* Frame_Depot;
    QLabel* Label_DUM_CLOSE;
    QPushButton* CMD_Close;
    QCheckBox* Check_Stumm;
    QRadioButton* Option_SUCHKRITERIUM_0;
    QLabel* IMG_Info;
};

// Label_Gone names no control in the window. The Sounds key is absent from the file used below, so
// that tab keeps its designed caption.
WindowTextTable testTable() {
    return {"[FRM_TEST]",
            {{"FRM_TEST_ID_FORM_HEADER=", {TextTarget::windowCaption()}},
             {"FRM_TEST_ID_TAB_Depot=", {TextTarget::tabCaption("SSTab_Settings", 1)}},
             {"FRM_TEST_ID_TAB_Charts=", {TextTarget::tabCaption("SSTab_Settings", 2)}},
             {"FRM_TEST_ID_TAB_Sounds=", {TextTarget::tabCaption("SSTab_Settings", 3)}},
             {"FRM_TEST_ID_MENU_PROGRAM=", {TextTarget::caption("MENU_Programm")}},
             {"FRM_TEST_ID_MENU_PROGRAM_END=", {TextTarget::caption("MENU_prog_quit"), TextTarget::toolTip("MENU_prog_quit")}},
             {"FRM_TEST_ID_FRAME_Depot=", {TextTarget::caption("Frame_Depot")}},
             {"FRM_TEST_ID_CLOSE=", {TextTarget::caption("Label_DUM_CLOSE"), TextTarget::caption("Label_Gone"),
                                     TextTarget::caption("CMD_Close")}},
             {"FRM_TEST_ID_MUTE=", {TextTarget::caption("Check_Stumm")}},
             {"FRM_TEST_ID_OPTION=", {TextTarget::caption("Option_SUCHKRITERIUM", 0)}},
             {"FRM_TEST_ID_INFO_TOOLTIP=",
              {TextTarget::toolTip("IMG_Info"), TextTarget::accessibleName("IMG_Info")}}}};
}

struct WidgetTextsTest : ::testing::Test, testsupport::FileParts {
    std::unique_ptr<TestWindow> window;

    QString write(const QByteArray& content) {
        // Writes the file into the Localization folder under the fixture's program path and
        // returns its full path.
        folder.writeFile("Localization/Language_ENG.txt", content);
        return folder.programPath() + "/Localization/Language_ENG.txt";
    }
    ApplyResult apply(const QString& path) {
        // The factory builds the window only when the applier first asks for it, and returns the
        // same window afterwards.
        return localisation::applyWindowTexts(files, path, testTable(), [this]() -> QWidget& {
            if (!window) window = std::make_unique<TestWindow>();  // loaded hidden on first use
            return *window;
        });
    }
};

}  // namespace

TEST_F(WidgetTextsTest, SetsEveryKindOfText) {
    const QString path = write("[FRM_TEST]\r\n"
                               "FRM_TEST_ID_FORM_HEADER=Program settings\r\n"
                               "FRM_TEST_ID_TAB_Depot=Depot \r\n"
                               "FRM_TEST_ID_TAB_Charts=Charts \r\n"
                               "FRM_TEST_ID_MENU_PROGRAM=Program\r\n"
                               "FRM_TEST_ID_MENU_PROGRAM_END=Quit\r\n"
                               "FRM_TEST_ID_FRAME_Depot=Depot settings\r\n"
                               "FRM_TEST_ID_CLOSE=Close\r\n"
                               "FRM_TEST_ID_MUTE=Mute\r\n"
                               "FRM_TEST_ID_OPTION=Company name\r\n"
                               "FRM_TEST_ID_INFO_TOOLTIP=More about the share\r\n");
    ASSERT_EQ(apply(path), ApplyResult::Applied);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Program settings");
    EXPECT_EQ(window->SSTab_Settings->tabText(0), "Indikatoren");
    // Trailing spaces in a value are kept.
    EXPECT_EQ(window->SSTab_Settings->tabText(1), "Depot ");
    EXPECT_EQ(window->SSTab_Settings->tabText(2), "Charts ");
    EXPECT_EQ(window->SSTab_Settings->tabText(3), "Sounds");
    // Each tab is made current before its caption is set: the last one found stays current.
    EXPECT_EQ(window->SSTab_Settings->currentIndex(), 2);
    EXPECT_EQ(window->MENU_Programm->title(), "Program");
    EXPECT_EQ(window->MENU_prog_quit->text(), "Quit");
    EXPECT_EQ(window->MENU_prog_quit->toolTip(), "Quit");
    EXPECT_EQ(window->Frame_Depot->title(), "Depot settings");
    // A missing control is skipped; the targets after it are still set.
    EXPECT_EQ(window->Label_DUM_CLOSE->text(), "Close");
    EXPECT_EQ(window->CMD_Close->text(), "Close");
    EXPECT_EQ(window->Check_Stumm->text(), "Mute");
    EXPECT_EQ(window->Option_SUCHKRITERIUM_0->text(), "Company name");
    EXPECT_EQ(window->IMG_Info->toolTip(), "More about the share");
    // A picture's name for a screen reader.
    EXPECT_EQ(window->IMG_Info->accessibleName(), "More about the share");
}

TEST_F(WidgetTextsTest, KeepsTheDesignedTextsWhenNothingIsFound) {
    EXPECT_EQ(apply(folder.programPath() + "/Localization/Language_ENG.txt"), ApplyResult::NoFile);
    EXPECT_FALSE(window);  // a missing file loads no window
    // A file whose only section belongs to another window still counts as Applied, yet builds no
    // window.
    EXPECT_EQ(apply(write("[FRM_OTHER]\r\nFRM_TEST_ID_CLOSE=Close\r\n")), ApplyResult::Applied);
    EXPECT_FALSE(window);

    // A window made beforehand is used as it stands. Only the key found changes a text, and since
    // no tab key is found the current tab stays at 0.
    window = std::make_unique<TestWindow>();
    EXPECT_EQ(apply(write("[FRM_TEST]\r\nFRM_TEST_ID_MUTE=Mute\r\n")), ApplyResult::Applied);
    EXPECT_EQ(window->windowTitle(), "Programm-Einstellungen");
    EXPECT_EQ(window->Label_DUM_CLOSE->text(), "Schluß");
    EXPECT_EQ(window->SSTab_Settings->currentIndex(), 0);
    EXPECT_EQ(window->Check_Stumm->text(), "Mute");
}

TEST_F(WidgetTextsTest, ListsTheTargetsAWindowLacks) {
    TestWindow testWindow;
    WindowTextTable table = testTable();
    table.keys.push_back({"FRM_TEST_ID_TAB_9=", {TextTarget::tabCaption("SSTab_Settings", 9)}});
    table.keys.push_back({"FRM_TEST_ID_WRONG=", {TextTarget::caption("SSTab_Settings")}});
    // The expected list has Label_Gone, which the window lacks, and SSTab_Settings twice: once for
    // tab index 9, beyond its six tabs, and once for a plain caption target on the tab widget.
    EXPECT_EQ(localisation::missingTextTargets(testWindow, table),
              QStringList({"Label_Gone", "SSTab_Settings", "SSTab_Settings"}));
}
