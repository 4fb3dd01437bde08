// The settings dialog on its own: what its load shows of the settings store, the focus
// colours of its boxes, what OK reads of its number boxes, stores and applies, and what it
// refuses, the commands that act at once, the investor profile and its texts.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include "SettingsDialogBench.h"
#include "localisation/gui/WidgetTexts.h"
#include "platform/gui/CommonDialog.h"
#include "platform/QtNumberText.h"
#include "platform/SettingsStore.h"
#include "shell/IndicatorSettings.h"
#include "shell/LanguageLookup.h"
#include "shell/LanguageTexts.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SETTINGS_Texts.h"
#include "shell/gui/SettingsWidgets.h"
#include "support/ProgramFolderFixture.h"
#include "support/TypedText.h"

namespace {

struct SettingsDialogTest : ::testing::Test, testsupport::ProgramFolderFixture {
    std::unique_ptr<SettingsDialogBench> app;

    SettingsDialogBench& context() {
        if (!app)
            app = std::make_unique<SettingsDialogBench>(std::move(services.services), folder.programPath(),
                                                        folder.configPath());
        return *app;
    }
    Frm_SETTINGS& dialog() { return context().dialog(); }
    QString stored(const char* section, const char* key) {
        return context().settings.Setting(QString::fromUtf8(section), QString::fromUtf8(key));
    }
    void store(const char* section, const char* key, const QString& value) {
        context().settings.Save_Setting(QString::fromUtf8(section), QString::fromUtf8(key), value);
    }
    QByteArray storedFile() const {
        QFile file(folder.configPath() + "/" + settingsFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The dialog's file and colour dialogs answer from these.
    void choose(std::optional<QString> path) {
        dialog().CommonDialog1->chooser = [path](CommonDialog::Mode, const CommonDialog&) { return path; };
    }
    void chooseColour(std::optional<int> colour) {
        dialog().CommonDialog1->colorChooser = [colour](const CommonDialog&) { return colour; };
    }
    // A key pressed in a box, with the character it types.
    static void press(QWidget* box, Qt::Key key, const QString& text = QString()) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &event);
    }
    // The user selects a box's text and types over it, key by key.
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        press(box, Qt::Key_Delete, "\x7f");
        for (const QChar c : text) press(box, static_cast<Qt::Key>(c.toUpper().unicode()), c);
    }
};

int fillColour(const QWidget* shape) { return static_cast<const settingsdialog::ColourShape*>(shape)->FillColor(); }

}  // namespace

TEST_F(SettingsDialogTest, TheLoadShowsTheStoredValues) {
    store("Indikatoren", "REG_MASS_Short_User_Setting", "12");
    store("Indikatoren", "REG_BOLLINGER_SA_User_Setting", "2.5");
    store("Indikatoren", "REG_GD_ENVELOPES_FLAG_User_Setting", "7");
    store("Depot", "REG_Provision_Kauf_FIX", "9.95");
    store("Depot", "REG_Provision_Verkauf_FIX", "0");
    store("Depot", "REG_Provision_Kauf_PCT", "1.50");
    store("Depot", "REG_Anlegerprofil_GAIN", "30");
    store("Depot", "REG_Anlegerprofil_RISK", "70");
    store("CHART", "Chart_Farbe_Gitter_Horizontal", "255");
    store("CHART", "Chart_Farbe_Indikator_Trigger", "65535.4");
    store("SOUND", "SOUND_Stumm_Flag", "1");
    store("_Programm", "AutoUpdate_Stock_Alte_Kurse", "1");
    store("_Programm", "Suche_nach_Update_beim_ProgrammStart", "2");
    store("_Programm", "Sprache", "english");
    folder.writeFile("YGHD/ydownloaderpr.exe", "program");
    Frm_SETTINGS& w = dialog();

    EXPECT_EQ(w.Parameter_Boxes().size(), 76u);
    EXPECT_EQ(w.TEXT_MASS_SHORT_User->text(), "12");
    EXPECT_EQ(w.TEXT_Bollinger_SA_User->text(), "2.5");
    EXPECT_EQ(w.TEXT_RSI_User->text(), "14");
    EXPECT_TRUE(w.Check_GD_ENVELOPES->isChecked());
    EXPECT_FALSE(w.Check_GD_FLAECHE->isChecked());
    EXPECT_EQ(w.Text_GEBUEHR_KAUF_FIX->text(), "9.95");
    EXPECT_EQ(w.Text_GEBUEHR_VERKAUF_FIX->text(), "0");  // a broker who charges nothing
    EXPECT_EQ(w.Text_Kaufprovision->text(), "1.5");
    EXPECT_EQ(w.Slider_GAIN->value(), 30);
    EXPECT_EQ(w.Slider_RISK->value(), 70);
    EXPECT_EQ(fillColour(w.Shape_Vorschau_Gitter), 255);
    EXPECT_EQ(fillColour(w.Shape_Vorschau_Indikator_Trigger), 65535);
    EXPECT_EQ(context().chartSettings.Trigger_Line_Color, 65535.4);
    // A missing odd-month colour keeps the designed grey.
    EXPECT_EQ(fillColour(w.Shape_Vorschau_ungerade), 0x808080);
    EXPECT_TRUE(w.Check_Stumm->isChecked());
    EXPECT_EQ(context().settings.Mute_Flag, "1");
    EXPECT_TRUE(w.Check_AUTO_KURSDATA->isChecked());
    EXPECT_FALSE(w.Check_UPDATE_PRG_START->isChecked());
    EXPECT_FALSE(w.Check_AUTO_FUNDAMENTALDATA->isChecked());
    EXPECT_EQ(w.Text_Programm_Start->text(), folder.programPath() + "/Multimedia/startveska.wav");
    EXPECT_EQ(w.Text_YGHD_Pfad->text(), folder.programPath() + "/YGHD/ydownloaderpr.exe");
    EXPECT_EQ(context().settings.Downloader_Exe_Path, w.Text_YGHD_Pfad->text());
    // The language the stored name chooses is the list's text; the shipped languages are behind it.
    EXPECT_EQ(w.Combo_PRG_LAN->currentText(), "ENGLISH");
    ASSERT_EQ(w.Combo_PRG_LAN->count(), 2);
    EXPECT_EQ(w.Combo_PRG_LAN->itemText(0), "DEUTSCH");
    // The designed states of every load, and the controls that are never shown.
    EXPECT_TRUE(w.Option_Eigen->isChecked());
    EXPECT_TRUE(w.Option_Fix->isChecked());
    EXPECT_TRUE(w.Check_Hintergrundbild->isChecked());
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.Option_Variable, w.Text_Kaufprovision, w.Text_VK_Provision,
                                                           w.Text_Untere_Schwelle, w.CMD_Obere_Schwelle})
        EXPECT_TRUE(hidden->isHidden()) << qPrintable(hidden->objectName());
    EXPECT_EQ(w.SSTab_Settings->currentIndex(), 0);  // no language file applied
    EXPECT_EQ(w.SSTab_Settings->count(), 6);
    EXPECT_TRUE(w.CMD_CLOSE_SETTINGS->isDefault());
    EXPECT_EQ(w.size(), QSize(716, 469));
    EXPECT_EQ(context().calls.front(), "Set_Moving_Average_Captions SMA(34)");

    // OK without a change stores what was loaded.
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(stored("Indikatoren", "REG_MASS_Short_User_Setting"), "12");
    EXPECT_EQ(stored("Indikatoren", "REG_BOLLINGER_SA_User_Setting"), "2.5");
    EXPECT_EQ(stored("Indikatoren", "REG_GD_ENVELOPES_FLAG_User_Setting"), "1");
    EXPECT_EQ(stored("Depot", "REG_Provision_Verkauf_FIX"), "0");
    EXPECT_EQ(stored("Depot", "REG_Anlegerprofil_RISK"), "70");
    EXPECT_EQ(stored("CHART", "Chart_Farbe_Indikator_Trigger"), "65535");
    EXPECT_EQ(stored("CHART", "Chart_Farbe_Ungerade_Monate"), "8421504");
    EXPECT_EQ(stored("_Programm", "Suche_nach_Update_beim_ProgrammStart"), "0");
    EXPECT_EQ(stored("_Programm", "Sprache"), "ENGLISH");
    EXPECT_EQ(stored("SOUND", "SOUND_Stumm_Flag"), "1");
}

