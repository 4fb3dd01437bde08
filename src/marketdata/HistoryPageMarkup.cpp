#include "marketdata/HistoryPageMarkup.h"

#include <string>

namespace marketdata {

namespace {

constexpr const char* kTableTags[] = {"table", "caption", "colgroup", "col", "thead",
                                      "tbody", "tfoot",   "tr",       "td",  "th"};
// Their text is no part of the page's text, and no markup.
constexpr const char* kRawTextTags[] = {"script", "style"};

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The name (as the page writes it) is 'lowerName' in any letter case.
bool nameIs(QStringView name, const char* lowerName) {
    qsizetype k = 0;
    for (; lowerName[k] != '\0'; ++k)
        if (k >= name.size() || asciiLower(name[k].unicode()) != static_cast<char16_t>(lowerName[k])) return false;
    return k == name.size();
}

template <std::size_t N>
const char* nameAmong(QStringView name, const char* const (&names)[N]) {
    for (const char* known : names)
        if (nameIs(name, known)) return known;
    return nullptr;
}

// The text in UTF-8, a NUL character or a lone surrogate as U+FFFD (so the parser never
// takes a NUL for the page's end).
void appendUtf8(QByteArray& out, QStringView text) {
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    qsizetype bytes = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = s[k];
        if (c != 0 && c < 0x80) {
            bytes += 1;
        } else if (c != 0 && c < 0x800) {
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
    auto* p = reinterpret_cast<unsigned char*>(out.data() + start);
    for (qsizetype k = 0; k < n; ++k) {
        char32_t c = s[k];
        if (c != 0 && c < 0x80) {
            *p++ = static_cast<unsigned char>(c);
            continue;
        }
        if (isHighSurrogate(s[k]) && k + 1 < n && isLowSurrogate(s[k + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[k + 1] - 0xDC00);
            ++k;
            *p++ = static_cast<unsigned char>(0xF0 | (c >> 18));
            *p++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        } else if (c == 0 || isHighSurrogate(s[k]) || isLowSurrogate(s[k])) {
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

// The cutting of one page. Every search goes forward from where the last one ended, so
// each character is looked at a few times at most.
class Cutter {
public:
    Cutter(QStringView page, QByteArray& markup) : page_(page), s_(page.utf16()), n_(page.size()), markup_(markup) {}

    bool run() {
        qsizetype pos = 0;
        while (pos < n_) {
            const qsizetype lt = page_.indexOf(u'<', pos);
            appendUtf8(markup_, page_.sliced(pos, (lt < 0 ? n_ : lt) - pos));
            if (lt < 0) break;
            pos = afterMarkup(lt);
            if (tags_ > kMostTableTags) return false;
        }
        return true;
    }

private:
    // What begins with the "<" at 'lt', taken: the place after it.
    qsizetype afterMarkup(qsizetype lt) {
        const qsizetype next = lt + 1;
        if (next < n_ && s_[next] == u'!') {
            if (next + 2 < n_ && s_[next + 1] == u'-' && s_[next + 2] == u'-') return afterComment(next + 3);
            return after(u'>', next + 1);  // a declaration, "<![CDATA[", anything else
        }
        if (next < n_ && s_[next] == u'?') return after(u'>', next + 1);
        if (next < n_ && s_[next] == u'/') {
            if (next + 1 < n_ && isAsciiLetter(s_[next + 1])) return afterTag(next + 1, true);
            if (next + 1 < n_ && s_[next + 1] == u'>') return next + 2;
            if (next + 1 < n_) return after(u'>', next + 1);
            markup_ += "&lt;/";
            return n_;
        }
        if (next < n_ && isAsciiLetter(s_[next])) return afterTag(next, false);
        markup_ += "&lt;";
        return next;
    }

    // The place after the next 'c' from 'from', or the page's end.
    qsizetype after(char16_t c, qsizetype from) const {
        const qsizetype at = page_.indexOf(QChar(c), from);
        return at < 0 ? n_ : at + 1;
    }

    // A comment whose text begins at 'from' ends at "-->" or "--!>" ("<!-->" and "<!--->" are
    // comments of their own).
    qsizetype afterComment(qsizetype from) const {
        if (from < n_ && s_[from] == u'>') return from + 1;
        if (from + 1 < n_ && s_[from] == u'-' && s_[from + 1] == u'>') return from + 2;
        for (qsizetype k = from;;) {
            const qsizetype dashes = page_.indexOf(u"--", k);
            if (dashes < 0) return n_;
            if (dashes + 2 < n_ && s_[dashes + 2] == u'>') return dashes + 3;
            if (dashes + 3 < n_ && s_[dashes + 2] == u'!' && s_[dashes + 3] == u'>') return dashes + 4;
            k = dashes + 1;
        }
    }

    // The tag whose name begins at 'name': a table tag written as such, a script's or a
    // style's text passed over; the place after it (the page's end for a tag it leaves
    // open).
    qsizetype afterTag(qsizetype name, bool endTag) {
        qsizetype k = name;
        while (k < n_ && !isBlank(s_[k]) && s_[k] != u'/' && s_[k] != u'>') ++k;
        const QStringView tagName = page_.sliced(name, k - name);
        const qsizetype end = afterAttributes(k);
        if (end < 0) return n_;
        if (const char* table = nameAmong(tagName, kTableTags)) {
            markup_ += endTag ? "</" : "<";
            markup_ += table;
            markup_ += '>';
            ++tags_;
        }
        if (!endTag)
            if (const char* raw = nameAmong(tagName, kRawTextTags)) return rawTextEnd(raw, end);
        return end;
    }

    // The attributes from 'k' to the tag's ">", as a browser reads them (a value in quotes
    // may hold ">"): the place after the ">", or -1 when the page ends before it.
    qsizetype afterAttributes(qsizetype k) const {
        for (;;) {
            while (k < n_ && (isBlank(s_[k]) || s_[k] == u'/')) ++k;
            if (k >= n_) return -1;
            if (s_[k] == u'>') return k + 1;
            ++k;  // the name's first character, which may be "="
            while (k < n_ && !isBlank(s_[k]) && s_[k] != u'/' && s_[k] != u'>' && s_[k] != u'=') ++k;
            while (k < n_ && isBlank(s_[k])) ++k;
            if (k >= n_ || s_[k] != u'=') continue;
            ++k;
            while (k < n_ && isBlank(s_[k])) ++k;
            if (k >= n_) return -1;
            if (s_[k] == u'"' || s_[k] == u'\'') {
                const qsizetype close = page_.indexOf(QChar(s_[k]), k + 1);
                if (close < 0) return -1;
                k = close + 1;
            } else if (s_[k] == u'>') {
                return k + 1;
            } else {
                while (k < n_ && !isBlank(s_[k]) && s_[k] != u'>') ++k;
            }
        }
    }

    // Where the text of a script or a style that begins at 'from' ends: at its end tag
    // ("</script" followed by a blank, "/" or ">"), or at the page's end.
    qsizetype rawTextEnd(const char* name, qsizetype from) const {
        const qsizetype length = static_cast<qsizetype>(std::char_traits<char>::length(name));
        for (qsizetype k = from;;) {
            const qsizetype at = page_.indexOf(u"</", k);
            if (at < 0 || at + 2 + length >= n_) return n_;
            const char16_t after = s_[at + 2 + length];
            if (nameIs(page_.sliced(at + 2, length), name) && (isBlank(after) || after == u'/' || after == u'>'))
                return at;
            k = at + 2;
        }
    }

    QStringView page_;
    const char16_t* s_;
    qsizetype n_;
    QByteArray& markup_;
    qsizetype tags_ = 0;
};

}  // namespace

bool appendTableMarkup(QStringView page, QByteArray& markup) { return Cutter(page, markup).run(); }

}  // namespace marketdata
