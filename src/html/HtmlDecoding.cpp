/*
 * Finds a page's encoding and decodes its bytes into UTF-16. sniffEncoding tries, in order, a byte
 * order mark, the Content-Type charset, the HTML prescan of the first 1024 bytes for a meta
 * charset, and finally windows-1252. decodePage then runs the UTF-8, UTF-16 or legacy decoder into
 * a PageText buffer through an Output writer, polling a cancellation flag every kCheckEvery bytes.
 * PageText owns that buffer: large pages are mapped with mmap on Linux, others use new[], and
 * mapped_ tells release which of the two to undo.
 */
#include "html/HtmlDecoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "html/HtmlDecodingOutput.h"
#include "html/HtmlLegacyDecoders.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace html {

namespace {

using decoding::cancelledNow;
using decoding::kCheckEvery;
using decoding::Output;
using decoding::plainAsciiEnd;

// The HTML standard's five ASCII whitespace characters; vertical tab is not among them.
bool isAsciiBlank(char32_t c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
char32_t asciiLower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; }

// "Extracting a character encoding from a meta element", over any text of code units: the
// label it looks the encoding up by.
template <class Char>
std::optional<std::basic_string_view<Char>> metaCharset(std::basic_string_view<Char> s) {
    // Worked example: in "text/html; charset = 'utf-8'", "charset" is found in any case, blanks
    // around "=" are skipped, and the quoted label "utf-8" is returned.
    constexpr std::string_view kWord = "charset";
    std::size_t position = 0;
    for (;;) {
        std::size_t found = std::basic_string_view<Char>::npos;
        // A linear search from 'position' for the word, compared case-insensitively.
        for (std::size_t k = position; k + kWord.size() <= s.size(); ++k) {
            bool same = true;
            for (std::size_t j = 0; j < kWord.size() && same; ++j)
                same = asciiLower(static_cast<char32_t>(s[k + j])) == static_cast<unsigned char>(kWord[j]);
            if (same) {
                found = k;
                break;
            }
        }
        if (found == std::basic_string_view<Char>::npos) return std::nullopt;
        std::size_t k = found + kWord.size();
        while (k < s.size() && isAsciiBlank(static_cast<char32_t>(s[k]))) ++k;
        // With no "=" after the word, the search resumes past it, so a later "charset=" can still
        // be found.
        if (k >= s.size() || s[k] != Char('=')) {
            position = k;
            continue;
        }
        ++k;
        while (k < s.size() && isAsciiBlank(static_cast<char32_t>(s[k]))) ++k;
        // Nothing after the "=" gives no label.
        if (k >= s.size()) return std::nullopt;
        const Char first = s[k];
        if (first == Char('"') || first == Char('\'')) {
            // A quoted label runs to the same quote character; an unclosed quote gives no label.
            const std::size_t close = s.find(first, k + 1);
            if (close == std::basic_string_view<Char>::npos) return std::nullopt;
            return s.substr(k + 1, close - k - 1);
        }
        // An unquoted label ends at a blank, a ";" or the end of the text, and may be empty.
        std::size_t stop = k;
        while (stop < s.size() && !isAsciiBlank(static_cast<char32_t>(s[stop])) && s[stop] != Char(';')) ++stop;
        return s.substr(k, stop - k);
    }
}

// An encoding and the label that named it.
struct Named {
    Encoding encoding;
    // Empty when the encoding came from a UTF-16 XML declaration rather than from a label.
    std::string label;
};

// Nothing when encodingForLabel knows no encoding for the label; otherwise the label is kept as it
// was given.
std::optional<Named> named(std::string_view label) {
    if (const std::optional<Encoding> encoding = encodingForLabel(label)) return Named{*encoding, std::string(label)};
    return std::nullopt;
}

// The HTML standard's prescan of the page's first bytes for its encoding.
class Prescan {
public:
    // Holds only a view, so the bytes must outlive the Prescan.
    explicit Prescan(std::string_view bytes) : b_(bytes) {}

