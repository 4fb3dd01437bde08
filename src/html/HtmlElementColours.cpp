/*
 * Works out what an element's start tag contributes to the colours its text is read in, then
 * combines that with the parent's colours. elementStyleOf classifies the element into a face from
 * the browser's own style sheet and gathers the colour attribute hints and inline style colours
 * into an ElementColours, also recording a note of what is refused. placeColours later starts from
 * the parent's PlaceColours, applies the face, then the attribute settings, then the style
 * settings, so a style colour overrides an attribute's. Each colour that is set carries a shared
 * StyleNote naming the element and attribute, so a refusal can cite it.
 */
#include "html/HtmlElementColours.h"

#include "html/HtmlTokenizer.h"

namespace html {

namespace {

constexpr Rgb kMark = 0xFFFF00;
constexpr Rgb kControlFace = 0xEFEFEF;

// Returns a shared, immutable note, so every place whose colour came from this setting can point
// at the same one.
std::shared_ptr<const StyleNote> noteOf(std::u16string_view element, std::u16string_view attribute,
                                        std::u16string_view text, bool colour) {
    return std::make_shared<const StyleNote>(
        StyleNote{std::u16string(element), notedText(text), std::u16string(attribute), colour});
}

// A colour attribute's presentational hint: its value as a legacy colour (none for an empty
// value or "transparent").
ElementColours::Setting attributeSetting(const HtmlTag& tag, HtmlTag::Value attribute, std::u16string_view element,
                                         std::u16string_view attributeName) {
    // An absent attribute, or a value legacyColour rejects, yields a Setting of kind None, which
    // placeColours ignores.
    if (!tag.has[attribute]) return {};
    const std::optional<Rgb> rgb = legacyColour(tag.values[attribute]);
    if (!rgb) return {};
    return {StyleColour::Kind::Value, *rgb, noteOf(element, attributeName, tag.values[attribute], true)};
}

ElementColours::Setting styleSetting(const StyleColour& colour, std::u16string_view element) {
    if (colour.kind == StyleColour::Kind::None) return {};
    return {colour.kind, colour.rgb, noteOf(element, u"style", colour.text, true)};
}

// Only elements in the HTML namespace match, so an SVG or MathML element with the same tag gets no
// hint.
bool isHtml(const HtmlTag& tag, Ns ns, std::initializer_list<Tag> tags) {
    if (ns != Ns::Html) return false;
    for (const Tag t : tags)
        if (tag.tag == t) return true;
    return false;
}

void setColor(PlaceColours& place, Rgb rgb, bool fromPage) {
    // Both entries (unvisited, visited) get the one colour, so inside a link a set colour also
    // replaces the visited colour.
    place.color = {rgb, rgb};
    place.colorFromPage = fromPage;
}

void setPaper(PlaceColours& place, Rgb rgb, bool fromPage) {
    place.paper = rgb;
    place.paperFromPage = fromPage;
}

}  // namespace

ElementStyle elementStyleOf(const HtmlTag& tag, Ns ns, std::u16string_view name) {
    ElementStyle style;
    // An a or area without href keeps the plain face.
    if (isHtml(tag, ns, {Tag::a, Tag::area}) && tag.has[HtmlTag::Href])
        style.face = ColourFace::Link;
    else if (ns == Ns::Html && tag.tag == Tag::Other && tag.name == u"mark")
        style.face = ColourFace::Mark;
    else if (isHtml(tag, ns, {Tag::select, Tag::button, Tag::meter, Tag::progress}))
        style.face = ColourFace::Control;
    else if (isHtml(tag, ns, {Tag::input, Tag::textarea}))
        style.face = ColourFace::Field;
    ElementColours colours;
    if (isHtml(tag, ns, {Tag::font})) colours.attributeColor = attributeSetting(tag, HtmlTag::Color, name, u"color");
    if (isHtml(tag, ns, {Tag::body})) colours.attributeColor = attributeSetting(tag, HtmlTag::Text, name, u"text");
    if (isHtml(tag, ns, {Tag::body, Tag::table, Tag::thead, Tag::tbody, Tag::tfoot, Tag::tr, Tag::td, Tag::th}))
        colours.attributePaper = attributeSetting(tag, HtmlTag::Bgcolor, name, u"bgcolor");
    const bool column = isHtml(tag, ns, {Tag::col, Tag::colgroup});
    // A column's bgcolor is refused only when it parses as a colour; an unparsable value sets
    // nothing, so nothing needs refusing.
    if (column && tag.has[HtmlTag::Bgcolor] && legacyColour(tag.values[HtmlTag::Bgcolor]))
        style.refused = noteOf(name, u"bgcolor", tag.values[HtmlTag::Bgcolor], true);
    if (tag.has[HtmlTag::Style]) {
        const InlineStyle read = readInlineStyle(tag.values[HtmlTag::Style], ns, tag.tag);
        // A refused declaration takes precedence over the column background note, and the check on
        // the next branch keeps an earlier bgcolor refusal as the one reported.
        if (!read.refused.empty()) {
            style.refused = noteOf(name, u"style", read.refused, read.refusedColour);
        } else if (column && (read.background.kind == StyleColour::Kind::Value ||
                              read.background.kind == StyleColour::Kind::Current)) {
            if (!style.refused) style.refused = noteOf(name, u"style", read.background.text, true);
        }
        // The style's colours are kept even when a declaration was refused.
        colours.color = styleSetting(read.color, name);
        colours.fill = styleSetting(read.fill, name);
        colours.background = styleSetting(read.background, name);
    }
    using Kind = StyleColour::Kind;
    // ElementColours is allocated only when some setting is not None; otherwise colours stays null
    // and placeColours just copies the parent.
    if (colours.attributeColor.kind != Kind::None || colours.attributePaper.kind != Kind::None ||
        colours.color.kind != Kind::None || colours.fill.kind != Kind::None || colours.background.kind != Kind::None)
        style.colours = std::make_shared<const ElementColours>(std::move(colours));
    return style;
}

LinkColours linkColoursOf(const HtmlTag& body) {
    LinkColours links;
    const HtmlTag::Value attributes[] = {HtmlTag::Link, HtmlTag::Vlink};
    const std::u16string_view names[] = {u"link", u"vlink"};
    for (int k = 0; k < 2; ++k) {
        if (!body.has[attributes[k]]) continue;
        const std::optional<Rgb> rgb = legacyColour(body.values[attributes[k]]);
        if (!rgb) continue;
        links.colours[static_cast<std::size_t>(k)] = *rgb;
        links.fromPage = true;
        // The note is taken from the first valid attribute, link before vlink.
        if (!links.note) links.note = noteOf(u"body", names[k], body.values[attributes[k]], true);
    }
    return links;
}

PlaceColours placeColours(const PlaceColours& parent, ColourFace face, const ElementColours* own,
                          const LinkColours& links, bool paintsBackground) {
    PlaceColours place = parent;
    switch (face) {
        case ColourFace::Plain:
            break;
        case ColourFace::Link:
            place.color = links.colours;
            // colorFromPage follows links.fromPage, but 'from' changes only for page colours, so
            // the browser's defaults keep the parent's source.
            place.colorFromPage = links.fromPage;
            if (links.fromPage) place.from = links.note;
            break;
        case ColourFace::Mark:
            setColor(place, kBlack, false);
            setPaper(place, kMark, false);
            break;
        case ColourFace::Control:
        case ColourFace::Field:
            setColor(place, kBlack, false);
            setPaper(place, face == ColourFace::Control ? kControlFace : kWhite, false);
            break;
    }
    if (!own) return place;
    using Kind = StyleColour::Kind;
    // The text's colour: the attribute's, then the style's (the parent's for inherit).
    for (const ElementColours::Setting* color : {&own->attributeColor, &own->color}) {
        if (color->kind == Kind::Value) {
            setColor(place, color->rgb, true);
            place.from = color->note;
        } else if (color->kind == Kind::Parent) {
            place.color = parent.color;
            place.colorFromPage = parent.colorFromPage;
        }
    }
    // The background: the attribute's, then the style's (none painted: the one behind).
    for (const ElementColours::Setting* paper : {&own->attributePaper, &own->background}) {
        // Without a painted background, every paper setting is skipped and the paper behind stays.
        if (paper->kind == Kind::None || !paintsBackground) continue;
        if (paper->kind == Kind::Value || paper->kind == Kind::Current) {
            // Current reads place.color[0] after this element's own colours were applied, so
            // "color: red; background: currentColor" gives red paper.
            setPaper(place, paper->kind == Kind::Value ? paper->rgb : place.color[0], true);
            place.from = paper->note;
        } else {
            // Any other kind restores the parent's paper together with its page flag.
            setPaper(place, parent.paper, parent.paperFromPage);
        }
    }
    // The glyphs' fill: a colour of its own, or the text's again.
    if (own->fill.kind == Kind::Value) {
        place.filled = true;
        place.fill = own->fill.rgb;
        place.fillFromPage = true;
        place.from = own->fill.note;
    } else if (own->fill.kind == Kind::Nothing) {
        // Nothing turns the fill off; any other kind leaves the parent's fill as it was.
        place.filled = false;
    }
    return place;
}

bool drawsSomething(std::u16string_view text) {
    for (const char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f' && c != 0x00A0) return true;
    return false;
}

}  // namespace html
