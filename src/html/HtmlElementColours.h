#pragma once
// What an element's start tag gives the reading of what its text shows: the first
// declaration of its style attribute that is not kept (HtmlInlineStyle.h), and the colours it
// gives its place (HtmlColours.h), as CSS cascades them over what it inherits from its
// parent: the browser's own style sheet first (a link's colours, a mark's, a form control's),
// then the HTML standard's presentational hints of its colour attributes (font color, body
// text; bgcolor of the body, a table, its row groups, rows and cells), then its style
// attribute.
#include <array>
#include <cstdint>
#include <memory>

#include "html/HtmlColours.h"
#include "html/HtmlInlineStyle.h"
#include "html/HtmlTags.h"

namespace html {

struct HtmlTag;

// The browser's own style sheet: a link's text in the link colours (a and area with
// "href"); a mark's black on yellow (Mark, MarkText); a form control's black on its face
// (select and button: #efefef; input and textarea: white).
enum class ColourFace : std::uint8_t { Plain, Link, Mark, Control, Field };

// The colours an element's attributes and style set, each with what set it (as a refusal
// names it): the colour attributes' ('attributeColor': font color, body text;
// 'attributePaper': bgcolor), then the style's.
struct ElementColours {
    struct Setting {
        StyleColour::Kind kind = StyleColour::Kind::None;
        Rgb rgb = 0;
        std::shared_ptr<const StyleNote> note;
    };
    Setting attributeColor, attributePaper, color, fill, background;
};

struct ElementStyle {
    ColourFace face = ColourFace::Plain;
    // The first declaration of its style that is not kept, or a colour whose contrast
    // cannot be known (also a background of a column or column group, whose cells are no
    // children of it); null for none.
    std::shared_ptr<const StyleNote> refused;
    // Null where the element sets no colour of its own.
    std::shared_ptr<const ElementColours> colours;
};
// 'name': the element's name as a refusal gives it.
ElementStyle elementStyleOf(const HtmlTag& tag, Ns ns, std::u16string_view name);

// The colours of a page's links (the body's link and vlink, else the browser's LinkText and
// VisitedText): unvisited and visited. (Its alink, ActiveText, is drawn only while a link
// is pressed.)
struct LinkColours {
    std::array<Rgb, 2> colours{0x0000EE, 0x551A8B};
    bool fromPage = false;
    std::shared_ptr<const StyleNote> note;
};
LinkColours linkColoursOf(const HtmlTag& body);

// The colours at an element's place, given those at its parent's ('own' null: none of its
// own). 'paintsBackground': its background is painted (not that of an element inside an SVG
// drawing: only the drawing's own box paints one).
PlaceColours placeColours(const PlaceColours& parent, ColourFace face, const ElementColours* own,
                          const LinkColours& links, bool paintsBackground);

// The text shows something (not blanks alone): only then does its colour matter.
bool drawsSomething(std::u16string_view text);

}  // namespace html
