// The screener window: its set-up, the handlers that keep its controls consistent, the
// filter menu, its texts, and a run with its criterion lists and saved result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include "localisation/gui/WidgetTexts.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/FilterBench.h"
#include "screener/ScreenerFixture.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"
#include "screener/gui/Frm_FILTER_Texts.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramFolderFixture.h"

namespace {

// Window derives from the fixture, so the base's folder and services are built before bench.
// bench's initialiser moves the services out of the base, so the base's services object must not
// be used after that. Two batch threads are the default here; a test that needs list order sets
// one.
struct Window : testsupport::ProgramFolderFixture {
    FilterBench bench{std::move(services.services), folder.programPath(), folder.configPath()};
    Window() {
        // The price folder starts empty: each test puts in the files it needs.
        QDir(folder.programPath() + "/DATA/Kurse").removeRecursively();
        // The indicator settings are loaded before any test calls window(), whose set-up reads
        // them. Engine periods changed by a test before window() appear in the captions.
        bench.indicatorSettings.Load_Indicator_Settings();
        bench.screener.batchOptions.threads = 2;
    }
    Frm_FILTER& window() { return bench.filter(); }
};

// A key pressed in the box, as the user types it: the editable combo box takes the key.
void type(QComboBox* box, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // sendEvent hands the key straight to the box, without needing focus or a shown window, and
    // runs the box's own key handling.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(box, &press);
}
void type(QComboBox* box, const QString& characters) {
    // One event is sent per character, with Key_unknown as the key, so only the event text carries
    // the character.
    for (const QChar c : characters) type(box, Qt::Key_unknown, QString(c));
}

bool green(const QLabel* picture, const Frm_FILTER& w) {
    // An indicator's picture counts as switched on when its image equals that of IMG_GREEN.
    return picture->pixmap().toImage() == w.IMG_GREEN->pixmap().toImage();
}

// The twenty indicator switches with their pictures.
std::vector<std::pair<QCheckBox*, QLabel*>> indicatorPictures(Frm_FILTER& w) {
    return {{w.Check_ADX, w.IMG_ADX}, {w.Check_CCI, w.IMG_CCI}, {w.Check_DM_PLUS_MINUS, w.IMG_DM_PLUS_MINUS},
            {w.Check_DMI, w.IMG_DMI}, {w.Check_Veltrake, w.IMG_VELTRAKE}, {w.Check_KAMA, w.IMG_KAMA},
            {w.Check_K_PCT_D, w.IMG_K_PCT_D}, {w.Check_MFI, w.IMG_MFI}, {w.Check_Momentum, w.IMG_Momentum},
            {w.Check_ROC, w.IMG_ROC}, {w.Check_RSI, w.IMG_RSI}, {w.Check_RVI, w.IMG_RVI}, {w.Check_TBI, w.IMG_TBI},
            {w.Check_Williams, w.IMG_WILLIAMS}, {w.Check_Bollinger_VOLATILITÄT, w.IMG_Bollinger},
            {w.Check_Bollinger_Ausreisser, w.IMG_Bollinger_Ausreisser},
            {w.Check_Bollinger_Trends, w.IMG_BOLLINGER_TRENDS}, {w.Check_Bollinger_ENGPASS, w.IMG_BOLLINGER_ENGPASS},
            {w.Check_Bollinger_Indikator, w.IMG_BOLLINGER_Indikator}, {w.Check_GD1, w.IMG_GD1}};
}

void selectPool(Frm_FILTER& w, const QString& name) {
    // ASSERT_EQ in a void helper ends only the helper; the calling test goes on.
    const auto items = w.List_CANDLE_POOL->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    w.List_CANDLE_POOL->setCurrentItem(items[0]);
}

// The criteria both runs below use: no fundamentals, of the indicators RSI between 50 and
// 100 only; then the run.
void runWithRsiOnly(Frm_FILTER& w) {
    // From the starting state, each master click switches its whole frame off. Only RSI is then
    // turned back on, with its bounds set before the run.
    w.CHK_ALL_FUNDAMENTALDATEN->click();
    w.CHK_ALL_INDIKATOR->click();
    w.Check_RSI->setChecked(true);
    w.Combo_RSI_Größer_als->setEditText("50");
    w.Combo_RSI_Kleiner_als->setEditText("100");
    w.CMD_FILTER->click();
}

QStringList selection(const Frm_FILTER& w) {
    QStringList names;
    // Names are returned in the list's order.
    for (int i = 0; i < w.List_CANDLE_AUSWAHL->count(); ++i) names << w.List_CANDLE_AUSWAHL->item(i)->text();
    return names;
}

}  // namespace

