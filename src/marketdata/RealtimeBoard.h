#pragma once
// The realtime quote board's rules (Frm_REALTIME): 30 rows at a time from the scroll
// position, the rows' base colours, the portfolio label it shows when it opens, and what
// its line says after a refresh.
#include <QString>
#include <QStringList>

#include "marketdata/IndexNames.h"
#include "marketdata/QuoteService.h"

class LanguageTexts;

namespace marketdata {

inline constexpr int kRealtimeRows = 30;
inline constexpr int kRealtimeRefreshMs = 60000;
inline constexpr int kBoardBackColour = 0xE0E0E0;    // light grey
inline constexpr int kBoardHeaderColour = 0x800000;  // dark blue (&H00800000)
inline constexpr int kBoardSymbolColour = 0xC00000;  // blue (&H00C00000)

// The scroll bar for a list of 'count' entries: visible with the range 0..count - 30 when
// the list has more than 30 entries, hidden (position 0) otherwise.
struct RealtimeScroll {
    bool visible = false;
    int maximum = 0;
};
RealtimeScroll Realtime_Scroll_For(int count);

// The number of rows a refresh fills: min(count, 30).
int Realtime_Rows_Shown(int count);

// A row's base colour, the back colour of its labels: white for even rows, light grey for
// odd ones.
int Realtime_Row_Base_Colour(int row);

// The portfolio label when the board opens with a current portfolio: the board's own table
// ("^TECDAX" is "TECHDAX Index"); any other name is 'unknown'. A choice in the combo
// takes Get_Index_Display_Name instead.
QString Realtime_Board_Display_Name(const QString& portfolioName, const QString& unknown = kUnknownIndexName);

// What one refresh of the board met, row by row.
struct RealtimeRefresh {
    int asked = 0;  // rows asked
    int read = 0;   // rows that got a quote
    // A row got no answer at all (no connection, or a service that let it wait); the marks
    // say which.
    bool noAnswer = false;
    bool serviceDidNotAnswer = false;
    // Shares the service answered with an error ("FOO (HTTP 500)"), or gave nothing (an
    // empty answer, a connection closed unanswered): the service is there, so the other
    // rows are asked and the ticks go on.
    QStringList errorAnswers;
    QStringList noShareAnswer;
    QStringList unreadable;  // symbols whose answer came in a format the board cannot read
    QStringList refused;     // symbols whose answer was refused for its name
    // The user ended the refresh before every row was asked ("Abbrechen" of the progress
    // window or of a request's wait): no fault of the service's, so nothing is said of it
    // and the ticks go on.
    bool cancelled = false;
    void add(const QString& symbol, const RealtimeRowUpdate& update);
    // The ticks leave the service to the user only when it did not answer at all: while it
    // answers, with errors or in a format the board cannot read for every row too, the ticks
    // go on, and each says what it met.
    bool stopsTheTicks() const { return !cancelled && noAnswer; }
};

// The board's line after a refresh: "" when every row asked got an answer it could take;
// a row without an answer at all gives the no-answer text (Txt_Realtime_No_Answer) or the
// no-connection text (the board's Label_NO_INTERNET); otherwise the error answers, the
// shares without an answer, the unreadable and the refused answers, each text followed by
// its shares.
QString Realtime_Board_Line(const RealtimeRefresh& refresh, const LanguageTexts& texts, const QString& noConnection);

}  // namespace marketdata
