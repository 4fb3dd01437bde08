/*
 * Computes which ten-row window of a list is shown and labels the entry count.
 */
#include "depot/ListScroll.h"

#include <algorithm>

#include "depot/NumberForms.h"

namespace depot {

ListScroll listScroll(int entries, int scrollValue) {
    ListScroll scroll;
    entries = std::max(entries, 0);
    scroll.visibleRows = std::min(entries, kListRows);
    if (entries > kListRows) {
        scroll.scrollBarVisible = true;
        scroll.scrollMaximum = entries - kListRows;
        // Example: 25 entries with the bar at 30 give maximum 15, offset 15 and rows for entries
        // 15 to 24.
        scroll.offset = std::clamp(scrollValue, 0, scroll.scrollMaximum);
    }
    return scroll;
}

QString Amount_Label(int entries, const QString& amountText) {
    return plainNumberText(entries) + QStringLiteral(" ") + amountText;
}

}  // namespace depot
