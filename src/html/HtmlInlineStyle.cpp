#include "html/HtmlInlineStyle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

// CSS Syntax's preprocessing, as the tokenizer reads: CR LF, CR and FF are one line feed
// (a CR LF counts once where one line end is consumed: an escape's, a string's continued
// line); NUL and a lone surrogate are U+FFFD, which reads as they do (a name's character).
// So the attribute is read as it stands, without a copy.
bool isNewline(char16_t c) { return c == u'\n' || c == u'\r' || c == u'\f'; }
bool isWhitespace(char16_t c) { return c == u' ' || c == u'\t' || isNewline(c); }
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

    // One character, or a CR LF as the one line end it is.
    void skipOneWhitespace() {
        if (s_[at_] == u'\r' && at_ + 1 < s_.size() && s_[at_ + 1] == u'\n') ++at_;
        ++at_;
    }

    bool validEscape(std::size_t k) const {
        return k < s_.size() && s_[k] == u'\\' && (k + 1 >= s_.size() || !isNewline(s_[k + 1]));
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
        if (at_ < s_.size() && isWhitespace(s_[at_])) skipOneWhitespace();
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
            if (isNewline(c)) return false;
            ++at_;
            if (c == u'\\' && at_ < s_.size()) skipOneWhitespace();  // an escaped character, a line end too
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
        std::string& digits = digits_;
        digits.clear();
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
    std::string digits_;
};

// ---- A declaration's value, as far as the judging reads it ------------------------------

bool isWord(const Token& t, std::u16string_view word) { return t.kind == Kind::Ident && t.word == word; }

bool isCssWide(const Token& t) {
    return t.kind == Kind::Ident && (t.word == u"inherit" || t.word == u"initial" || t.word == u"unset" ||
                                     t.word == u"revert" || t.word == u"revert-layer");
}

// The value's tokens but whitespace, taken one by one: the first kKept of them (no value the
// list takes has more but a font family list, which is judged as it comes), how many there
// are, and whether they make a list of font families. So a value of millions of tokens costs
// no memory of its own.
class Value {
public:
    static constexpr std::size_t kKept = 16;

    void clear() {
        count_ = 0;
        pending_ = 0;
        families_ = true;
        afterComma_ = true;
    }
    // Each token two tokens late, so that a "!important" at the end is no part of the value.
    void push(const Token& t) {
        if (pending_ == 2) {
            take(last_[0]);
            last_[0] = last_[1];
            last_[1] = t;
        } else {
            last_[pending_++] = t;
        }
    }
    // The value is whole: whether it ends with "!important" (then taken off).
    bool finish() {
        const bool important = pending_ == 2 && last_[0].kind == Kind::Delim && last_[0].c == u'!' &&
                               last_[0].depth == 0 && isWord(last_[1], u"important") && last_[1].depth == 0;
        if (!important)
            for (std::size_t k = 0; k < pending_; ++k) take(last_[k]);
        pending_ = 0;
        families_ = families_ && !afterComma_;
        return important;
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The k-th token (k below kKept).
    const Token& operator[](std::size_t k) const { return first_[k]; }
    // One token alone (a word, a number, a colour's hash or name).
    const Token* single() const { return count_ == 1 ? &first_[0] : nullptr; }
    // A list of font families: names of words or strings, separated by commas.
    bool families() const { return families_ && count_ > 0; }

private:
    void take(const Token& t) {
        if (count_ < kKept) first_[count_] = t;
        ++count_;
        if (t.kind == Kind::Comma && t.depth == 0) {
            families_ = families_ && !afterComma_;
            afterComma_ = true;
        } else if ((t.kind == Kind::Ident || t.kind == Kind::String) && t.depth == 0) {
            afterComma_ = false;
        } else {
            families_ = false;
        }
    }

    std::array<Token, kKept> first_;
    std::array<Token, 2> last_;
    std::size_t count_ = 0, pending_ = 0;
    bool families_ = true, afterComma_ = true;
};

// ---- Colours (CSS Color) -------------------------------------------------------------------

// A colour value as the judging takes it.
struct Colour {
    enum class Kind : std::uint8_t { Known, CurrentColor, Unknown };
    Kind kind = Kind::Unknown;
    Rgb rgb = 0;
};

int hexValue(char16_t c) { return isDigit(c) ? c - u'0' : asciiLower(c) - u'a' + 10; }

std::uint8_t clampedByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value), 0.0, 255.0));
}

// The arguments of a colour function (the tokens between its name and its ")"): a value,
// or an alpha, that the judging knows. A number, a percentage or an angle.
struct Argument {
    Kind kind = Kind::End;
    double number = 0.0;
    Word unit;
};

