// The quote windows as a user works them on a laptop's screen under a window manager, with
// the stand-in quote service and the program's real message boxes: the realtime board shows
// the shares of the portfolio it names while the tile map and the tree load others; in
// English, the board's "Abbrechen" is said as nothing the service did, and the key figures of
// an answer that cannot be read say so; the single-share window says what it could not read
// and, after an absurd quote, the screen shows it as it draws itself; in German and in
// English, one share the service answers with an error or nothing is said as what came, in
// its row of the board and in the box of its key figures, never as a missing connection.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

#include "KeysAtTheServer.h"
#include "UnderWindowManager.h"
#include "marketdata/gui/Frm_PORTFOLIO_AUSWAHL.h"
#include "marketdata/gui/Frm_Portfolio_Heatmap.h"
#include "marketdata/gui/Frm_REALTIME.h"
#include "marketdata/gui/Frm_RT_SINGLE_STOCK.h"
#include "platform/gui/ClickableLabel.h"
#include "platform/gui/Frm_STATUS.h"
#include "shell/gui/PictureCommand.h"
#include "support/CannedQuoteService.h"
#include "support/LocalHttpServer.h"
#include "support/WhileWaiting.h"

using testsupport::CannedAnswer;
using testsupport::CannedQuoteService;

namespace {

const QByteArray kRowCodes = "k1nb3b2k2";
const QByteArray kSingleCodes = "t1l1c1p2b3b2ovmnt7";
const QByteArray kQuickCodes = "l1c1p2";

QByteArray rowLine(const QString& symbol, const char* price) {
    return "\"4:00pm - <b>" + QByteArray(price) + "</b>\",\"" + symbol.toUtf8() + " Inc\",10,14,\"N/A - +1.23%\"\r\n";
}

QByteArray listFile(const QStringList& symbols) { return (symbols.join("\r\n") + "\r\n").toUtf8(); }

// The user clicks into the box, opens its list with Alt+Down, types the entry's name (the
// list goes to it) and takes it with Return, key by key at the X server. (Typed into the box
// itself, a name that is the box's current entry, while the box shows another text, would be
// no choice.)
void chooseInList(QWidget& window, QComboBox* box, const QString& entry) {
    ASSERT_TRUE(clickedInto(window, box));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(typedAtTheServer({"alt+Down"}, 20));
    ASSERT_TRUE(waitFor([&] { return list->isVisible(); })) << "the list of " << qPrintable(box->objectName());
    ASSERT_TRUE(typedTextAtTheServer(entry, 20));
    ASSERT_TRUE(waitFor([&] { return list->currentIndex().data().toString() == entry; }))
        << qPrintable(list->currentIndex().data().toString());
    ASSERT_TRUE(typedAtTheServer({"Return"}, 20));
    ASSERT_TRUE(waitFor([&] { return !list->isVisible() && box->currentText() == entry; }))
        << qPrintable(box->currentText());
}

// The window brought to the front, as the user clicks its frame.
void broughtBack(QWidget& window) {
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &window; }));
}

// The rows of the board: symbol, name and last price of each share in order, nothing below.
::testing::AssertionResult boardShows(const Frm_REALTIME& board, const QStringList& symbols, const QString& price) {
    for (int k = 0; k < marketdata::kRealtimeRows; ++k) {
        const QString symbol = symbols.value(k);
        const QString shown[] = {board.Label_Symbol[k]->text(), board.Label_Name[k]->text(),
                                 board.Label_Last_Value[k]->text()};
        const QString wanted[] = {symbol, symbol.isEmpty() ? QString() : symbol + " Inc",
                                  symbol.isEmpty() ? QString() : price};
        for (int c = 0; c < 3; ++c)
            if (shown[c] != wanted[c])
                return ::testing::AssertionFailure() << "row " << k << " shows \"" << qPrintable(shown[c])
                                                     << "\" for \"" << qPrintable(wanted[c]) << '"';
    }
    return ::testing::AssertionSuccess();
}

// The user opens the portfolio selection from the main window, clicks the share in the list
// of all shares and its "i" (the key figures).
void askKeyFiguresOf(UnderWindowManager& t, Frm_MAIN& window, const QString& symbol) {
    broughtBack(window);
    t.openFramed({"portfolio selection", [&]() -> QWidget& {
                      EXPECT_TRUE(clickOn(window, window.IMG_Portfolio));
                      return t.app->portfolioAuswahl();
                  }});
    Frm_PORTFOLIO_AUSWAHL& selection = t.app->portfolioAuswahl();
    const QList<QListWidgetItem*> share = selection.List_Stocks_All->findItems(symbol, Qt::MatchExactly);
    ASSERT_EQ(share.size(), 1);
    ASSERT_TRUE(clickOn(selection, selection.List_Stocks_All->viewport(),
                        selection.List_Stocks_All->visualItemRect(share[0]).center()));
    ASSERT_EQ(selection.List_Stocks_All->currentItem(), share[0]);
    ASSERT_TRUE(clickOn(selection, selection.IMG_Info_zur_Aktie1));
}

