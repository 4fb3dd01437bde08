/*
 * Parses and compares the colours a page gives. Named colours are found by binary search in a
 * table sorted by name, and that order is checked at compile time. Legacy attribute values go
 * through the HTML standard's steps in order: trim the value, refuse "transparent", try the named
 * table, try the "#rgb" form, then read every other text as digits. Contrast is WCAG 2's ratio of
 * relative luminances, and PlaceColours::standsApart applies it to each colour the glyphs of a
 * place may be drawn in, measured against its background.
 */
#include "html/HtmlColours.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace html {

namespace {

// One table row: a lower-case name and its 0xRRGGBB value.
struct Named {
    std::u16string_view name;
    Rgb rgb;
};

// CSS Color Level 4's named colours, sorted by name.
constexpr Named kNamed[] = {
    {u"aliceblue", 0xF0F8FF}, {u"antiquewhite", 0xFAEBD7}, {u"aqua", 0x00FFFF}, {u"aquamarine", 0x7FFFD4},
    {u"azure", 0xF0FFFF}, {u"beige", 0xF5F5DC}, {u"bisque", 0xFFE4C4}, {u"black", 0x000000},
    {u"blanchedalmond", 0xFFEBCD}, {u"blue", 0x0000FF}, {u"blueviolet", 0x8A2BE2}, {u"brown", 0xA52A2A},
    {u"burlywood", 0xDEB887}, {u"cadetblue", 0x5F9EA0}, {u"chartreuse", 0x7FFF00}, {u"chocolate", 0xD2691E},
    {u"coral", 0xFF7F50}, {u"cornflowerblue", 0x6495ED}, {u"cornsilk", 0xFFF8DC}, {u"crimson", 0xDC143C},
    {u"cyan", 0x00FFFF}, {u"darkblue", 0x00008B}, {u"darkcyan", 0x008B8B}, {u"darkgoldenrod", 0xB8860B},
    {u"darkgray", 0xA9A9A9}, {u"darkgreen", 0x006400}, {u"darkgrey", 0xA9A9A9}, {u"darkkhaki", 0xBDB76B},
    {u"darkmagenta", 0x8B008B}, {u"darkolivegreen", 0x556B2F}, {u"darkorange", 0xFF8C00},
    {u"darkorchid", 0x9932CC}, {u"darkred", 0x8B0000}, {u"darksalmon", 0xE9967A}, {u"darkseagreen", 0x8FBC8F},
    {u"darkslateblue", 0x483D8B}, {u"darkslategray", 0x2F4F4F}, {u"darkslategrey", 0x2F4F4F},
    {u"darkturquoise", 0x00CED1}, {u"darkviolet", 0x9400D3}, {u"deeppink", 0xFF1493}, {u"deepskyblue", 0x00BFFF},
    {u"dimgray", 0x696969}, {u"dimgrey", 0x696969}, {u"dodgerblue", 0x1E90FF}, {u"firebrick", 0xB22222},
    {u"floralwhite", 0xFFFAF0}, {u"forestgreen", 0x228B22}, {u"fuchsia", 0xFF00FF}, {u"gainsboro", 0xDCDCDC},
    {u"ghostwhite", 0xF8F8FF}, {u"gold", 0xFFD700}, {u"goldenrod", 0xDAA520}, {u"gray", 0x808080},
    {u"green", 0x008000}, {u"greenyellow", 0xADFF2F}, {u"grey", 0x808080}, {u"honeydew", 0xF0FFF0},
    {u"hotpink", 0xFF69B4}, {u"indianred", 0xCD5C5C}, {u"indigo", 0x4B0082}, {u"ivory", 0xFFFFF0},
    {u"khaki", 0xF0E68C}, {u"lavender", 0xE6E6FA}, {u"lavenderblush", 0xFFF0F5}, {u"lawngreen", 0x7CFC00},
    {u"lemonchiffon", 0xFFFACD}, {u"lightblue", 0xADD8E6}, {u"lightcoral", 0xF08080}, {u"lightcyan", 0xE0FFFF},
    {u"lightgoldenrodyellow", 0xFAFAD2}, {u"lightgray", 0xD3D3D3}, {u"lightgreen", 0x90EE90},
    {u"lightgrey", 0xD3D3D3}, {u"lightpink", 0xFFB6C1}, {u"lightsalmon", 0xFFA07A}, {u"lightseagreen", 0x20B2AA},
    {u"lightskyblue", 0x87CEFA}, {u"lightslategray", 0x778899}, {u"lightslategrey", 0x778899},
    {u"lightsteelblue", 0xB0C4DE}, {u"lightyellow", 0xFFFFE0}, {u"lime", 0x00FF00}, {u"limegreen", 0x32CD32},
    {u"linen", 0xFAF0E6}, {u"magenta", 0xFF00FF}, {u"maroon", 0x800000}, {u"mediumaquamarine", 0x66CDAA},
    {u"mediumblue", 0x0000CD}, {u"mediumorchid", 0xBA55D3}, {u"mediumpurple", 0x9370DB},
    {u"mediumseagreen", 0x3CB371}, {u"mediumslateblue", 0x7B68EE}, {u"mediumspringgreen", 0x00FA9A},
    {u"mediumturquoise", 0x48D1CC}, {u"mediumvioletred", 0xC71585}, {u"midnightblue", 0x191970},
    {u"mintcream", 0xF5FFFA}, {u"mistyrose", 0xFFE4E1}, {u"moccasin", 0xFFE4B5}, {u"navajowhite", 0xFFDEAD},
    {u"navy", 0x000080}, {u"oldlace", 0xFDF5E6}, {u"olive", 0x808000}, {u"olivedrab", 0x6B8E23},
    {u"orange", 0xFFA500}, {u"orangered", 0xFF4500}, {u"orchid", 0xDA70D6}, {u"palegoldenrod", 0xEEE8AA},
    {u"palegreen", 0x98FB98}, {u"paleturquoise", 0xAFEEEE}, {u"palevioletred", 0xDB7093},
    {u"papayawhip", 0xFFEFD5}, {u"peachpuff", 0xFFDAB9}, {u"peru", 0xCD853F}, {u"pink", 0xFFC0CB},
    {u"plum", 0xDDA0DD}, {u"powderblue", 0xB0E0E6}, {u"purple", 0x800080}, {u"rebeccapurple", 0x663399},
    {u"red", 0xFF0000}, {u"rosybrown", 0xBC8F8F}, {u"royalblue", 0x4169E1}, {u"saddlebrown", 0x8B4513},
    {u"salmon", 0xFA8072}, {u"sandybrown", 0xF4A460}, {u"seagreen", 0x2E8B57}, {u"seashell", 0xFFF5EE},
    {u"sienna", 0xA0522D}, {u"silver", 0xC0C0C0}, {u"skyblue", 0x87CEEB}, {u"slateblue", 0x6A5ACD},
    {u"slategray", 0x708090}, {u"slategrey", 0x708090}, {u"snow", 0xFFFAFA}, {u"springgreen", 0x00FF7F},
    {u"steelblue", 0x4682B4}, {u"tan", 0xD2B48C}, {u"teal", 0x008080}, {u"thistle", 0xD8BFD8},
    {u"tomato", 0xFF6347}, {u"turquoise", 0x40E0D0}, {u"violet", 0xEE82EE}, {u"wheat", 0xF5DEB3},
    {u"white", 0xFFFFFF}, {u"whitesmoke", 0xF5F5F5}, {u"yellow", 0xFFFF00}, {u"yellowgreen", 0x9ACD32}
};

// Each name must be strictly less than the next, which also rules out a duplicate; the
// std::lower_bound in namedColour gives wrong answers on an unsorted table.
constexpr bool sortedByName() {
    for (std::size_t k = 1; k < std::size(kNamed); ++k)
        if (!(kNamed[k - 1].name < kNamed[k].name)) return false;
    return true;
}
static_assert(sortedByName(), "the named colours are looked up by name");
// The count the header promises; adding or dropping a row breaks the build until both agree.
static_assert(std::size(kNamed) == 148);

// Only A-Z is folded, so a name with any non-ASCII letter never matches a table entry.
char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c; }
bool isAsciiWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }
bool isHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
// Precondition: isHex(c) holds; 'C' folds to 'c' and gives 12.
int hexValue(char16_t c) {
    const char16_t h = asciiLower(c);
    return h <= u'9' ? h - u'0' : h - u'a' + 10;
}

