#pragma once
// The document the tree construction (HtmlTreeBuilder.h) builds, kept only as far as a
// reader of its tables needs it: the elements the construction still works on, the tables,
// their rows and the text their cells show, and what decides whether a browser shows a
// table at all. An element the construction is done with (off the stack of open elements, out of
// the list of active formatting elements, nothing of it on the stack any more) is folded
// into its parent at once: its text into the shown text of the cell around it
// (HtmlShownText.h), the tables in it into a list of them with whether anything around
// them so far hides them. Text outside cells is not kept. So what is kept grows with the
// nesting of the page and with the rows of its tables, not with its size: a page of
// millions of paragraphs keeps a handful of elements.
//
// What the tables give is handed to HtmlTableEvents as it comes: each row when it is done
// (its cells as shown, laid out in the table's grid of slots as the standard's table
// processing model forms it, HtmlTableGrid.h), each table when it closes (before the page's
// end or by it), and at the end of the page whether a browser shows each table kept at all.
// The grid is formed of what a browser lays out: a row, row group or cell with "hidden"
// takes no slot. Each thead and tbody is a row group, and so are the rows standing in the
// table itself; a tfoot's rows come after all others of the table (each tfoot a group of
// its own, in their order), when the table is done. A row of a row group laid out beyond
// the group's last row by a span (an implied row) holds no cell of its own and is not
// given. A page whose cells span into more rows below them than kMostCellsFromAbove is
// more than any table of dates needs: tooManyTableCells() says so, and no row is given
// after.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "html/HtmlElementColours.h"
#include "html/HtmlInlineStyle.h"
#include "html/HtmlNotLaidOut.h"
#include "html/HtmlShownText.h"
#include "html/HtmlTableGrid.h"
#include "html/HtmlTags.h"

namespace html {

struct HtmlTag;

class HtmlTableEvents {
public:
    virtual ~HtmlTableEvents() = default;
    // A table of the page (not of a template's content): its number for the calls below.
    virtual int tableOpened() = 0;
    // A row of the table as a browser shows it within its table (a row or a row group with
    // "hidden" is not given, nor a cell with it), laid out in the table's grid: its cells'
    // texts (ShownText::lines(), and shownLines() where a browser shows some of their
    // characters elsewhere than they are written) and the slots each covers, its own (the
    // first 1024 of a row of more) and those spanning into it from above.
    // 'order' counts the rows of every table in the page's order. 'atEnd': the page's end
    // closed the row.
    virtual void row(int table, const GridRow& row, std::uint64_t order, bool atEnd) = 0;
    virtual void tableClosed(int table, bool atEnd) = 0;
    // Before tableClosed: a column or column group of the table that browsers draw
    // differently (HtmlDrawnDifferently.h: hidden="until-found" collapses it in the rendering
    // section, not in Chromium), so that every row of it may be.
    virtual void tableDrawnDifferently(int /*table*/, DrawnDifferently /*drawn*/) {}
    // Whether the table's being shown still matters once it is closed (a table that gave no
    // rows may need no further word): only for those is shown() called.
    virtual bool tableKept(int table) const = 0;
    // An element named "tr" in SVG or MathML, a row the HTML standard puts in no table: the
    // texts of the "td" and "th" in it, however they nest, up to a row in it (each one's
    // text, whether shown or not, but the text of a cell in it; the first 64 characters,
    // without the blanks around them). 'shown' holds the cells as a browser may show them
    // where that is otherwise: their characters in the order of the bidirectional algorithm
    // under a base direction left to right, and under one right to left (SVG and MathML
    // have directions of their own), each only when a cell's characters move. Its number
    // for shown(), or -1 when it needs no further word.
    virtual int foreignRow(const std::vector<std::u16string>& cells,
                           const std::vector<std::vector<std::u16string>>& shown, std::uint64_t order) = 0;
    // At the end: whether a browser shows the table (one the events keep) or the foreign
    // row: nothing around it is never shown.
    virtual void shown(int record, bool foreign, bool shown) = 0;
    // What may change what the table (one the events keep) draws, when it is done: a
    // declaration not kept of a style attribute (HtmlInlineStyle.h) on the table, a row
    // group, a row, a cell, a column or an element in a cell (the first), else on an element
    // around the table (the nearest); or a colour its cells' text is drawn in that may not
    // stand apart from the background behind it (HtmlElementColours.h; StyleNote::colour).
    // 'table' -1, at the end: such a style or colour a later <html> or <body> start tag gave,
    // or a meta that lets the page be drawn dark after text in the page's colours, around
    // every table. A table may hear of it again later (a move of the tree construction's
    // that left it in other colours).
    virtual void styled(int /*table*/, const StyleNote& /*note*/) {}
    // What the reader does not lay out (HtmlNotLaidOut.h) where a browser draws it in the
    // table (one the events keep) but in its rows, whose cells name it (GridCell::notLaidOut):
    // the table element, its caption, column groups and columns, the first of them when the
    // table is done; or around it: each element it stands in, as that element is done.
    virtual void notLaidOut(int /*table*/, const NotLaidOut& /*note*/) {}
    // A table (foreign false: its number) or a foreign row (true: its number from
    // foreignRow) stands inside the table 'table': in a cell of it, its caption, anywhere in
    // its element, however deep (the nearest table around it is given). A table once it is
    // opened, a foreign row once its number is given.
    virtual void within(int /*record*/, bool /*foreign*/, int /*table*/) {}
};

using NodeId = std::int32_t;
inline constexpr NodeId kNoNode = -1;

// The cells laid out in rows below their own (each counted once for each such row), at most
// in a page: as many as the table tags the tree construction goes through
// (kMostTableTags), far more than a table of dates spanning a cell over some rows needs,
// and few enough for what a reader of the rows keeps of them.
inline constexpr std::size_t kMostCellsFromAbove = 2'000'000;

class HtmlPageTree {
public:
    explicit HtmlPageTree(HtmlTableEvents& events);
    ~HtmlPageTree();
    HtmlPageTree(const HtmlPageTree&) = delete;
    HtmlPageTree& operator=(const HtmlPageTree&) = delete;