TEST_F(SettingsDialogTest, RsiZeroIsRefusedAndNothingIsStored) {
    Frm_SETTINGS& w = dialog();
    const QByteArray before = storedFile();
    w.TEXT_RSI_User->setText("0");
    w.Text_GEBUEHR_KAUF_FIX->setText("7");
    w.TEXT_GD1_User->setText("21");
    w.CMD_CLOSE_SETTINGS_Click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, context().texts.Msg_Wrong_Entry_Header);
    EXPECT_EQ(boxes->boxes[0].style, platform::MsgStyleInformation);
    EXPECT_TRUE(context().loaded());
    EXPECT_EQ(storedFile(), before);
    EXPECT_EQ(context().engine.RSI_Period_User, 14);
    EXPECT_EQ(context().engine.GD1_Period_User, 34);
    EXPECT_EQ(w.TEXT_RSI_User->text(), "0");
    EXPECT_FALSE(context().calls.contains("Redraw_Stock MSFT"));
}

TEST_F(SettingsDialogTest, EveryParameterBoxRefusesWhatItCannotTakeOrWhatIsBelowOne) {
    Frm_SETTINGS& w = dialog();
    for (QLineEdit* box : w.Parameter_Boxes()) {
        const QString loaded = box->text();
        for (const char* text : {"0", "", "0.4", "-3", "1.2.3", "abc"}) {
            boxes->boxes.clear();
            box->setText(text);
            w.CMD_CLOSE_SETTINGS_Click();
            EXPECT_EQ(boxes->boxes.size(), 1u) << qPrintable(box->objectName()) << " \"" << text << "\"";
        }
        box->setText(loaded);
    }
    // A period beyond the parameter's range cannot be taken either.
    boxes->boxes.clear();
    w.TEXT_RSI_User->setText("99999");
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(context().loaded());
    EXPECT_EQ(stored("Indikatoren", "REG_RSI_User_Setting"), "");
}

TEST_F(SettingsDialogTest, ARefusedBoxIsNamedWithTheRuleItBreaks) {
    Frm_SETTINGS& w = dialog();
    // Every message text names its key, so the test sees which text was shown.
    LanguageTexts& t = context().texts;
    for (const LanguageTextKey& key : messageTextKeys()) t.*key.variable = QString::fromLatin1(key.name);
    const QString tooLarge = t.Msg_Indicator_Setting_Too_Large_Text_01 + "32767";
    const struct {
        std::vector<std::pair<QLineEdit*, const char*>> typed;
        QString rule;
        QString named;
    } cases[] = {
        {{{w.TEXT_RSI_User, "99999"}}, tooLarge, "RSI: Periode in Tagen"},
        {{{w.TEXT_RSI_User, "32768"}}, tooLarge, "RSI: Periode in Tagen"},
        {{{w.TEXT_Bollinger_SA_User, "40000.5"}}, tooLarge, "Bollinger Bänder: Faktor der Standardabweichung"},
        {{{w.TEXT_RSI_User, "0"}}, t.Msg_Wrong_Indikator_Periode_Text_01, "RSI: Periode in Tagen"},
        {{{w.TEXT_RSI_User, ""}}, t.Msg_Indicator_Setting_Not_A_Number_Text_01, "RSI: Periode in Tagen"},
        // Every box that breaks the rule is named; a box breaking another rule waits.
        {{{w.TEXT_ATR_User, "40000"}, {w.TEXT_RSI_User, "99999"}, {w.TEXT_ROC_User, "0"}},
         tooLarge,
         "ATR: Periode in Tagen, RSI: Periode in Tagen"},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<QLineEdit*, QString>> loaded;
        for (const auto& [box, text] : c.typed) {
            loaded.emplace_back(box, box->text());
            retype(box, QString::fromUtf8(text));
            ASSERT_EQ(box->text(), QString::fromUtf8(text));
        }
        boxes->boxes.clear();
        w.CMD_CLOSE_SETTINGS->click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.named.toStdString();
        EXPECT_EQ(boxes->boxes[0].prompt, c.rule + "\r\n" + t.Msg_Indicator_Setting_Boxes_Text_01 + c.named +
                                              "\r\n" + t.Msg_Wrong_Entry_Text_02);
        EXPECT_TRUE(context().loaded());
        for (const auto& [box, text] : loaded) box->setText(text);
    }
    EXPECT_EQ(stored("Indikatoren", "REG_RSI_User_Setting"), "");
}