// A run of the user against a service that answers every share but one: the board's share
// W3 and the key figures of ERR get what the case gives them, and the board and the box of
// the key figures say it in the language of the case.
struct OneShareFails {
    const char* language;  // the setting "Sprache"
    CannedAnswer boardAnswer;
    QString row, line;  // what the board says in W3's row and in its line
    CannedAnswer keyFiguresAnswer;
    QString keyFiguresTitle, keyFiguresPrompt;
    const char* picture;
};

// The board of ^WALK (8 shares): the user's "Realtime" and a tick show every other share's
// quote, W3's row and the board's line say what the service gave W3, no box comes, and the
// board goes on updating itself (its caption says so), asking for W3 again at each tick. The
// "i" of the portfolio selection for ERR, right after the program's connection test reached
// the service, says what the service gave ERR. Both said that there was no internet
// connection, and the board paused.
void sayWhatTheServiceGaveTheShare(UnderWindowManager& t, const OneShareFails& c) {
    WatchedBoxes& seen = t.realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    QStringList walk;
    for (int k = 0; k < 8; ++k) walk.append(QStringLiteral("W%1").arg(k));
    t.folder.writeFile("DATA/PORTFOLIOS/^WALK.List", listFile(walk));
    t.folder.writeFile("DATA/Kurse/ERR.csv", "2012/01/04,10,10.5,9.5,10.2,1000\r\n");
    const auto quotesAt = [&](const char* price) {
        for (const QString& symbol : walk) service.setQuoteLine(symbol, kRowCodes, rowLine(symbol, price));
        service.setQuote("W3", kRowCodes, c.boardAnswer);
    };
    const auto requestsFor = [&](const QString& symbol) {
        int n = 0;
        for (const auto& request : server.requests()) n += request.queryValue("s") == symbol ? 1 : 0;
        return n;
    };
    quotesAt("11");
    service.setQuote("ERR", "ret8j4j1a2n", c.keyFiguresAnswer);
    service.pointSettingsAt(t.context().store);
    t.context().settings.Save_Setting("_Programm", "Sprache", c.language);
    t.context().Use_Service_Connection_Test();
    Frm_MAIN& window = t.started();
    t.clickInTree(window, {"^WALK"});
    t.openFramed(t.realtimeBoard());
    Frm_REALTIME& board = t.app->realtime();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &board; }));
    const QString updating = board.windowHandle()->title();
    QLabel* line = board.Label_NO_INTERNET;
    // The rows: every share but W3 with its quote at 'price', W3 with what it met.
    const auto rowsShow = [&](const char* price) -> ::testing::AssertionResult {
        for (int k = 0; k < marketdata::kRealtimeRows; ++k) {
            const QString symbol = walk.value(k);
            const bool quoted = !symbol.isEmpty() && k != 3;
            const QString shown[] = {board.Label_Symbol[k]->text(), board.Label_Name[k]->text(),
                                     board.Label_Last_Value[k]->text()};
            const QString wanted[] = {symbol,
                                      k == 3   ? c.row
                                      : quoted ? symbol + " Inc"
                                               : QString(),
                                      quoted ? QString(price) : QString()};
            for (int column = 0; column < 3; ++column)
                if (shown[column] != wanted[column])
                    return ::testing::AssertionFailure() << "row " << k << " shows \"" << qPrintable(shown[column])
                                                         << "\" for \"" << qPrintable(wanted[column]) << '"';
        }
        return ::testing::AssertionSuccess();
    };

    ASSERT_TRUE(clickOn(board, board.CMD_REALTIME));
    ASSERT_TRUE(t.backIn(board));
    EXPECT_TRUE(rowsShow("11"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->toolTip(), c.line);
    EXPECT_EQ(line->text(), c.line);
    EXPECT_FALSE(board.IMG_NO_INTERNET->isVisible());
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    EXPECT_EQ(board.windowHandle()->title(), updating);
    EXPECT_LE(board.Label_Name[3]->fontMetrics().horizontalAdvance(c.row), board.Label_Name[3]->width());
    EXPECT_TRUE(seen.seen.empty());
    screenPicture(QStringLiteral("realtime_board_one_share_%1").arg(c.picture));

    // The ticks go on and ask for W3 again.
    quotesAt("12");
    const int asked = requestsFor("W3");
    board.Timer_Realtime->setInterval(100);
    ASSERT_TRUE(waitFor([&] {
        return requestsFor("W3") > asked && board.Label_Last_Value[7]->text() == "12" && line->text() == c.line;
    })) << qPrintable(line->text());
    EXPECT_TRUE(rowsShow("12"));
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    EXPECT_EQ(board.windowHandle()->title(), updating);
    EXPECT_TRUE(seen.seen.empty());
    board.Timer_Realtime->setInterval(marketdata::kRealtimeRefreshMs);
    board.close();

    ASSERT_NO_FATAL_FAILURE(askKeyFiguresOf(t, window, "ERR"));
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 1; }));
    EXPECT_EQ(seen.seen[0].title, c.keyFiguresTitle);
    EXPECT_EQ(seen.seen[0].prompt, c.keyFiguresPrompt);
    EXPECT_GT(seen.seen[0].seen, 0.9);
}

