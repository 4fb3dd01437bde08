#pragma once
// The colours a reader of what a page shows needs: a colour the page gives in an attribute
// (the HTML standard's "rules for parsing a legacy colour value": font color, body text,
// bgcolor) or in a style (CSS Color's named colours), the colours at a place of the page (the
// text's and the background painted nearest behind it, as an element's colours and its
// parent's give them), and whether a text colour stands clearly apart from its background.
//
// "Clearly apart": a contrast ratio (WCAG 2's, of the colours' relative luminances) of at
// least kLeastContrast, 3: the ratio WCAG asks of large text and of what a user must see to
// use a page. Below it a text reads only with effort (grey #999 on white is 2.8), and near 1
// not at all (white on white, black on a navy background): a browser draws it, a reader
// does not see it. Chromium's own look at faint text (the comparison tool's) takes 1.5; 3
// leaves room for what a reader of markup cannot know exactly (anti-aliasing, the screen).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace html {

struct StyleNote;

// An opaque colour, 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;

inline constexpr double kLeastContrast = 3.0;

// CSS Color's named colours (the 148 of Level 4; not transparent, currentcolor or the
// system colours), in any ASCII letter case.
std::optional<Rgb> namedColour(std::u16string_view name);

// The HTML standard's rules for parsing a legacy colour value: a named colour, "#rgb", or
// any other text read as hexadecimal digits as the rules read it ("chucknorris" is
// #c00000). Nothing for an empty value or "transparent" (the attribute sets no colour).
std::optional<Rgb> legacyColour(std::u16string_view value);

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double contrastRatio(Rgb a, Rgb b);

// The colours at a place of the page, as CSS inherits them down the tree: the text's colour
// ('color') in a link's two states (unvisited, visited; one colour twice outside links; a
// link's active colour is drawn only while it is pressed), -webkit-text-fill-color where
// one is set (it draws the glyphs instead of 'color'), and the nearest background painted
// behind the place (the canvas's white where none is). 'fromPage': a colour drawn here comes from the page (an attribute or a style),
// not from the browser's own style sheet alone. 'from': what set the last of the page's
// colours here, as a refusal names it.
struct PlaceColours {
    std::array<Rgb, 2> color{kBlack, kBlack};
    Rgb fill = kBlack;
    Rgb paper = kWhite;
    bool filled = false;
    bool colorFromPage = false, fillFromPage = false, paperFromPage = false;
    std::shared_ptr<const StyleNote> from;

    bool fromPage() const { return (filled ? fillFromPage : colorFromPage) || paperFromPage; }
    // The same colours (what set them aside).
    bool sameAs(const PlaceColours& other) const {
        return color == other.color && filled == other.filled && (!filled || fill == other.fill) &&
               paper == other.paper && fromPage() == other.fromPage();
    }
    // Text here stands clearly apart from its background: each colour its glyphs may be
    // drawn in ('svg': text of an SVG drawing, drawn in its fill, black, not in 'color').
    bool standsApart(bool svg) const;
};

}  // namespace html