    static constexpr NodeId document() { return 0; }

    // An element for the tag in the namespace, not yet in the tree.
    NodeId createElement(const HtmlTag& tag, Ns ns);
    // A copy of a formatting element for the tree construction's copies (the same tag,
    // "hidden" when the original had it, and its "dir", "style", "color" and "href" where it
    // had them).
    NodeId createFormattingElement(Tag tag, bool hidden, const std::u16string* dir = nullptr,
                                   const std::u16string* style = nullptr, const std::u16string* color = nullptr,
                                   const std::u16string* href = nullptr, std::u16string_view unreadAttribute = {});
    // Puts 'node' into 'parent' before 'before' (kNoNode: as its last child); a node already
    // in the tree is moved.
    void insert(NodeId node, NodeId parent, NodeId before = kNoNode);
    void insertText(NodeId parent, NodeId before, std::u16string_view text);
    // Text already made shown text for the place (HtmlShownText.h).
    void insertShown(NodeId parent, NodeId before, ShownText&& text);
    // Whether text put into 'parent' is kept, and whether its line feeds are line breaks.
    bool keepsTextIn(NodeId parent) const;
    bool lineFeedsIn(NodeId parent) const;
    // Takes 'node' out of the tree (it stays on the stack: a frameset's body).
    void remove(NodeId node);
    // Every child of 'from' moved to the end of 'to'.
    void moveChildren(NodeId from, NodeId to);
    NodeId parent(NodeId node) const;
    // The element was pushed onto / taken off the stack of open elements ('atEnd': by the
    // page's end).
    void pushed(NodeId node);
    void popped(NodeId node, bool atEnd);
    // Kept whole until the end (the head, which the construction may open again).
    void pin(NodeId node);
    // Gives the element "hidden" (a later <body hidden> or <html hidden> adds it).
    void addHidden(NodeId node);
    // Gives the element "style" when it has none (a later <body style> or <html style>): a
    // declaration in it that is not kept, or a colour (which came after the text it colours),
    // reaches every table (HtmlTableEvents::styled, at the end).
    void addStyle(NodeId node, std::u16string_view style);
    // The colour attributes of a later <body> start tag, which the body element gets where
    // it has none: a colour that came after the text it colours reaches every table.
    void addColours(NodeId node, const HtmlTag& tag);
    // Gives the element "dir" when it has none (a later <body dir> or <html dir> adds it).
    // Its direction is then that of all it holds, what came before too: the page is to be
    // read again with the directions the html and body elements got so (lateDirections()),
    // given them from the start (presetDirections()).
    void addDirection(NodeId node, std::u16string_view dir);
    struct LateDirections {
        bool any = false;
        std::u16string html, body;  // their "dir"
    };
    const LateDirections& lateDirections() const { return late_; }
    void presetDirections(const LateDirections& directions) { preset_ = directions; }
    // Gives the element an attribute the reader does not read (a later <body> or <html> start
    // tag adds it; HtmlTag::unreadAttribute), when it has nothing else the reader does not lay out.
    void addUnreadAttribute(NodeId node, std::u16string_view name);
    // The element may host a shadow root (an HTML element of a valid shadow host name) and
    // does not yet; attachShadowRoot makes it a host (a declarative shadow root: its tree is
    // drawn in place of the element's children, and the reader does not lay it out).
    bool canHostShadowRoot(NodeId node) const;
    void attachShadowRoot(NodeId node);
    // An element in the list of active formatting elements is kept while it is there.
    void setInFormattingList(NodeId node, bool in);

    bool isOnStack(NodeId node) const;
    Tag tag(NodeId node) const;
    Ns ns(NodeId node) const;
    bool isHtml(NodeId node, Tag tag) const;
    // An element of no known tag: its lower-case name.
    std::u16string_view otherName(NodeId node) const;
    // An HTML integration point: SVG foreignObject, desc, title; MathML annotation-xml whose
    // "encoding" is text/html or application/xhtml+xml.
    bool isHtmlIntegrationPoint(NodeId node) const;
    // A number no other element of the page gets, so that a node number kept by the tree
    // construction can be told from a later element's (form element pointer).
    std::uint32_t serial(NodeId node) const;

