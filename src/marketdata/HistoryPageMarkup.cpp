/*
 * Builds the stripped markup that is handed to the HTML parser. One tokenizer pass feeds each
 * piece of text and each tag to TableMarkup. TableMarkup keeps the text and the ten table tags and
 * drops every other tag. Each text run is written as UTF-8 in two passes: first its bytes are
 * counted, then the buffer is resized once and filled. A running count of table tags caps the
 * output, and enough() reports that cap to the tokenizer.
 */
#include "marketdata/HistoryPageMarkup.h"

#include <string_view>

#include "marketdata/HtmlTokenizer.h"

namespace marketdata {

namespace {

constexpr std::string_view kTableTags[] = {"table", "caption", "colgroup", "col", "thead",
                                           "tbody", "tfoot",   "tr",       "td",  "th"};

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A character XML has no place for (libxml2 drops it, and a NUL ends its input).
bool noXmlCharacter(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

// The text in UTF-8 for the parser: "&" and "<" as their references, a form feed as a
// blank, any other character XML has no place for and a lone surrogate as U+FFFD.
void appendText(QByteArray& out, QStringView text) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    // This count must match the writing loop below case for case: "&" counts 5 bytes, "<" counts
    // 4, a surrogate pair 4, a form feed 1, and a lone surrogate or another character XML has no
    // place for 3, since it is written as U+FFFD.
    qsizetype bytes = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = s[k];
        if (c == u'&') {
            bytes += 5;
        } else if (c == u'<') {
            bytes += 4;
        } else if (c < 0x80 && (c == u'\f' || !noXmlCharacter(c))) {
            bytes += 1;
        } else if (c < 0x800 && !noXmlCharacter(c)) {
            bytes += 2;
        } else if (isHighSurrogate(c) && k + 1 < n && isLowSurrogate(s[k + 1])) {
            bytes += 4;
            ++k;
        } else {
            bytes += 3;
        }
    }
    const qsizetype start = out.size();
    out.resize(start + bytes);
    // The writes go straight into the space reserved above, so any case the count misjudges would
    // write past it.
    auto* p = reinterpret_cast<unsigned char*>(out.data() + start);
    const auto put = [&p](const char* ascii) {
        while (*ascii != '\0') *p++ = static_cast<unsigned char>(*ascii++);
    };
    for (qsizetype k = 0; k < n; ++k) {
        char32_t c = s[k];
        if (c == u'&') {
            put("&amp;");
            continue;
        }
        if (c == u'<') {
            put("&lt;");
            continue;
        }
        if (c == u'\f') c = u' ';
        if (c < 0x80 && !noXmlCharacter(static_cast<char16_t>(c))) {
            *p++ = static_cast<unsigned char>(c);
            continue;
        }
        // Example: the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
        // four-byte and three-byte branches write their leading bytes and then share the last two
        // continuation bytes; only the two-byte branch returns early.
        if (isHighSurrogate(s[k]) && k + 1 < n && isLowSurrogate(s[k + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[k + 1] - 0xDC00);
            ++k;
            *p++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *p++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        } else if (noXmlCharacter(static_cast<char16_t>(c)) || isHighSurrogate(s[k]) || isLowSurrogate(s[k])) {
            c = 0xFFFD;
            *p++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        } else if (c < 0x800) {
            *p++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            *p++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
            continue;
        } else {
            *p++ = static_cast<unsigned char>(0xE0 | (c >> 12));
        }
        *p++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
}

// What goes on of the page's tokens.
class TableMarkup final : public HtmlTokens {
public:
    explicit TableMarkup(QByteArray& markup) : markup_(markup) {}

    void text(QStringView text) override { appendText(markup_, text); }

    void tag(QStringView name, bool endTag) override {
        // This flag is reset at every tag, so only the page's last tag decides it.
        lastEndsBody_ = endTag && (htmlNameIs(name, "body") || htmlNameIs(name, "html"));
        // Every table tag begins with "t" or "c".
        const char16_t first = name.isEmpty() ? u'\0' : static_cast<char16_t>(name[0].unicode() | 0x20);
        // This one-character test spares most tags the ten name comparisons.
        if (first != u't' && first != u'c') return;
        for (const std::string_view table : kTableTags) {
            if (!htmlNameIs(name, table)) continue;
            // A tag over the cap is not written, and from then on tooMuch() holds.
            if (++tags_ > kMostTableTags) return;
            // The name is written from kTableTags, so it is always lower case and never carries
            // attributes.
            markup_ += endTag ? "</" : "<";
            markup_.append(table.data(), static_cast<qsizetype>(table.size()));
            markup_ += '>';
            return;
        }
    }

    bool enough() const override { return tooMuch(); }
    bool tooMuch() const { return tags_ > kMostTableTags; }
    bool lastEndsBody() const { return lastEndsBody_; }

private:
    QByteArray& markup_;
    qsizetype tags_ = 0;
    bool lastEndsBody_ = false;
};

}  // namespace

bool appendTableMarkup(QStringView page, QByteArray& markup, bool* endsWithItsBody) {
    TableMarkup table(markup);
    const bool endsInsideTag = tokenizeHtml(page, table);
    // A page that ends inside a tag is cut off, so a last end tag of body before that does not
    // count.
    if (endsWithItsBody) *endsWithItsBody = table.lastEndsBody() && !endsInsideTag;
    return !table.tooMuch();
}

}  // namespace marketdata