    std::optional<Named> run() {
        // A UTF-16 XML declaration ("<?x" in two bytes a character).
        if (b_.substr(0, 6) == std::string_view("<\0?\0x\0", 6)) return Named{Encoding::Utf16Le, {}};
        // The same declaration with each character's zero byte first.
        if (b_.substr(0, 6) == std::string_view("\0<\0?\0x", 6)) return Named{Encoding::Utf16Be, {}};
        while (p_ < b_.size()) {
            if (at("<!--")) {
                // The search for "-->" starts two bytes in, so "<!-->" closes itself. p_ lands on
                // its final '>', and the step at the loop's end moves past it.
                const std::size_t end = b_.find("-->", p_ + 2);
                // An unterminated comment ends the prescan with no encoding.
                if (end == std::string_view::npos) return std::nullopt;
                p_ = end + 2;
            } else if (atMeta()) {
                p_ += 5;  // at the blank or "/" after "<meta"
                if (std::optional<Named> found = meta()) return found;
                // The bytes ran out inside the meta tag.
                if (failed_) return std::nullopt;
            } else if (b_[p_] == '<' && p_ + 1 < b_.size() &&
                       (isLetter(b_[p_ + 1]) || (b_[p_ + 1] == '/' && p_ + 2 < b_.size() && isLetter(b_[p_ + 2])))) {
                while (p_ < b_.size() && !isAsciiBlank(static_cast<unsigned char>(b_[p_])) && b_[p_] != '>') ++p_;
                // Another tag's attributes are read one per call and discarded, up to its '>' or
                // the end of the bytes.
                while (attribute()) {
                }
                if (failed_) return std::nullopt;
            } else if (at("<!") || at("</") || at("<?")) {
                const std::size_t gt = b_.find('>', p_ + 1);
                if (gt == std::string_view::npos) return std::nullopt;
                p_ = gt;
            }
            ++p_;  // the next byte
        }
        return std::nullopt;
    }

private:
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    bool at(std::string_view text) const { return b_.substr(p_, text.size()) == text; }
    // A byte must follow "<meta", and it must be a blank or '/', so "<metadata" and a "<meta" at
    // the very end do not count.
    bool atMeta() const {
        if (p_ + 5 >= b_.size() || b_[p_] != '<') return false;
        for (std::size_t k = 0; k < 4; ++k)
            if (asciiLower(static_cast<unsigned char>(b_[p_ + 1 + k])) != static_cast<unsigned char>("meta"[k]))
                return false;
        const char after = b_[p_ + 5];
        return isAsciiBlank(static_cast<unsigned char>(after)) || after == '/';
    }
    bool blank() const { return p_ < b_.size() && isAsciiBlank(static_cast<unsigned char>(b_[p_])); }

    // "Get an attribute": false when there is none (or the bytes ended: failed_).
    bool attribute() {
        // Cleared so a call that finds no attribute leaves no earlier name or value behind.
        name_.clear();
        value_.clear();
        while (p_ < b_.size() && (isAsciiBlank(static_cast<unsigned char>(b_[p_])) || b_[p_] == '/')) ++p_;
        // The bytes ended before any attribute: failed_ is set and the caller stops.
        if (p_ >= b_.size()) return fail();
        if (b_[p_] == '>') return false;
        for (;;) {
            if (p_ >= b_.size()) return fail();
            const char c = b_[p_];
            // '=' starts the value only after at least one name byte, so a leading '=' becomes
            // part of the name.
            if (c == '=' && !name_.empty()) {
                ++p_;
                return value();
            }
            if (isAsciiBlank(static_cast<unsigned char>(c))) break;
            // A '/' or '>' ends a name that has no value. p_ stays on it, and the next call skips
            // the '/' or stops at the '>'.
            if (c == '/' || c == '>') return true;
            name_.push_back(static_cast<char>(asciiLower(static_cast<unsigned char>(c))));
            ++p_;
        }
        while (blank()) ++p_;
        if (p_ >= b_.size()) return fail();
        // A name not followed by '=' has no value; p_ stays on the next attribute's first byte.
        if (b_[p_] != '=') return true;
        ++p_;
        return value();
    }
    // Values are lower-cased byte by byte. A quoted value runs to its matching quote, and an
    // unquoted one to a blank or '>'.
    bool value() {
        while (blank()) ++p_;
        if (p_ >= b_.size()) return fail();
        const char c = b_[p_];
        if (c == '"' || c == '\'') {
            for (++p_;; ++p_) {
                if (p_ >= b_.size()) return fail();
                if (b_[p_] == c) {
                    ++p_;
                    return true;
                }
                value_.push_back(static_cast<char>(asciiLower(static_cast<unsigned char>(b_[p_]))));
            }
        }
        // An empty value before '>' leaves p_ on the '>', so the next attribute() call returns
        // false.
        if (c == '>') return true;
        value_.push_back(static_cast<char>(asciiLower(static_cast<unsigned char>(c))));
        for (++p_;; ++p_) {
            if (p_ >= b_.size()) return fail();
            if (isAsciiBlank(static_cast<unsigned char>(b_[p_])) || b_[p_] == '>') return true;
            value_.push_back(static_cast<char>(asciiLower(static_cast<unsigned char>(b_[p_]))));
        }
    }
    bool fail() {
        failed_ = true;
        return false;
    }