// What the screen shows of the window's inside.
QImage onTheScreen(const QWidget& window) {
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), window.width(), window.height()).toImage();
}

}  // namespace

// The board opened on ^WALK (8 shares). The tile map's box chooses ^BIG (4 shares), whose
// tiles it shows: the board's "Realtime" still shows ^WALK's eight shares, each with the
// quote just asked (it showed ^BIG's four under "^WALK" and kept ^WALK's quotes of before in
// rows 4 to 7). The board's box chooses ^BIG and the tree loads ^WALK: the board shows
// ^BIG's four shares and nothing below them.
TEST_F(UnderWindowManager, TheRealtimeBoardShowsThePortfolioItNamesWhenTheTileMapAndTheTreeLoadOthers) {
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    QStringList walk, big;
    for (int k = 0; k < 8; ++k) walk.append(QStringLiteral("W%1").arg(k));
    for (int k = 0; k < 4; ++k) big.append(QStringLiteral("B%1").arg(k));
    folder.writeFile("DATA/PORTFOLIOS/^WALK.List", listFile(walk));
    folder.writeFile("DATA/PORTFOLIOS/^BIG.List", listFile(big));
    const auto quotesAt = [&](const char* price) {
        for (const QString& symbol : walk + big) {
            service.setQuoteLine(symbol, kRowCodes, rowLine(symbol, price));
            service.setQuoteLine(symbol, kQuickCodes, QByteArray(price) + ",+0.1,\"+1.00%\"\r\n");
        }
    };
    quotesAt("11");
    service.pointSettingsAt(context().store);
    Frm_MAIN& window = started();
    clickInTree(window, {"^WALK"});
    openFramed(realtimeBoard());
    Frm_REALTIME& board = app->realtime();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &board; }));
    EXPECT_EQ(board.Combo_Index->currentText(), "^WALK");
    ASSERT_TRUE(clickOn(board, board.CMD_REALTIME));
    EXPECT_TRUE(boardShows(board, walk, "11"));

    openFramed({"tile map", [&]() -> QWidget& {
                    EXPECT_TRUE(clickOn(window, window.CMD_Portfolio_HeatMap));
                    return app->portfolioHeatmap();
                }});
    Frm_Portfolio_Heatmap& map = app->portfolioHeatmap();
    ASSERT_NO_FATAL_FAILURE(chooseInList(map, map.Combo_Index, "^BIG"));
    ASSERT_EQ(app->portfolios.Portfolio_Symbols, big);
    ASSERT_TRUE(clickOn(map, map.CMD_SHOW));
    EXPECT_EQ(map.Lists().Share_List_Symbol.size(), 4);

    quotesAt("12");
    ASSERT_NO_FATAL_FAILURE(broughtBack(board));
    ASSERT_TRUE(clickOn(board, board.CMD_REALTIME));
    EXPECT_EQ(board.Combo_Index->currentText(), "^WALK");
    EXPECT_TRUE(boardShows(board, walk, "12"));
    screenPicture("realtime_board_of_its_portfolio_after_the_tile_map");

    ASSERT_NO_FATAL_FAILURE(chooseInList(board, board.Combo_Index, "^BIG"));
    broughtBack(window);
    clickInTree(window, {"^WALK"});
    ASSERT_EQ(app->portfolios.Portfolio_Symbols, walk);
    ASSERT_NO_FATAL_FAILURE(broughtBack(board));
    ASSERT_TRUE(clickOn(board, board.CMD_REALTIME));
    EXPECT_EQ(board.Combo_Index->currentText(), "^BIG");
    EXPECT_TRUE(boardShows(board, big, "12"));
    screenPicture("realtime_board_of_its_portfolio_after_a_tree_click");
}