TEST(Frm_FILTER, TheSetUpFillsListsCaptionsAndSliders) {
    Window t;
    // "^notes.txt" lacks the ".List" ending and is not offered. "^_MEINE_FAVORITEN" comes first
    // even though this test writes no file for it.
    t.folder.writeFile("DATA/PORTFOLIOS/^DJI.List", "IBM\r\n");
    t.folder.writeFile("DATA/PORTFOLIOS/^notes.txt", "");
    // Two share files and one index file are written. The count label shows 2, and
    // Kurse_Folder_Symbols leaves out ^GDAXI.
    for (const char* file : {"AAPL.csv", "MSFT.csv", "^GDAXI.csv"}) t.folder.writeFile(QString("DATA/Kurse/") + file, "");
    t.bench.engine.RSI_Period_User = 21;
    t.bench.engine.TBI_Short_User = 14;
    t.bench.engine.TBI_Long_User = 28;
    t.bench.engine.MFI_Period_User = 10;
    // The current portfolio name has spaces around it, yet the box selects "^DJI", so the spaces
    // are dropped when the name is matched.
    t.bench.shell.Current_Portfolio_Name = " ^DJI ";
    Frm_FILTER& w = t.window();

    QStringList portfolios;
    for (int i = 0; i < w.Combo_Index->count(); ++i) portfolios << w.Combo_Index->itemText(i);
    EXPECT_EQ(portfolios, QStringList({"^_MEINE_FAVORITEN", "^DJI"}));
    EXPECT_EQ(w.Combo_Index->currentText(), "^DJI");
    EXPECT_EQ(w.Label_AKTIEN_VERZEICHNIS_ALL->text(), "2");
    EXPECT_EQ(t.bench.screener.Kurse_Folder_Symbols, QStringList({"AAPL", "MSFT"}));
    // The user's RSI period of 21 moves the slider and gives the caption "RSI (21)".
    EXPECT_EQ(w.RSI_Slider->value(), 21);
    EXPECT_EQ(w.Check_RSI->text(), "RSI (21)");
    EXPECT_EQ(w.Check_TBI->text(), "TBI (14,28)");  // the slider stayed at 14
    EXPECT_EQ(w.Check_MFI->text(), "MFI(10)");      // written by the slider's move
    // A period other than the designed 14 moves the slider, whose caption then stands.
    EXPECT_EQ(w.Check_Bollinger_VOLATILITÄT->text(), "BB-Volatilität (20)");
    EXPECT_EQ(w.GD_Slider->maximum(), 200);
    // The candlestick pool holds 69 patterns.
    EXPECT_EQ(w.List_CANDLE_POOL->count(), 69);
    EXPECT_EQ(w.Combo_Datum->currentText(), "2026/12/13");
    EXPECT_EQ(w.Combo_KURS_Schwankungen_Ende->currentText(), "2026/12/13");
    EXPECT_EQ(w.Combo_RSI_Kleiner_als->currentText(), "100");
    // Combo_Datum stays hidden while the age is counted in days. Option_INPUT[0], the choice that
    // uses Combo_Index, starts selected.
    EXPECT_TRUE(w.Combo_Datum->isHidden());
    EXPECT_TRUE(w.Option_INPUT[1]->isHidden());
    EXPECT_TRUE(w.Option_INPUT[0]->isChecked());
    // All twenty indicator pictures start green. The price-swing picture does not, while the age
    // picture does.
    for (const auto& [check, picture] : indicatorPictures(w)) EXPECT_TRUE(green(picture, w)) << check->objectName().toStdString();
    EXPECT_FALSE(green(w.IMG_VOLATILITÄT_KURS, w));
    EXPECT_TRUE(green(w.IMG_AktienAlter, w));
}