// A German user types the fee with a decimal comma: it is the fee's decimal point, stored
// as "2.5" and shown so at every later opening, whose OK keeps it. A fee stored with a comma
// by an earlier version is shown with its fraction as well, never cut to its whole part.
TEST_F(SettingsDialogTest, AFeeTypedWithADecimalCommaIsStoredWithItsFractionAndShownSoAgain) {
    store("Depot", "REG_Provision_Verkauf_FIX", "4,95");
    Frm_SETTINGS& w = dialog();
    EXPECT_EQ(w.Text_GEBUEHR_VERKAUF_FIX->text(), "4.95");
    retype(w.Text_GEBUEHR_KAUF_FIX, "2,5");
    EXPECT_EQ(w.Text_GEBUEHR_KAUF_FIX->text(), "2,5");
    w.CMD_CLOSE_SETTINGS->click();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(context().loaded());
    EXPECT_EQ(stored("Depot", "REG_Provision_Kauf_FIX"), "2.5");
    EXPECT_EQ(stored("Depot", "REG_Provision_Verkauf_FIX"), "4.95");

    Frm_SETTINGS& again = dialog();
    EXPECT_EQ(again.Text_GEBUEHR_KAUF_FIX->text(), "2.5");
    EXPECT_EQ(again.Text_GEBUEHR_VERKAUF_FIX->text(), "4.95");
    // An emptied fee is no fee: stored as 0 and shown so at the next opening, whose OK
    // keeps it (the fee of 5 is only for a fee never stored).
    retype(again.Text_GEBUEHR_VERKAUF_FIX, "");
    again.CMD_CLOSE_SETTINGS->click();
    EXPECT_EQ(stored("Depot", "REG_Provision_Kauf_FIX"), "2.5");
    EXPECT_EQ(stored("Depot", "REG_Provision_Verkauf_FIX"), "0");
    EXPECT_EQ(dialog().Text_GEBUEHR_VERKAUF_FIX->text(), "0");
    dialog().CMD_CLOSE_SETTINGS->click();
    EXPECT_EQ(stored("Depot", "REG_Provision_Verkauf_FIX"), "0");
}

// A fee box holding no number is refused at OK with the dialog's message for refused
// boxes, naming each such box; nothing is stored and the dialog stays open.
TEST_F(SettingsDialogTest, AFeeThatIsNoNumberIsRefusedNamingItsBox) {
    LanguageTexts& t = context().texts;
    for (const LanguageTextKey& key : messageTextKeys()) t.*key.variable = QString::fromLatin1(key.name);
    Frm_SETTINGS& w = dialog();
    const QByteArray before = storedFile();
    retype(w.Text_GEBUEHR_KAUF_FIX, ".");
    w.CMD_CLOSE_SETTINGS->click();
    retype(w.Text_GEBUEHR_VERKAUF_FIX, ",");
    w.CMD_CLOSE_SETTINGS->click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    const QString rule = t.Msg_Fee_Setting_Not_A_Number_Text_01 + "\r\n" + t.Msg_Indicator_Setting_Boxes_Text_01;
    EXPECT_EQ(boxes->boxes[0].title, t.Msg_Wrong_Entry_Header);
    EXPECT_EQ(boxes->boxes[0].prompt, rule + QString::fromUtf8("Kauf-Gebühr (in Währung)") + "\r\n" +
                                          t.Msg_Wrong_Entry_Text_02);
    EXPECT_EQ(boxes->boxes[1].prompt, rule + QString::fromUtf8("Kauf-Gebühr (in Währung), Verkauf-Gebühr (in Währung)") +
                                          "\r\n" + t.Msg_Wrong_Entry_Text_02);
    EXPECT_TRUE(context().loaded());
    EXPECT_EQ(storedFile(), before);
    EXPECT_FALSE(context().calls.contains("Redraw_Stock MSFT"));
}

// Twenty nines in a fixed fee were stored, and the next OK rewrote them as
// 100000000000000000000. OK refuses a fee above the largest fee with the too-large message
// naming the box; nothing is stored and the dialog stays open. The largest fee is stored.
TEST_F(SettingsDialogTest, AFeeTooLargeIsRefusedAtOkNamingItsBox) {
    LanguageTexts& t = context().texts;
    for (const LanguageTextKey& key : messageTextKeys()) t.*key.variable = QString::fromLatin1(key.name);
    Frm_SETTINGS& w = dialog();
    const QByteArray before = storedFile();
    const struct {
        QLineEdit* box;
        const char* key;
        const char* named;
    } cases[] = {{w.Text_GEBUEHR_KAUF_FIX, "REG_Provision_Kauf_FIX", "Kauf-Gebühr (in Währung)"},
                 {w.Text_GEBUEHR_VERKAUF_FIX, "REG_Provision_Verkauf_FIX", "Verkauf-Gebühr (in Währung)"}};
    for (const auto& c : cases) {
        boxes->boxes.clear();
        retype(c.box, QString(20, u'9'));
        w.CMD_CLOSE_SETTINGS->click();
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.key;
        EXPECT_EQ(boxes->boxes[0].title, t.Msg_Number_Too_Large_Header);
        EXPECT_EQ(boxes->boxes[0].prompt, t.Msg_Number_Too_Large_Text_01 + QString::fromUtf8(c.named) +
                                              t.Msg_Number_Too_Large_Text_02 + "1000000");
        EXPECT_TRUE(context().loaded());
        EXPECT_EQ(storedFile(), before);
        EXPECT_FALSE(context().calls.contains("Take_Stored_Fees"));
        retype(c.box, "1000000");
    }
    boxes->boxes.clear();
    w.CMD_CLOSE_SETTINGS->click();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(context().loaded());
    EXPECT_EQ(stored("Depot", "REG_Provision_Kauf_FIX"), "1000000");
    EXPECT_EQ(stored("Depot", "REG_Provision_Verkauf_FIX"), "1000000");
}

// The hidden percentages hold what the load put there, which the user can neither see nor
// mend: a negative one stored by hand never blocks OK, and OK stores each as it was read.
TEST_F(SettingsDialogTest, AHiddenPercentageTheUserCannotMendNeverBlocksOk) {
    store("Depot", "REG_Provision_Kauf_PCT", "-1,5");
    store("Depot", "REG_Provision_Verkauf_PCT", "1.000,25");
    Frm_SETTINGS& w = dialog();
    EXPECT_EQ(w.Text_Kaufprovision->text(), "-1.5");
    EXPECT_EQ(w.Text_VK_Provision->text(), "1000.25");
    w.CMD_CLOSE_SETTINGS->click();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(context().loaded());
    EXPECT_EQ(stored("Depot", "REG_Provision_Kauf_PCT"), "-1.5");
    EXPECT_EQ(stored("Depot", "REG_Provision_Verkauf_PCT"), "1000.25");
}

