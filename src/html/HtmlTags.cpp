#include "html/HtmlTags.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace html {

namespace {

constexpr std::size_t kTags = static_cast<std::size_t>(Tag::Count);

#define KV_HTML_TAG_TEXT(name, text) u"" text,
constexpr std::u16string_view kNames[kTags] = {u"", KV_HTML_TAG_NAMES(KV_HTML_TAG_TEXT)};
#undef KV_HTML_TAG_TEXT

// A set of tags, one bit each.
class Tags {
public:
    constexpr Tags(std::initializer_list<Tag> tags) {
        for (const Tag tag : tags) bits_[index(tag) / 64] |= std::uint64_t{1} << (index(tag) % 64);
    }
    constexpr bool has(Tag tag) const { return (bits_[index(tag) / 64] >> (index(tag) % 64)) & 1u; }

private:
    static constexpr std::size_t index(Tag tag) { return static_cast<std::size_t>(tag); }
    std::array<std::uint64_t, (kTags + 63) / 64> bits_{};
};

using enum Tag;

constexpr Tags kSpecialHtml = {
    address, applet,   area,   article,  aside,    base,       basefont, bgsound,    blockquote, body,
    br,      button,   caption, center,  col,      colgroup,   dd,       details,    dir,        div,
    dl,      dt,       embed,  fieldset, figcaption, figure,   footer,   form,       frame,      frameset,
    h1,      h2,       h3,     h4,       h5,       h6,         head,     header,     hgroup,     hr,
    html,    iframe,   img,    input,    keygen,   li,         link,     listing,    main,       marquee,
    menu,    meta,     nav,    noembed,  noframes, noscript,   object,   ol,         p,          param,
    plaintext, pre,    script, search,   section,  select,     source,   style,      summary,    table,
    tbody,   td,       template_, textarea, tfoot, th,         thead,    title,      tr,         track,
    ul,      wbr,      xmp};
constexpr Tags kSpecialMathMl = {mi, mo, mn, ms, mtext, annotation_xml};
constexpr Tags kSpecialSvg = {foreignobject, desc, title};

constexpr Tags kFormatting = {a, b, big, code, em, font, i, nobr, s, small, strike, strong, tt, u};

constexpr Tags kScopeHtml = {applet, caption, html, table, td, th, marquee, object, template_};
constexpr Tags kScopeMathMl = {mi, mo, mn, ms, mtext, annotation_xml};
constexpr Tags kScopeSvg = {foreignobject, desc, title};

constexpr Tags kImplied = {dd, dt, li, optgroup, option, p, rb, rp, rt, rtc};
constexpr Tags kImpliedThoroughly = {caption, colgroup, dd,    dt, li,    optgroup, option, p, rb,
                                     rp,      rt,       rtc,   tbody, td, tfoot, th,     thead, tr};

constexpr Tags kBreakout = {b,  big, blockquote, body, br,      center, code, dd,     div,   dl,    dt,    em,  embed,
                            h1, h2,  h3,         h4,   h5,      h6,     head, hr,     i,     img,   li,    listing,
                            menu, meta, nobr,    ol,   p,       pre,    ruby, s,      small, span,  strong,
                            strike, sub, sup,    table, tt,     u,      ul,   var};

constexpr Tags kHeadings = {h1, h2, h3, h4, h5, h6};

constexpr Tags kTableParts = {caption, col, colgroup, tbody, td, tfoot, th, thead, tr};

constexpr Tags kInHead = {base, basefont, bgsound, link, meta, noframes, script, style, template_, title};

constexpr Tags kBlockAfterParagraph = {address, article, aside,  blockquote, center, details, dialog,  dir,    div,
                                       dl,      fieldset, figcaption, figure, footer, header, hgroup, main, menu,
                                       nav,     ol,      p,      search,  section, summary, ul};
constexpr Tags kClosedBlocks = {address, article, aside,  blockquote, button, center, details, dialog,  dir,   div,
                                dl,      fieldset, figcaption, figure, footer, header, hgroup, listing, main, menu,
                                nav,     ol,      pre,    search,  section, summary, ul};

// The HTML standard's rendering section, "Hidden elements" (display: none): area, base,
// basefont, datalist, head, link, meta, noembed, noframes, param, rp, script, style,
// template, title; noscript where scripts run (as a browser runs them). Beside them the
// embedded content whose children a browser never renders ("Replaced elements": the
// frame's, the media's and the canvas's fallback).
constexpr Tags kNeverShownHtml = {area,     audio,   base,     basefont, canvas, datalist, head,
                                  iframe,   link,    meta,     noembed,  noframes, noscript, param,
                                  rp,       script,  style,    template_, title,  video};
// SVG's "never-rendered elements": what only other elements draw, and what is never drawn
// (its metadata: desc, title, metadata; its script and style).
constexpr Tags kNeverShownSvg = {clippath, defs,   desc,   lineargradient, marker, mask,  metadata,
                                 pattern,  radialgradient, script, style,  symbol, title};
// MathML's: the annotations beside what is shown, and a style or script written in a
// formula (MathML draws neither; it draws text only in its token elements).
constexpr Tags kNeverShownMathMl = {annotation, annotation_xml, script, style};

// The rendering section's "Form controls" and "Widgets": each an inline-block the browser
// draws as a control.
constexpr Tags kWidgets = {button, input, meter, progress, select, textarea};

// The rendering section's display: block, list-item and the table boxes (html, body; "Flow
// content"; "Sections and headings"; "Lists"; "Tables"; fieldset, legend; details, summary;
// option and optgroup, wherever they stand: outside a select each is a line of its own),
// frames, and marquee, an inline-block whose text scrolls inside a box of its own.
constexpr Tags kBlockHtml = {address, article, aside,  blockquote, body,    caption, center, col,     colgroup,
                             dd,      details, dialog, dir,        div,     dl,      dt,     fieldset, figcaption,
                             figure,  footer,  form,   frame,      frameset, h1,     h2,     h3,       h4,
                             h5,      h6,      header, hgroup,     hr,      html,    legend, li,       listing,
                             main,    marquee, menu,   nav,        ol,      optgroup, option, p,       plaintext,
                             pre,     search,  section, summary,   table,   tbody,   td,     tfoot,    th,
                             thead,   tr,      ul,     xmp};
// The boxes CSS containment does not apply to among them: a table, its row groups, rows,
// columns and column groups (content-visibility: hidden skips nothing of theirs).
constexpr Tags kNoContainment = {table, tbody, thead, tfoot, tr, col, colgroup};
// Those the rendering section collapses with "hidden" (visibility: collapse).
constexpr Tags kCollapsedWhenHidden = {tbody, thead, tfoot, tr, col, colgroup};
// An SVG drawing stands apart from the text around it, and each of its texts apart from the
// others.
constexpr Tags kBlockSvg = {svg, text, foreignobject};

constexpr Tags kLineFeedsKept = {pre, listing, textarea, xmp, plaintext};

// The rendering section's replaced elements among the never shown: their fallback content is
// not rendered, their own box is (a frame, a picture, a player).
constexpr Tags kReplacedBoxes = {audio, canvas, iframe, video};

// ---- What the reader lays out whole --------------------------------------------------------
//
// The one list of the elements the reader reads where they are drawn in and around a table.
// Each is laid out by the reader as the rendering section draws it ("The CSS user agent style
// sheet and presentational hints"); what a browser never draws (the "Hidden elements": head,
// script, style, template, an element with "hidden", ...) needs no place here. Left off, each
// for what it draws that is no text of the line: embedded and replaced content (img, picture,
// object, embed, iframe, video, audio, canvas, svg, math: a picture, a frame or its fallback),
// the form controls but a select (input, button, textarea, meter, progress, output, label:
// a control's face and what the user types), sub and sup (vertical-align: a mark raised off the
// line, a footnote's beside a value), q (quotes: generated marks), the lists (li's marker, ol,
// ul, dl, dd, dt, menu, dir: markers and indents), details and summary (a marker, content
// hidden), fieldset and legend (a frame drawn across the legend), hr (a rule), marquee (text
// moving in a box of its own), dialog (a box placed over the page), frames, an element of no
// known name (a custom element: what a script or a shadow tree draws).
constexpr Tags kLaidOutWhole = {
    // "Phrasing content", "Bidirectional text", "Ruby": text of the line, in another face,
    // size, weight, colour or line, or isolated; br a line break, wbr a chance of one.
    a, abbr, b, bdi, bdo, big, br, cite, code, data, del, dfn, em, font, i, ins, kbd, mark, nobr, s, samp, small, span,
    strike, strong, time, tt, u, var, wbr, ruby, rb, rp, rt, rtc,
    // "Flow content", "Sections and headings": plain blocks (lines of their own, margins), in
    // preformatted text its line feeds kept.
    address, article, aside, blockquote, body, center, div, figcaption, figure, footer, form, h1, h2, h3, h4, h5, h6,
    header, hgroup, html, listing, main, nav, p, plaintext, pre, search, section, xmp,
    // "Tables": the table, its parts and its cells.
    caption, col, colgroup, table, tbody, td, tfoot, th, thead, tr,
    // "The select element": a select draws its face, an option or optgroup outside one a line.
    optgroup, option, select};

// The attributes read or known to change nothing drawn, each with the elements it is so on:
// the global ones, what the reader reads (dir, hidden, popover, style, the cells' spans, a
// select's and its options' state), and the presentational hints ("The CSS user agent style
// sheet and presentational hints") that only align or size a block or table part, set its
// margins or frame, or colour it (color, bgcolor, text, link, vlink: colours a reader of the
// styles judges; alink colours a link only while it is pressed). A background picture
// ("background") is not on it: what it paints behind the text cannot be known.
struct ReadAttribute {
    std::u16string_view name;
    bool everywhere;  // a global attribute
    Tags on;
};
constexpr Tags kCells = {td, th};
constexpr Tags kColoured = {body, table, thead, tbody, tfoot, tr, td, th};
constexpr Tags kAligned = {div, p, h1, h2, h3, h4, h5, h6, table, colgroup, col, thead, tbody, tfoot, tr, td, th};
constexpr Tags kVerticallyAligned = {colgroup, col, thead, tbody, tfoot, tr, td, th};
constexpr Tags kWidths = {table, colgroup, col, td, th};
constexpr Tags kHeights = {table, tr, td, th};
constexpr Tags kBodyMargins = {body};
constexpr Tags kForm = {form};
// Sorted by name.
constexpr ReadAttribute kReadAttributes[] = {
    {u"abbr", false, kCells},
    {u"accept-charset", false, kForm},
    {u"action", false, kForm},
    {u"align", false, kAligned},
    {u"alink", false, {body}},
    {u"autocomplete", false, kForm},
    {u"bgcolor", false, kColoured},
    {u"border", false, {table}},
    {u"bottommargin", false, kBodyMargins},
    {u"cellpadding", false, {table}},
    {u"cellspacing", false, {table}},
    {u"cite", false, {blockquote, del, ins}},
    {u"class", true, {}},
    {u"clear", false, {br}},
    {u"color", false, {font}},
    {u"colspan", false, kCells},
    {u"datetime", false, {del, ins, time}},
    {u"dir", true, {}},
    {u"disabled", false, {option, optgroup, select}},
    {u"download", false, {a}},
    {u"enctype", false, kForm},
    {u"face", false, {font}},
    {u"frame", false, {table}},
    {u"headers", false, kCells},
    {u"height", false, kHeights},
    {u"hidden", true, {}},
    {u"href", false, {a}},
    {u"hreflang", false, {a}},
    {u"id", true, {}},
    {u"itemid", true, {}},
    {u"itemprop", true, {}},
    {u"itemref", true, {}},
    {u"itemscope", true, {}},
    {u"itemtype", true, {}},
    {u"label", false, {option, optgroup}},
    {u"lang", true, {}},
    {u"leftmargin", false, kBodyMargins},
    {u"link", false, {body}},
    {u"marginheight", false, kBodyMargins},
    {u"marginwidth", false, kBodyMargins},
    {u"method", false, kForm},
    {u"multiple", false, {select}},
    {u"name", false, {a, form, select}},
    {u"novalidate", false, kForm},
    {u"nowrap", false, kCells},
    {u"popover", true, {}},
    {u"rel", false, {a}},
    {u"rightmargin", false, kBodyMargins},
    {u"role", true, {}},
    {u"rowspan", false, kCells},
    {u"rules", false, {table}},
    {u"scope", false, kCells},
    {u"selected", false, {option}},
    {u"size", false, {font, select}},
    {u"span", false, {colgroup, col}},
    {u"style", true, {}},
    {u"summary", false, {table}},
    {u"tabindex", true, {}},
    {u"target", false, {a, form}},
    {u"text", false, {body}},
    {u"title", true, {}},
    {u"topmargin", false, kBodyMargins},
    {u"type", false, {a}},
    {u"valign", false, kVerticallyAligned},
    {u"value", false, {data, option}},
    {u"version", false, {html}},
    {u"vlink", false, {body}},
    {u"width", false, kWidths},
    {u"xml:lang", true, {}},
    {u"xmlns", false, {html}},
};
static_assert(std::is_sorted(std::begin(kReadAttributes), std::end(kReadAttributes),
                             [](const ReadAttribute& a, const ReadAttribute& b) { return a.name < b.name; }));

// The read attributes by name, each at its place of a table of 256 (open addressing): one
// look-up an attribute, whatever the list holds.
class ReadAttributeTable {
public:
    ReadAttributeTable() {
        for (std::size_t k = 0; k < std::size(kReadAttributes); ++k) {
            std::size_t slot = hash(kReadAttributes[k].name) & kMask;
            while (slots_[slot] != 0) slot = (slot + 1) & kMask;
            slots_[slot] = static_cast<std::uint8_t>(k + 1);
        }
    }
    const ReadAttribute* find(std::u16string_view name) const {
        for (std::size_t slot = hash(name) & kMask; slots_[slot] != 0; slot = (slot + 1) & kMask) {
            const ReadAttribute& attribute = kReadAttributes[slots_[slot] - 1];
            if (attribute.name == name) return &attribute;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kMask = 255;
    // Of the length, the first, middle and last character: apart enough for the names here
    // (a look-up compares whole names all the same).
    static std::size_t hash(std::u16string_view name) {
        if (name.empty()) return 0;
        return (name.size() * 37u) ^ (std::size_t{name.front()} * 11u) ^ (std::size_t{name[name.size() / 2]} * 5u) ^
               (std::size_t{name.back()} << 2);
    }
    std::array<std::uint8_t, kMask + 1> slots_{};
};
static_assert(std::size(kReadAttributes) < 128);
// Names read by their beginning: the event handlers (no script runs), ARIA's and the page's
// own data, and the namespaces an XHTML page declares on its html element.
constexpr std::u16string_view kEventHandler = u"on", kAria = u"aria-", kData = u"data-", kNamespace = u"xmlns:";

// The DOM standard's valid shadow host names (but a valid custom element name).
constexpr Tags kShadowHosts = {article, aside, blockquote, body,   div,  footer, h1, h2,      h3,
                               h4,      h5,    h6,         header, main, nav,    p,  section, span};

// A character a valid custom element name may hold after its first (PCENChar); 'c' a code point.
bool isCustomNameCharacter(char32_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'_' || c == 0xB7)
        return true;
    static constexpr char32_t kRanges[][2] = {{0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x37D},    {0x37F, 0x1FFF},
                                              {0x200C, 0x200D}, {0x203F, 0x2040}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                              {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
    for (const auto& [first, last] : kRanges)
        if (c >= first && c <= last) return true;
    return false;
}

// The HTML standard's valid custom element name: a lower-case ASCII letter, then PCENChars
// with a "-" among them, and none of the names SVG and MathML took.
bool isValidCustomElementName(std::u16string_view name) {
    static constexpr std::u16string_view kReserved[] = {u"annotation-xml", u"color-profile", u"font-face",
                                                        u"font-face-src",  u"font-face-uri", u"font-face-format",
                                                        u"font-face-name", u"missing-glyph"};
    if (name.empty() || name.front() < u'a' || name.front() > u'z' || name.find(u'-') == name.npos) return false;
    for (const std::u16string_view reserved : kReserved)
        if (name == reserved) return false;
    for (std::size_t k = 1; k < name.size(); ++k) {
        char32_t c = name[k];
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < name.size() && name[k + 1] >= 0xDC00 && name[k + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (name[k + 1] - 0xDC00);
            ++k;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return false;
        }
        if (!isCustomNameCharacter(c)) return false;
    }
    return true;
}

// The names, each at its place of a table of 512 (open addressing).
class NameTable {
public:
    NameTable() {
        for (std::size_t tag = 1; tag < kTags; ++tag) {
            std::size_t slot = hash(kNames[tag]) & kMask;
            while (slots_[slot] != Other) slot = (slot + 1) & kMask;
            slots_[slot] = static_cast<Tag>(tag);
        }
    }
    Tag find(std::u16string_view name) const {
        if (name.empty() || name.size() > kLongest) return Other;
        for (std::size_t slot = hash(name) & kMask;; slot = (slot + 1) & kMask) {
            const Tag tag = slots_[slot];
            if (tag == Other) return Other;
            if (kNames[static_cast<std::size_t>(tag)] == name) return tag;
        }
    }

private:
    static constexpr std::size_t kMask = 511;
    static constexpr std::size_t kLongest = 14;  // "annotation-xml", "lineargradient", ...
    static std::size_t hash(std::u16string_view name) {
        std::size_t h = 2166136261u;
        for (const char16_t c : name) h = (h ^ c) * 16777619u;
        return h ^ (h >> 9);
    }
    std::array<Tag, kMask + 1> slots_{};
};

// The set of the tag's namespace holds it.
bool inSets(Ns ns, Tag tag, const Tags& html, const Tags& mathMl, const Tags& svg) {
    return ns == Ns::Html ? html.has(tag) : ns == Ns::MathMl ? mathMl.has(tag) : svg.has(tag);
}

}  // namespace

Tag tagNamed(std::u16string_view lowerName) {
    static const NameTable table;
    return table.find(lowerName);
}

bool isSpecial(Ns ns, Tag tag) { return inSets(ns, tag, kSpecialHtml, kSpecialMathMl, kSpecialSvg); }

bool isFormatting(Tag tag) { return kFormatting.has(tag); }

bool endsScope(Scope scope, Ns ns, Tag tag) {
    if (scope == Scope::Select) return !(ns == Ns::Html && (tag == optgroup || tag == option));
    if (scope == Scope::Table) return ns == Ns::Html && (tag == html || tag == table || tag == template_);
    if (ns == Ns::Html && ((scope == Scope::ListItem && (tag == ol || tag == ul)) ||
                           (scope == Scope::Button && tag == button)))
        return true;
    return inSets(ns, tag, kScopeHtml, kScopeMathMl, kScopeSvg);
}

bool hasImpliedEndTag(Tag tag, bool thoroughly) { return (thoroughly ? kImpliedThoroughly : kImplied).has(tag); }

bool breaksOutOfForeignContent(Tag tag) { return kBreakout.has(tag); }

bool isHeading(Tag tag) { return kHeadings.has(tag); }
bool belongsInHead(Tag tag) { return kInHead.has(tag); }
bool opensBlockAfterParagraph(Tag tag) { return kBlockAfterParagraph.has(tag); }
bool closesBlock(Tag tag) { return kClosedBlocks.has(tag); }
bool isTablePart(Tag tag) { return kTableParts.has(tag); }

bool isNeverShown(Ns ns, Tag tag) { return inSets(ns, tag, kNeverShownHtml, kNeverShownMathMl, kNeverShownSvg); }

bool isBlock(Ns ns, Tag tag) {
    return (ns == Ns::Html && kBlockHtml.has(tag)) || (ns == Ns::Svg && kBlockSvg.has(tag));
}

bool skipsContentWhenHidden(Ns ns, Tag tag) {
    return ns == Ns::Html && ((kBlockHtml.has(tag) && !kNoContainment.has(tag)) || kWidgets.has(tag));
}

bool collapsedWhenHidden(Ns ns, Tag tag) { return ns == Ns::Html && kCollapsedWhenHidden.has(tag); }

bool keepsLineFeeds(Ns ns, Tag tag) { return ns == Ns::Html && kLineFeedsKept.has(tag); }

bool isWidget(Ns ns, Tag tag) { return ns == Ns::Html && kWidgets.has(tag); }

bool drawsAReplacedBox(Ns ns, Tag tag) { return ns == Ns::Html && kReplacedBoxes.has(tag); }

bool isLaidOutWhole(Ns ns, Tag tag) { return ns == Ns::Html && kLaidOutWhole.has(tag); }

bool isAttributeRead(Tag tag, std::u16string_view name) {
    static const ReadAttributeTable table;
    if (const ReadAttribute* attribute = table.find(name)) return attribute->everywhere || attribute->on.has(tag);
    const auto startsWith = [name](std::u16string_view prefix) {
        return name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix;
    };
    return startsWith(kEventHandler) || startsWith(kAria) || startsWith(kData) ||
           (tag == html && startsWith(kNamespace));
}

bool isValidShadowHostName(Tag tag, std::u16string_view name) {
    return tag == Other ? isValidCustomElementName(name) : kShadowHosts.has(tag);
}

}  // namespace html
