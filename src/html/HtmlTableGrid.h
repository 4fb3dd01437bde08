#pragma once
// The grid of slots of a table, as the HTML standard's table processing model forms it
// ("forming a table"), row by row as its rows come: each cell covers the slots of its
// colspan and rowspan, anchored at the first slot of its row that no cell covers yet; a
// cell spanning rows covers the slots below it in the rows that follow ("growing
// downward-growing cells" for a rowspan of 0, which spans to the end of its row group); a
// row group ends every span in it ("ending a row group"). Which rows form a group, and that
// a tfoot's rows come after all others of their table, is the page tree's
// (HtmlPageTree.h), which hands each row over as it is done.
//
// A span is kept as the cell and the rows it covers, never as slots: a rowspan of 65534 or
// a colspan of 1000 costs what a cell of one slot costs. What a row is given stays within
// bounds: only its first kMostSlots slots (a cell beginning beyond them is left out, and
// the row says it is cut), and each cell spanning rows once per row it covers (their sum
// is the page tree's to bound, kMostCellsFromAbove).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlDrawnDifferently.h"
#include "html/HtmlNotLaidOut.h"

namespace html {

// The slots of a row that are kept: as many as a row keeps cells (HtmlPageTree.h).
inline constexpr std::uint32_t kMostSlots = 1024;

// The colspan and rowspan of a cell as the standard reads them: the value by the rules for
// parsing non-negative integers (blanks before it, a sign, its digits, whatever follows
// left aside), colspan 1 to 1000 (1 for none, an error or 0), rowspan 0 to 65534 (1 for
// none or an error).
std::uint32_t colspanOf(bool present, std::u16string_view value);
std::uint32_t rowspanOf(bool present, std::u16string_view value);

// A cell of a row as the grid lays it out.
struct GridCell {
    std::uint32_t x = 0;      // the first slot of the row it covers
    std::uint32_t width = 1;  // the slots it covers from there (its colspan, within the kept slots)
    // A cell spanning rows: a number of its own within its table, the same in each row it
    // covers; 0 for a cell of one row.
    std::uint64_t spanning = 0;
    bool fromAbove = false;  // anchored in a row above: it covers this row from there
    // Markup in it (or in its row, its row group) that browsers draw differently: its text is
    // as one of them draws it.
    DrawnDifferently drawnDifferently = DrawnDifferently::No;
    std::u16string_view text;
    // Its text as a browser shows it, where that is otherwise (some of its characters in
    // another order: ShownText::shownLines()); empty where the text shows as it stands.
    std::u16string_view shown;
    // The first made of what the reader does not lay out that a browser draws in it (its own
    // attributes, what it holds) or in its row or row group (HtmlNotLaidOut.h); none: nullptr.
    const NotLaidOut* notLaidOut = nullptr;
};

// A row as the grid lays it out: the cells that cover its slots, each once, in the order of
// the first slot each covers in it (a row's own cells and those spanning into it from above;
// where cells overlap, a table model error, both are given).
struct GridRow {
    std::vector<GridCell> cells;
    std::uint32_t width = 0;  // one past the last slot a cell covers
    bool cut = false;         // it covers slots beyond the kept ones
    // Whether a cell of the row is its own (not one spanning into it from above).
    bool hasOwnCell() const;
};

// A cell of a row as the page gives it.
struct CellSpan {
    std::uint16_t colspan = 1;  // as colspanOf reads it
    std::uint16_t rowspan = 1;  // as rowspanOf reads it
    DrawnDifferently drawnDifferently = DrawnDifferently::No;  // GridCell::drawnDifferently
    std::shared_ptr<const NotLaidOut> notLaidOut;              // GridCell::notLaidOut
};

class HtmlTableGrid {
public:
    // Lays out the next row of the table: its own cells (their texts, their texts as shown
    // where those differ, and spans, in the row's order) after the rows before it. 'group'
    // names its row group: a row of another group than the row before ends that group. In
    // quirks mode a rowspan of 0 spans its own row only. The row given lives until the next
    // call; *fromAbove receives the cells it holds that span into it from above.
    const GridRow& row(std::uint64_t group, const std::vector<std::u16string>& texts,
                       const std::vector<std::u16string>& shown, const std::vector<CellSpan>& spans, bool quirks,
                       std::size_t* fromAbove);
    // The row group ends: no span reaches the rows after it.
    void endGroup();

private:
    // A cell covering rows below its own.
    struct Span {
        std::uint32_t x = 0, width = 1;
        std::uint64_t lastRow = 0;  // the last row of the group it covers (a rowspan of 0: all)
        std::uint64_t number = 0;
        std::u16string text, shown;
        DrawnDifferently drawnDifferently = DrawnDifferently::No;
        std::shared_ptr<const NotLaidOut> notLaidOut;
    };
    void takeNewSpans();

    GridRow row_;
    bool started_ = false;
    std::uint64_t group_ = 0;
    std::uint64_t y_ = 0;         // the row of the group being laid out
    std::vector<Span> spans_;     // covering the rows from y_ on, by their first slot
    std::vector<Span> newSpans_;  // those the row before began, by their first slot
    std::vector<Span> merged_;
    // The last row a cell left out (beyond the kept slots) covers, plus one: those rows are
    // cut too.
    std::uint64_t cutUntil_ = 0;
    std::uint64_t spanNumbers_ = 0;
};

}  // namespace html
