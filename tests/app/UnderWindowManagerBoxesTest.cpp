// The number and name boxes of the settings dialog, the watchlist's add dialog and position
// sizing on a laptop's screen under a window manager, worked as a user works them: clicks on
// the control under the pointer, keys to the widget that has the focus. A fee typed with a
// decimal comma keeps its fraction, Return in the indicator box chooses instead of adding,
// a name the dialog does not offer is refused, and a capital of twenty nines is refused
// when it would be used, once, its box left open to mend it.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "UnderWindowManager.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "shell/gui/Frm_SETTINGS.h"

namespace {

// The user clicks into the box, selects what it holds and types over it.
void typeOver(QWidget& window, QWidget* box, const QString& text) {
    ASSERT_TRUE(clickOn(window, box));
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

}  // namespace

TEST_F(UnderWindowManager, TheSettingsDialogKeepsAFeeTypedWithADecimalComma) {
    Frm_MAIN& window = started();
    openFramed({"settings", [&]() -> QWidget& {
                    window.MENU_Programm_Einstellungen->trigger();
                    return app->settingsDialog();
                }});
    Frm_SETTINGS& w = app->settingsDialog();
    QTabBar* tabs = w.SSTab_Settings->tabBar();
    ASSERT_TRUE(clickOn(w, tabs, tabs->tabRect(1).center()));
    ASSERT_EQ(w.SSTab_Settings->currentIndex(), 1);
    typeOver(w, w.Text_GEBUEHR_KAUF_FIX, "2,5");
    EXPECT_EQ(w.Text_GEBUEHR_KAUF_FIX->text(), "2.5");
    ASSERT_TRUE(clickOn(w, w.CMD_CLOSE_SETTINGS));
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "2.5");

    // Opened again, the dialog shows the fee stored, and its next OK keeps it.
    openFramed({"settings again", [&]() -> QWidget& {
                    window.MENU_Programm_Einstellungen->trigger();
                    return app->settingsDialog();
                }});
    Frm_SETTINGS& again = app->settingsDialog();
    EXPECT_EQ(again.Text_GEBUEHR_KAUF_FIX->text(), "2.5");
    ASSERT_TRUE(clickOn(again, again.CMD_CLOSE_SETTINGS));
    EXPECT_EQ(app->settings.Setting("Depot", "REG_Provision_Kauf_FIX"), "2.5");
}

TEST_F(UnderWindowManager, TheWatchlistEntryTakesOnlyAnIndicatorItOffers) {
    Frm_MAIN& window = started();
    const auto listFiles = [this] {
        QByteArray all;
        const QDir lists(folder.programPath() + "/DATA/STOCKWATCHER");
        for (const QString& name : lists.entryList(QDir::Files, QDir::Name)) all += folder.readFile("DATA/STOCKWATCHER/" + name);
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
    ASSERT_TRUE(clickOn(add, indicator));
    ASSERT_EQ(QApplication::focusWidget(), indicator);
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

TEST_F(UnderWindowManager, PositionSizingRefusesACapitalOfTwentyNinesWhenItCalculates) {
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\nMSFT\r\nNVDA\r\n");
    Frm_MAIN& window = started();
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    clickInTree(window, {"^_MEINE_FAVORITEN", "MSFT"});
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
    auto watched = std::make_unique<WatchedBoxes>();
    WatchedBoxes& seen = *watched;
    services.services.messageBoxes = std::move(watched);
    folder.writeFile("DATA/PORTFOLIOS/^_MEINE_FAVORITEN.List", "AAPL\r\nMSFT\r\nNVDA\r\n");
    Frm_MAIN& window = started();
    clickInTree(window, {"^_MEINE_FAVORITEN"});
    clickInTree(window, {"^_MEINE_FAVORITEN", "MSFT"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    openFramed({"position sizing", [&]() -> QWidget& {
                    window.IMG_POSITIONSIZING_Click();
                    return app->posSize();
                }});
    FRM_POS_SIZE& w = app->posSize();
    const std::size_t before = seen.seen.size();
    const auto backInTheWindow = [&] {
        return waitFor([&] { return QApplication::activeWindow() == &w && !QApplication::activeModalWidget(); });
    };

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
