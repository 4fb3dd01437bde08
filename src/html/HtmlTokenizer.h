#pragma once
// A page cut into tokens as the HTML standard's tokenizer cuts it, state by state: text,
// start and end tags with their attributes, comments, document types, CDATA sections (in
// SVG and MathML), character references as the standard decodes them (in text and in
// attribute values), NUL as the standard gives it on. The tree construction
// (HtmlTreeBuilder.h) takes the tokens and switches the tokenizer's state where the
// standard says (the text of a script, a style, a title ...). The page is the text after
// the input stream's preprocessing (no carriage returns; HtmlDecoding.h).
//
// One pass whose cost grows with the page's size alone, whatever it holds: text comes in
// runs (views into the page wherever the page holds it as it stands), a run of NULs as its
// count, and a tag's attribute names are compared through a hash once it has many.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "html/HtmlTags.h"

namespace html {

// An attribute of a start tag: its name in lower case and its value, references decoded.
struct HtmlAttribute {
    std::u16string_view name, value;
};

// A start or end tag as the tree construction reads it. The attributes a rule or the
// rendering looks at are given on their own; all attributes only for the start tag of a
// formatting element, which the tree construction copies and compares.
struct HtmlTag {
    std::u16string_view name;  // lower case
    Tag tag = Tag::Other;
    bool endTag = false;
    bool selfClosing = false;
    bool hidden = false;           // a "hidden" attribute (its value in values[Hidden])
    bool popover = false;          // a "popover" attribute
    bool open = false;             // an "open" attribute
    bool colorFaceOrSize = false;  // a "color", "face" or "size" attribute
    // "selected", "disabled" and "multiple" (what a select's rendering reads of it and its
    // options).
    bool selected = false, disabled = false, multiple = false;
    // The values of "type", "encoding", "display", "charset", "http-equiv", "content",
    // "label", "size", "colspan", "rowspan", "dir", "style", "hidden" and "shadowrootmode";
    // and of the attributes that give colours ("color", "bgcolor", "text", "link", "vlink"),
    // a link's "href" and a meta's "name"; 'has' says whether the tag has the attribute at all.
    enum Value : std::uint8_t {
        Type, Encoding, Display, Charset, HttpEquiv, Content, Label, Size, Colspan, Rowspan, Dir, Style, Hidden,
        ShadowRootMode, Color, Bgcolor, Text, Link, Vlink, Href, Name,
        Values };
    std::u16string_view values[Values];
    bool has[Values] = {};
    // Every attribute (the first of each name) of a formatting element's start tag.
    const std::vector<HtmlAttribute>* attributes = nullptr;
    // The first attribute of a start tag that the reader does not read on an element of its
    // tag (HtmlTags.h, isAttributeRead): its name (the first kNotLaidOutName characters);
    // empty for none.
    std::u16string_view unreadAttribute;
    bool controls = false;  // a "controls" attribute (an audio element without one is never drawn)

    // "hidden" in its until-found state: the rendering section gives the element
    // content-visibility: hidden instead of display: none.
    bool untilFound() const { return hidden && valueIs(Hidden, u"until-found"); }
    // The rendering section never shows the element (display: none): "hidden" in any other
    // state, or "popover" (no popover is open while no script runs) on any but an open dialog.
    bool displayNone() const { return (hidden && !untilFound()) || (popover && !(tag == Tag::dialog && open)); }

    // The tag has the attribute, and its value is 'lowerWord' in any ASCII letter case.
    bool valueIs(Value value, std::u16string_view lowerWord) const {
        if (!has[value] || values[value].size() != lowerWord.size()) return false;
        for (std::size_t k = 0; k < lowerWord.size(); ++k) {
            char16_t c = values[value][k];
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
            if (c != lowerWord[k]) return false;
        }
        return true;
    }
};

// The document type as the quirks mode reads it.
struct HtmlDoctype {
    std::u16string name, publicId, systemId;
    bool hasPublicId = false, hasSystemId = false, forceQuirks = false;
};

// What the tokenizer hands on, in the page's order.
class HtmlTokenSink {
public:
    virtual ~HtmlTokenSink() = default;
    // A run of characters, none of them NUL: a view into the page, or into a buffer that
    // lives until the call returns.
    virtual void characters(std::u16string_view run) = 0;
    // 'count' U+0000 characters in a row (the data and CDATA states give them on as they
    // stand; elsewhere the tokenizer has made them U+FFFD).
    virtual void nulls(std::size_t count) = 0;
    virtual void tag(const HtmlTag& tag) = 0;
    virtual void comment() = 0;
    virtual void doctype(const HtmlDoctype& doctype) = 0;
    virtual void endOfFile() = 0;
    // Whether "<![CDATA[" begins a CDATA section here: there is an adjusted current node and
    // it is no HTML element.
    virtual bool cdataAllowed() const = 0;
};

class HtmlTokenizer {
public:
    // The states the tree construction switches to.
    enum class TextState : std::uint8_t { Data, RcData, RawText, ScriptData, PlainText };

