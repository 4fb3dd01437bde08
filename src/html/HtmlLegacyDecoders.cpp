/*
 * Decodes a page's bytes in the legacy encodings (GBK and GB18030, Big5, EUC-JP, ISO-2022-JP,
 * Shift_JIS, EUC-KR and the single-byte ones) into an Output, after the Encoding Standard's
 * decoders and the index tables legacyIndex and singleByteIndex give. decodeLegacy is the way in:
 * it asks legacyDecoderAvailable whether the tables an encoding needs are loaded, then picks its
 * decoder. All but ISO-2022-JP run through decodeBytes, which copies ASCII runs and hands each
 * non-ASCII byte to a step lambda that returns how many bytes it took. failedLead, failedPair and
 * pair share the rules for U+FFFD and for which bytes are read again. Each loop polls the
 * cancellation flag and returns false when it is set, true when the bytes end.
 */
#include "html/HtmlLegacyDecoders.h"

#include <optional>

#include "html/HtmlEncodingIndexes.h"

namespace html {

namespace {

using decoding::Output;

// Both bounds are included: inRange(0x81, 0x81, 0xFE) is true.
bool inRange(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// The indexes an encoding's decoder reads.
bool indexesAvailable(std::initializer_list<LegacyIndex> indexes) {
    // An index counts as missing when legacyIndex gives an empty span, and one missing index makes
    // the whole encoding unavailable.
    for (const LegacyIndex index : indexes)
        if (legacyIndex(index).empty()) return false;
    return true;
}

// A pointer past the table's end reads as 0, the same as a pointer with no character, so callers
// turn both into U+FFFD without checking bounds themselves.
char32_t at(std::span<const char32_t> index, std::size_t pointer) {
    return pointer < index.size() ? index[pointer] : 0;
}

// A decoder whose characters each begin at a byte of their own: runs of ASCII are copied,
// and 'step' reads the character that begins with the non-ASCII byte s[k], writes it (or
// U+FFFD) and gives how many bytes it took; fewer than it looked at when the standard has
// the next ones read anew ("prepend to the queue"), all that are left at the end of the bytes.
template <class Step>
bool decodeBytes(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                 const std::atomic<bool>* cancelled, Step step) {
    // The flag is polled once every kCheckEvery bytes; since k can jump over a whole ASCII run,
    // the next check is set from k rather than by adding to the old one.
    std::size_t check = from + decoding::kCheckEvery;
    for (std::size_t k = from; k < n;) {
        if (k >= check) {
            if (decoding::cancelledNow(cancelled)) return false;
            check = k + decoding::kCheckEvery;
        }
        // When no run starts at k but the byte is still below 0x80, it is put alone; only
        // non-ASCII bytes reach 'step'.
        const std::size_t plain = decoding::plainAsciiEnd(s, k, n);
        if (plain > k) {
            out.putAscii(s + k, plain - k);
            k = plain;
        } else if (s[k] < 0x80) {
            out.put(s[k++]);  // a CR
        } else {
            // Each step in this file returns at least 1, so the loop always moves on.
            k += step(s, k, n);
        }
    }
    return true;
}

// How many bytes a two-byte sequence whose pointer has no character took: the lead alone
// when the second is ASCII (read anew), else both.
std::size_t failedPair(Output& out, unsigned char second) {
    // Example: a lead then 0x41 with no character gives one U+FFFD and 1, so 0x41 is read again as
    // 'A'; with a second byte of 0xA1 both bytes go.
    out.putError();
    return second < 0x80 ? 1 : 2;
}

// A two-byte sequence's character put, or U+FFFD when there is none; the bytes it took.
std::size_t pair(Output& out, char32_t c, unsigned char second) {
    // 0 means no character, whether from at() or from a caller that passes 0 for a second byte out
    // of range.
    if (!c) return failedPair(out, second);
    out.putCodePoint(c);
    return 2;
}

// The start of a multi-byte sequence at s[k]: a byte that leads none is one U+FFFD, a lead
// the bytes end after is one for all that is left (the bytes it took); 0 when a byte follows.
std::size_t failedLead(Output& out, bool leads, std::size_t k, std::size_t end) {
    // Returning 0 tells the step to go on and read the second byte; a lead at the last byte gives
    // end - k, which is 1.
    if (leads && k + 1 < end) return 0;
    out.putError();
    return leads ? end - k : 1;
}

bool decodeGb18030(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                   const std::atomic<bool>* cancelled) {
    // GBK is decoded by this same function (see decodeLegacy).
    const std::span<const char32_t> twoBytes = legacyIndex(LegacyIndex::Gb18030);
    const std::span<const char32_t> ranges = legacyIndex(LegacyIndex::Gb18030Ranges);
    return decodeBytes(s, from, n, out, cancelled, [&](const unsigned char* b, std::size_t k, std::size_t end) {
        const unsigned char first = b[k];
        // A lone 0x80 is the euro sign.
        if (first == 0x80) {
            out.put(u'\u20AC');
            return std::size_t{1};
        }
        // 0xFF is the only non-ASCII byte that leads nothing.
        if (const std::size_t taken = failedLead(out, first != 0xFF, k, end)) return taken;
        const unsigned char second = b[k + 1];
        // A second byte from 0x30 to 0x39 starts a four-byte sequence; any other a two-byte one.
        if (!inRange(second, 0x30, 0x39)) {
            const bool trails = inRange(second, 0x40, 0x7E) || inRange(second, 0x80, 0xFE);
            // 190 trail values per lead, with 0x7F skipped: 0x7E gives 62 and 0x80 gives 0x80 -
            // 0x41 = 63, right after it.
            return pair(out, trails ? at(twoBytes, (first - 0x81) * 190 + (second - (second < 0x7F ? 0x40 : 0x41))) : 0,
                        second);
        }
        // Four bytes: a lead, a digit, a lead, a digit. One that breaks off has the second
        // byte on read anew; the end of the bytes ends it.
        for (std::size_t j = 2; j < 4; ++j) {
            if (k + j >= end) {
                out.putError();
                return end - k;
            }
            // The third byte must be a lead and the fourth a digit; when one is not, only the
            // first byte is taken, so the second and those after it are read again.
            if (j == 2 ? !inRange(b[k + j], 0x81, 0xFE) : !inRange(b[k + j], 0x30, 0x39)) {
                out.putError();
                return std::size_t{1};
            }
        }
        const unsigned char third = b[k + 2], fourth = b[k + 3];
        // Mixed radix 126·10·126·10: 0x81 0x30 0x81 0x30 gives 0, and 0x90 0x30 0x81 0x30 gives 15
        // × 12600 = 189000, which maps to U+10000.
        const std::size_t pointer =
            (first - 0x81) * 12600 + (second - 0x30) * 1260 + (third - 0x81) * 10 + (fourth - 0x30);
        char32_t c = 0;
        // Pointers 189000 to 1237575 map in order onto U+10000 to U+10FFFF; those up to 39419 go
        // through the ranges table, and any other pointer gives U+FFFD.
        if (pointer == 7457)
            c = 0xE7C7;
        else if (pointer >= 189000 && pointer <= 1237575)
            c = static_cast<char32_t>(0x10000 + pointer - 189000);
        else if (pointer <= 39419)
            c = at(ranges, pointer);
        if (c)
            out.putCodePoint(c);
        else
            out.putError();
        // All four bytes are taken even when there is no character.
        return std::size_t{4};
    });
}

bool decodeBig5(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                const std::atomic<bool>* cancelled) {
    const std::span<const char32_t> index = legacyIndex(LegacyIndex::Big5);
    return decodeBytes(s, from, n, out, cancelled, [&](const unsigned char* b, std::size_t k, std::size_t end) {
        const unsigned char lead = b[k];
        if (const std::size_t taken = failedLead(out, inRange(lead, 0x81, 0xFE), k, end)) return taken;
        const unsigned char second = b[k + 1];
        if (!inRange(second, 0x40, 0x7E) && !inRange(second, 0xA1, 0xFE)) return failedPair(out, second);
        // 157 trail values per lead: 0x40 to 0x7E (63) and then 0xA1 to 0xFE, where taking 0x62
        // off 0xA1 gives 63, right after 0x7E's 62.
        const std::size_t pointer = (lead - 0x81) * 157 + (second - (second < 0x7F ? 0x40 : 0x62));
        // Four pointers stand for a letter and a combining mark.
        if (pointer == 1133 || pointer == 1135 || pointer == 1164 || pointer == 1166) {
            // The two pointers below 1164 give Ê and the other two ê; 1133 and 1164 add the
            // combining macron, 1135 and 1166 the combining caron.
            out.put(pointer < 1164 ? u'\u00CA' : u'\u00EA');
            out.put(pointer == 1133 || pointer == 1164 ? u'\u0304' : u'\u030C');
            return std::size_t{2};
        }
        return pair(out, at(index, pointer), second);
    });
}

bool decodeEucJp(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                 const std::atomic<bool>* cancelled) {
    const std::span<const char32_t> jis0208 = legacyIndex(LegacyIndex::Jis0208);
    const std::span<const char32_t> jis0212 = legacyIndex(LegacyIndex::Jis0212);
    return decodeBytes(s, from, n, out, cancelled, [&](const unsigned char* b, std::size_t k, std::size_t end) {
        const unsigned char lead = b[k];
        // 0x8E leads half-width katakana, 0x8F a three-byte JIS X 0212 character and 0xA1 to 0xFE
        // a JIS X 0208 pair.
        const bool leads = lead == 0x8E || lead == 0x8F || inRange(lead, 0xA1, 0xFE);
        if (const std::size_t taken = failedLead(out, leads, k, end)) return taken;
        const unsigned char second = b[k + 1];
        if (lead == 0x8E && inRange(second, 0xA1, 0xDF)) {
            // Example: 0x8E 0xA1 gives U+FF61.
            out.put(static_cast<char16_t>(0xFF61 - 0xA1 + second));  // half-width katakana
            return std::size_t{2};
        }
        if (lead == 0x8F && inRange(second, 0xA1, 0xFE)) {
            // JIS X 0212: its row, then its cell.
            if (k + 2 >= end) {
                out.putError();
                return end - k;
            }
            const unsigned char third = b[k + 2];
            if (!inRange(third, 0xA1, 0xFE)) {
                out.putError();
                // An ASCII third byte is read again (two bytes taken); any other is taken with the
                // first two.
                return third < 0x80 ? std::size_t{2} : std::size_t{3};
            }
            // 94 cells per row: 0x8F 0xA2 0xA1 is pointer 94.
            if (const char32_t c = at(jis0212, (second - 0xA1) * 94 + third - 0xA1))
                out.putCodePoint(c);
            else
                out.putError();
            return std::size_t{3};
        }
        // A 0x8E or 0x8F lead whose second byte is outside its range ends here too, as a pair with
        // no character.
        const bool jis0208Pair = inRange(lead, 0xA1, 0xFE) && inRange(second, 0xA1, 0xFE);
        return pair(out, jis0208Pair ? at(jis0208, (lead - 0xA1) * 94 + second - 0xA1) : 0, second);
    });
}

bool decodeShiftJis(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                    const std::atomic<bool>* cancelled) {
    const std::span<const char32_t> jis0208 = legacyIndex(LegacyIndex::Jis0208);
    return decodeBytes(s, from, n, out, cancelled, [&](const unsigned char* b, std::size_t k, std::size_t end) {
        const unsigned char lead = b[k];
        // 0x80 stands for U+0080 itself.
        if (lead == 0x80) {
            out.put(u'\u0080');
            return std::size_t{1};
        }
        // Single bytes 0xA1 to 0xDF are half-width katakana: 0xA1 gives U+FF61.
        if (inRange(lead, 0xA1, 0xDF)) {
            out.put(static_cast<char16_t>(0xFF61 - 0xA1 + lead));  // half-width katakana
            return std::size_t{1};
        }
        const bool leads = inRange(lead, 0x81, 0x9F) || inRange(lead, 0xE0, 0xFC);
        if (const std::size_t taken = failedLead(out, leads, k, end)) return taken;
        const unsigned char second = b[k + 1];
        if (!inRange(second, 0x40, 0x7E) && !inRange(second, 0x80, 0xFC)) return failedPair(out, second);
        // Leads 0x81 to 0x9F and 0xE0 to 0xFC form one run (0x9F gives 30, 0xE0 - 0xC1 gives 31);
        // 188 trail values per lead, 0x7F skipped.
        const std::size_t pointer =
            (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 188 + second - (second < 0x7F ? 0x40 : 0x41);
        // The user-defined area: the private use area, by the standard.
        return pair(out,
                    pointer >= 8836 && pointer <= 10715 ? static_cast<char32_t>(0xE000 - 8836 + pointer)
                                                        : at(jis0208, pointer),
                    second);
    });
}

bool decodeEucKr(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                 const std::atomic<bool>* cancelled) {
    const std::span<const char32_t> index = legacyIndex(LegacyIndex::EucKr);
    return decodeBytes(s, from, n, out, cancelled, [&](const unsigned char* b, std::size_t k, std::size_t end) {
        const unsigned char lead = b[k];
        if (const std::size_t taken = failedLead(out, inRange(lead, 0x81, 0xFE), k, end)) return taken;
        const unsigned char second = b[k + 1];
        // Any second byte from 0x41 to 0xFE forms a pointer, 190 per lead; a pointer with no entry
        // gives U+FFFD through pair.
        return pair(out, inRange(second, 0x41, 0xFE) ? at(index, (lead - 0x81) * 190 + second - 0x41) : 0, second);
    });
}

// ISO-2022-JP: its states switched by escape sequences, every byte read in the one it is in.
bool decodeIso2022Jp(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                     const std::atomic<bool>* cancelled) {
    const std::span<const char32_t> jis0208 = legacyIndex(LegacyIndex::Jis0208);
    // EscapeStart follows an 0x1B; Escape follows its second byte (0x24 or 0x28), which is kept in
    // 'lead'.
    enum class State : std::uint8_t { Ascii, Roman, Katakana, LeadByte, TrailByte, EscapeStart, Escape };
    // outputState is the state the last escape switched to, the one a failed escape returns to.
    State state = State::Ascii, outputState = State::Ascii;
    unsigned char lead = 0;
    bool output = false;  // the escape sequence before gave no character yet
    std::size_t check = from + decoding::kCheckEvery;
    for (std::size_t k = from;;) {
        if (k >= check) {
            if (decoding::cancelledNow(cancelled)) return false;
            check = k + decoding::kCheckEvery;
        }
        // At the end of the bytes b is 0 and 'ended' lets a pending trail byte or escape put its
        // U+FFFD before a text state returns.
        const bool ended = k >= n;
        const unsigned char b = ended ? 0 : s[k];
        switch (state) {
            case State::Ascii:
            case State::Roman:
            case State::Katakana:
            case State::LeadByte:
                // Only the text states and LeadByte stop at the end, so a sequence the bytes cut
                // off always ends with an error first.
                if (ended) return true;
                ++k;
                if (b == 0x1B) {
                    state = State::EscapeStart;
                    break;
                }
                // Any byte other than an escape clears 'output', so the next escape does not count
                // as a second one in a row.
                output = false;
                if (state == State::Katakana) {
                    if (inRange(b, 0x21, 0x5F))
                        out.put(static_cast<char16_t>(0xFF61 - 0x21 + b));
                    else
                        out.putError();
                } else if (state == State::LeadByte) {
                    if (inRange(b, 0x21, 0x7E)) {
                        lead = b;
                        state = State::TrailByte;
                    } else {
                        out.putError();
                    }
                } else if (b > 0x7F || b == 0x0E || b == 0x0F) {
                    out.putError();
                } else if (state == State::Roman && b == 0x5C) {
                    out.put(u'\u00A5');
                } else if (state == State::Roman && b == 0x7E) {
                    out.put(u'\u203E');
                } else {
                    out.put(b);
                }
                break;
            case State::TrailByte:
                // Whatever this byte is, the next one is a lead again.
                state = State::LeadByte;
                if (ended) {
                    out.putError();
                    break;
                }
                ++k;
                // An escape inside a pair ends the pair with U+FFFD and then starts the escape.
                if (b == 0x1B) {
                    state = State::EscapeStart;
                    out.putError();
                } else if (const char32_t c = inRange(b, 0x21, 0x7E) ? at(jis0208, (lead - 0x21) * 94 + b - 0x21) : 0) {
                    out.putCodePoint(c);
                } else {
                    out.putError();
                }
                break;
            case State::EscapeStart:
                if (!ended && (b == 0x24 || b == 0x28)) {
                    lead = b;
                    state = State::Escape;
                    ++k;
                    break;
                }
                // The byte is read anew in the state before the escape.
                output = false;
                state = outputState;
                out.putError();
                break;
            case State::Escape: {
                std::optional<State> next;
                if (!ended && lead == 0x28 && b == 0x42) next = State::Ascii;
                if (!ended && lead == 0x28 && b == 0x4A) next = State::Roman;
                if (!ended && lead == 0x28 && b == 0x49) next = State::Katakana;
                if (!ended && lead == 0x24 && (b == 0x40 || b == 0x42)) next = State::LeadByte;
                lead = 0;
                if (next) {
                    ++k;
                    state = outputState = *next;
                    // Two escapes in a row give U+FFFD.
                    if (output) out.putError();
                    output = true;
                    break;
                }
                // The escape's second byte and this one are read anew.
                --k;
                output = false;
                state = outputState;
                out.putError();
                break;
            }
        }
    }
}

}  // namespace

// UTF-8, UTF-16 and replacement need no table; the multi-byte encodings need theirs loaded, the
// rest a single-byte table.
bool legacyDecoderAvailable(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8:
        case Encoding::Utf16Be:
        case Encoding::Utf16Le:
        case Encoding::Replacement:
            return true;
        case Encoding::Gbk:
        case Encoding::Gb18030:
            return indexesAvailable({LegacyIndex::Gb18030, LegacyIndex::Gb18030Ranges});
        case Encoding::Big5:
            return indexesAvailable({LegacyIndex::Big5});
        case Encoding::EucJp:
            return indexesAvailable({LegacyIndex::Jis0208, LegacyIndex::Jis0212});
        case Encoding::Iso2022Jp:
        case Encoding::ShiftJis:
            return indexesAvailable({LegacyIndex::Jis0208});
        case Encoding::EucKr:
            return indexesAvailable({LegacyIndex::EucKr});
        default:
            return singleByteIndex(encoding) != nullptr;
    }
}

bool decodeLegacy(Encoding encoding, const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                  const std::atomic<bool>* cancelled) {
    // Any non-empty input gives a single U+FFFD; empty input gives nothing.
    if (encoding == Encoding::Replacement || !legacyDecoderAvailable(encoding)) {
        // The whole page is one error.
        if (from < n) out.putError();
        return true;
    }
    switch (encoding) {
        case Encoding::Gbk:
        case Encoding::Gb18030:
            return decodeGb18030(s, from, n, out, cancelled);
        case Encoding::Big5:
            return decodeBig5(s, from, n, out, cancelled);
        case Encoding::EucJp:
            return decodeEucJp(s, from, n, out, cancelled);
        case Encoding::Iso2022Jp:
            return decodeIso2022Jp(s, from, n, out, cancelled);
        case Encoding::ShiftJis:
            return decodeShiftJis(s, from, n, out, cancelled);
        case Encoding::EucKr:
            return decodeEucKr(s, from, n, out, cancelled);
        default:
            break;
    }
    // For a single-byte encoding, each byte from 0x80 to 0xFF indexes the 128-entry table, where 0
    // means no character.
    const std::array<char16_t, 128>& index = *singleByteIndex(encoding);
    // Every character here is one byte, so the end of the bytes is not needed.
    return decodeBytes(s, from, n, out, cancelled, [&](const unsigned char* b, std::size_t k, std::size_t) {
        if (const char16_t c = index[b[k] - 0x80])
            out.put(c);
        else
            out.putError();
        return std::size_t{1};
    });
}

}  // namespace html
