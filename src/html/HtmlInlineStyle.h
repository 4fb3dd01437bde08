#pragma once
// An element's style attribute, read only as far as a reader of the text a page shows needs
// it: whether a declaration in it may make a browser draw the element otherwise than its
// markup says (hide it, move it, turn it, shrink its text to nothing). The page's style
// sheets (<style> elements, linked sheets) are not read: what their rules do is beyond a
// reader of markup, and the reader of a page's tables says so (its README).
//
// The attribute is cut into declarations as CSS Syntax's tokenizer and its "consume a list
// of declarations" cut it, which is how browsers read a style attribute: comments, strings,
// escapes ("di\73 play" is display), blocks and functions (a ";" inside one ends nothing),
// at-rules and statements that are no declaration passed over up to the next ";", names in
// any ASCII letter case, "!important" taken off the value; custom properties ("--x") are no
// declaration of a property and are passed over. One pass whose cost grows with the
// attribute's length alone.
//
// Each declaration is judged by a table of properties (HtmlInlineStyle.cpp), whatever other
// declarations say (a later one of the same property does not take an earlier one back):
// - None: it only colours, frames, sizes readable text, aligns or wraps what the element
//   draws (color, background, border, padding, font-family, font-weight, font-size of a
//   readable size, text-align, vertical-align by its keywords, white-space, ...), or it is
//   the display the element has anyway (display: table-cell on a td);
// - Box: it may move or size the element's own box, and with it the text in it among what
//   stands around it (position, float, display, flex and grid, order, offsets, a negative
//   margin, a size of none or next to none, overflow, outline, box-shadow, ...);
// - Content: it may hide, turn, mirror or overlay what the element and all it holds draw
//   (display: none, visibility, content-visibility, opacity below a quarter, a transparent
//   colour, direction, unicode-bidi, writing-mode, transform, filter, clip-path, mask, a font
//   size below a readable one, negative letter-spacing, text-indent, text-shadow, content,
//   text-transform beyond letter case, overflow beside a size of nothing, ...).
// A property the table does not name (a vendor's own, one newer than the table) may do any
// of that: Content. So may a value the judging cannot know (var(), calc(), env(), ...) where
// the value decides.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlTags.h"

namespace html {

enum class StyleReach : std::uint8_t { None, Box, Content };

struct StyleDeclaration {
    std::u16string name;  // unescaped, in ASCII lower case (its first 32 characters)
    bool important = false;
    StyleReach reach = StyleReach::None;
    // As written: from its name to the end of its value ("!important" with it), without the
    // blanks around it.
    std::u16string_view text;
};

// The attribute's declarations in their order, each judged for the element (its namespace
// and tag: the display it has anyway).
std::vector<StyleDeclaration> styleDeclarations(std::u16string_view style, Ns ns, Tag tag);

// The first declaration that reaches at least the element's box, and the first that reaches
// its content (empty views for none). Overflow other than visible beside a size of nothing
// in the same attribute hides the content: that declaration is taken for the content too.
struct InlineStyle {
    std::u16string_view box, content;
};
InlineStyle readInlineStyle(std::u16string_view style, Ns ns, Tag tag);

// What a reader of the tables is told of a style that may change what a table draws: the
// element's name and the declaration as written (its first kNotedLength characters).
struct StyleNote {
    std::u16string element;
    std::u16string declaration;
};
inline constexpr std::size_t kNotedLength = 64;

// The name of a known tag, in lower case (HtmlTags.h).
std::u16string_view tagName(Tag tag);

}  // namespace html
