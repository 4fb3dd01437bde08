// The "in body" insertion mode of the tree construction (HtmlTreeBuilder.h).
#include "html/HtmlTreeBuilder.h"
#include "html/HtmlTreeBuilderCore.h"

namespace html {

using enum Tag;

// Character runs go through characters(Mode::InBody, ...). Null characters, comments and doctypes
// are dropped here and leave nothing in the tree. End of file is passed on to inTemplate while any
// template mode is open; otherwise nothing more is done.
void HtmlTreeBuilder::inBody(Token& token) {
    switch (token.kind) {
        case Token::Kind::Characters:
            characters(Mode::InBody, token.text);
            return;
        case Token::Kind::Null:
        case Token::Kind::Comment:
        case Token::Kind::Doctype:
            return;
        case Token::Kind::EndOfFile:
            if (!templateModes_.empty()) return inTemplate(token);
            return;  // stop parsing
        case Token::Kind::StartTag:
            return inBodyStartTag(token);
        case Token::Kind::EndTag:
            return inBodyEndTag(token);
    }
}

// The grouped tests run before the switch, so a tag caught by belongsInHead,
// opensBlockAfterParagraph, isHeading, isTablePart or the formatting test never reaches its case.
// a and nobr are left out of the formatting test because they need their own handling below.
void HtmlTreeBuilder::inBodyStartTag(Token& token) {
    const HtmlTag& tag = *token.tag;
    if (belongsInHead(tag.tag)) return inHead(token);
    if (opensBlockAfterParagraph(tag.tag)) {
        closeParagraphInButtonScope();
        insertElement(tag);
        return;
    }
    if (isHeading(tag.tag)) {
        closeParagraphInButtonScope();
        // A heading opened right inside another closes it first: <h1>a<h2>b makes the h2 a sibling
        // of the h1. Only the current node is checked.
        if (tree_.ns(current()) == Ns::Html && isHeading(tree_.tag(current()))) pop();
        insertElement(tag);
        return;
    }
    // Table parts, frame and head start tags have no place in body and are dropped.
    if (isTablePart(tag.tag) || tag.tag == frame || tag.tag == head) return;
    if (isFormatting(tag.tag) && tag.tag != a && tag.tag != nobr) {
        reconstructFormatting();
        // insertElement returns the new node, and that node is also recorded in the formatting
        // list so it can be reconstructed later.
        pushFormatting(insertElement(tag), tag);
        return;
    }
    switch (tag.tag) {
        case html:
            // Inside a template an <html> start tag is ignored. Otherwise its attributes are added
            // to stack_.front(), the html element. The empty check keeps front() valid.
            if (onStack(template_)) return;
            // hidden (until-found too: the content of a block is skipped) or a popover: nothing shown.
            if ((tag.hidden || tag.popover) && !stack_.empty()) tree_.addHidden(stack_.front());
            if (tag.has[HtmlTag::Dir] && !stack_.empty()) tree_.addDirection(stack_.front(), tag.values[HtmlTag::Dir]);
            if (tag.has[HtmlTag::Style] && !stack_.empty()) tree_.addStyle(stack_.front(), tag.values[HtmlTag::Style]);
            if (!tag.unreadAttribute.empty() && !stack_.empty())
                tree_.addUnreadAttribute(stack_.front(), tag.unreadAttribute);
            return;
        case body:
            // A second <body> only merges its attributes into the body already open, which must be
            // stack_[1], and only when no template is open. It also clears frameset-ok.
            if (stack_.size() < 2 || !tree_.isHtml(stack_[1], body) || onStack(template_)) return;
            framesetOk_ = false;
            if (tag.hidden || tag.popover) tree_.addHidden(stack_[1]);
            if (tag.has[HtmlTag::Dir]) tree_.addDirection(stack_[1], tag.values[HtmlTag::Dir]);
            if (tag.has[HtmlTag::Style]) tree_.addStyle(stack_[1], tag.values[HtmlTag::Style]);
            if (!tag.unreadAttribute.empty()) tree_.addUnreadAttribute(stack_[1], tag.unreadAttribute);
            tree_.addColours(stack_[1], tag);
            return;
        case frameset:
            // A frameset replaces the body only while frameset-ok still holds. The body is taken
            // out of the tree, and the stack is popped down to the html element before the
            // frameset is inserted.
            if (stack_.size() < 2 || !tree_.isHtml(stack_[1], body) || !framesetOk_) return;
            tree_.remove(stack_[1]);
            while (stack_.size() > 1) pop();
            insertElement(tag);
            mode_ = Mode::InFrameset;
            return;
        case pre:
        case listing:
            closeParagraphInButtonScope();
            insertElement(tag);
            // A line feed right after <pre> or <listing> is skipped.
            ignoreLineFeed_ = true;
            framesetOk_ = false;
            return;
        case form: {
            // Inside a template the form pointer is neither checked nor set. formSerial_ records
            // the node's serial so that the end tag can tell whether form_ still names the same
            // node.
            const bool templated = onStack(template_);
            if (form_ != kNoNode && !templated) return;
            closeParagraphInButtonScope();
            const NodeId node = insertElement(tag);
            if (!templated) {
                form_ = node;
                formSerial_ = tree_.serial(node);
            }
            return;
        }
        case li:
        case dd:
        case dt: {
            framesetOk_ = false;
            // The nearest open item of the same kind closes, unless a special element other
            // than address, div and p comes first.
            const std::size_t item = searchStack(
                [&](NodeId, Ns ns, Tag t) { return ns == Ns::Html && (tag.tag == li ? t == li : (t == dd || t == dt)); },
                [](Ns ns, Tag t) { return isSpecial(ns, t) && !(ns == Ns::Html && (t == address || t == div || t == p)); });
            // For example, in <li>a<li>b the first li is found, implied end tags other than li are
            // generated, and it is popped, so the items are siblings. In <li><ul><li> the ul is
            // special and stops the search, so the list nests.
            if (item < stack_.size()) {
                const Tag open = tree_.tag(stack_[item]);
                generateImpliedEndTags(open);
                popUntil(open);
            }
            closeParagraphInButtonScope();
            insertElement(tag);
            return;
        }
        case plaintext:
            closeParagraphInButtonScope();
            insertElement(tag);
            // Everything after <plaintext> is read as text. Without a tokenizer no switch happens.
            if (tokenizer_) tokenizer_->switchTo(HtmlTokenizer::TextState::PlainText);
            return;
        case button:
            // A button inside an open button closes the open one first.
            if (hasInScope(button, Scope::Default)) {
                generateImpliedEndTags();
                popUntil(button);
            }
            reconstructFormatting();
            insertElement(tag);
            framesetOk_ = false;
            return;
        case a: {
            // The walk runs from the end of the list back to the last marker. An open <a> found
            // there is closed as if by </a> through the adoption agency. If its entry or its
            // element survives that, it is removed from the list and from the stack.
            for (std::size_t k = formatting_.size(); k > 0; --k) {
                const Entry& entry = formatting_[k - 1];
                if (entry.marker) break;
                if (entry.tag != a) continue;
                const NodeId old = entry.node;
                adoptionAgency(tag);
                const std::size_t index = formattingIndexOf(old);
                if (index < formatting_.size()) removeFromFormatting(index);
                if (tree_.isOnStack(old)) removeFromStack(old);
                break;
            }
            // The walk over the formatting list is charged to the work bound.
            step(formatting_.size());
            reconstructFormatting();
            pushFormatting(insertElement(tag), tag);
            return;
        }
        case nobr:
            reconstructFormatting();
            // A nested nobr first closes the open one through the adoption agency, then
            // reconstructs again so the new nobr sits inside the reopened formatting.
            if (hasInScope(nobr, Scope::Default)) {
                adoptionAgency(tag);
                reconstructFormatting();
            }
            pushFormatting(insertElement(tag), tag);
            return;
        case applet:
        case marquee:
        case object:
            reconstructFormatting();
            insertElement(tag);
            // The marker keeps formatting elements opened outside from being reconstructed inside
            // this element. The matching end tag clears the list back to it.
            pushMarker();
            framesetOk_ = false;
            return;
        case table:
            // In quirks mode an open p is not closed, so the table nests inside the paragraph.
            if (!quirks_ && hasInScope(p, Scope::Button)) closeP();
            insertElement(tag);
            framesetOk_ = false;
            mode_ = Mode::InTable;
            return;
        case area:
        case br:
        case embed:
        case img:
        case keygen:
        case wbr:
            reconstructFormatting();
            insertElement(tag);
            // Void elements are popped at once, so they never stay open.
            pop();
            framesetOk_ = false;
            return;
        case input: {
            reconstructFormatting();
            insertElement(tag);
            pop();
            // Only <input type=hidden> leaves frameset-ok set.
            if (!tag.valueIs(HtmlTag::Type, u"hidden")) framesetOk_ = false;
            return;
        }
        case param:
        case source:
        case track:
            // Unlike the other void elements, these neither reconstruct formatting nor clear
            // frameset-ok.
            insertElement(tag);
            pop();
            return;
        case hr:
            closeParagraphInButtonScope();
            insertElement(tag);
            pop();
            framesetOk_ = false;
            return;
        case image: {
            // <image> is read as <img>. The copied token points at the local img, which lives
            // through the nested call.
            HtmlTag img = tag;
            img.tag = Tag::img;
            img.name = u"img";
            Token again = token;
            again.tag = &img;
            return inBodyStartTag(again);
        }
        case textarea:
            insertElement(tag);
            // The text of a textarea is read as RCDATA in Text mode. originalMode_ is the mode
            // Text returns to.
            ignoreLineFeed_ = true;
            if (tokenizer_) tokenizer_->switchTo(HtmlTokenizer::TextState::RcData);
            originalMode_ = mode_;
            framesetOk_ = false;
            mode_ = Mode::Text;
            return;
        case xmp:
            closeParagraphInButtonScope();
            reconstructFormatting();
            framesetOk_ = false;
            return rawTextElement(tag, HtmlTokenizer::TextState::RawText);
        case iframe:
            framesetOk_ = false;
            return rawTextElement(tag, HtmlTokenizer::TextState::RawText);
        case noembed:
        case noscript:  // scripting is enabled, as in a browser
            return rawTextElement(tag, HtmlTokenizer::TextState::RawText);
        case select:
            reconstructFormatting();
            insertElement(tag);
            framesetOk_ = false;
            // The select mode depends on the mode current at this point: any of the table modes
            // leads to InSelectInTable.
            mode_ = (mode_ == Mode::InTable || mode_ == Mode::InCaption || mode_ == Mode::InTableBody ||
                     mode_ == Mode::InRow || mode_ == Mode::InCell)
                        ? Mode::InSelectInTable
                        : Mode::InSelect;
            return;
        case optgroup:
        case option:
            // Only an option that is the current node is closed.
            if (currentIs(option)) pop();
            reconstructFormatting();
            insertElement(tag);
            return;
        case rb:
        case rtc:
            // rb and rtc close every implied end tag, while rp and rt keep an open rtc.
            if (hasInScope(ruby, Scope::Default)) generateImpliedEndTags();
            insertElement(tag);
            return;
        case rp:
        case rt:
            if (hasInScope(ruby, Scope::Default)) generateImpliedEndTags(rtc);
            insertElement(tag);
            return;
        case math:
            reconstructFormatting();
            insertElement(tag, Ns::MathMl);
            // Self-closing is honoured only for math and svg, which are popped at once. Other tags
            // ignore the flag.
            if (tag.selfClosing) pop();
            return;
        case svg:
            reconstructFormatting();
            insertElement(tag, Ns::Svg);
            if (tag.selfClosing) pop();
            return;
        default:
            reconstructFormatting();
            insertElement(tag);
            return;
    }
}

void HtmlTreeBuilder::inBodyEndTag(Token& token) {
    const HtmlTag& tag = *token.tag;
    // A block end tag with no matching element in scope is ignored.
    if (closesBlock(tag.tag)) {
        if (!hasInScope(tag.tag, Scope::Default)) return;
        generateImpliedEndTags();
        popUntil(tag.tag);
        return;
    }
    if (isHeading(tag.tag)) {
        // Any heading end tag closes any open heading: <h1>x</h2> closes the h1.
        if (!hasInScope({h1, h2, h3, h4, h5, h6}, Scope::Default)) return;
        generateImpliedEndTags();
        popUntilOneOf({h1, h2, h3, h4, h5, h6});
        return;
    }
    switch (tag.tag) {
        case template_:
            return inHead(token);
        case body:
            if (!hasInScope(body, Scope::Default)) return;
            // </body> only switches the mode; the body stays on the stack.
            mode_ = Mode::AfterBody;
            return;
        case html:
            if (!hasInScope(body, Scope::Default)) return;
            mode_ = Mode::AfterBody;
            // </html> is read again in AfterBody.
            return process(mode_, token);
        case form:
            if (!onStack(template_)) {
                // Outside a template form_ is cleared whether or not anything closes. The node is
                // removed only if its serial still matches and it is in scope. removeFromStack
                // leaves any elements above it open, so in <form><div></form> the div stays open.
                const NodeId node = form_;
                const bool same = node != kNoNode && tree_.serial(node) == formSerial_;
                form_ = kNoNode;
                if (!same || !hasNodeInScope(node, Scope::Default)) return;
                generateImpliedEndTags();
                removeFromStack(node);
                return;
            }
            if (!hasInScope(form, Scope::Default)) return;
            generateImpliedEndTags();
            popUntil(form);
            return;
        case p:
            // A </p> with no open p inserts an empty p and closes it, so a lone </p> yields
            // <p></p>.
            if (!hasInScope(p, Scope::Button)) insertImplied(p);
            closeP();
            return;
        case li:
            if (!hasInScope(li, Scope::ListItem)) return;
            generateImpliedEndTags(li);
            popUntil(li);
            return;
        case dd:
        case dt:
            if (!hasInScope(tag.tag, Scope::Default)) return;
            generateImpliedEndTags(tag.tag);
            popUntil(tag.tag);
            return;
        case a:
        case b:
        case big:
        case code:
        case em:
        case font:
        case i:
        case nobr:
        case s:
        case small:
        case strike:
        case strong:
        case tt:
        case u:
            // A false result from the adoption agency falls back to the generic end-tag handling.
            if (!adoptionAgency(tag)) anyOtherEndTagInBody(tag);
            return;
        case applet:
        case marquee:
        case object:
            if (!hasInScope(tag.tag, Scope::Default)) return;
            generateImpliedEndTags();
            popUntil(tag.tag);
            clearFormattingToMarker();
            return;
        case br: {
            // As a <br> start tag without attributes.
            HtmlTag start = impliedTag(br);
            Token again{Token::Kind::StartTag};
            again.tag = &start;
            return inBodyStartTag(again);
        }
        default:
            return anyOtherEndTagInBody(tag);
    }
}

void HtmlTreeBuilder::anyOtherEndTagInBody(const HtmlTag& tag) {
    // The search looks for the nearest open HTML element of the same name; unknown tags are
    // compared by name. A special element reached first makes the tag ignored, so in
    // <span><div></span> the span stays open.
    const std::size_t node = searchStack(
        [&](NodeId n, Ns ns, Tag t) {
            return ns == Ns::Html && t == tag.tag && (t != Tag::Other || tree_.otherName(n) == tag.name);
        },
        [](Ns ns, Tag t) { return isSpecial(ns, t); });
    if (node == stack_.size()) return;
    // A name of no known tag has no implied end tag, so "except" matters not there.
    generateImpliedEndTags(tag.tag == Tag::Other ? Tag::Count : tag.tag);
    while (stack_.size() > node) pop();
}

}  // namespace html