TEST_F(SettingsDialogTest, Gd1Of21IsStoredWithItsFourCaptionsAndTheShareIsDrawnAgain) {
    context().priceFiles.Chart_Width_Days = 250;
    Frm_SETTINGS& w = dialog();
    context().calls.clear();
    w.TEXT_GD1_User->setText("21");
    w.TEXT_Keltner_BF_User->setText("3");
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(context().loaded());
    EXPECT_EQ(context().engine.GD1_Period_User, 21);
    EXPECT_EQ(context().engine.Keltner_Band_Factor_User, 3);
    EXPECT_EQ(stored("Indikatoren", "REG_GD1_User_Setting"), "21");
    EXPECT_EQ(stored("Indikatoren", "REG_FFT_User_Setting"), "512");
    QStringList first;
    for (const auto& [menu, caption] : context().captions)
        if (menu.endsWith('1')) first << menu + "=" + caption;
    EXPECT_EQ(first.join(", "),
              "MENU_ADD_GD_SMA1=SMA(21), MENU_ADD_GD_WMA1=WMA(21), MENU_ADD_GD_EMA1=EMA(21), "
              "MENU_ADD_GD_HMA1=HMA(21)");
    EXPECT_EQ(context().calls.join(" | "),
              "Set_Moving_Average_Captions SMA(21) | Take_Stored_Fees | Update_Chart_Info_Labels 250 | "
              "Redraw_Stock MSFT");
    // The next load shows the stored value.
    EXPECT_EQ(dialog().TEXT_GD1_User->text(), "21");
}

TEST_F(SettingsDialogTest, OkWritesTheStoreOnce) {
    // A config folder that is a file: every write attempt is one line of the error log.
    folder.writeFile("blocked", "a file");
    app = std::make_unique<SettingsDialogBench>(std::move(services.services), folder.programPath(),
                                                folder.programPath() + "/blocked");
    dialog().CMD_CLOSE_SETTINGS_Click();
    EXPECT_FALSE(context().loaded());
    EXPECT_EQ(folder.readFile("Errhandler.txt").count("\r\n"), 1);
    EXPECT_EQ(stored("Indikatoren", "REG_RSI_User_Setting"), "14");
    // The user is told once that the settings could not be kept.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, context().texts.Msg_File_Not_Written_Header);
    EXPECT_TRUE(boxes->boxes[0].prompt.contains(folder.programPath() + "/blocked/")) << boxes->boxes[0].prompt.toStdString();
}

// Every box keeps what the user types or pastes, however odd (OK reads it); the editing
// keys and shortcuts work as in every box.
TEST_F(SettingsDialogTest, TheBoxesKeepWhatIsTypedOrPastedAndTakeTheEditingShortcuts) {
    Frm_SETTINGS& w = dialog();
    for (QLineEdit* box : {w.TEXT_RSI_User, w.TEXT_Keltner_BF_User, w.TEXT_Bollinger_SA_User, w.Text_GEBUEHR_KAUF_FIX}) {
        box->setText("14");
        box->setCursorPosition(1);
        for (const auto& [key, typed] : {std::pair{Qt::Key_Comma, ","}, {Qt::Key_Period, "."}, {Qt::Key_Minus, "-"},
                                         {Qt::Key_A, "a"}, {Qt::Key_Space, " "}})
            press(box, key, QString::fromLatin1(typed));
        EXPECT_EQ(box->text(), "1,.-a 4") << qPrintable(box->objectName());
    }
    // The arrows move the cursor, Backspace and Delete delete.
    QLineEdit* rsi = w.TEXT_RSI_User;
    rsi->setText("14");
    rsi->setCursorPosition(2);
    press(rsi, Qt::Key_Left);
    EXPECT_EQ(rsi->cursorPosition(), 1);
    press(rsi, Qt::Key_Backspace, "\b");
    press(rsi, Qt::Key_Delete, "\x7f");
    EXPECT_EQ(rsi->text(), "");
    const auto shortcut = [rsi](Qt::Key key, const char* typed) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier, QString::fromLatin1(typed));
        QCoreApplication::sendEvent(rsi, &event);
    };
    rsi->setText("14");
    shortcut(Qt::Key_A, "\x01");  // select all, then type: the digit replaces the text
    press(rsi, Qt::Key_2, "2");
    EXPECT_EQ(rsi->text(), "2");
    shortcut(Qt::Key_Z, "\x1a");
    EXPECT_EQ(rsi->text(), "14");
    shortcut(Qt::Key_A, "\x01");
    shortcut(Qt::Key_X, "\x18");
    EXPECT_EQ(rsi->text(), "");
    shortcut(Qt::Key_V, "\x16");
    EXPECT_EQ(rsi->text(), "14");
    QGuiApplication::clipboard()->setText("1.000,5");
    shortcut(Qt::Key_V, "\x16");
    EXPECT_EQ(rsi->text(), "141.000,5");
}

