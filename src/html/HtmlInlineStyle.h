#pragma once
// An element's style attribute, read only as far as a reader of the text a page shows needs
// it: whether each declaration in it is one that cannot change what is seen of the text, and
// the colours it gives. The page's style sheets (<style> elements, linked sheets) are not
// read: what their rules do is beyond a reader of markup, and the reader of a page's tables
// says so (its README).
//
// The attribute is read as CSS Syntax reads it, which is how browsers read a style
// attribute: its preprocessing first (CR LF, CR and FF become LF; NUL and surrogates U+FFFD),
// then its tokenizer (comments, strings, escapes: "di\73 play" is display; a string ends at a
// line feed) and its "consume a list of declarations" (blocks and functions: a ";" inside one
// ends nothing; at-rules and statements that are no declaration passed over up to the next
// ";"), names in any ASCII letter case, "!important" taken off the value; custom properties
// ("--x") are no declaration of a property and are passed over. One pass whose cost grows
// with the attribute's length alone, and whose memory does not (no value is kept whole).
//
// A declaration is kept when it is on a short written list of what cannot hide, move,
// cover, shrink or add text (HtmlInlineStyle.cpp, each with the values it takes):
// text-align, vertical-align of a table's cell, row or row group, font-weight, font-style,
// font-family, a readable font-size, white-space: normal or nowrap, text-decoration: none or
// underline, and the colours: color, -webkit-text-fill-color, background-color, and
// background of a colour alone. Every other declaration is not: a property not on the list,
// or a value the list does not take for its property (var(), calc(), env(), attr(), a tiny
// size, ...), also one a browser drops as invalid. A colour is taken only where it is one
// the reader knows (a named colour, #rgb and #rrggbb, rgb(), hsl(), currentcolor, inherit):
// transparent, an alpha below 1, a system colour (Canvas, CanvasText, ...) and any other
// (lab(), color-mix(), var(), ...) are not, as a colour whose contrast cannot be known.
// Whether a colour taken stands apart from its background is the page tree's to say, which
// knows the background at the element's place (HtmlColours.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlColours.h"
#include "html/HtmlTags.h"

namespace html {

// A colour a style attribute sets: the text's ('color'), the glyphs' fill
// (-webkit-text-fill-color) or the background's (background-color, background).
struct StyleColour {
    enum class Kind : std::uint8_t {
        None,     // not set
        Value,    // 'rgb'
        Parent,   // the parent's: color: inherit, unset, currentcolor
        Current,  // the element's own 'color': a background or fill of currentcolor
        Nothing,  // a background that paints nothing (none, initial, unset, inherit: the
                  // nearest painted behind it stays), a fill that follows 'color'
    };
    Kind kind = Kind::None;
    Rgb rgb = 0;
    bool important = false;
    std::u16string text;  // the declaration as written (notedText)
};

struct InlineStyle {
    // The first declaration that is not kept, as written (notedText); empty for none.
    // 'refusedColour': it is a colour whose contrast cannot be known (transparent, an alpha
    // below 1, a system colour, var(), ...).
    std::u16string refused;
    bool refusedColour = false;
    // The colours the attribute sets: of each, the declaration that wins (the last, an
    // important one before those that are not).
    StyleColour color, fill, background;
};
InlineStyle readInlineStyle(std::u16string_view style, Ns ns, Tag tag);

// Each declaration of the attribute in its order, and whether it is kept (for the tests and
// what else looks at one declaration at a time).
struct StyleDeclaration {
    std::u16string name;  // unescaped, in ASCII lower case (its first 32 characters)
    bool important = false;
    bool kept = false;
    bool colour = false;  // not kept: a colour whose contrast cannot be known
    std::u16string text;  // as written, without the blanks around it ("!important" with it)
};
std::vector<StyleDeclaration> styleDeclarations(std::u16string_view style, Ns ns, Tag tag);

// What a reader of the tables is told of what may change what a table draws: the element's
// name, the attribute ("style", or a colour attribute: "color", "bgcolor", "text", ...) and
// the declaration or value as written (its first kNotedLength characters); 'colour': a colour
// that may not stand apart from its background, else a declaration not read.
struct StyleNote {
    std::u16string element;
    std::u16string declaration;
    std::u16string attribute = u"style";
    bool colour = false;
};
inline constexpr std::size_t kNotedLength = 64;
// A declaration or value as a note gives it: its first kNotedLength characters, each control
// character (a line end: CR LF as one) a blank.
std::u16string notedText(std::u16string_view text);

// The name of a known tag, in lower case (HtmlTags.h).
std::u16string_view tagName(Tag tag);

}  // namespace html