// A number box keeps what the user types; a run or a save reads it (FilterNumberBoxesTest).
// Before, 37 boxes dropped every key but the digits: "-20" became 20 and "10,5" 105.
TEST(Frm_FILTER, NumberBoxesKeepWhatIsTyped) {
    Window t;
    Frm_FILTER& w = t.window();
    // Trace: an emptied box fed "-", "2", "," and "5" shows "-2,5", so the minus sign and the
    // comma are kept as typed.
    QComboBox* box = w.Combo_ROC_Größer_als;
    box->setEditText("");
    type(box, Qt::Key_Minus, "-");
    type(box, Qt::Key_2, "2");
    type(box, Qt::Key_Comma, ",");
    type(box, Qt::Key_5, "5");
    EXPECT_EQ(box->currentText(), "-2,5");
    for (QComboBox* number :
         {w.Combo_RSI_Kleiner_als, w.Combo_Bollinger_Engpass_kürzlich, w.combo_ZEITRAUM_KURS_SCHWANKUNGEN}) {
        number->setEditText("");
        type(number, "a1b-2k0w ");
        EXPECT_EQ(number->currentText(), "a1b-2k0w ") << number->objectName().toStdString();
    }
    // The editing keys work: Backspace, Home and Delete, select all and overtype.
    type(box, Qt::Key_Backspace, "\b");
    EXPECT_EQ(box->currentText(), "-2,");
    type(box, "05");
    type(box, Qt::Key_Home, QString());
    type(box, Qt::Key_Delete, "\x7f");
    EXPECT_EQ(box->currentText(), "2,05");
    // Ctrl+A selects the whole text, and the "7" typed next replaces it.
    type(box, Qt::Key_A, "\x01", Qt::ControlModifier);
    type(box, Qt::Key_7, "7");
    EXPECT_EQ(box->currentText(), "7");
    // Choosing an item works whatever it holds.
    box->setCurrentIndex(box->findText("-20"));
    EXPECT_EQ(box->currentText(), "-20");
}

// The run filters with the number typed: an RSI above "1.000,5" finds no share (before, the
// box took the keys "1000" and "5" as 10005, and a bound read leniently from "1.000,5" was 1);
// a pasted "0,5" finds the same shares as a typed "0.5".
TEST(Frm_FILTER, ARunFiltersWithTheNumberTypedOrPasted) {
    Window t;
    for (const QString& symbol : screenertest::fixtureShares()) screenertest::copyFixtureShare(t.folder, symbol);
    Frm_FILTER& w = t.window();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Option_INPUT[2] takes the shares of the price folder (saved below as EINGABE_LISTE=2). With
    // the age criterion off and only RSI on, the upper bound of 2000 leaves the lower bound alone
    // to decide.
    w.Option_INPUT[2]->click();
    w.Check_AKTIEN_ALTER->setChecked(false);
    w.CHK_ALL_FUNDAMENTALDATEN->click();
    w.CHK_ALL_INDIKATOR->click();
    w.Check_RSI->setChecked(true);
    w.Combo_RSI_Kleiner_als->setEditText("2000");
    QComboBox* lower = w.Combo_RSI_Größer_als;
    const auto passedWith = [&](const QString& text, bool paste) {
        // The progress window of the run before took the activation.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        // The message boxes are cleared before each run and must still be empty after it, so each
        // entered text was accepted without a complaint.
        t.boxes->boxes.clear();
        lower->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), lower);
        // Ctrl+A followed by typing or pasting replaces the whole box, whatever the run before
        // left in it. The box must hold the focus for these real key clicks.
        QTest::keyClick(lower, Qt::Key_A, Qt::ControlModifier);
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(lower, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(lower, text);
        }
        EXPECT_EQ(lower->currentText(), text);
        QTest::mouseClick(w.CMD_FILTER, Qt::LeftButton);
        EXPECT_TRUE(t.boxes->boxes.empty()) << text.toStdString();
        // Each call returns the symbols that passed RSI in that run.
        return t.bench.screener.results.RSI_Pass.Symbols;
    };
    // No RSI reaches "1.000,5", so no share passes. With "0.5", all 12 fixture shares pass. The
    // pasted "0,5" yields the same list, so its comma is read as the decimal point.
    EXPECT_TRUE(passedWith("1.000,5", false).isEmpty());
    const QStringList typed = passedWith("0.5", false);
    EXPECT_EQ(typed.size(), 12);
    EXPECT_EQ(passedWith("0,5", true), typed);
}

