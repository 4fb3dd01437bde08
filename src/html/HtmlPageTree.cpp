#include "html/HtmlPageTree.h"

#include <algorithm>
#include <cassert>

#include "html/HtmlBidi.h"
#include "html/HtmlElementColours.h"
#include "html/HtmlShownText.h"
#include "html/HtmlTokenizer.h"

namespace html {

namespace {

// What an element is to the tables of the page.
enum class Role : std::uint8_t { None, Table, Section, Row, Cell, ForeignRow, ForeignCell, Select, OptGroup, Option };

// A foreign cell's text is kept this far (a date or a number is far shorter).
constexpr std::size_t kForeignCellText = 64;
// A row keeps this many cells at most: far more than any table's header names, so a row of
// more is no row of a table of dates and numbers either way.
constexpr std::size_t kMostCells = 1024;
// An option's or optgroup's label is kept this far (a cell keeps no more of it).
constexpr std::size_t kLongestLabel = ShownText::kShownLength;

std::u16string_view withoutBlanks(std::u16string_view text) {
    while (!text.empty() && isShownBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isShownBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool isAsciiWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// The text with its ASCII whitespace stripped and collapsed, as an option's text is.
std::u16string strippedAndCollapsed(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char16_t c : text) {
        if (!isAsciiWhitespace(c)) {
            out.push_back(c);
        } else if (!out.empty() && out.back() != u' ') {
            out.push_back(u' ');
        }
    }
    if (!out.empty() && out.back() == u' ') out.pop_back();
    return out;
}

// A select's display size: its "size" as the rules for parsing non-negative integers read
// it when above 0, else 4 with "multiple" and 1 without.
int displaySize(const HtmlTag& tag) {
    if (tag.has[HtmlTag::Size]) {
        std::u16string_view size = tag.values[HtmlTag::Size];
        while (!size.empty() && isAsciiWhitespace(size.front())) size.remove_prefix(1);
        if (!size.empty() && size.front() == u'+') size.remove_prefix(1);
        long long value = 0;
        std::size_t digits = 0;
        for (; digits < size.size() && size[digits] >= u'0' && size[digits] <= u'9'; ++digits)
            value = std::min<long long>(value * 10 + (size[digits] - u'0'), 1000000);
        if (digits > 0 && value > 0) return static_cast<int>(value);
    }
    return tag.multiple ? 4 : 1;
}

// An element's "dir" as the HTML standard's enumerated attribute reads it.
enum class Dir : std::uint8_t { None, Ltr, Rtl, Auto, Other };

Dir dirOf(std::u16string_view value) {
    const auto is = [value](std::u16string_view word) {
        if (value.size() != word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k) {
            char16_t c = value[k];
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
            if (c != word[k]) return false;
        }
        return true;
    };
    return is(u"ltr") ? Dir::Ltr : is(u"rtl") ? Dir::Rtl : is(u"auto") ? Dir::Auto : Dir::Other;
}

// The direction of the first character of the text that is of type L, R or AL: 0 left to
// right, 1 right to left, -1 none.
int firstStrongOf(std::u16string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t c = text[at];
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return 0;
        if (c < 0x00AA) continue;
        if (c >= 0xD800 && c <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[at + 1] - 0xDC00);
            ++at;
        }
        const BidiClass t = bidiClassOf(c);
        if (t == BidiClass::L) return 0;
        if (t == BidiClass::R || t == BidiClass::AL) return 1;
    }
    return -1;
}

// What a reader of the tables is told of a colour: the element, the attribute and its value.
std::shared_ptr<const StyleNote> colourNoteOf(std::u16string_view element, std::u16string_view attribute,
                                              std::u16string_view value) {
    return std::make_shared<const StyleNote>(
        StyleNote{std::u16string(element), notedText(value), std::u16string(attribute), true});
}

// The body's colour attributes.
struct BodyColour {
    HtmlTag::Value attribute;
    std::u16string_view name;
};
constexpr BodyColour kBodyColours[] = {
    {HtmlTag::Text, u"text"}, {HtmlTag::Bgcolor, u"bgcolor"}, {HtmlTag::Link, u"link"}, {HtmlTag::Vlink, u"vlink"}};

// A meta's color-scheme content that lets the page be drawn dark (a word "dark" among its
// words): the canvas and the text then have the colours of the user's scheme, which the
// reader does not know.
bool mayBeDark(std::u16string_view content) {
    std::size_t at = 0;
    while (at < content.size()) {
        while (at < content.size() && isAsciiWhitespace(content[at])) ++at;
        std::size_t end = at;
        while (end < content.size() && !isAsciiWhitespace(content[end])) ++end;
        if (end - at == 4) {
            bool dark = true;
            for (std::size_t k = 0; k < 4; ++k) {
                char16_t c = content[at + k];
                if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
                dark = dark && c == u"dark"[k];
            }
            if (dark) return true;
        }
        at = end;
    }
    return false;
}

// What of an element the reader does not lay out, as a reader of the tables is told it.
std::shared_ptr<const NotLaidOut> notLaidOut(NotLaidOut::Kind kind, std::u16string_view element,
                                             std::u16string_view attribute, std::uint32_t serial) {
    return std::make_shared<const NotLaidOut>(
        NotLaidOut{kind, std::u16string(cappedName(element)), std::u16string(cappedName(attribute)), serial});
}

}  // namespace

