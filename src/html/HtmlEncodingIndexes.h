#pragma once
// The indexes of the legacy encodings: the characters their bytes stand for, by the
// Encoding Standard's pointers. They are taken from Qt's decoders (ICU's converters), once
// in a run and only for an encoding a page is read in; where ICU's tables give another
// character than the standard's index for a pointer a page may hold, the standard's is put
// in (HtmlEncodingIndexes.cpp names each). 0 stands for no character: the decoder gives
// U+FFFD there.
#include <array>
#include <span>

#include "html/HtmlEncodings.h"

namespace html {

// The characters of the bytes 0x80 .. 0xFF of a single-byte encoding (windows-1252 and
// x-user-defined too); null when Qt has no decoder for it.
const std::array<char16_t, 128>* singleByteIndex(Encoding encoding);

enum class LegacyIndex : std::uint8_t {
    Jis0208,        // Shift_JIS, EUC-JP and ISO-2022-JP: 60 x 188 pointers (Shift_JIS's)
    Jis0212,        // EUC-JP after 0x8F: 94 x 94
    EucKr,          // 126 x 190
    Gb18030,        // the two-byte sequences of gb18030 and GBK: 126 x 190
    Gb18030Ranges,  // gb18030's four-byte sequences of the Basic Multilingual Plane: 39,420
    Big5,           // 126 x 157
};

// The index; empty when Qt has no decoder for its encoding.
std::span<const char32_t> legacyIndex(LegacyIndex index);

}  // namespace html
