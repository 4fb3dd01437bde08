// Foreign content, SVG and MathML, in the tree construction (HtmlTreeBuilder.h).
#include "html/HtmlTreeBuilder.h"
#include "html/HtmlTreeBuilderCore.h"

namespace html {

using enum Tag;

void HtmlTreeBuilder::foreignContent(Token& token) {
    switch (token.kind) {
        case Token::Kind::Characters:
            insertCharacters(token.text);
            if (leadingBlanks(token.text) < token.text.size()) framesetOk_ = false;
            return;
        case Token::Kind::Null:
            insertCharacters(u"\uFFFD");
            return;
        case Token::Kind::Comment:
        case Token::Kind::Doctype:
        case Token::Kind::EndOfFile:
            return;
        case Token::Kind::StartTag:
        case Token::Kind::EndTag:
            break;
    }
    const HtmlTag& tag = *token.tag;
    const bool breaksOut =
        token.kind == Token::Kind::StartTag
            ? (breaksOutOfForeignContent(tag.tag) || (tag.tag == font && tag.colorFaceOrSize))
            : (tag.tag == br || tag.tag == p);
    if (breaksOut) {
        // Out of the foreign content, to the nearest integration point or HTML element; the
        // tag is read there.
        std::size_t steps = 0;
        while (!stack_.empty()) {
            const NodeId node = current();
            const Ns ns = tree_.ns(node);
            if (ns == Ns::Html || tree_.isHtmlIntegrationPoint(node) ||
                (ns == Ns::MathMl && oneOf(tree_.tag(node), {mi, mo, mn, ms, mtext})))
                break;
            pop();
            ++steps;
        }
        step(steps);
        return process(mode_, token);
    }
    if (token.kind == Token::Kind::StartTag) {
        insertElement(tag, tree_.ns(current()));
        if (tag.selfClosing) pop();
        return;
    }
    // Any other end tag: the nearest element of its name, up to the first HTML element,
    // which then reads it in its insertion mode.
    std::size_t steps = 0;
    for (std::size_t k = stack_.size(); k > 1; --k) {
        ++steps;
        const NodeId node = stack_[k - 1];
        const bool sameName =
            tree_.tag(node) == tag.tag && (tag.tag != Tag::Other || tree_.otherName(node) == tag.name);
        if (sameName) {
            while (stack_.size() >= k) pop();
            step(steps);
            return;
        }
        if (tree_.ns(stack_[k - 2]) == Ns::Html) {
            step(steps);
            return process(mode_, token);
        }
    }
    step(steps);
}

}  // namespace html