struct HtmlPageTree::Node {
    enum class Kind : std::uint8_t { Free, Document, Element, Folded };
    NodeId parent = kNoNode, first = kNoNode, last = kNoNode, prev = kNoNode, next = kNoNode;
    Tag tag = Tag::Other;
    Ns ns = Ns::Html;
    Kind kind = Kind::Free;
    Role role = Role::None;
    // The element's own: never shown (with all it holds), a block, a line break, an HTML
    // integration point, a widget (HtmlTags.h: a box of its own whose content is no text of
    // the line; a select shows its option).
    bool hidden = false, block = false, lineBreak = false, integrationPoint = false, widget = false;
    // An option's or optgroup's "selected" and "disabled" (an option in a disabled optgroup
    // is disabled), a select that is a list box (it shows its options on lines).
    bool selected = false, disabled = false, listBox = false;
    // A details element without "open": it shows its first summary child only; and whether
    // that child has come.
    bool closedDetails = false, summaryCame = false;
    // hidden="until-found": the element's own (untilFound), and whether its box is drawn
    // without its content (contentSkipped: content-visibility: hidden where containment
    // applies, HtmlTags.h). An option has elements in it (outside a select Chromium draws its
    // text as one label).
    bool untilFound = false, contentSkipped = false, elementChild = false;
    // Table: a column or column group of it that browsers draw differently.
    DrawnDifferently columnsDrawn = DrawnDifferently::No;
    // Where it stands, fixed when it is put into the tree: in a template's content, its
    // children's text kept (a cell of a page's table or inside one), text in it drawn (not
    // so in SVG outside its texts, nor in MathML outside its tokens), its line feeds kept.
    bool placed = false, inert = false, keepsText = false, textShown = true, lineFeeds = false;
    bool onStack = false, popped = false, pinned = false, inList = false, atEnd = false;
    // Kind::Folded: an annotation of the ruby it stands in, which ends a base (a ruby
    // column, an isolate of its own): no text or other folded node joins it.
    bool columnEnd = false;
    std::int32_t pending = 0;  // element children not yet folded
    std::int32_t folded = -1;  // Kind::Folded: its content
    std::int32_t record = -1;  // Table: the events' number; Row, ForeignRow: rows_; Select, OptGroup, Option: selects_
    std::int32_t layout = -1;  // Table: its grid (layouts_), from its first row on
    CellSpan span;             // td, th: its colspan and rowspan
    // The foreign row whose cells the td and th in this element are (the nearest "tr" of
    // SVG or MathML around it), and the cell of it that takes this element's text.
    std::int32_t foreignRow = -1;
    std::int32_t captureRow = -1, captureCell = -1;
    // The events' number of the nearest table element around it (-1: none).
    std::int32_t inTable = -1;
    std::uint32_t serial = 0;
    // Its direction: its "dir"; a ruby annotation (an rt in a ruby: drawn above its base, not
    // in the line); in an option (its text is the option's label, drawn as one text).
    Dir dir = Dir::None;
    bool annotation = false, inLabel = false;
    // An element with "dir=auto" or a bdi without "dir": the direction of the first strong
    // character of its text so far (-1 none).
    std::int8_t autoDirection = -1;
    // Where its directionality comes from (itself, or the nearest element around it with a
    // direction of its own, the html and body elements among them), and the element whose
    // "dir=auto" the text in it counts for (the nearest with a direction of its own, a
    // script, style or textarea around it, whose text counts for none): by number and
    // serial.
    struct Ref {
        NodeId node = kNoNode;
        std::uint32_t serial = 0;
    };
    Ref directionFrom, textFor;
    // Its style attribute's first declaration that is not kept ('style'), and the nearest
    // such, its own or of an element around it ('around'; HtmlInlineStyle.h); 'faint': a
    // colour its text is drawn in that may not stand apart from the background behind it
    // (HtmlColours.h). 'inner': the first such of the elements it held that folded away
    // leaving nothing in it (a cell in its row, a row in its table).
    std::shared_ptr<const StyleNote> style, around, faint, inner;
    bool styleAttribute = false;
    // What of it the reader does not lay out (HtmlNotLaidOut.h: the element, an attribute, its
    // shadow root), the first made of what the elements it held that folded away leaving
    // nothing in it did not ('unreadInner'), and for a table what its caption, column groups
    // and columns do not ('unreadParts'). A replaced box (iframe, canvas, video, audio) is
    // drawn though its children are never shown; a shadow host's children are not laid out.
    std::shared_ptr<const NotLaidOut> unread, unreadInner, unreadParts;
    bool replacedBox = false, shadowHost = false;
    // Its colours: what its own markup gives them (HtmlElementColours.h), those at its place
    // ('colours'), and those at its parent's when it was put there, or (a folded node) when
    // its text was read ('context'; 'mixed': its text was read at places of other colours).
    ColourFace face = ColourFace::Plain;
    std::shared_ptr<const ElementColours> own;
    PlaceColours colours, context;
    bool mixed = false;
    // The body's colour attributes it has (text, bgcolor, link, vlink: a bit each; a later
    // <body> start tag gives only those it lacks).
    std::uint8_t colourAttributes = 0;
};

// What is left of elements the construction is done with: their shown text (where the
// parent keeps text) and the tables and foreign rows in them, each with whether nothing
// around it so far hides it.
struct HtmlPageTree::Folded {
    ShownText text;
    std::shared_ptr<const StyleNote> style;  // the first of the elements folded into it
    std::shared_ptr<const NotLaidOut> unread;  // the first made of what is not laid out in it
    struct Record {
        int number;
        bool foreign;
        bool shown;
    };
    std::vector<Record> records;
};

// What a select in a cell shows, gathered from its options as they fold: a drop-down box the
// label of its selected option (the last with "selected"), else of its first option that is
// not disabled (the standard's selectedness setting); a list box its options' and groups'
// labels on lines.
struct HtmlPageTree::Select {
    bool listBox = false;
    bool hasSelected = false, hasFirst = false;
    std::u16string selected, first;
    // The base direction of each label: its option's directionality.
    ShownText::Paragraph selectedParagraph = ShownText::Paragraph::LeftToRight;
    ShownText::Paragraph firstParagraph = ShownText::Paragraph::LeftToRight;
    ShownText lines;
};

struct HtmlPageTree::Row {
    int table = -1;
    bool hidden = false;
    std::uint64_t order = 0;
    std::vector<std::u16string> cells;
    std::vector<std::u16string> shown;  // of each cell: its shownLines()
    std::vector<CellSpan> spans;        // of each cell
    // Where it is laid out: its table's element, its row group (the serial of its thead,
    // tbody or tfoot, or of the table for a row standing in it), and whether that is a tfoot.
    NodeId tableNode = kNoNode;
    std::uint64_t group = 0;
    bool foot = false;
    // The row or its row group has hidden="until-found": each cell of it is drawn differently.
    DrawnDifferently drawn = DrawnDifferently::No;
    // What of the row and its row group the reader does not lay out: each cell's too.
    std::shared_ptr<const NotLaidOut> unread;
};

// A table's grid as its rows come, and the rows of its tfoot elements, laid out when the
// table is done.
struct HtmlPageTree::TableLayout {
    HtmlTableGrid grid;
    struct FootRow {
        std::uint64_t group = 0, order = 0;
        bool atEnd = false;
        std::vector<std::u16string> cells, shown;
        std::vector<CellSpan> spans;
    };
    std::vector<FootRow> feet;
};

HtmlPageTree::HtmlPageTree(HtmlTableEvents& events) : events_(events) {
    nodes_.reserve(256);
    names_.reserve(256);
    const NodeId root = allocate();
    nodes_[root].kind = Node::Kind::Document;
    nodes_[root].placed = true;
}

HtmlPageTree::~HtmlPageTree() = default;

NodeId HtmlPageTree::allocate() {
    NodeId id;
    if (!freeNodes_.empty()) {
        id = freeNodes_.back();
        freeNodes_.pop_back();
        nodes_[id] = Node{};
    } else {
        id = static_cast<NodeId>(nodes_.size());
        nodes_.emplace_back();
        names_.emplace_back();
    }
    nodes_[id].serial = ++serial_;
    mostNodes_ = std::max(mostNodes_, ++liveNodes_);
    return id;
}

void HtmlPageTree::release(NodeId node) {
    Node& n = nodes_[node];
    if (n.folded >= 0) folded_.giveBack(n.folded);
    if ((n.role == Role::Row || n.role == Role::ForeignRow) && n.record >= 0) rows_.giveBack(n.record);
    if (n.role == Role::Select && n.record >= 0) selects_.giveBack(n.record);
    if (n.layout >= 0) layouts_.giveBack(n.layout);
    n = Node{};
    names_[node].clear();
    freeNodes_.push_back(node);
    --liveNodes_;
}

