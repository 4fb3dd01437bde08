#pragma once
// The single-share realtime window "Realtime-Data": the current quote of the main window's
// current share (read again at every refresh), refreshed every 2 seconds: last price,
// change, percentage, bid, ask, volume, trend, time of the last trade and a live candle of
// the day.
//
// A tick asks without taking the user's input (platform::TimerRequest) and shows the
// answer when it comes; a tick that finds the last one's request still under way starts
// none and says in the name line that the window is asking. An answer for a share that is
// no longer the current one is dropped (the next tick asks for the current share), and
// so is one that comes after the window was closed. A refresh whose quote service gave no
// answer at all stops the timer and says so in the name line, without a message box: the
// window asks again when it is opened again. A service that answered the share with an
// error or gave it nothing (an empty answer, a connection closed unanswered) is said in the
// name line too ("HTTP-Fehler 500", "Keine Antwort"), and the ticks go on. An answer that
// came but could not be read (or was refused for its name) is said in the name line in the
// realtime board's words; the share is not asked again while the main window shows it
// (each tick would log the same failure) or until the window is opened again.
#include <QWidget>

#include "marketdata/RealtimeSingleStock.h"
#include "marketdata/gui/PortfolioWindowsHost.h"
#include "platform/TimerRequest.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class Frm_RT_SINGLE_STOCK : public QWidget {
    Q_OBJECT
public:
    Frm_RT_SINGLE_STOCK(const PortfolioWindowModules& modules, PortfolioWindowsHost& host);

    // The load: texts, then the timer starts; the first refresh comes with its first tick.
    void Form_Load();
    // The window above the others (the chart's realtime button, a tile of the tile map).
    // Opening it is the user asking for quotes: a refresh stopped for want of an answer
    // runs again from the next tick.
    void Show_Window();
    void Apply_Language_Texts_Frm_RT_SINGLE_STOCK(const QString& languageFilePath);
    // CMD_REALTIME (invisible): the refresh, waited for. When the service gives no answer,
    // the full-name line says so and that the timer stopped.
    void Refresh_Quote();
    // A tick of Timer_RT: the same refresh asked without waiting (a tick while another
    // action runs waits for the next one).
    void Timer_RT_Timer();

    QLabel* Label_TICKER;
    QLabel* Label_FULLNAME;
    QLabel* Label_RT_PRICE;
    QLabel* Label_RT_PRICE_CHANGE;
    QLabel* Label_RT_PCT_CHANGE;
    QLabel* Label_RT_ASK;
    QLabel* Label_RT_BID;
    QLabel* Label_RT_VOLUME;
    QLabel* Label_RT_TREND;
    QLabel* Label_RT_TIME;
    QLabel* Label_RT_DAY_HIGH;
    QLabel* Label_RT_DAY_LOW;
    QLabel* Label_RT_DAY_OPEN;
    QFrame* Line_Docht_Oben;
    QFrame* Shape_RT_CANDLE;
    QFrame* Line_Docht_Unten;
    QTimer* Timer_RT;
    QPushButton* CMD_REALTIME;
    QPushButton* CMD_Close;

    // The candle's fill (the program's colour number).
    int Candle_Fill_Colour() const { return candleFill_; }

signals:
    // "Schliessen" or the close box unloaded the window.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Create_Controls();
    void Show_Candle(const marketdata::SingleStockCandle& candle);
    void Set_Candle_Fill(int colour);
    // What the quote service holds for the symbol after a refresh; a service that gave no
    // answer stops the timer, an answer that could not be taken holds the share.
    void Show_Quote(const QString& symbol);

    PortfolioWindowModules modules_;
    PortfolioWindowsHost& host_;
    int candleFill_ = 0xFFFFFF;
    platform::TimerRequest tickRequest_;
    // The share whose last answer could not be taken: the ticks do not ask for it again.
    QString heldShare_;
};
