/*
 * Builds the page tree from tokenizer callbacks by the HTML tree-construction rules. Each
 * character run, NUL count, tag, comment, doctype and end of file becomes a Token, which dispatch
 * hands either to foreign-content handling or to the handler for the insertion mode in mode_;
 * handlers often change mode_ and run the same token again. All handlers share the stack of open
 * elements, the list of active formatting elements, the template mode stack and head_. Scans are
 * metered by step against a limit scaled to the page length, and refuse records the first reason
 * to stop and halts the tokenizer, after which incoming tokens are dropped.
 */
#include "html/HtmlTreeBuilder.h"

#include <algorithm>
#include <functional>

#include "html/HtmlQuirksMode.h"
#include "html/HtmlTreeBuilderCore.h"

namespace html {

using enum Tag;

namespace {

// Steps over the stack and the list per character of the page, and beyond the page's
// size: far more than any page takes (a real one takes well under one a character).
constexpr std::size_t kStepsPerCharacter = 24;
constexpr std::size_t kStepsBeyond = 4'000'000;

// The tags counted against kMostTableTags in tag(), whether they arrive as start or end tags.
bool isTableTag(Tag tag) { return oneOf(tag, {table, caption, colgroup, col, thead, tbody, tfoot, tr, td, th}); }

}  // namespace

// The work limit grows with the page. For example, a 1,000-character page gets 24 × 1,000 +
// 4,000,000 = 4,024,000 steps.
HtmlTreeBuilder::HtmlTreeBuilder(HtmlPageTree& tree, Encoding encoding, bool encodingCertain, std::size_t pageLength)
    : tree_(tree),
      encoding_(encoding),
      encodingCertain_(encodingCertain),
      workLimit_(kStepsPerCharacter * pageLength + kStepsBeyond) {
    // push refuses once the stack holds kDeepestElements, so this reservation covers every depth
    // the stack can reach.
    stack_.reserve(kDeepestElements + 1);
}

HtmlTreeBuilder::~HtmlTreeBuilder() = default;

// Only the first reason is kept, so a later TooMuchMarkup cannot hide an earlier NewEncoding. The
// tokenizer is stopped on every call, and it may be absent.
void HtmlTreeBuilder::refuse(Stop why) {
    if (stop_ == Stop::None) stop_ = why;
    if (tokenizer_) tokenizer_->stop();
}

// The step that crosses the limit still finishes its work. Loops that must end early check stop_
// themselves.
void HtmlTreeBuilder::step(std::size_t steps) {
    work_ += steps;
    if (work_ > workLimit_) refuse(Stop::TooMuchMarkup);
}

// ---- The tokens ------------------------------------------------------------------------

void HtmlTreeBuilder::characters(std::u16string_view run) {
    // A pending ignoreLineFeed_ drops one leading line feed from this run only. nulls and take
    // clear the flag too, so it acts only when the very next token is characters.
    if (stop_ != Stop::None) return;
    if (ignoreLineFeed_) {
        ignoreLineFeed_ = false;
        if (!run.empty() && run.front() == u'\n') run.remove_prefix(1);
    }
    // Each pass lets the current mode consume a prefix of the run, possibly inserting implied
    // elements or changing mode_. Foreign content is tested again each pass because those
    // insertions change the current node; once it applies, the whole rest of the run goes there.
    while (!run.empty() && stop_ == Stop::None) {
        Token token{Token::Kind::Characters, run};
        if (inForeignContent(token)) {
            foreignContent(token);
            return;
        }
        run = characters(mode_, run);
    }
}

void HtmlTreeBuilder::nulls(std::size_t count) {
    if (stop_ != Stop::None) return;
    ignoreLineFeed_ = false;
    for (std::size_t k = 0; k < count && stop_ == Stop::None; ++k) {
        // Each NUL is first checked against foreign content, where the remaining count becomes
        // replacement characters at once.
        Token token{Token::Kind::Null};
        if (inForeignContent(token)) {
            // Each becomes U+FFFD; more than a cell keeps tell nothing more.
            const std::u16string replacements(std::min<std::size_t>(count - k, 4096), u'\uFFFD');
            insertCharacters(replacements);
            framesetOk_ = false;
            return;
        }
        // Where the rest would be dropped too, one tells all.
        if (k > 0 && (mode_ == Mode::InBody || mode_ == Mode::InCell || mode_ == Mode::InCaption ||
                      mode_ == Mode::InTemplate || mode_ == Mode::InSelect || mode_ == Mode::InSelectInTable ||
                      mode_ == Mode::InTableText || mode_ == Mode::InFrameset || mode_ == Mode::AfterFrameset))
            return;
        // A NUL in a mode before the body can move the mode forward several steps before one drops
        // it (see nullCharacter), so the mode is re-read for each NUL.
        nullCharacter(mode_);
    }
}

// The path for every token but characters and NULs: any such token ends a pending line-feed skip.
void HtmlTreeBuilder::take(Token& token) {
    if (stop_ != Stop::None) return;
    ignoreLineFeed_ = false;
    dispatch(token);
}

void HtmlTreeBuilder::tag(const HtmlTag& tag) {
    // The count is raised before the token is taken, so the tag that passes kMostTableTags is
    // never built.
    if (isTableTag(tag.tag) && ++tableTags_ > kMostTableTags) return refuse(Stop::TooManyTableTags);
    Token token{tag.endTag ? Token::Kind::EndTag : Token::Kind::StartTag};
    token.tag = &tag;
    take(token);
    // The tree keeps its own cell count, checked after each tag has been built.
    if (tree_.tooManyTableCells()) refuse(Stop::TooManyTableTags);
}

void HtmlTreeBuilder::comment() {
    Token token{Token::Kind::Comment};
    take(token);
}

void HtmlTreeBuilder::doctype(const HtmlDoctype& doctype) {
    Token token{Token::Kind::Doctype};
    token.doctype = &doctype;
    take(token);
}

void HtmlTreeBuilder::endOfFile() {
    if (stop_ != Stop::None) return;
    // Set before the final pops, so every popped call made from here on reports the close as
    // caused by the end of the page.
    atEnd_ = true;
    Token token{Token::Kind::EndOfFile};
    dispatch(token);
    // Stop parsing: every element open is closed by the end.
    while (!stack_.empty() && stop_ == Stop::None) pop();
    if (tree_.tooManyTableCells()) refuse(Stop::TooManyTableTags);
}

// True only when the current node is an SVG or MathML element, as CDATA sections are markup only
// in foreign content.
bool HtmlTreeBuilder::cdataAllowed() const { return !stack_.empty() && tree_.ns(current()) != Ns::Html; }

// The tree construction dispatcher: foreign content, or the current insertion mode.
bool HtmlTreeBuilder::inForeignContent(const Token& token) const {
    // An empty stack or end of file always goes to the insertion mode.
    if (stack_.empty() || token.kind == Token::Kind::EndOfFile) return false;
    const NodeId node = current();
    const Ns ns = tree_.ns(node);
    if (ns == Ns::Html) return false;
    const bool characters = token.kind == Token::Kind::Characters || token.kind == Token::Kind::Null;
    const bool start = token.kind == Token::Kind::StartTag;
    // MathML text integration points (mi, mo, mn, ms, mtext) send characters, and start tags other
    // than mglyph and malignmark, to the insertion mode.
    if (ns == Ns::MathMl && oneOf(tree_.tag(node), {mi, mo, mn, ms, mtext})) {
        if (characters) return false;
        if (start && token.tag->tag != mglyph && token.tag->tag != malignmark) return false;
    }
    // An svg start tag inside MathML annotation-xml is handled by the insertion mode.
    if (ns == Ns::MathMl && tree_.tag(node) == annotation_xml && start && token.tag->tag == svg) return false;
    if (tree_.isHtmlIntegrationPoint(node) && (start || characters)) return false;
    return true;
}

void HtmlTreeBuilder::dispatch(Token& token) {
    if (inForeignContent(token))
        foreignContent(token);
    else
        process(mode_, token);
}

// Runs a token under the rules of the given mode, which can differ from mode_ when one mode
// borrows another's rules (beforeHead passing an html start tag to inBody, for instance).
void HtmlTreeBuilder::process(Mode mode, Token& token) {
    if (stop_ != Stop::None) return;
    if (token.kind == Token::Kind::Characters) {
        std::u16string_view run = token.text;
        while (!run.empty() && stop_ == Stop::None) {
            const Mode before = mode_;
            run = characters(mode, run);
            // The run continues under the borrowed mode until a handler changes mode_; after that,
            // the rest follows the new mode.
            if (mode_ != before) mode = mode_;
        }
        return;
    }
    if (token.kind == Token::Kind::Null) return nullCharacter(mode);
    switch (mode) {
        case Mode::Initial:
            return initial(token);
        case Mode::BeforeHtml:
            return beforeHtml(token);
        case Mode::BeforeHead:
            return beforeHead(token);
        case Mode::InHead:
            return inHead(token);
        case Mode::AfterHead:
            return afterHead(token);
        case Mode::InBody:
            return inBody(token);
        case Mode::Text:
            return text(token);
        case Mode::InTable:
            return inTable(token);
        case Mode::InTableText:
            return inTableText(token);
        case Mode::InCaption:
            return inCaption(token);
        case Mode::InColumnGroup:
            return inColumnGroup(token);
        case Mode::InTableBody:
            return inTableBody(token);
        case Mode::InRow:
            return inRow(token);
        case Mode::InCell:
            return inCell(token);
        case Mode::InSelect:
            return inSelect(token);
        case Mode::InSelectInTable:
            return inSelectInTable(token);
        case Mode::InTemplate:
            return inTemplate(token);
        case Mode::AfterBody:
            return afterBody(token);
        case Mode::InFrameset:
            return inFrameset(token);
        case Mode::AfterFrameset:
            return afterFrameset(token);
        case Mode::AfterAfterBody:
            return afterAfterBody(token);
        case Mode::AfterAfterFrameset:
            return afterAfterFrameset(token);
    }
}

// A run of characters (no NUL) in a mode: what is left of it for the mode the insertion
// mode has become.
std::u16string_view HtmlTreeBuilder::characters(Mode mode, std::u16string_view run) {
    const std::size_t blanks = leadingBlanks(run);
    switch (mode) {
        case Mode::Initial:
            if (blanks > 0) return run.substr(blanks);
            quirks_ = true;
            tree_.setQuirksMode(true);
            mode_ = Mode::BeforeHtml;
            return run;
        case Mode::BeforeHtml:
            if (blanks > 0) return run.substr(blanks);
            {
                const NodeId html = tree_.createElement(impliedTag(Tag::html), Ns::Html);
                tree_.insert(html, HtmlPageTree::document());
                push(html);
            }
            mode_ = Mode::BeforeHead;
            return run;
        case Mode::BeforeHead:
            if (blanks > 0) return run.substr(blanks);
            head_ = insertImplied(head);
            tree_.pin(head_);
            mode_ = Mode::InHead;
            return run;
        case Mode::InHead:
        case Mode::AfterHead:
            if (blanks > 0) {
                insertCharacters(run.substr(0, blanks));
                return run.substr(blanks);
            }
            if (mode == Mode::InHead) {
                pop();
                mode_ = Mode::AfterHead;
            } else {
                insertImplied(body);
                mode_ = Mode::InBody;
            }
            return run;
        case Mode::InBody:
        case Mode::InCaption:
        case Mode::InCell:
        case Mode::InTemplate:
            reconstructFormatting();
            insertCharacters(run);
            // Only a non-blank character turns framesetOk_ off.
            if (blanks < run.size()) framesetOk_ = false;
            return {};
        case Mode::Text:
        case Mode::InSelect:
        case Mode::InSelectInTable:
            insertCharacters(run);
            return {};
        case Mode::InTable:
        case Mode::InTableBody:
        case Mode::InRow:
            // When the current node is a table part, the whole run is handed back to be buffered
            // as table text. Otherwise it is inserted by the in-body rules with foster parenting
            // on, which places it before the table rather than inside it.
            if (beginTableText()) return run;
            fosterParenting_ = true;
            characters(Mode::InBody, run);
            fosterParenting_ = false;
            return {};
        case Mode::InTableText: {
            // Nothing is inserted here. The text goes into up to two buffers, one for its normal
            // place and one for the foster-parented place, each created by beginTableText only if
            // the tree keeps text there. tableTextNonBlank_ records whether anything but blanks
            // arrived.
            if (blanks < run.size()) tableTextNonBlank_ = true;
            if (tableTextHere_) tableTextHere_->appendText(run, tree_.lineFeedsIn(appropriatePlace().parent));
            if (tableTextFostered_) {
                fosterParenting_ = true;
                const Place fostered = appropriatePlace();
                fosterParenting_ = false;
                tableTextFostered_->appendText(run, tree_.lineFeedsIn(fostered.parent));
            }
            return {};
        }
        case Mode::InColumnGroup:
            if (blanks > 0) {
                insertCharacters(run.substr(0, blanks));
                return run.substr(blanks);
            }
            // With another element current (such as a template), non-blank characters are dropped
            // one at a time; blanks ahead of the next one are still inserted above.
            if (!currentIs(colgroup)) return run.substr(1);  // ignored
            pop();
            mode_ = Mode::InTable;
            return run;
        case Mode::AfterBody:
        case Mode::AfterAfterBody:
            // Blanks after the body follow the in-body rules while the mode stays; the first
            // non-blank character returns the page to InBody.
            if (blanks > 0) {
                characters(Mode::InBody, run.substr(0, blanks));
                return run.substr(blanks);
            }
            mode_ = Mode::InBody;
            return run;
        case Mode::InFrameset:
        case Mode::AfterFrameset:
        case Mode::AfterAfterFrameset:
            if (blanks > 0) {
                // After the frameset's html end tag, blanks follow the in-body rules; otherwise
                // they are inserted directly.
                if (mode == Mode::AfterAfterFrameset)
                    characters(Mode::InBody, run.substr(0, blanks));
                else
                    insertCharacters(run.substr(0, blanks));
                return run.substr(blanks);
            }
            {
                // Non-blank characters are dropped up to the next blank, which the next pass
                // inserts.
                std::size_t k = 0;
                while (k < run.size() && !isHtmlBlank(run[k])) ++k;
                return run.substr(k);  // ignored
            }
    }
    // Reached only for a Mode outside the cases; the empty result ends the caller's loop.
    return {};
}

// Characters in a table whose current node is a table part are held back until the next
// token ("in table text"); false where they are not.
bool HtmlTreeBuilder::beginTableText() {
    // Table text starts only when the current node is an HTML table, tbody, template, tfoot, thead
    // or tr.
    if (!(tree_.ns(current()) == Ns::Html && oneOf(tree_.tag(current()), {table, tbody, template_, tfoot, thead, tr})))
        return false;
    // The mode table text returns to is kept in originalMode_, the same field Text mode uses.
    originalMode_ = mode_;
    mode_ = Mode::InTableText;
    tableTextNonBlank_ = false;
    tableTextHere_.reset();
    tableTextFostered_.reset();
    // Whether each destination keeps text is decided once, at the start, from the appropriate
    // place with and without foster parenting. Resetting the buffers first keeps the last table
    // text's pending characters out of this one.
    if (tree_.keepsTextIn(appropriatePlace().parent)) tableTextHere_ = std::make_unique<ShownText>();
    fosterParenting_ = true;
    const Place fostered = appropriatePlace();
    fosterParenting_ = false;
    if (tree_.keepsTextIn(fostered.parent)) tableTextFostered_ = std::make_unique<ShownText>();
    return true;
}

void HtmlTreeBuilder::nullCharacter(Mode mode) {
    switch (mode) {
        case Mode::Initial:
        case Mode::BeforeHtml:
        case Mode::BeforeHead:
        case Mode::InHead:
        case Mode::AfterHead:
        case Mode::InColumnGroup:
        case Mode::AfterBody:
        case Mode::AfterAfterBody: {
            // Not a blank: the mode's "anything else", up to the mode that drops it.
            const char16_t nul = 0;
            const Mode before = mode_;
            // In these modes a one-character non-blank run is never inserted: it only moves the
            // mode (and may insert implied elements), or is dropped in InColumnGroup. Whenever the
            // mode moved, the NUL is dispatched again. For example, from Initial it passes through
            // BeforeHtml, BeforeHead, InHead and AfterHead until InBody drops it.
            characters(mode, std::u16string_view(&nul, 1));
            if (mode_ != before && stop_ == Stop::None) {
                Token token{Token::Kind::Null};
                dispatch(token);
            }
            return;
        }
        case Mode::InTable:
        case Mode::InTableBody:
        case Mode::InRow:
            // beginTableText may switch to table text, but the NUL itself is never buffered.
            beginTableText();
            return;  // dropped, in table text or through "in body"
        default:
            return;  // dropped: in body, in a cell, a select, table text, framesets
    }
}

// ---- The stack of open elements ----------------------------------------------------------

void HtmlTreeBuilder::push(NodeId node) {
    // At the depth limit the node is not pushed, though insertElement has already put it into the
    // tree, and the build stops.
    if (stack_.size() >= kDeepestElements) return refuse(Stop::TooDeep);
    stack_.push_back(node);
    tree_.pushed(node);
}

void HtmlTreeBuilder::pop() {
    // Popping an empty stack does nothing.
    if (stack_.empty()) return;
    const NodeId node = stack_.back();
    stack_.pop_back();
    tree_.popped(node, atEnd_);
}

// Pops up to and including the topmost HTML element with the tag. With none on the stack it
// empties the stack, so callers check scope first.
void HtmlTreeBuilder::popUntil(Tag tag) {
    while (!stack_.empty()) {
        const bool found = tree_.isHtml(current(), tag);
        pop();
        if (found) return;
    }
}

void HtmlTreeBuilder::popUntilOneOf(std::initializer_list<Tag> tags) {
    while (!stack_.empty()) {
        const bool found = tree_.ns(current()) == Ns::Html && oneOf(tree_.tag(current()), tags);
        pop();
        if (found) return;
    }
}

// Searches from the top and returns the stack's size when the node is not on it.
std::size_t HtmlTreeBuilder::positionOf(NodeId node) const {
    for (std::size_t k = stack_.size(); k > 0; --k)
        if (stack_[k - 1] == node) return k - 1;
    return stack_.size();
}

// Removes the node wherever it sits, not only at the top. The charge covers the elements above it;
// for example, a node at index 3 of a five-element stack costs 3 steps.
void HtmlTreeBuilder::removeFromStack(NodeId node) {
    const std::size_t at = positionOf(node);
    step(stack_.size() - at + 1);
    if (at >= stack_.size()) return;
    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(at));
    tree_.popped(node, atEnd_);
}

