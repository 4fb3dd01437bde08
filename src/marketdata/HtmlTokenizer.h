#pragma once
// A page cut into text and tags as the HTML standard's tokenizer cuts it, in one pass whose
// cost grows with the page's size alone, whatever it holds:
// - a tag's attribute value in quotes may hold ">"; a page that ends inside a tag ends
//   without it;
// - a comment ends at "-->" or "--!>" ("<!-->" and "<!--->" are comments of their own);
//   "<!...>" (a document type, "<![CDATA[", which only SVG and MathML know), "<?...>" and
//   "</ ...>" are passed over to the next ">", "</>" is nothing; any other "<" is text;
// - after the start tag of a script its text runs to its end tag, except where that stands
//   inside an old-style "<!-- ... -->" that holds "<script" (the escaped and double-escaped
//   script states: `<script><!-- document.write('<script></script>'); --></script>` is one
//   script); the text of style, xmp, iframe, noembed, noframes and noscript runs to their own
//   end tag with no markup and no reference in it (raw text), that of title and textarea
//   with references but no markup (RCDATA), and everything after plaintext is text;
// - character references in text are decoded per text (HtmlCharacterReferences.h), so a
//   reference split by markup ("&#x3<!---->4;") is not joined.
// SVG and MathML are read as HTML. What a browser does not show (comments, the text of
// scripts, styles, titles and of the other raw-text elements but xmp) is not handed on.
#include <QStringView>
#include <string_view>

namespace marketdata {

class HtmlTokens {
public:
    virtual ~HtmlTokens() = default;
    // Text a browser shows, its references decoded, in pieces as they come.
    virtual void text(QStringView text) = 0;
    // A whole start or end tag; its name as the page writes it (compare it without regard
    // to case), its attributes left out.
    virtual void tag(QStringView name, bool endTag) = 0;
    // True once no more tokens are wanted: the cutting stops.
    virtual bool enough() const { return false; }
};

// Hands the page's tokens to 'tokens' in the page's order, until it has had enough. True
// when the page ends inside a tag (which is then left out).
bool tokenizeHtml(QStringView page, HtmlTokens& tokens);

// The tag name as the page writes it is 'lowerName' in any letter case.
inline bool htmlNameIs(QStringView name, std::string_view lowerName) {
    if (name.size() != static_cast<qsizetype>(lowerName.size())) return false;
    for (qsizetype k = 0; k < name.size(); ++k) {
        char16_t c = name[k].unicode();
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<char16_t>(lowerName[static_cast<std::size_t>(k)])) return false;
    }
    return true;
}

}  // namespace marketdata
