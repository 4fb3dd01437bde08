#pragma once
// The encodings of the Encoding Standard and their labels: every label of its table (blanks
// around it and ASCII letter case do not count: "getting an encoding") names one of them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace html {

enum class Encoding : std::uint8_t {
    Utf8,
    // The legacy single-byte encodings.
    Ibm866,
    Iso8859_2,
    Iso8859_3,
    Iso8859_4,
    Iso8859_5,
    Iso8859_6,
    Iso8859_7,
    Iso8859_8,
    Iso8859_8I,
    Iso8859_10,
    Iso8859_13,
    Iso8859_14,
    Iso8859_15,
    Iso8859_16,
    Koi8R,
    Koi8U,
    Macintosh,
    Windows874,
    Windows1250,
    Windows1251,
    Windows1252,
    Windows1253,
    Windows1254,
    Windows1255,
    Windows1256,
    Windows1257,
    Windows1258,
    XMacCyrillic,
    // The legacy multi-byte encodings.
    Gbk,
    Gb18030,
    Big5,
    EucJp,
    Iso2022Jp,
    ShiftJis,
    EucKr,
    // The rest: "replacement" stands for encodings a page must never be read in (ISO-2022-KR,
    // HZ-GB-2312, ISO-2022-CN): its decoder makes one U+FFFD of a whole page.
    Replacement,
    Utf16Be,
    Utf16Le,
    UserDefined,
};
inline constexpr int kEncodings = static_cast<int>(Encoding::UserDefined) + 1;

// The encoding a label names, when it is a label of the standard.
std::optional<Encoding> encodingForLabel(std::u16string_view label);
std::optional<Encoding> encodingForLabel(std::string_view label);

// The encoding's name in the standard ("KOI8-R", "Shift_JIS", "windows-1251").
std::string_view encodingName(Encoding encoding);

}  // namespace html
