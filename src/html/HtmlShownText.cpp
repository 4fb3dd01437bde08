/*
 * Builds text as a browser shows it, in three parts: head_ (before the first break), middle_
 * (whole lines, each ending in '\n', with one paragraph kind per line in middleKinds_), and tail_
 * (after the last break, used only once broken_ is set). Appending collapses blank runs to
 * kLongestBlankRun, turns tabs and line feeds into spaces, and drops default-ignorable characters
 * except those whose bidi class is not BN. Everything stops at kKept units, with cut_ set.
 * joined() then trims lines, optionally puts them in visual order, and cuts the result to
 * kShownLength with an ellipsis.
 */
#include "html/HtmlShownText.h"

#include <algorithm>
#include <iterator>

namespace html {

namespace {

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt), as first and last of
// each range, in order.
constexpr char32_t kDefaultIgnorable[][2] = {
    {0x00AD, 0x00AD},   // soft hyphen
    {0x034F, 0x034F},   // combining grapheme joiner
    {0x061C, 0x061C},   // Arabic letter mark
    {0x115F, 0x1160},   // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},   // Khmer inherent vowels
    {0x180B, 0x180F},   // Mongolian free variation selectors, vowel separator
    {0x200B, 0x200F},   // zero-width space, non-joiner, joiner; left-to-right and right-to-left marks
    {0x202A, 0x202E},   // bidirectional embeddings and overrides
    {0x2060, 0x206F},   // word joiner, invisible operators, bidirectional isolates, deprecated formats
    {0x3164, 0x3164},   // Hangul filler
    {0xFE00, 0xFE0F},   // variation selectors
    {0xFEFF, 0xFEFF},   // zero-width no-break space (byte-order mark)
    {0xFFA0, 0xFFA0},   // halfwidth Hangul filler
    {0xFFF0, 0xFFF8},   // unassigned, reserved as ignorable
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol beam and phrase controls
    {0xE0000, 0xE0FFF},  // tags, variation selectors 17 to 256, reserved
};

// These are the UTF-16 surrogate ranges: a high unit leads a pair and a low unit ends it.
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The length of the character at text[at] (1, or 2 for a surrogate pair) and whether it is
// default-ignorable ('ignorable') and whether it is one the text keeps all the same ('kept').
std::size_t characterAt(std::u16string_view text, std::size_t at, bool& ignorable, bool& kept) {
    const char16_t c = text[at];
    char32_t character = c;
    std::size_t length = 1;
    // A valid pair is decoded. For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. A lone surrogate is judged as itself and counts as one unit.
    if (isHighSurrogate(c) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
        character = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[at + 1] - 0xDC00);
        length = 2;
    }
    ignorable = isDefaultIgnorable(character);
    kept = ignorable && isKeptInvisible(character);
    return length;
}

// The code unit text[at] belongs to an invisible character the text keeps: a BMP one, or
// one of the supplementary variation selectors (U+E0100..U+E01EF, their high surrogate
// U+DB40; every character it leads is default-ignorable).
bool invisibleUnit(std::u16string_view text, std::size_t at) {
    const char16_t c = text[at];
    // Every ignorable range starts at or above 0x00AD, so lower units are decided without a
    // search.
    if (c < 0x00AD) return false;
    if (isLowSurrogate(c)) return at > 0 && text[at - 1] == 0xDB40;
    if (c == 0xDB40) return true;
    // A BMP unit counts when it is default-ignorable at all. Any high surrogate other than 0xDB40
    // does not count.
    return !isHighSurrogate(c) && isDefaultIgnorable(c);
}

}  // namespace

bool isDefaultIgnorable(char32_t c) {
    // upper_bound finds the first range starting after c, so only the range before it can hold c.
    // For example, 0x200D lands on the range starting 0x202A and checks 0x200B..0x200F, giving
    // true.
    if (c < 0x00AD) return false;
    const auto* range = std::upper_bound(std::begin(kDefaultIgnorable), std::end(kDefaultIgnorable), c,
                                         [](char32_t value, const char32_t(&r)[2]) { return value < r[0]; });
    return range != std::begin(kDefaultIgnorable) && c <= (*std::prev(range))[1];
}

