#include "html/HtmlInlineStyle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace html {

namespace {

// ---- CSS Syntax's tokenizer (only as far as declarations need it) ------------------------

enum class Kind : std::uint8_t {
    Ident,
    Function,
    AtKeyword,
    Hash,
    String,
    Url,
    Delim,
    Number,
    Percentage,
    Dimension,
    Whitespace,
    Colon,
    Semicolon,
    Comma,
    Open,   // ( [ {
    Close,  // ) ] }
    Other,  // a bad string or url, CDO, CDC
    End,
};

// A name as the judging compares it: unescaped, in ASCII lower case, its first kLongest
// characters (no property, keyword, unit or function the table names is longer, and a name
// kept whole would cost an allocation for each of a long attribute's many names).
class Word {
public:
    static constexpr std::size_t kLongest = 32;
    void push(char16_t c) {
        if (length_ < kLongest) chars_[length_++] = c;
    }
    std::u16string_view view() const { return {chars_.data(), length_}; }
    friend bool operator==(const Word& word, std::u16string_view text) { return word.view() == text; }

private:
    std::array<char16_t, kLongest> chars_{};
    std::size_t length_ = 0;
};

struct Token {
    Kind kind = Kind::End;
    std::size_t start = 0, end = 0;
    // Ident, Function, AtKeyword, Hash: the name; Dimension: its unit.
    Word word;
    double number = 0.0;
    char16_t c = 0;  // Delim, Open, Close: the character
    int depth = 0;   // blocks and functions around it within the declaration's value
};

bool isWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHex(char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool isNameStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80 || c == 0;
}
bool isNameChar(char16_t c) { return isNameStart(c) || isDigit(c) || c == u'-'; }
char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c; }

class CssTokens {
public:
    explicit CssTokens(std::u16string_view text) : s_(text) {}

    Token next() {
        Token t;
        skipComments();
        t.start = at_;
        if (at_ >= s_.size()) {
            t.kind = Kind::End;
            t.end = at_;
            return t;
        }
        const char16_t c = s_[at_];
        if (isWhitespace(c)) {
            while (at_ < s_.size() && isWhitespace(s_[at_])) ++at_;
            t.kind = Kind::Whitespace;
        } else if (c == u'"' || c == u'\'') {
            ++at_;
            t.kind = string(c) ? Kind::String : Kind::Other;
        } else if (c == u'#') {
            ++at_;
            if (at_ < s_.size() && (isNameChar(s_[at_]) || validEscape(at_))) {
                t.kind = Kind::Hash;
                t.word = name();
            } else {
                t.kind = Kind::Delim;
                t.c = c;
            }
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++at_;
            t.kind = Kind::Open;
            t.c = c;
        } else if (c == u')' || c == u']' || c == u'}') {
            ++at_;
            t.kind = Kind::Close;
            t.c = c;
        } else if (c == u',' || c == u':' || c == u';') {
            ++at_;
            t.kind = c == u',' ? Kind::Comma : c == u':' ? Kind::Colon : Kind::Semicolon;
        } else if (startsNumber(at_)) {
            numeric(t);
        } else if (c == u'-' && s_.substr(at_, 3) == u"-->") {
            at_ += 3;
            t.kind = Kind::Other;
        } else if (c == u'<' && s_.substr(at_, 4) == u"<!--") {
            at_ += 4;
            t.kind = Kind::Other;
        } else if (c == u'@') {
            ++at_;
            if (startsIdent(at_)) {
                t.kind = Kind::AtKeyword;
                t.word = name();
            } else {
                t.kind = Kind::Delim;
                t.c = c;
            }
        } else if (startsIdent(at_)) {
            identLike(t);
        } else {
            ++at_;
            t.kind = Kind::Delim;
            t.c = c;
        }
        t.end = at_;
        return t;
    }

private:
    void skipComments() {
        while (at_ + 1 < s_.size() && s_[at_] == u'/' && s_[at_ + 1] == u'*') {
            const std::size_t end = s_.find(u"*/", at_ + 2);
            at_ = end == std::u16string_view::npos ? s_.size() : end + 2;
        }
    }

    bool validEscape(std::size_t k) const {
        return k < s_.size() && s_[k] == u'\\' && (k + 1 >= s_.size() || s_[k + 1] != u'\n');
    }

    bool startsIdent(std::size_t k) const {
        if (k >= s_.size()) return false;
        if (s_[k] == u'-') {
            return k + 1 < s_.size() && (isNameStart(s_[k + 1]) || s_[k + 1] == u'-' || validEscape(k + 1));
        }
        return isNameStart(s_[k]) || validEscape(k);
    }

    bool startsNumber(std::size_t k) const {
        if (k >= s_.size()) return false;
        if (s_[k] == u'+' || s_[k] == u'-') ++k;
        if (k < s_.size() && isDigit(s_[k])) return true;
        return k + 1 < s_.size() && s_[k] == u'.' && isDigit(s_[k + 1]);
    }