bool HtmlTreeBuilder::hasInScope(Tag tag, Scope scope) { return hasInScope({tag}, scope); }

// Walks down from the top. A match is tested before the boundary, so an element that is both (a
// table sought in table scope) is found. Returns the index of the match, or the size when a
// boundary or the bottom comes first. For example, on a six-element stack with a match at index 4,
// two elements are visited, three steps are charged and 4 is returned.
std::size_t HtmlTreeBuilder::searchStack(const std::function<bool(NodeId, Ns, Tag)>& found,
                                         const std::function<bool(Ns, Tag)>& stops) {
    std::size_t k = stack_.size();
    for (; k > 0; --k) {
        const NodeId node = stack_[k - 1];
        const Ns ns = tree_.ns(node);
        const Tag t = tree_.tag(node);
        if (found(node, ns, t)) break;
        if (stops(ns, t)) {
            k = 0;
            break;
        }
    }
    step(stack_.size() - k + 1);
    return k == 0 ? stack_.size() : k - 1;
}

bool HtmlTreeBuilder::hasInScope(std::initializer_list<Tag> tags, Scope scope) {
    return searchStack([&](NodeId, Ns ns, Tag t) { return ns == Ns::Html && oneOf(t, tags); },
                       [&](Ns ns, Tag t) { return endsScope(scope, ns, t); }) < stack_.size();
}