namespace {

// The number boxes of the dialog a case types into: the 72 parameter boxes of a whole
// number (the periods, the percentages), the two of a number with a fraction (the
// Bollinger and Kirshenbaum factors), the two fixed fees, the Keltner and STARC band
// factors (whole numbers written without a point or a comma).
enum class NumberBoxes { WholeParameters, DecimalParameters, FixedFees, BandFactors };
// What OK does with the text typed into each of them.
enum class AtOk { Taken, NotANumber, Ambiguous, BelowOne, TooLarge, BandFactorNotWhole, BandFactorTooLarge };

struct NumberBoxCase {
    NumberBoxes boxes;
    const char* typed;
    AtOk atOk;
    const char* stored;  // where taken: the number stored for each box, read back as such
    bool pasted = false;  // pasted with Ctrl+V instead of typed
    // where ambiguous: the two numbers the message offers, grouped and with a decimal point
    std::pair<const char*, const char*> numbers{};
};

using B = NumberBoxes;
const NumberBoxCase kNumberBoxCases[] = {
    {B::WholeParameters, "14", AtOk::Taken, "14"},
    {B::WholeParameters, "007", AtOk::Taken, "7"},
    {B::WholeParameters, " 21 ", AtOk::Taken, "21", true},
    {B::WholeParameters, "10,5", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "10.5", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "1.000,5", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "1,000.5", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "1.000", AtOk::Taken, "1000"},  // a thousand
    {B::WholeParameters, "1,000", AtOk::Taken, "1000"},
    {B::WholeParameters, "-5", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "1e3", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "12a3", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "", AtOk::NotANumber, nullptr},
    {B::WholeParameters, "0", AtOk::BelowOne, nullptr},
    {B::WholeParameters, "1.000.000", AtOk::TooLarge, nullptr},
    {B::DecimalParameters, "3", AtOk::Taken, "3"},
    {B::DecimalParameters, "10,5", AtOk::Taken, "10.5"},
    {B::DecimalParameters, "10.5", AtOk::Taken, "10.5"},
    {B::DecimalParameters, "1.000,5", AtOk::Taken, "1000.5"},
    {B::DecimalParameters, "1,000.5", AtOk::Taken, "1000.5"},
    {B::DecimalParameters, "1.000", AtOk::Ambiguous, nullptr, false, {"1000", "1"}},
    {B::DecimalParameters, "2.500", AtOk::Ambiguous, nullptr, false, {"2500", "2,5 / 2.5"}},  // a Bollinger factor
    {B::DecimalParameters, "2,125", AtOk::Ambiguous, nullptr, false, {"2125", "2,1250 / 2.1250"}},
    {B::DecimalParameters, "2,1250", AtOk::Taken, "2.125"},
    {B::DecimalParameters, "0.500", AtOk::BelowOne, nullptr},
    {B::DecimalParameters, "1.000,5", AtOk::Taken, "1000.5", true},
    {B::DecimalParameters, "-5", AtOk::NotANumber, nullptr},
    {B::DecimalParameters, "1e3", AtOk::NotANumber, nullptr},
    {B::DecimalParameters, "12a3", AtOk::NotANumber, nullptr},
    {B::DecimalParameters, "", AtOk::NotANumber, nullptr},
    {B::DecimalParameters, "0,5", AtOk::BelowOne, nullptr},
    {B::DecimalParameters, "40.000,5", AtOk::TooLarge, nullptr},
    {B::FixedFees, "4", AtOk::Taken, "4"},
    {B::FixedFees, "10,5", AtOk::Taken, "10.5"},
    {B::FixedFees, "10.5", AtOk::Taken, "10.5"},
    {B::FixedFees, "1.000,5", AtOk::Taken, "1000.5"},
    {B::FixedFees, "1,000.5", AtOk::Taken, "1000.5"},
    {B::FixedFees, "1.000", AtOk::Ambiguous, nullptr, false, {"1000", "1"}},
    {B::FixedFees, "10.000", AtOk::Ambiguous, nullptr, false, {"10000", "10"}},
    {B::FixedFees, "1,125", AtOk::Ambiguous, nullptr, false, {"1125", "1,1250 / 1.1250"}},
    {B::FixedFees, "1000", AtOk::Taken, "1000"},
    {B::FixedFees, "1,1250", AtOk::Taken, "1.125"},
    {B::FixedFees, "1.000,5", AtOk::Taken, "1000.5", true},
    {B::FixedFees, "", AtOk::Taken, "0"},  // no fee
    {B::FixedFees, "-5", AtOk::NotANumber, nullptr},
    {B::FixedFees, "1e3", AtOk::NotANumber, nullptr},
    {B::FixedFees, "12a3", AtOk::NotANumber, nullptr},
    {B::FixedFees, "2.000.000", AtOk::TooLarge, nullptr},
    {B::BandFactors, "3", AtOk::Taken, "3"},
    // 2500 to the reading of whole numbers: a band 1000 times wider than the 2.5 meant
    {B::BandFactors, "2.500", AtOk::BandFactorNotWhole, nullptr},
    {B::BandFactors, "2.500", AtOk::BandFactorNotWhole, nullptr, true},
    {B::BandFactors, "2,500", AtOk::BandFactorNotWhole, nullptr},
    {B::BandFactors, "2,5", AtOk::BandFactorNotWhole, nullptr},
    {B::BandFactors, "2.5", AtOk::BandFactorNotWhole, nullptr},
    {B::BandFactors, "1.000", AtOk::BandFactorNotWhole, nullptr},
    {B::BandFactors, "500", AtOk::Taken, "500"},
    {B::BandFactors, "501", AtOk::BandFactorTooLarge, nullptr},
    {B::BandFactors, "2500", AtOk::BandFactorTooLarge, nullptr},
    {B::BandFactors, "0", AtOk::BelowOne, nullptr},
    {B::BandFactors, "-5", AtOk::NotANumber, nullptr},
    {B::BandFactors, "2a", AtOk::NotANumber, nullptr},
    {B::BandFactors, "", AtOk::NotANumber, nullptr},
};

// A number box and where OK stores it.
struct NumberBox {
    QLineEdit* box;
    QString section;
    QString key;
    QString name;  // as the dialog's messages name it
};

}  // namespace

