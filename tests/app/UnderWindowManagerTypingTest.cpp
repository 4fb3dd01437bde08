// Number boxes typed into as a user types, under a window manager: xdotool presses each key at
// the X server, quickly and slowly, and the program gets it through the toolkit's X key path
// (keys a test sends to a widget skip it). Every key typed reaches the box, in every box of
// every window that holds number boxes; a count typed with a sign is refused naming its box,
// and nothing is booked; a fee of the trading-system window is read alike whether its run is
// started by the button, by Return or by a held Return; a screener criterion's choice typed in
// lower case is taken, another text refused naming its box. The keys typed after a run that
// showed the progress window reach the window the user works in.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <utility>

#include "HandFixtureShare.h"
#include "KeysAtTheServer.h"
#include "UnderWindowManager.h"
#include "WindowOpeners.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/CommonDialog.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "support/WhileWaiting.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"

namespace {

// Milliseconds from one key to the next: as quickly as xdotool types (its own pause), and
// as the report typed, quickly and slowly.
constexpr int kQuickly = 12;

const QByteArray kDepotWithAapl = "AAPL,15/03/2021,100,120.00,9.95,9.95,00.00,00-xxx-00,130.00\r\n";

// How the keys are typed at the X server: by their X names ("minus", "5") or as the text they
// write ("-5"), `delayMs` from key to key.
enum class Typed { ByKeyNames, AsText };

// The user clicks into the box, selects what it holds (Ctrl+A) and types the keys over it;
// returns once the program has had every key's release.
::testing::AssertionResult typedOver(QWidget& window, QWidget* box, const QStringList& keys, int delayMs,
                                     Typed typed = Typed::ByKeyNames) {
    if (::testing::AssertionResult into = clickedInto(window, box); !into) return into;
    KeysSeen seen;
    const auto typing = [&] {
        return typed == Typed::AsText ? typedTextAtTheServer(keys.join(QString()), delayMs)
                                      : typedAtTheServer(keys, delayMs);
    };
    if (!typedAtTheServer({QStringLiteral("ctrl+a")}, delayMs) || !typing())
        return ::testing::AssertionFailure() << "xdotool could not type";
    // Ctrl and A, and each key (a text's characters here are keys of their own, no Shift).
    const int releases = 2 + static_cast<int>(keys.size());
    if (!waitInEventLoop([&] { return seen.releases >= releases; }))
        return ::testing::AssertionFailure() << seen.releases << " of " << releases << " key releases came";
    return ::testing::AssertionSuccess();
}

// A box the user types into: a line edit of its own or an editable combo box (whose line is a
// part of it), enabled and not read-only; a box in a spin box or a date box is that box's.
bool isTypedInto(const QWidget& widget) {
    if (!widget.isEnabled()) return false;
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->isEditable() && !combo->lineEdit()->isReadOnly();
    const auto* line = qobject_cast<const QLineEdit*>(&widget);
    return line && !line->isReadOnly() && !qobject_cast<const QComboBox*>(widget.parentWidget()) &&
           !qobject_cast<const QAbstractSpinBox*>(widget.parentWidget());
}

QString textOf(const QWidget* box) {
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) return combo->currentText();
    return static_cast<const QLineEdit*>(box)->text();
}

// The keys that type the text, one a character.
QStringList characters(const QString& text) {
    QStringList keys;
    for (const QChar c : text) keys << QString(c);
    return keys;
}

// The screener, active, set by the user to its KAMA criterion alone over the price folder.
void chooseKamaAlone(Frm_FILTER& w) {
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; })) << focusNamed();
    ASSERT_TRUE(clickOn(w, w.Option_INPUT[2], onTheBox(w.Option_INPUT[2])));
    for (QCheckBox* off : {w.Check_AKTIEN_ALTER, w.CHK_ALL_FUNDAMENTALDATEN, w.CHK_ALL_INDIKATOR}) {
        if (off->isChecked()) {
            ASSERT_TRUE(clickOn(w, off, onTheBox(off)));
        }
    }
    ASSERT_TRUE(clickOn(w, w.Check_KAMA, onTheBox(w.Check_KAMA)));
    ASSERT_TRUE(w.Check_KAMA->isChecked());
}

