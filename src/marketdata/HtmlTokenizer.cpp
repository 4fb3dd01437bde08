#include "marketdata/HtmlTokenizer.h"

#include <string_view>

#include "marketdata/HtmlCharacterReferences.h"

namespace marketdata {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// How the text after an element's start tag is read (the tree builder's switch of the
// tokenizer's state, for HTML content).
enum class TextKind { Script, RawText, RcData, PlainText };

struct TextElement {
    std::string_view name;
    TextKind kind;
    bool shown;  // a browser shows its text
};

constexpr TextElement kTextElements[] = {
    {"script", TextKind::Script, false},      {"style", TextKind::RawText, false},
    {"xmp", TextKind::RawText, true},         {"iframe", TextKind::RawText, false},
    {"noembed", TextKind::RawText, false},    {"noframes", TextKind::RawText, false},
    {"noscript", TextKind::RawText, false},  // a browser runs scripts
    {"title", TextKind::RcData, false},       {"textarea", TextKind::RcData, true},
    {"plaintext", TextKind::PlainText, true},
};

class Tokenizer {
public:
    Tokenizer(QStringView page, HtmlTokens& tokens) : page_(page), s_(page.utf16()), n_(page.size()), tokens_(tokens) {}

    bool run() {
        qsizetype pos = 0;
        while (pos < n_ && !tokens_.enough()) {
            const qsizetype lt = nextOf(u'<', nextLessThan_, pos);
            text(pos, lt);
            if (lt >= n_) break;
            pos = afterMarkup(lt);
        }
        return endsInsideTag_;
    }

private:
    // The first 'c' at or after 'from' (the page's end for none). 'cache' holds the last one
    // found: it is looked for again only once 'from' has passed it, so every search starts
    // where the last one ended and the page is searched once for each character.
    qsizetype nextOf(char16_t c, qsizetype& cache, qsizetype from) const {
        if (cache < from) {
            cache = page_.indexOf(QChar(c), from);
            if (cache < 0) cache = n_;
        }
        return cache;
    }

    void handOn(qsizetype from, qsizetype to) {
        if (to > from) tokens_.text(page_.sliced(from, to - from));
    }

