// The number and name boxes of the settings dialog, the watchlist window and its add dialog,
// the indicator window's list, position sizing and the 3D view on a laptop's screen under a
// window manager, worked as a user works them: clicks on the control under the pointer,
// keys to the widget that has the focus, the program's real message boxes. A fee typed with
// a decimal comma keeps its fraction and a zero fee stays zero, Return in the indicator box
// chooses instead of adding, a name the dialog or the list does not offer is refused, a
// threshold pasted with a decimal comma is stored as the number shown, and a capital, a fee
// or an amplitude of twenty nines is refused when it would be used, once, naming its box,
// which is left open to mend it; a period typed with a decimal comma in the settings dialog
// or the trading map is refused, naming its box, and so is a band factor typed with a point.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "UnderWindowManager.h"
#include "analyses/gui/AnalysisWidgets.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "platform/SettingsStore.h"
#include "shell/IndicatorSettings.h"
#include "shell/gui/Frm_SETTINGS.h"

namespace {

// The name of the box a caption stands before ("Verkauf-Gebühr (in Währung) : ").
QString boxNamed(const QLabel* caption) {
    QString name = caption->text().trimmed();
    if (name.endsWith(u':')) name.chop(1);
    return name.trimmed();
}

// MSFT clicked in the portfolio tree, then the indicator window's trading map, as the user
// opens it.
void openTradingMapOfMsft(AppContext& app, Frm_MAIN& window) {
    UnderWindowManager::clickInTree(window, {"SECTORS", "TECHNOLOGY", "Software", "MSFT"});
    ASSERT_EQ(app.shareDisplay().Shown_Share(), "MSFT");
    Frm_INDIKATOR& indikator = app.indikator();
    UnderWindowManager::openFramed({"trading map", [&]() -> QWidget& {
                                        EXPECT_TRUE(clickOn(indikator, indikator.CMD_TRADING_MAP));
                                        return app.tradingMap();
                                    }});
}

// The settings dialog, opened from the main window's menu as the user opens it.
Frm_SETTINGS& openSettings(AppContext& app, Frm_MAIN& window) {
    UnderWindowManager::openFramed({"settings", [&]() -> QWidget& {
                                        window.MENU_Programm_Einstellungen->trigger();
                                        return app.settingsDialog();
                                    }});
    return app.settingsDialog();
}

}  // namespace

TEST_F(UnderWindowManager, TheSettingsDialogKeepsAFeeTypedWithADecimalComma) {
    Frm_MAIN& window = started();
    Frm_SETTINGS& w = openSettings(*app, window);
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_Settings, 1));
    typeOver(w, w.Text_GEBUEHR_KAUF_FIX, "2,5");
    EXPECT_EQ(w.Text_GEBUEHR_KAUF_FIX->text(), "2,5");
    ASSERT_TRUE(clickOn(w, w.CMD_CLOSE_SETTINGS));
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "2.5");

    // Opened again, the dialog shows the fee stored, and its next OK keeps it.
    Frm_SETTINGS& again = openSettings(*app, window);
    EXPECT_EQ(again.Text_GEBUEHR_KAUF_FIX->text(), "2.5");
    ASSERT_TRUE(clickOn(again, again.CMD_CLOSE_SETTINGS));
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "2.5");
}

// A parameter box of the settings dialog typed over, key by key, with a text that OK
// refuses, then mended.
struct RefusedParameter {
    QLineEdit* Frm_SETTINGS::*box;
    const char* key;                          // where OK stores it
    std::int16_t IndicatorParameters::*used;  // the parameter in use
    const char* refused;
    QString LanguageTexts::*rule;  // the refusal begins with it; nullptr: any rule
    const char* mended;
};