NodeId HtmlPageTree::createElement(const HtmlTag& tag, Ns ns) {
    const NodeId id = allocate();
    Node& n = nodes_[id];
    n.kind = Node::Kind::Element;
    n.tag = tag.tag;
    n.ns = ns;
    if (tag.tag == Tag::Other) names_[id] = tag.name;
    n.hidden = isNeverShown(ns, tag.tag);
    n.block = isBlock(ns, tag.tag);
    if (ns == Ns::Html) {
        if (tag.has[HtmlTag::Dir]) n.dir = dirOf(tag.values[HtmlTag::Dir]);
        // A "dir" a later start tag gives the html or body element (a reading again).
        if (preset_.any && !tag.has[HtmlTag::Dir]) {
            if (tag.tag == Tag::html && !preset_.html.empty()) n.dir = dirOf(preset_.html);
            if (tag.tag == Tag::body && !preset_.body.empty()) n.dir = dirOf(preset_.body);
        }
        if (tag.tag == Tag::body) {
            links_ = linkColoursOf(tag);
            for (std::size_t k = 0; k < std::size(kBodyColours); ++k)
                if (tag.has[kBodyColours[k].attribute]) n.colourAttributes |= static_cast<std::uint8_t>(1u << k);
        }
        if (tag.tag == Tag::meta && tag.valueIs(HtmlTag::Name, u"color-scheme") && tag.has[HtmlTag::Content] &&
            mayBeDark(tag.values[HtmlTag::Content]) && !scheme_) {
            scheme_ = colourNoteOf(u"meta", u"content", tag.values[HtmlTag::Content]);
            // Colours read before it were taken against the light canvas.
            if (coloursRead_ && !lateStyle_) lateStyle_ = scheme_;
        }
        n.hidden = n.hidden || tag.displayNone() || (tag.tag == Tag::dialog && !tag.open) ||
                   (tag.tag == Tag::input && tag.valueIs(HtmlTag::Type, u"hidden"));
        // audio:not([controls]) { display: none }
        n.replacedBox =
            drawsAReplacedBox(ns, tag.tag) && !tag.displayNone() && (tag.tag != Tag::audio || tag.controls);
        n.untilFound = !n.hidden && tag.untilFound();
        n.contentSkipped = n.untilFound && skipsContentWhenHidden(ns, tag.tag);
        n.lineBreak = tag.tag == Tag::br;
        n.closedDetails = tag.tag == Tag::details && !tag.open;
        n.widget = isWidget(ns, tag.tag);
        if (tag.tag == Tag::option || tag.tag == Tag::optgroup) {
            n.selected = tag.selected;
            n.disabled = tag.disabled;
            if (tag.has[HtmlTag::Label]) names_[id] = tag.values[HtmlTag::Label].substr(0, kLongestLabel);
        }
        n.listBox = tag.tag == Tag::select && (tag.multiple || displaySize(tag) > 1);
        if (tag.tag == Tag::td || tag.tag == Tag::th) {
            n.span.colspan =
                static_cast<std::uint16_t>(colspanOf(tag.has[HtmlTag::Colspan], tag.values[HtmlTag::Colspan]));
            n.span.rowspan =
                static_cast<std::uint16_t>(rowspanOf(tag.has[HtmlTag::Rowspan], tag.values[HtmlTag::Rowspan]));
        }
    } else if (ns == Ns::MathMl) {
        n.block = tag.tag == Tag::math && tag.valueIs(HtmlTag::Display, u"block");
        n.integrationPoint =
            tag.tag == Tag::annotation_xml &&
            (tag.valueIs(HtmlTag::Encoding, u"text/html") || tag.valueIs(HtmlTag::Encoding, u"application/xhtml+xml"));
    } else {
        n.integrationPoint = tag.tag == Tag::foreignobject || tag.tag == Tag::desc || tag.tag == Tag::title;
    }
    // What the reader does not lay out of what a browser draws (HtmlTags.h's lists).
    if (!n.hidden || n.replacedBox) {
        const std::u16string_view name = tag.name.empty() ? tagName(tag.tag) : tag.name;
        if (!isLaidOutWhole(ns, tag.tag))
            n.unread = notLaidOut(NotLaidOut::Kind::Element, name, {}, n.serial);
        else if (!tag.unreadAttribute.empty())
            n.unread = notLaidOut(NotLaidOut::Kind::Attribute, name, tag.unreadAttribute, n.serial);
    }
    // Its style (in every namespace: CSS draws SVG and MathML too) and its colours.
    ElementStyle style = elementStyleOf(tag, ns, tag.name.empty() ? tagName(tag.tag) : tag.name);
    n.styleAttribute = tag.has[HtmlTag::Style];
    n.style = std::move(style.refused);
    n.around = n.style;
    n.face = style.face;
    n.own = std::move(style.colours);
    return id;
}

NodeId HtmlPageTree::createFormattingElement(Tag tag, bool hidden, const std::u16string* dir,
                                             const std::u16string* style, const std::u16string* color,
                                             const std::u16string* href, std::u16string_view unreadAttribute) {
    HtmlTag token;
    token.tag = tag;
    token.hidden = hidden;
    token.unreadAttribute = unreadAttribute;
    const auto give = [&token](HtmlTag::Value value, const std::u16string* text) {
        if (!text) return;
        token.has[value] = true;
        token.values[value] = *text;
    };
    give(HtmlTag::Dir, dir);
    give(HtmlTag::Style, style);
    give(HtmlTag::Color, color);
    give(HtmlTag::Href, href);
    return createElement(token, Ns::Html);
}

NodeId HtmlPageTree::parent(NodeId node) const { return nodes_[node].parent; }
bool HtmlPageTree::isOnStack(NodeId node) const { return node != kNoNode && nodes_[node].onStack; }
Tag HtmlPageTree::tag(NodeId node) const { return nodes_[node].tag; }
Ns HtmlPageTree::ns(NodeId node) const { return nodes_[node].ns; }
bool HtmlPageTree::isHtml(NodeId node, Tag tag) const {
    return nodes_[node].ns == Ns::Html && nodes_[node].tag == tag && nodes_[node].kind == Node::Kind::Element;
}
std::u16string_view HtmlPageTree::otherName(NodeId node) const { return names_[node]; }
bool HtmlPageTree::isHtmlIntegrationPoint(NodeId node) const { return nodes_[node].integrationPoint; }
std::uint32_t HtmlPageTree::serial(NodeId node) const { return nodes_[node].serial; }

void HtmlPageTree::unlink(NodeId node) {
    Node& n = nodes_[node];
    if (n.parent == kNoNode) return;
    Node& p = nodes_[n.parent];
    (n.prev != kNoNode ? nodes_[n.prev].next : p.first) = n.next;
    (n.next != kNoNode ? nodes_[n.next].prev : p.last) = n.prev;
    if (n.kind == Node::Kind::Element) --p.pending;
    n.parent = n.prev = n.next = kNoNode;
}

void HtmlPageTree::link(NodeId node, NodeId parent, NodeId before) {
    Node& n = nodes_[node];
    Node& p = nodes_[parent];
    n.parent = parent;
    n.next = before;
    n.prev = before != kNoNode ? nodes_[before].prev : p.last;
    (n.prev != kNoNode ? nodes_[n.prev].next : p.first) = node;
    (before != kNoNode ? nodes_[before].prev : p.last) = node;
    if (n.kind == Node::Kind::Element) ++p.pending;
}