// Puts the text back as the program would, no user's edit.
void putBack(QWidget* box, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
    else
        static_cast<QLineEdit*>(box)->setText(text);
}

}  // namespace

// Every box of each window that holds number boxes, in every tab, typed into key by key: the
// signs and marks of a number ("-", "+", ",", ".", "*", "/"), from the main keys and from the
// keypad, after Ctrl+A over what the box held, a leading minus first. Each box shows every
// key typed. What the box held is put back before the next, so that leaving it runs nothing.
TEST_F(UnderWindowManager, EveryKeyTypedIntoANumberBoxReachesIt) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/DEPOT/Depot.KVE", kDepotWithAapl);
    const QString list = folder.programPath() + "/DATA/STOCKWATCHER/Meine.List";
    folder.writeFile("DATA/STOCKWATCHER/Meine.List", "MSFT,Microsoft,CLOSE,1,300\r\n");
    context().settings.Save_Setting("_Programm", "Dateiname_Watchlist", list);
    startedShowing("AAPL");
    namespace open = windowopeners;
    const Opener windows[] = {
        open::settings(*app),       open::buyDialog(*app),      open::saleDialog(*app),
        open::watchlist(*app),      open::watchlistEntry(*app), open::positionSizing(*app),
        open::tradingSystems(*app), open::tradingSystemOptimiser(*app), open::screener(*app),
        open::correlations(*app),   open::optimizer(*app),      open::tradingMap(*app),
        open::view3D(*app),
    };
    // The keys, and what the box shows of them.
    const QStringList keys = {"minus",       "5",      "plus",        "comma",     "period",    "asterisk",
                              "slash",       "KP_Subtract", "KP_Add", "KP_Multiply", "KP_Divide", "KP_Decimal"};
    const QString shown = "-5+,.*/-+*/.";
    int typedInto = 0;
    for (const Opener& opener : windows) {
        SCOPED_TRACE(opener.what);
        QWidget& w = openFramed(opener);
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; })) << focusNamed();
        QList<QWidget*> done;
        const QList<QTabWidget*> tabWidgets = w.findChildren<QTabWidget*>();
        const int pages = tabWidgets.isEmpty() ? 1 : tabWidgets.front()->count();
        for (int page = 0; page < pages; ++page) {
            if (!tabWidgets.isEmpty()) {
                ASSERT_NO_FATAL_FAILURE(clickTab(w, tabWidgets.front(), page));
            }
            for (QWidget* box : w.findChildren<QWidget*>()) {
                if (done.contains(box) || !isTypedInto(*box) || !box->isVisibleTo(&w)) continue;
                done << box;
                SCOPED_TRACE(box->objectName().toStdString());
                const QString before = textOf(box);
                ASSERT_TRUE(typedOver(w, box, keys, kQuickly));
                EXPECT_EQ(textOf(box), shown);
                putBack(box, before);
                ++typedInto;
            }
        }
        EXPECT_TRUE(seen.seen.empty()) << qPrintable(seen.seen.front().title);
        const QPointer<QWidget> closing = &w;
        w.close();
        ASSERT_TRUE(waitFor([&] { return !closing || !closing->isVisible(); }));
        EXPECT_TRUE(windowManagerCaughtUp());
    }
    std::cout << typedInto << " boxes typed into\n";
}

