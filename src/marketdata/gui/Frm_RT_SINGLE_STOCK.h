#pragma once
// The single-share realtime window "Realtime-Data": the current quote of the main window's
// current share (read again at every refresh), refreshed every 2 seconds: last price,
// change, percentage, bid, ask, volume, trend, time of the last trade and a live candle of
// the day. The timer stands still while a refresh runs. A refresh whose quote service gave
// no answer stops the timer and says so: the window asks again when it is opened again.
#include <QWidget>

#include "marketdata/RealtimeSingleStock.h"
#include "marketdata/gui/PortfolioWindowsHost.h"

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
    // CMD_REALTIME (invisible) and every tick of Timer_RT (a tick while another action
    // runs waits for the next one). When the service gives no answer, the full-name line
    // says that no current prices came and the timer stays stopped.
    void Refresh_Quote();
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

    PortfolioWindowModules modules_;
    PortfolioWindowsHost& host_;
    int candleFill_ = 0xFFFFFF;
};
