#pragma once
// The Encoding Standard's decoders of the legacy encodings (the single-byte ones with
// windows-1252 and x-user-defined, gb18030 and GBK, Big5, EUC-JP, ISO-2022-JP, Shift_JIS,
// EUC-KR) and of "replacement", step by step as the standard writes them, over the indexes
// taken from Qt's decoders (HtmlEncodingIndexes.h). Each invalid sequence becomes one U+FFFD
// and an ASCII byte that ends it is read anew, as the standard has it; each takes one
// linear pass and looks at the cancel flag every 256 KiB.
#include <atomic>
#include <cstddef>

#include "html/HtmlDecodingOutput.h"
#include "html/HtmlEncodings.h"

namespace html {

// Whether a page in the encoding can be read here: false for an encoding Qt has no decoder
// for (ISO-8859-16 with the ICU data Debian ships).
bool legacyDecoderAvailable(Encoding encoding);

// The bytes s[from, n) decoded in the legacy encoding (or replacement) into 'out'; false when
// 'cancelled' was set. An encoding without a decoder here gives one U+FFFD, as replacement.
bool decodeLegacy(Encoding encoding, const unsigned char* s, std::size_t from, std::size_t n, decoding::Output& out,
                  const std::atomic<bool>* cancelled);

}  // namespace html
