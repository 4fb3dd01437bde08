#pragma once
// The realtime quote board "Realtime-Daten (Automat. Aktualisierung)": the shares of one
// portfolio, 30 rows at a time from the scroll position, with their current quotes from
// the quote service, refreshed every 60 seconds and on request. A click on a row's symbol
// hides the board (its timer stopped) and draws the share; the portfolio picture switches
// to the portfolio selection. The timer stands still while a refresh runs. After a refresh
// whose quote service gave no answer, or gave no row a quote it could take, the ticks ask
// nothing until the user's "Realtime" gets one; meanwhile the caption says that the board
// does not update itself. The board's line (Label_NO_INTERNET) says what the last refresh
// met: no connection, a service that did not answer (it let the request run to its
// time-out, or the user cancelled the wait), answers it could not read or refused for
// their names. A tick shows no message box (its refresh is no user's action); the user's
// "Realtime" gets the program's messages as every command does.
#include <QWidget>
#include <array>

#include "marketdata/QuoteService.h"
#include "marketdata/RealtimeBoard.h"
#include "marketdata/gui/PortfolioWindowsHost.h"
#include "platform/Services.h"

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
    // CMD_REALTIME and every tick of Timer_Realtime (a tick while another action runs
    // waits for the next one).
    void Refresh_Quotes();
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

private:
    void Create_Controls();
    void Set_Up_Scroll_Bar();
    void Clear_Rows(bool baseColours);
    void Clear_Row(int row, bool baseColours);
    void Show_Row(int row, const QString& symbol, const marketdata::RealtimeRowUpdate& update);
    void Refresh(platform::MessageBoxService::Started by);
    // The line and its mark after a refresh.
    void Show_Refresh_Line(const marketdata::RealtimeRefresh& refresh);
    // The caption: the language file's, or Txt_Realtime_Not_Updating while the ticks wait
    // for the user.
    void Show_Updating_State();

    PortfolioWindowModules modules_;
    PortfolioWindowsHost& host_;
    // The last refresh met a service that gave no answer (every tick would block the
    // program for a whole time-out again), or got no quote it could take.
    bool paused_ = false;
    // The texts the language file gave the caption and Label_NO_INTERNET.
    QString updatingCaption_ = QStringLiteral("Realtime-Daten (Automat. Aktualisierung)");
    QString noConnectionText_ = QStringLiteral("Keine Internet-Verbindung verfügbar!");
};