    // The attributes of a <meta>, and the encoding they name.
    std::optional<Named> meta() {
        // Only the first attribute of each name counts.
        std::vector<std::string> seen;
        bool gotPragma = false;
        // Unset: neither a charset attribute nor a content holding a known label was seen. True:
        // the label came from content, so http-equiv="content-type" is also required.
        std::optional<bool> needPragma;
        std::optional<Named> charset;
        bool charsetFailed = false;
        while (attribute()) {
            if (std::find(seen.begin(), seen.end(), name_) != seen.end()) continue;
            seen.push_back(name_);
            if (name_ == "http-equiv") {
                if (value_ == "content-type") gotPragma = true;
            } else if (name_ == "content") {
                const std::optional<std::string_view> label = metaCharset(std::string_view(value_));
                std::optional<Named> found = label ? named(*label) : std::nullopt;
                // content supplies a charset only while none is held and no charset attribute has
                // failed.
                if (found && !charset && !charsetFailed) {
                    charset = std::move(found);
                    needPragma = true;
                }
            } else if (name_ == "charset") {
                // A charset attribute replaces an earlier content label, and with an unknown label
                // it blocks any later content.
                charset = named(value_);
                charsetFailed = !charset;
                needPragma = false;
            }
        }
        if (failed_ || !needPragma || (*needPragma && !gotPragma) || !charset) return std::nullopt;
        // As the prescan requires, a UTF-16 label is read as UTF-8 and x-user-defined as
        // windows-1252.
        if (charset->encoding == Encoding::Utf16Le || charset->encoding == Encoding::Utf16Be)
            charset->encoding = Encoding::Utf8;
        if (charset->encoding == Encoding::UserDefined) charset->encoding = Encoding::Windows1252;
        return charset;
    }

