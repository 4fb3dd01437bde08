#pragma once
// The text a browser shows of a part of a page, as lines: a line break stands between the
// lines (a <br>, the edge of a block, a line feed in preformatted text), the lines inside
// are whole, the first and the last may go on with the text before and after the part.
// It is kept to what a cell of a table of dates and numbers needs: lines without the
// blanks around them, empty lines left out, a run of more than 16 blanks inside a line cut
// to its first 16, and at most 2,048 characters (then it is marked cut: a browser shows more than any date
// or value holds). A character a browser draws nothing for (isDefaultIgnorable) is no part
// of the lines; those the Unicode Bidirectional Algorithm reads (the marks, embeddings,
// overrides, isolates, ...: isKeptInvisible) are kept beside the shown characters, for the
// order in which a browser shows them (shownLines, HtmlBidi.h).
//
// Each line is a paragraph of the bidirectional algorithm: an open one goes on inside the
// inline elements around it (a <br> or a form control ends a line there, but the isolates
// and overrides of the elements around it go on in the next, as CSS has them), a sealed one
// is a block's (a cell's, a div's, a select's face) with that block's base direction.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlBidi.h"
#include "html/HtmlDrawnDifferently.h"

namespace html {

class ShownText {
public:
    // What kind of paragraph a line is: open (the elements around it still to come), or
    // sealed with its block's base direction.
    enum class Paragraph : std::uint8_t { Open, LeftToRight, RightToLeft, FirstStrong };

    // The text of a cell's characters, as they stand (line feeds included: in preformatted
    // text each is a line break).
    void appendText(std::u16string_view text, bool lineFeedsBreak);
    void appendBreak();
    void append(const ShownText& after);
    void append(ShownText&& after);
    // An inline element's isolate or override around its text: 'open' before and 'close'
    // after it on each of its open lines (CSS closes them at a line break and opens them
    // again after it).
    void isolate(std::u16string_view open, std::u16string_view close);
    // The open lines become paragraphs of a block with the base direction ('paragraph' is
    // not Open).
    void seal(Paragraph paragraph);

    // Markup in it that browsers draw differently (the first that came): the text is
    // Chromium's.
    void markDrawnDifferently(DrawnDifferently drawn) {
        if (drawn_ == DrawnDifferently::No) drawn_ = drawn;
    }
    DrawnDifferently drawnDifferently() const { return drawn_; }

    bool empty() const { return !broken_ && head_.empty(); }
    // The lines, each without the blanks around it, empty ones left out, joined by "\n";
    // a text longer than kShownLength (or cut) is its first kShownLength characters and "…".
    std::u16string lines() const;
    // The lines as lines() gives them, but each line's characters in the order a browser
    // shows them from left to right (HtmlBidi.h; an open line as left to right); "" when
    // that is lines() (no character stands elsewhere than it is written).
    std::u16string shownLines() const;
    // The characters of the lines as they stand, the invisible ones the bidirectional
    // algorithm reads among them, the lines joined by "\n" (an option's label).
    std::u16string characters() const;

    static constexpr std::size_t kShownLength = 1024;

private:
    static constexpr std::size_t kKept = 2048;
    static constexpr std::size_t kLongestBlankRun = 16;
    std::size_t size() const { return head_.size() + middle_.size() + tail_.size(); }
    void appendToLine(std::u16string& line, Paragraph& kind, std::u16string_view text, Paragraph textKind);
    void closeLine(std::u16string& line, Paragraph& kind);
    std::u16string joined(bool shown) const;
    template <class Each>
    void forEachLine(Each each) const;

    std::u16string head_;    // the first line, open to the text before
    bool broken_ = false;    // a line break comes after head_
    std::u16string middle_;  // whole lines, each trimmed and not empty, each ended by "\n"
    std::u16string tail_;    // the last line after the last break, open to the text after
    Paragraph headKind_ = Paragraph::Open, tailKind_ = Paragraph::Open;
    std::vector<Paragraph> middleKinds_;  // of each line of middle_
    bool cut_ = false;
    DrawnDifferently drawn_ = DrawnDifferently::No;
};

// A blank as the cell's text is trimmed of it (QChar::isSpace: line feeds, tabs,
// non-breaking and other spaces).
bool isShownBlank(char16_t c);

// A character a browser draws no glyph for and gives no room (Unicode's
// Default_Ignorable_Code_Point: the soft hyphen, the zero-width space and joiners, the word
// joiner, the bidirectional marks and embeddings, the byte-order mark, the variation
// selectors, the tags, ...): text shown without it reads as the page's text does to the user.
bool isDefaultIgnorable(char32_t c);

// A default-ignorable character the bidirectional algorithm reads (any but a boundary
// neutral, BN): it changes the order in which the characters around it are shown (the
// marks LRM, RLM and ALM, the embeddings, overrides and isolates and their ends, the
// variation selectors and other non-spacing marks, the Hangul fillers).
bool isKeptInvisible(char32_t c);

// 'text' appended to 'to' without the default-ignorable characters but those kept
// (isKeptInvisible; a surrogate pair is one character), up to 'most' characters in all.
void appendShownCharacters(std::u16string& to, std::u16string_view text, std::size_t most);

// The text without its default-ignorable characters.
std::u16string withoutInvisibles(std::u16string_view text);

}  // namespace html