// OK refuses the text in one real box naming the box by its tool tip, stores nothing and
// leaves the dialog open with the text to mend; the mended text is stored at the next OK,
// used, and read so by the next start's loader.
void refusedThenMended(UnderWindowManager& t, const WatchedBoxes& seen, Frm_MAIN& window, const RefusedParameter& p) {
    AppContext& app = *t.app;
    Frm_SETTINGS& w = openSettings(app, window);
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_Settings, 0));
    QLineEdit* box = w.*p.box;
    const QString stored = app.settings.Setting("Indikatoren", p.key);
    const std::int16_t inUse = app.engine.*p.used;
    typeOver(w, box, p.refused);
    EXPECT_EQ(box->text(), p.refused);
    ASSERT_TRUE(clickOn(w, w.CMD_CLOSE_SETTINGS));
    ASSERT_TRUE(UnderWindowManager::backIn(w));
    ASSERT_EQ(seen.seen.size(), 1u);
    const SeenBox& refusal = seen.seen[0];
    EXPECT_EQ(refusal.title, app.texts.Msg_Wrong_Entry_Header);
    if (p.rule) {
        EXPECT_TRUE(refusal.prompt.startsWith(app.texts.*p.rule)) << qPrintable(refusal.prompt);
    }
    EXPECT_TRUE(refusal.prompt.contains(box->toolTip())) << qPrintable(refusal.prompt);
    EXPECT_TRUE(area().contains(refusal.frame));
    EXPECT_EQ(box->text(), p.refused);
    EXPECT_EQ(app.settings.Setting("Indikatoren", p.key), stored);
    EXPECT_EQ(app.engine.*p.used, inUse);
    screenPicture(QStringLiteral("settings_dialog_refusing_") + p.key);

    typeOver(w, box, p.mended);
    ASSERT_TRUE(clickOn(w, w.CMD_CLOSE_SETTINGS));
    EXPECT_FALSE(app.hasSettingsDialog());
    EXPECT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(app.settings.Setting("Indikatoren", p.key), p.mended);
    EXPECT_EQ(app.engine.*p.used, QByteArray(p.mended).toInt());
    platform::SettingsStore store(t.folder.configPath() + "/" + settingsFileName());
    ProgramSettings file(store, app.files);
    IndicatorParameters nextStart;
    IndicatorSettings loader(file, nextStart, app.texts, app.msg);
    loader.Load_Indicator_Settings();
    EXPECT_EQ(nextStart.*p.used, QByteArray(p.mended).toInt());
}

// A German user types the RSI period with a decimal comma: OK refuses it in the real box,
// naming the box by its tool tip, stores nothing and leaves the dialog open; the box keeps
// "10,5" to mend (before, the box dropped the comma and OK stored a period of 105).
TEST_F(UnderWindowManager, TheSettingsDialogRefusesAPeriodTypedWithADecimalCommaNamingItsBox) {
    const WatchedBoxes& seen = realBoxes();
    refusedThenMended(*this, seen, started(),
                      {&Frm_SETTINGS::TEXT_RSI_User, "REG_RSI_User_Setting", &IndicatorParameters::RSI_Period_User,
                       "10,5", nullptr, "10"});
}

// A user who means a Keltner band of 2.5 daily ranges types "2.500" into its band factor, key
// by key: OK refuses it in the real box, saying that a band factor is a whole number written
// without a point or a comma and naming the box; nothing is stored, and the box keeps what
// was typed to mend it. Before, it was stored as a factor of 2500 without a word, and the
// chart drew the band 1000 times wider than meant. "3" is then stored, and the next start's
// loader reads a factor of 3.
TEST_F(UnderWindowManager, TheSettingsDialogRefusesABandFactorTypedWithAPointNamingItsBox) {
    const WatchedBoxes& seen = realBoxes();
    refusedThenMended(*this, seen, started(),
                      {&Frm_SETTINGS::TEXT_Keltner_BF_User, "REG_KELTNER_BF_User_Setting",
                       &IndicatorParameters::Keltner_Band_Factor_User, "2.500",
                       &LanguageTexts::Msg_Band_Factor_Not_Whole_Text_01, "3"});
}