// "-5" typed key by key over the pieces of the sale dialog (a position of 100) and of the buy
// dialog, quickly and slowly, by the keys' names and as a text: the box shows "-5", and
// booking it is refused by the real box naming the box; the depot stays as it was.
TEST_F(UnderWindowManager, ACountTypedWithALeadingMinusIsRefusedNamingItsBoxAndNothingIsBooked) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/DEPOT/Depot.KVE", kDepotWithAapl);
    startedShowing("AAPL");
    struct Dialog {
        Opener opener;
        std::function<QLineEdit*(QWidget&)> pieces;
        std::function<QString(QWidget&)> named;
        std::function<QWidget*(QWidget&)> book;
    };
    const Dialog dialogs[] = {
        {windowopeners::saleDialog(*app),
         [](QWidget& w) { return static_cast<Frm_DEPOT_SUB_AKTIE&>(w).TXT_VK_MENGE; },
         [](QWidget& w) { return static_cast<Frm_DEPOT_SUB_AKTIE&>(w).Label_Verkaufs_Menge->text(); },
         [](QWidget& w) -> QWidget* { return static_cast<Frm_DEPOT_SUB_AKTIE&>(w).CMD_DEPOT_ABGANG; }},
        {windowopeners::buyDialog(*app),
         [](QWidget& w) { return static_cast<Frm_DEPOT_ADD_AKTIE&>(w).Text_Kaufmenge; },
         [](QWidget& w) { return static_cast<Frm_DEPOT_ADD_AKTIE&>(w).Label_DUM_KaufMenge->text(); },
         [](QWidget& w) -> QWidget* { return static_cast<Frm_DEPOT_ADD_AKTIE&>(w).CMD_DEPOTZUGANG; }},
    };
    for (const Dialog& dialog : dialogs) {
        for (const auto& [delayMs, typed] : {std::pair{60, Typed::ByKeyNames}, std::pair{300, Typed::ByKeyNames},
                                             std::pair{60, Typed::AsText}, std::pair{300, Typed::AsText}}) {
            SCOPED_TRACE(std::string(dialog.opener.what) + ", " + std::to_string(delayMs) + " ms a key" +
                         (typed == Typed::AsText ? ", as a text" : ""));
            QWidget& w = openFramed(dialog.opener);
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; })) << focusNamed();
            QLineEdit* pieces = dialog.pieces(w);
            const QStringList minusFive = typed == Typed::AsText ? QStringList{"-", "5"} : QStringList{"minus", "5"};
            ASSERT_TRUE(typedOver(w, pieces, minusFive, delayMs, typed));
            EXPECT_EQ(pieces->text(), "-5");
            const std::size_t boxesBefore = seen.seen.size();
            ASSERT_TRUE(clickOn(w, dialog.book(w)));
            ASSERT_TRUE(waitFor([&] { return seen.seen.size() == boxesBefore + 1 && !QApplication::activeModalWidget(); }));
            EXPECT_EQ(seen.seen.back().title, app->texts.Msg_Box_Not_A_Number_Header);
            EXPECT_TRUE(seen.seen.back().prompt.contains("\"-5\"")) << qPrintable(seen.seen.back().prompt);
            EXPECT_TRUE(seen.seen.back().prompt.contains(dialog.named(w))) << qPrintable(seen.seen.back().prompt);
            EXPECT_EQ(folder.readFile("DATA/DEPOT/Depot.KVE"), kDepotWithAapl);
            ASSERT_TRUE(backIn(w));
            EXPECT_EQ(focused(), pieces);
            // Gone (the sale dialog altogether) before it is opened again.
            const QPointer<QWidget> closing = &w;
            w.close();
            ASSERT_TRUE(waitFor([&] { return !closing || !closing->isVisible(); }));
        }
    }
}