    // The page has ended: everything is folded, and the events hear which tables are shown.
    void finish();

    // The document's quirks mode (a rowspan of 0 spans no further than its own row there).
    void setQuirksMode(bool quirks) { quirks_ = quirks; }
    // The cells of the page's tables span into more rows below them than kMostCellsFromAbove.
    bool tooManyTableCells() const { return cellsFromAbove_ > kMostCellsFromAbove; }

    // Elements kept at once at most so far (the benchmark's and the tests' look).
    std::size_t mostNodes() const { return mostNodes_; }

private:
    struct Node;
    struct Folded;
    struct Row;
    struct Select;
    struct TableLayout;
    // Records kept by number; a number given back is taken again.
    template <class T>
    class Pool {
    public:
        std::int32_t take() {
            if (free_.empty()) {
                items_.push_back(std::make_unique<T>());
                return static_cast<std::int32_t>(items_.size() - 1);
            }
            const std::int32_t index = free_.back();
            free_.pop_back();
            return index;
        }
        void giveBack(std::int32_t index) {
            *items_[static_cast<std::size_t>(index)] = T{};
            free_.push_back(index);
        }
        T& operator[](std::int32_t index) { return *items_[static_cast<std::size_t>(index)]; }
        const T& operator[](std::int32_t index) const { return *items_[static_cast<std::size_t>(index)]; }

    private:
        std::vector<std::unique_ptr<T>> items_;
        std::vector<std::int32_t> free_;
    };

    // A node for a new element or text: one given back, else a new one at the end of
    // nodes_, which may move every node. No reference into nodes_ is held across it, nor
    // across what may call it (createElement, textBefore, insertText, insertShown).
    NodeId allocate();
    void release(NodeId node);
    void unlink(NodeId node);
    void link(NodeId node, NodeId parent, NodeId before);
    void setContext(NodeId node, NodeId parent);
    void place(NodeId node);
    void tryFold(NodeId node);
    void fold(NodeId node);
    void forceFold(NodeId node);
    NodeId mergeWithNeighbours(NodeId node);
    // A folded node that text and other folded nodes join (not a ruby's column end).
    bool joinsText(NodeId node) const;
    // A ruby's base (a column's) as an isolate of the ruby's direction.
    void isolateBase(NodeId ruby, ShownText& base) const;
    void markDrawnDifferently(NodeId node, ShownText& content) const;
    void absorb(NodeId into, NodeId from);
    ShownText& textBefore(NodeId parent, NodeId before);
    void layOut(Row& row, bool atEnd);
    // The element's directionality (the HTML standard's, of its "dir" or its parent's), and
    // the base direction of the paragraphs of it as a block.
    bool rightToLeft(NodeId node) const;
    ShownText::Paragraph paragraphOf(NodeId node) const;
    // Text put into 'parent': the first strong character of an element with "dir=auto" (or
    // a bdi) it stands in, outside the elements with a direction of their own.
    void noteDirection(NodeId parent, std::u16string_view text);
    NodeId directionWaitingFor(NodeId parent) const;
    // An inline element's isolate or override around its shown text, as the rendering
    // section's style sheet gives it (bdo, bdi, output, an element with "dir").
    void isolateInline(NodeId node, ShownText& content) const;
    void handOn(TableLayout& layout, const Row& row, bool atEnd);
    // Colours (HtmlElementColours.h): an element takes those of its place; text is judged
    // in them; a folded child read in other colours than its element's is noted.
    void takeColours(NodeId node, NodeId parent);
    void judgeColours(NodeId parent, std::u16string_view text);
    void noteStaleColours(NodeId node, NodeId child, const Folded& inner);
    void finishLayout(NodeId table);

    HtmlTableEvents& events_;
    std::vector<Node> nodes_;
    std::vector<NodeId> freeNodes_;
    Pool<Folded> folded_;
    Pool<Row> rows_;
    Pool<Select> selects_;
    Pool<TableLayout> layouts_;
    // By node: the name of an element of no known tag; an option's or optgroup's label.
    std::vector<std::u16string> names_;
    std::uint64_t rowOrder_ = 0;
    std::uint32_t serial_ = 0;
    std::size_t liveNodes_ = 0;
    std::size_t mostNodes_ = 0;
    bool quirks_ = false;
    std::size_t cellsFromAbove_ = 0;
    LateDirections late_, preset_;
    std::shared_ptr<const StyleNote> lateStyle_;
    // The page's link colours (its body's); a meta that lets the page be drawn dark, and
    // whether text was read in colours of the page before it.
    LinkColours links_;
    std::shared_ptr<const StyleNote> scheme_;
    bool coloursRead_ = false;
};

}  // namespace html
