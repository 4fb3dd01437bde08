#pragma once
// The ten-row lists of the depot and watchlist windows: a scroll bar whose value is the
// entry in the top row, hidden while there are at most ten entries.
#include <QString>

namespace depot {

inline constexpr int kListRows = 10;

struct ListScroll {
    int visibleRows = 0;  // rows shown (10, or fewer entries)
    bool scrollBarVisible = false;
    int scrollMaximum = 0;  // entries - 10 when the bar shows, else 0
    int offset = 0;         // the entry in row 0
};

// The rows for 'entries' entries with the scroll bar at 'scrollValue' (limited to the bar's
// range; a hidden bar stands at 0).
ListScroll listScroll(int entries, int scrollValue);

// Label_Depot_Anzahl, Label_DUM_Watchlist_AMOUNT: the number of entries with a leading
// blank, " ", and the window's amount text (Txt_Depot_Amount_Label,
// Txt_Watchlist_Amount_Label).
QString Amount_Label(int entries, const QString& amountText);

}  // namespace depot