// Where the element stands, fixed once it is first put into the tree (nothing the tree
// construction moves later leaves a cell, a template's content, SVG or MathML, or
// preformatted text: only the elements of a cell's inline markup move, inside that cell).
void HtmlPageTree::setContext(NodeId node, NodeId parent) {
    Node& n = nodes_[node];
    Node& p = nodes_[parent];
    n.placed = true;
    // A closed details shows its first summary child, nothing else of its content.
    if (p.closedDetails && n.kind == Node::Kind::Element) {
        if (n.ns == Ns::Html && n.tag == Tag::summary && !p.summaryCame) {
            p.summaryCame = true;
        } else {
            n.hidden = true;
            n.replacedBox = false;
        }
    }
    n.inert = p.inert || (p.ns == Ns::Html && p.tag == Tag::template_ && p.kind == Node::Kind::Element);
    if (n.ns == Ns::Html) {
        n.textShown = p.textShown;
    } else if ((n.ns == Ns::Svg && (n.tag == Tag::text || n.tag == Tag::foreignobject)) ||
               (n.ns == Ns::MathMl && (n.tag == Tag::mi || n.tag == Tag::mo || n.tag == Tag::mn ||
                                       n.tag == Tag::ms || n.tag == Tag::mtext))) {
        n.textShown = true;
    } else {
        n.textShown = p.ns != Ns::Html && p.textShown;
    }
    n.lineFeeds = p.lineFeeds || keepsLineFeeds(n.ns, n.tag);
    if (!n.around) n.around = p.around;
    takeColours(node, parent);
    n.foreignRow = p.foreignRow;
    n.inTable = p.role == Role::Table ? p.record : p.inTable;
    // An option's text is its label, drawn as one text: its elements draw nothing of their
    // own (no isolate, no annotation apart).
    n.inLabel = p.inLabel || p.role == Role::Option;
    // An rt in a ruby is drawn above its base (rt { display: ruby-text }); one elsewhere, and
    // an rtc, Chromium draws in the line (HtmlDrawnDifferently.h).
    const bool inRuby = p.kind == Node::Kind::Element && p.ns == Ns::Html && p.tag == Tag::ruby;
    n.annotation = n.ns == Ns::Html && n.kind == Node::Kind::Element && n.tag == Tag::rt && inRuby && !n.inLabel;
    if (n.kind == Node::Kind::Element && p.kind == Node::Kind::Element && p.ns == Ns::Html && p.tag == Tag::option)
        p.elementChild = true;
    // A foreign row's cells take no text of what is never shown (SVG's title, desc, script,
    // style; MathML's annotations; HTML's hidden elements and skipped content) nor of a widget.
    const bool noCapture = n.hidden || n.contentSkipped || n.widget || n.annotation;
    n.captureRow = noCapture ? -1 : p.captureRow;
    n.captureCell = noCapture ? -1 : p.captureCell;
    // The directionality: its own "dir" (a bdi's is auto without one), else its parent's;
    // the html and body elements stand for theirs, which a later start tag may give.
    const bool html = n.ns == Ns::Html && n.kind == Node::Kind::Element;
    const bool ownDirection = html && (n.dir == Dir::Ltr || n.dir == Dir::Rtl || n.dir == Dir::Auto ||
                                       n.tag == Tag::bdi || n.tag == Tag::html || n.tag == Tag::body);
    n.directionFrom = ownDirection ? Node::Ref{node, n.serial} : p.directionFrom;
    const bool ownText = html && (n.dir == Dir::Ltr || n.dir == Dir::Rtl || n.dir == Dir::Auto || n.tag == Tag::bdi ||
                                  n.tag == Tag::script || n.tag == Tag::style || n.tag == Tag::textarea);
    n.textFor = ownText ? Node::Ref{node, n.serial} : p.textFor;
    // A template's content is no text of the elements around the template.
    if (n.inert) n.textFor = {};
    if (!n.inert) {
        if (n.ns == Ns::Html) {
            // The table whose caption, column group or column it is (a col stands in a
            // colgroup): what of it the reader does not lay out is the table's.
            NodeId partOf = kNoNode;
            if (n.tag == Tag::caption || n.tag == Tag::colgroup || n.tag == Tag::col) {
                partOf = p.ns == Ns::Html && p.tag == Tag::colgroup && p.role == Role::None ? p.parent : parent;
                if (partOf != kNoNode && nodes_[partOf].role != Role::Table) partOf = kNoNode;
            }
            if (partOf != kNoNode && !n.hidden)
                keepFirstMade(nodes_[partOf].unreadParts, n.unread);
            if (n.tag == Tag::table) {
                n.role = Role::Table;
                n.record = events_.tableOpened();
                if (n.inTable >= 0) events_.within(n.record, false, n.inTable);
            } else if ((n.tag == Tag::thead || n.tag == Tag::tbody || n.tag == Tag::tfoot) && p.role == Role::Table) {
                n.role = Role::Section;
                n.record = p.record;
            } else if (n.tag == Tag::tr && (p.role == Role::Section || p.role == Role::Table)) {
                n.role = Role::Row;
                n.record = rows_.take();
                Row& row = rows_[n.record];
                row.table = p.record;
                row.hidden = n.hidden || (p.role == Role::Section && p.hidden);
                row.order = ++rowOrder_;
                row.tableNode = p.role == Role::Table ? parent : p.parent;
                row.group = p.serial;
                row.foot = p.role == Role::Section && p.tag == Tag::tfoot;
                if (p.role == Role::Section) row.unread = p.unread;
                keepFirstMade(row.unread, n.unread);
                if (n.untilFound)
                    row.drawn = DrawnDifferently::UntilFoundTr;
                else if (p.role == Role::Section && p.untilFound)
                    row.drawn = p.tag == Tag::tbody   ? DrawnDifferently::UntilFoundTbody
                                : p.tag == Tag::thead ? DrawnDifferently::UntilFoundThead
                                                      : DrawnDifferently::UntilFoundTfoot;
            } else if ((n.tag == Tag::td || n.tag == Tag::th) && p.role == Role::Row) {
                n.role = Role::Cell;
            } else if ((n.tag == Tag::col || n.tag == Tag::colgroup) && n.untilFound) {
                // It collapses the table's columns.
                if (partOf != kNoNode && nodes_[partOf].columnsDrawn == DrawnDifferently::No)
                    nodes_[partOf].columnsDrawn =
                        n.tag == Tag::col ? DrawnDifferently::UntilFoundCol : DrawnDifferently::UntilFoundColgroup;
            } else if (n.tag == Tag::select && p.keepsText) {
                // Its face shows an option's label in its own colours.
                if (!n.colours.standsApart(false) && !n.faint) n.faint = n.colours.from;
                n.role = Role::Select;
                n.record = selects_.take();
                selects_[n.record].listBox = n.listBox;
            } else if (n.tag == Tag::optgroup && p.role == Role::Select) {
                n.role = Role::OptGroup;
                n.record = p.record;
                // Its label is the select's to draw: a list box leaves out a group with
                // "hidden" in any state.
                if (n.untilFound) n.hidden = true;
                n.contentSkipped = false;
                // A list box shows the group's label on a line before its options.
                Select& select = selects_[n.record];
                if (select.listBox && !n.hidden) {
                    ShownText label;
                    label.appendText(names_[node], false);
                    label.seal(paragraphOf(node));
                    select.lines.appendBreak();
                    select.lines.append(std::move(label));
                    select.lines.appendBreak();
                }
            } else if (n.tag == Tag::option && (p.role == Role::Select || p.role == Role::OptGroup)) {
                n.role = Role::Option;
                n.record = p.record;
                // Its label is the select's face all the same; a list box leaves it out.
                if (n.untilFound) n.hidden = true;
                n.contentSkipped = false;
                if (p.role == Role::OptGroup) {
                    n.disabled = n.disabled || p.disabled;
                    n.hidden = n.hidden || p.hidden;
                }
            }
        } else if (n.tag == Tag::tr) {
            // Its cells are the td and th in it, however they nest (without their end tags,
            // each stands in the one before), up to a row in it.
            n.role = Role::ForeignRow;
            n.record = rows_.take();
            rows_[n.record].order = ++rowOrder_;
            n.foreignRow = n.record;
            n.captureRow = n.captureCell = -1;
        } else if ((n.tag == Tag::td || n.tag == Tag::th) && n.foreignRow >= 0 &&
                   rows_[n.foreignRow].cells.size() < kMostCells) {
            n.role = Role::ForeignCell;
            std::vector<std::u16string>& cells = rows_[n.foreignRow].cells;
            n.captureRow = n.foreignRow;
            n.captureCell = static_cast<std::int32_t>(cells.size());
            cells.emplace_back();
        }
    }
    n.keepsText = !n.inert && (p.keepsText || n.role == Role::Cell);
}

