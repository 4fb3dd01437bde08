#pragma once
// What the reader does not lay out, where a browser draws it in or around a table: an
// element or an attribute off the written list of what it reads (HtmlTags.h,
// isLaidOutWhole and isAttributeRead), or a shadow root, whose tree a browser draws in place
// of its host's children. It is named beside the cell it is drawn in (GridCell::notLaidOut)
// or given for the table it is drawn in or around (HtmlTableEvents::notLaidOut), so that a
// reader of values can refuse it rather than take a value a browser draws otherwise.
#include <cstdint>
#include <memory>
#include <string>

namespace html {

struct NotLaidOut {
    enum class Kind : std::uint8_t { Element, Attribute, ShadowRoot };
    Kind kind = Kind::Element;
    std::u16string element;    // its name in lower case (the host's, for a shadow root)
    std::u16string attribute;  // Kind::Attribute: the attribute's name
    // The element's place in the order the page makes its elements: of several, the first
    // made is named.
    std::uint32_t serial = 0;
};

// Names and attribute names are kept this far (a refusal quotes less), a character never cut
// in two.
inline constexpr std::size_t kNotLaidOutName = 256;
inline std::u16string_view cappedName(std::u16string_view name) {
    if (name.size() <= kNotLaidOutName) return name;
    const bool pairCut = name[kNotLaidOutName - 1] >= 0xD800 && name[kNotLaidOutName - 1] <= 0xDBFF;
    return name.substr(0, kNotLaidOutName - (pairCut ? 1 : 0));
}

// The markup as a refusal names it: "<img>", "<td foo>", the host "<span>".
inline std::u16string markupOf(const NotLaidOut& note) {
    std::u16string markup = u"<" + note.element;
    if (note.kind == NotLaidOut::Kind::Attribute) markup += u" " + note.attribute;
    return markup + u">";
}

// 'kept' becomes 'other' where that was made first (either may be empty).
inline void keepFirstMade(std::shared_ptr<const NotLaidOut>& kept, const std::shared_ptr<const NotLaidOut>& other) {
    if (other && (!kept || other->serial < kept->serial)) kept = other;
}

}  // namespace html