bool HtmlTreeBuilder::hasNodeInScope(NodeId target, Scope scope) {
    return searchStack([&](NodeId node, Ns, Tag) { return node == target; },
                       [&](Ns ns, Tag t) { return endsScope(scope, ns, t); }) < stack_.size();
}

// Ignores scope: any open element with the tag counts.
bool HtmlTreeBuilder::onStack(Tag tag) const {
    for (const NodeId node : stack_)
        if (tree_.isHtml(node, tag)) return true;
    return false;
}

void HtmlTreeBuilder::generateImpliedEndTags(Tag except, bool thoroughly) {
    // The element with tag 'except' is never popped. 'thoroughly' picks the larger set of tags
    // with implied end tags.
    while (!stack_.empty() && tree_.ns(current()) == Ns::Html && tree_.tag(current()) != except &&
           hasImpliedEndTag(tree_.tag(current()), thoroughly))
        pop();
}

void HtmlTreeBuilder::closeP() {
    generateImpliedEndTags(p);
    popUntil(p);
}

void HtmlTreeBuilder::closeParagraphInButtonScope() {
    if (hasInScope(p, Scope::Button)) closeP();
}

bool HtmlTreeBuilder::closeInScope(Tag tag, Scope scope) {
    // False, with nothing popped, when the element is not in scope.
    if (!hasInScope(tag, scope)) return false;
    popUntil(tag);
    resetInsertionMode();
    return true;
}