TEST(Frm_FILTER, SlidersCaptionsPicturesAndMasterBoxes) {
    Window t;
    Frm_FILTER& w = t.window();
    // Each slider move writes the new period into its switch's caption at once.
    w.BB_VOLATILITÄT_Slider->setValue(25);
    EXPECT_EQ(w.Check_Bollinger_VOLATILITÄT->text(), "BB-Volatilität (25)");
    w.GD_Slider->setValue(150);
    EXPECT_EQ(w.Check_GD1->text(), "GD (150)");

    // With the master off, all twenty switches are off and their pictures grey. The Bollinger
    // upper and lower boxes are not among the twenty and stay checked.
    w.CHK_ALL_INDIKATOR->click();
    for (const auto& [check, picture] : indicatorPictures(w)) {
        EXPECT_FALSE(check->isChecked());
        EXPECT_FALSE(green(picture, w));
    }
    EXPECT_TRUE(w.Check_Bollinger_Oben->isChecked());
    EXPECT_TRUE(w.Check_Bollinger_Unten->isChecked());
    // Switching one indicator back on turns its picture green while the master stays off.
    w.Check_RSI->click();
    EXPECT_TRUE(green(w.IMG_RSI, w));
    // A second master click switches the master on again, and all twenty pictures turn green.
    w.CHK_ALL_INDIKATOR->click();
    for (const auto& [check, picture] : indicatorPictures(w)) EXPECT_TRUE(green(picture, w));

    // The volatility master checks the price-swing period box and greens the volume picture. A
    // click on the fundamentals master turns EBITA and its picture off.
    w.CHK_ALL_VOLATILITÄT->click();
    EXPECT_TRUE(w.Check_Volatilität_Kurs_Zeitraum->isChecked());
    EXPECT_TRUE(green(w.IMG_VOLATILITÄT_Volumen, w));
    w.CHK_ALL_FUNDAMENTALDATEN->click();
    EXPECT_FALSE(w.Check_EBITA->isChecked());
    EXPECT_FALSE(green(w.IMG_EBITA, w));
}

TEST(Frm_FILTER, InputAgeAndPriceValueChoices) {
    Window t;
    t.folder.writeFile("DATA/Kurse/IBM.csv", "");
    Frm_FILTER& w = t.window();
    // The price-folder choice hides both the portfolio box and the branch box. Label_Alter_INPUT
    // counts the single share file, IBM.
    w.Option_INPUT[2]->click();
    EXPECT_EQ(w.Label_Alter_INPUT->text(), "1");
    EXPECT_TRUE(w.Combo_Index->isHidden());
    EXPECT_TRUE(w.Combo_Branche->isHidden());
    w.Option_INPUT[0]->click();
    EXPECT_FALSE(w.Combo_Index->isHidden());

    // With the age given as a date, Combo_Datum is shown and the days box and its label are
    // hidden.
    w.Check_Alter_Absolut->click();
    EXPECT_FALSE(w.Combo_Datum->isHidden());
    EXPECT_TRUE(w.Combo_Aktienalter->isHidden());
    EXPECT_TRUE(w.Label_Tage->isHidden());

    // Option_KURS_FILTER[1] gives fixed dollar bounds, with 120 chosen as the maximum.
    // Option_KURS_FILTER[0] gives a percentage below the maximum, with 11 minimum items and "1"
    // chosen.
    w.Option_KURS_FILTER[1]->click();
    EXPECT_EQ(w.Check1[0]->text(), "größer als");
    EXPECT_EQ(w.Label2->text(), "$");
    EXPECT_EQ(w.Combo_Maximum->currentText(), "120");
    w.Option_KURS_FILTER[0]->click();
    EXPECT_EQ(w.Combo_Minimum->count(), 11);
    EXPECT_EQ(w.Combo_Minimum->currentText(), "1");
    EXPECT_EQ(w.Label4->text(), "% unter dem Maximum");
}

TEST(Frm_FILTER, TheCandlestickSelection) {
    Window t;
    // The message prefix is set here so the duplicate's message can be recognised by its start.
    t.bench.texts.Msg_Cs_Formation_Already_Chosen_Text_01 = "Schon gewählt: ";
    Frm_FILTER& w = t.window();
    w.CMD_CANDLE_ADD->click();  // no pool entry chosen: nothing
    EXPECT_EQ(w.List_CANDLE_AUSWAHL->count(), 0);
    EXPECT_FALSE(w.Check_CS_ANALYSE->isChecked());
    // The second "BULL Harami" is refused with a single message. Its prompt starts with the
    // prefix, the name and a CRLF. The first addition switches the candlestick analysis on.
    for (const char* name : {"BULL Harami", "BULL Harami", "BEAR Harami Cross", "BEAR Tweezer Top"}) {
        selectPool(w, name);
        w.CMD_CANDLE_ADD->click();
    }
    EXPECT_EQ(selection(w), QStringList({"BULL Harami", "BEAR Harami Cross", "BEAR Tweezer Top"}));
    ASSERT_EQ(t.boxes->boxes.size(), 1u);
    EXPECT_TRUE(t.boxes->boxes[0].prompt.startsWith("Schon gewählt: BULL Harami\r\n"));
    EXPECT_TRUE(w.Check_CS_ANALYSE->isChecked());

    // With no row selected, the remove button shows a second message and removes nothing. All
    // three names are still listed until row 1 is removed next.
    w.List_CANDLE_AUSWAHL->clearSelection();
    w.CMD_CANDLE_SUB->click();
    EXPECT_EQ(t.boxes->boxes.size(), 2u);
    w.List_CANDLE_AUSWAHL->setCurrentRow(1);
    w.CMD_CANDLE_SUB->click();
    EXPECT_EQ(selection(w), QStringList({"BULL Harami", "BEAR Tweezer Top"}));
    // After a removal no row stays selected, so each further removal here sets a current row
    // first.
    EXPECT_TRUE(w.List_CANDLE_AUSWAHL->selectedItems().isEmpty());
    // The analysis box is switched off by hand, and emptying the list does not switch it back on.
    w.Check_CS_ANALYSE->setChecked(false);
    w.List_CANDLE_AUSWAHL->setCurrentRow(0);
    w.CMD_CANDLE_SUB->click();
    w.List_CANDLE_AUSWAHL->setCurrentRow(0);
    w.CMD_CANDLE_SUB->click();
    EXPECT_EQ(w.List_CANDLE_AUSWAHL->count(), 0);
    EXPECT_FALSE(w.Check_CS_ANALYSE->isChecked());
}