void HtmlPageTree::insert(NodeId node, NodeId parent, NodeId before) {
    const NodeId oldParent = nodes_[node].parent;
    unlink(node);
    link(node, parent, before);
    if (!nodes_[node].placed && nodes_[parent].placed)
        place(node);
    else if (nodes_[parent].placed)
        takeColours(node, parent);
    if (oldParent != kNoNode) tryFold(oldParent);
}

// Gives an element put into the document where it stands, and the elements already in it
// (the tree construction's copies may hold others before they are put in place; an element
// placed before and moved into a copy takes the colours of its new place).
void HtmlPageTree::place(NodeId node) {
    setContext(node, nodes_[node].parent);
    for (NodeId child = nodes_[node].first; child != kNoNode; child = nodes_[child].next)
        if (!nodes_[child].placed)
            place(child);
        else
            takeColours(child, node);
}

// An element put at a place takes the colours there with its own over them; one the tree
// construction moves (the adoption agency) takes those of its new place. What was read in
// it before keeps the colours it was read with: the element's fold compares them
// (stale colours refuse).
void HtmlPageTree::takeColours(NodeId node, NodeId parent) {
    Node& n = nodes_[node];
    if (n.kind != Node::Kind::Element) return;
    const Node& p = nodes_[parent];
    // Inside an SVG drawing only the drawing's own box paints a background.
    const bool paints = !(n.ns == Ns::Svg && (n.tag != Tag::svg || p.ns == Ns::Svg));
    n.context = p.colours;
    n.colours = placeColours(p.colours, n.face, n.own.get(), links_, paints);
}

// Text put into 'parent' is drawn in the colours there: where they may not stand apart
// (or the page may be drawn dark), the element's text is noted.
void HtmlPageTree::judgeColours(NodeId parent, std::u16string_view text) {
    Node& p = nodes_[parent];
    if (!drawsSomething(text)) return;
    if (!p.colours.standsApart(p.ns == Ns::Svg) && !p.faint)
        p.faint = p.colours.from ? p.colours.from : colourNoteOf(tagName(p.tag), u"style", u"");
    if (p.colours.fromPage()) {
        coloursRead_ = true;
        if (scheme_ && !p.faint) p.faint = scheme_;
    }
}

void HtmlPageTree::insertText(NodeId parent, NodeId before, std::u16string_view text) {
    noteDirection(parent, text);
    const Node& p = nodes_[parent];
    if (p.closedDetails) return;  // its text is no summary: never shown
    if (p.captureRow >= 0) {
        std::u16string& captured = rows_[p.captureRow].cells[static_cast<std::size_t>(p.captureCell)];
        appendShownCharacters(captured, text, 4 * kForeignCellText);
    }
    if (!keepsTextIn(parent)) return;
    judgeColours(parent, text);
    // Read before textBefore(), which may take a new node: the store of nodes then grows
    // and moves, and 'p' no longer stands where it did.
    const bool lineFeeds = p.lineFeeds;
    textBefore(parent, before).appendText(text, lineFeeds);
}

// The shown text text put before 'before' in 'parent' goes to: the folded node there, or a
// new one.
ShownText& HtmlPageTree::textBefore(NodeId parent, NodeId before) {
    NodeId at = before != kNoNode ? nodes_[before].prev : nodes_[parent].last;
    if (!joinsText(at)) {
        const NodeId node = allocate();
        nodes_[node].kind = Node::Kind::Folded;
        nodes_[node].placed = true;
        nodes_[node].folded = folded_.take();
        nodes_[node].context = nodes_[parent].colours;
        link(node, parent, before);
        at = node;
    } else if (!nodes_[at].context.sameAs(nodes_[parent].colours)) {
        nodes_[at].mixed = true;
    }
    return folded_[nodes_[at].folded].text;
}

bool HtmlPageTree::keepsTextIn(NodeId parent) const {
    const Node& p = nodes_[parent];
    return p.keepsText && p.textShown && p.kind == Node::Kind::Element && !p.closedDetails;
}

bool HtmlPageTree::lineFeedsIn(NodeId parent) const { return nodes_[parent].lineFeeds; }

void HtmlPageTree::insertShown(NodeId parent, NodeId before, ShownText&& text) {
    if (directionWaitingFor(parent) != kNoNode) noteDirection(parent, text.characters());
    if (!keepsTextIn(parent) || text.empty()) return;
    judgeColours(parent, text.characters());
    textBefore(parent, before).append(std::move(text));
}

void HtmlPageTree::remove(NodeId node) {
    const NodeId parent = nodes_[node].parent;
    unlink(node);
    if (parent != kNoNode) tryFold(parent);
}

void HtmlPageTree::moveChildren(NodeId from, NodeId to) {
    while (nodes_[from].first != kNoNode) {
        const NodeId child = nodes_[from].first;
        unlink(child);
        link(child, to, kNoNode);
        if (nodes_[child].kind == Node::Kind::Folded)
            mergeWithNeighbours(child);
        else if (nodes_[to].placed)
            takeColours(child, to);
    }
    tryFold(from);
}

void HtmlPageTree::pushed(NodeId node) {
    nodes_[node].onStack = true;
    nodes_[node].popped = false;
}

void HtmlPageTree::popped(NodeId node, bool atEnd) {
    Node& n = nodes_[node];
    n.onStack = false;
    n.popped = true;
    n.atEnd = atEnd;
    if (n.role == Role::Table) {
        if (n.columnsDrawn != DrawnDifferently::No) events_.tableDrawnDifferently(n.record, n.columnsDrawn);
        events_.tableClosed(n.record, atEnd);
    }
    tryFold(node);
}

void HtmlPageTree::pin(NodeId node) { nodes_[node].pinned = true; }

void HtmlPageTree::addHidden(NodeId node) { nodes_[node].hidden = true; }

void HtmlPageTree::addStyle(NodeId node, std::u16string_view style) {
    Node& n = nodes_[node];
    if (n.styleAttribute) return;
    n.styleAttribute = true;
    if (lateStyle_) return;
    const InlineStyle read = readInlineStyle(style, n.ns, n.tag);
    // A colour it gives came after the text it colours was read: its contrast is not known.
    const StyleColour* colour = read.color.kind != StyleColour::Kind::None        ? &read.color
                                : read.fill.kind != StyleColour::Kind::None       ? &read.fill
                                : read.background.kind != StyleColour::Kind::None ? &read.background
                                                                                  : nullptr;
    if (!read.refused.empty())
        lateStyle_ = std::make_shared<const StyleNote>(
            StyleNote{std::u16string(tagName(n.tag)), read.refused, u"style", read.refusedColour});
    else if (colour)
        lateStyle_ = colourNoteOf(tagName(n.tag), u"style", colour->text);
}