    // An escape after its "\": the code point (U+FFFD for none, a surrogate or beyond Unicode).
    char32_t escape() {
        if (at_ >= s_.size()) return 0xFFFD;
        if (!isHex(s_[at_])) return s_[at_++];
        char32_t value = 0;
        for (int digits = 0; digits < 6 && at_ < s_.size() && isHex(s_[at_]); ++digits, ++at_) {
            const char16_t h = asciiLower(s_[at_]);
            value = value * 16 + static_cast<char32_t>(isDigit(h) ? h - u'0' : h - u'a' + 10);
        }
        if (at_ < s_.size() && isWhitespace(s_[at_])) ++at_;
        if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return 0xFFFD;
        return value;
    }

    static void append(Word& out, char32_t c) {
        if (c >= 0x10000) {
            out.push(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push(asciiLower(static_cast<char16_t>(c)));
        }
    }

    // An ident sequence, unescaped and in ASCII lower case.
    Word name() {
        Word out;
        while (at_ < s_.size()) {
            if (isNameChar(s_[at_])) {
                out.push(asciiLower(s_[at_++]));
            } else if (validEscape(at_)) {
                ++at_;
                append(out, escape());
            } else {
                break;
            }
        }
        return out;
    }

    // The rest of a string after its quote: false for a bad string (a line feed in it).
    bool string(char16_t quote) {
        while (at_ < s_.size()) {
            const char16_t c = s_[at_];
            if (c == quote) {
                ++at_;
                return true;
            }
            if (c == u'\n') return false;
            ++at_;
            if (c == u'\\' && at_ < s_.size()) ++at_;  // an escaped character, a line feed too
        }
        return true;
    }

    void numeric(Token& t) {
        const std::size_t from = at_;
        if (s_[at_] == u'+' || s_[at_] == u'-') ++at_;
        while (at_ < s_.size() && isDigit(s_[at_])) ++at_;
        if (at_ + 1 < s_.size() && s_[at_] == u'.' && isDigit(s_[at_ + 1])) {
            ++at_;
            while (at_ < s_.size() && isDigit(s_[at_])) ++at_;
        }
        if (at_ + 1 < s_.size() && (s_[at_] == u'e' || s_[at_] == u'E')) {
            std::size_t k = at_ + 1;
            if (k < s_.size() && (s_[k] == u'+' || s_[k] == u'-')) ++k;
            if (k < s_.size() && isDigit(s_[k])) {
                at_ = k;
                while (at_ < s_.size() && isDigit(s_[at_])) ++at_;
            }
        }
        // The number's value (a run of digits longer than a double holds reads as infinity).
        std::string digits;
        for (std::size_t k = from; k < at_; ++k) digits.push_back(static_cast<char>(s_[k]));
        const char* first = digits.c_str() + (digits[0] == '+' ? 1 : 0);
        if (std::from_chars(first, digits.c_str() + digits.size(), t.number).ec != std::errc())
            t.number = digits[0] == '-' ? -1e300 : 1e300;
        if (at_ < s_.size() && s_[at_] == u'%') {
            ++at_;
            t.kind = Kind::Percentage;
        } else if (startsIdent(at_)) {
            t.kind = Kind::Dimension;
            t.word = name();
        } else {
            t.kind = Kind::Number;
        }
    }

    void identLike(Token& t) {
        t.word = name();
        if (at_ >= s_.size() || s_[at_] != u'(') {
            t.kind = Kind::Ident;
            return;
        }
        ++at_;
        if (t.word != u"url") {
            t.kind = Kind::Function;
            return;
        }
        std::size_t k = at_;
        while (k < s_.size() && isWhitespace(s_[k])) ++k;
        if (k < s_.size() && (s_[k] == u'"' || s_[k] == u'\'')) {
            t.kind = Kind::Function;
            return;
        }
        // An unquoted url: to its ")" (a bad one too: its remnants).
        t.kind = Kind::Url;
        while (at_ < s_.size() && s_[at_] != u')') {
            if (validEscape(at_))
                at_ += 2;
            else
                ++at_;
        }
        if (at_ < s_.size()) ++at_;
    }

    std::u16string_view s_;
    std::size_t at_ = 0;
};

// ---- The table of properties ---------------------------------------------------------------

// How a property is judged: always one reach, or by its value.
enum class Rule : std::uint8_t {
    Kept,  // None whatever its value
    BoxAlways,
    Hides,      // Content whatever its value
    NoneOnly,   // None for "none" (and the CSS-wide keywords), else Content
    NoneOrBox,  // None for "none", else Box
    Display,
    Visibility,
    ContentVisibility,
    Opacity,
    Color,
    TextClip,  // background, background-clip: "text" shows the background through the glyphs
    FontSize,
    Font,
    LineHeight,
    Spacing,        // letter-spacing, word-spacing: Content below 0
    TextTransform,  // letter case only
    VerticalAlign,  // keywords; a length or percentage moves it off the line
    TextIndent,     // 0 only
    Position,
    Offset,  // top, left, inset ...: 0 or auto
    Float,
    Margin,    // not below 0
    Size,      // width, height ...: Box for none or next to none
    Overflow,  // visible, else Box (Content beside a size of nothing)
    Order,     // 0
    Zoom,
    WritingMode,
    TextOverflow,
    TextOrientation,
    Outline,   // none or 0, else Box
    Normal,    // None for "normal" or "none", else Content
    AutoOnly,  // None for "auto", else Content
};

struct Property {
    std::u16string_view name;
    Rule rule;
};

// Sorted by name (checked once, below).
constexpr Property kProperties[] = {
    {u"accent-color", Rule::Kept},
    {u"all", Rule::Hides},
    {u"appearance", Rule::Kept},
    {u"aspect-ratio", Rule::BoxAlways},
    {u"backdrop-filter", Rule::NoneOnly},
    {u"backface-visibility", Rule::Visibility},
    {u"background", Rule::TextClip},
    {u"background-clip", Rule::TextClip},
    {u"block-size", Rule::Size},
    {u"bottom", Rule::Offset},
    {u"box-decoration-break", Rule::Kept},
    {u"box-shadow", Rule::NoneOrBox},
    {u"box-sizing", Rule::Kept},
    {u"caption-side", Rule::BoxAlways},
    {u"caret-color", Rule::Kept},
    {u"clear", Rule::Kept},
    {u"clip", Rule::AutoOnly},
    {u"clip-path", Rule::NoneOnly},
    {u"color", Rule::Color},
    {u"color-adjust", Rule::Kept},
    {u"color-scheme", Rule::Kept},
    {u"contain", Rule::NoneOnly},
    {u"contain-intrinsic-size", Rule::Kept},
    {u"content", Rule::Normal},
    {u"content-visibility", Rule::ContentVisibility},
    {u"cursor", Rule::Kept},
    {u"direction", Rule::Hides},
    {u"display", Rule::Display},
    {u"empty-cells", Rule::Kept},
    {u"filter", Rule::NoneOnly},
    {u"float", Rule::Float},
    {u"font", Rule::Font},
    {u"font-family", Rule::Kept},
    {u"font-feature-settings", Rule::Normal},
    {u"font-kerning", Rule::Kept},
    {u"font-optical-sizing", Rule::Kept},
    {u"font-size", Rule::FontSize},
    {u"font-size-adjust", Rule::NoneOnly},
    {u"font-smoothing", Rule::Kept},
    {u"font-stretch", Rule::Kept},
    {u"font-style", Rule::Kept},
    {u"font-synthesis", Rule::Kept},
    {u"font-variant", Rule::Kept},
    {u"font-variant-caps", Rule::Kept},
    {u"font-variant-ligatures", Rule::Kept},
    {u"font-variant-numeric", Rule::Kept},
    {u"font-variation-settings", Rule::Normal},
    {u"font-weight", Rule::Kept},
    {u"forced-color-adjust", Rule::Kept},
    {u"hanging-punctuation", Rule::Kept},
    {u"height", Rule::Size},
    {u"hyphens", Rule::Kept},
    {u"image-rendering", Rule::Kept},
    {u"inline-size", Rule::Size},
    {u"inset", Rule::Offset},
    {u"inset-block", Rule::Offset},
    {u"inset-block-end", Rule::Offset},
    {u"inset-block-start", Rule::Offset},
    {u"inset-inline", Rule::Offset},
    {u"inset-inline-end", Rule::Offset},
    {u"inset-inline-start", Rule::Offset},
    {u"isolation", Rule::Kept},
    {u"left", Rule::Offset},
    {u"letter-spacing", Rule::Spacing},
    {u"line-break", Rule::Kept},
    {u"line-height", Rule::LineHeight},
    {u"max-block-size", Rule::Size},
    {u"max-height", Rule::Size},
    {u"max-inline-size", Rule::Size},
    {u"max-width", Rule::Size},
    {u"min-block-size", Rule::Kept},
    {u"min-height", Rule::Kept},
    {u"min-inline-size", Rule::Kept},
    {u"min-width", Rule::Kept},
    {u"mix-blend-mode", Rule::Normal},
    {u"object-fit", Rule::Kept},
    {u"object-position", Rule::Kept},
    {u"opacity", Rule::Opacity},
    {u"order", Rule::Order},
    {u"orphans", Rule::Kept},
    {u"outline", Rule::Outline},
    {u"outline-color", Rule::Kept},
    {u"outline-offset", Rule::Outline},
    {u"outline-style", Rule::Outline},
    {u"outline-width", Rule::Outline},
    {u"overflow", Rule::Overflow},
    {u"overflow-block", Rule::Overflow},
    {u"overflow-inline", Rule::Overflow},
    {u"overflow-wrap", Rule::Kept},
    {u"overflow-x", Rule::Overflow},
    {u"overflow-y", Rule::Overflow},
    {u"perspective", Rule::NoneOnly},
    {u"pointer-events", Rule::Kept},
    {u"position", Rule::Position},
    {u"print-color-adjust", Rule::Kept},
    {u"quotes", Rule::Kept},
    {u"resize", Rule::Kept},
    {u"right", Rule::Offset},
    {u"rotate", Rule::NoneOnly},
    {u"scale", Rule::NoneOnly},
    {u"shape-outside", Rule::BoxAlways},
    {u"tab-size", Rule::Kept},
    {u"table-layout", Rule::Kept},
    {u"text-align", Rule::Kept},
    {u"text-align-last", Rule::Kept},
    {u"text-combine-upright", Rule::NoneOnly},
    {u"text-fill-color", Rule::Color},
    {u"text-indent", Rule::TextIndent},
    {u"text-justify", Rule::Kept},
    {u"text-orientation", Rule::TextOrientation},
    {u"text-overflow", Rule::TextOverflow},
    {u"text-rendering", Rule::Kept},
    {u"text-security", Rule::NoneOnly},
    {u"text-shadow", Rule::NoneOnly},
    {u"text-size-adjust", Rule::Kept},
    {u"text-transform", Rule::TextTransform},
    {u"text-underline-offset", Rule::Kept},
    {u"text-underline-position", Rule::Kept},
    {u"text-wrap", Rule::Kept},
    {u"text-wrap-mode", Rule::Kept},
    {u"text-wrap-style", Rule::Kept},
    {u"top", Rule::Offset},
    {u"touch-action", Rule::Kept},
    {u"transform", Rule::NoneOnly},
    {u"transform-box", Rule::Kept},
    {u"transform-origin", Rule::Kept},
    {u"transform-style", Rule::Kept},
    {u"transition", Rule::Kept},
    {u"translate", Rule::NoneOnly},
    {u"unicode-bidi", Rule::Hides},
    {u"user-select", Rule::Kept},
    {u"vertical-align", Rule::VerticalAlign},
    {u"visibility", Rule::Visibility},
    {u"white-space", Rule::Kept},
    {u"white-space-collapse", Rule::Kept},
    {u"widows", Rule::Kept},
    {u"width", Rule::Size},
    {u"will-change", Rule::Kept},
    {u"word-break", Rule::Kept},
    {u"word-spacing", Rule::Spacing},
    {u"word-wrap", Rule::Kept},
    {u"writing-mode", Rule::WritingMode},
    {u"z-index", Rule::Kept},
    {u"zoom", Rule::Zoom},
};

// Families of properties by the beginning of their names (after the exact names).
constexpr Property kFamilies[] = {
    {u"align-", Rule::BoxAlways},   {u"animation", Rule::Hides},    {u"background-", Rule::Kept},
    {u"border", Rule::Kept},        {u"break-", Rule::Kept},        {u"column", Rule::BoxAlways},
    {u"counter-", Rule::Kept},      {u"flex", Rule::BoxAlways},     {u"gap", Rule::BoxAlways},
    {u"grid", Rule::BoxAlways},     {u"justify-", Rule::BoxAlways}, {u"list-style", Rule::Kept},
    {u"margin", Rule::Margin},      {u"mask", Rule::NoneOnly},      {u"overscroll-", Rule::Kept},
    {u"padding", Rule::Kept},       {u"page-break-", Rule::Kept},   {u"place-", Rule::BoxAlways},
    {u"row-gap", Rule::BoxAlways},  {u"scroll", Rule::Kept},        {u"text-decoration", Rule::Kept},
    {u"text-emphasis", Rule::Kept}, {u"transition-", Rule::Kept},
};

constexpr bool sortedByName() {
    for (std::size_t k = 1; k < std::size(kProperties); ++k)
        if (!(kProperties[k - 1].name < kProperties[k].name)) return false;
    return true;
}
static_assert(sortedByName(), "the table of properties is looked up by name");

std::optional<Rule> ruleOf(std::u16string_view name) {
    // A vendor's prefix names the same property where the table has it ("-webkit-transform").
    for (const std::u16string_view prefix : {u"-webkit-", u"-moz-", u"-ms-", u"-o-"})
        if (name.substr(0, prefix.size()) == prefix) {
            name.remove_prefix(prefix.size());
            break;
        }
    const auto at = std::lower_bound(std::begin(kProperties), std::end(kProperties), name,
                                     [](const Property& p, std::u16string_view n) { return p.name < n; });
    if (at != std::end(kProperties) && at->name == name) return at->rule;
    for (const Property& family : kFamilies)
        if (name.substr(0, family.name.size()) == family.name) return family.rule;
    return std::nullopt;
}

// ---- Judging a value -------------------------------------------------------------------

// The value's tokens but whitespace (with their depth).
using Value = std::vector<Token>;

bool isWord(const Token& t, std::u16string_view word) { return t.kind == Kind::Ident && t.word == word; }

bool isCssWide(const Token& t) {
    return t.kind == Kind::Ident && (t.word == u"inherit" || t.word == u"initial" || t.word == u"unset" ||
                                     t.word == u"revert" || t.word == u"revert-layer");
}

// The value is one word: one of 'words'.
bool oneWordOf(const Value& v, std::initializer_list<std::u16string_view> words) {
    if (v.size() != 1 || v[0].kind != Kind::Ident) return false;
    return std::any_of(words.begin(), words.end(), [&](std::u16string_view w) { return v[0].word == w; });
}

bool isZero(const Token& t) {
    return (t.kind == Kind::Number || t.kind == Kind::Percentage || t.kind == Kind::Dimension) && t.number == 0.0;
}

// A length in CSS pixels for the absolute units; for the font-relative units and
// percentages the factor of the font or box they stand to, in 'relative'.
struct Length {
    bool known = false;
    bool relative = false;
    double value = 0.0;
};

Length lengthOf(const Token& t) {
    if (t.kind == Kind::Number && t.number == 0.0) return {true, false, 0.0};
    if (t.kind == Kind::Percentage) return {true, true, t.number / 100.0};
    if (t.kind != Kind::Dimension) return {};
    const std::u16string_view u = t.word.view();
    if (u == u"px") return {true, false, t.number};
    if (u == u"pt") return {true, false, t.number * 96.0 / 72.0};
    if (u == u"pc") return {true, false, t.number * 16.0};
    if (u == u"in") return {true, false, t.number * 96.0};
    if (u == u"cm") return {true, false, t.number * 96.0 / 2.54};
    if (u == u"mm") return {true, false, t.number * 96.0 / 25.4};
    if (u == u"q") return {true, false, t.number * 96.0 / 101.6};
    if (u == u"em" || u == u"rem" || u == u"lh" || u == u"rlh" || u == u"cap" || u == u"ic")
        return {true, true, t.number};
    if (u == u"ex" || u == u"ch" || u == u"rex" || u == u"rch") return {true, true, t.number / 2.0};
    return {};
}

// The smallest text or box a reader can still read: 6 pixels, half the font around it.
constexpr double kReadablePixels = 6.0;
constexpr double kReadableFactor = 0.5;
// Drawn faint beyond reading below this opacity.
constexpr double kLeastOpacity = 0.25;

bool readable(const Length& l) {
    return l.known && (l.relative ? l.value >= kReadableFactor : l.value >= kReadablePixels);
}

// An alpha value of a colour function: a number, or a percentage.
bool alphaVisible(const Token& t) {
    if (t.kind == Kind::Number) return t.number >= kLeastOpacity;
    if (t.kind == Kind::Percentage) return t.number >= kLeastOpacity * 100.0;
    return false;
}

int hexValue(char16_t c) { return isDigit(c) ? c - u'0' : c - u'a' + 10; }

// A colour that draws the text: not transparent, nor of an alpha below a quarter, and one
// the judging knows (no var(), no mixing).
bool visibleColor(const Value& v) {
    if (v.empty()) return true;  // no value: the declaration is dropped
    if (v.size() == 1 && v[0].kind == Kind::Ident) return v[0].word != u"transparent";
    if (v.size() == 1 && v[0].kind == Kind::Hash) {
        const std::u16string_view h = v[0].word.view();
        if (!std::all_of(h.begin(), h.end(), isHex)) return true;  // no colour: dropped
        if (h.size() == 4) return hexValue(h[3]) * 17 >= kLeastOpacity * 255.0;
        if (h.size() == 8) return hexValue(h[6]) * 16 + hexValue(h[7]) >= kLeastOpacity * 255.0;
        return true;
    }
    if (v[0].kind != Kind::Function || v[0].depth != 0) return false;
    static constexpr std::u16string_view kColorFunctions[] = {u"rgb", u"rgba", u"hsl",   u"hsla",  u"hwb",
                                                              u"lab", u"lch",  u"oklab", u"oklch", u"color"};
    if (std::find(std::begin(kColorFunctions), std::end(kColorFunctions), v[0].word) == std::end(kColorFunctions))
        return false;
    // Its arguments, all at depth 1, up to its ")": the alpha after "/" or as the fourth of
    // four comma-separated ones.
    std::vector<const Token*> args;
    std::size_t k = 1;
    for (; k < v.size() && v[k].depth >= 1; ++k) {
        if (v[k].depth > 1 || v[k].kind == Kind::Function || v[k].kind == Kind::Open) return false;
        if (v[k].kind == Kind::Close) break;
        if (v[k].kind == Kind::Ident && v[k].word == u"from") return false;  // a colour made of another
        args.push_back(&v[k]);
    }
    if (k + 1 < v.size()) return false;  // more after the function
    const Token* alpha = nullptr;
    int commas = 0;
    for (std::size_t a = 0; a < args.size(); ++a) {
        if (args[a]->kind == Kind::Delim && args[a]->c == u'/') {
            if (a + 2 != args.size()) return false;
            alpha = args[a + 1];
        }
        if (args[a]->kind == Kind::Comma) ++commas;
    }
    if (!alpha && commas == 3) alpha = args.back();
    return !alpha || alphaVisible(*alpha);
}

// The display the element has anyway (the HTML standard's rendering section).
std::u16string_view ownDisplay(Ns ns, Tag tag) {
    if (ns != Ns::Html) return {};
    switch (tag) {
        case Tag::td:
        case Tag::th:
            return u"table-cell";
        case Tag::tr:
            return u"table-row";
        case Tag::tbody:
            return u"table-row-group";
        case Tag::thead:
            return u"table-header-group";
        case Tag::tfoot:
            return u"table-footer-group";
        case Tag::table:
            return u"table";
        case Tag::caption:
            return u"table-caption";
        case Tag::col:
            return u"table-column";
        case Tag::colgroup:
            return u"table-column-group";
        case Tag::li:
            return u"list-item";
        case Tag::ruby:
            return u"ruby";
        case Tag::rt:
        case Tag::rtc:
            return u"ruby-text";
        default:
            break;
    }
    if (isWidget(ns, tag)) return u"inline-block";
    if (isBlock(ns, tag)) return u"block";
    if (isNeverShown(ns, tag)) return u"none";
    return u"inline";
}

StyleReach worst(bool fine, StyleReach otherwise) { return fine ? StyleReach::None : otherwise; }

// Every length or number of the value stays at or above 0 (and is one the judging knows).
bool noneNegative(const Value& v) {
    for (const Token& t : v) {
        if (t.depth > 0 || t.kind == Kind::Function) return false;
        if ((t.kind == Kind::Number || t.kind == Kind::Percentage || t.kind == Kind::Dimension) && t.number < 0.0)
            return false;
    }
    return true;
}

StyleReach judge(Rule rule, const Value& v, Ns ns, Tag tag, bool& clips, bool& squashed) {
    using R = StyleReach;
    if (v.empty()) return R::None;  // no value: the declaration is dropped
    // A CSS-wide keyword gives the property's initial value or the parent's (judged there),
    // but for display (the initial display is inline, a td's no more).
    if (v.size() == 1 && isCssWide(v[0]) && rule != Rule::Display && rule != Rule::Hides) return R::None;
    switch (rule) {
        case Rule::Kept:
            return R::None;
        case Rule::BoxAlways:
            return R::Box;
        case Rule::Hides:
            return R::Content;
        case Rule::NoneOnly:
            return worst(oneWordOf(v, {u"none"}), R::Content);
        case Rule::NoneOrBox:
            return worst(oneWordOf(v, {u"none"}), R::Box);
        case Rule::Normal:
            return worst(oneWordOf(v, {u"normal", u"none"}), R::Content);
        case Rule::AutoOnly:
            return worst(oneWordOf(v, {u"auto"}), R::Content);
        case Rule::Display: {
            if (oneWordOf(v, {u"none"})) return R::Content;
            const std::u16string_view own = ownDisplay(ns, tag);
            return worst(!own.empty() && v.size() == 1 && isWord(v[0], own), R::Box);
        }
        case Rule::Visibility:
            return worst(oneWordOf(v, {u"visible"}), R::Content);
        case Rule::ContentVisibility:
            return worst(oneWordOf(v, {u"visible"}), R::Content);
        case Rule::Opacity:
            return worst(v.size() == 1 && alphaVisible(v[0]), R::Content);
        case Rule::Color:
            return worst(visibleColor(v), R::Content);
        case Rule::TextClip: {
            // "text" lets the background show through the glyphs (which are then drawn in no
            // colour of their own); a function other than an image or a colour (var(), ...)
            // may stand for it.
            static constexpr std::u16string_view kDrawn[] = {u"url",
                                                             u"linear-gradient",
                                                             u"radial-gradient",
                                                             u"conic-gradient",
                                                             u"repeating-linear-gradient",
                                                             u"repeating-radial-gradient",
                                                             u"rgb",
                                                             u"rgba",
                                                             u"hsl",
                                                             u"hsla"};
            for (const Token& t : v) {
                if (isWord(t, u"text")) return R::Content;
                if (t.kind == Kind::Function &&
                    std::find(std::begin(kDrawn), std::end(kDrawn), t.word) == std::end(kDrawn))
                    return R::Content;
            }
            return R::None;
        }
        case Rule::FontSize:
            if (v.size() != 1) return R::Content;
            if (v[0].kind == Kind::Ident)
                return worst(v[0].word == u"xx-small" || v[0].word == u"x-small" || v[0].word == u"small" ||
                                 v[0].word == u"medium" || v[0].word == u"large" || v[0].word == u"x-large" ||
                                 v[0].word == u"xx-large" || v[0].word == u"xxx-large" || v[0].word == u"larger" ||
                                 v[0].word == u"smaller" || v[0].word == u"math",
                             R::Content);
            return worst(readable(lengthOf(v[0])), R::Content);
        case Rule::Font: {
            // The size is the length or percentage before "/" or the family: every one of them
            // readable (the line height after "/" as line-height is).
            bool afterSlash = false;
            for (const Token& t : v) {
                if (t.depth > 0 || t.kind == Kind::Function) return R::Content;
                if (t.kind == Kind::Delim && t.c == u'/') {
                    afterSlash = true;
                    continue;
                }
                if (t.kind == Kind::Percentage || t.kind == Kind::Dimension ||
                    (t.kind == Kind::Number && !afterSlash && t.number == 0.0)) {
                    if (!readable(lengthOf(t))) return R::Content;
                } else if (t.kind == Kind::Number && afterSlash) {
                    if (t.number < kReadableFactor) return R::Content;
                }
                afterSlash = false;
            }
            return R::None;
        }
        case Rule::LineHeight:
            if (v.size() != 1) return R::Content;
            if (isWord(v[0], u"normal")) return R::None;
            if (v[0].kind == Kind::Number) return worst(v[0].number >= kReadableFactor, R::Content);
            return worst(readable(lengthOf(v[0])), R::Content);
        case Rule::Spacing:
            if (oneWordOf(v, {u"normal"})) return R::None;
            return worst(v.size() == 1 && lengthOf(v[0]).known && v[0].number >= 0.0, R::Content);
        case Rule::TextTransform:
            return worst(oneWordOf(v, {u"none", u"uppercase", u"lowercase", u"capitalize"}), R::Content);
        case Rule::VerticalAlign:
            return worst(oneWordOf(v, {u"baseline", u"sub", u"super", u"text-top", u"text-bottom", u"middle", u"top",
                                       u"bottom"}) ||
                             (v.size() == 1 && isZero(v[0])),
                         R::Content);
        case Rule::TextIndent:
            return worst(v.size() == 1 && isZero(v[0]), R::Content);
        case Rule::Position:
            return worst(oneWordOf(v, {u"static", u"relative", u"sticky"}), R::Box);
        case Rule::Offset:
            for (const Token& t : v)
                if (!isWord(t, u"auto") && !(t.depth == 0 && isZero(t))) return R::Box;
            return R::None;
        case Rule::Float:
            return worst(oneWordOf(v, {u"none"}), R::Box);
        case Rule::Margin:
            return worst(noneNegative(v), R::Box);
        case Rule::Size: {
            if (v.size() != 1) return R::Box;
            if (v[0].kind == Kind::Ident)
                return worst(v[0].word == u"auto" || v[0].word == u"none" || v[0].word == u"max-content" ||
                                 v[0].word == u"min-content" || v[0].word == u"fit-content",
                             R::Box);
            const Length l = lengthOf(v[0]);
            // A percentage of the box around it: any above 0.
            const bool fine = l.known && (v[0].kind == Kind::Percentage ? l.value > 0.0 : readable(l));
            if (!fine) squashed = true;
            return worst(fine, R::Box);
        }
        case Rule::Overflow: {
            const bool visible = std::all_of(v.begin(), v.end(), [](const Token& t) { return isWord(t, u"visible"); });
            if (!visible) clips = true;
            return worst(visible, R::Box);
        }
        case Rule::Order:
            return worst(v.size() == 1 && v[0].kind == Kind::Number && v[0].number == 0.0, R::Box);
        case Rule::Zoom:
            if (oneWordOf(v, {u"normal", u"reset"})) return R::None;
            if (v.size() == 1 && v[0].kind == Kind::Number) return worst(v[0].number >= kReadableFactor, R::Content);
            return worst(v.size() == 1 && v[0].kind == Kind::Percentage && v[0].number >= kReadableFactor * 100.0,
                         R::Content);
        case Rule::WritingMode:
            return worst(oneWordOf(v, {u"horizontal-tb", u"lr", u"lr-tb", u"rl", u"rl-tb"}), R::Content);
        case Rule::TextOverflow:
            return worst(oneWordOf(v, {u"clip"}), R::Content);
        case Rule::TextOrientation:
            return worst(oneWordOf(v, {u"mixed"}), R::Content);
        case Rule::Outline:
            return worst(oneWordOf(v, {u"none"}) || (v.size() == 1 && isZero(v[0])), R::Box);
    }
    return R::Content;
}

// Cuts the attribute into declarations as "consume a list of declarations" does, and hands
// on each of a property (not a custom one) with its value's tokens.
template <class Each>
void eachDeclaration(std::u16string_view style, Each&& each) {
    CssTokens tokens(style);
    Value value;
    std::vector<char16_t> closers;
    Token t = tokens.next();
    // The blocks and functions a token opens or closes (a closing character of another
    // block than the innermost is a token of its own).
    const auto nest = [&closers](const Token& token) {
        if (token.kind == Kind::Close && !closers.empty() && closers.back() == token.c)
            closers.pop_back();
        else if (token.kind == Kind::Function)
            closers.push_back(u')');
        else if (token.kind == Kind::Open)
            closers.push_back(token.c == u'(' ? u')' : token.c == u'[' ? u']' : u'}');
    };
    // Consumes component values up to a ";" outside every block (or the end), handing each
    // token to 'take' with its depth.
    const auto upToSemicolon = [&](auto&& take) {
        closers.clear();
        while (t.kind != Kind::End) {
            if (closers.empty() && t.kind == Kind::Semicolon) break;
            // Its depth before it opens or closes a block: a block's closing character
            // stands inside it.
            t.depth = static_cast<int>(closers.size());
            nest(t);
            take(t);
            t = tokens.next();
        }
    };
    while (t.kind != Kind::End) {
        if (t.kind == Kind::Whitespace || t.kind == Kind::Semicolon) {
            t = tokens.next();
            continue;
        }
        if (t.kind == Kind::AtKeyword) {
            // An at-rule: its prelude up to a ";", or up to and with its block.
            closers.clear();
            t = tokens.next();
            while (t.kind != Kind::End && !(closers.empty() && t.kind == Kind::Semicolon)) {
                const bool block = closers.empty() && t.kind == Kind::Open && t.c == u'{';
                nest(t);
                t = tokens.next();
                if (block) {
                    while (t.kind != Kind::End && !closers.empty()) {
                        nest(t);
                        t = tokens.next();
                    }
                    break;
                }
            }
            continue;
        }
        if (t.kind != Kind::Ident) {
            upToSemicolon([](const Token&) {});
            continue;
        }
        // A declaration: its name, blanks, ":", its value up to the ";".
        const Word name = t.word;
        const std::size_t start = t.start;
        std::size_t end = t.end;
        t = tokens.next();
        while (t.kind == Kind::Whitespace) t = tokens.next();
        if (t.kind != Kind::Colon) {
            upToSemicolon([](const Token&) {});
            continue;
        }
        end = t.end;
        t = tokens.next();
        value.clear();
        upToSemicolon([&](Token& token) {
            if (token.kind == Kind::Whitespace) return;
            end = token.end;
            value.push_back(std::move(token));
        });
        // "!important" at its end.
        bool important = false;
        if (value.size() >= 2 && value.back().kind == Kind::Ident && value.back().word == u"important" &&
            value.back().depth == 0 && value[value.size() - 2].kind == Kind::Delim &&
            value[value.size() - 2].c == u'!') {
            important = true;
            value.resize(value.size() - 2);
        }
        if (name.view().substr(0, 2) == u"--") continue;  // a custom property
        each(name.view(), important, value, style.substr(start, end - start));
    }
}

}  // namespace