// The trading-system window's fee per buy typed key by key at the X server, as a text (a
// leading minus arrives), and "Simulation" started three ways: its button clicked, Return
// tapped in the box just typed into, Return held there while the X server repeats it. Each
// way starts one run and reads the box alike: "10,5" and "1.000,5" book that fee on both
// buys; "1.000", "1.234" and "1,234", which the two writings read as different numbers, are
// refused by one real box naming the box and both numbers; "-5" and "1e3" by one naming the
// box and the text; a refused run books nothing.
TEST_F(UnderWindowManager, AFeeTypedKeyByKeyIsReadAlikeByTheButtonAReturnAndAHeldReturn) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = realBoxes();
    folder.writeFile("DATA/Kurse/HAND.csv", testsupport::handFixtureShare(1180));
    folder.writeFile("DATA/PORTFOLIOS/^HAND.List", "HAND\r\n");
    // Bought when the close rises through 50, sold when it falls through 55: two trades.
    const QString system = folder.programPath() + "/DATA/HANDELS_SIM/Other/Hand.SIM";
    folder.writeFile("DATA/HANDELS_SIM/Other/Hand.SIM",
                     "KAUF_INDIKATOR_1=CLOSE\r\nKAUF_BEDINGUNG_1=Durchst\xf6sst von unten\r\nKAUF_PARAMETER_1=50\r\n"
                     "VERKAUF_INDIKATOR_1=CLOSE\r\nVERKAUF_BEDINGUNG_1=Durchst\xf6sst von oben\r\n"
                     "VERKAUF_PARAMETER_1=55\r\n");
    Frm_MAIN& window = started();
    clickInTree(window, {"^HAND", "HAND"});
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "HAND");
    openFramed(windowopeners::tradingSystems(*app));
    Frm_SIMULATION& w = app->simulation();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; })) << focusNamed();
    w.CommonDialog1->chooser = [&system](CommonDialog::Mode, const CommonDialog&) {
        return std::optional<QString>(system);
    };
    w.MENU_SIM_LADEN->trigger();
    ASSERT_EQ(w.Combo_Verkauf_Parameter[0]->currentText(), "55");
    ASSERT_NO_FATAL_FAILURE(clickTab(w, w.SSTab_HS, 0));
    const double saleFee = w.Text_HS_VERKAUFGebühr->text().toDouble();
    const QString boxName = w.Label_FEE_PER_BUY_TRADE->text().trimmed();
    int starts = 0;
    QObject::connect(w.CMD_Start, &QPushButton::clicked, &w, [&starts] { ++starts; });
    KeysSeen keys("Return");
    KeyAtTheServer returnKey(QStringLiteral("Return"));

    enum class Way { Button, Return, HeldReturn };
    const struct {
        const char* text;
        double fee;         // the fee booked, or below 0: refused
        const char* named;  // the number the refusal's box names beside the box and the text
        bool ambiguous;
    } cases[] = {
        {"10,5", 10.5, "", false},   {"1.000,5", 1000.5, "", false}, {"1.000", -1, "1000", true},
        {"1.234", -1, "1234", true}, {"1,234", -1, "1234", true},    {"-5", -1, "", false},
        {"1e3", -1, "", false},
    };
    for (const auto& c : cases) {
        for (const Way way : {Way::Button, Way::Return, Way::HeldReturn}) {
            const QString text = QString::fromLatin1(c.text);
            SCOPED_TRACE(std::string(c.text) + (way == Way::Button   ? ", the button"
                                                : way == Way::Return ? ", Return"
                                                                     : ", Return held"));
            ASSERT_TRUE(typedOver(w, w.Text_HS_KAUFGebühr, characters(text), kQuickly, Typed::AsText));
            ASSERT_EQ(w.Text_HS_KAUFGebühr->text(), text);
            starts = 0;
            app->tradingSystems.lastBacktest.statistics.HS_Total_Fees = -1;
            const std::size_t boxesBefore = seen.seen.size();
            const std::size_t boxesAfter = boxesBefore + (c.fee < 0 ? 1 : 0);
            const auto done = [&] {
                return seen.seen.size() == boxesAfter && !QApplication::activeModalWidget() &&
                       !app->status().isVisible() && starts >= 1;
            };
            if (way == Way::Button) {
                ASSERT_TRUE(clickOn(w, w.CMD_Start));
            } else if (way == Way::Return) {
                ASSERT_TRUE(returnKey.tapped());
            } else {
                ASSERT_TRUE(returnKey.down());
                ASSERT_TRUE(waitInEventLoop(done));
                // Ten repeats more after the run or the box, each of which would start again.
                const int repeats = keys.presses + 10;
                ASSERT_TRUE(waitInEventLoop([&] { return keys.presses >= repeats; })) << keys.presses << " presses";
                ASSERT_TRUE(returnKey.up());
            }
            ASSERT_TRUE(waitInEventLoop(done)) << starts << " starts, " << seen.seen.size() - boxesBefore << " boxes";
            ASSERT_TRUE(backIn(w));
            EXPECT_EQ(starts, 1);
            ASSERT_EQ(seen.seen.size(), boxesAfter);
            if (c.fee >= 0) {
                EXPECT_EQ(app->tradingSystems.lastBacktest.statistics.HS_Total_Fees, 2 * c.fee + 2 * saleFee);
                EXPECT_EQ(w.Value_Label("Label_HS_TRADE_FEES")->text(),
                          QString::number(2 * c.fee + 2 * saleFee, 'f', 2));
            } else {
                EXPECT_EQ(app->tradingSystems.lastBacktest.statistics.HS_Total_Fees, -1) << "nothing booked";
                const SeenBox& box = seen.seen.back();
                EXPECT_EQ(box.title,
                          c.ambiguous ? app->texts.Msg_Box_Ambiguous_Header : app->texts.Msg_Box_Not_A_Number_Header);
                EXPECT_TRUE(box.prompt.contains(boxName)) << qPrintable(box.prompt);
                EXPECT_TRUE(box.prompt.contains("\"" + text + "\"")) << qPrintable(box.prompt);
                EXPECT_TRUE(box.prompt.contains(QString::fromLatin1(c.named))) << qPrintable(box.prompt);
            }
            EXPECT_EQ(w.Text_HS_KAUFGebühr->text(), text) << "the box keeps what was typed";
        }
    }
    screenPicture("trading_system_window_fee_typed_key_by_key");
}

