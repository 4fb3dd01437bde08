#pragma once
// A page's bytes as text, as the HTML standard's encoding sniffing and the Encoding
// Standard's decoders make them: a byte-order mark first, then the charset the answer's
// Content-Type names, then the page's own <meta> in its first 1024 bytes (the standard's
// prescan), then windows-1252. Every label of the Encoding Standard names its encoding
// (HtmlEncodings.h: "latin1" and "ascii" are windows-1252, "utf-16" UTF-16LE, "gb2312"
// GBK, "hz-gb-2312" replacement, ...); a label of none is passed over, and the next step
// decides. UTF-8, UTF-16LE and UTF-16BE are decoded here, the legacy encodings by the
// standard's decoders over the indexes of Qt's (HtmlLegacyDecoders.h). Each invalid byte
// sequence becomes U+FFFD where it stands, and the text is preprocessed as the tokenizer
// reads it (CR LF and a lone CR become LF).
#include <QByteArray>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "html/HtmlEncodings.h"

namespace html {

// The label of a <meta> "content" attribute's "charset=..." ("extracting a character
// encoding from a meta element": the text a label is looked up by), when it has one.
std::optional<std::u16string_view> charsetOfMetaContent(std::u16string_view content);

// The charset parameter of a Content-Type header ("text/html; charset=UTF-8"), "" for none.
std::string charsetOfContentType(const QByteArray& contentType);

struct SniffedEncoding {
    Encoding encoding = Encoding::Windows1252;
    // Certain: a byte-order mark or the answer's charset named it; otherwise tentative, and
    // a <meta> the tree construction meets may name another (HtmlTreeBuilder.h).
    bool certain = false;
    std::size_t byteOrderMark = 0;  // bytes of the mark, which the text leaves out
    std::string label;              // as the answer or the page named it; "" for a mark or none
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

// Whether a page in the encoding can be read here (replacement is: as one U+FFFD); false
// for an encoding Qt has no decoder for.
bool canDecode(Encoding encoding);

// The body from 'from' on, decoded and preprocessed into 'text'. False (text empty) when
// 'cancelled' was set, which is looked at every 256 KiB.
bool decodePage(const QByteArray& body, std::size_t from, Encoding encoding, PageText& text,
                const std::atomic<bool>* cancelled = nullptr);

}  // namespace html