// An alpha that draws the colour whole: 1 (or 100%) or more.
bool opaque(const Argument& alpha) {
    if (alpha.kind == Kind::Number) return alpha.number >= 1.0;
    if (alpha.kind == Kind::Percentage) return alpha.number >= 100.0;
    return false;
}

// rgb() and rgba(), hsl() and hsla() in their comma-separated and space-separated forms
// (CSS Color 4), opaque; anything else (another function, "none", a relative colour, an
// alpha below 1, a nested function) is a colour the judging does not know.
Colour colourFunction(const Value& v) {
    const std::u16string_view name = v[0].word.view();
    const bool rgb = name == u"rgb" || name == u"rgba";
    const bool hsl = name == u"hsl" || name == u"hsla";
    if ((!rgb && !hsl) || v.size() > Value::kKept || v[v.size() - 1].kind != Kind::Close) return {};
    std::array<Argument, 4> args;
    std::size_t count = 0;
    int commas = 0;
    bool slash = false, expectValue = true;
    for (std::size_t k = 1; k + 1 < v.size(); ++k) {
        const Token& t = v[k];
        if (t.depth != 1) return {};
        if (t.kind == Kind::Comma) {
            // The comma-separated form: a comma between each two arguments, and no "/".
            if (slash || expectValue || (commas == 0 && count > 1)) return {};
            ++commas;
            expectValue = true;
        } else if (t.kind == Kind::Delim && t.c == u'/') {
            // The space-separated form: the alpha after a "/".
            if (commas > 0 || slash || count != 3) return {};
            slash = true;
            expectValue = true;
        } else if ((t.kind == Kind::Number || t.kind == Kind::Percentage || t.kind == Kind::Dimension) && count < 4 &&
                   (commas == 0 || expectValue)) {
            args[count++] = {t.kind, t.number, t.word};
            expectValue = false;
        } else {
            return {};
        }
    }
    if (expectValue || count < 3 || (commas > 0 && commas != static_cast<int>(count) - 1) ||
        (commas == 0 && count == 4 && !slash))
        return {};
    if (count == 4 && !opaque(args[3])) return {};
    double channels[3];
    if (rgb) {
        // All numbers or all percentages in the comma-separated form.
        if (commas && !(args[0].kind == args[1].kind && args[1].kind == args[2].kind)) return {};
        for (int k = 0; k < 3; ++k) {
            if (args[k].kind == Kind::Number)
                channels[k] = args[k].number;
            else if (args[k].kind == Kind::Percentage)
                channels[k] = args[k].number * 255.0 / 100.0;
            else
                return {};
        }
    } else {
        // The hue a number of degrees or an angle; saturation and lightness percentages (or
        // numbers, in the space-separated form).
        double hue = args[0].number;
        if (args[0].kind == Kind::Dimension) {
            const std::u16string_view unit = args[0].unit.view();
            if (unit == u"grad")
                hue = hue * 360.0 / 400.0;
            else if (unit == u"rad")
                hue = hue * 180.0 / 3.141592653589793;
            else if (unit == u"turn")
                hue = hue * 360.0;
            else if (unit != u"deg")
                return {};
        } else if (args[0].kind != Kind::Number) {
            return {};
        }
        double sl[2];
        for (int k = 0; k < 2; ++k) {
            const Argument& a = args[1 + k];
            if (a.kind != Kind::Percentage && (commas || a.kind != Kind::Number)) return {};
            sl[k] = std::clamp(a.number, 0.0, 100.0) / 100.0;
        }
        hue = std::fmod(hue, 360.0);
        if (hue < 0) hue += 360.0;
        const double s = sl[0], l = sl[1];
        const auto f = [&](double n) {
            const double k = std::fmod(n + hue / 30.0, 12.0);
            const double a = s * std::min(l, 1.0 - l);
            return (l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}))) * 255.0;
        };
        channels[0] = f(0);
        channels[1] = f(8);
        channels[2] = f(4);
    }
    return {Colour::Kind::Known,
            static_cast<Rgb>(clampedByte(channels[0])) << 16 | static_cast<Rgb>(clampedByte(channels[1])) << 8 |
                clampedByte(channels[2])};
}