// A broker that charges nothing: 0 typed as the buy fee is stored as 0 and shown as 0 when
// the dialog is opened again (it came back as 5, which the next OK stored). Twenty nines
// typed as the sale fee are refused at OK in the real box, naming that box; the dialog
// stays open with what was typed, and nothing of it is stored until the fee is mended.
TEST_F(UnderWindowManager, TheSettingsDialogKeepsAZeroFeeAndRefusesAFeeOfTwentyNinesAtOk) {
    WatchedBoxes& seen = realBoxes();
    Frm_MAIN& window = started();
    Frm_SETTINGS& w = openSettings(*app, window);
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_Settings, 1));
    typeOver(w, w.Text_GEBUEHR_KAUF_FIX, "0");
    ASSERT_TRUE(clickOn(w, w.CMD_CLOSE_SETTINGS));
    EXPECT_TRUE(seen.seen.empty());
    ASSERT_FALSE(app->hasSettingsDialog()) << "OK refused a fee of 0";
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "0");

    Frm_SETTINGS& again = openSettings(*app, window);
    ASSERT_NO_FATAL_FAILURE(clickTab(again, again.SSTab_Settings, 1));
    EXPECT_EQ(again.Text_GEBUEHR_KAUF_FIX->text(), "0");
    const QString saleFee = again.Text_GEBUEHR_VERKAUF_FIX->text();
    screenPicture("settings_dialog_with_a_zero_fee");

    typeOver(again, again.Text_GEBUEHR_VERKAUF_FIX, QString(20, u'9'));
    ASSERT_TRUE(clickOn(again, again.CMD_CLOSE_SETTINGS));
    ASSERT_TRUE(backIn(again));
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Number_Too_Large_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains(boxNamed(again.Label_DUM_VERKAUF_GEBUEHREN)))
        << qPrintable(seen.seen[0].prompt);
    EXPECT_TRUE(area().contains(seen.seen[0].frame));
    ASSERT_TRUE(app->hasSettingsDialog());
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.Text_GEBUEHR_VERKAUF_FIX->text(), QString(20, u'9'));
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Verkauf_FIX"), saleFee);

    // Mended, OK takes it.
    typeOver(again, again.Text_GEBUEHR_VERKAUF_FIX, "0");
    ASSERT_TRUE(clickOn(again, again.CMD_CLOSE_SETTINGS));
    EXPECT_FALSE(app->hasSettingsDialog());
    EXPECT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "0");
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Verkauf_FIX"), "0");
}

TEST_F(UnderWindowManager, TheWatchlistEntryTakesOnlyAnIndicatorItOffers) {
    Frm_MAIN& window = started();
    const auto listFiles = [this] {
        QByteArray all;
        const QDir lists(folder.programPath() + "/DATA/STOCKWATCHER");
        for (const QString& name : lists.entryList(QDir::Files, QDir::Name))
            all += folder.readFile("DATA/STOCKWATCHER/" + name);
        return all;
    };
    openFramed({"watchlist", [&]() -> QWidget& {
                    window.MENU_WATCHLIST_EDIT->trigger();
                    return app->watchliste();
                }});
    Frm_WATCHLISTE& list = app->watchliste();
    const QByteArray before = listFiles();
    openFramed({"watchlist entry", [&]() -> QWidget& {
                    list.CMD_ADD_STOCK_TO_WATCHLIST_Click();
                    return app->watchlisteAddStock();
                }});
    Frm_WATCHLISTE_ADD_STOCK& add = app->watchlisteAddStock();
    typeOver(add, add.Combo_Add_Symbol, "msft");
    QTest::keyClick(add.Combo_Add_Symbol, Qt::Key_Return);
    EXPECT_EQ(listFiles(), before);

    // "RSI" typed behind "CLOSE", and Return: chosen and previewed, nothing added.
    QComboBox* indicator = add.Combo_Indikator;
    ASSERT_EQ(indicator->currentText(), "CLOSE");
    ASSERT_TRUE(clickedInto(add, indicator));
    QTest::keyClick(indicator, Qt::Key_End);
    QTest::keyClicks(indicator, "RSI");
    QTest::keyClick(indicator, Qt::Key_Return);
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(indicator->currentText(), "CLOSERSI");
    EXPECT_EQ(add.Label_Last_Value->text(), "NA");
    EXPECT_EQ(listFiles(), before);

    // A name the dialog does not offer is refused, naming it.
    ASSERT_TRUE(clickOn(add, add.CMD_ADD_STOCK));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].prompt.contains("CLOSERSI")) << qPrintable(boxes->boxes[0].prompt);
    EXPECT_EQ(listFiles(), before);
    EXPECT_TRUE(add.isVisible());

    // An offered name with its band is added.
    typeOver(add, indicator, "rsi");
    QTest::keyClick(indicator, Qt::Key_Return);
    EXPECT_EQ(indicator->currentText(), "RSI");
    typeOver(add, add.Text_ADD_NEW_Untere, "30");
    typeOver(add, add.Text_ADD_NEW_Obere, "70");
    ASSERT_TRUE(clickOn(add, add.CMD_ADD_STOCK));
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(listFiles().startsWith(before));
    EXPECT_TRUE(listFiles().endsWith("MSFT,,RSI,30,70\r\n")) << listFiles().constData();
}