void HtmlTreeBuilder::clearStackBackTo(std::initializer_list<Tag> tags) {
    while (!stack_.empty() && !(tree_.ns(current()) == Ns::Html && oneOf(tree_.tag(current()), tags))) pop();
}

// Walks down from the current node to choose mode_. The bottom element ('last') gets no table-cell
// or head mode, and a non-HTML element at the bottom leads to InBody.
void HtmlTreeBuilder::resetInsertionMode() {
    step(stack_.size());
    for (std::size_t k = stack_.size(); k > 0; --k) {
        const NodeId node = stack_[k - 1];
        const bool last = k == 1;
        if (tree_.ns(node) != Ns::Html) {
            if (last) break;
            continue;
        }
        switch (tree_.tag(node)) {
            case select:
                // A select inside a table, with no template between them on the stack, uses the
                // select-in-table rules.
                if (!last)
                    for (std::size_t a = k - 1; a > 0; --a) {
                        const NodeId ancestor = stack_[a - 1];
                        if (tree_.isHtml(ancestor, template_)) break;
                        if (tree_.isHtml(ancestor, table)) {
                            mode_ = Mode::InSelectInTable;
                            return;
                        }
                    }
                mode_ = Mode::InSelect;
                return;
            case td:
            case th:
                if (last) break;
                mode_ = Mode::InCell;
                return;
            case template_:
                // A template resumes the mode on top of templateModes_.
                mode_ = templateModes_.empty() ? Mode::InBody : templateModes_.back();
                return;
            case head:
                if (last) break;
                mode_ = Mode::InHead;
                return;
            case html:
                // Which mode follows html depends only on whether a head was ever made.
                mode_ = head_ == kNoNode ? Mode::BeforeHead : Mode::AfterHead;
                return;
            default:
                // The elements whose mode is theirs alone.
                static constexpr std::pair<Tag, Mode> kModes[] = {
                    {tr, Mode::InRow},           {tbody, Mode::InTableBody},    {thead, Mode::InTableBody},
                    {tfoot, Mode::InTableBody},  {caption, Mode::InCaption},    {colgroup, Mode::InColumnGroup},
                    {table, Mode::InTable},      {body, Mode::InBody},          {frameset, Mode::InFrameset}};
                for (const auto& [element, mode] : kModes)
                    if (tree_.tag(node) == element) {
                        mode_ = mode;
                        return;
                    }
                break;
        }
        if (last) break;
    }
    // Reached when no element on the stack names a mode.
    mode_ = Mode::InBody;
}

// ---- Inserting ---------------------------------------------------------------------------