    HtmlTokenizer(std::u16string_view page, HtmlTokenSink& sink);
    HtmlTokenizer(const HtmlTokenizer&) = delete;
    HtmlTokenizer& operator=(const HtmlTokenizer&) = delete;

    void switchTo(TextState state);
    // Cuts the whole page: the sink gets every token and at last endOfFile(). False when
    // 'cancelled' was set (looked at every 64 Ki characters) or stop() was called: the sink
    // then got no endOfFile().
    bool run(const std::atomic<bool>* cancelled = nullptr);
    void stop() { stopped_ = true; }

private:
    enum class S : std::uint8_t;
    // Each state's reading of the page from 'pos' (skipping at most up to 'limit'): the
    // place after what it took; n_ + 1 once the page's end was handed on.
    std::size_t step(std::size_t pos, std::size_t limit);
    std::size_t stepText(char32_t c, std::size_t pos, std::size_t limit);
    std::size_t stepEndTag(char32_t c, std::size_t pos);
    std::size_t stepScript(char32_t c, std::size_t pos, std::size_t limit);
    std::size_t stepAttributes(char32_t c, std::size_t pos, std::size_t limit);
    std::size_t stepComment(char32_t c, std::size_t pos, std::size_t limit);
    std::size_t stepDoctype(char32_t c, std::size_t pos, std::size_t limit);
    std::size_t to(S state, std::size_t pos) {
        state_ = state;
        return pos;
    }
    // The page's characters [from, to) are text: they join the run when they follow it.
    void textRun(std::size_t from, std::size_t to);
    void flushRun();
    void emitText(std::u16string_view text);
    void emitChar(char16_t c);
    // The text up to 'end', a U+FFFD for the NUL at 'pos', the run of NULs from 'pos':
    // handed on; the place after them.
    std::size_t textUpTo(std::size_t pos, std::size_t end);
    std::size_t replacementCharacter(std::size_t pos);
    std::size_t nulls(std::size_t pos);
    std::size_t endOfPage();
    void beginTag(bool endTag);
    void appendTagName(char16_t c);
    void finishAttributeName();
    void finishAttribute();
    void appendAttributeValue(char16_t c);
    void appendAttributeValue(std::u16string_view text);
    // The tag, the comment or the document type whose ">" stands at 'pos' is whole.
    std::size_t closeTag(std::size_t pos);
    std::size_t closeComment(std::size_t pos);
    std::size_t closeDoctype(std::size_t pos);
    // The page ends inside a comment or a document type.
    std::size_t commentAtEnd();
    std::size_t doctypeAtEnd();
    bool appropriateEndTag() const;
    void characterReference(std::size_t& pos, bool inAttribute);

    std::u16string_view page_;
    const char16_t* s_;
    std::size_t n_;
    HtmlTokenSink& sink_;
    S state_;
    bool stopped_ = false;

    // Text not yet handed on: page_[runStart_, runEnd_).
    std::size_t runStart_ = 0, runEnd_ = 0;

    // The tag being cut.
    HtmlTag tag_;
    std::u16string tagName_;
    std::u16string lastStartTag_;  // the name of the last start tag handed on
    std::u16string scratch_;       // attribute values, and names where all are kept
    struct Range {
        std::size_t start = 0, length = 0;
    };
    std::u16string attributeName_;
    bool keepAll_ = false;        // every attribute of this tag is kept
    bool dropAttribute_ = false;  // the attribute's name came before: the attribute goes
    bool keepValue_ = false;      // the value of the attribute being cut is kept
    int valueSlot_ = -1;          // HtmlTag::Value, or -1
    Range value_;
    Range valueRanges_[HtmlTag::Values];
    std::vector<std::pair<Range, Range>> kept_;  // names and values in scratch_
    std::unordered_set<std::u16string> keptNames_;
    std::vector<HtmlAttribute> attributes_;
    Tag startTag_ = Tag::Other;  // the tag of the start tag being cut, once its name is whole
    bool tagKnown_ = false;      // startTag_ is known (the name ended)
    std::u16string unread_;      // its first attribute not read (HtmlTag::unreadAttribute)
    // The temporary buffer of the end tag states of RCDATA, raw text and scripts, and of
    // the double-escape states.
    std::u16string buffer_;
    HtmlDoctype doctype_;
    char16_t decoded_[4] = {};
};

}  // namespace html
