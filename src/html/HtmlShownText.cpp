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

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The length of the character at text[at] (1, or 2 for a surrogate pair) and whether it is
// default-ignorable.
std::size_t characterAt(std::u16string_view text, std::size_t at, bool& ignorable) {
    const char16_t c = text[at];
    if (isHighSurrogate(c) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
        ignorable = isDefaultIgnorable(0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[at + 1] - 0xDC00));
        return 2;
    }
    ignorable = isDefaultIgnorable(c);
    return 1;
}

}  // namespace

bool isDefaultIgnorable(char32_t c) {
    if (c < 0x00AD) return false;
    const auto* range = std::upper_bound(std::begin(kDefaultIgnorable), std::end(kDefaultIgnorable), c,
                                         [](char32_t value, const char32_t(&r)[2]) { return value < r[0]; });
    return range != std::begin(kDefaultIgnorable) && c <= (*std::prev(range))[1];
}

void appendWithoutIgnorables(std::u16string& to, std::u16string_view text, std::size_t most) {
    for (std::size_t at = 0; at < text.size() && to.size() < most;) {
        bool ignorable = false;
        const std::size_t length = characterAt(text, at, ignorable);
        if (!ignorable) to.append(text.substr(at, std::min(length, most - to.size())));
        at += length;
    }
}

bool isShownBlank(char16_t c) {
    if (c == u' ' || (c >= u'\t' && c <= u'\r')) return true;
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

namespace {

std::u16string_view trimmed(std::u16string_view line) {
    while (!line.empty() && isShownBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isShownBlank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

void ShownText::appendToLine(std::u16string& line, std::u16string_view text) {
    if (cut_) return;
    std::size_t run = 0;
    for (auto k = line.size(); k > 0 && run < kLongestBlankRun && isShownBlank(line[k - 1]); --k) ++run;
    for (const char16_t c : text) {
        if (isShownBlank(c)) {
            if (run >= kLongestBlankRun) continue;
            ++run;
        } else {
            run = 0;
        }
        if (size() >= kKept) {
            cut_ = true;
            return;
        }
        line.push_back(c);
    }
}

void ShownText::closeLine(std::u16string& line) {
    const std::u16string_view whole = trimmed(line);
    if (!whole.empty() && !cut_) {
        middle_.append(whole);
        middle_.push_back(u'\n');
        if (size() >= kKept) cut_ = true;
    }
    line.clear();
}

void ShownText::appendText(std::u16string_view text, bool lineFeedsBreak) {
    std::size_t from = 0;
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
            bool ignorable = false;
            const std::size_t units = c < 0x00AD ? 1 : characterAt(text, from, ignorable);
            if (ignorable) {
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
        appendToLine(broken_ ? tail_ : head_, std::u16string_view(piece, length));
        if (lineBreak) appendBreak();
    }
}

void ShownText::appendBreak() {
    if (cut_) return;
    if (!broken_) {
        broken_ = true;
        return;
    }
    closeLine(tail_);
}

void ShownText::append(const ShownText& after) {
    if (cut_) return;
    appendToLine(broken_ ? tail_ : head_, after.head_);
    if (after.broken_) {
        appendBreak();
        // The whole lines one by one, up to the length kept.
        std::u16string_view lines(after.middle_);
        while (!lines.empty() && !cut_) {
            if (size() >= kKept) {
                cut_ = true;
                break;
            }
            const std::size_t end = lines.find(u'\n');
            middle_.append(lines.substr(0, end + 1));
            lines.remove_prefix(end + 1);
        }
        appendToLine(tail_, after.tail_);
    }
    cut_ = cut_ || after.cut_;
}

void ShownText::append(ShownText&& after) {
    if (empty() && !cut_) {
        *this = std::move(after);
        return;
    }
    append(static_cast<const ShownText&>(after));
}

std::u16string ShownText::lines() const {
    std::u16string text;
    const auto add = [&text](std::u16string_view line) {
        if (line.empty()) return;
        if (!text.empty()) text.push_back(u'\n');
        text.append(line);
    };
    add(trimmed(head_));
    std::u16string_view middle(middle_);
    while (!middle.empty()) {
        const std::size_t end = middle.find(u'\n');
        add(middle.substr(0, end));
        middle.remove_prefix(end + 1);
    }
    if (broken_) add(trimmed(tail_));
    if (cut_ || text.size() > kShownLength) {
        std::size_t length = kShownLength;
        if (text.size() > length && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
        text.resize(std::min(length, text.size()));
        text.push_back(u'\u2026');
    }
    return text;
}

}  // namespace html