// The screener's KAMA criterion alone over the price folder, its choice box typed into key by
// key: "steigendx" is refused by the real box naming the box ("KAMA (14)") with the text, and
// nothing is filtered; "steigend" filters as "Steigend" from the box's list and the box shows
// "Steigend", and "GRÖSSER SCHLUSS" and "GRÖẞER SCHLUSS" as "größer Schluss". Before, both
// filtered silently: "steigendx" and "steigend" let no share pass; later "GRÖSSER" was refused.
TEST_F(UnderWindowManager, AChoiceTypedIntoTheScreenerIsTakenInAnyCaseOrRefusedNamingItsBox) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = realBoxes();
    started();
    openFramed(windowopeners::screener(*app));
    Frm_FILTER& w = app->filter();
    ASSERT_NO_FATAL_FAILURE(chooseKamaAlone(w));
    ASSERT_EQ(w.Combo_KAMA->currentText(), "Steigend");
    ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
    ASSERT_TRUE(backIn(w));
    ASSERT_TRUE(seen.seen.empty()) << qPrintable(seen.seen.front().prompt);
    const QStringList rising = app->screener.results.Filter_Working_List;
    const QString passed = w.Label_KAMA_OUTPUT->text();
    ASSERT_FALSE(rising.isEmpty());

    ASSERT_TRUE(typedOver(w, w.Combo_KAMA, characters("steigendx"), kQuickly, Typed::AsText));
    EXPECT_EQ(w.Combo_KAMA->currentText(), "steigendx");
    w.Label_KAMA_OUTPUT->setText("17");
    ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 1 && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(backIn(w));
    EXPECT_EQ(seen.seen[0].title, app->texts.Msg_Box_Not_An_Operand_Header);
    EXPECT_TRUE(seen.seen[0].prompt.contains("\"steigendx\"")) << qPrintable(seen.seen[0].prompt);
    EXPECT_TRUE(seen.seen[0].prompt.contains("\"" + w.Check_KAMA->text() + "\"")) << qPrintable(seen.seen[0].prompt);
    EXPECT_EQ(w.Label_KAMA_OUTPUT->text(), "17");
    EXPECT_EQ(w.Combo_KAMA->currentText(), "steigendx");

    // An entry typed in another case filters as the entry picked from the list, and the box
    // shows it as the list writes it: letter by letter ("steigend"), and with "ß" written as
    // "SS" or as the capital sharp s ("GRÖSSER SCHLUSS", "GRÖẞER SCHLUSS": the letters of
    // "größer Schluss" once fully case folded; before, "GRÖSSER" was refused).
    w.Combo_KAMA->setCurrentIndex(w.Combo_KAMA->findText(QString::fromUtf8("größer Schluss")));
    ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
    ASSERT_TRUE(backIn(w));
    ASSERT_EQ(seen.seen.size(), 1u);
    const QStringList aboveTheClose = app->screener.results.Filter_Working_List;
    const QString passedAbove = w.Label_KAMA_OUTPUT->text();
    const struct {
        const char* typed;
        const char* shown;
        const QStringList& passes;
        const QString& count;
    } typings[] = {
        {"steigend", "Steigend", rising, passed},
        {"GRÖSSER SCHLUSS", "größer Schluss", aboveTheClose, passedAbove},
        {"GRÖẞER SCHLUSS", "größer Schluss", aboveTheClose, passedAbove},
        {"größer schluss", "größer Schluss", aboveTheClose, passedAbove},
    };
    // The letters of a German keyboard, on keys of their own.
    const LettersOnKeys german({{QChar(0xF6), QChar(0xD6)}, {QChar(0xDF), QChar(0x1E9E)}});
    ASSERT_TRUE(german.bound());
    for (const auto& typing : typings) {
        SCOPED_TRACE(typing.typed);
        const QString typed = QString::fromUtf8(typing.typed);
        ASSERT_TRUE(typedOver(w, w.Combo_KAMA, characters(typed), kQuickly, Typed::AsText));
        EXPECT_EQ(w.Combo_KAMA->currentText(), typed);
        w.Label_KAMA_OUTPUT->setText("17");
        ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
        ASSERT_TRUE(backIn(w));
        EXPECT_EQ(seen.seen.size(), 1u);
        EXPECT_EQ(w.Combo_KAMA->currentText(), QString::fromUtf8(typing.shown));
        EXPECT_EQ(app->screener.results.Filter_Working_List, typing.passes);
        EXPECT_EQ(w.Label_KAMA_OUTPUT->text(), typing.count);
    }
    screenPicture("screener_choice_typed_in_lower_case");
}