std::vector<StyleDeclaration> styleDeclarations(std::u16string_view style, Ns ns, Tag tag) {
    std::vector<StyleDeclaration> declarations;
    bool clips = false, squashed = false;
    eachDeclaration(style, [&](std::u16string_view name, bool important, const Value& value, std::u16string_view text) {
        const std::optional<Rule> rule = ruleOf(name);
        const StyleReach reach = rule ? judge(*rule, value, ns, tag, clips, squashed) : StyleReach::Content;
        declarations.push_back({std::u16string(name), important, reach, text});
    });
    return declarations;
}

InlineStyle readInlineStyle(std::u16string_view style, Ns ns, Tag tag) {
    InlineStyle read;
    bool clips = false, squashed = false;
    std::u16string_view clipping;
    eachDeclaration(style, [&](std::u16string_view name, bool, const Value& value, std::u16string_view text) {
        const std::optional<Rule> rule = ruleOf(name);
        const bool clipped = clips;
        const StyleReach reach = rule ? judge(*rule, value, ns, tag, clips, squashed) : StyleReach::Content;
        if (clips && !clipped) clipping = text;
        if (reach != StyleReach::None && read.box.empty()) read.box = text;
        if (reach == StyleReach::Content && read.content.empty()) read.content = text;
    });
    // Overflow other than visible beside a size of nothing hides what the box holds.
    if (clips && squashed && read.content.empty()) read.content = clipping;
    return read;
}

std::u16string_view tagName(Tag tag) {
#define KV_HTML_TAG_TEXT(name, text) u"" text,
    static constexpr std::u16string_view kNames[] = {u"", KV_HTML_TAG_NAMES(KV_HTML_TAG_TEXT)};
#undef KV_HTML_TAG_TEXT
    const auto index = static_cast<std::size_t>(tag);
    return index < std::size(kNames) ? kNames[index] : std::u16string_view();
}

}  // namespace html
