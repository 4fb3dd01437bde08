#include "html/HtmlTableGrid.h"

#include <algorithm>
#include <limits>

namespace html {

namespace {

constexpr std::uint32_t kMostColspan = 1000;
constexpr std::uint32_t kMostRowspan = 65534;
constexpr std::uint64_t kToTheGroupsEnd = std::numeric_limits<std::uint64_t>::max();

bool isAsciiWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// The rules for parsing non-negative integers: false for an error. A value beyond 'most'
// reads as one more than it (each caller clamps it to 'most').
bool nonNegativeInteger(std::u16string_view text, std::uint32_t most, std::uint32_t& value) {
    std::size_t k = 0;
    while (k < text.size() && isAsciiWhitespace(text[k])) ++k;
    if (k == text.size()) return false;
    bool negative = false;
    if (text[k] == u'-' || text[k] == u'+') {
        negative = text[k] == u'-';
        if (++k == text.size()) return false;
    }
    if (text[k] < u'0' || text[k] > u'9') return false;
    std::uint64_t read = 0;
    for (; k < text.size() && text[k] >= u'0' && text[k] <= u'9'; ++k)
        read = std::min<std::uint64_t>(read * 10 + static_cast<std::uint64_t>(text[k] - u'0'), std::uint64_t{most} + 1);
    if (negative && read != 0) return false;
    value = static_cast<std::uint32_t>(read);
    return true;
}

}  // namespace

std::uint32_t colspanOf(bool present, std::u16string_view value) {
    std::uint32_t colspan = 0;
    if (!present || !nonNegativeInteger(value, kMostColspan, colspan) || colspan == 0) return 1;
    return std::min(colspan, kMostColspan);
}

std::uint32_t rowspanOf(bool present, std::u16string_view value) {
    std::uint32_t rowspan = 0;
    if (!present || !nonNegativeInteger(value, kMostRowspan, rowspan)) return 1;
    return std::min(rowspan, kMostRowspan);
}

bool GridRow::hasOwnCell() const {
    return std::any_of(cells.begin(), cells.end(), [](const GridCell& cell) { return !cell.fromAbove; });
}

void HtmlTableGrid::endGroup() {
    spans_.clear();
    newSpans_.clear();
    y_ = 0;
    cutUntil_ = 0;
}

// The spans the row before began join those still covering this row, in the order of their
// first slots; those that ended before it go.
void HtmlTableGrid::takeNewSpans() {
    merged_.clear();
    const auto covers = [this](const Span& span) { return span.lastRow >= y_; };
    auto older = spans_.begin(), newer = newSpans_.begin();
    while (older != spans_.end() || newer != newSpans_.end()) {
        const bool fromNewer = older == spans_.end() || (newer != newSpans_.end() && newer->x < older->x);
        Span& span = fromNewer ? *newer++ : *older++;
        if (covers(span)) merged_.push_back(std::move(span));
    }
    spans_.swap(merged_);
    newSpans_.clear();
}

const GridRow& HtmlTableGrid::row(std::uint64_t group, const std::vector<std::u16string>& texts,
                                  const std::vector<std::u16string>& shown, const std::vector<CellSpan>& spans,
                                  bool quirks, std::size_t* fromAbove) {
    if (!started_ || group != group_) endGroup();
    started_ = true;
    group_ = group;
    takeNewSpans();
    row_.cells.clear();
    row_.width = 0;
    row_.cut = y_ < cutUntil_;
    std::size_t above = 0;
    std::size_t next = 0;       // the next span to give, by its first slot
    std::uint32_t covered = 0;  // the slots from the row's start that the spans given cover
    const auto giveSpansUpTo = [&](std::uint32_t x) {
        for (; next < spans_.size() && spans_[next].x <= x; ++next) {
            const Span& span = spans_[next];
            row_.cells.push_back({span.x, span.width, span.number, true, span.drawnDifferently, span.text, span.shown,
                                  span.notLaidOut.get()});
            covered = std::max(covered, span.x + span.width);
            ++above;
        }
    };
    std::uint32_t x = 0;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // The first slot from x on that no cell covers.
        for (giveSpansUpTo(x); covered > x; giveSpansUpTo(x)) x = covered;
        const std::uint32_t colspan = spans[k].colspan;
        std::uint32_t rowspan = spans[k].rowspan;
        // A rowspan of 0 grows downward to the group's end; in quirks mode the standard's
        // text leaves it 0, a cell of no slot, which no browser shows: it spans its row.
        const bool growsDownward = rowspan == 0 && !quirks;
        if (rowspan == 0) rowspan = 1;
        const std::uint64_t lastRow = growsDownward ? kToTheGroupsEnd : y_ + rowspan - 1;
        if (x >= kMostSlots) {
            // Left out, with the rows it spans into.
            row_.cut = true;
            cutUntil_ = std::max(cutUntil_, lastRow == kToTheGroupsEnd ? kToTheGroupsEnd : lastRow + 1);
            x += colspan;
            continue;
        }
        const std::uint32_t width = std::min(colspan, kMostSlots - x);
        if (width < colspan) {
            row_.cut = true;
            cutUntil_ = std::max(cutUntil_, lastRow == kToTheGroupsEnd ? kToTheGroupsEnd : lastRow + 1);
        }
        std::uint64_t number = 0;
        if (lastRow > y_) {
            number = ++spanNumbers_;
            newSpans_.push_back(
                {x, width, lastRow, number, texts[k], shown[k], spans[k].drawnDifferently, spans[k].notLaidOut});
        }
        row_.cells.push_back(
            {x, width, number, false, spans[k].drawnDifferently, texts[k], shown[k], spans[k].notLaidOut.get()});
        x += colspan;
    }
    giveSpansUpTo(std::numeric_limits<std::uint32_t>::max());
    for (const GridCell& cell : row_.cells) row_.width = std::max(row_.width, cell.x + cell.width);
    if (fromAbove) *fromAbove = above;
    ++y_;
    return row_;
}

}  // namespace html