// The screener run with a click, its choice box typed into key by key, run again, and so on:
// after each run the screener has the keyboard again with the focus on its run button, the
// keys typed next reach the box, and at last a Space right after a run runs it again, and a
// Space held on the button (the X server's repeats) runs it once. Before,
// on a busy machine, the keys typed after a run were often lost until the user clicked: the
// window manager showed the run's progress window only after the run had hidden it, and the
// toolkit took the hidden window for the active one (platform/gui/HiddenWindowActivation.h).
// And the run button, disabled while it ran, handed the focus to "Ergebnis übernehmen", which
// a Space after the run pressed.
TEST_F(UnderWindowManager, KeysTypedAfterAScreenerRunReachTheScreener) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    WatchedBoxes& seen = realBoxes();
    started();
    openFramed(windowopeners::screener(*app));
    Frm_FILTER& w = app->filter();
    ASSERT_NO_FATAL_FAILURE(chooseKamaAlone(w));
    for (const char* typed : {"fallend", "steigend", "fallend", "steigend"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
        ASSERT_TRUE(backIn(w));
        EXPECT_EQ(focused(), w.CMD_FILTER) << focusNamed();
        ASSERT_TRUE(typedOver(w, w.Combo_KAMA, characters(typed), kQuickly, Typed::AsText));
        EXPECT_EQ(w.Combo_KAMA->currentText(), typed);
    }
    ASSERT_TRUE(clickOn(w, w.CMD_FILTER));
    ASSERT_TRUE(backIn(w));
    ASSERT_EQ(focused(), w.CMD_FILTER) << focusNamed();
    w.Label_KAMA_OUTPUT->setText("17");
    ASSERT_TRUE(typedAtTheServer({QStringLiteral("space")}, kQuickly));
    EXPECT_TRUE(waitFor([&] { return w.Label_KAMA_OUTPUT->text() != "17"; })) << focusNamed();
    EXPECT_TRUE(backIn(w));
    EXPECT_EQ(focused(), w.CMD_FILTER) << focusNamed();
    EXPECT_TRUE(w.isVisible());

    // Space held on the run button, with the X server's own repeats: one run.
    int runs = 0;
    const testsupport::ShowWatch progressShown(app->status(), [&] { ++runs; });
    KeysSeen spaces("space");
    KeyAtTheServer space(QStringLiteral("space"));
    ASSERT_TRUE(space.down());
    EXPECT_TRUE(waitInEventLoop([&] { return spaces.presses >= 10; })) << spaces.presses << " presses";
    ASSERT_TRUE(space.up());
    ASSERT_TRUE(waitInEventLoop([&] { return spaces.releases > 0; }));
    EXPECT_TRUE(backIn(w));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(focused(), w.CMD_FILTER) << focusNamed();
    EXPECT_TRUE(seen.seen.empty()) << qPrintable(seen.seen.front().prompt);
}