// The user types (or pastes) the case's text into each of its boxes, on the tab that shows
// them, and clicks OK. A text taken is the number it reads as: stored in the program's own
// form, in use, and read so by the loaders of the next start, whose box shows a text that
// reads as that number again ("1.000" in a box of whole numbers is stored as 1000 and shown
// as "1000"; 1.125 is shown as "1.1250", never as "1.125", which can mean 1125). A text
// refused changes nothing; the one message names every such box with the rule it breaks (a
// text of two numbers: the first such box, with both numbers), and the dialog stays open.
// A Keltner or STARC band factor is a whole number without a point or a comma, at most 500:
// "2.500" is refused saying so, where it was stored as a factor of 2500 without a word.
TEST_F(SettingsDialogTest, EveryNumberBoxTakesTheNumberItReadsAsAtOkOrIsNamedInTheRefusal) {
    LanguageTexts& t = context().texts;
    for (const LanguageTextKey& key : messageTextKeys()) t.*key.variable = QString::fromLatin1(key.name);
    const auto numberBoxes = [this](NumberBoxes which) {
        Frm_SETTINGS& w = dialog();
        std::vector<NumberBox> all;
        if (which == NumberBoxes::FixedFees) {
            all.push_back({w.Text_GEBUEHR_KAUF_FIX, "Depot", "REG_Provision_Kauf_FIX",
                           QString::fromUtf8("Kauf-Gebühr (in Währung)")});
            all.push_back({w.Text_GEBUEHR_VERKAUF_FIX, "Depot", "REG_Provision_Verkauf_FIX",
                           QString::fromUtf8("Verkauf-Gebühr (in Währung)")});
            return all;
        }
        const QStringList fractions{"TEXT_Bollinger_SA_User", "TEXT_KBAUM_Faktor_User"};
        const QStringList bandFactors{"TEXT_Keltner_BF_User", "TEXT_Starc_ATR_User"};
        for (QLineEdit* box : w.Parameter_Boxes()) {
            if (fractions.contains(box->objectName()) != (which == NumberBoxes::DecimalParameters)) continue;
            if (bandFactors.contains(box->objectName()) != (which == NumberBoxes::BandFactors)) continue;
            for (const IndicatorSettingRow& row : IndicatorSettings::Indicator_Setting_Rows())
                if (row.dialogControl && box->objectName() == QString::fromUtf8(row.dialogControl))
                    all.push_back({box, "Indikatoren", QString::fromUtf8(row.key), box->toolTip()});
        }
        return all;
    };
    EXPECT_EQ(numberBoxes(NumberBoxes::WholeParameters).size(), 72u);
    EXPECT_EQ(numberBoxes(NumberBoxes::DecimalParameters).size(), 2u);
    EXPECT_EQ(numberBoxes(NumberBoxes::BandFactors).size(), 2u);
    // What the next start reads: the settings file through the program's loaders.
    const auto nextStart = [this](const NumberBox& b) {
        platform::SettingsStore store(folder.configPath() + "/" + settingsFileName());
        ProgramSettings settings(store, context().files);
        if (b.section == "Depot") return settings.Fee_Setting(b.key);
        IndicatorParameters parameters;
        IndicatorSettings loader(settings, parameters, context().texts, context().msg);
        loader.Load_Indicator_Settings();
        for (const auto& [name, text] : loader.Parameter_Texts())
            if (name == b.box->objectName()) return text;
        return QString("<no box>");
    };
    const auto inUse = [this](const NumberBox& b) {
        for (const auto& [name, text] : context().indicatorSettings.Parameter_Texts())
            if (name == b.box->objectName()) return text;
        return QString("<no box>");
    };

    for (const NumberBoxCase& c : kNumberBoxCases) {
        const QString typed = QString::fromUtf8(c.typed);
        const std::string what = std::string(c.typed) + (c.pasted ? " pasted" : " typed") + " into group " +
                                 std::to_string(static_cast<int>(c.boxes));
        Frm_SETTINGS& w = dialog();
        testsupport::activateShown(w);
        context().calls.clear();
        const std::vector<NumberBox> boxesTyped = numberBoxes(c.boxes);
        const QByteArray fileBefore = storedFile();
        const IndicatorSettings::BoxTexts parametersBefore = context().indicatorSettings.Parameter_Texts();
        for (const NumberBox& b : boxesTyped) {
            // The box's tab to the front, a click into the box, its text selected and typed over.
            for (QWidget* up = b.box; up; up = up->parentWidget())
                if (const int tab = w.SSTab_Settings->indexOf(up); tab >= 0) w.SSTab_Settings->setCurrentIndex(tab);
            QWidget* focused = testsupport::focusInto(b.box);
            ASSERT_EQ(focused, b.box) << what;
            testsupport::typeOrPasteOver(focused, typed, c.pasted);
            ASSERT_EQ(b.box->text(), typed) << what;
        }
        boxes->boxes.clear();
        QTest::mouseClick(w.CMD_CLOSE_SETTINGS, Qt::LeftButton);

        if (c.atOk == AtOk::Taken) {
            EXPECT_TRUE(boxes->boxes.empty()) << what;
            EXPECT_FALSE(context().loaded()) << what;
            const platform::BoxNumberForm form =
                c.boxes == NumberBoxes::WholeParameters || c.boxes == NumberBoxes::BandFactors
                    ? platform::BoxNumberForm::Whole
                    : platform::BoxNumberForm::Decimal;
            const auto readsAsStored = [&](const QString& shown) {
                const platform::BoxNumber read = platform::readBoxNumber(shown, form);
                return read.isNumber() && read.value == platform::lenientNumberOf(c.stored);
            };
            for (const NumberBox& b : boxesTyped) {
                EXPECT_EQ(stored(qPrintable(b.section), qPrintable(b.key)), c.stored) << what << " " << qPrintable(b.key);
                EXPECT_TRUE(readsAsStored(nextStart(b))) << what << " " << qPrintable(b.key) << " shows "
                                                         << qPrintable(nextStart(b));
                if (b.section == "Indikatoren") {
                    EXPECT_TRUE(readsAsStored(inUse(b))) << what << " " << qPrintable(b.key);
                }
            }
            continue;
        }
        ASSERT_EQ(boxes->boxes.size(), 1u) << what;
        QStringList named;
        for (const NumberBox& b : boxesTyped) named << b.name;
        const bool fees = c.boxes == NumberBoxes::FixedFees;
        QString prompt;
        switch (c.atOk) {
            case AtOk::Ambiguous:
            case AtOk::NotANumber:
                prompt = (fees ? t.Msg_Fee_Setting_Not_A_Number_Text_01 : t.Msg_Indicator_Setting_Not_A_Number_Text_01);
                break;
            case AtOk::BelowOne:
                prompt = t.Msg_Wrong_Indikator_Periode_Text_01;
                break;
            case AtOk::BandFactorNotWhole:
                prompt = t.Msg_Band_Factor_Not_Whole_Text_01;
                break;
            case AtOk::BandFactorTooLarge:
                prompt = t.Msg_Indicator_Setting_Too_Large_Text_01 + "500";
                break;
            case AtOk::TooLarge:
            case AtOk::Taken:
                prompt = t.Msg_Indicator_Setting_Too_Large_Text_01 + "32767";
                break;
        }
        prompt += "\r\n" + t.Msg_Indicator_Setting_Boxes_Text_01 + named.join(", ") + "\r\n" + t.Msg_Wrong_Entry_Text_02;
        // A fee too large is said with the one too-large message, naming the first such box.
        if (fees && c.atOk == AtOk::TooLarge)
            prompt = t.Msg_Number_Too_Large_Text_01 + named.front() + t.Msg_Number_Too_Large_Text_02 + "1000000";
        if (c.atOk == AtOk::Ambiguous) {
            prompt = t.Msg_Box_Ambiguous_Text_01 + typed + t.Msg_Box_Ambiguous_Text_02 + named.front() +
                     t.Msg_Box_Ambiguous_Text_03 + c.numbers.first + t.Msg_Box_Ambiguous_Text_04 + c.numbers.second +
                     t.Msg_Box_Ambiguous_Text_05;
            EXPECT_EQ(boxes->boxes[0].title, t.Msg_Box_Ambiguous_Header) << what;
        }
        EXPECT_EQ(boxes->boxes[0].prompt, prompt) << what;
        EXPECT_TRUE(context().loaded()) << what;
        EXPECT_EQ(storedFile(), fileBefore) << what;
        EXPECT_EQ(context().indicatorSettings.Parameter_Texts(), parametersBefore) << what;
        EXPECT_FALSE(context().calls.contains("Take_Stored_Fees")) << what;
        // The close box: nothing stored, the next case finds the dialog as stored.
        w.close();
    }
}