// In English. The board's "Realtime" waits for a share whose service does not answer; the
// user ends the wait with "Abbrechen" of its progress window: no box, the board's line does
// not say that the service did not answer, the rows show their symbols only, and the board
// goes on updating itself (its caption says so). The "i" of the portfolio selection for a
// share whose answer is an error page says that the answer could not be read ("No internet
// connection" before, though the service had answered).
TEST_F(UnderWindowManager, InEnglishACancelIsNoSilentServiceAndAnAnswerThatCannotBeReadIsSaidAsSuch) {
    WatchedBoxes& seen = realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", "SLOW\r\nFOO\r\n");
    folder.writeFile("DATA/Kurse/ERR.csv", "2012/01/04,10,10.5,9.5,10.2,1000\r\n");
    service.setQuote("SLOW", kRowCodes, CannedAnswer::silence());
    service.setQuoteLine("FOO", kRowCodes, rowLine("FOO", "11"));
    service.setQuote("ERR", "ret8j4j1a2n", CannedAnswer::html("<html><body>Sorry, an error occurred.</body></html>"));
    service.pointSettingsAt(context().store);
    context().settings.Save_Setting("_Programm", "Sprache", "ENGLISH");
    Frm_MAIN& window = started();
    // Only the user's cancel ends the wait.
    app->http.setSettings(platform::HttpSettings{600000, 1 << 20, 5});
    clickInTree(window, {"^MINE"});
    openFramed(realtimeBoard());
    Frm_REALTIME& board = app->realtime();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &board; }));
    const QString updating = board.windowHandle()->title();
    EXPECT_EQ(updating, "Realtime quotes (updated automatically)");

    Frm_STATUS& status = app->status();
    bool abbrechenClicked = false;
    testsupport::PostedWork user([&] {
        if (!framed(status) || seenOnScreen(status) <= 0.9) return user.post();
        screenPicture("realtime_board_waiting_in_english");
        abbrechenClicked = clickOn(status, status.CMD_Abbrechen);
    });
    const testsupport::ShowWatch shown(status, [&] { user.post(); });
    ASSERT_TRUE(clickOn(board, board.CMD_REALTIME));
    EXPECT_TRUE(abbrechenClicked);
    ASSERT_TRUE(backIn(board));
    EXPECT_TRUE(seen.seen.empty());
    EXPECT_FALSE(board.Label_NO_INTERNET->isVisible()) << qPrintable(board.Label_NO_INTERNET->text());
    EXPECT_NE(board.Label_NO_INTERNET->text(), app->texts.Txt_Realtime_No_Answer);
    EXPECT_EQ(board.Label_Symbol[0]->text(), "SLOW");
    EXPECT_EQ(board.Label_Symbol[1]->text(), "FOO");
    EXPECT_EQ(board.Label_Last_Value[1]->text(), "");
    EXPECT_TRUE(board.Timer_Realtime->isActive());
    EXPECT_TRUE(waitFor([&] { return board.windowHandle()->title() == updating; }))
        << qPrintable(board.windowHandle()->title());
    screenPicture("realtime_board_after_abbrechen_in_english");
    board.close();

    ASSERT_NO_FATAL_FAILURE(askKeyFiguresOf(*this, window, "ERR"));
    ASSERT_TRUE(waitFor([&] { return seen.seen.size() == 1; }));
    EXPECT_EQ(seen.seen[0].title, "Answer not taken");
    EXPECT_EQ(seen.seen[0].prompt, "Answer in an unknown format for: ERR");
    EXPECT_GT(seen.seen[0].seen, 0.9);
}