    // p_ indexes b_; name_ and value_ hold the last attribute read, lower-cased; failed_ records
    // that the bytes ran out inside a tag.
    std::string_view b_;
    std::size_t p_ = 0;
    std::string name_, value_;
    bool failed_ = false;
};

// The lower and upper boundaries narrow the next byte after E0 (A0..BF), ED (80..9F), F0 (90..BF)
// and F4 (80..8F). Worked example: E2 82 AC gives 2, then (2 << 6) | 2 = 0x82, then (0x82 << 6) |
// 0x2C = 0x20AC.
bool decodeUtf8(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                const std::atomic<bool>* cancelled) {
    int needed = 0, seen = 0;
    char32_t codePoint = 0;
    unsigned char lowerBoundary = 0x80, upperBoundary = 0xBF;
    // Cancellation is polled once every kCheckEvery bytes, not on every byte.
    std::size_t check = from + kCheckEvery;
    for (std::size_t k = from; k < n;) {
        if (k >= check) {
            if (cancelledNow(cancelled)) return false;
            check = k + kCheckEvery;
        }
        if (needed == 0) {
            // The ASCII fast path runs only between sequences, never inside one.
            const std::size_t plain = plainAsciiEnd(s, k, n);
            if (plain > k) {
                out.putAscii(s + k, plain - k);
                k = plain;
                continue;
            }
        }
        const unsigned char b = s[k];
        if (needed == 0) {
            ++k;
            if (b < 0x80) {
                out.put(b);
            } else if (b >= 0xC2 && b <= 0xDF) {
                needed = 1;
                codePoint = b & 0x1F;
            } else if (b >= 0xE0 && b <= 0xEF) {
                if (b == 0xE0) lowerBoundary = 0xA0;
                if (b == 0xED) upperBoundary = 0x9F;
                needed = 2;
                codePoint = b & 0xF;
            } else if (b >= 0xF0 && b <= 0xF4) {
                if (b == 0xF0) lowerBoundary = 0x90;
                if (b == 0xF4) upperBoundary = 0x8F;
                needed = 3;
                codePoint = b & 0x7;
            } else {
                out.put(u'\uFFFD');
            }
            continue;
        }
        // k is not advanced here: E2 41 gives U+FFFD, then 'A'.
        if (b < lowerBoundary || b > upperBoundary) {
            // The sequence ends before this byte, which is read anew.
            needed = seen = 0;
            codePoint = 0;
            lowerBoundary = 0x80;
            upperBoundary = 0xBF;
            out.put(u'\uFFFD');
            continue;
        }
        ++k;
        lowerBoundary = 0x80;
        upperBoundary = 0xBF;
        codePoint = (codePoint << 6) | (b & 0x3F);
        if (++seen == needed) {
            out.putCodePoint(codePoint);
            needed = seen = 0;
            codePoint = 0;
        }
    }
    // A sequence cut short by the end gives one U+FFFD.
    if (needed != 0) out.put(u'\uFFFD');
    return true;
}

// A lead surrogate is held until the next unit shows whether a trail follows it.
bool decodeUtf16(const unsigned char* s, std::size_t from, std::size_t n, bool bigEndian, Output& out,
                 const std::atomic<bool>* cancelled) {
    char16_t leadSurrogate = 0;
    std::size_t check = from + kCheckEvery;
    std::size_t k = from;
    for (; k + 1 < n; k += 2) {
        if (k >= check) {
            if (cancelledNow(cancelled)) return false;
            check = k + kCheckEvery;
        }
        const char16_t unit = bigEndian ? static_cast<char16_t>((s[k] << 8) | s[k + 1])
                                        : static_cast<char16_t>((s[k + 1] << 8) | s[k]);
        const bool lead = unit >= 0xD800 && unit <= 0xDBFF;
        const bool trail = unit >= 0xDC00 && unit <= 0xDFFF;
        if (leadSurrogate != 0) {
            const char16_t first = leadSurrogate;
            leadSurrogate = 0;
            if (trail) {
                // Worked example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                out.putCodePoint(0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            out.put(u'\uFFFD');  // and the unit is read as it stands
        }
        if (lead) {
            leadSurrogate = unit;
        } else if (trail) {
            out.put(u'\uFFFD');
        } else {
            out.put(unit);
        }
    }
    // A dangling lead, an odd last byte, or both give a single U+FFFD.
    if (leadSurrogate != 0 || k < n) out.put(u'\uFFFD');
    return true;
}

}  // namespace

// The same search over UTF-16 text; the result views into 'content'.
std::optional<std::u16string_view> charsetOfMetaContent(std::u16string_view content) { return metaCharset(content); }

// Returns the first "charset" parameter's value, or an empty string when the type before the first
// ';' has no '/' or no such parameter exists. Names are lower-cased but not trimmed at their end,
// so "charset =x" does not match.
std::string charsetOfContentType(const QByteArray& contentType) {
    const std::string_view header(contentType.constData(), static_cast<std::size_t>(contentType.size()));
    std::size_t semicolon = header.find(';');
    if (header.substr(0, semicolon).find('/') == std::string_view::npos) return {};
    while (semicolon != std::string_view::npos) {
        std::size_t k = semicolon + 1;
        while (k < header.size() && isAsciiBlank(static_cast<unsigned char>(header[k]))) ++k;
        std::size_t nameEnd = k;
        while (nameEnd < header.size() && header[nameEnd] != '=' && header[nameEnd] != ';') ++nameEnd;
        std::string name(header.substr(k, nameEnd - k));
        for (char& c : name) c = static_cast<char>(asciiLower(static_cast<unsigned char>(c)));
        // A parameter without '=' is skipped.
        if (nameEnd >= header.size() || header[nameEnd] == ';') {
            semicolon = nameEnd < header.size() ? nameEnd : std::string_view::npos;
            continue;
        }
        std::size_t v = nameEnd + 1;
        std::string value;
        if (v < header.size() && header[v] == '"') {
            for (++v; v < header.size() && header[v] != '"'; ++v) {
                // A backslash takes the next byte as it stands; a backslash as the last byte is
                // kept.
                if (header[v] == '\\' && v + 1 < header.size()) ++v;
                value.push_back(header[v]);
            }
            // Whatever follows the closing quote, up to the next ';', is ignored.
            semicolon = header.find(';', v);
        } else {
            semicolon = header.find(';', v);
            value = std::string(header.substr(v, (semicolon == std::string_view::npos ? header.size() : semicolon) - v));
            while (!value.empty() && isAsciiBlank(static_cast<unsigned char>(value.back()))) value.pop_back();
        }
        if (name == "charset") return value;
    }
    return {};
}

// The second field is true for a byte order mark or the Content-Type and false for the prescan or
// the default; the third is the number of byte order mark bytes to skip.
SniffedEncoding sniffEncoding(const QByteArray& body, const QByteArray& contentType) {
    const std::string_view bytes(body.constData(), static_cast<std::size_t>(body.size()));
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return {Encoding::Utf8, true, 3, {}};
    if (bytes.substr(0, 2) == "\xFE\xFF") return {Encoding::Utf16Be, true, 2, {}};
    if (bytes.substr(0, 2) == "\xFF\xFE") return {Encoding::Utf16Le, true, 2, {}};
    // A charset the header names but encodingForLabel does not know falls through to the prescan.
    if (std::optional<Named> answer = named(charsetOfContentType(contentType)))
        return {answer->encoding, true, 0, std::move(answer->label)};
    if (std::optional<Named> meta = Prescan(bytes.substr(0, 1024)).run())
        return {meta->encoding, false, 0, std::move(meta->label)};
    return {Encoding::Windows1252, false, 0, {}};
}

bool canDecode(Encoding encoding) { return legacyDecoderAvailable(encoding); }

// 'from' is clamped to the body's size, so an offset past the end decodes nothing.
bool decodePage(const QByteArray& body, std::size_t from, Encoding encoding, PageText& text,
                const std::atomic<bool>* cancelled) {
    const auto* s = reinterpret_cast<const unsigned char*>(body.constData());
    const auto n = static_cast<std::size_t>(body.size());
    from = std::min(from, n);
    // Room for every byte a character (no decoder gives more), and one for a sequence the end
    // cuts: a page of ASCII fills it; no more of it is touched than is written.
    text.allocate(n - from + 1);
    // Writes go straight into text.data_; the count written becomes size_ only on success.
    Output out(text.data_);
    bool whole = true;
    switch (encoding) {
        case Encoding::Utf8:
            whole = decodeUtf8(s, from, n, out, cancelled);
            break;
        case Encoding::Utf16Le:
        case Encoding::Utf16Be:
            whole = decodeUtf16(s, from, n, encoding == Encoding::Utf16Be, out, cancelled);
            break;
        default:
            // Every other encoding goes to the legacy decoders.
            whole = decodeLegacy(encoding, s, from, n, out, cancelled);
            break;
    }
    if (!whole) {
        // A cancelled decode frees the buffer, leaving the text empty.
        text.release();
        return false;
    }
    text.size_ = out.written();
    return true;
}

PageText::~PageText() { release(); }

// Any earlier buffer is freed first. The threshold is 2u << 20 = 2,097,152 bytes, reached by
// 1,048,576 characters. If mmap fails, the buffer comes from new[].
void PageText::allocate(std::size_t characters) {
    release();
    const std::size_t bytes = characters * sizeof(char16_t);
#ifdef __linux__
    constexpr std::size_t kLargePage = 2u << 20;
    if (bytes >= kLargePage) {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory != MAP_FAILED) {
            madvise(memory, bytes, MADV_HUGEPAGE);
            data_ = static_cast<char16_t*>(memory);
            mapped_ = bytes;
            return;
        }
    }
#endif
    // The units are left uninitialised; only the ones written are read.
    data_ = new char16_t[characters];
}

// mapped_ decides between munmap and delete[]. Both are then reset, so a second call only deletes
// a null pointer.
void PageText::release() {
#ifdef __linux__
    if (mapped_ != 0) munmap(data_, mapped_);
#endif
    // Off Linux, mapped_ stays 0, so delete[] is always used.
    if (mapped_ == 0) delete[] data_;
    data_ = nullptr;
    size_ = mapped_ = 0;
}

}  // namespace html
