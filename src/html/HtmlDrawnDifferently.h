#pragma once
// Markup in a table that browsers do not agree on how to draw, and which the reader cannot
// tell the text of: what the cell (or the row or table around it) shows depends on the
// engine. The cell's text is given as Chromium draws it, and such an element is named beside
// it, so that a reader of values can refuse it rather than take a value one browser shows
// and another does not.
#include <cstdint>
#include <string_view>

namespace html {

enum class DrawnDifferently : std::uint8_t {
    No,
    // An rtc: no element of today's HTML standard, drawn in the line by Chromium, above the
    // base by an engine of CSS Ruby.
    Rtc,
    // An rt that is no child of a ruby: drawn in the line by Chromium, above the line in a
    // ruby of its own by an engine of CSS Ruby.
    RtOutsideRuby,
    // An option outside a select with a label or elements in it: Chromium draws its label
    // (the "label" attribute, else its text), the rendering section its content.
    OptionOutsideSelect,
    // An optgroup outside a select with a label: Chromium draws the label on a line before
    // its content, the rendering section does not.
    OptgroupLabel,
    // hidden="until-found" on a cell: Chromium skips its content (content-visibility:
    // hidden, as layout containment applies to a cell), CSS Containment leaves it drawn (it
    // applies where size containment does, not to a cell).
    UntilFoundTd,
    UntilFoundTh,
    // hidden="until-found" on a row, row group, column or column group: the rendering section
    // collapses it (tr[hidden] and the like: visibility: collapse), Chromium draws it.
    UntilFoundTr,
    UntilFoundTbody,
    UntilFoundThead,
    UntilFoundTfoot,
    UntilFoundCol,
    UntilFoundColgroup,
};

// The element as a refusal names it.
constexpr std::u16string_view markupOf(DrawnDifferently drawn) {
    switch (drawn) {
        case DrawnDifferently::No:
            break;
        case DrawnDifferently::Rtc:
            return u"<rtc>";
        case DrawnDifferently::RtOutsideRuby:
            return u"<rt>";
        case DrawnDifferently::OptionOutsideSelect:
            return u"<option>";
        case DrawnDifferently::OptgroupLabel:
            return u"<optgroup label>";
        case DrawnDifferently::UntilFoundTd:
            return u"<td hidden=\"until-found\">";
        case DrawnDifferently::UntilFoundTh:
            return u"<th hidden=\"until-found\">";
        case DrawnDifferently::UntilFoundTr:
            return u"<tr hidden=\"until-found\">";
        case DrawnDifferently::UntilFoundTbody:
            return u"<tbody hidden=\"until-found\">";
        case DrawnDifferently::UntilFoundThead:
            return u"<thead hidden=\"until-found\">";
        case DrawnDifferently::UntilFoundTfoot:
            return u"<tfoot hidden=\"until-found\">";
        case DrawnDifferently::UntilFoundCol:
            return u"<col hidden=\"until-found\">";
        case DrawnDifferently::UntilFoundColgroup:
            return u"<colgroup hidden=\"until-found\">";
    }
    return u"";
}

}  // namespace html