HtmlTreeBuilder::Place HtmlTreeBuilder::appropriatePlace(NodeId overrideTarget) const {
    const NodeId target = overrideTarget != kNoNode ? overrideTarget : current();
    // Foster parenting applies only when the target is an HTML table, tbody, tfoot, thead or tr.
    if (fosterParenting_ && tree_.ns(target) == Ns::Html && oneOf(tree_.tag(target), {table, tbody, tfoot, thead, tr})) {
        std::size_t lastTemplate = stack_.size(), lastTable = stack_.size();
        // Both searches run from the top, so each keeps the highest index for its tag.
        for (std::size_t k = stack_.size(); k > 0; --k) {
            if (lastTemplate == stack_.size() && tree_.isHtml(stack_[k - 1], template_)) lastTemplate = k - 1;
            if (lastTable == stack_.size() && tree_.isHtml(stack_[k - 1], table)) lastTable = k - 1;
        }
        // A template above the last table takes the content as its own child.
        if (lastTemplate < stack_.size() && (lastTable == stack_.size() || lastTemplate > lastTable))
            return {stack_[lastTemplate], kNoNode};
        // With no table on the stack, the bottom element takes the content.
        if (lastTable == stack_.size()) return {stack_.front(), kNoNode};
        const NodeId table = stack_[lastTable];
        // A table with a parent gets the content just before it, in that parent; a table that has
        // no parent sends it to the element beneath the table on the stack.
        if (tree_.parent(table) != kNoNode) return {tree_.parent(table), table};
        return {stack_[lastTable - 1], kNoNode};
    }
    return {target, kNoNode};
}

NodeId HtmlTreeBuilder::insertElement(const HtmlTag& tag, Ns ns) {
    // The element joins the tree before it is pushed, so a push refused for depth leaves it in the
    // tree but not open.
    const Place place = appropriatePlace();
    const NodeId node = tree_.createElement(tag, ns);
    tree_.insert(node, place.parent, place.before);
    push(node);
    return node;
}

NodeId HtmlTreeBuilder::insertImplied(Tag tag) { return insertElement(impliedTag(tag)); }

void HtmlTreeBuilder::insertCharacters(std::u16string_view run) {
    // With no open element, characters have nowhere to go and are dropped.
    if (stack_.empty()) return;
    const Place place = appropriatePlace();
    tree_.insertText(place.parent, place.before, run);
}

void HtmlTreeBuilder::rawTextElement(const HtmlTag& tag, HtmlTokenizer::TextState state) {
    insertElement(tag);
    // The tokenizer switches to reading raw text, and the Text mode returns to originalMode_ at
    // the next end tag or at the end of the page.
    if (tokenizer_) tokenizer_->switchTo(state);
    originalMode_ = mode_;
    mode_ = Mode::Text;
}

// A <meta> naming the page's encoding ("change the encoding"), read while the encoding
// is tentative.
void HtmlTreeBuilder::metaEncoding(const HtmlTag& tag) {
    // A certain encoding, from a header or a byte order mark for instance, is never changed here.
    if (encodingCertain_) return;
    std::optional<std::u16string_view> label;
    if (tag.has[HtmlTag::Charset])
        label = tag.values[HtmlTag::Charset];
    else if (tag.valueIs(HtmlTag::HttpEquiv, u"content-type") && tag.has[HtmlTag::Content])
        label = charsetOfMetaContent(tag.values[HtmlTag::Content]);
    // A label that names no known encoding changes nothing and leaves the encoding tentative.
    const std::optional<Encoding> named = label ? encodingForLabel(*label) : std::nullopt;
    if (!named) return;
    // A page read as UTF-16 keeps that encoding, though the meta still makes it certain.
    if (encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be) {
        encodingCertain_ = true;
        return;
    }
    Encoding encoding = *named;
    // A meta naming UTF-16 means UTF-8, and x-user-defined means windows-1252.
    if (encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be) encoding = Encoding::Utf8;
    if (encoding == Encoding::UserDefined) encoding = Encoding::Windows1252;
    encodingCertain_ = true;
    // Naming the encoding already in use only makes it certain.
    if (encoding == encoding_) return;
    newEncoding_ = encoding;
    // A label is ASCII (any other text names no encoding).
    newEncodingLabel_.assign(label->begin(), label->end());
    // The build stops with newEncoding_ and its label recorded.
    refuse(Stop::NewEncoding);
}

// ---- The list of active formatting elements ---------------------------------------------

namespace {

// Multiplies and XORs each code unit into the hash, with a separator mixed in after every name and
// every value. This way, the pairs ("ab", "c") and ("a", "bc") give different inputs.
std::size_t hashOf(const std::vector<std::pair<std::u16string, std::u16string>>& attributes) {
    std::size_t h = 1469598103934665603ull;
    for (const auto& [name, value] : attributes) {
        for (const char16_t c : name) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0x3D) * 1099511628211ull;
        for (const char16_t c : value) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0x20) * 1099511628211ull;
    }
    return h;
}

}  // namespace

// The entry keeps its own attribute list, sorted so that two tags with the same attributes in
// another order compare equal. The hash lets most non-matching entries be rejected without
// comparing the lists.
void HtmlTreeBuilder::pushFormatting(NodeId node, const HtmlTag& tag) {
    Entry entry;
    entry.node = node;
    entry.tag = tag.tag;
    entry.hidden = tag.displayNone();  // until-found changes nothing of an inline box
    entry.unreadAttribute = tag.unreadAttribute;
    auto attributes = std::make_shared<Attributes>();
    if (tag.attributes) {
        for (const HtmlAttribute& a : *tag.attributes) attributes->emplace_back(a.name, a.value);
        std::sort(attributes->begin(), attributes->end());
    }
    entry.attributesHash = hashOf(*attributes);
    entry.attributes = std::move(attributes);
    // The Noah's Ark clause: three of the same after the last marker at most.
    std::size_t same = 0, earliest = formatting_.size();
    std::size_t steps = 0;
    // Counts matches from the end back to the last marker; 'earliest' ends at the lowest index
    // matched. For example, with matches at indexes 2, 5 and 7 above a marker at 1, same is 3 and
    // the entry at 2 is removed before the new one is added.
    for (std::size_t k = formatting_.size(); k > 0; --k) {
        ++steps;
        const Entry& other = formatting_[k - 1];
        if (other.marker) break;
        if (other.tag == entry.tag && other.attributesHash == entry.attributesHash &&
            *other.attributes == *entry.attributes) {
            ++same;
            earliest = k - 1;
        }
    }
    step(steps);
    if (same >= 3) removeFromFormatting(earliest);
    formatting_.push_back(std::move(entry));
    // The tree is told which elements are in the list, and each removal clears the mark again.
    tree_.setInFormattingList(node, true);
}

