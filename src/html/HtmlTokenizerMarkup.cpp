// The tokenizer's states of what is no tag and no text (HtmlTokenizer.h): markup
// declarations, comments and bogus comments, CDATA sections, document types.
#include "html/HtmlTokenizer.h"
#include "html/HtmlTokenizerStates.h"

namespace html {

using namespace tokenizing;

// Handles the comment and CDATA states, each call taking one step from 'pos' and returning the
// place after what it took, with to() switching the state on the way. A comment's text is never
// collected: the comment states only move 'pos' on, and closeComment or commentAtEnd hands on the
// comment as a whole. CDATA text goes to the sink through the same run as ordinary text.
std::size_t HtmlTokenizer::stepComment(char32_t c, std::size_t pos, std::size_t limit) {
    switch (state_) {
        case S::BogusComment: {
            // If no ">" comes before 'limit' and the page goes on, it returns 'limit' and the next
            // step resumes in this same state. Only at the page's end does the comment close
            // unfinished.
            const std::size_t gt = skipUntil(s_, pos, limit, {u'>'});
            if (gt < limit) return closeComment(gt);
            return limit < n_ ? limit : commentAtEnd();
        }
        case S::MarkupDeclarationOpen: {
            // Near the page's end the view holds fewer than seven characters, so every test below
            // fails and the declaration becomes a bogus comment. "[CDATA[" is read only where the
            // sink allows it; otherwise "<![CDATA[x]]>" is a bogus comment that begins at the "[".
            const std::u16string_view rest = page_.substr(pos, 7);
            if (rest.substr(0, 2) == u"--") return to(S::CommentStart, pos + 2);
            if (equalsIgnoringCase(rest, u"doctype")) {
                doctype_ = HtmlDoctype{};
                return to(S::Doctype, pos + 7);
            }
            if (rest == u"[CDATA[" && sink_.cdataAllowed()) {
                flushRun();
                return to(S::CdataSection, pos + 7);
            }
            return to(S::BogusComment, pos);
        }
        case S::CommentStart:
        case S::CommentStartDash:
            // CommentStart takes the first dash of "<!---" and CommentStartDash the second. A ">"
            // in either closes an empty comment, as in "<!-->" or "<!--->". The page's end is
            // reconsumed in Comment, which sees kEnd and ends the comment there.
            if (c == u'-') return to(state_ == S::CommentStart ? S::CommentStartDash : S::CommentEnd, pos + 1);
            if (c == u'>') return closeComment(pos);
            return to(S::Comment, pos);
        case S::Comment: {
            if (c == kEnd) return commentAtEnd();
            // Everything up to the next "<" or "-" is skipped in one step. When the character at
            // 'pos' is itself one of those two, k equals pos and the state changes instead.
            const std::size_t k = skipUntil(s_, pos, limit, {u'<', u'-'});
            if (k > pos) return k;
            return to(c == u'<' ? S::CommentLessThan : S::CommentEndDash, pos + 1);
        }
        case S::CommentLessThan:
            if (c == u'!') return to(S::CommentLessThanBang, pos + 1);
            // A further "<" leaves the state unchanged, so in "<<!--" only the last "<" counts.
            return c == u'<' ? pos + 1 : to(S::Comment, pos);
        case S::CommentLessThanBang:
            return c == u'-' ? to(S::CommentLessThanBangDash, pos + 1) : to(S::Comment, pos);
        case S::CommentLessThanBangDash:
            // After "<!-" any character but a dash is reconsumed as if a single dash had been
            // read.
            return c == u'-' ? to(S::CommentLessThanBangDashDash, pos + 1) : to(S::CommentEndDash, pos);
        case S::CommentLessThanBangDashDash:
            // "<!--" inside a comment: read on as the comment's end.
            return to(S::CommentEnd, pos);
        case S::CommentEndDash:
        case S::CommentEnd:
        case S::CommentEndBang:
            if (c == kEnd) return commentAtEnd();
            // In CommentEndDash and CommentEnd a dash leads to CommentEnd, so extra dashes in
            // "--->" keep waiting for the ">". After "--!" a dash goes back to CommentEndDash.
            if (c == u'-') return to(state_ == S::CommentEndDash || state_ == S::CommentEnd ? S::CommentEnd
                                                                                           : S::CommentEndDash,
                                     pos + 1);
            // A ">" closes the comment after "--" (CommentEnd) or "--!" (CommentEndBang). After a
            // single dash it belongs to the comment.
            if (c == u'>' && state_ != S::CommentEndDash) return closeComment(pos);
            if (c == u'!' && state_ == S::CommentEnd) return to(S::CommentEndBang, pos + 1);
            return to(S::Comment, pos);
        case S::CdataSection: {
            if (c == kEnd) return endOfPage();
            // Characters up to the next "]" or NUL go on as text in one step. A NUL at 'pos' goes
            // on as a count of NULs.
            const std::size_t k = skipUntil(s_, pos, limit, {u']', 0});
            if (k > pos) return textUpTo(pos, k);
            if (c == u']') return to(S::CdataSectionBracket, pos + 1);
            return nulls(pos);  // handed on as they stand
        }
        case S::CdataSectionBracket:
            if (c == u']') return to(S::CdataSectionEnd, pos + 1);
            // A single "]" not followed by another is text after all. The character at 'pos' is
            // reconsumed.
            textRun(pos - 1, pos);
            return to(S::CdataSection, pos);
        case S::CdataSectionEnd:
            // The two "]" before 'pos'.
            if (c == u']') {
                // In "]]]>" the first bracket becomes text while the state holds on, so the last
                // two brackets still stand as the candidate end.
                textRun(pos - 2, pos - 1);
                return pos + 1;
            }
            if (c == u'>') {
                // The run is handed on before the section closes, so its text reaches the sink
                // ahead of anything after "]]>".
                flushRun();
                return to(S::Data, pos + 1);
            }
            // Both brackets turn out to be text, as in "]]x".
            textRun(pos - 2, pos);
            return to(S::CdataSection, pos);
        default:
            return pos + 1;
    }
}

// Handles the doctype states. The name is lowered as it is read, the identifiers are read without
// change, and forceQuirks is set where the name or an identifier is missing or broken off. The one
// exception is a stray character after the system identifier, which leaves forceQuirks unset.
std::size_t HtmlTokenizer::stepDoctype(char32_t c, std::size_t pos, std::size_t limit) {
    // A quote that begins an identifier: which one, and in which state it goes on.
    const auto identifier = [&](bool system) {
        (system ? doctype_.hasSystemId : doctype_.hasPublicId) = true;
        (system ? doctype_.systemId : doctype_.publicId).clear();
        // The identifier is cleared and marked present here, so an empty identifier such as PUBLIC
        // "" still counts as given.
        return to(system ? (c == u'"' ? S::DoctypeSystemIdDouble : S::DoctypeSystemIdSingle)
                         : (c == u'"' ? S::DoctypePublicIdDouble : S::DoctypePublicIdSingle),
                  pos + 1);
    };
    const auto bogus = [&] {
        doctype_.forceQuirks = true;
        return to(S::BogusDoctype, pos);
    };
    // A ">" where an identifier should stand or go on.
    const auto abrupt = [&] {
        doctype_.forceQuirks = true;
        return closeDoctype(pos);
    };
    // BogusDoctype finds the page's end by itself and hands on the doctype without touching
    // forceQuirks. Every other state ends the page through doctypeAtEnd.
    if (c == kEnd && state_ != S::BogusDoctype) return doctypeAtEnd();
    switch (state_) {
        case S::Doctype:
            // A missing blank is reconsumed, so "<!DOCTYPEhtml" still gets the name "html".
            return to(S::BeforeDoctypeName, isBlank(c) ? pos + 1 : pos);
        case S::BeforeDoctypeName:
        case S::DoctypeName:
            if (isBlank(c)) return state_ == S::DoctypeName ? to(S::AfterDoctypeName, pos + 1) : pos + 1;
            if (c == u'>') {
                // "<!DOCTYPE>" has no name, which forces quirks.
                if (state_ == S::BeforeDoctypeName) doctype_.forceQuirks = true;
                return closeDoctype(pos);
            }
            // A NUL becomes U+FFFD, and ASCII capitals are lowered.
            doctype_.name.push_back(c == 0 ? u'\uFFFD' : lower(static_cast<char16_t>(c)));
            return to(S::DoctypeName, pos + 1);
        case S::AfterDoctypeName: {
            if (isBlank(c)) return pos + 1;
            if (c == u'>') return closeDoctype(pos);
            // The keywords match in any ASCII case, so "PUBLIC" and "System" count. Any other word
            // makes the doctype bogus.
            const std::u16string_view keyword = page_.substr(pos, 6);
            if (equalsIgnoringCase(keyword, u"public")) return to(S::AfterDoctypePublicKeyword, pos + 6);
            if (equalsIgnoringCase(keyword, u"system")) return to(S::AfterDoctypeSystemKeyword, pos + 6);
            return bogus();
        }
        case S::AfterDoctypePublicKeyword:
        case S::AfterDoctypeSystemKeyword:
        case S::BeforeDoctypePublicId:
        case S::BeforeDoctypeSystemId: {
            // Only after a keyword does a blank move the state to the one before the identifier. A
            // quote straight after the keyword, as in PUBLIC"x", still opens the identifier.
            const bool system = state_ == S::AfterDoctypeSystemKeyword || state_ == S::BeforeDoctypeSystemId;
            if (isBlank(c)) {
                if (state_ == S::AfterDoctypePublicKeyword) return to(S::BeforeDoctypePublicId, pos + 1);
                if (state_ == S::AfterDoctypeSystemKeyword) return to(S::BeforeDoctypeSystemId, pos + 1);
                return pos + 1;
            }
            if (c == u'"' || c == u'\'') return identifier(system);
            return c == u'>' ? abrupt() : bogus();
        }
        case S::DoctypePublicIdDouble:
        case S::DoctypePublicIdSingle:
        case S::DoctypeSystemIdDouble:
        case S::DoctypeSystemIdSingle: {
            const bool system = state_ == S::DoctypeSystemIdDouble || state_ == S::DoctypeSystemIdSingle;
            const char16_t quote =
                state_ == S::DoctypePublicIdDouble || state_ == S::DoctypeSystemIdDouble ? u'"' : u'\'';
            if (c == quote) return to(system ? S::AfterDoctypeSystemId : S::AfterDoctypePublicId, pos + 1);
            // A ">" inside the quotes ends the doctype early with forceQuirks set, and the
            // identifier read so far is kept.
            if (c == u'>') return abrupt();
            std::u16string& id = system ? doctype_.systemId : doctype_.publicId;
            // An identifier longer than any the quirks mode compares is no such identifier.
            if (id.size() < 1024) id.push_back(c == 0 ? u'\uFFFD' : static_cast<char16_t>(c));
            return pos + 1;
        }
        case S::AfterDoctypePublicId:
        case S::BetweenDoctypeIds:
            // A quote here starts the system identifier with or without a blank before it. A ">"
            // closes the doctype without a system identifier.
            if (isBlank(c)) return to(S::BetweenDoctypeIds, pos + 1);
            if (c == u'>') return closeDoctype(pos);
            if (c == u'"' || c == u'\'') return identifier(true);
            return bogus();
        case S::AfterDoctypeSystemId:
            if (isBlank(c)) return pos + 1;
            if (c == u'>') return closeDoctype(pos);
            return to(S::BogusDoctype, pos);  // without the quirks mode
        case S::BogusDoctype: {
            const std::size_t gt = skipUntil(s_, pos, limit, {u'>'});
            if (gt < limit) return closeDoctype(gt);
            if (limit < n_) return limit;
            // Pending text is handed on first, so the sink gets it before the doctype, in the
            // page's order.
            flushRun();
            sink_.doctype(doctype_);
            return endOfPage();
        }
        default:
            return pos + 1;
    }
}

}  // namespace html
