// The table, select and template insertion modes of the tree construction
// (HtmlTreeBuilder.h).
#include "html/HtmlTreeBuilder.h"
#include "html/HtmlTreeBuilderCore.h"

namespace html {

using enum Tag;

// Dispatches one token in the "in table" mode. Start tags for table parts first pop the stack back
// to a table, template or html element. They then open the element, or imply its wrapper and
// reprocess. Tags not handled here go to the body rules with foster parenting switched on for that
// single call.
void HtmlTreeBuilder::inTable(Token& token) {
    switch (token.kind) {
        case Token::Kind::Characters:
        case Token::Kind::Null:
            return;  // taken by characters() and nullCharacter()
        case Token::Kind::Comment:
        case Token::Kind::Doctype:
            return;
        case Token::Kind::EndOfFile:
            return inBody(token);
        case Token::Kind::StartTag:
        case Token::Kind::EndTag:
            break;
    }
    const HtmlTag& tag = *token.tag;
    if (token.kind == Token::Kind::StartTag) {
        switch (tag.tag) {
            case caption:
                clearStackBackTo({table, template_, html});
                // The marker bounds formatting reconstruction inside the caption; inCaption clears
                // back to it when the caption closes.
                pushMarker();
                insertElement(tag);
                mode_ = Mode::InCaption;
                return;
            case colgroup:
                clearStackBackTo({table, template_, html});
                insertElement(tag);
                mode_ = Mode::InColumnGroup;
                return;
            case col:
                clearStackBackTo({table, template_, html});
                // A bare col gets an implied colgroup and is reprocessed in InColumnGroup, which
                // inserts and pops it: `<table><col>` gives table > colgroup > col.
                insertImplied(colgroup);
                mode_ = Mode::InColumnGroup;
                return process(mode_, token);
            case tbody:
            case tfoot:
            case thead:
                clearStackBackTo({table, template_, html});
                insertElement(tag);
                mode_ = Mode::InTableBody;
                return;
            case td:
            case th:
            case tr:
                clearStackBackTo({table, template_, html});
                // `<table><td>` takes two reprocessing steps. Here a tbody is implied; InTableBody
                // then implies a tr and InRow inserts the td.
                insertImplied(tbody);
                mode_ = Mode::InTableBody;
                return process(mode_, token);
            case table:
                // A nested table start closes the open table, then is reprocessed as a new table
                // in whatever mode_ the close leaves. With no table in table scope the token is
                // dropped.
                if (closeInScope(table, Scope::Table)) process(mode_, token);
                return;
            case style:
            case script:
            case template_:
                return inHead(token);
            case input:
                // Only an input whose type is hidden stays in the table, inserted and popped at
                // once as a void element; other inputs take the foster-parented default.
                if (!tag.valueIs(HtmlTag::Type, u"hidden")) break;
                insertElement(tag);
                pop();
                return;
            case form:
                // Ignored inside a template or while a form is already recorded. Otherwise the
                // form is recorded in form_ and popped at once, so it holds no children.
                if (onStack(template_) || form_ != kNoNode) return;
                form_ = insertElement(tag);
                formSerial_ = tree_.serial(form_);
                pop();
                return;
            default:
                break;
        }
    } else {
        if (tag.tag == table) {
            closeInScope(table, Scope::Table);
            return;
        }
        // End tags for table parts, body and html are dropped here.
        if (isTablePart(tag.tag) || tag.tag == body || tag.tag == html) return;
        if (tag.tag == template_) return inHead(token);
    }
    // Anything else: as in the body, with foster parenting.
    fosterParenting_ = true;
    inBody(token);
    fosterParenting_ = false;
}

// A token that reaches table text mode ends the held run. The text is inserted first so it
// precedes this token's nodes, then originalMode_ takes the token.
void HtmlTreeBuilder::inTableText(Token& token) {
    flushTableText();
    mode_ = originalMode_;
    process(mode_, token);
}

// The characters held back in table text: in place when all are blanks, else
// foster-parented as "in body" takes them.
void HtmlTreeBuilder::flushTableText() {
    // Non-blank text is placed the way in-body characters are: formatting reconstructed,
    // framesetOk_ cleared, and the node placed while fosterParenting_ is true. Blank-only text is
    // inserted at the ordinary place.
    if (tableTextNonBlank_) {
        fosterParenting_ = true;
        reconstructFormatting();
        framesetOk_ = false;
        if (tableTextFostered_) {
            const Place place = appropriatePlace();
            tree_.insertShown(place.parent, place.before, std::move(*tableTextFostered_));
        }
        fosterParenting_ = false;
    } else if (tableTextHere_) {
        const Place place = appropriatePlace();
        tree_.insertShown(place.parent, place.before, std::move(*tableTextHere_));
    }
    // Both held nodes and the flag are cleared in either branch, so the next run of table text
    // starts empty.
    tableTextNonBlank_ = false;
    tableTextHere_.reset();
    tableTextFostered_.reset();
}

void HtmlTreeBuilder::inCaption(Token& token) {
    if (token.isEnd(caption) || token.isStartOf({caption, col, colgroup, tbody, td, tfoot, th, thead, tr}) ||
        token.isEnd(table)) {
        // Without a caption in table scope, the token, including a table end tag, is dropped.
        if (!hasInScope(caption, Scope::Table)) return;
        generateImpliedEndTags();
        popUntil(caption);
        // Clears back to the marker inTable pushed for this caption; the tokens that only forced
        // the close are then reprocessed in InTable.
        clearFormattingToMarker();
        mode_ = Mode::InTable;
        if (!token.isEnd(caption)) process(mode_, token);
        return;
    }
    // End tags for these elements are dropped inside a caption.
    if (token.isEndOf({body, col, colgroup, html, tbody, td, tfoot, th, thead, tr})) return;
    inBody(token);
}

void HtmlTreeBuilder::inColumnGroup(Token& token) {
    if (token.kind == Token::Kind::Comment || token.kind == Token::Kind::Doctype) return;
    if (token.isStart(html)) return inBody(token);
    if (token.isStart(col)) {
        // col is void, so it is popped as soon as it is inserted.
        insertElement(*token.tag);
        pop();
        return;
    }
    if (token.isEnd(colgroup)) {
        // The close needs colgroup as the current node; otherwise the end tag is dropped.
        if (!currentIs(colgroup)) return;
        pop();
        mode_ = Mode::InTable;
        return;
    }
    if (token.isEnd(col)) return;
    if (token.isStart(template_) || token.isEnd(template_)) return inHead(token);
    if (token.kind == Token::Kind::EndOfFile) return inBody(token);
    // Any other token closes the column group and is reprocessed in InTable. It is dropped when
    // the current node is not colgroup.
    if (!currentIs(colgroup)) return;
    pop();
    mode_ = Mode::InTable;
    process(mode_, token);
}

void HtmlTreeBuilder::inTableBody(Token& token) {
    if (token.isStart(tr)) {
        clearStackBackTo({tbody, tfoot, thead, template_, html});
        insertElement(*token.tag);
        mode_ = Mode::InRow;
        return;
    }
    // A cell with no row gets an implied tr, then InRow inserts the cell.
    if (token.isStartOf({th, td})) {
        clearStackBackTo({tbody, tfoot, thead, template_, html});
        insertImplied(tr);
        mode_ = Mode::InRow;
        return process(mode_, token);
    }
    if (token.isEndOf({tbody, tfoot, thead})) {
        // An end tag for a section needs that same section in table scope; the pop then removes
        // it.
        if (!hasInScope(token.tag->tag, Scope::Table)) return;
        clearStackBackTo({tbody, tfoot, thead, template_, html});
        pop();
        mode_ = Mode::InTable;
        return;
    }
    if (token.isStartOf({caption, col, colgroup, tbody, tfoot, thead}) || token.isEnd(table)) {
        // Closes whichever of tbody, thead or tfoot is open. The token is then reprocessed in
        // InTable: `<tbody><thead>` closes the tbody and opens the thead.
        if (!hasInScope({tbody, thead, tfoot}, Scope::Table)) return;
        clearStackBackTo({tbody, tfoot, thead, template_, html});
        pop();
        mode_ = Mode::InTable;
        return process(mode_, token);
    }
    if (token.isEndOf({body, caption, col, colgroup, html, td, th, tr})) return;
    inTable(token);
}

void HtmlTreeBuilder::inRow(Token& token) {
    if (token.isStartOf({th, td})) {
        clearStackBackTo({tr, template_, html});
        // The cell goes on the stack before its marker, so inCell's clear to the marker leaves the
        // row's formatting untouched.
        insertElement(*token.tag);
        mode_ = Mode::InCell;
        pushMarker();
        return;
    }
    if (token.isEnd(tr)) {
        if (!hasInScope(tr, Scope::Table)) return;
        clearStackBackTo({tr, template_, html});
        pop();
        mode_ = Mode::InTableBody;
        return;
    }
    if (token.isStartOf({caption, col, colgroup, tbody, tfoot, thead, tr}) || token.isEnd(table)) {
        if (!hasInScope(tr, Scope::Table)) return;
        clearStackBackTo({tr, template_, html});
        pop();
        mode_ = Mode::InTableBody;
        return process(mode_, token);
    }
    // A section end tag first closes the row and is reprocessed in InTableBody, which closes the
    // section. It needs both the section and a tr in scope.
    if (token.isEndOf({tbody, tfoot, thead})) {
        if (!hasInScope(token.tag->tag, Scope::Table)) return;
        if (!hasInScope(tr, Scope::Table)) return;
        clearStackBackTo({tr, template_, html});
        pop();
        mode_ = Mode::InTableBody;
        return process(mode_, token);
    }
    if (token.isEndOf({body, caption, col, colgroup, html, td, th})) return;
    inTable(token);
}

void HtmlTreeBuilder::inCell(Token& token) {
    // Pops whichever cell is open, td or th, and clears formatting back to the marker pushed when
    // the cell opened.
    const auto closeCell = [this] {
        generateImpliedEndTags();
        popUntilOneOf({td, th});
        clearFormattingToMarker();
        mode_ = Mode::InRow;
    };
    if (token.isEndOf({td, th})) {
        if (!hasInScope(token.tag->tag, Scope::Table)) return;
        generateImpliedEndTags();
        popUntil(token.tag->tag);
        clearFormattingToMarker();
        mode_ = Mode::InRow;
        return;
    }
    if (token.isStartOf({caption, col, colgroup, tbody, td, tfoot, th, thead, tr})) {
        // A new table part closes the open cell and is reprocessed in InRow: `<td>a<td>b` gives
        // two sibling cells.
        if (!hasInScope({td, th}, Scope::Table)) return;
        closeCell();
        return process(mode_, token);
    }
    if (token.isEndOf({body, caption, col, colgroup, html})) return;
    // An end tag for an enclosing element needs that element in scope. It closes the cell, then
    // InRow handles it; `</tr>` thus closes both the cell and the row.
    if (token.isEndOf({table, tbody, tfoot, thead, tr})) {
        if (!hasInScope(token.tag->tag, Scope::Table)) return;
        closeCell();
        return process(mode_, token);
    }
    inBody(token);
}

void HtmlTreeBuilder::inSelect(Token& token) {
    switch (token.kind) {
        case Token::Kind::Characters:
        case Token::Kind::Null:
        case Token::Kind::Comment:
        case Token::Kind::Doctype:
            return;
        case Token::Kind::EndOfFile:
            return inBody(token);
        default:
            break;
    }
    const HtmlTag& tag = *token.tag;
    if (token.kind == Token::Kind::StartTag) {
        switch (tag.tag) {
            case html:
                return inBody(token);
            case option:
                // An open option closes before a sibling option opens.
                if (currentIs(option)) pop();
                insertElement(tag);
                return;
            case optgroup:
                if (currentIs(option)) pop();
                if (currentIs(optgroup)) pop();
                insertElement(tag);
                return;
            case hr:
                if (currentIs(option)) pop();
                if (currentIs(optgroup)) pop();
                insertElement(tag);
                pop();
                return;
            case select:
                // A nested select start only closes the open select; the token itself is dropped.
                closeInScope(select, Scope::Select);
                return;
            case input:
            case keygen:
            case textarea:
                // After the select closes, these tags are reprocessed in whatever mode_ the close
                // leaves.
                if (closeInScope(select, Scope::Select)) process(mode_, token);
                return;
            case script:
            case template_:
                return inHead(token);
            default:
                return;
        }
    }
    switch (tag.tag) {
        case optgroup:
            // In `<optgroup><option></optgroup>` the option is popped first, so the end tag closes
            // both.
            if (currentIs(option) && stack_.size() >= 2 && tree_.isHtml(stack_[stack_.size() - 2], optgroup)) pop();
            if (currentIs(optgroup)) pop();
            return;
        case option:
            if (currentIs(option)) pop();
            return;
        case select:
            closeInScope(select, Scope::Select);
            return;
        case template_:
            return inHead(token);
        default:
            return;
    }
}

void HtmlTreeBuilder::inSelectInTable(Token& token) {
    if (token.isStartOf({caption, table, tbody, tfoot, thead, tr, td, th})) {
        // Table tags end the select without a scope check; the mode is reset from the stack and
        // the token is reprocessed, so a td inside a select in a cell opens the next cell.
        popUntil(select);
        resetInsertionMode();
        return process(mode_, token);
    }
    if (token.isEndOf({caption, table, tbody, tfoot, thead, tr, td, th})) {
        // End tags act only when their own element is in table scope; otherwise they are dropped.
        if (!hasInScope(token.tag->tag, Scope::Table)) return;
        popUntil(select);
        resetInsertionMode();
        return process(mode_, token);
    }
    inSelect(token);
}

void HtmlTreeBuilder::inTemplate(Token& token) {
    // Replaces the template mode on top of templateModes_ with the chosen mode and reprocesses the
    // token there: `<template><tr>` continues in InTableBody.
    const auto switchTo = [&](Mode mode) {
        if (!templateModes_.empty()) templateModes_.pop_back();
        templateModes_.push_back(mode);
        mode_ = mode;
        process(mode_, token);
    };
    switch (token.kind) {
        case Token::Kind::Characters:
        case Token::Kind::Null:
        case Token::Kind::Comment:
        case Token::Kind::Doctype:
            return inBody(token);
        case Token::Kind::EndOfFile:
            // With a template open, each end of file closes the innermost template and its mode,
            // then is reprocessed, until none is left.
            if (!onStack(template_)) return;  // stop parsing
            popUntil(template_);
            clearFormattingToMarker();
            if (!templateModes_.empty()) templateModes_.pop_back();
            resetInsertionMode();
            return process(mode_, token);
        case Token::Kind::StartTag:
            if (belongsInHead(token.tag->tag)) return inHead(token);
            switch (token.tag->tag) {
                case caption:
                case colgroup:
                case tbody:
                case tfoot:
                case thead:
                    return switchTo(Mode::InTable);
                case col:
                    return switchTo(Mode::InColumnGroup);
                case tr:
                    return switchTo(Mode::InTableBody);
                case td:
                case th:
                    return switchTo(Mode::InRow);
                default:
                    return switchTo(Mode::InBody);
            }
        case Token::Kind::EndTag:
            // Every end tag except template is dropped here.
            if (token.isEnd(template_)) return inHead(token);
            return;
    }
}

}  // namespace html