// Kept characters include the directional marks, embeddings and isolates, whose bidi classes are
// not BN.
bool isKeptInvisible(char32_t c) { return isDefaultIgnorable(c) && bidiClassOf(c) != BidiClass::BN; }

// Stops once 'to' holds 'most' units, cutting the last character's units to fit. A 'to' already at
// 'most' gets nothing.
void appendShownCharacters(std::u16string& to, std::u16string_view text, std::size_t most) {
    for (std::size_t at = 0; at < text.size() && to.size() < most;) {
        bool ignorable = false, kept = false;
        const std::size_t length = characterAt(text, at, ignorable, kept);
        if (!ignorable || kept) to.append(text.substr(at, std::min(length, most - to.size())));
        at += length;
    }
}

// Unlike the appenders, this drops kept invisibles too. Units below 0x00AD skip the lookup.
std::u16string withoutInvisibles(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        bool ignorable = false, kept = false;
        const std::size_t length = text[at] < 0x00AD ? 1 : characterAt(text, at, ignorable, kept);
        if (!ignorable) out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

// These are Unicode's White_Space characters, with space and tab to carriage return tested first.
bool isShownBlank(char16_t c) {
    if (c == u' ' || (c >= u'\t' && c <= u'\r')) return true;
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {

// Only blanks are stripped; invisible characters at the ends stay.
std::u16string_view trimmed(std::u16string_view line) {
    while (!line.empty() && isShownBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isShownBlank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

// The blanks of a run are counted across the invisible characters among them: a browser
// shows them side by side.
void ShownText::appendToLine(std::u16string& line, Paragraph& kind, std::u16string_view text, Paragraph textKind) {
    if (cut_ || text.empty()) return;
    // A line takes the kind of its first text, or of later text while its kind is still Open.
    if (line.empty() || kind == Paragraph::Open) kind = textKind;
    std::size_t run = 0;
    // If the line ends in two blanks and the limit is two, appended text loses its leading blanks.
    // Counting stops at the limit.
    for (auto k = line.size(); k > 0 && run < kLongestBlankRun; --k) {
        if (isShownBlank(line[k - 1]))
            ++run;
        else if (!invisibleUnit(line, k - 1))
            break;
    }
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t c = text[k];
        if (isShownBlank(c)) {
            // Blanks beyond the run limit are dropped. An invisible unit neither ends nor
            // lengthens the run, and any other character resets it.
            if (run >= kLongestBlankRun) continue;
            ++run;
        } else if (!invisibleUnit(text, k)) {
            run = 0;
        }
        // The limit is checked before each unit, so at most kKept units are held and cut_ records
        // the loss.
        if (size() >= kKept) {
            cut_ = true;
            return;
        }
        line.push_back(c);
    }
}

namespace {

bool holdsInvisibles(std::u16string_view line) {
    for (std::size_t k = 0; k < line.size(); ++k)
        if (line[k] >= 0x00AD && invisibleUnit(line, k)) return true;
    return false;
}

// Nothing of the line is shown: it holds blanks and invisible characters only.
bool showsNothing(std::u16string_view line) {
    for (std::size_t k = 0; k < line.size(); ++k)
        if (!isShownBlank(line[k]) && !invisibleUnit(line, k)) return false;
    return true;
}

}  // namespace

void ShownText::closeLine(std::u16string& line, Paragraph& kind) {
    // A line that shows nothing leaves no entry. This keeps middle_ and middleKinds_ paired, one
    // kind per '\n'.
    const std::u16string_view whole = trimmed(line);
    if (!showsNothing(whole) && !cut_) {
        middle_.append(whole);
        middle_.push_back(u'\n');
        middleKinds_.push_back(kind);
        // The check comes after the append, so one line may pass kKept; cut_ then blocks further
        // text.
        if (size() >= kKept) cut_ = true;
    }
    line.clear();
    kind = Paragraph::Open;
}

void ShownText::appendText(std::u16string_view text, bool lineFeedsBreak) {
    std::size_t from = 0;
    // Text goes in stack pieces of up to 255 units. A breaking line feed ends a piece and is not
    // stored itself.
    char16_t piece[256];
    while (from < text.size() && !cut_) {
        std::size_t length = 0;
        bool lineBreak = false;
        // Room is left for a surrogate pair.
        while (from < text.size() && length + 1 < std::size(piece)) {
            char16_t c = text[from];
            if (c == u'\n' && lineFeedsBreak) {
                ++from;
                lineBreak = true;
                break;
            }
            bool ignorable = false, kept = false;
            const std::size_t units = c < 0x00AD ? 1 : characterAt(text, from, ignorable, kept);
            // Dropped ignorables are skipped whole, both units of a pair included.
            if (ignorable && !kept) {
                from += units;
                continue;
            }
            if (units == 2) {
                piece[length++] = text[from++];
                piece[length++] = text[from++];
                continue;
            }
            ++from;
            // Tabs, line feeds and the like show as blanks.
            if (c == u'\n' || c == u'\t' || c == u'\r' || c == u'\f') c = u' ';
            piece[length++] = c;
        }
        // Before the first break, pieces extend head_; after it, they extend tail_. The piece is
        // Open until seal() fixes its kind.
        if (broken_)
            appendToLine(tail_, tailKind_, std::u16string_view(piece, length), Paragraph::Open);
        else
            appendToLine(head_, headKind_, std::u16string_view(piece, length), Paragraph::Open);
        if (lineBreak) appendBreak();
    }
}

// The first break only sets broken_; each later break closes tail_ into middle_. So "a", break,
// "b", break, "c" gives head "a", middle "b\n" and tail "c".
void ShownText::appendBreak() {
    if (cut_) return;
    if (!broken_) {
        broken_ = true;
        return;
    }
    closeLine(tail_, tailKind_);
}

// The drawn mark is taken even when this text is already cut. After's head continues this text's
// last line, its middle lines follow whole, and its tail becomes the new last line.
void ShownText::append(const ShownText& after) {
    markDrawnDifferently(after.drawn_);
    if (cut_) return;
    if (broken_)
        appendToLine(tail_, tailKind_, after.head_, after.headKind_);
    else
        appendToLine(head_, headKind_, after.head_, after.headKind_);
    if (after.broken_) {
        appendBreak();
        // The whole lines one by one, up to the length kept.
        std::u16string_view lines(after.middle_);
        // Lines are copied with their own kinds until kKept is reached, so a cut here falls on a
        // line boundary.
        for (std::size_t line = 0; !lines.empty() && !cut_; ++line) {
            if (size() >= kKept) {
                cut_ = true;
                break;
            }
            const std::size_t end = lines.find(u'\n');
            middle_.append(lines.substr(0, end + 1));
            middleKinds_.push_back(after.middleKinds_[line]);
            lines.remove_prefix(end + 1);
        }
        appendToLine(tail_, tailKind_, after.tail_, after.tailKind_);
    }
    // A cut in 'after' carries over even when everything it kept fitted.
    cut_ = cut_ || after.cut_;
}

void ShownText::append(ShownText&& after) {
    // An empty, uncut text takes 'after' by move instead of a copy, keeping its own drawn mark
    // only when it is not No.
    if (empty() && !cut_) {
        const DrawnDifferently drawn = drawn_;
        *this = std::move(after);
        if (drawn != DrawnDifferently::No) drawn_ = drawn;
        return;
    }
    append(static_cast<const ShownText&>(after));
}

template <class Each>
void ShownText::forEachLine(Each each) const {
    // An unbroken text gives only its head, even when that head is empty. Middle lines are given
    // without their '\n'.
    each(std::u16string_view(head_), headKind_);
    std::u16string_view middle(middle_);
    for (std::size_t line = 0; !middle.empty(); ++line) {
        const std::size_t end = middle.find(u'\n');
        each(middle.substr(0, end), middleKinds_[line]);
        middle.remove_prefix(end + 1);
    }
    if (broken_) each(std::u16string_view(tail_), tailKind_);
}

namespace {

BaseDirection baseOf(ShownText::Paragraph paragraph) {
    switch (paragraph) {
        case ShownText::Paragraph::RightToLeft:
            return BaseDirection::RightToLeft;
        case ShownText::Paragraph::FirstStrong:
            return BaseDirection::FirstStrong;
        // An Open kind that was never sealed reads as left to right.
        case ShownText::Paragraph::Open:
        case ShownText::Paragraph::LeftToRight:
            break;
    }
    return BaseDirection::LeftToRight;
}

}  // namespace

std::u16string ShownText::joined(bool shown) const {
    std::u16string text;
    forEachLine([&text, shown](std::u16string_view line, Paragraph kind) {
        const BaseDirection base = baseOf(kind);
        // A line without invisible characters is taken as it stands (most are).
        std::u16string kept;
        std::u16string_view visible = line;
        // For shownLines, a line that may move is put in visual order under its base before its
        // invisibles go. Other lines only lose invisibles.
        if (shown && mayReorder(line, base)) {
            kept = withoutInvisibles(visualOrder(line, base));
            visible = kept;
        } else if (holdsInvisibles(line)) {
            kept = withoutInvisibles(line);
            visible = kept;
        }
        const std::u16string_view whole = trimmed(visible);
        // Lines showing nothing after trimming are skipped; the rest are joined by '\n'.
        if (whole.empty()) return;
        if (!text.empty()) text.push_back(u'\n');
        text.append(whole);
    });
    // A cut text, or one over kShownLength, is cut to kShownLength and ends in an ellipsis. A high
    // surrogate at the cut is dropped with it. A cut text under the limit keeps everything, plus
    // the ellipsis.
    if (cut_ || text.size() > kShownLength) {
        std::size_t length = kShownLength;
        if (text.size() > length && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
        text.resize(std::min(length, text.size()));
        text.push_back(u'\u2026');
    }
    return text;
}

std::u16string ShownText::lines() const { return joined(false); }

std::u16string ShownText::shownLines() const {
    bool moves = false;
    forEachLine(
        [&moves](std::u16string_view line, Paragraph kind) { moves = moves || mayReorder(line, baseOf(kind)); });
    // The result is empty unless some line may move and the visual text differs from lines().
    if (!moves) return {};
    std::u16string shown = joined(true);
    if (shown == lines()) return {};
    return shown;
}

// These are the raw held characters: head, then after a break a '\n', every middle line and the
// tail. There is no trimming and no ellipsis, and kept invisibles stay.
std::u16string ShownText::characters() const {
    std::u16string text(head_);
    std::u16string_view middle(middle_);
    if (broken_) {
        text.push_back(u'\n');
        text.append(middle);
        text.append(tail_);
    }
    return text;
}

void ShownText::isolate(std::u16string_view open, std::u16string_view close) {
    if (cut_) return;
    // The count covers head, tail and Open middle lines, and may overcount sealed ones. Room for
    // the wrapping is checked first; if it could pass kKept, the text is cut instead of wrapped.
    std::size_t lines = 1 + (broken_ ? 1 : 0);
    for (const Paragraph kind : middleKinds_) lines += kind == Paragraph::Open ? 1 : 0;
    if (size() + lines * (open.size() + close.size()) > kKept) {
        cut_ = true;
        return;
    }
    const auto around = [open, close](std::u16string& line) {
        line.insert(0, open);
        line.append(close);
    };
    if (headKind_ == Paragraph::Open) around(head_);
    if (broken_ && tailKind_ == Paragraph::Open) around(tail_);
    // Without an Open middle line, middle_ need not be rebuilt.
    if (std::find(middleKinds_.begin(), middleKinds_.end(), Paragraph::Open) == middleKinds_.end()) return;
    std::u16string middle;
    middle.reserve(middle_.size() + lines * (open.size() + close.size()));
    std::u16string_view lines_(middle_);
    for (std::size_t line = 0; !lines_.empty(); ++line) {
        const std::size_t end = lines_.find(u'\n');
        const bool opened = middleKinds_[line] == Paragraph::Open;
        if (opened) middle.append(open);
        middle.append(lines_.substr(0, end));
        if (opened) middle.append(close);
        middle.push_back(u'\n');
        lines_.remove_prefix(end + 1);
    }
    middle_ = std::move(middle);
}

void ShownText::seal(Paragraph paragraph) {
    // Once sealed, a line keeps its kind through later appends and isolates, which change only
    // Open lines.
    if (headKind_ == Paragraph::Open) headKind_ = paragraph;
    if (tailKind_ == Paragraph::Open) tailKind_ = paragraph;
    for (Paragraph& kind : middleKinds_)
        if (kind == Paragraph::Open) kind = paragraph;
}

}  // namespace html