void HtmlTreeBuilder::pushMarker() {
    Entry marker;
    marker.marker = true;
    formatting_.push_back(std::move(marker));
}

void HtmlTreeBuilder::removeFromFormatting(std::size_t index) {
    const NodeId node = formatting_[index].node;
    formatting_.erase(formatting_.begin() + static_cast<std::ptrdiff_t>(index));
    // The charge covers the entries shifted down by the erase.
    step(formatting_.size() - index + 1);
    if (node != kNoNode) tree_.setInFormattingList(node, false);
}

std::size_t HtmlTreeBuilder::formattingIndexOf(NodeId node) const {
    // Searches the whole list, across markers, and returns its size when the node is not in it.
    for (std::size_t k = formatting_.size(); k > 0; --k)
        if (!formatting_[k - 1].marker && formatting_[k - 1].node == node) return k - 1;
    return formatting_.size();
}

void HtmlTreeBuilder::clearFormattingToMarker() {
    // Removes entries up to and including the last marker, or every entry if there is no marker.
    while (!formatting_.empty()) {
        const bool marker = formatting_.back().marker;
        removeFromFormatting(formatting_.size() - 1);
        if (marker) return;
    }
}

// A copy of the formatting element of the entry, as the tree construction makes them: its
// tag, "hidden", its "dir", "style", "color" and "href" (which the rendering reads), and the
// first of its attributes the reader does not read.
NodeId HtmlTreeBuilder::copyOf(const Entry& entry) {
    // The lookup relies on the list being sorted by pushFormatting. lower_bound finds the first
    // pair with the name, so for a repeated name the smallest value in sort order wins.
    const auto valueOf = [&entry](const char16_t* name) -> const std::u16string* {
        if (!entry.attributes) return nullptr;
        const auto at = std::lower_bound(entry.attributes->begin(), entry.attributes->end(), name,
                                         [](const auto& attribute, const char16_t* n) { return attribute.first < n; });
        return at != entry.attributes->end() && at->first == name ? &at->second : nullptr;
    };
    return tree_.createFormattingElement(entry.tag, entry.hidden, valueOf(u"dir"), valueOf(u"style"),
                                         valueOf(u"color"), valueOf(u"href"), entry.unreadAttribute);
}

void HtmlTreeBuilder::reconstructFormatting() {
    if (formatting_.empty()) return;
    const auto open = [this](const Entry& entry) { return entry.marker || tree_.isOnStack(entry.node); };
    // Nothing to do when the last entry is a marker or its element is still open.
    if (formatting_.back().marker || open(formatting_.back())) return;
    std::size_t k = formatting_.size() - 1;
    step(formatting_.size() * 2);
    while (k > 0 && !open(formatting_[k - 1])) --k;
    for (; k < formatting_.size() && stop_ == Stop::None; ++k) {
        Entry& entry = formatting_[k];
        const Place place = appropriatePlace();
        const NodeId copy = copyOf(entry);
        tree_.insert(copy, place.parent, place.before);
        push(copy);
        step(1);
        const NodeId old = entry.node;
        entry.node = copy;
        tree_.setInFormattingList(copy, true);
        // The entry now points at the copy, and the element it replaced leaves the list.
        if (old != kNoNode) tree_.setInFormattingList(old, false);
    }
}

