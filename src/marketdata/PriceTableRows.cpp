/*
 * Keeps table rows in a compact first-in, first-out store. add writes one row's parts into
 * parallel deques, and takeRow pops them in the same order, so each deque's front belongs to the
 * oldest row. Cell texts go into blocks with their lengths in lengths_, and the texts of spanning
 * cells go into spanning_ by number. Layouts and shown texts are stored only for rows that need
 * them. Rows must be taken in the order they were added, and only while empty() is false.
 */
#include "marketdata/PriceTableRows.h"

#include <algorithm>

namespace marketdata {

namespace {

// A row laid out cell by cell: each of its own, one slot each, from the first slot on.
bool isPlain(const html::GridRow& row, std::size_t cells) {
    for (std::size_t k = 0; k < cells; ++k) {
        const html::GridCell& cell = row.cells[k];
        // A cell off its own slot, wider than one slot or spanning rows makes the row laid out;
        // for example, a first cell two slots wide does.
        if (cell.x != k || cell.width != 1 || cell.spanning != 0) return false;
    }
    return true;
}

}  // namespace

void PriceTableRowTexts::addText(std::u16string_view text) {
    // A new block starts when none exists or the text would overrun the current one. The closed
    // block's fill is recorded so reading knows where it ends. With 65530 of 65536 used, a
    // 10-character text opens a new block.
    if (blocks_.empty() || text.size() > room_ - used_) {
        if (!blocks_.empty()) filled_.push_back(used_);
        room_ = std::max(kBlock, text.size());
        blocks_.push_back(std::unique_ptr<char16_t[]>(new char16_t[room_]));
        used_ = 0;
    }
    std::copy(text.begin(), text.end(), blocks_.back().get() + used_);
    used_ += text.size();
    lengths_.push_back(static_cast<std::uint16_t>(text.size()));
}

void PriceTableRowTexts::add(const html::GridRow& row, std::uint32_t keptSlots, bool pushedOut, bool textBeyond) {
    std::size_t cells = 0;
    while (cells < row.cells.size() && row.cells[cells].x < keptSlots) ++cells;
    StoredRow stored;
    stored.cells = static_cast<std::uint16_t>(cells);
    stored.width = static_cast<std::uint16_t>(row.width);
    stored.cut = row.cut;
    stored.pushedOut = pushedOut;
    stored.textBeyond = textBeyond;
    stored.spannedInto =
        std::any_of(row.cells.begin(), row.cells.end(), [](const html::GridCell& cell) { return cell.fromAbove; });
    stored.laidOut = !isPlain(row, cells);
    // If any kept cell has a shown text, every kept cell's shown text is stored, empty ones too,
    // so takeRow pops exactly one per cell.
    for (std::size_t k = 0; k < cells && !stored.shown; ++k) stored.shown = !row.cells[k].shown.empty();
    if (stored.shown)
        for (std::size_t k = 0; k < cells; ++k) shown_.emplace_back(row.cells[k].shown);
    for (std::size_t k = 0; k < cells; ++k) {
        const html::GridCell& cell = row.cells[k];
        Layout layout{static_cast<std::uint16_t>(cell.x), static_cast<std::uint16_t>(cell.width), -1};
        if (cell.spanning != 0) {
            // Kept once for all the rows it covers.
            const auto [at, added] =
                spanningByNumber_.try_emplace(cell.spanning, static_cast<std::int32_t>(spanning_.size()));
            if (added) spanning_.emplace_back(cell.text);
            layout.spanning = at->second;
        } else {
            addText(cell.text);
        }
        // Plain rows store no layout: takeRow rebuilds slot k with width one and no spanning. That
        // matches, because a plain row has no spanning cell.
        if (stored.laidOut) layouts_.push_back(layout);
    }
    rows_.push_back(stored);
}

void PriceTableRowTexts::takeText(QStringList& texts, std::size_t length) {
    // A text that does not fit into what the first block holds begins the next.
    if (readAt_ + length > (filled_.empty() ? used_ : filled_.front())) {
        blocks_.pop_front();
        filled_.pop_front();
        readAt_ = 0;
    }
    texts.append(
        QString(reinterpret_cast<const QChar*>(blocks_.front().get() + readAt_), static_cast<qsizetype>(length)));
    readAt_ += length;
}

void PriceTableRowTexts::takeRow(PriceTableRowCells& row) {
    const StoredRow stored = rows_.front();
    rows_.pop_front();
    row.texts.clear();
    row.shown.clear();
    row.cellSlots.clear();
    row.width = stored.width;
    row.cut = stored.cut;
    row.pushedOut = stored.pushedOut;
    row.textBeyond = stored.textBeyond;
    row.spannedInto = stored.spannedInto;
    for (int k = 0; k < stored.cells; ++k) {
        Layout layout{static_cast<std::uint16_t>(k), 1, -1};
        if (stored.laidOut) {
            layout = layouts_.front();
            layouts_.pop_front();
        }
        if (layout.spanning >= 0) {
            const std::u16string& text = spanning_[static_cast<std::size_t>(layout.spanning)];
            row.texts.append(QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())));
        } else {
            takeText(row.texts, lengths_.front());
            lengths_.pop_front();
        }
        row.cellSlots.push_back({layout.x, layout.width});
        if (stored.shown) {
            const std::u16string& shown = shown_.front();
            row.shown.append(
                QString(reinterpret_cast<const QChar*>(shown.data()), static_cast<qsizetype>(shown.size())));
            shown_.pop_front();
        }
    }
}

}  // namespace marketdata