// "STOCH" typed into the indicator list's box and Return: the real box says once that the
// indicator is unknown, and the box shows the indicator drawn again with the focus in it,
// so the next Return draws that one. The pane kept MACD under the name "STOCH" before, and
// a second Return drew an empty pane with "Periode 0".
TEST_F(UnderWindowManager, TheIndicatorListTakesOnlyItsNamesSayingAnyOtherOnce) {
    WatchedBoxes& seen = realBoxes();
    startedShowing("MSFT");
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    Frm_INDIKATOR& w = app->indikator();
    w.activateWindow();  // the user's click on the window, which the window manager activates
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; }));
    QComboBox* list = w.Combo_Indikatoren;
    typeOver(w, list, "macd");
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(w.Label_Indikator_Bezeichnung->text().left(4), "MACD");
    ASSERT_TRUE(seen.seen.empty());
    const QImage macd = w.Chart_Indikator->surface().image();

    typeOver(w, list, "STOCH");
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_TRUE(backIn(w));
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_No_Vaild_Indicator_Header);
    EXPECT_TRUE(seen.seen[0].hasFocus);
    EXPECT_EQ(list->currentText(), "MACD");
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(w.Chart_Indikator->surface().image(), macd);
    screenPicture("indicator_list_back_at_the_indicator_drawn");

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(seen.seen.size(), 1u);
    EXPECT_TRUE(w.Label_Indikator_Bezeichnung->text().startsWith("MACD"));
    EXPECT_NE(w.Label_Indikator_Periode->text(), " 0");
}

TEST_F(UnderWindowManager, PositionSizingRefusesACapitalOfTwentyNinesWhenItCalculates) {
    Frm_MAIN& window = startedShowing("MSFT");
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    boxes->boxes.clear();
    openFramed({"position sizing", [&]() -> QWidget& {
                    window.IMG_POSITIONSIZING_Click();
                    return app->posSize();
                }});
    FRM_POS_SIZE& w = app->posSize();
    const QString pieces = w.Label_POSITIONEN_AMT->text();
    const QString risk = w.Label_RISK_PER_TRADE->text();

    // Typing is free; the press of "Berechnen" refuses the capital, naming its box.
    typeOver(w, w.TXT_GESAMTKAPITAL, QString(20, u'9'));
    EXPECT_EQ(w.TXT_GESAMTKAPITAL->text(), QString(20, u'9'));
    ASSERT_TRUE(clickOn(w, w.CMD_OK));
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_TRUE(boxes->boxes.back().prompt.contains("Gesamtkapital")) << qPrintable(boxes->boxes.back().prompt);
    EXPECT_EQ(w.Label_POSITIONEN_AMT->text(), pieces);
    EXPECT_EQ(w.Label_RISK_PER_TRADE->text(), risk);

    // The largest capital the box takes calculates.
    const std::size_t said = boxes->boxes.size();
    typeOver(w, w.TXT_GESAMTKAPITAL, "10000000");
    ASSERT_TRUE(clickOn(w, w.CMD_OK));
    EXPECT_EQ(boxes->boxes.size(), said);
    EXPECT_NE(w.Label_RISK_PER_TRADE->text(), risk);
    screenPicture("position_sizing_at_the_largest_capital");
}

