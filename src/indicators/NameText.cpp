/*
 * Upper-cases UTF-8 text one code point at a time. decode reads a sequence, upperOf maps the code
 * point, and append encodes it again. A byte that starts no valid sequence is copied unchanged,
 * and ß becomes the two letters SS, so the output may be longer than the input.
 */
#include "indicators/NameText.h"

namespace {

char32_t upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    // Latin-1 small letters lie 0x20 above their capitals; 0xF7 is a sign, and 0xDF is handled by
    // the caller before this.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;  // à..þ without ÷
    // The capital of ÿ lies outside Latin-1.
    if (c == 0xFF) return 0x178;                                  // ÿ
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A: pairs of capital and small letter.
        const bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131) return U'I';  // dotless i
        if (c == 0x17F) return U'S';  // long s
        // These two have no capital of their own and stay as they are.
        if (c == 0x138 || c == 0x149) return c;
        // In these runs the capital is odd and the small letter even, for example 0x13A maps to
        // 0x139.
        if (oddCapital) return (c % 2 == 0) ? c - 1 : c;
        // Elsewhere the capital is even and the small letter odd, for example 0x101 maps to 0x100.
        return (c % 2 == 1) ? c - 1 : c;
    }
    if (c == 0x3C2) return 0x3A3;                                  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;                 // Greek
    if (c >= 0x3AC && c <= 0x3AF) return c == 0x3AC ? 0x386 : c - 0x25;  // accented
    if (c >= 0x3CC && c <= 0x3CE) return c == 0x3CC ? 0x38C : c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;                 // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 for a byte that does not
// start a valid sequence.
int decode(std::string_view text, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    // The lead byte fixes the length: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3 and 11110xxx 4; a
    // continuation byte or a higher lead byte gives 0.
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A sequence cut short by the end of the text also gives 0.
    if (length == 0 || i + length > text.size()) return 0;
    c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

}  // namespace

std::string upperCaseName(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const int length = decode(utf8, i, c);
        if (length == 0) {  // not UTF-8: keep the byte
            // Only one byte is taken, so each continuation byte of a broken sequence is then
            // copied raw as well.
            out += utf8[i++];
            continue;
        }
        // ß has no single capital in this mapping, so it is written as two letters.
        if (c == 0xDF) {
            out += "SS";
        } else {
            append(out, upperOf(c));
        }
        i += length;
    }
    return out;
}
