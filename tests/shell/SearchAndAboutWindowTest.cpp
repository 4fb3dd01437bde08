// The search dialog (its controls, its texts from the optimiser's section on, the search it
// runs) and the about box.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "MainWindowFixture.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/gui/ClickableLabel.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "shell/gui/SearchWindowTexts.h"

namespace {

// The search dialog is built on first use from the program's files, texts and share search. A test
// can therefore change the language file first, and dialog.reset() forces a new dialog.
struct SearchAndAboutWindowTest : ::testing::Test, MainWindowFixture {
    std::unique_ptr<Frm_SUCHEN> dialog;

    Frm_SUCHEN& suchen() {
        if (!dialog) dialog = std::make_unique<Frm_SUCHEN>(SearchWindowModules{context().files, app->texts, app->shareSearch});
        return *dialog;
    }
    // A language file of its own; its path becomes the program's language file.
    void useLanguageFile(const QByteArray& text) {
        // This only writes the file and sets the path; the texts are read when the dialog's
        // Form_Load runs.
        folder.writeFile("Localization/Language_TST.txt", text);
        context().texts.Language_File_Path = folder.programPath() + "/Localization/Language_TST.txt";
    }
};

}  // namespace

// With no language file loaded, the dialog shows its built-in caption, the second criterion is
// preselected and search is the default button. The text table has 8 keys, and every target it
// names must exist in the dialog; on failure the missing ones are listed.
TEST_F(SearchAndAboutWindowTest, TheSearchDialogAsDesigned) {
    Frm_SUCHEN& window = suchen();
    EXPECT_EQ(window.windowTitle(), "Suchen nach ...");
    EXPECT_EQ(window.Option_SUCHKRITERIUM[0]->text(), "Aktien-Namen");
    EXPECT_TRUE(window.Option_SUCHKRITERIUM[1]->isChecked());
    EXPECT_TRUE(window.CMD_Search->isDefault());
    EXPECT_EQ(Frm_SUCHEN_Text_Table().keys.size(), 8u);
    EXPECT_TRUE(localisation::missingTextTargets(window, Frm_SUCHEN_Text_Table()).isEmpty())
        << qPrintable(localisation::missingTextTargets(window, Frm_SUCHEN_Text_Table()).join(", "));
}

// The keys are found only from the first "[FRM_SIM_OPT]" header on.
TEST_F(SearchAndAboutWindowTest, TheSearchTextsStandAfterTheOptimisersHeader) {
    // A key in a later section is still found, so the lookup does not stop at the next header. The
    // caption keeps its built-in text whenever the file does not supply it after the header.
    const struct {
        const char* what;
        const char* file;
        const char* caption;
        const char* option;
    } cases[] = {
        {"in the optimiser's section", "[FRM_SIM_OPT]\r\nFRM_SUCHEN_ID_FORM_HEADER=Search for ...\r\n"
                                       "FRM_SUCHEN_ID_SEARCHCRITERIA03=Sector\r\n", "Search for ...", "Sector"},
        {"in a later section", "[FRM_SIM_OPT]\r\nX=1\r\n[OTHER]\r\nFRM_SUCHEN_ID_SEARCHCRITERIA03=Sector\r\n",
         "Suchen nach ...", "Sector"},
        {"before the header", "[FRM_X]\r\nFRM_SUCHEN_ID_FORM_HEADER=Search\r\n[FRM_SIM_OPT]\r\n", "Suchen nach ...",
         "Branche"},
        {"without the header", "[FRM_SUCHEN]\r\nFRM_SUCHEN_ID_FORM_HEADER=Search\r\n", "Suchen nach ...", "Branche"},
    };
    // Each case builds a fresh dialog so that Form_Load reads that case's file.
    for (const auto& c : cases) {
        dialog.reset();
        useLanguageFile(c.file);
        Frm_SUCHEN& window = suchen();
        window.Form_Load();
        EXPECT_EQ(window.windowTitle(), c.caption) << c.what;
        EXPECT_EQ(window.Option_SUCHKRITERIUM[2]->text(), c.option) << c.what;
    }
}

// The price file gives the share search a share to look through. An empty search text shows the
// "no search text" box; "nothing" searched under the third criterion shows the "not found" prompt.
TEST_F(SearchAndAboutWindowTest, SearchRunsTheChosenSearch) {
    folder.writeFile("DATA/Kurse/SAP.DE.csv", "2012/01/02,1,1,1,1,1\r\n");
    Frm_SUCHEN& window = suchen();
    window.CMD_Search->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, app->texts.Msg_No_Searchtext_Entered_Header);
    window.Suchtext->setText("nothing");
    window.Option_SUCHKRITERIUM[2]->setChecked(true);
    window.CMD_Search->click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].prompt, app->texts.Msg_Searchtext_Not_Found_Text_02);
}

// The title and labels come from the settings. Clicking either the image or the label opens the
// home page through the opener, once per click, and the continue button hides the box.
TEST_F(SearchAndAboutWindowTest, TheAboutBoxShowsThisBuildAndLinksHome) {
    Frm_PRGINFO box(context().settings, *context().platform.opener);
    EXPECT_EQ(box.windowTitle(), "KORVALIN-VESKA Version 1.2.695");
    EXPECT_EQ(box.Label_appname->text(), "KORVALIN-VESKA");
    EXPECT_EQ(box.Label_Version->text(), " Version 1.2.695");
    EXPECT_EQ(box.Label_WQR->toolTip(), "Führt Sie zur Homepage von Korvalin Veska");
    EXPECT_TRUE(box.Label_WQR->font().underline());
    emit box.IMG_WQR->clicked();
    emit box.Label_WQR->clicked();
    EXPECT_EQ(opener->opened, QStringList({"https://www.korvalin-veska.de", "https://www.korvalin-veska.de"}));
    box.show();
    box.CMD_WEITER->click();
    EXPECT_FALSE(box.isVisible());
}