// The value as one colour: a named colour, a hash of 3 or 6 digits (or 4 or 8 of an opaque
// alpha), an opaque rgb() or hsl(), or currentcolor. Transparent, a system colour, another
// word or function, and more than one colour are unknown.
Colour colourOf(const Value& v) {
    if (v.empty() || v[0].depth != 0) return {};
    const Token& t = v[0];
    if (t.kind == Kind::Function) return colourFunction(v);
    if (v.size() != 1) return {};
    if (t.kind == Kind::Ident) {
        if (t.word == u"currentcolor") return {Colour::Kind::CurrentColor, 0};
        if (const std::optional<Rgb> named = namedColour(t.word.view())) return {Colour::Kind::Known, *named};
        return {};
    }
    if (t.kind != Kind::Hash) return {};
    const std::u16string_view h = t.word.view();
    if (!std::all_of(h.begin(), h.end(), isHex)) return {};
    if (h.size() == 3 || h.size() == 4) {
        if (h.size() == 4 && hexValue(h[3]) != 15) return {};
        return {Colour::Kind::Known,
                static_cast<Rgb>(hexValue(h[0]) * 17 << 16 | hexValue(h[1]) * 17 << 8 | hexValue(h[2]) * 17)};
    }
    if (h.size() == 6 || h.size() == 8) {
        if (h.size() == 8 && (hexValue(h[6]) != 15 || hexValue(h[7]) != 15)) return {};
        Rgb rgb = 0;
        for (std::size_t k = 0; k < 6; ++k) rgb = rgb << 4 | static_cast<Rgb>(hexValue(h[k]));
        return {Colour::Kind::Known, rgb};
    }
    return {};
}

// ---- The list of declarations kept ---------------------------------------------------------

// What a kept property takes.
enum class Rule : std::uint8_t {
    Color,       // color: a colour
    Fill,        // -webkit-text-fill-color: a colour
    Background,  // background-color, and background of a colour alone (or none)
    Families,    // font-family: a list of families
    FontSize,    // a readable size
    FontWeight,
    FontStyle,
    TextAlign,
    CellAlign,  // vertical-align of a table's cell, row or row group
    WhiteSpace,
    Decoration,
};

struct Property {
    std::u16string_view name;
    Rule rule;
};

// The declarations that cannot hide, move, cover, shrink or add text (CSS Text, Fonts,
// Inline Layout and Tables, Color, Backgrounds), sorted by name. What is not here (a width,
// a border, padding, a position, opacity, zoom, display, ...) may, alone or beside another.
constexpr Property kKept[] = {
    {u"-webkit-text-fill-color", Rule::Fill},
    {u"background", Rule::Background},
    {u"background-color", Rule::Background},
    {u"color", Rule::Color},
    {u"font-family", Rule::Families},
    {u"font-size", Rule::FontSize},
    {u"font-style", Rule::FontStyle},
    {u"font-weight", Rule::FontWeight},
    {u"text-align", Rule::TextAlign},
    {u"text-decoration", Rule::Decoration},
    {u"text-decoration-line", Rule::Decoration},
    {u"vertical-align", Rule::CellAlign},
    {u"white-space", Rule::WhiteSpace},
};

constexpr bool sortedByName() {
    for (std::size_t k = 1; k < std::size(kKept); ++k)
        if (!(kKept[k - 1].name < kKept[k].name)) return false;
    return true;
}
static_assert(sortedByName(), "the list of kept declarations is looked up by name");

std::optional<Rule> ruleOf(std::u16string_view name) {
    const auto at = std::lower_bound(std::begin(kKept), std::end(kKept), name,
                                     [](const Property& p, std::u16string_view n) { return p.name < n; });
    if (at != std::end(kKept) && at->name == name) return at->rule;
    return std::nullopt;
}

// The smallest text one reads: 8 pixels (6 points; the smallest font size keyword,
// xx-small, is 9), or as large as the font around it (a smaller relative size, nested,
// shrinks without end).
constexpr double kReadablePixels = 8.0;

bool oneWordOf(const Value& v, std::initializer_list<std::u16string_view> words) {
    const Token* t = v.single();
    return t && t->kind == Kind::Ident &&
           std::any_of(words.begin(), words.end(), [&](std::u16string_view w) { return t->word == w; });
}

bool readableSize(const Token& t) {
    if (t.kind == Kind::Percentage) return t.number >= 100.0;
    if (t.kind != Kind::Dimension) return false;
    const std::u16string_view u = t.word.view();
    double pixels = 0.0;
    if (u == u"em" || u == u"rem") return t.number >= 1.0;
    if (u == u"px")
        pixels = t.number;
    else if (u == u"pt")
        pixels = t.number * 96.0 / 72.0;
    else if (u == u"pc")
        pixels = t.number * 16.0;
    else if (u == u"in")
        pixels = t.number * 96.0;
    else if (u == u"cm")
        pixels = t.number * 96.0 / 2.54;
    else if (u == u"mm")
        pixels = t.number * 96.0 / 25.4;
    else if (u == u"q")
        pixels = t.number * 96.0 / 101.6;
    else
        return false;
    return pixels >= kReadablePixels;
}