// The progress window of a run or a request wait that ends before the window manager has
// shown it (a run of a few shares, or any run while the manager is busy: the window is
// hidden again within the same turn of the event loop), five times over: the trading-system
// window keeps the keyboard, and each text typed after it reaches its box. Before, most
// times the toolkit took the hidden progress window for the active one once the manager
// showed it late, no window of the program was active and the keys typed were lost.
TEST_F(UnderWindowManager, AProgressWindowGoneBeforeTheWindowManagerShowedItLeavesTheKeysWhereTheyWere) {
    ASSERT_FALSE(xdotool().isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    startedShowing("AAPL");
    openFramed(windowopeners::tradingSystems(*app));
    Frm_SIMULATION& w = app->simulation();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &w; })) << focusNamed();
    Frm_STATUS& progress = app->status();
    const struct {
        const char* what;
        std::function<void()> run;
    } endings[] = {
        {"a run finished at once",
         [&] {
             (void)progress.Batch_Progress(QStringLiteral("Backtests"));
             progress.Finish_Batch();
         }},
        {"a run done at its first report",
         [&] { (void)progress.Batch_Progress(QStringLiteral("Backtests"))(1, 1); }},
        {"a request's wait",
         [&] {
             progress.Begin_Request_Wait(QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1: AAPL"));
             progress.End_Request_Wait();
         }},
    };
    for (const auto& ending : endings) {
        for (int time = 1; time <= 5; ++time) {
            SCOPED_TRACE(std::string(ending.what) + ", time " + std::to_string(time));
            ending.run();
            ASSERT_TRUE(waitFor([&] { return !progress.isVisible(); }));
            const QString typed = QString::number(time * 1000);
            ASSERT_TRUE(typedOver(w, w.TXT_Startkapital, characters(typed), kQuickly, Typed::AsText)) << focusNamed();
            EXPECT_EQ(w.TXT_Startkapital->text(), typed);
        }
    }
}
