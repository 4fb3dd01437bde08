#pragma once
// What the decoders of a page's bytes share (HtmlDecoding.cpp, HtmlLegacyDecoders.cpp): the
// text being written, preprocessed as the tokenizer reads it, the runs of plain ASCII they
// copy at once, and how often they look at the cancel flag.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace html::decoding {

// The text being written: preprocessed (CR LF and CR become LF) as it is put.
class Output {
public:
    explicit Output(char16_t* room) : start_(room), p_(room) {}
    void put(char16_t c) {
        if (c == u'\n' && afterCr_) {
            afterCr_ = false;
            return;
        }
        afterCr_ = c == u'\r';
        *p_++ = afterCr_ ? u'\n' : c;
    }
    void putCodePoint(char32_t c) {
        if (c > 0xFFFF) {
            afterCr_ = false;
            *p_++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            *p_++ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(static_cast<char16_t>(c));
        }
    }
    void putError() { put(u'\uFFFD'); }
    // ASCII bytes without a CR.
    void putAscii(const unsigned char* bytes, std::size_t count) {
        if (count == 0) return;
        if (afterCr_ && bytes[0] == '\n') {
            ++bytes;
            --count;
        }
        afterCr_ = false;
        for (std::size_t k = 0; k < count; ++k) p_[k] = bytes[k];
        p_ += count;
    }
    std::size_t written() const { return static_cast<std::size_t>(p_ - start_); }

private:
    char16_t* start_;
    char16_t* p_;
    bool afterCr_ = false;
};

inline constexpr std::size_t kCheckEvery = 256 * 1024;

inline bool cancelledNow(const std::atomic<bool>* cancelled) {
    return cancelled && cancelled->load(std::memory_order_relaxed);
}

// ASCII bytes without a CR from 'from': where the run ends.
inline std::size_t plainAsciiEnd(const unsigned char* s, std::size_t from, std::size_t end) {
    std::size_t k = from;
    while (k + 8 <= end) {
        std::uint64_t word;
        std::memcpy(&word, s + k, 8);
        if (word & 0x8080808080808080ull) break;
        // A CR (0x0D) in the word?
        const std::uint64_t x = word ^ 0x0D0D0D0D0D0D0D0Dull;
        if ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) break;
        k += 8;
    }
    while (k < end && s[k] < 0x80 && s[k] != '\r') ++k;
    return k;
}

// The bytes to decode, and where the decoder stands in them; 'due()' is true every
// kCheckEvery bytes, when the cancel flag is looked at.
struct Bytes {
    const unsigned char* s;
    std::size_t k;
    std::size_t n;
    std::size_t check = 0;
    bool due() {
        if (k < check) return false;
        check = k + kCheckEvery;
        return true;
    }
};

}  // namespace html::decoding
