#include "html/HtmlShownText.h"

namespace html {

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
        while (from < text.size() && length < std::size(piece)) {
            char16_t c = text[from++];
            if (c == u'\n' && lineFeedsBreak) {
                lineBreak = true;
                break;
            }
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