TEST(Frm_FILTER, TheFilterMenuSavesAndLoadsEveryControlByteForByte) {
    Window t;
    Frm_FILTER& w = t.window();
    const QString path = t.folder.programPath() + "/DATA/FILTER/Test.Filter";
    // Choose_Filter_File takes the place of the file dialog. Returning an empty string acts as a
    // cancel, as at the end of this test.
    w.Choose_Filter_File = [&path](bool) { return path; };
    w.RSI_Slider->setValue(33);
    // The "<" choice is saved as its own line, "DM_PLUS_MINUS=<", between CRLFs.
    w.Combo_DM_PLUS_MINUS->setEditText("<");
    w.Combo_RSI_Größer_als->setEditText("33");
    w.Check_CCI->setChecked(false);
    selectPool(w, "BULL Engulfing");
    w.CMD_CANDLE_ADD->click();
    w.MENU_SAVE_FILTER->trigger();
    // After a save, the caption names the file.
    EXPECT_EQ(w.windowTitle(), "Filter " + path);
    const QByteArray saved = t.folder.readFile("DATA/FILTER/Test.Filter");
    EXPECT_TRUE(saved.contains("\r\nDM_PLUS_MINUS=<\r\n"));

    // Another window loads it into the same controls.
    t.bench.unloads = 0;
    // The second window has its own folder. path still points into t's folder, which exists as
    // long as t does.
    Window u;
    Frm_FILTER& v = u.window();
    v.Choose_Filter_File = [&path](bool) { return path; };
    v.MENU_LOAD_FILTER->trigger();
    // Loading moves the RSI slider, which rewrites the caption. CCI comes back off with a grey
    // picture, and the candlestick selection is restored.
    EXPECT_EQ(v.RSI_Slider->value(), 33);
    EXPECT_EQ(v.Check_RSI->text(), "RSI (33)");
    EXPECT_EQ(v.Combo_DM_PLUS_MINUS->currentText(), "<");
    EXPECT_FALSE(v.Check_CCI->isChecked());
    EXPECT_FALSE(green(v.IMG_CCI, v));
    EXPECT_EQ(selection(v), QStringList({"BULL Engulfing"}));
    const QString again = u.folder.programPath() + "/DATA/FILTER/Again.Filter";
    v.Choose_Filter_File = [&again](bool) { return again; };
    v.MENU_SAVE_FILTER->trigger();
    // Saving the loaded state into a new file gives the same bytes as the first save, so a load
    // followed by a save loses nothing.
    EXPECT_EQ(u.folder.readFile("DATA/FILTER/Again.Filter"), saved);

    // A cancelled dialog does nothing.
    v.Choose_Filter_File = [](bool) { return QString(); };
    v.MENU_LOAD_FILTER->trigger();
    v.MENU_SAVE_FILTER->trigger();
    // Neither cancelled menu action shows a message.
    EXPECT_TRUE(u.boxes->boxes.empty());
}

TEST(Frm_FILTER, TheGroupSwitchOfAFileComesBeforeTheIndicatorsOwnStates) {
    Window t;
    Frm_FILTER& w = t.window();
    // RSI_AN=1 comes before INDIKATOREN_AN=0 in the file, yet RSI stays on, as does ADX after it.
    // The group switch is applied first and each indicator's own key afterwards. CCI and GD1 have
    // no key, so the group switch leaves them off, while Marktkapitalisierung keeps its default.
    t.folder.writeFile("DATA/FILTER/Teil.Filter", "RSI_AN=1\r\nINDIKATOREN_AN=0\r\nADX_AN=1\r\n");
    w.Choose_Filter_File = [&t](bool) { return t.folder.programPath() + "/DATA/FILTER/Teil.Filter"; };
    w.MENU_LOAD_FILTER->trigger();
    EXPECT_FALSE(w.CHK_ALL_INDIKATOR->isChecked());
    EXPECT_TRUE(w.Check_RSI->isChecked());
    EXPECT_TRUE(w.Check_ADX->isChecked());
    EXPECT_FALSE(w.Check_CCI->isChecked());
    EXPECT_FALSE(w.Check_GD1->isChecked());
    EXPECT_TRUE(w.Check_Marktkapitalisierung->isChecked());  // not in the file
}

