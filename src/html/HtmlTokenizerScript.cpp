// The tokenizer's script data states (HtmlTokenizer.h): the escaped text an old-style
// "<!--" begins, the double-escaped text a "<script" in it begins, and their ends.
#include "html/HtmlTokenizer.h"
#include "html/HtmlTokenizerStates.h"

namespace html {

using namespace tokenizing;

// Handles the escaped and double-escaped script states. Dashes, the letters of a possible tag name
// and the characters that end such a name go on as text as they are read. buffer_ collects those
// letters in lower case so they can be compared with "script".
std::size_t HtmlTokenizer::stepScript(char32_t c, std::size_t pos, std::size_t limit) {
    // This test relies on the order of S: among the script states, the double-escape states come
    // last.
    const bool doubly = state_ >= S::ScriptDoubleEscapeStart;
    switch (state_) {
        case S::ScriptEscapeStart:
        case S::ScriptEscapeStartDash:
            if (c != u'-') return to(S::ScriptData, pos);
            textRun(pos, pos + 1);
            // The dashes of "<!--" are script text. The second dash leads to
            // ScriptEscapedDashDash.
            return to(state_ == S::ScriptEscapeStart ? S::ScriptEscapeStartDash : S::ScriptEscapedDashDash, pos + 1);
        case S::ScriptEscaped:
        case S::ScriptDoubleEscaped: {
            if (c == kEnd) return endOfPage();
            const std::size_t k = skipUntil(s_, pos, limit, {u'-', u'<', 0});
            if (k > pos) return textUpTo(pos, k);
            // A NUL is handed on as U+FFFD.
            if (c == 0) return replacementCharacter(pos);
            if (c == u'-') {
                textRun(pos, pos + 1);
                return to(doubly ? S::ScriptDoubleEscapedDash : S::ScriptEscapedDash, pos + 1);
            }
            // "<": in the double escape it is text at once.
            if (doubly) textRun(pos, pos + 1);
            return to(doubly ? S::ScriptDoubleEscapedLessThan : S::ScriptEscapedLessThan, pos + 1);
        }
        case S::ScriptEscapedDash:
        case S::ScriptEscapedDashDash:
        case S::ScriptDoubleEscapedDash:
        case S::ScriptDoubleEscapedDashDash: {
            if (c == kEnd) return endOfPage();
            const bool dashDash = state_ == S::ScriptEscapedDashDash || state_ == S::ScriptDoubleEscapedDashDash;
            const S escaped = doubly ? S::ScriptDoubleEscaped : S::ScriptEscaped;
            if (c == 0) {
                emitChar(u'\uFFFD');
                return to(escaped, pos + 1);
            }
            if (c == u'<') {
                if (doubly) textRun(pos, pos + 1);
                return to(doubly ? S::ScriptDoubleEscapedLessThan : S::ScriptEscapedLessThan, pos + 1);
            }
            textRun(pos, pos + 1);
            if (c == u'-') return to(doubly ? S::ScriptDoubleEscapedDashDash : S::ScriptEscapedDashDash, pos + 1);
            // "-->" ends the escape, from the escaped and the double-escaped text alike.
            if (c == u'>' && dashDash) return to(S::ScriptData, pos + 1);
            return to(escaped, pos + 1);
        }
        case S::ScriptEscapedLessThan:
            if (c == u'/') {
                buffer_.clear();
                return to(S::ScriptEscapedEndTagOpen, pos + 1);
            }
            // The "<" held back at 'pos' - 1 was not followed by "/" and so begins no end tag: it
            // becomes text now. A letter is reconsumed so that it starts the buffer.
            textRun(pos - 1, pos);
            if (isLetter(c)) {
                buffer_.clear();
                return to(S::ScriptDoubleEscapeStart, pos);
            }
            return to(S::ScriptEscaped, pos);
        case S::ScriptDoubleEscapedLessThan:
            // The "<" is already text, so anything but "/" is reconsumed in the double-escaped
            // text.
            if (c != u'/') return to(S::ScriptDoubleEscaped, pos);
            buffer_.clear();
            textRun(pos, pos + 1);
            return to(S::ScriptDoubleEscapeEnd, pos + 1);
        case S::ScriptDoubleEscapeStart:
        case S::ScriptDoubleEscapeEnd: {
            // "script" after "<" begins the double escape, after "</" ends it.
            const bool start = state_ == S::ScriptDoubleEscapeStart;
            if (isBlank(c) || c == u'/' || c == u'>') {
                textRun(pos, pos + 1);
                // Here start is compared with whether the buffer reads "script". "<script"
                // followed by a blank, "/" or ">" enters the double escape, and "</script" leaves
                // it. Any other name stays in the state it came from.
                return to((buffer_ == u"script") == start ? S::ScriptDoubleEscaped : S::ScriptEscaped, pos + 1);
            }
            if (isLetter(c)) {
                buffer_.push_back(lower(static_cast<char16_t>(c)));
                textRun(pos, pos + 1);
                return pos + 1;
            }
            // Any other character is reconsumed in the state that was current before the "<".
            return to(start ? S::ScriptEscaped : S::ScriptDoubleEscaped, pos);
        }
        default:  // the end tag states of the escaped text
            return stepEndTag(c, pos);
    }
}

}  // namespace html