// In English. The single-share window opened from a tile shows IBM's quote. An absurd
// quote (prices beyond a single, a long name) comes, then IBM's quote again: the screen
// shows the window as it draws itself and as before the absurd quote, pixel for pixel (parts
// of the absurd quote's glyphs stayed, "IBMΓ"). An answer that cannot be read is said in the
// name line, whole (the window showed empty fields without a word).
TEST_F(UnderWindowManager, InEnglishTheSingleShareWindowSaysWhatItCouldNotReadAndIsDrawnWholeAfterAnAbsurdQuote) {
    WatchedBoxes& seen = realBoxes();
    testsupport::LocalHttpServer server;
    CannedQuoteService service{server};
    folder.writeFile("DATA/PORTFOLIOS/^MINE.List", "IBM\r\n");
    service.setQuoteLine("IBM", kQuickCodes, "185.5,+1.2,\"+0.65%\"\r\n");
    const QByteArray normal =
        "\"4:00pm\",185.5,+1.20,\"+0.65%\",185.4,185.6,184,123456,\"183 - 187\",\"IBM Corp\",\"\"\r\n";
    service.setQuoteLine("IBM", kSingleCodes, normal);
    service.pointSettingsAt(context().store);
    context().settings.Save_Setting("_Programm", "Sprache", "ENGLISH");
    Frm_MAIN& window = started();
    clickInTree(window, {"^MINE"});
    openFramed({"tile map", [&]() -> QWidget& {
                    EXPECT_TRUE(clickOn(window, window.CMD_Portfolio_HeatMap));
                    return app->portfolioHeatmap();
                }});
    Frm_Portfolio_Heatmap& map = app->portfolioHeatmap();
    ASSERT_TRUE(clickOn(map, map.CMD_SHOW));
    ASSERT_TRUE(map.PIECE[0]->text().startsWith("IBM"));
    openFramed({"single-share window", [&]() -> QWidget& {
                    EXPECT_TRUE(clickOn(map, map.PIECE[0]));
                    return app->rtSingleStock();
                }});
    Frm_RT_SINGLE_STOCK& single = app->rtSingleStock();
    single.Timer_RT->setInterval(100);
    const auto drawnAsItDrawsItself = [&] { return seenOnScreen(single) == 1.0; };
    ASSERT_TRUE(waitFor([&] { return single.Label_FULLNAME->text() == "IBM Corp"; }));
    ASSERT_TRUE(waitFor(drawnAsItDrawsItself));
    const QImage before = onTheScreen(single);
    screenPicture("single_share_window_before_an_absurd_quote");

    service.setQuoteLine("IBM", kSingleCodes,
                         "\"12:00pm\",1e39,+1e39,\"+1e300%\",-1e39,1e39,3e38,999999999999999999999999,"
                         "\"-3e38 - 3e38\",\"" +
                             QString(60, QChar(0x0393)).toUtf8() + "\",\"\"\r\n");
    ASSERT_TRUE(waitFor([&] { return single.Label_RT_PRICE->text() == "1e39"; }));
    screenPicture("single_share_window_at_an_absurd_quote");
    service.setQuoteLine("IBM", kSingleCodes, normal);
    ASSERT_TRUE(waitFor([&] { return single.Label_RT_PRICE->text() == "185.5"; }));
    EXPECT_TRUE(waitFor(drawnAsItDrawsItself)) << seenOnScreen(single);
    EXPECT_EQ(onTheScreen(single), before);
    screenPicture("single_share_window_after_an_absurd_quote");

    service.setQuote("IBM", kSingleCodes, CannedAnswer::html("<html><body>Sorry, an error occurred.</body></html>"));
    QLabel* name = single.Label_FULLNAME;
    ASSERT_TRUE(waitFor([&] { return name->text() == "Answer in an unknown format"; })) << qPrintable(name->text());
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    EXPECT_EQ(single.Label_RT_PRICE->text(), "");
    EXPECT_TRUE(waitFor(drawnAsItDrawsItself)) << seenOnScreen(single);
    EXPECT_TRUE(seen.seen.empty());
    screenPicture("single_share_window_answer_not_read_in_english");
}

// In German: the board's share answered by a closed connection, the key figures' by an error.
TEST_F(UnderWindowManager, OneSharesFailedAnswerIsSaidAsWhatCameNotAsAMissingConnection) {
    CannedAnswer dropped;
    dropped.dropConnection = true;
    sayWhatTheServiceGaveTheShare(
        *this, {"DEUTSCH", dropped, "Keine Antwort", QString::fromUtf8("Keine Antwort des Kursdienstes für: W3"),
                CannedAnswer::text("Internal error", 500), "Informationen zur Aktie",
                QString::fromUtf8("Fehlerantwort des Kursdienstes für: ERR (HTTP 500)"), "closed"});
}

// In English: the board's share answered with an error, the key figures' with nothing.
TEST_F(UnderWindowManager, InEnglishOneSharesFailedAnswerIsSaidAsWhatCameNotAsAMissingConnection) {
    sayWhatTheServiceGaveTheShare(
        *this, {"ENGLISH", CannedAnswer::text("Internal error", 500), "HTTP error 500",
                "Error answer of the quote service for: W3 (HTTP 500)", CannedAnswer::text(""), "About this share",
                "No answer of the quote service for: ERR", "error_in_english"});
}