void HtmlPageTree::addColours(NodeId node, const HtmlTag& tag) {
    Node& n = nodes_[node];
    for (std::size_t k = 0; k < std::size(kBodyColours); ++k) {
        const auto bit = static_cast<std::uint8_t>(1u << k);
        if (!tag.has[kBodyColours[k].attribute] || (n.colourAttributes & bit) != 0) continue;
        n.colourAttributes |= bit;
        if (!lateStyle_ && legacyColour(tag.values[kBodyColours[k].attribute]))
            lateStyle_ = colourNoteOf(tagName(n.tag), kBodyColours[k].name, tag.values[kBodyColours[k].attribute]);
    }
}

void HtmlPageTree::addUnreadAttribute(NodeId node, std::u16string_view name) {
    Node& n = nodes_[node];
    if (!n.unread) n.unread = notLaidOut(NotLaidOut::Kind::Attribute, tagName(n.tag), name, n.serial);
}

bool HtmlPageTree::canHostShadowRoot(NodeId node) const {
    const Node& n = nodes_[node];
    return n.kind == Node::Kind::Element && n.ns == Ns::Html && !n.shadowHost &&
           isValidShadowHostName(n.tag, names_[node]);
}

void HtmlPageTree::attachShadowRoot(NodeId node) {
    Node& n = nodes_[node];
    n.shadowHost = true;
    n.unread =
        notLaidOut(NotLaidOut::Kind::ShadowRoot, n.tag == Tag::Other ? names_[node] : tagName(n.tag), {}, n.serial);
}

void HtmlPageTree::addDirection(NodeId node, std::u16string_view dir) {
    Node& n = nodes_[node];
    if (n.dir != Dir::None) return;
    n.dir = dirOf(dir);
    late_.any = true;
    (n.tag == Tag::html ? late_.html : late_.body) = std::u16string(dir);
    if (n.dir != Dir::Other && n.placed) n.textFor = {node, n.serial};
}

NodeId HtmlPageTree::directionWaitingFor(NodeId parent) const {
    const NodeId owner = nodes_[parent].textFor.node;
    if (owner == kNoNode || nodes_[owner].serial != nodes_[parent].textFor.serial) return kNoNode;
    const Node& o = nodes_[owner];
    const bool automatic = o.dir == Dir::Auto || (o.tag == Tag::bdi && (o.dir == Dir::None || o.dir == Dir::Other));
    return automatic && o.autoDirection < 0 ? owner : kNoNode;
}

void HtmlPageTree::noteDirection(NodeId parent, std::u16string_view text) {
    const NodeId owner = directionWaitingFor(parent);
    if (owner != kNoNode) nodes_[owner].autoDirection = static_cast<std::int8_t>(firstStrongOf(text));
}

bool HtmlPageTree::rightToLeft(NodeId node) const {
    Node::Ref from = nodes_[node].directionFrom;
    // At most the element, the body and the html element.
    for (int step = 0; step < 4 && from.node != kNoNode && nodes_[from.node].serial == from.serial; ++step) {
        const Node& f = nodes_[from.node];
        if (f.dir == Dir::Ltr) return false;
        if (f.dir == Dir::Rtl) return true;
        if (f.dir == Dir::Auto || f.tag == Tag::bdi) return f.autoDirection == 1;  // none: left to right
        // The html or body element without one: its parent's.
        if (f.parent == kNoNode) return false;
        from = nodes_[f.parent].directionFrom;
    }
    return false;
}

ShownText::Paragraph HtmlPageTree::paragraphOf(NodeId node) const {
    const Node& n = nodes_[node];
    // pre[dir=auto] { unicode-bidi: plaintext }: each paragraph's own first strong character.
    if (n.ns == Ns::Html && n.tag == Tag::pre && n.dir == Dir::Auto) return ShownText::Paragraph::FirstStrong;
    return rightToLeft(node) ? ShownText::Paragraph::RightToLeft : ShownText::Paragraph::LeftToRight;
}

void HtmlPageTree::isolateInline(NodeId node, ShownText& content) const {
    const Node& n = nodes_[node];
    if (n.ns != Ns::Html || n.block || n.widget || n.lineBreak || n.inLabel) return;
    const bool rtl = rightToLeft(node);
    const char16_t isolate = rtl ? u'\u2067' : u'\u2066';  // RLI, LRI
    if (n.tag == Tag::bdo) {
        // bdo { unicode-bidi: isolate-override }
        const char16_t open[] = {isolate, rtl ? u'\u202E' : u'\u202D'};  // RLO, LRO
        content.isolate(std::u16string_view(open, 2), u"\u202C\u2069");  // PDF, PDI
    } else if (n.tag == Tag::bdi || n.tag == Tag::output || n.dir != Dir::None || n.tag == Tag::ruby ||
               n.tag == Tag::rb) {
        // bdi, output, [dir] { unicode-bidi: isolate }; CSS Ruby's ruby, rb { unicode-bidi:
        // isolate }: a browser lays each ruby out as a unit.
        content.isolate(std::u16string_view(&isolate, 1), u"\u2069");
    }
}

void HtmlPageTree::isolateBase(NodeId ruby, ShownText& base) const {
    if (base.empty()) return;
    const char16_t isolate = rightToLeft(ruby) ? u'\u2067' : u'\u2066';  // RLI, LRI
    base.isolate(std::u16string_view(&isolate, 1), u"\u2069");
}

// Markup whose drawing browsers do not agree on (HtmlDrawnDifferently.h), where it shows
// something in a cell's text.
void HtmlPageTree::markDrawnDifferently(NodeId node, ShownText& content) const {
    const Node& n = nodes_[node];
    if (n.ns != Ns::Html || n.kind != Node::Kind::Element || n.inLabel || n.role != Role::None) return;
    DrawnDifferently drawn = DrawnDifferently::No;
    bool shows = false;
    if (n.tag == Tag::rtc || (n.tag == Tag::rt && !n.annotation)) {
        drawn = n.tag == Tag::rtc ? DrawnDifferently::Rtc : DrawnDifferently::RtOutsideRuby;
        shows = !content.lines().empty();
    } else if (n.tag == Tag::option) {
        // Chromium draws the label, the rendering section the content.
        drawn = DrawnDifferently::OptionOutsideSelect;
        shows = !names_[node].empty() || n.elementChild;
    } else if (n.tag == Tag::optgroup) {
        drawn = DrawnDifferently::OptgroupLabel;
        shows = !withoutBlanks(withoutInvisibles(names_[node])).empty();
    }
    if (shows) content.markDrawnDifferently(drawn);
}

void HtmlPageTree::setInFormattingList(NodeId node, bool in) {
    nodes_[node].inList = in;
    if (!in) tryFold(node);
}

void HtmlPageTree::tryFold(NodeId node) {
    const Node& n = nodes_[node];
    if (n.kind == Node::Kind::Element && n.popped && !n.onStack && !n.inList && !n.pinned && n.pending == 0)
        fold(node);
}