// The real box for a capital too large, answered; the user clicks back into the capital box
// to mend it. Leaving the risk box calculated again and brought up the same box, which took
// the keys meant for the capital, at every try. Here the capital is said once: the click
// puts the focus into the capital box, the keys mend it, and "Berechnen" calculates.
TEST_F(UnderWindowManager, PositionSizingSaysACapitalTooLargeOnceAndLeavesItsBoxOpenToMend) {
    WatchedBoxes& seen = realBoxes();
    Frm_MAIN& window = startedShowing("MSFT");
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    openFramed({"position sizing", [&]() -> QWidget& {
                    window.IMG_POSITIONSIZING_Click();
                    return app->posSize();
                }});
    FRM_POS_SIZE& w = app->posSize();
    const std::size_t before = seen.seen.size();
    const auto backInTheWindow = [&] { return backIn(w); };

    typeOver(w, w.TXT_GESAMTKAPITAL, QString(20, u'9'));
    ASSERT_TRUE(clickOn(w, w.TXT_1R_PCT));
    ASSERT_TRUE(backInTheWindow());
    ASSERT_EQ(seen.seen.size(), before + 1);
    EXPECT_EQ(seen.seen.back().title, app->texts.Msg_Number_Too_Large_Header);

    // Back into the capital box: no box, the focus and the keys are the capital's.
    ASSERT_TRUE(clickOn(w, w.TXT_GESAMTKAPITAL));
    ASSERT_TRUE(backInTheWindow());
    EXPECT_EQ(seen.seen.size(), before + 1);
    ASSERT_EQ(QApplication::focusWidget(), w.TXT_GESAMTKAPITAL);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "50000");
    EXPECT_EQ(w.TXT_GESAMTKAPITAL->text(), "50000");
    ASSERT_TRUE(clickOn(w, w.CMD_OK));
    EXPECT_EQ(seen.seen.size(), before + 1);
    EXPECT_EQ(w.Label_RISK_PER_TRADE->text(), "500.00");
    screenPicture("position_sizing_after_the_capital_was_mended");
}

// A lower threshold "2,5" pasted into the watchlist window and the box left by a click into
// the upper one: the row shows 2.5 and the file, read back through the watchlist's loader,
// holds 2.5. The pasted text counted as no edit (nothing was stored), and read by its
// leading number it was checked as 2 and stored as "25".
TEST_F(UnderWindowManager, AWatchlistThresholdPastedWithADecimalCommaIsStoredAsShown) {
    WatchedBoxes& seen = realBoxes();
    const QString list = folder.programPath() + "/DATA/STOCKWATCHER/Meine.List";
    folder.writeFile("DATA/STOCKWATCHER/Meine.List", "MSFT,Microsoft,CLOSE,1,300\r\n");
    context().settings.Save_Setting("_Programm", "Dateiname_Watchlist", list);
    Frm_MAIN& window = started();
    openFramed({"watchlist", [&]() -> QWidget& {
                    window.MENU_WATCHLIST_EDIT->trigger();
                    return app->watchliste();
                }});
    Frm_WATCHLISTE& w = app->watchliste();
    ASSERT_EQ(w.Label_Symbol[0]->text(), "MSFT");
    QLineEdit* lower = w.Text_untere_Schwelle[0];
    pasteOver(w, lower, "2,5");
    ASSERT_TRUE(clickedInto(w, w.Text_obere_Schwelle[0]));
    EXPECT_TRUE(backIn(w));
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_EQ(lower->text().toDouble(), 2.5) << qPrintable(lower->text());
    screenPicture("watchlist_with_a_pasted_threshold");

    ASSERT_TRUE(app->watchlist.Load_Watchlist_File(list));
    ASSERT_EQ(app->watchlist.Watch_Lower_Thresholds.size(), 1);
    EXPECT_EQ(app->watchlist.Watch_Lower_Thresholds[0], "2.5");
    EXPECT_EQ(app->watchlist.Watch_Upper_Thresholds[0], "300");
}