// The adoption agency algorithm for the end tag (or the <a> or <nobr> start tag) 'tag'.
// False when the token is to be taken as "any other end tag".
bool HtmlTreeBuilder::adoptionAgency(const HtmlTag& tag) {
    const Tag subject = tag.tag;
    // A current node with the subject tag that is not in the list is simply closed.
    if (tree_.isHtml(current(), subject) && formattingIndexOf(current()) == formatting_.size()) {
        pop();
        return true;
    }
    // The outer loop runs at most eight times, and it also ends once the build has been stopped.
    for (int outer = 0; outer < 8 && stop_ == Stop::None; ++outer) {
        std::size_t f = formatting_.size();
        for (std::size_t k = formatting_.size(); k > 0; --k) {
            // Only entries after the last marker are searched.
            if (formatting_[k - 1].marker) break;
            if (formatting_[k - 1].tag == subject) {
                f = k - 1;
                break;
            }
        }
        step(formatting_.size() + 1);
        if (f == formatting_.size()) return false;
        const NodeId formattingElement = formatting_[f].node;
        const std::size_t fePosition = positionOf(formattingElement);
        step(stack_.size());
        // A formatting element that is no longer open just leaves the list.
        if (fePosition == stack_.size()) {
            removeFromFormatting(f);
            return true;
        }
        // Out of scope, the token is ignored but still counts as handled.
        if (!hasNodeInScope(formattingElement, Scope::Default)) return true;
        std::size_t furthest = stack_.size();
        // The furthest block is the lowest special element above the formatting element on the
        // stack.
        for (std::size_t k = fePosition + 1; k < stack_.size(); ++k) {
            if (isSpecial(tree_.ns(stack_[k]), tree_.tag(stack_[k]))) {
                furthest = k;
                break;
            }
        }
        step(stack_.size() - fePosition);
        // With no special element above it, every element from the formatting element up is popped
        // and its entry removed.
        if (furthest == stack_.size()) {
            while (stack_.size() > fePosition) pop();
            removeFromFormatting(formattingIndexOf(formattingElement));
            return true;
        }
        const NodeId furthestBlock = stack_[furthest];
        const NodeId commonAncestor = stack_[fePosition - 1];
        std::size_t bookmark = f;
        NodeId lastNode = furthestBlock;
        std::size_t nodePosition = furthest;
        // Walks down the stack from the furthest block to the formatting element. Elements not in
        // the list are taken off the stack. After the third pass, list entries are removed too, so
        // they are also taken off.
        for (int inner = 1;; ++inner) {
            --nodePosition;
            NodeId node = stack_[nodePosition];
            if (node == formattingElement) break;
            std::size_t entry = formattingIndexOf(node);
            step(formatting_.size());
            if (inner > 3 && entry < formatting_.size()) {
                removeFromFormatting(entry);
                // The bookmark stays on the same entry when an entry before it is erased.
                if (entry < bookmark) --bookmark;
                entry = formatting_.size();
            }
            if (entry == formatting_.size()) {
                stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(nodePosition));
                step(stack_.size());
                tree_.popped(node, atEnd_);
                continue;
            }
            // Each remaining formatting element is replaced by a copy, in both the list and the
            // stack, and the chain built so far is moved inside it.
            const NodeId copy = copyOf(formatting_[entry]);
            formatting_[entry].node = copy;
            tree_.setInFormattingList(copy, true);
            stack_[nodePosition] = copy;
            tree_.pushed(copy);
            tree_.popped(node, atEnd_);
            tree_.setInFormattingList(node, false);
            node = copy;
            // The bookmark moves to just after the first entry replaced, when the chain holds only
            // the furthest block.
            if (lastNode == furthestBlock) bookmark = entry + 1;
            tree_.insert(lastNode, node);
            lastNode = node;
        }
        // The chain's top goes where the common ancestor would take content, with foster parenting
        // if it is on.
        const Place place = appropriatePlace(commonAncestor);
        tree_.insert(lastNode, place.parent, place.before);
        const std::size_t fe = formattingIndexOf(formattingElement);
        // A new copy of the formatting element takes all of the furthest block's children, then
        // becomes its only child.
        const NodeId copy = copyOf(formatting_[fe]);
        tree_.moveChildren(furthestBlock, copy);
        tree_.insert(copy, furthestBlock);
        Entry moved = formatting_[fe];
        moved.node = copy;
        formatting_.erase(formatting_.begin() + static_cast<std::ptrdiff_t>(fe));
        if (fe < bookmark) --bookmark;
        // The entry moves to the bookmark, clamped to the list's end.
        formatting_.insert(formatting_.begin() + static_cast<std::ptrdiff_t>(std::min(bookmark, formatting_.size())),
                           std::move(moved));
        tree_.setInFormattingList(copy, true);
        // On the stack the formatting element is replaced by its copy, placed just above the
        // furthest block. The positions are searched again because the inner loop erased elements.
        const std::size_t feNow = positionOf(formattingElement);
        stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(feNow));
        const std::size_t furthestNow = positionOf(furthestBlock);
        stack_.insert(stack_.begin() + static_cast<std::ptrdiff_t>(furthestNow + 1), copy);
        step(stack_.size() * 2 + formatting_.size());
        tree_.pushed(copy);
        tree_.popped(formattingElement, atEnd_);
        tree_.setInFormattingList(formattingElement, false);
    }
    return true;
}

// ---- The modes before the body ------------------------------------------------------------

void HtmlTreeBuilder::initial(Token& token) {
    // Comments before the doctype are dropped, not added to the tree.
    if (token.kind == Token::Kind::Comment) return;
    if (token.kind == Token::Kind::Doctype) {
        quirks_ = isQuirksDoctype(*token.doctype);
        tree_.setQuirksMode(quirks_);
        mode_ = Mode::BeforeHtml;
        return;
    }
    // Any other token makes the page quirky and is reprocessed in BeforeHtml.
    quirks_ = true;
    tree_.setQuirksMode(true);
    mode_ = Mode::BeforeHtml;
    process(mode_, token);
}

void HtmlTreeBuilder::beforeHtml(Token& token) {
    if (token.kind == Token::Kind::Doctype || token.kind == Token::Kind::Comment) return;
    if (token.isStart(html)) {
        const NodeId node = tree_.createElement(*token.tag, Ns::Html);
        tree_.insert(node, HtmlPageTree::document());
        push(node);
        mode_ = Mode::BeforeHead;
        return;
    }
    // End tags other than head, body, html and br are ignored; anything else first gets an implied
    // html element.
    if (token.kind == Token::Kind::EndTag && !oneOf(token.tag->tag, {head, body, html, br})) return;
    const NodeId node = tree_.createElement(impliedTag(html), Ns::Html);
    tree_.insert(node, HtmlPageTree::document());
    push(node);
    mode_ = Mode::BeforeHead;
    process(mode_, token);
}

void HtmlTreeBuilder::beforeHead(Token& token) {
    if (token.kind == Token::Kind::Doctype || token.kind == Token::Kind::Comment) return;
    if (token.isStart(html)) return inBody(token);
    if (token.isStart(head)) {
        head_ = insertElement(*token.tag);
        tree_.pin(head_);
        mode_ = Mode::InHead;
        return;
    }
    // End tags other than head, body, html and br are ignored; anything else first gets an implied
    // head.
    if (token.kind == Token::Kind::EndTag && !oneOf(token.tag->tag, {head, body, html, br})) return;
    head_ = insertImplied(head);
    tree_.pin(head_);
    mode_ = Mode::InHead;
    process(mode_, token);
}