// Forces what is left of 'node' to fold, its children first (the page's end).
void HtmlPageTree::forceFold(NodeId node) {
    // Each fold takes an element child out (folded, merged or dropped).
    for (;;) {
        NodeId child = nodes_[node].first;
        while (child != kNoNode && nodes_[child].kind != Node::Kind::Element) child = nodes_[child].next;
        if (child == kNoNode) break;
        forceFold(child);
        if (nodes_[child].kind == Node::Kind::Element) break;  // cannot be: every child folds
    }
    Node& n = nodes_[node];
    if (n.kind == Node::Kind::Element) {
        n.onStack = n.inList = n.pinned = false;
        n.popped = true;
        if (n.pending == 0) fold(node);
    }
}

// The folded node 'from' joins the folded node before it, 'into'.
void HtmlPageTree::absorb(NodeId into, NodeId from) {
    Folded& kept = folded_[nodes_[into].folded];
    Folded& gone = folded_[nodes_[from].folded];
    kept.text.append(std::move(gone.text));
    kept.records.insert(kept.records.end(), gone.records.begin(), gone.records.end());
    if (!kept.style) kept.style = std::move(gone.style);
    keepFirstMade(kept.unread, gone.unread);
    if (nodes_[from].mixed || !nodes_[into].context.sameAs(nodes_[from].context)) nodes_[into].mixed = true;
    unlink(from);
    release(from);
}

bool HtmlPageTree::joinsText(NodeId node) const {
    return node != kNoNode && nodes_[node].kind == Node::Kind::Folded && !nodes_[node].columnEnd;
}

NodeId HtmlPageTree::mergeWithNeighbours(NodeId node) {
    if (!joinsText(node)) return node;
    const NodeId prev = nodes_[node].prev;
    if (joinsText(prev)) {
        absorb(prev, node);
        node = prev;
    }
    const NodeId next = nodes_[node].next;
    if (joinsText(next)) absorb(node, next);
    return node;
}

// A folded child whose text or tables were read in other colours than those of the element
// it ends in (the tree construction moved it, or the element, since): what they show there
// is not known; the element's text, and each table in the child, is noted.
void HtmlPageTree::noteStaleColours(NodeId node, NodeId child, const Folded& inner) {
    const Node& c = nodes_[child];
    Node& n = nodes_[node];
    if ((inner.text.empty() && inner.records.empty()) || (!c.mixed && c.context.sameAs(n.colours))) return;
    std::shared_ptr<const StyleNote> note = n.colours.from ? n.colours.from : c.context.from;
    if (!note) note = colourNoteOf(tagName(n.tag), u"style", u"");
    for (const Folded::Record& record : inner.records)
        if (!record.foreign) events_.styled(record.number, *note);
    if (!n.faint) n.faint = std::move(note);
}