// The relative luminance of an sRGB channel of 0..255, linearised.
double channel(unsigned value) {
    // Worked example: 128 gives c = 0.502, so ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216; values up to
    // 10 (c ≤ 0.04045) take the linear branch.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The three weights sum to 1, so white gives 1 and black gives 0.
double luminance(Rgb rgb) {
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

}  // namespace

std::optional<Rgb> namedColour(std::u16string_view name) {
    constexpr std::size_t kLongest = 20;  // "lightgoldenrodyellow"
    // No name is longer than 20, so a longer input can only miss; the check also keeps the copy
    // below inside the fixed buffer.
    if (name.size() > kLongest) return std::nullopt;
    char16_t lower[kLongest];
    // A folded copy lets "AliceBlue" match "aliceblue".
    for (std::size_t k = 0; k < name.size(); ++k) lower[k] = asciiLower(name[k]);
    const std::u16string_view key(lower, name.size());
    // lower_bound gives the first row whose name is not less than the key, so the row is a match
    // only if its name is equal, which the next line checks.
    const auto at = std::lower_bound(std::begin(kNamed), std::end(kNamed), key,
                                     [](const Named& n, std::u16string_view k) { return n.name < k; });
    if (at == std::end(kNamed) || at->name != key) return std::nullopt;
    return at->rgb;
}

std::optional<Rgb> legacyColour(std::u16string_view value) {
    // Only a value empty before trimming yields nothing; one of blanks alone trims to empty and
    // falls through to the digit steps, which pad it to "000".
    if (value.empty()) return std::nullopt;
    // Without the ASCII whitespace around it (a value of blanks alone is black).
    while (!value.empty() && isAsciiWhitespace(value.front())) value.remove_prefix(1);
    while (!value.empty() && isAsciiWhitespace(value.back())) value.remove_suffix(1);
    // "transparent" counts only at exactly 11 characters after trimming, in any ASCII case.
    if (value.size() == 11) {
        bool transparent = true;
        for (std::size_t k = 0; k < 11; ++k) transparent = transparent && asciiLower(value[k]) == u"transparent"[k];
        if (transparent) return std::nullopt;
    }
    // Names are tried before any digits, so "red" never reaches the hexadecimal reading.
    if (const std::optional<Rgb> named = namedColour(value)) return named;
    // Multiplying by 17 repeats the digit in both nibbles: "#f80" gives 0xFF, 0x88, 0x00, which is
    // 0xFF8800.
    if (value.size() == 4 && value[0] == u'#' && isHex(value[1]) && isHex(value[2]) && isHex(value[3]))
        return static_cast<Rgb>(hexValue(value[1]) * 17 << 16 | hexValue(value[2]) * 17 << 8 | hexValue(value[3]) * 17);
    // Each character above U+FFFF (a surrogate pair) as "00", at most 128 characters, no
    // "#" before them, each but a hexadecimal digit as "0".
    std::u16string digits;
    // A pair added when 127 digits are held makes 129, which the truncation just below trims back.
    // A lone surrogate is kept as it stands and later becomes "0".
    for (std::size_t k = 0; k < value.size() && digits.size() < 128; ++k) {
        const char16_t c = value[k];
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < value.size() && value[k + 1] >= 0xDC00 && value[k + 1] <= 0xDFFF) {
            digits += u"00";
            ++k;
        } else {
            digits += c;
        }
    }
    if (digits.size() > 128) digits.resize(128);
    // One "#" is dropped, and only after the cut to 128.
    if (!digits.empty() && digits[0] == u'#') digits.erase(0, 1);
    for (char16_t& c : digits)
        if (!isHex(c)) c = u'0';
    while (digits.empty() || digits.size() % 3 != 0) digits += u'0';
    // Three parts of equal length, each cut to its last eight digits, then to the first two
    // of what is left after the leading zeros all three have.
    std::size_t length = digits.size() / 3;
    // Worked example: "chucknorris" becomes "c00c0000000", which is padded to 12 digits as "c00c",
    // "0000", "0000". Length 4 needs no cut, and 'c' leads the first part so no zeros are
    // stripped. Keeping two digits gives "c0", "00", "00", which is 0xC00000.
    std::size_t from = 0;
    // Each part keeps its last eight digits; 'from' skips the ones before them.
    if (length > 8) {
        from = length - 8;
        length = 8;
    }
    // 'third' is the full part length and stays fixed while 'from' and 'length' shrink, so digit()
    // keeps indexing into the original parts.
    const std::size_t third = digits.size() / 3;
    const auto digit = [&](int part, std::size_t k) {
        return digits[static_cast<std::size_t>(part) * third + from + k];
    };
    // Leading zeros are stripped only where all three parts have one, and never below two digits.
    while (length > 2 && digit(0, 0) == u'0' && digit(1, 0) == u'0' && digit(2, 0) == u'0') {
        ++from;
        --length;
    }
    if (length > 2) length = 2;
    Rgb rgb = 0;
    // Parts of one digit are not repeated as in "#rgb": "abc" reads as 0x0A0B0C.
    for (int part = 0; part < 3; ++part) {
        unsigned value8 = 0;
        for (std::size_t k = 0; k < length; ++k) value8 = value8 * 16 + static_cast<unsigned>(hexValue(digit(part, k)));
        rgb = rgb << 8 | value8;
    }
    return rgb;
}

// The ratio is the same whichever argument is lighter: black and white give (1 + 0.05) / (0 +
// 0.05) = 21, and equal colours give 1.
double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// SVG text is judged only by black against the paper. Filled text is judged by its fill. Otherwise
// both link states must reach kLeastContrast.
bool PlaceColours::standsApart(bool svg) const {
    if (svg) return contrastRatio(kBlack, paper) >= kLeastContrast;
    if (filled) return contrastRatio(fill, paper) >= kLeastContrast;
    return std::all_of(color.begin(), color.end(), [&](Rgb c) { return contrastRatio(c, paper) >= kLeastContrast; });
}

}  // namespace html