bool isTablePart(Ns ns, Tag tag) {
    return ns == Ns::Html && (tag == Tag::td || tag == Tag::th || tag == Tag::tr || tag == Tag::tbody ||
                              tag == Tag::thead || tag == Tag::tfoot);
}

enum class Verdict : std::uint8_t { Kept, Refused, RefusedColour };

struct Judged {
    Verdict verdict = Verdict::Refused;
    StyleColour::Kind colour = StyleColour::Kind::None;  // what a colour declaration sets
    Rgb rgb = 0;
};

// A colour declaration: its value as the rule takes it.
Judged colourDeclaration(Rule rule, const Value& v) {
    const Token* one = v.single();
    if (one && isCssWide(*one)) {
        // The parent's colour, or the initial one: a system colour for 'color' (CanvasText),
        // the text's colour for a fill, nothing painted for a background; "revert" the
        // browser's own style sheet's (a link's, a mark's, a form control's).
        if (one->word == u"revert" || one->word == u"revert-layer") return {Verdict::RefusedColour};
        const bool initial = one->word == u"initial";
        switch (rule) {
            case Rule::Color:
                return initial ? Judged{Verdict::RefusedColour} : Judged{Verdict::Kept, StyleColour::Kind::Parent};
            case Rule::Fill:
                return {Verdict::Kept, initial ? StyleColour::Kind::Nothing : StyleColour::Kind::None};
            default:
                return {Verdict::Kept, StyleColour::Kind::Nothing};
        }
    }
    // A background of an image (or of more than a colour) paints something the text's
    // contrast with cannot be known either.
    if (rule == Rule::Background && oneWordOf(v, {u"none"})) return {Verdict::Kept, StyleColour::Kind::Nothing};
    const Colour colour = colourOf(v);
    switch (colour.kind) {
        case Colour::Kind::Known:
            return {Verdict::Kept, StyleColour::Kind::Value, colour.rgb};
        case Colour::Kind::CurrentColor:
            return {Verdict::Kept, rule == Rule::Color  ? StyleColour::Kind::Parent
                                   : rule == Rule::Fill ? StyleColour::Kind::Nothing
                                                        : StyleColour::Kind::Current};
        case Colour::Kind::Unknown:
            break;
    }
    return {Verdict::RefusedColour};
}

Judged judge(Rule rule, const Value& v, Ns ns, Tag tag) {
    if (v.empty()) return {Verdict::Kept};  // no value: a browser drops the declaration
    if (rule == Rule::Color || rule == Rule::Fill || rule == Rule::Background) return colourDeclaration(rule, v);
    // The value the parent has, or the property's initial one, or the browser's own style
    // sheet's: none of them is one the list does not take.
    if (v.size() == 1 && isCssWide(v[0]))
        return {rule == Rule::CellAlign && !isTablePart(ns, tag) ? Verdict::Refused : Verdict::Kept};
    bool kept = false;
    switch (rule) {
        case Rule::Families:
            kept = v.families();
            break;
        case Rule::FontSize:
            kept = oneWordOf(v, {u"xx-small", u"x-small", u"small", u"medium", u"large", u"x-large", u"xx-large",
                                 u"xxx-large", u"larger"}) ||
                   (v.single() && readableSize(v[0]));
            break;
        case Rule::FontWeight:
            kept = oneWordOf(v, {u"normal", u"bold", u"bolder", u"lighter"}) ||
                   (v.single() && v[0].kind == Kind::Number && v[0].number >= 1.0 && v[0].number <= 1000.0);
            break;
        case Rule::FontStyle:
            kept = oneWordOf(v, {u"normal", u"italic", u"oblique"});
            break;
        case Rule::TextAlign:
            kept = oneWordOf(v, {u"left", u"right", u"center", u"justify", u"start", u"end"});
            break;
        case Rule::CellAlign:
            kept = isTablePart(ns, tag) && oneWordOf(v, {u"top", u"middle", u"bottom", u"baseline"});
            break;
        case Rule::WhiteSpace:
            kept = oneWordOf(v, {u"normal", u"nowrap"});
            break;
        case Rule::Decoration:
            kept = oneWordOf(v, {u"none", u"underline"});
            break;
        case Rule::Color:
        case Rule::Fill:
        case Rule::Background:
            break;
    }
    return {kept ? Verdict::Kept : Verdict::Refused};
}