void HtmlPageTree::fold(NodeId node) {
    // What the children left, in their order (all of them folded by now). A ruby's bases,
    // each up to an annotation (a ruby column), are isolates of the ruby's direction: a
    // browser lays each out as a unit.
    const bool ruby = isHtml(node, Tag::ruby) && !nodes_[node].inLabel && nodes_[node].keepsText;
    ShownText content, base;
    bool columns = false;
    std::vector<Folded::Record> records;
    std::shared_ptr<const StyleNote> held;
    std::shared_ptr<const NotLaidOut> heldUnread;
    for (NodeId child = nodes_[node].first; child != kNoNode; child = nodes_[node].first) {
        Folded& inner = folded_[nodes_[child].folded];
        noteStaleColours(node, child, inner);
        if (ruby && nodes_[child].columnEnd) {
            isolateBase(node, base);
            content.append(std::move(base));
            base = ShownText();
            columns = true;
        }
        (ruby ? base : content).append(std::move(inner.text));
        if (!held) held = std::move(inner.style);
        keepFirstMade(heldUnread, inner.unread);
        records.insert(records.end(), inner.records.begin(), inner.records.end());
        unlink(child);
        release(child);
    }
    if (ruby) {
        if (columns) isolateBase(node, base);
        content.append(std::move(base));
    }
    Node& n = nodes_[node];
    // The first style not read or colour that may not stand apart, its own or of what it held
    // (none of what an element a browser never shows holds, nor of content it skips; its own
    // style may show what the browser's style sheet hides: "display:block" on a script).
    std::shared_ptr<const StyleNote> note;
    if (n.style)
        note = n.style;
    else if (!n.hidden && !n.contentSkipped)
        note = n.faint ? n.faint : n.inner ? n.inner : held;
    // What of it and of what it holds the reader does not lay out, where a browser draws it: a
    // replaced box is drawn (not its fallback), a widget's content and skipped content not.
    std::shared_ptr<const NotLaidOut> unread;
    if (!n.hidden || n.replacedBox) unread = n.unread;
    if (!n.hidden && !n.contentSkipped && !(n.widget && n.tag != Tag::select)) {
        keepFirstMade(unread, heldUnread);
        keepFirstMade(unread, n.unreadInner);
    }
    // hidden="until-found" where containment applies: the box is drawn, its content not.
    const bool skippedText = n.contentSkipped && !content.lines().empty();
    if (n.contentSkipped) content = ShownText();
    switch (n.role) {
        case Role::Cell:
            // The cell's text goes to its row; the row is the cell's parent.
            if (!n.hidden && n.parent != kNoNode && nodes_[n.parent].role == Role::Row) {
                Row& row = rows_[nodes_[n.parent].record];
                if (row.cells.size() < kMostCells) {
                    content.seal(paragraphOf(node));
                    CellSpan span = n.span;
                    // Chromium skips a cell's content under until-found; CSS Containment
                    // draws it.
                    if (skippedText)
                        span.drawnDifferently =
                            n.tag == Tag::td ? DrawnDifferently::UntilFoundTd : DrawnDifferently::UntilFoundTh;
                    else if (row.drawn != DrawnDifferently::No)
                        span.drawnDifferently = row.drawn;
                    else
                        span.drawnDifferently = content.drawnDifferently();
                    span.notLaidOut = row.unread;
                    keepFirstMade(span.notLaidOut, unread);
                    row.cells.push_back(content.lines());
                    row.shown.push_back(content.shownLines());
                    row.spans.push_back(std::move(span));
                }
            }
            break;
        case Role::Row: {
            Row& row = rows_[n.record];
            if (!row.hidden && row.table >= 0) layOut(row, n.atEnd);
            break;
        }
        case Role::Table:
            finishLayout(node);
            if (events_.tableKept(n.record)) {
                if (const auto& styled = note ? note : n.around; styled && !n.hidden) events_.styled(n.record, *styled);
                std::shared_ptr<const NotLaidOut> part = n.unreadParts;
                if (!n.hidden) keepFirstMade(part, n.unread);
                if (part) events_.notLaidOut(n.record, *part);
                records.push_back({n.record, false, true});
            }
            break;
        case Role::ForeignRow: {
            Row& row = rows_[n.record];
            // As written, and as a browser may show them under either base direction.
            std::vector<std::vector<std::u16string>> shown;
            for (const BaseDirection base : {BaseDirection::LeftToRight, BaseDirection::RightToLeft}) {
                std::vector<std::u16string> cells;
                bool moved = false;
                for (const std::u16string& cell : row.cells) {
                    const std::u16string visible = withoutInvisibles(cell);
                    const std::u16string moving =
                        mayReorder(cell, base) ? withoutInvisibles(visualOrder(cell, base)) : visible;
                    moved = moved || moving != visible;
                    cells.emplace_back(withoutBlanks(moving).substr(0, kForeignCellText));
                }
                if (moved) shown.push_back(std::move(cells));
            }
            for (std::u16string& cell : row.cells)
                cell = withoutBlanks(withoutInvisibles(cell)).substr(0, kForeignCellText);
            const int number = events_.foreignRow(row.cells, shown, row.order);
            if (number >= 0) records.push_back({number, true, true});
            if (number >= 0 && n.inTable >= 0) events_.within(number, true, n.inTable);
            break;
        }
        case Role::Option: {
            // Its label: the "label" attribute when not empty, else its text (the invisible
            // characters the bidirectional algorithm reads among it), drawn with the option's
            // direction.
            const std::u16string label =
                !names_[node].empty() ? names_[node] : strippedAndCollapsed(content.characters());
            const ShownText::Paragraph paragraph = paragraphOf(node);
            Select& select = selects_[n.record];
            if (n.selected) {
                select.hasSelected = true;
                select.selected = label;
                select.selectedParagraph = paragraph;
            }
            if (!n.disabled && !select.hasFirst) {
                select.hasFirst = true;
                select.first = label;
                select.firstParagraph = paragraph;
            }
            if (select.listBox && !n.hidden) {
                ShownText line;
                line.appendText(label, false);
                line.seal(paragraph);
                select.lines.appendBreak();
                select.lines.append(std::move(line));
                select.lines.appendBreak();
            }
            break;
        }
        case Role::Select: {
            // Its face instead of its content (the text in it outside its options is never shown).
            Select& select = selects_[n.record];
            content = ShownText();
            if (select.listBox)
                content = std::move(select.lines);
            else if (select.hasSelected || select.hasFirst) {
                content.appendText(select.hasSelected ? select.selected : select.first, false);
                content.seal(select.hasSelected ? select.selectedParagraph : select.firstParagraph);
            }
            selects_.giveBack(n.record);
            n.record = -1;
            break;
        }
        case Role::None:
        case Role::Section:
        case Role::ForeignCell:
        case Role::OptGroup:
            break;
    }
    // A widget's content adds no text to the cell (a select shows its face instead); and but
    // for a button's, which the button lays out inside its box, it is never rendered: the
    // tables in it are not shown. Neither is skipped content (a select's face too).
    if ((n.widget && n.role != Role::Select) || n.contentSkipped) content = ShownText();
    if (n.hidden || n.contentSkipped || (n.widget && n.tag != Tag::button))
        for (Folded::Record& record : records) record.shown = false;
    // The tables in it are drawn in what the reader does not lay out (a shadow host draws its
    // shadow tree in place of them).
    if (n.unread && !n.hidden)
        for (const Folded::Record& record : records)
            if (!record.foreign) events_.notLaidOut(record.number, *n.unread);
    const NodeId parent = n.parent;
    const bool parentKeepsText = parent != kNoNode && nodes_[parent].keepsText;
    if (parentKeepsText && !n.hidden && !n.contentSkipped) markDrawnDifferently(node, content);
    ShownText shown;
    if (parentKeepsText && !n.hidden) {
        // A ruby annotation is drawn above its base, not in the line (it ends the base: a
        // column end); a block's lines are paragraphs of its own direction; an inline
        // element may isolate or override its text.
        if (n.annotation)
            content = ShownText();
        else if (n.block)
            content.seal(paragraphOf(node));
        else
            isolateInline(node, content);
        if (n.lineBreak) {
            shown.appendBreak();
        } else if (n.block || n.widget) {
            shown.appendBreak();
            shown.append(std::move(content));
            shown.appendBreak();
        } else {
            shown = std::move(content);
        }
    }
    if (parent != kNoNode && note && !nodes_[parent].inner && records.empty() && shown.empty())
        nodes_[parent].inner = note;
    if (parent != kNoNode && unread && records.empty() && shown.empty())
        keepFirstMade(nodes_[parent].unreadInner, unread);
    if (parent == kNoNode) {
        // Not in the tree (an element the construction dropped): nothing of it is shown.
        for (const Folded::Record& record : records) events_.shown(record.number, record.foreign, false);
        release(node);
        return;
    }
    const bool columnEnd = n.annotation && parentKeepsText && !n.hidden;
    if (records.empty() && shown.empty() && !columnEnd) {
        const NodeId before = n.prev;
        unlink(node);
        release(node);
        // Its neighbours meet: folded ones become one.
        mergeWithNeighbours(before);
    } else {
        --nodes_[parent].pending;
        if (n.record >= 0 && (n.role == Role::Row || n.role == Role::ForeignRow)) rows_.giveBack(n.record);
        n.record = -1;
        n.role = Role::None;
        n.kind = Node::Kind::Folded;
        n.folded = folded_.take();
        Folded& folded = folded_[n.folded];
        folded.text = std::move(shown);
        folded.records = std::move(records);
        folded.style = std::move(note);
        folded.unread = std::move(unread);
        n.columnEnd = columnEnd;
        mergeWithNeighbours(node);
    }
    tryFold(parent);
}

// The row is laid out in its table's grid and handed on; a tfoot's row waits for the
// table's end.
void HtmlPageTree::layOut(Row& row, bool atEnd) {
    if (tooManyTableCells()) return;
    Node& table = nodes_[row.tableNode];
    if (table.layout < 0) table.layout = layouts_.take();
    TableLayout& layout = layouts_[table.layout];
    if (row.foot)
        layout.feet.push_back(
            {row.group, row.order, atEnd, std::move(row.cells), std::move(row.shown), std::move(row.spans)});
    else
        handOn(layout, row, atEnd);
}

void HtmlPageTree::handOn(TableLayout& layout, const Row& row, bool atEnd) {
    std::size_t fromAbove = 0;
    const GridRow& laidOut = layout.grid.row(row.group, row.cells, row.shown, row.spans, quirks_, &fromAbove);
    cellsFromAbove_ += fromAbove;
    if (!tooManyTableCells()) events_.row(row.table, laidOut, row.order, atEnd);
}

// The table is done: the rows of its tfoot elements follow all others, each tfoot a row
// group of its own.
void HtmlPageTree::finishLayout(NodeId table) {
    const std::int32_t index = nodes_[table].layout;
    if (index < 0) return;
    TableLayout& layout = layouts_[index];
    layout.grid.endGroup();
    Row row;
    row.table = nodes_[table].record;
    for (TableLayout::FootRow& foot : layout.feet) {
        if (tooManyTableCells()) break;
        row.group = foot.group;
        row.order = foot.order;
        row.cells = std::move(foot.cells);
        row.shown = std::move(foot.shown);
        row.spans = std::move(foot.spans);
        handOn(layout, row, foot.atEnd);
    }
    nodes_[table].layout = -1;
    layouts_.giveBack(index);
}

void HtmlPageTree::finish() {
    forceFold(document());
    if (lateStyle_) events_.styled(-1, *lateStyle_);
    for (NodeId child = nodes_[document()].first; child != kNoNode; child = nodes_[child].next) {
        if (nodes_[child].kind != Node::Kind::Folded) continue;
        for (const Folded::Record& record : folded_[nodes_[child].folded].records)
            events_.shown(record.number, record.foreign, record.shown);
    }
}

}  // namespace html