// A filter over the price folder with the age given as a date (the fixture's prices end in
// April 2021) comes back as it was saved, so the reloaded filter finds the same shares;
// the fundamentals frame's "an" follows its four criteria, which the file holds.
TEST(Frm_FILTER, ASavedFilterComesBackWithItsAgeDateAndInputListAndFindsTheSameShares) {
    // Each Window has its own folder, so both windows need the fixture shares copied in.
    const auto withShares = [](Window& x) {
        for (const QString& symbol : screenertest::fixtureShares()) screenertest::copyFixtureShare(x.folder, symbol);
    };
    Window t;
    withShares(t);
    Frm_FILTER& w = t.window();
    w.Option_INPUT[2]->click();
    w.Check_Alter_Absolut->click();
    w.Combo_Datum->setEditText("2021/04/01");
    runWithRsiOnly(w);
    const QStringList found = t.bench.screener.results.Filter_Working_List;
    // Between one and eleven of the 12 shares pass, so an equal list after the reload depends on
    // the saved criteria rather than on all or none passing.
    ASSERT_FALSE(found.isEmpty());
    ASSERT_LT(found.size(), 12);
    const QString path = t.folder.programPath() + "/DATA/FILTER/Datum.Filter";
    w.Choose_Filter_File = [&path](bool) { return path; };
    w.MENU_SAVE_FILTER->trigger();
    // These three keys are saved next to each other in this order, each ending in CRLF.
    EXPECT_TRUE(t.folder.readFile("DATA/FILTER/Datum.Filter")
                    .contains("\r\nALTER_ABSOLUT=1\r\nALTER_DATUM=2021/04/01\r\nEINGABE_LISTE=2\r\n"));

    Window u;
    withShares(u);
    Frm_FILTER& v = u.window();
    // A fresh window starts with the fundamentals on, while the saved file holds them off.
    ASSERT_TRUE(v.CHK_ALL_FUNDAMENTALDATEN->isChecked());
    v.Choose_Filter_File = [&path](bool) { return path; };
    v.MENU_LOAD_FILTER->trigger();
    EXPECT_TRUE(v.Check_Alter_Absolut->isChecked());
    EXPECT_FALSE(v.Combo_Datum->isHidden());
    EXPECT_TRUE(v.Combo_Aktienalter->isHidden());
    EXPECT_EQ(v.Combo_Datum->currentText(), "2021/04/01");
    EXPECT_TRUE(v.Option_INPUT[2]->isChecked());
    EXPECT_FALSE(v.CHK_ALL_FUNDAMENTALDATEN->isChecked());
    EXPECT_FALSE(v.Check_EPS->isChecked());
    // A run with the loaded filter alone must find the same shares.
    v.CMD_FILTER->click();
    EXPECT_EQ(u.bench.screener.results.Filter_Working_List, found);

    // One criterion of the frame on: its "an" is on, and a click on it switches all four off.
    u.folder.writeFile("DATA/FILTER/Eps.Filter", "EPS_AN=1\r\n");
    v.Choose_Filter_File = [&u](bool) { return u.folder.programPath() + "/DATA/FILTER/Eps.Filter"; };
    v.MENU_LOAD_FILTER->trigger();
    // EPS on by itself turns the frame's box on, but PE stays off. A click on the frame's box then
    // switches all four criteria off, EPS included.
    EXPECT_TRUE(v.CHK_ALL_FUNDAMENTALDATEN->isChecked());
    EXPECT_FALSE(v.Check_PE->isChecked()) << "the frame's box switched nothing on";
    v.CHK_ALL_FUNDAMENTALDATEN->click();
    EXPECT_FALSE(v.Check_EPS->isChecked());
}

