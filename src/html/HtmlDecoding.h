#pragma once
// A page's bytes as text, as the HTML standard's encoding sniffing and the Encoding
// Standard's decoders make them: a byte-order mark first, then the charset the answer's
// Content-Type names, then the page's own <meta> in its first 1024 bytes (the standard's
// prescan), then windows-1252. Labels are read as the Encoding Standard maps them
// ("latin1", "iso-8859-1" and "ascii" are windows-1252, "utf-16" UTF-16LE, ...). The
// encodings read are UTF-8, windows-1252, UTF-16LE and UTF-16BE and x-user-defined; a label
// of any other encoding is passed over as one the standard's sniffing cannot use, and the
// next step decides. Each invalid byte sequence becomes U+FFFD where it stands, and the
// text is preprocessed as the tokenizer reads it (CR LF and a lone CR become LF).
#include <QByteArray>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace html {

enum class Encoding : std::uint8_t { Utf8, Windows1252, Utf16Le, Utf16Be, UserDefined };

// The encoding a label names ("getting an encoding": blanks around it and letter case do not
// count), when it is one read here.
std::optional<Encoding> encodingForLabel(std::u16string_view label);
std::optional<Encoding> encodingForLabel(std::string_view label);

// The encoding of a <meta> "content" attribute's "charset=..." ("extracting a character
// encoding from a meta element"), when it names one read here.
std::optional<Encoding> encodingOfMetaContent(std::u16string_view content);

// The charset parameter of a Content-Type header ("text/html; charset=UTF-8"), "" for none.
std::string charsetOfContentType(const QByteArray& contentType);

struct SniffedEncoding {
    Encoding encoding = Encoding::Windows1252;
    // Certain: a byte-order mark or the answer's charset named it; otherwise tentative, and
    // a <meta> the tree construction meets may name another (HtmlTreeBuilder.h).
    bool certain = false;
    std::size_t byteOrderMark = 0;  // bytes of the mark, which the text leaves out
};
SniffedEncoding sniffEncoding(const QByteArray& body, const QByteArray& contentType);

// A page's text: its characters in UTF-16, in memory no one clears first (a large page's
// in the system's large pages where it has them: the text is written once, a small page
// at a time costs the system more than the writing).
class PageText {
public:
    PageText() = default;
    ~PageText();
    PageText(const PageText&) = delete;
    PageText& operator=(const PageText&) = delete;
    std::u16string_view view() const { return {data_, size_}; }

private:
    friend bool decodePage(const QByteArray&, std::size_t, Encoding, PageText&, const std::atomic<bool>*);
    void allocate(std::size_t characters);
    void release();
    char16_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // bytes mapped for it, 0 for memory of the heap
};

// The body from 'from' on, decoded and preprocessed into 'text'. False (text empty) when
// 'cancelled' was set, which is looked at every 256 KiB.
bool decodePage(const QByteArray& body, std::size_t from, Encoding encoding, PageText& text,
                const std::atomic<bool>* cancelled = nullptr);

}  // namespace html