    void appendCharacter(char32_t c, char16_t* out, qsizetype& length) {
        if (c > 0xFFFF) {
            out[length++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out[length++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out[length++] = static_cast<char16_t>(c);
        }
    }

    // The text from 'from' to 'to', its character references decoded: a reference ends
    // where the text does.
    void text(qsizetype from, qsizetype to) {
        qsizetype k = from;
        while (k < to) {
            const qsizetype amp = nextOf(u'&', nextAmpersand_, k);
            if (amp >= to) {
                handOn(k, to);
                return;
            }
            handOn(k, amp);
            const CharacterReference reference = readCharacterReference(page_.sliced(amp + 1, to - amp - 1));
            if (reference.length == 0) {
                tokens_.text(u"&");
                k = amp + 1;
                continue;
            }
            char16_t decoded[4];
            qsizetype length = 0;
            appendCharacter(reference.first, decoded, length);
            if (reference.second != 0) appendCharacter(reference.second, decoded, length);
            tokens_.text(QStringView(decoded, length));
            k = amp + 1 + reference.length;
        }
    }

    // The place after the next 'c' from 'from', or the page's end.
    qsizetype after(char16_t c, qsizetype from) const {
        const qsizetype at = page_.indexOf(QChar(c), from);
        return at < 0 ? n_ : at + 1;
    }

    // What begins with the "<" at 'lt', taken: the place after it.
    qsizetype afterMarkup(qsizetype lt) {
        const qsizetype next = lt + 1;
        if (next < n_ && s_[next] == u'!') {
            if (next + 2 < n_ && s_[next + 1] == u'-' && s_[next + 2] == u'-') return afterComment(next + 3);
            return after(u'>', next + 1);  // a document type, "<![CDATA[", any other declaration
        }
        if (next < n_ && s_[next] == u'?') return after(u'>', next + 1);
        if (next < n_ && s_[next] == u'/') {
            if (next + 1 < n_ && isAsciiLetter(s_[next + 1])) return afterTag(next + 1, true);
            if (next + 1 < n_ && s_[next + 1] == u'>') return next + 2;
            if (next + 1 < n_) return after(u'>', next + 1);
            tokens_.text(u"</");
            return n_;
        }
        if (next < n_ && isAsciiLetter(s_[next])) return afterTag(next, false);
        tokens_.text(u"<");
        return next;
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

    // The tag whose name begins at 'name': handed on, and for an element whose text is read
    // otherwise, that text read; the place after it (the page's end for a tag it leaves open).
    qsizetype afterTag(qsizetype name, bool endTag) {
        qsizetype k = name;
        while (k < n_ && !isBlank(s_[k]) && s_[k] != u'/' && s_[k] != u'>') ++k;
        const QStringView tagName = page_.sliced(name, k - name);
        const qsizetype end = afterAttributes(k);
        if (end < 0) {
            endsInsideTag_ = true;
            return n_;
        }
        tokens_.tag(tagName, endTag);
        if (endTag || tagName.size() < 3) return end;  // no element of raw text has a shorter name
        for (const TextElement& element : kTextElements)
            if (htmlNameIs(tagName, element.name)) return afterTextOf(element, end);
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

    // The text of the element after its start tag (which ends before 'from'), handed on
    // where a browser shows it: the place of its end tag, or the page's end.
    qsizetype afterTextOf(const TextElement& element, qsizetype from) {
        if (element.kind == TextKind::PlainText) {
            handOn(from, n_);
            return n_;
        }
        if (element.kind == TextKind::Script) return scriptTextEnd(from);
        const qsizetype end = rawTextEnd(element.name, from);
        if (element.shown && element.kind == TextKind::RcData) text(from, end);
        if (element.shown && element.kind == TextKind::RawText) handOn(from, end);
        return end;
    }

    // An end tag of 'lowerName' begins after the "</" at 'k': the name in any letter case,
    // followed by a blank, "/" or ">" (the appropriate end tag).
    bool endTagNamed(qsizetype k, std::string_view lowerName) const {
        const auto length = static_cast<qsizetype>(lowerName.size());
        return k + length < n_ && htmlNameIs(page_.sliced(k, length), lowerName) &&
               (isBlank(s_[k + length]) || s_[k + length] == u'/' || s_[k + length] == u'>');
    }

    // Where the raw text or RCDATA of 'lowerName' beginning at 'from' ends: at its end tag,
    // or at the page's end.
    qsizetype rawTextEnd(std::string_view lowerName, qsizetype from) const {
        for (qsizetype k = from;;) {
            const qsizetype at = page_.indexOf(u"</", k);
            if (at < 0) return n_;
            if (endTagNamed(at + 2, lowerName)) return at;
            k = at + 2;
        }
    }

    // The end of the run of ASCII letters from 'k'.
    qsizetype letterRunEnd(qsizetype k) const {
        while (k < n_ && isAsciiLetter(s_[k])) ++k;
        return k;
    }

    // Where a script's text beginning at 'from' ends: at "</script" outside the escaped
    // states' "<script ... </script>", or at the page's end. The script data states of the
    // standard: "<!--" begins the escaped text, "-->" ends it; in it "<script" followed by
    // a blank, "/" or ">" begins the double-escaped text, in which "</script" does not end
    // the script but the double escape.
    qsizetype scriptTextEnd(qsizetype from) const {
        enum class State { Data, Escaped, EscapedDash, EscapedDashDash, Double, DoubleDash, DoubleDashDash };
        State state = State::Data;
        qsizetype k = from;
        while (k < n_) {
            if (state == State::Data) {
                const qsizetype lt = page_.indexOf(u'<', k);
                if (lt < 0) return n_;
                k = lt + 1;
                if (k < n_ && s_[k] == u'/') {
                    if (endTagNamed(k + 1, "script")) return lt;
                    ++k;
                } else if (k < n_ && s_[k] == u'!') {
                    ++k;
                    if (k < n_ && s_[k] == u'-') {
                        ++k;
                        if (k < n_ && s_[k] == u'-') {
                            ++k;
                            state = State::EscapedDashDash;
                        }
                    }
                }
                continue;
            }
            const bool doubleEscaped =
                state == State::Double || state == State::DoubleDash || state == State::DoubleDashDash;
            const char16_t c = s_[k++];
            if (c == u'<') {
                if (!doubleEscaped) {
                    state = State::Escaped;
                    if (k < n_ && s_[k] == u'/') {
                        if (endTagNamed(k + 1, "script")) return k - 1;
                        ++k;
                    } else if (k < n_ && isAsciiLetter(s_[k])) {
                        const qsizetype run = letterRunEnd(k);
                        if (scriptNameEnds(k, run)) state = State::Double;
                        k = scriptNameEnds(k, run) ? run + 1 : run;
                    }
                } else {
                    state = State::Double;
                    if (k < n_ && s_[k] == u'/') {
                        const qsizetype run = letterRunEnd(++k);
                        if (scriptNameEnds(k, run)) state = State::Escaped;
                        k = scriptNameEnds(k, run) ? run + 1 : run;
                    }
                }
            } else if (c == u'-') {
                if (state == State::Escaped)
                    state = State::EscapedDash;
                else if (state == State::EscapedDash)
                    state = State::EscapedDashDash;
                else if (state == State::Double)
                    state = State::DoubleDash;
                else if (state == State::DoubleDash)
                    state = State::DoubleDashDash;
            } else if (c == u'>' && (state == State::EscapedDashDash || state == State::DoubleDashDash)) {
                state = State::Data;
            } else {
                state = doubleEscaped ? State::Double : State::Escaped;
            }
        }
        return n_;
    }

    // The letters from 'k' to 'run' are "script" in any letter case, and a blank, "/" or ">"
    // follows them.
    bool scriptNameEnds(qsizetype k, qsizetype run) const {
        return run - k == 6 && htmlNameIs(page_.sliced(k, 6), "script") && run < n_ &&
               (isBlank(s_[run]) || s_[run] == u'/' || s_[run] == u'>');
    }

    QStringView page_;
    const char16_t* s_;
    qsizetype n_;
    HtmlTokens& tokens_;
    qsizetype nextLessThan_ = -1;
    qsizetype nextAmpersand_ = -1;
    bool endsInsideTag_ = false;
};

}  // namespace

bool tokenizeHtml(QStringView page, HtmlTokens& tokens) { return Tokenizer(page, tokens).run(); }

}  // namespace marketdata
