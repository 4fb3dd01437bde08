#pragma once
// What the files of the tokenizer share (HtmlTokenizer.h): its states and the small tests
// of characters.
#include "html/HtmlTokenizer.h"

namespace html {

// The tokenizer's states (HTML standard, "tokenization"); the character reference states
// are one routine (characterReference).
enum class HtmlTokenizer::S : std::uint8_t {
    Data,
    RcData,
    RawText,
    ScriptData,
    PlainText,
    TagOpen,
    EndTagOpen,
    TagName,
    RcDataLessThan,
    RcDataEndTagOpen,
    RcDataEndTagName,
    RawTextLessThan,
    RawTextEndTagOpen,
    RawTextEndTagName,
    ScriptLessThan,
    ScriptEndTagOpen,
    ScriptEndTagName,
    ScriptEscapeStart,
    ScriptEscapeStartDash,
    ScriptEscaped,
    ScriptEscapedDash,
    ScriptEscapedDashDash,
    ScriptEscapedLessThan,
    ScriptEscapedEndTagOpen,
    ScriptEscapedEndTagName,
    ScriptDoubleEscapeStart,
    ScriptDoubleEscaped,
    ScriptDoubleEscapedDash,
    ScriptDoubleEscapedDashDash,
    ScriptDoubleEscapedLessThan,
    ScriptDoubleEscapeEnd,
    BeforeAttributeName,
    AttributeName,
    AfterAttributeName,
    BeforeAttributeValue,
    AttributeValueDouble,
    AttributeValueSingle,
    AttributeValueUnquoted,
    AfterAttributeValueQuoted,
    SelfClosingStartTag,
    BogusComment,
    MarkupDeclarationOpen,
    CommentStart,
    CommentStartDash,
    Comment,
    CommentLessThan,
    CommentLessThanBang,
    CommentLessThanBangDash,
    CommentLessThanBangDashDash,
    CommentEndDash,
    CommentEnd,
    CommentEndBang,
    Doctype,
    BeforeDoctypeName,
    DoctypeName,
    AfterDoctypeName,
    AfterDoctypePublicKeyword,
    BeforeDoctypePublicId,
    DoctypePublicIdDouble,
    DoctypePublicIdSingle,
    AfterDoctypePublicId,
    BetweenDoctypeIds,
    AfterDoctypeSystemKeyword,
    BeforeDoctypeSystemId,
    DoctypeSystemIdDouble,
    DoctypeSystemIdSingle,
    AfterDoctypeSystemId,
    BogusDoctype,
    CdataSection,
    CdataSectionBracket,
    CdataSectionEnd,
};

namespace tokenizing {

// The page's end, as the states read it.
inline constexpr char32_t kEnd = 0xFFFFFFFF;

inline bool isBlank(char32_t c) { return c == u'\t' || c == u'\n' || c == u'\f' || c == u' '; }
inline bool isUpper(char32_t c) { return c >= u'A' && c <= u'Z'; }
inline bool isLetter(char32_t c) { return isUpper(c) || (c >= u'a' && c <= u'z'); }
inline bool isAlphanumeric(char32_t c) { return isLetter(c) || (c >= u'0' && c <= u'9'); }
inline char16_t lower(char16_t c) { return isUpper(c) ? static_cast<char16_t>(c + 0x20) : c; }

// The first place from 'from' (up to 'limit') that holds one of 'stops'.
template <std::size_t N>
std::size_t skipUntil(const char16_t* s, std::size_t from, std::size_t limit, const char16_t (&stops)[N]) {
    std::size_t k = from;
    for (; k < limit; ++k) {
        bool stop = false;
        for (const char16_t t : stops) stop |= (s[k] == t);
        if (stop) break;
    }
    return k;
}

// 'text' is 'lowerWord' without regard to ASCII case.
inline bool equalsIgnoringCase(std::u16string_view text, std::u16string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (lower(text[k]) != lowerWord[k]) return false;
    return true;
}

}  // namespace tokenizing

}  // namespace html
