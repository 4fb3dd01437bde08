#pragma once
// The realtime quote board "Realtime-Daten (Automat. Aktualisierung)": the shares of one
// portfolio, 30 rows at a time from the scroll position, with their current quotes from
// the quote service, refreshed every 60 seconds while it is shown and on request. A click
// on a row's symbol hides the board (its ticks stop) and draws the share; showing the board
// again starts them again. The portfolio picture switches to the portfolio selection.
//
// The rows are the shares of the portfolio the board names (its combo's choice, or the
// current portfolio it opened with): every refresh reads that portfolio's list file, never
// the list in memory, which the tree and the other windows load anew. A row below the
// list's end is emptied; a row a refresh did not reach (the user's "Abbrechen", a tick given
// up) shows its symbol only, as a row without an answer does: no row keeps a quote of an
// earlier refresh.
//
// A tick asks without taking the user's input: its rows are asked one after the other
// without waiting (platform::TimerRequest), the board's line says that it is asking, and
// each row shows its answer when it comes; no second tick starts while one is under way,
// and a tick's answers are dropped when the board is hidden or closed, the user asks
// ("Realtime"), another portfolio is chosen or the scroll bar moved. The user's "Realtime"
// waits for its answers with the progress window and its "Abbrechen", which ends the
// refresh without a word and without stopping the ticks.
//
// After a refresh whose quote service gave no answer at all, or gave no row a quote it
// could take, the ticks stop until the user's "Realtime" gets one. A share the service
// answered with an error, or gave nothing, stops nothing: its row says so where the name
// would stand ("HTTP-Fehler 500", "Keine Antwort"), the other rows are asked on, and the
// next tick asks for it again. The caption says what the timer does: "(Automat.
// Aktualisierung)" only while it ticks. The board's line (Label_NO_INTERNET) says what the
// last refresh met: no connection, a service that did not answer (it let the request run
// to its time-out, or the user cancelled the wait), shares answered with an error or not
// at all, answers it could not read or refused for their names. A tick shows no message
// box (it is no user's action); the user's "Realtime" gets the program's messages as every
// command does.
#include <QWidget>
#include <array>
#include <optional>

#include "marketdata/QuoteService.h"
#include "marketdata/RealtimeBoard.h"
#include "marketdata/gui/PortfolioWindowsHost.h"
#include "platform/Services.h"
#include "platform/TimerRequest.h"

class ClickableLabel;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

class Frm_REALTIME : public QWidget {
    Q_OBJECT
public:
    Frm_REALTIME(const PortfolioWindowModules& modules, PortfolioWindowsHost& host);
    ~Frm_REALTIME() override;

    // The load: texts, the scroll bar, the rows cleared, the portfolio list and the current
    // portfolio; the timer runs from here on.
    void Form_Load();
    void Apply_Language_Texts_Frm_REALTIME(const QString& languageFilePath);

    void Combo_Index_Click();
    // CMD_REALTIME: the user's refresh, waited for.
    void Refresh_Quotes();
    // A tick of Timer_Realtime: the refresh asked without waiting (a tick while another
    // action or tick runs waits for the next one).
    void Timer_Realtime_Timer();
    void Label_Symbol_Click(int row);
    void IMG_Portfolio_Click();

    using Row = std::array<QLabel*, marketdata::kRealtimeRows>;
    QComboBox* Combo_Index;
    QLabel* Label_INDEX;
    ClickableLabel* IMG_Portfolio;
    QLabel* Image1;
    QLabel* Label_HEADER_NAME;
    QLabel* Label_HEADER_SYMBOL;
    QLabel* Label_HEADER_QUOTE;
    QLabel* Label_HEADER_CHANGE;
    QLabel* Label_HEADER_TIME;
    QLabel* Label_HEADER_BID;
    QLabel* Label_HEADER_ASK;
    QLabel* Label_HEADER_RANGE;
    Row Label_Name;
    std::array<ClickableLabel*, marketdata::kRealtimeRows> Label_Symbol;
    Row Label_Last_Value;
    Row Label_LAST_CHG;
    Row Label_Date;
    Row Label_BID;
    Row Label_ASK;
    Row Label_Vol;
    QScrollBar* VScroll_Realtime;
    QTimer* Timer_Realtime;
    QPushButton* CMD_REALTIME;
    QPushButton* CMD_Close;
    QLabel* Label_NO_INTERNET;
    QLabel* IMG_NO_INTERNET;

signals:
    // "Schliessen", the close box or the portfolio picture unloaded the board.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Create_Controls();
    void Set_Up_Scroll_Bar(int count);
    // The entries of the board's portfolio's list file as it is now (nullopt: no such file).
    std::optional<QStringList> Board_List() const;
    // A refresh's rows: the scroll bar set up for the list, the symbols from its position
    // (at most 30); the rows below them emptied.
    QStringList Rows_Of(const QStringList& list);
    // The rows from 'from' on that a refresh did not reach show their symbols only.
    void Show_Rows_Not_Reached(int from, const QStringList& symbols);
    void Clear_Rows(bool baseColours);
    void Clear_Row(int row, bool baseColours);
    void Show_Row(int row, const QString& symbol, const marketdata::RealtimeRowUpdate& update);
    // What a refresh met: the line, and the ticks stopped when it stops them.
    void Refresh_Done(const marketdata::RealtimeRefresh& refresh);
    // The line and its mark after a refresh.
    void Show_Refresh_Line(const marketdata::RealtimeRefresh& refresh);
    // The caption: the language file's while the timer ticks, Txt_Realtime_Not_Updating
    // while it does not.
    void Show_Updating_State();
    // The tick's refresh: the next row asked, a row's answer taken.
    void Ask_Next_Row();
    void Take_Row(int row, const QString& symbol, const platform::HttpAnswer& answer);
    // The tick's refresh under way ends unfinished: its answers are dropped.
    void Drop_Tick();

    PortfolioWindowModules modules_;
    PortfolioWindowsHost& host_;
    // The last refresh met a service that gave no answer (every tick would wait a whole
    // time-out again), or got no quote it could take: the ticks wait for the user.
    bool paused_ = false;
    // The portfolio the board names: set at the load and by a choice in Combo_Index (whose
    // text may meanwhile hold what the user is typing).
    QString portfolioName_;
    // A tick's refresh under way: its rows' symbols from the scroll position, the row asked
    // now.
    struct TickRefresh {
        int first = 0;
        QStringList symbols;
        int next = 0;
        marketdata::RealtimeRefresh met;
    };
    std::optional<TickRefresh> tick_;
    platform::TimerRequest tickRequest_;
    // The texts the language file gave the caption and Label_NO_INTERNET.
    QString updatingCaption_ = QStringLiteral("Realtime-Daten (Automat. Aktualisierung)");
    QString noConnectionText_ = QStringLiteral("Keine Internet-Verbindung verfügbar!");
};
