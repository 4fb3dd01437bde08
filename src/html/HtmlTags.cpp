#include "html/HtmlTags.h"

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

}  // namespace html