// A full disk: the save says that the file could not be written and the caption does not
// name a file that holds nothing.
TEST(Frm_FILTER, ASaveThatCannotBeWrittenIsSaidAndTheCaptionStays) {
    Window t;
    Frm_FILTER& w = t.window();
    const QString caption = w.windowTitle();
    const QString path = t.folder.programPath() + "/DATA/FILTER/Voll.Filter";
    w.Choose_Filter_File = [&path](bool) { return path; };
    {
        // The size limit of 100 holds only inside this block and ends at the closing brace, before
        // the checks run.
        testsupport::FileSizeLimit full(100);
        w.MENU_SAVE_FILTER->trigger();
    }
    ASSERT_EQ(t.boxes->boxes.size(), 1u);
    // One message appears, titled with the not-written header and naming the path. The caption
    // stays as it was and no file is left behind.
    EXPECT_EQ(t.boxes->boxes[0].title, t.bench.texts.Msg_File_Not_Written_Header);
    EXPECT_TRUE(t.boxes->boxes[0].prompt.contains(path));
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Frm_FILTER, TextsOfBothShippedLanguages) {
    Window t;
    Frm_FILTER& w = t.window();
    // Every control named by the 78 keys of the text table exists in the window.
    EXPECT_TRUE(localisation::missingTextTargets(w, Frm_FILTER_Text_Table()).isEmpty());
    EXPECT_EQ(Frm_FILTER_Text_Table().keys.size(), 78u);
    for (const char* language : {"GER", "ENG"}) {
        QFile file(testsupport::shippedDataPath() + "/Localization/Language_" + language + ".txt");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Each key must occur at the start of a line after the "[FRM_FILTER]" section header in
        // both the German and the English file.
        const qsizetype section = text.indexOf("\r\n[FRM_FILTER]\r\n");
        ASSERT_GE(section, 0) << language;
        for (const localisation::WindowTextKey& key : Frm_FILTER_Text_Table().keys)
            EXPECT_TRUE(text.indexOf("\r\n" + key.key, section) > 0) << language << " " << key.key.toStdString();
    }
    // The English texts, applied when the window is made.
    Window e;
    // The language path is set before window() builds the window, so the English texts are applied
    // when it is made.
    e.bench.texts.Language_File_Path = testsupport::shippedDataPath() + "/Localization/Language_ENG.txt";
    Frm_FILTER& english = e.window();
    EXPECT_EQ(english.Frame_Volatility->title(), "Volatility filter");
    EXPECT_EQ(english.Check_Volatilität_Kurs->text(), "Price swing");
    EXPECT_EQ(english.Check_Volatilität_Kurs_Zeitraum->text(), "Price swing");
    EXPECT_EQ(english.Label18->text(), "Period");
    // The input option keeps the German text shown. The Bollinger switch shows its slider caption,
    // while its tooltip is English.
    EXPECT_EQ(english.Option_INPUT[1]->text(), "Die Aktienbranche");
    EXPECT_EQ(english.Check_Bollinger_VOLATILITÄT->text(), "BB-Volatilität (20)");
    EXPECT_EQ(english.Check_Bollinger_VOLATILITÄT->toolTip(), "The volatility of the Bollinger band");
    EXPECT_EQ(english.IMG_Aktualisieren->toolTip(), "Update old share prices here");
}

TEST(Frm_FILTER, ARunFillsTheLabelsAndTheListsAndTheResultBecomesThePortfolio) {
    Window t;
    for (const QString& symbol : screenertest::fixtureShares()) screenertest::copyFixtureShare(t.folder, symbol);
    // The portfolio "^TEST" names all 12 fixture shares.
    t.folder.writeFile("DATA/PORTFOLIOS/^TEST.List", (screenertest::fixtureShares().join("\r\n") + "\r\n").toUtf8());
    t.bench.texts.Txt_Filter_Result_Header = "Filter-Ergebnis";
    Frm_FILTER& w = t.window();
    w.Combo_Index->setEditText("^TEST");
    // With the age criterion off, only RSI between 50 and 100 decides.
    w.Check_AKTIEN_ALTER->setChecked(false);
    runWithRsiOnly(w);

    const screener::FilterResults& r = t.bench.screener.results;
    // The RSI label counts the shares that passed, and Label_count_RSI counts those dropped, 12
    // minus the passers. With no candlestick pattern chosen, the candlestick count equals the RSI
    // passers.
    EXPECT_EQ(w.Label_RSI_OUTPUT->text(), QString::number(r.RSI_Pass.count()));
    EXPECT_EQ(w.Label_count_RSI->text(), QString::number(12 - r.RSI_Pass.count()));
    EXPECT_EQ(w.Label_CS_Output_passed->text(), QString::number(r.RSI_Pass.count()));
    // After the run the caption is "Filter" again, the button is enabled and the status window is
    // hidden. The result window already has its title, but it stays hidden until a count label is
    // clicked.
    EXPECT_EQ(w.windowTitle(), "Filter");
    EXPECT_TRUE(w.CMD_FILTER->isEnabled());
    EXPECT_TRUE(t.bench.status().isHidden());
    EXPECT_EQ(t.bench.filterErgebnis().windowTitle(), "Filter-Ergebnis");
    EXPECT_TRUE(t.bench.filterErgebnis().isHidden());

    w.Label_RSI_OUTPUT->clicked();
    Frm_FILTER_ERGEBNIS& list = t.bench.filterErgebnis();
    EXPECT_FALSE(list.isHidden());
    EXPECT_EQ(list.ListView1->topLevelItemCount(), r.RSI_Pass.count());
    // Column 1 is headed with RSI and its period, "RSI(14)".
    EXPECT_EQ(list.ListView1->headerItem()->text(1), "RSI(14)");

    // Taking over the result unloads the window once and shows the "^_FILTER_RESULT" portfolio.
    // Its file holds the working list, one name per CRLF-ended line, and the portfolio count
    // equals the number of surviving shares.
    w.CMD_ERGEBNIS_UEBERNEHMEN->click();
    EXPECT_EQ(t.bench.unloads, 1);
    EXPECT_EQ(t.bench.shownPortfolios, QStringList({"^_FILTER_RESULT"}));
    const QByteArray saved = t.folder.readFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List");
    EXPECT_EQ(saved, (r.Filter_Working_List.join("\r\n") + "\r\n").toUtf8());
    EXPECT_EQ(t.bench.portfolios.Portfolio_Count, r.Filter_Survivor_Count());
}