// The characters that close the blocks and functions open, innermost last: two bits each,
// so that a value of millions of blocks opened costs a quarter of a byte for each.
class Closers {
public:
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    char16_t back() const { return kCloser[(bits_[(size_ - 1) / 4] >> ((size_ - 1) % 4 * 2)) & 3u]; }
    void push_back(char16_t closer) {
        if (size_ % 4 == 0) bits_.push_back(0);
        const auto code = static_cast<std::uint8_t>(closer == u')' ? 0 : closer == u']' ? 1 : 2);
        bits_.back() = static_cast<std::uint8_t>(bits_.back() | code << (size_ % 4 * 2));
        ++size_;
    }
    void pop_back() {
        --size_;
        bits_[size_ / 4] = static_cast<std::uint8_t>(bits_[size_ / 4] & ~(3u << (size_ % 4 * 2)));
        if (size_ % 4 == 0) bits_.pop_back();
    }
    void clear() {
        bits_.clear();
        size_ = 0;
    }

private:
    static constexpr char16_t kCloser[] = {u')', u']', u'}', u'}'};
    std::vector<std::uint8_t> bits_;
    std::size_t size_ = 0;
};

// Cuts the attribute into declarations as "consume a list of declarations" does, and hands
// on each of a property (not a custom one): its name, whether it is important, its value and
// the declaration as written.
template <class Each>
void eachDeclaration(std::u16string_view style, Each&& each) {
    CssTokens tokens(style);
    Value value;
    Closers closers;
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
        upToSemicolon([&](const Token& token) {
            if (token.kind == Kind::Whitespace) return;
            end = token.end;
            value.push(token);
        });
        const bool important = value.finish();
        if (name.view().substr(0, 2) == u"--") continue;  // a custom property
        each(name.view(), important, value, style.substr(start, end - start));
    }
}

// The declaration's verdict for the element.
Judged judged(std::u16string_view name, const Value& value, Ns ns, Tag tag) {
    const std::optional<Rule> rule = ruleOf(name);
    return rule ? judge(*rule, value, ns, tag) : Judged{Verdict::Refused};
}

}  // namespace

std::u16string notedText(std::u16string_view text) {
    std::u16string noted;
    for (std::size_t k = 0; k < text.size() && noted.size() < kNotedLength; ++k) {
        const char16_t c = text[k];
        if (c == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n') ++k;
        noted.push_back(c < 0x20 ? u' ' : c);
    }
    return noted;
}

InlineStyle readInlineStyle(std::u16string_view style, Ns ns, Tag tag) {
    InlineStyle read;
    // Each colour's declaration as it stands in the attribute, noted once the last is known.
    std::u16string_view written[3];
    StyleColour* const slots[3] = {&read.color, &read.fill, &read.background};
    bool refused = false;
    eachDeclaration(style, [&](std::u16string_view name, bool important, const Value& value,
                               std::u16string_view text) {
        const Judged j = judged(name, value, ns, tag);
        if (j.verdict != Verdict::Kept) {
            if (!refused) {
                refused = true;
                read.refused = notedText(text);
                read.refusedColour = j.verdict == Verdict::RefusedColour;
            }
            return;
        }
        if (j.colour == StyleColour::Kind::None) return;
        const Rule rule = *ruleOf(name);
        const int slot = rule == Rule::Color ? 0 : rule == Rule::Fill ? 1 : 2;
        if (slots[slot]->important && !important) return;
        *slots[slot] = {j.colour, j.rgb, important, {}};
        written[slot] = text;
    });
    for (int slot = 0; slot < 3; ++slot)
        if (slots[slot]->kind != StyleColour::Kind::None) slots[slot]->text = notedText(written[slot]);
    return read;
}

std::vector<StyleDeclaration> styleDeclarations(std::u16string_view style, Ns ns, Tag tag) {
    std::vector<StyleDeclaration> declarations;
    eachDeclaration(style,
                    [&](std::u16string_view name, bool important, const Value& value, std::u16string_view text) {
                        const Judged j = judged(name, value, ns, tag);
                        declarations.push_back({std::u16string(name), important, j.verdict == Verdict::Kept,
                                                j.verdict == Verdict::RefusedColour, std::u16string(text)});
                    });
    return declarations;
}

std::u16string_view tagName(Tag tag) {
#define KV_HTML_TAG_TEXT(name, text) u"" text,
    static constexpr std::u16string_view kNames[] = {u"", KV_HTML_TAG_NAMES(KV_HTML_TAG_TEXT)};
#undef KV_HTML_TAG_TEXT
    const auto index = static_cast<std::size_t>(tag);
    return index < std::size(kNames) ? kNames[index] : std::u16string_view();
}

}  // namespace html