TEST_F(SettingsDialogTest, ParameterBoxesTurnLightYellowWhileTheyHaveTheFocus) {
    Frm_SETTINGS& w = dialog();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w.TEXT_CCI_User, &in);
    EXPECT_EQ(w.TEXT_CCI_User->palette().color(QPalette::Base), QColor(255, 255, 128));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w.TEXT_CCI_User, &out);
    EXPECT_EQ(w.TEXT_CCI_User->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(SettingsDialogTest, TheProfileOptionsSetTheSlidersAndTheMarkerFollows) {
    Frm_SETTINGS& w = dialog();
    auto markerOffsetTwips = [&w] {
        const QPoint offset = w.IMG_USER_VALUE->pos() - w.IMG_USER_RISK_GAIN->pos();
        return QPoint(offset.x() * 15, offset.y() * 15);
    };
    w.Option_User_Konservativ->click();
    EXPECT_EQ(w.Slider_GAIN->value(), 10);
    EXPECT_EQ(w.Slider_RISK->value(), 10);
    EXPECT_EQ(markerOffsetTwips(), QPoint(150, 150));  // 27 x 10 - 120
    w.Option_Spekulativ->click();
    EXPECT_EQ(markerOffsetTwips(), QPoint(27 * 90 - 120, 27 * 90 - 120));
    w.Slider_RISK->setValue(0);
    EXPECT_EQ(w.Profile_Marker_Twips().topLeft() - w.Profile_Picture_Twips().topLeft(), QPoint(-120, 27 * 90 - 120));
    // Leaving a slider makes the profile the user's own.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w.Slider_GAIN, &out);
    EXPECT_TRUE(w.Option_Eigen->isChecked());
    w.Option_User_Risikobewusst->click();
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(stored("Depot", "REG_Anlegerprofil_GAIN"), "50");
    EXPECT_EQ(stored("Depot", "REG_Anlegerprofil_RISK"), "50");
}

TEST_F(SettingsDialogTest, TheChartStandardButtonRemovesTheBackgroundPictureAtOnce) {
    store("CHART", "Chart_Farbe_Füllfläche", "255");
    Frm_SETTINGS& w = dialog();
    const QString picture = folder.programPath() + "/bilder/background/wood.bmp";
    choose(picture);
    w.CMD_HINTERGRUNDBILD_Click();
    EXPECT_EQ(stored("CHART", "Chart_Hintergrundbild"), picture);
    EXPECT_EQ(context().chartSettings.Background_Picture_Path, picture);
    EXPECT_TRUE(w.Check_Hintergrundbild->isChecked());
    w.Check_Hintergrundbild->click();  // unchecking does nothing
    EXPECT_EQ(stored("CHART", "Chart_Hintergrundbild"), picture);
    context().calls.clear();

    w.CMD_Standard_Chart_Click();
    EXPECT_EQ(context().calls.join(" | "), "Remove_Chart_Background_Picture c0c0c0");
    EXPECT_EQ(stored("CHART", "Chart_Hintergrundbild"), "");
    EXPECT_EQ(context().chartSettings.Background_Picture_Path, "");
    EXPECT_TRUE(w.Check_Hintergrundbild->isChecked());
    EXPECT_EQ(fillColour(w.Shape_Vorschau_Gitter), 0);
    EXPECT_EQ(fillColour(w.Shape_Vorschau_ungerade), 0x808080);
    EXPECT_EQ(fillColour(w.Shape_Vorschau_Indikator_Linie), 0x00FF00);
    EXPECT_EQ(fillColour(w.Shape_Vorschau_Indikator_Trigger), 0x00FFFF);
    EXPECT_EQ(fillColour(w.Shape_Vorschau_Indikator_Schwellen), 0x008000);
    // No colour in use changes before OK.
    EXPECT_EQ(context().chartSettings.Fill_Area_Color, 255);
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(context().chartSettings.Fill_Area_Color, 0xC0C0C0);
    EXPECT_EQ(context().chartSettings.Indicator_Line_Color, 0x00FF00);
    EXPECT_EQ(stored("CHART", "Chart_Farbe_Füllfläche"), "12632256");
}

TEST_F(SettingsDialogTest, ACancelledDialogKeepsThePreviousValue) {
    store("SOUND", "SOUND_PROGRAMMSTART", "/sounds/hello.wav");
    Frm_SETTINGS& w = dialog();
    const double lineColour = context().chartSettings.Indicator_Line_Color;
    chooseColour(std::nullopt);
    w.CMD_INDIKATOR_LINIE_Click();
    EXPECT_EQ(context().chartSettings.Indicator_Line_Color, lineColour);
    choose(std::nullopt);
    for (auto command : {&Frm_SETTINGS::CMD_PRG_START_Click, &Frm_SETTINGS::CMD_HINTERGRUNDBILD_Click,
                         &Frm_SETTINGS::CMD_YGHD_Path_Click})
        (w.*command)();
    EXPECT_EQ(w.Text_Programm_Start->text(), "/sounds/hello.wav");
    EXPECT_EQ(stored("SOUND", "SOUND_PROGRAMMSTART"), "/sounds/hello.wav");
    EXPECT_TRUE(context().calls.filter("Background").isEmpty());
}

TEST_F(SettingsDialogTest, AColourPickedIsInUseAtOnceAndStoredOnlyByOk) {
    store("CHART", "Chart_Farbe_Indikator_Linie", "32768");
    Frm_SETTINGS& w = dialog();
    chooseColour(0x0000FF);
    w.CMD_INDIKATOR_LINIE_Click();
    EXPECT_EQ(fillColour(w.Shape_Vorschau_Indikator_Linie), 0x0000FF);
    EXPECT_EQ(context().chartSettings.Indicator_Line_Color, 0x0000FF);
    EXPECT_EQ(w.CommonDialog1->Color, 0x0000FF);
    // The grid colour waits for OK.
    chooseColour(0x00FF00);
    w.CMD_GITTER_FARBE_Click();
    EXPECT_EQ(context().chartSettings.Chart_Grid_Color, 0);
    w.close();
    EXPECT_FALSE(context().loaded());
    EXPECT_EQ(stored("CHART", "Chart_Farbe_Indikator_Linie"), "32768");
    EXPECT_EQ(context().chartSettings.Indicator_Line_Color, 0x0000FF);
    // The next load takes the stored colour again.
    dialog();
    EXPECT_EQ(context().chartSettings.Indicator_Line_Color, 32768);
}

TEST_F(SettingsDialogTest, SoundPickersStoreAtOnceAndPlayButtonsPlayTheFileByItsPath) {
    Frm_SETTINGS& w = dialog();
    const QString end = folder.programPath() + "/Multimedia/bye bye.wav";
    folder.writeFile("Multimedia/bye bye.wav", "RIFF");
    choose(end);
    w.CMD_PRG_END_Click();
    EXPECT_EQ(w.Text_Programm_End->text(), end);
    EXPECT_EQ(context().settings.Sound_End_File, end);
    EXPECT_EQ(stored("SOUND", "SOUND_PROGRAMMENDE"), end);
    EXPECT_EQ(w.CommonDialog1->Filter, "WAV-Datei (*.wav)|*.wav");
    EXPECT_EQ(w.CommonDialog1->InitDir, folder.programPath() + "/Multimedia/");

    w.Text_Programm_End->setText("  " + end + " ");
    w.CMD_Play_Sound_Ende->click();
    EXPECT_EQ(sound->played, QStringList{end});
    // A box naming no file, or a text made to look like a command, plays nothing.
    w.Text_Programm_Start->setText(end + "\" & rm -rf ~");
    w.CMD_Play_Sound_Start_Click();
    w.Text_Programm_Start->setText("");
    w.CMD_Play_Sound_Start_Click();
    EXPECT_EQ(sound->played.size(), 1);
    // The typed text is never stored.
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(stored("SOUND", "SOUND_PROGRAMMSTART"), "");
}

TEST_F(SettingsDialogTest, TheMuteBoxActsAtOnceAndOkStoresIt) {
    Frm_SETTINGS& w = dialog();
    EXPECT_EQ(context().settings.Mute_Flag, "");
    w.Check_Stumm->click();
    EXPECT_EQ(context().settings.Mute_Flag, "1");
    EXPECT_EQ(stored("SOUND", "SOUND_Stumm_Flag"), "");
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(stored("SOUND", "SOUND_Stumm_Flag"), "1");
}

TEST_F(SettingsDialogTest, WithoutADownloaderThePathStaysEmptyAndOkStoresIt) {
    store("_Programm", "Pfad_YGHD", "/nowhere/ydownloaderpr.exe");
    Frm_SETTINGS& w = dialog();
    const QStringList candidates =
        settingsdialog::Downloader_Candidates("/nowhere/ydownloaderpr.exe", folder.programPath());
    if (context().files.File_Exists(candidates.last())) GTEST_SKIP() << "the downloader is installed beside the tests";
    EXPECT_EQ(w.Text_YGHD_Pfad->text(), "");
    EXPECT_EQ(context().settings.Downloader_Exe_Path, candidates.last());
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(stored("_Programm", "Pfad_YGHD"), "");
    EXPECT_EQ(context().settings.Downloader_Exe_Path, "");
}

TEST_F(SettingsDialogTest, TheDownloaderPickerStoresAtOnce) {
    Frm_SETTINGS& w = dialog();
    choose("/opt/kv/kv-download");
    w.CMD_YGHD_Path_Click();
    EXPECT_EQ(stored("_Programm", "Pfad_YGHD"), "/opt/kv/kv-download");
    EXPECT_EQ(context().settings.Downloader_Exe_Path, "/opt/kv/kv-download");
    EXPECT_EQ(w.Text_YGHD_Pfad->text(), "/opt/kv/kv-download");
}

TEST_F(SettingsDialogTest, TheIndicatorStandardButtonWritesTheFactoryTexts) {
    store("Indikatoren", "REG_GAPO_User_Setting", "12");
    store("Indikatoren", "REG_GD_FLAECHE_FLAG_User_Setting", "1");
    store("Indikatoren", "REG_GD_ENVELOPES_FLAG_User_Setting", "1");
    Frm_SETTINGS& w = dialog();
    w.TEXT_RSI_User->setText("3");
    w.CMD_Standard_Indikatoren_Click();
    EXPECT_EQ(w.TEXT_RSI_User->text(), "14");
    EXPECT_EQ(w.Text_GAPO_User->text(), "5");
    EXPECT_EQ(w.TEXT_TSI_LONG_User->text(), "30");
    EXPECT_FALSE(w.Check_GD_ENVELOPES->isChecked());
    EXPECT_TRUE(w.Check_GD_FLAECHE->isChecked());
    EXPECT_EQ(context().engine.GAPO_Period_User, 12);
}

TEST_F(SettingsDialogTest, TheTextTableNamesTheDialogsControlsAndBothFilesHoldItsKeys) {
    Frm_SETTINGS& w = dialog();
    const localisation::WindowTextTable& table = Frm_SETTINGS_Text_Table();
    EXPECT_EQ(table.keys.size(), 61u);
    EXPECT_TRUE(localisation::missingTextTargets(w, table).isEmpty())
        << qPrintable(localisation::missingTextTargets(w, table).join(", "));
    for (const char* code : {"GER", "ENG"}) {
        const QString text =
            context().files.Read_Whole_File(folder.programPath() + "/Localization/Language_" + code + ".txt");
        for (const localisation::WindowTextKey& key : table.keys) {
            const std::optional<QString> value = Language_Lookup(text, table.header, key.key);
            ASSERT_TRUE(value.has_value()) << code << " " << qPrintable(key.key);
            EXPECT_FALSE(value->trimmed().isEmpty()) << code << " " << qPrintable(key.key);
        }
    }
}

TEST_F(SettingsDialogTest, TheLanguageFileSetsTheTabsAndLeavesTheLastTabFound) {
    context().texts.Load_Language_For_Name("ENGLISH");
    Frm_SETTINGS& w = dialog();
    EXPECT_EQ(w.windowTitle(), "Program settings");
    EXPECT_EQ(w.SSTab_Settings->tabText(4), "Investor profile");
    EXPECT_EQ(w.SSTab_Settings->currentIndex(), 5);
    EXPECT_EQ(w.CMD_YGHD_Path->text(), "assign");
    EXPECT_EQ(w.Label_DAYS_03->text(), "Days");
    EXPECT_EQ(w.Label_DUM_GAIN_HOCH->text(), "high ");
    EXPECT_EQ(w.TEXT_RSI_User->text(), "14");
    EXPECT_EQ(w.CMD_CLOSE_SETTINGS->text(), "OK");
    EXPECT_EQ(w.findChild<QLabel*>("Label_DUM_RSI")->text(), "RSI");

    // A file with two of the tab keys: those tabs change and the second stays in front.
    folder.writeFile("sparse.txt",
                     "[FRM_PRG_SETTINGS]\r\nFRM_PRG_SETTINGS_ID_TAB_Depot=Konto\r\n"
                     "FRM_PRG_SETTINGS_ID_TAB_Charts=Bilder\r\n");
    w.SSTab_Settings->setCurrentIndex(0);
    Apply_Language_Texts_Frm_SETTINGS(context().files, folder.programPath() + "/sparse.txt",
                                      [&w]() -> QWidget& { return w; });
    EXPECT_EQ(w.SSTab_Settings->tabText(1), "Konto");
    EXPECT_EQ(w.SSTab_Settings->currentIndex(), 2);
    EXPECT_EQ(w.SSTab_Settings->tabText(0), "Indicators");
}

TEST_F(SettingsDialogTest, PickingALanguageLoadsItAtOnceAndOkStoresItsName) {
    Frm_SETTINGS& w = dialog();
    ASSERT_EQ(w.Combo_PRG_LAN->itemText(1), "ENGLISH");
    w.Combo_PRG_LAN->setCurrentIndex(1);
    w.Combo_PRG_LAN_Click(1);
    EXPECT_TRUE(context().texts.Language_File_Path.endsWith("/Localization/Language_ENG.txt"));
    EXPECT_EQ(w.SSTab_Settings->tabText(0), "Indicators");
    EXPECT_EQ(stored("_Programm", "Sprache"), "");
    w.CMD_CLOSE_SETTINGS_Click();
    EXPECT_EQ(stored("_Programm", "Sprache"), "ENGLISH");
}
