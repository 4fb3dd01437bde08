#include "html/HtmlDecoding.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/TextCodec.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace html {

namespace {

struct Label {
    std::string_view label;
    Encoding encoding;
};

// The Encoding Standard's labels of the encodings read here.
constexpr Label kLabels[] = {
    {"unicode-1-1-utf-8", Encoding::Utf8},
    {"unicode11utf8", Encoding::Utf8},
    {"unicode20utf8", Encoding::Utf8},
    {"utf-8", Encoding::Utf8},
    {"utf8", Encoding::Utf8},
    {"x-unicode20utf8", Encoding::Utf8},
    {"ansi_x3.4-1968", Encoding::Windows1252},
    {"ascii", Encoding::Windows1252},
    {"cp1252", Encoding::Windows1252},
    {"cp819", Encoding::Windows1252},
    {"csisolatin1", Encoding::Windows1252},
    {"ibm819", Encoding::Windows1252},
    {"iso-8859-1", Encoding::Windows1252},
    {"iso-ir-100", Encoding::Windows1252},
    {"iso8859-1", Encoding::Windows1252},
    {"iso88591", Encoding::Windows1252},
    {"iso_8859-1", Encoding::Windows1252},
    {"iso_8859-1:1987", Encoding::Windows1252},
    {"l1", Encoding::Windows1252},
    {"latin1", Encoding::Windows1252},
    {"us-ascii", Encoding::Windows1252},
    {"windows-1252", Encoding::Windows1252},
    {"x-cp1252", Encoding::Windows1252},
    {"unicodefffe", Encoding::Utf16Be},
    {"utf-16be", Encoding::Utf16Be},
    {"csunicode", Encoding::Utf16Le},
    {"iso-10646-ucs-2", Encoding::Utf16Le},
    {"ucs-2", Encoding::Utf16Le},
    {"unicode", Encoding::Utf16Le},
    {"unicodefeff", Encoding::Utf16Le},
    {"utf-16", Encoding::Utf16Le},
    {"utf-16le", Encoding::Utf16Le},
    {"x-user-defined", Encoding::UserDefined},
};

bool isAsciiBlank(char32_t c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
char32_t asciiLower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 0x20 : c; }

template <class Char>
std::optional<Encoding> forLabel(std::basic_string_view<Char> label) {
    while (!label.empty() && isAsciiBlank(static_cast<char32_t>(label.front()))) label.remove_prefix(1);
    while (!label.empty() && isAsciiBlank(static_cast<char32_t>(label.back()))) label.remove_suffix(1);
    for (const Label& known : kLabels) {
        if (known.label.size() != label.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < label.size() && same; ++k)
            same = asciiLower(static_cast<char32_t>(label[k])) == static_cast<unsigned char>(known.label[k]);
        if (same) return known.encoding;
    }
    return std::nullopt;
}

// "Extracting a character encoding from a meta element", over any text of code units.
template <class Char>
std::optional<Encoding> metaCharset(std::basic_string_view<Char> s) {
    constexpr std::string_view kWord = "charset";
    std::size_t position = 0;
    for (;;) {
        std::size_t found = std::basic_string_view<Char>::npos;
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
        if (k >= s.size() || s[k] != Char('=')) {
            position = k;
            continue;
        }
        ++k;
        while (k < s.size() && isAsciiBlank(static_cast<char32_t>(s[k]))) ++k;
        if (k >= s.size()) return std::nullopt;
        const Char first = s[k];
        if (first == Char('"') || first == Char('\'')) {
            const std::size_t close = s.find(first, k + 1);
            if (close == std::basic_string_view<Char>::npos) return std::nullopt;
            return forLabel(s.substr(k + 1, close - k - 1));
        }
        std::size_t stop = k;
        while (stop < s.size() && !isAsciiBlank(static_cast<char32_t>(s[stop])) && s[stop] != Char(';')) ++stop;
        return forLabel(s.substr(k, stop - k));
    }
}

// The HTML standard's prescan of the page's first bytes for its encoding.
class Prescan {
public:
    explicit Prescan(std::string_view bytes) : b_(bytes) {}