TEST(Frm_FILTER, WhileARunTestsTheSharesTheWindowsShowTheStageTheCriterionAndTheShare) {
    Window t;
    t.bench.screener.batchOptions.threads = 1;  // the shares in list order: TXN comes last
    for (const char* symbol : {"MSFT", "IBM", "TXN"}) screenertest::copyFixtureShare(t.folder, symbol);
    t.folder.writeFile("DATA/PORTFOLIOS/^TEST.List", "MSFT\r\nIBM\r\nTXN\r\n");
    t.bench.texts.Txt_Analyse_Indicators = "Filter: Indikatoren werden berechnet ...";
    t.bench.texts.Txt_Analyse_Volatility = "Filter: Volatilität wird geprüft ...";
    Frm_FILTER& w = t.window();
    Frm_STATUS& status = t.bench.status();
    QStringList captions, progress;
    // Every caption the screener window takes during the run is collected.
    QObject::connect(&w, &QWidget::windowTitleChanged, [&](const QString& caption) { captions << caption; });
    // Each status caption change is recorded together with the status text shown at that moment.
    QObject::connect(&status, &QWidget::windowTitleChanged,
                     [&](const QString& caption) { progress << caption + " | " + status.Label_Statustext->text(); });
    w.Combo_Index->setEditText("^TEST");
    w.Check_AKTIEN_ALTER->setChecked(false);
    w.CHK_ALL_FUNDAMENTALDATEN->click();
    w.CHK_ALL_INDIKATOR->click();
    w.Check_RSI->setChecked(true);
    // Bounds of 0 and 100 let all three shares pass RSI. The volume swing criterion of 1 adds the
    // volatility stage to the run.
    w.Combo_RSI_Größer_als->setEditText("0");
    w.Combo_RSI_Kleiner_als->setEditText("100");
    w.Check_Volatilität_Volumen->setChecked(true);
    w.Combo_Volumen_Schwankungen->setEditText("1");
    QTest::mouseClick(w.CMD_FILTER, Qt::LeftButton);

    ASSERT_EQ(t.bench.screener.results.RSI_Pass.Symbols, QStringList({"MSFT", "IBM", "TXN"}));
    // The screener's caption follows the stages and ends as "Filter"; the progress window
    // names the criterion or stage begun last, the shares done and the share.
    EXPECT_TRUE(captions.contains("Filter: Indikatoren werden berechnet ...")) << captions.join(" / ").toStdString();
    EXPECT_TRUE(captions.contains("Filter: Volatilität wird geprüft ...")) << captions.join(" / ").toStdString();
    EXPECT_EQ(w.windowTitle(), "Filter");
    ASSERT_FALSE(progress.isEmpty());
    // Trace of the last entry: the volatility stage text, "3 / 3" shares done, and TXN, the last
    // share with one thread.
    EXPECT_EQ(progress.last(), "Filter: Volatilität wird geprüft ... 3 / 3 | TXN");
    EXPECT_TRUE(status.isHidden());
    // After the run, the status window is hidden and its text is empty.
    EXPECT_TRUE(status.Label_Statustext->text().isEmpty());
}
