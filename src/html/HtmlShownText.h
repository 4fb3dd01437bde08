#pragma once
// The text a browser shows of a part of a page, as lines: a line break stands between the
// lines (a <br>, the edge of a block, a line feed in preformatted text), the lines inside
// are whole, the first and the last may go on with the text before and after the part.
// It is kept to what a cell of a table of dates and numbers needs: lines without the
// blanks around them, empty lines left out, a run of more than 16 blanks inside a line cut
// to its first 16, and at most 2,048 characters (then it is marked cut: a browser shows more than any date
// or value holds). A character a browser draws nothing for (isDefaultIgnorable) is no part
// of it.
#include <string>
#include <string_view>

namespace html {

class ShownText {
public:
    // The text of a cell's characters, as they stand (line feeds included: in preformatted
    // text each is a line break).
    void appendText(std::u16string_view text, bool lineFeedsBreak);
    void appendBreak();
    void append(const ShownText& after);
    void append(ShownText&& after);

    bool empty() const { return !broken_ && head_.empty(); }
    // The lines, each without the blanks around it, empty ones left out, joined by "\n";
    // a text longer than kShownLength (or cut) is its first kShownLength characters and "…".
    std::u16string lines() const;

    static constexpr std::size_t kShownLength = 1024;

private:
    static constexpr std::size_t kKept = 2048;
    static constexpr std::size_t kLongestBlankRun = 16;
    std::size_t size() const { return head_.size() + middle_.size() + tail_.size(); }
    void appendToLine(std::u16string& line, std::u16string_view text);
    void closeLine(std::u16string& line);

    std::u16string head_;    // the first line, open to the text before
    bool broken_ = false;    // a line break comes after head_
    std::u16string middle_;  // whole lines, each trimmed and not empty, each ended by "\n"
    std::u16string tail_;    // the last line after the last break, open to the text after
    bool cut_ = false;
};

// A blank as the cell's text is trimmed of it (QChar::isSpace: line feeds, tabs,
// non-breaking and other spaces).
bool isShownBlank(char16_t c);

// A character a browser draws no glyph for and gives no room (Unicode's
// Default_Ignorable_Code_Point: the soft hyphen, the zero-width space and joiners, the word
// joiner, the bidirectional marks and embeddings, the byte-order mark, the variation
// selectors, the tags, ...): text shown without it reads as the page's text does to the user.
bool isDefaultIgnorable(char32_t c);

// 'text' appended to 'to' without its default-ignorable characters (a surrogate pair is
// one character), up to 'most' characters in all.
void appendWithoutIgnorables(std::u16string& to, std::u16string_view text, std::size_t most);

}  // namespace html
