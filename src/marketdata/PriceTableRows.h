#pragma once
// The rows after the price table's header, kept from the page's reading until the page is
// known to be whole (HistoryPageTable.h), and handed on once, in their order.
//
// Each row is kept once, as few bytes as it takes: its cells' texts one after the other in
// blocks that are never moved (so a page of many rows is kept without copying them again
// as it grows), each as its length, and where the cells stand in the grid of slots only for
// a row not laid out cell by cell (a span, a gap, cells overlapping). The text of a cell
// that spans rows is kept once, however many rows it covers. What was handed on is freed
// as it goes, so the rows read from them never stand beside all of these.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "html/HtmlTableGrid.h"
#include "marketdata/HistoryPageTable.h"

namespace marketdata {

class PriceTableRowTexts {
public:
    // The row's cells that begin within its first 'keptSlots' slots; whether a cell from
    // above pushes it out (PriceTableRowCells::pushedOut), and whether a cell beyond the
    // header holds text (PriceTableRowCells::textBeyond).
    void add(const html::GridRow& row, std::uint32_t keptSlots, bool pushedOut, bool textBeyond);
    std::size_t rows() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    // The first row not yet handed on; it is taken off.
    void takeRow(PriceTableRowCells& row);

private:
    void addText(std::u16string_view text);
    void takeText(QStringList& texts, std::size_t length);

    static constexpr std::size_t kBlock = 64 * 1024;
    std::deque<std::unique_ptr<char16_t[]>> blocks_;
    std::deque<std::size_t> filled_;  // the characters each block but the last holds
    std::size_t used_ = 0, room_ = 0, readAt_ = 0;

    struct StoredRow {
        std::uint16_t cells = 0;
        std::uint16_t width = 0;
        // Its cells' slots are kept (else: one slot each, from the first on).
        bool laidOut : 1 = false;
        bool cut : 1 = false;
        bool pushedOut : 1 = false;
        bool textBeyond : 1 = false;
        bool spannedInto : 1 = false;
        // A cell of it shows its text otherwise than written: shown_ holds each's.
        bool shown : 1 = false;
    };
    static_assert(sizeof(StoredRow) <= 6, "a row kept in six bytes");
    std::deque<StoredRow> rows_;
    std::deque<std::uint16_t> lengths_;  // of each cell's text kept in the blocks
    struct Layout {
        std::uint16_t x = 0, width = 1;
        std::int32_t spanning = -1;  // its text in spanning_, or -1: in the blocks
    };
    std::deque<Layout> layouts_;  // of each cell of a row whose slots are kept
    std::deque<std::u16string> spanning_;
    // Of each cell of a row some of whose cells show their texts otherwise than written:
    // its text as shown, or "" (such rows are rare: no price page writes them).
    std::deque<std::u16string> shown_;
    std::unordered_map<std::uint64_t, std::int32_t> spanningByNumber_;
};

}  // namespace marketdata