// The 3D view as the user opens it: the indicator window's trading map, its "3D Ansicht".
// Twenty nines typed into Amplitude and Return ("Anzeigen" is the default button): the real
// box naming the Amplitude box comes once and the picture stays; before, the mesh was drawn
// as stripes without a word. A normal amplitude drawn by a click on "Anzeigen" draws again.
TEST_F(UnderWindowManager, The3DViewSaysAnAmplitudeOfTwentyNinesOnceAndDrawsANormalOne) {
    WatchedBoxes& seen = realBoxes();
    ASSERT_NO_FATAL_FAILURE(openTradingMapOfMsft(*app, started()));
    FRM_TRADING_MAP& map = app->tradingMap();
    openFramed({"3D view", [&]() -> QWidget& {
                    EXPECT_TRUE(clickOn(map, map.CMD_3DVIEW));
                    return app->view3D();
                }});
    Frm_3DFKT& view = app->view3D();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &view; }));
    const QImage drawn = view.Bild1->surface().image();
    screenPicture("3d_view_as_opened");

    typeOver(view, view.TXT_AMPLITUDE, QString(20, u'9'));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(backIn(view));
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Number_Too_Large_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains(view.Label_Amplitude->text())) << qPrintable(seen.seen[0].prompt);
    EXPECT_EQ(view.Bild1->surface().image(), drawn);

    typeOver(view, view.TXT_AMPLITUDE, "30");
    ASSERT_TRUE(clickOn(view, view.CMD_ZEICHNE));
    EXPECT_EQ(seen.seen.size(), 1u);
    EXPECT_NE(view.Bild1->surface().image(), drawn);
    screenPicture("3d_view_at_amplitude_30");
}

// The trading map as the user opens it from the indicator window. "10,5" typed as the lower
// period bound and "Akkumulieren": the real box names that box and nothing runs (before, the
// box dropped the comma and the map was accumulated from period 105); once the box is
// answered the focus is back in the bound's box, so the user types the period over it, and
// 10 accumulates.
TEST_F(UnderWindowManager, TheTradingMapNamesABoundThatIsNoWholeNumberAndLeavesTheFocusInIt) {
    WatchedBoxes& seen = realBoxes();
    ASSERT_NO_FATAL_FAILURE(openTradingMapOfMsft(*app, started()));
    FRM_TRADING_MAP& map = app->tradingMap();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &map; }));
    const QImage drawn = map.Picture_HEATMAP->surface().image();

    typeOver(map, map.Text_obere_Grenze, "12");
    typeOver(map, map.Text_untere_Grenze, "10,5");
    ASSERT_TRUE(clickOn(map, map.CMD_AKKUMULIEREN));
    ASSERT_TRUE(backIn(map));
    ASSERT_EQ(seen.seen.size(), 1u);
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Box_Not_A_Number_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains(map.Label_DUM_UNTERE_GRENZE->text())) << qPrintable(seen.seen[0].prompt);
    EXPECT_TRUE(seen.seen[0].active);
    EXPECT_EQ(map.Picture_HEATMAP->surface().image(), drawn);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == map.Text_untere_Grenze; }));
    screenPicture("trading_map_after_a_refused_bound");

    QTest::keyClick(map.Text_untere_Grenze, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(map.Text_untere_Grenze, "10");
    ASSERT_TRUE(clickOn(map, map.CMD_AKKUMULIEREN));
    ASSERT_TRUE(backIn(map));
    EXPECT_EQ(seen.seen.size(), 1u);
    EXPECT_NE(map.Picture_HEATMAP->surface().image(), drawn);
    screenPicture("trading_map_accumulated_from_10_to_12");
}