    std::optional<Encoding> run() {
        // A UTF-16 XML declaration ("<?x" in two bytes a character).
        if (b_.substr(0, 6) == std::string_view("<\0?\0x\0", 6)) return Encoding::Utf16Le;
        if (b_.substr(0, 6) == std::string_view("\0<\0?\0x", 6)) return Encoding::Utf16Be;
        while (p_ < b_.size()) {
            if (at("<!--")) {
                const std::size_t end = b_.find("-->", p_ + 2);
                if (end == std::string_view::npos) return std::nullopt;
                p_ = end + 2;
            } else if (atMeta()) {
                p_ += 5;  // at the blank or "/" after "<meta"
                if (const std::optional<Encoding> found = meta()) return found;
                if (failed_) return std::nullopt;
            } else if (b_[p_] == '<' && p_ + 1 < b_.size() &&
                       (isLetter(b_[p_ + 1]) || (b_[p_ + 1] == '/' && p_ + 2 < b_.size() && isLetter(b_[p_ + 2])))) {
                while (p_ < b_.size() && !isAsciiBlank(static_cast<unsigned char>(b_[p_])) && b_[p_] != '>') ++p_;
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
        name_.clear();
        value_.clear();
        while (p_ < b_.size() && (isAsciiBlank(static_cast<unsigned char>(b_[p_])) || b_[p_] == '/')) ++p_;
        if (p_ >= b_.size()) return fail();
        if (b_[p_] == '>') return false;
        for (;;) {
            if (p_ >= b_.size()) return fail();
            const char c = b_[p_];
            if (c == '=' && !name_.empty()) {
                ++p_;
                return value();
            }
            if (isAsciiBlank(static_cast<unsigned char>(c))) break;
            if (c == '/' || c == '>') return true;
            name_.push_back(static_cast<char>(asciiLower(static_cast<unsigned char>(c))));
            ++p_;
        }
        while (blank()) ++p_;
        if (p_ >= b_.size()) return fail();
        if (b_[p_] != '=') return true;
        ++p_;
        return value();
    }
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
    std::optional<Encoding> meta() {
        std::vector<std::string> seen;
        bool gotPragma = false;
        std::optional<bool> needPragma;
        std::optional<Encoding> charset;
        bool charsetFailed = false;
        while (attribute()) {
            if (std::find(seen.begin(), seen.end(), name_) != seen.end()) continue;
            seen.push_back(name_);
            if (name_ == "http-equiv") {
                if (value_ == "content-type") gotPragma = true;
            } else if (name_ == "content") {
                const std::optional<Encoding> found = metaCharset(std::string_view(value_));
                if (found && !charset && !charsetFailed) {
                    charset = found;
                    needPragma = true;
                }
            } else if (name_ == "charset") {
                charset = forLabel(std::string_view(value_));
                charsetFailed = !charset;
                needPragma = false;
            }
        }
        if (failed_ || !needPragma || (*needPragma && !gotPragma) || !charset) return std::nullopt;
        if (*charset == Encoding::Utf16Le || *charset == Encoding::Utf16Be) return Encoding::Utf8;
        if (*charset == Encoding::UserDefined) return Encoding::Windows1252;
        return charset;
    }

    std::string_view b_;
    std::size_t p_ = 0;
    std::string name_, value_;
    bool failed_ = false;
};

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

constexpr std::size_t kCheckEvery = 256 * 1024;

bool cancelledNow(const std::atomic<bool>* cancelled) {
    return cancelled && cancelled->load(std::memory_order_relaxed);
}

// ASCII bytes without a CR from 'from': where the run ends.
std::size_t plainAsciiEnd(const unsigned char* s, std::size_t from, std::size_t end) {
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

bool decodeUtf8(const unsigned char* s, std::size_t from, std::size_t n, Output& out,
                const std::atomic<bool>* cancelled) {
    int needed = 0, seen = 0;
    char32_t codePoint = 0;
    unsigned char lowerBoundary = 0x80, upperBoundary = 0xBF;
    std::size_t check = from + kCheckEvery;
    for (std::size_t k = from; k < n;) {
        if (k >= check) {
            if (cancelledNow(cancelled)) return false;
            check = k + kCheckEvery;
        }
        if (needed == 0) {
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
    if (needed != 0) out.put(u'\uFFFD');
    return true;
}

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
    if (leadSurrogate != 0 || k < n) out.put(u'\uFFFD');
    return true;
}

}  // namespace

std::optional<Encoding> encodingForLabel(std::u16string_view label) { return forLabel(label); }
std::optional<Encoding> encodingForLabel(std::string_view label) { return forLabel(label); }

std::optional<Encoding> encodingOfMetaContent(std::u16string_view content) { return metaCharset(content); }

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
        if (nameEnd >= header.size() || header[nameEnd] == ';') {
            semicolon = nameEnd < header.size() ? nameEnd : std::string_view::npos;
            continue;
        }
        std::size_t v = nameEnd + 1;
        std::string value;
        if (v < header.size() && header[v] == '"') {
            for (++v; v < header.size() && header[v] != '"'; ++v) {
                if (header[v] == '\\' && v + 1 < header.size()) ++v;
                value.push_back(header[v]);
            }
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

SniffedEncoding sniffEncoding(const QByteArray& body, const QByteArray& contentType) {
    const std::string_view bytes(body.constData(), static_cast<std::size_t>(body.size()));
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return {Encoding::Utf8, true, 3};
    if (bytes.substr(0, 2) == "\xFE\xFF") return {Encoding::Utf16Be, true, 2};
    if (bytes.substr(0, 2) == "\xFF\xFE") return {Encoding::Utf16Le, true, 2};
    if (const std::optional<Encoding> named = forLabel(std::string_view(charsetOfContentType(contentType))))
        return {*named, true, 0};
    if (const std::optional<Encoding> meta = Prescan(bytes.substr(0, 1024)).run()) return {*meta, false, 0};
    return {Encoding::Windows1252, false, 0};
}

bool decodePage(const QByteArray& body, std::size_t from, Encoding encoding, PageText& text,
                const std::atomic<bool>* cancelled) {
    const auto* s = reinterpret_cast<const unsigned char*>(body.constData());
    const auto n = static_cast<std::size_t>(body.size());
    from = std::min(from, n);
    // Room for every byte a character, and one for a sequence the end cuts: a page of ASCII
    // fills it; no more of it is touched than is written.
    text.allocate(n - from + 1);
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
        case Encoding::Windows1252:
        case Encoding::UserDefined:
            for (std::size_t k = from; k < n; ++k) {
                if ((k & (kCheckEvery - 1)) == 0 && cancelledNow(cancelled)) {
                    whole = false;
                    break;
                }
                const unsigned char b = s[k];
                if (b < 0x80)
                    out.put(b);
                else
                    out.put(encoding == Encoding::UserDefined ? static_cast<char16_t>(0xF780 + b - 0x80)
                                                              : platform::windows1252ToUnicode(b));
            }
            break;
    }
    if (!whole) {
        text.release();
        return false;
    }
    text.size_ = out.written();
    return true;
}

PageText::~PageText() { release(); }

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
    data_ = new char16_t[characters];
}

void PageText::release() {
#ifdef __linux__
    if (mapped_ != 0) munmap(data_, mapped_);
#endif
    if (mapped_ == 0) delete[] data_;
    data_ = nullptr;
    size_ = mapped_ = 0;
}

}  // namespace html