void HtmlTreeBuilder::inHead(Token& token) {
    if (token.kind == Token::Kind::Doctype || token.kind == Token::Kind::Comment) return;
    if (token.isStart(html)) return inBody(token);
    // These elements have no content, so each is closed as soon as it is opened.
    if (token.isStartOf({base, basefont, bgsound, link})) {
        insertElement(*token.tag);
        pop();
        return;
    }
    if (token.isStart(meta)) {
        insertElement(*token.tag);
        pop();
        // Runs after the meta has been inserted and closed, so a stop for a new encoding leaves
        // the meta in the tree.
        metaEncoding(*token.tag);
        return;
    }
    if (token.isStart(title)) return rawTextElement(*token.tag, HtmlTokenizer::TextState::RcData);
    // With scripting enabled, as a browser: noscript holds raw text.
    if (token.isStartOf({noscript, noframes, style}))
        return rawTextElement(*token.tag, HtmlTokenizer::TextState::RawText);
    if (token.isStart(script)) return rawTextElement(*token.tag, HtmlTokenizer::TextState::ScriptData);
    if (token.isEnd(head)) {
        pop();
        mode_ = Mode::AfterHead;
        return;
    }
    if (token.isStart(template_)) {
        // A declarative shadow root ("shadowrootmode" open or closed) on the adjusted current
        // node, when that is not the topmost element and can host one (the DOM standard's
        // "attach a shadow root": a valid shadow host name, no shadow root yet); else a plain
        // template. Either way the content is inert here: a shadow tree is drawn in place of
        // its host's children, which the reader does not lay out (HtmlPageTree::attachShadowRoot).
        const HtmlTag& tag = *token.tag;
        const NodeId host = current();
        const bool declarative =
            (tag.valueIs(HtmlTag::ShadowRootMode, u"open") || tag.valueIs(HtmlTag::ShadowRootMode, u"closed")) &&
            !stack_.empty() && host != stack_.front() && tree_.canHostShadowRoot(host);
        insertElement(tag);
        if (declarative) tree_.attachShadowRoot(host);
        // The marker keeps formatting elements opened inside the template from being rebuilt
        // outside it.
        pushMarker();
        framesetOk_ = false;
        mode_ = Mode::InTemplate;
        templateModes_.push_back(Mode::InTemplate);
        return;
    }
    if (token.isEnd(template_)) {
        // An end template tag with no template open is ignored.
        if (!onStack(template_)) return;
        generateImpliedEndTags(Tag::Count, true);
        popUntil(template_);
        clearFormattingToMarker();
        if (!templateModes_.empty()) templateModes_.pop_back();
        resetInsertionMode();
        return;
    }
    // A second head start tag is ignored; other end tags but body, html and br are ignored, and
    // anything else closes the head and is reprocessed.
    if (token.isStart(head)) return;
    if (token.kind == Token::Kind::EndTag && !oneOf(token.tag->tag, {body, html, br})) return;
    pop();
    mode_ = Mode::AfterHead;
    process(mode_, token);
}

void HtmlTreeBuilder::afterHead(Token& token) {
    if (token.kind == Token::Kind::Doctype || token.kind == Token::Kind::Comment) return;
    if (token.isStart(html)) return inBody(token);
    if (token.isStart(body)) {
        insertElement(*token.tag);
        framesetOk_ = false;
        mode_ = Mode::InBody;
        return;
    }
    if (token.isStart(frameset)) {
        insertElement(*token.tag);
        mode_ = Mode::InFrameset;
        return;
    }
    // A head element after the head is built inside the head. The head is pushed only for this
    // token and then taken out wherever it now sits. For example, a title leaves its own element
    // above the head, in Text mode, and the head is removed from beneath it.
    if (token.kind == Token::Kind::StartTag && belongsInHead(token.tag->tag)) {
        // Without a head element there is nowhere to put it, so the tag is dropped.
        if (head_ == kNoNode) return;
        push(head_);
        inHead(token);
        removeFromStack(head_);
        return;
    }
    if (token.isEnd(template_)) return inHead(token);
    if (token.isStart(head)) return;
    if (token.kind == Token::Kind::EndTag && !oneOf(token.tag->tag, {body, html, br})) return;
    insertImplied(body);
    mode_ = Mode::InBody;
    process(mode_, token);
}

void HtmlTreeBuilder::text(Token& token) {
    // At the end of the page, the raw-text element is closed and the token goes on to the mode
    // that opened it.
    if (token.kind == Token::Kind::EndOfFile) {
        pop();
        mode_ = originalMode_;
        return process(mode_, token);
    }
    // Any end tag closes the raw-text element. Characters do not reach here: they take the Text
    // branch of characters.
    if (token.kind == Token::Kind::EndTag) {
        pop();
        mode_ = originalMode_;
    }
}

// ---- The modes after the body -------------------------------------------------------------

void HtmlTreeBuilder::afterBody(Token& token) {
    if (token.kind == Token::Kind::Doctype || token.kind == Token::Kind::Comment) return;
    if (token.isStart(html)) return inBody(token);
    if (token.isEnd(html)) {
        mode_ = Mode::AfterAfterBody;
        return;
    }
    // The end of the page ends nothing more here.
    if (token.kind == Token::Kind::EndOfFile) return;
    mode_ = Mode::InBody;
    process(mode_, token);
}

void HtmlTreeBuilder::inFrameset(Token& token) {
    if (token.kind == Token::Kind::Doctype || token.kind == Token::Kind::Comment) return;
    if (token.isStart(html)) return inBody(token);
    if (token.isStart(frameset)) {
        insertElement(*token.tag);
        return;
    }
    if (token.isEnd(frameset)) {
        // Only the bottom element would be a frameset's parent when html is current, so the tag is
        // ignored.
        if (currentIs(html)) return;
        pop();
        // Leaving the outermost frameset moves on to AfterFrameset; nested framesets stay in
        // InFrameset.
        if (!currentIs(frameset)) mode_ = Mode::AfterFrameset;
        return;
    }
    if (token.isStart(frame)) {
        insertElement(*token.tag);
        pop();
        return;
    }
    if (token.isStart(noframes)) return inHead(token);
}

void HtmlTreeBuilder::afterFrameset(Token& token) {
    if (token.kind == Token::Kind::Doctype || token.kind == Token::Kind::Comment) return;
    if (token.isStart(html)) return inBody(token);
    if (token.isEnd(html)) {
        mode_ = Mode::AfterAfterFrameset;
        return;
    }
    if (token.isStart(noframes)) return inHead(token);
}

void HtmlTreeBuilder::afterAfterBody(Token& token) {
    if (token.kind == Token::Kind::Comment || token.kind == Token::Kind::EndOfFile) return;
    // A doctype or an html start tag this late follows the in-body rules; anything else reopens
    // the body.
    if (token.kind == Token::Kind::Doctype || token.isStart(html)) return inBody(token);
    mode_ = Mode::InBody;
    process(mode_, token);
}

void HtmlTreeBuilder::afterAfterFrameset(Token& token) {
    if (token.kind == Token::Kind::Comment || token.kind == Token::Kind::EndOfFile) return;
    if (token.kind == Token::Kind::Doctype || token.isStart(html)) return inBody(token);
    // After the frameset, only noframes is still built; other tags are dropped.
    if (token.isStart(noframes)) return inHead(token);
}

}  // namespace html
