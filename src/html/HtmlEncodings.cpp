/*
 * Maps the Encoding Standard's labels to Encoding values, and each Encoding to its name in the
 * standard. Both encodingForLabel overloads use forLabel. It trims ASCII blanks from each end of
 * the label, then walks kLabels in order, comparing length first and then each character after
 * folding ASCII upper case to lower case. encodingName indexes kNames by the enum's numeric value,
 * so kNames must follow the order of Encoding. Both tables are constexpr, and calls share no
 * mutable state.
 */
#include "html/HtmlEncodings.h"

#include <array>
#include <string_view>

namespace html {

namespace {

using E = Encoding;

// One row of the label table. The label must be written in lowercase ASCII, because forLabel
// lowercases only the caller's side of the comparison, so a row with an upper-case letter could
// never match.
struct Label {
    std::string_view label;
    Encoding encoding;
};

// The Encoding Standard's table of labels, every label of every encoding.
constexpr Label kLabels[] = {
    // UTF-8
    {"unicode-1-1-utf-8", E::Utf8}, {"unicode11utf8", E::Utf8}, {"unicode20utf8", E::Utf8}, {"utf-8", E::Utf8},
    {"utf8", E::Utf8}, {"x-unicode20utf8", E::Utf8},
    // IBM866
    {"866", E::Ibm866}, {"cp866", E::Ibm866}, {"csibm866", E::Ibm866}, {"ibm866", E::Ibm866},
    // ISO-8859-2
    {"csisolatin2", E::Iso8859_2}, {"iso-8859-2", E::Iso8859_2}, {"iso-ir-101", E::Iso8859_2},
    {"iso8859-2", E::Iso8859_2}, {"iso88592", E::Iso8859_2}, {"iso_8859-2", E::Iso8859_2},
    {"iso_8859-2:1987", E::Iso8859_2}, {"l2", E::Iso8859_2}, {"latin2", E::Iso8859_2},
    // ISO-8859-3
    {"csisolatin3", E::Iso8859_3}, {"iso-8859-3", E::Iso8859_3}, {"iso-ir-109", E::Iso8859_3},
    {"iso8859-3", E::Iso8859_3}, {"iso88593", E::Iso8859_3}, {"iso_8859-3", E::Iso8859_3},
    {"iso_8859-3:1988", E::Iso8859_3}, {"l3", E::Iso8859_3}, {"latin3", E::Iso8859_3},
    // ISO-8859-4
    {"csisolatin4", E::Iso8859_4}, {"iso-8859-4", E::Iso8859_4}, {"iso-ir-110", E::Iso8859_4},
    {"iso8859-4", E::Iso8859_4}, {"iso88594", E::Iso8859_4}, {"iso_8859-4", E::Iso8859_4},
    {"iso_8859-4:1988", E::Iso8859_4}, {"l4", E::Iso8859_4}, {"latin4", E::Iso8859_4},
    // ISO-8859-5
    {"csisolatincyrillic", E::Iso8859_5}, {"cyrillic", E::Iso8859_5}, {"iso-8859-5", E::Iso8859_5},
    {"iso-ir-144", E::Iso8859_5}, {"iso8859-5", E::Iso8859_5}, {"iso88595", E::Iso8859_5},
    {"iso_8859-5", E::Iso8859_5}, {"iso_8859-5:1988", E::Iso8859_5},
    // ISO-8859-6
    {"arabic", E::Iso8859_6}, {"asmo-708", E::Iso8859_6}, {"csiso88596e", E::Iso8859_6},
    {"csiso88596i", E::Iso8859_6}, {"csisolatinarabic", E::Iso8859_6}, {"ecma-114", E::Iso8859_6},
    {"iso-8859-6", E::Iso8859_6}, {"iso-8859-6-e", E::Iso8859_6}, {"iso-8859-6-i", E::Iso8859_6},
    {"iso-ir-127", E::Iso8859_6}, {"iso8859-6", E::Iso8859_6}, {"iso88596", E::Iso8859_6},
    {"iso_8859-6", E::Iso8859_6}, {"iso_8859-6:1987", E::Iso8859_6},
    // ISO-8859-7
    {"csisolatingreek", E::Iso8859_7}, {"ecma-118", E::Iso8859_7}, {"elot_928", E::Iso8859_7},
    {"greek", E::Iso8859_7}, {"greek8", E::Iso8859_7}, {"iso-8859-7", E::Iso8859_7}, {"iso-ir-126", E::Iso8859_7},
    {"iso8859-7", E::Iso8859_7}, {"iso88597", E::Iso8859_7}, {"iso_8859-7", E::Iso8859_7},
    {"iso_8859-7:1987", E::Iso8859_7}, {"sun_eu_greek", E::Iso8859_7},
    // ISO-8859-8
    {"csiso88598e", E::Iso8859_8}, {"csisolatinhebrew", E::Iso8859_8}, {"hebrew", E::Iso8859_8},
    {"iso-8859-8", E::Iso8859_8}, {"iso-8859-8-e", E::Iso8859_8}, {"iso-ir-138", E::Iso8859_8},
    {"iso8859-8", E::Iso8859_8}, {"iso88598", E::Iso8859_8}, {"iso_8859-8", E::Iso8859_8},
    {"iso_8859-8:1988", E::Iso8859_8}, {"visual", E::Iso8859_8},
    // ISO-8859-8-I
    {"csiso88598i", E::Iso8859_8I}, {"iso-8859-8-i", E::Iso8859_8I}, {"logical", E::Iso8859_8I},
    // ISO-8859-10
    {"csisolatin6", E::Iso8859_10}, {"iso-8859-10", E::Iso8859_10}, {"iso-ir-157", E::Iso8859_10},
    {"iso8859-10", E::Iso8859_10}, {"iso885910", E::Iso8859_10}, {"l6", E::Iso8859_10}, {"latin6", E::Iso8859_10},
    // ISO-8859-13
    {"iso-8859-13", E::Iso8859_13}, {"iso8859-13", E::Iso8859_13}, {"iso885913", E::Iso8859_13},
    // ISO-8859-14
    {"iso-8859-14", E::Iso8859_14}, {"iso8859-14", E::Iso8859_14}, {"iso885914", E::Iso8859_14},
    // ISO-8859-15
    {"csisolatin9", E::Iso8859_15}, {"iso-8859-15", E::Iso8859_15}, {"iso8859-15", E::Iso8859_15},
    {"iso885915", E::Iso8859_15}, {"iso_8859-15", E::Iso8859_15}, {"l9", E::Iso8859_15},
    // ISO-8859-16
    {"iso-8859-16", E::Iso8859_16},
    // KOI8-R
    {"cskoi8r", E::Koi8R}, {"koi", E::Koi8R}, {"koi8", E::Koi8R}, {"koi8-r", E::Koi8R}, {"koi8_r", E::Koi8R},
    // KOI8-U
    {"koi8-ru", E::Koi8U}, {"koi8-u", E::Koi8U},
    // macintosh
    {"csmacintosh", E::Macintosh}, {"mac", E::Macintosh}, {"macintosh", E::Macintosh}, {"x-mac-roman", E::Macintosh},
    // windows-874
    {"dos-874", E::Windows874}, {"iso-8859-11", E::Windows874}, {"iso8859-11", E::Windows874},
    {"iso885911", E::Windows874}, {"tis-620", E::Windows874}, {"windows-874", E::Windows874},
    // windows-1250
    {"cp1250", E::Windows1250}, {"windows-1250", E::Windows1250}, {"x-cp1250", E::Windows1250},
    // windows-1251
    {"cp1251", E::Windows1251}, {"windows-1251", E::Windows1251}, {"x-cp1251", E::Windows1251},
    // windows-1252
    {"ansi_x3.4-1968", E::Windows1252}, {"ascii", E::Windows1252}, {"cp1252", E::Windows1252},
    {"cp819", E::Windows1252}, {"csisolatin1", E::Windows1252}, {"ibm819", E::Windows1252},
    {"iso-8859-1", E::Windows1252}, {"iso-ir-100", E::Windows1252}, {"iso8859-1", E::Windows1252},
    {"iso88591", E::Windows1252}, {"iso_8859-1", E::Windows1252}, {"iso_8859-1:1987", E::Windows1252},
    {"l1", E::Windows1252}, {"latin1", E::Windows1252}, {"us-ascii", E::Windows1252},
    {"windows-1252", E::Windows1252}, {"x-cp1252", E::Windows1252},
    // windows-1253
    {"cp1253", E::Windows1253}, {"windows-1253", E::Windows1253}, {"x-cp1253", E::Windows1253},
    // windows-1254
    {"cp1254", E::Windows1254}, {"csisolatin5", E::Windows1254}, {"iso-8859-9", E::Windows1254},
    {"iso-ir-148", E::Windows1254}, {"iso8859-9", E::Windows1254}, {"iso88599", E::Windows1254},
    {"iso_8859-9", E::Windows1254}, {"iso_8859-9:1989", E::Windows1254}, {"l5", E::Windows1254},
    {"latin5", E::Windows1254}, {"windows-1254", E::Windows1254}, {"x-cp1254", E::Windows1254},
    // windows-1255
    {"cp1255", E::Windows1255}, {"windows-1255", E::Windows1255}, {"x-cp1255", E::Windows1255},
    // windows-1256
    {"cp1256", E::Windows1256}, {"windows-1256", E::Windows1256}, {"x-cp1256", E::Windows1256},
    // windows-1257
    {"cp1257", E::Windows1257}, {"windows-1257", E::Windows1257}, {"x-cp1257", E::Windows1257},
    // windows-1258
    {"cp1258", E::Windows1258}, {"windows-1258", E::Windows1258}, {"x-cp1258", E::Windows1258},
    // x-mac-cyrillic
    {"x-mac-cyrillic", E::XMacCyrillic}, {"x-mac-ukrainian", E::XMacCyrillic},
    // GBK
    {"chinese", E::Gbk}, {"csgb2312", E::Gbk}, {"csiso58gb231280", E::Gbk}, {"gb2312", E::Gbk}, {"gb_2312", E::Gbk},
    {"gb_2312-80", E::Gbk}, {"gbk", E::Gbk}, {"iso-ir-58", E::Gbk}, {"x-gbk", E::Gbk},
    // gb18030
    {"gb18030", E::Gb18030},
    // Big5
    {"big5", E::Big5}, {"big5-hkscs", E::Big5}, {"cn-big5", E::Big5}, {"csbig5", E::Big5}, {"x-x-big5", E::Big5},
    // EUC-JP
    {"cseucpkdfmtjapanese", E::EucJp}, {"euc-jp", E::EucJp}, {"x-euc-jp", E::EucJp},
    // ISO-2022-JP
    {"csiso2022jp", E::Iso2022Jp}, {"iso-2022-jp", E::Iso2022Jp},
    // Shift_JIS
    {"csshiftjis", E::ShiftJis}, {"ms932", E::ShiftJis}, {"ms_kanji", E::ShiftJis}, {"shift-jis", E::ShiftJis},
    {"shift_jis", E::ShiftJis}, {"sjis", E::ShiftJis}, {"windows-31j", E::ShiftJis}, {"x-sjis", E::ShiftJis},
    // EUC-KR
    {"cseuckr", E::EucKr}, {"csksc56011987", E::EucKr}, {"euc-kr", E::EucKr}, {"iso-ir-149", E::EucKr},
    {"korean", E::EucKr}, {"ks_c_5601-1987", E::EucKr}, {"ks_c_5601-1989", E::EucKr}, {"ksc5601", E::EucKr},
    {"ksc_5601", E::EucKr}, {"windows-949", E::EucKr},
    // replacement
    {"csiso2022kr", E::Replacement}, {"hz-gb-2312", E::Replacement}, {"iso-2022-cn", E::Replacement},
    {"iso-2022-cn-ext", E::Replacement}, {"iso-2022-kr", E::Replacement}, {"replacement", E::Replacement},
    // UTF-16BE
    {"unicodefffe", E::Utf16Be}, {"utf-16be", E::Utf16Be},
    // UTF-16LE
    {"csunicode", E::Utf16Le}, {"iso-10646-ucs-2", E::Utf16Le}, {"ucs-2", E::Utf16Le}, {"unicode", E::Utf16Le},
    {"unicodefeff", E::Utf16Le}, {"utf-16", E::Utf16Le}, {"utf-16le", E::Utf16Le},
    // x-user-defined
    {"x-user-defined", E::UserDefined},
};
// Pins the row count, so a row lost or added by an edit stops the build; adding a label means
// raising this number too.
static_assert(std::size(kLabels) == 228);

// In the order of Encoding.
constexpr std::string_view kNames[] = {
    "UTF-8",
    "IBM866",
    "ISO-8859-2",
    "ISO-8859-3",
    "ISO-8859-4",
    "ISO-8859-5",
    "ISO-8859-6",
    "ISO-8859-7",
    "ISO-8859-8",
    "ISO-8859-8-I",
    "ISO-8859-10",
    "ISO-8859-13",
    "ISO-8859-14",
    "ISO-8859-15",
    "ISO-8859-16",
    "KOI8-R",
    "KOI8-U",
    "macintosh",
    "windows-874",
    "windows-1250",
    "windows-1251",
    "windows-1252",
    "windows-1253",
    "windows-1254",
    "windows-1255",
    "windows-1256",
    "windows-1257",
    "windows-1258",
    "x-mac-cyrillic",
    "GBK",
    "gb18030",
    "Big5",
    "EUC-JP",
    "ISO-2022-JP",
    "Shift_JIS",
    "EUC-KR",
    "replacement",
    "UTF-16BE",
    "UTF-16LE",
    "x-user-defined",
};
// This checks only the count. Two swapped names would still compile and encodingName would then
// return the wrong one, so a new Encoding value needs its name at the same position here.
static_assert(std::size(kNames) == kEncodings);

// The five ASCII whitespace characters stripped from a label. Any other space character, such as
// U+00A0, stays in the label and makes it unknown.
bool isAsciiBlank(char32_t c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
// Folds only A to Z. Every other character passes unchanged, so "UTF-8" becomes "utf-8", but a
// non-ASCII letter never becomes an ASCII one.
char32_t asciiLower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; }

// Shared by the char and char16_t overloads. Each character is widened to char32_t before it is
// tested. A negative signed char therefore becomes a value far above 0x7F, and a UTF-16 unit above
// 0x7F stays there, so no non-ASCII input character can equal a label's ASCII character.
template <class Char>
std::optional<Encoding> forLabel(std::basic_string_view<Char> label) {
    while (!label.empty() && isAsciiBlank(static_cast<char32_t>(label.front()))) label.remove_prefix(1);
    while (!label.empty() && isAsciiBlank(static_cast<char32_t>(label.back()))) label.remove_suffix(1);
    // A linear scan of the 228 rows on each lookup. For example, "  Latin1\n" trims to "Latin1",
    // which is 6 characters, skips every row of another length, and matches "latin1", giving
    // Windows1252.
    for (const Label& known : kLabels) {
        // Comparing lengths first keeps the index k below inside both strings and rejects most
        // rows without reading a character.
        if (known.label.size() != label.size()) continue;
        bool same = true;
        // The loop stops at the first difference. The table's byte is read as unsigned char so
        // that both sides compare as non-negative code values.
        for (std::size_t k = 0; k < label.size() && same; ++k)
            same = asciiLower(static_cast<char32_t>(label[k])) == static_cast<unsigned char>(known.label[k]);
        // Returns at the first row that matches, so the order of kLabels decides the result if a
        // label ever appears twice.
        if (same) return known.encoding;
    }
    // Empty or all-blank input trims to length 0, which no row has, so it ends here as well.
    return std::nullopt;
}

}  // namespace

// Both overloads instantiate forLabel. The view is taken by value, so trimming never changes the
// caller's text.
std::optional<Encoding> encodingForLabel(std::u16string_view label) { return forLabel(label); }
std::optional<Encoding> encodingForLabel(std::string_view label) { return forLabel(label); }

// The argument must be a declared Encoding value, since its number indexes kNames directly. For
// example, Koi8R is 15 and gives kNames[15], "KOI8-R".
std::string_view encodingName(Encoding encoding) { return kNames[static_cast<int>(encoding)]; }

}  // namespace html
