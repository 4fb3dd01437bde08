#pragma once
// The HTML standard's tree construction over the tokens of a page (HtmlTokenizer.h), into
// the document kept as a reader of its tables needs it (HtmlPageTree.h): every insertion mode, the
// stack of open elements with the scopes, the list of active formatting elements with its
// Noah's Ark clause and the reconstruction, the adoption agency, foster parenting, templates
// and their insertion modes, foreign content (SVG and MathML, their integration points and
// the tags that break out of them), the frameset-ok flag and the quirks mode of the document
// type, with scripting enabled as in a browser (noscript holds raw text; scripts are not run).
// A <meta> naming another encoding while the sniffed one is tentative stops the parse for a
// new one in that encoding ("change the encoding").
//
// Bounded whatever the page holds: no more elements open at once than kDeepestElements
// (browsers cap their trees' depth too), no more table tags than a page of the longest
// history holds four times over (nor cells laid out in rows below their own beyond the page
// tree's bound, HtmlPageTree::tooManyTableCells), and no more steps over the stack and the
// list than a few dozen per character of the page; beyond, the parse stops and says why.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "html/HtmlDecoding.h"
#include "html/HtmlPageTree.h"
#include "html/HtmlShownText.h"
#include "html/HtmlTokenizer.h"

namespace html {

// More elements open at once than any page a browser shows whole (Blink and WebKit stop
// nesting at 512).
inline constexpr std::size_t kDeepestElements = 512;
// More table tags (start and end tags of table, caption, colgroup, col, thead, tbody,
// tfoot, tr, td, th) than a page of the longest history holds (32,000 days of eight cells
// with their end tags, four times over).
inline constexpr std::size_t kMostTableTags = 2'000'000;

class HtmlTreeBuilder final : public HtmlTokenSink {
public:
    enum class Stop : std::uint8_t { None, TooDeep, TooManyTableTags, TooMuchMarkup, NewEncoding };

    // 'pageLength': the page's characters, which bound the work.
    HtmlTreeBuilder(HtmlPageTree& tree, Encoding encoding, bool encodingCertain, std::size_t pageLength);
    ~HtmlTreeBuilder() override;
    HtmlTreeBuilder(const HtmlTreeBuilder&) = delete;
    HtmlTreeBuilder& operator=(const HtmlTreeBuilder&) = delete;

    void setTokenizer(HtmlTokenizer& tokenizer) { tokenizer_ = &tokenizer; }
    Stop stopped() const { return stop_; }
    // Stop::NewEncoding: the encoding the page's <meta> names, and the label it names it by.
    Encoding newEncoding() const { return newEncoding_; }
    const std::string& newEncodingLabel() const { return newEncodingLabel_; }

    void characters(std::u16string_view run) override;
    void nulls(std::size_t count) override;
    void tag(const HtmlTag& tag) override;
    void comment() override;
    void doctype(const HtmlDoctype& doctype) override;
    void endOfFile() override;
    bool cdataAllowed() const override;

private:
    enum class Mode : std::uint8_t {
        Initial,
        BeforeHtml,
        BeforeHead,
        InHead,
        AfterHead,
        InBody,
        Text,
        InTable,
        InTableText,
        InCaption,
        InColumnGroup,
        InTableBody,
        InRow,
        InCell,
        InSelect,
        InSelectInTable,
        InTemplate,
        AfterBody,
        InFrameset,
        AfterFrameset,
        AfterAfterBody,
        AfterAfterFrameset
    };
    struct Token;
    struct Entry;
    using Attributes = std::vector<std::pair<std::u16string, std::u16string>>;

    // The dispatch.
    void dispatch(Token& token);
    bool inForeignContent(const Token& token) const;
    void process(Mode mode, Token& token);
    std::u16string_view characters(Mode mode, std::u16string_view run);
    void nullCharacter(Mode mode);

    // The modes.
    void initial(Token& token);
    void beforeHtml(Token& token);
    void beforeHead(Token& token);
    void inHead(Token& token);
    void afterHead(Token& token);
    void inBody(Token& token);
    void inBodyStartTag(Token& token);
    void inBodyEndTag(Token& token);
    void text(Token& token);
    void inTable(Token& token);
    void inTableText(Token& token);
    void inCaption(Token& token);
    void inColumnGroup(Token& token);
    void inTableBody(Token& token);
    void inRow(Token& token);
    void inCell(Token& token);
    void inSelect(Token& token);
    void inSelectInTable(Token& token);
    void inTemplate(Token& token);
    void afterBody(Token& token);
    void inFrameset(Token& token);
    void afterFrameset(Token& token);
    void afterAfterBody(Token& token);
    void afterAfterFrameset(Token& token);
    void foreignContent(Token& token);
    void anyOtherEndTagInBody(const HtmlTag& tag);
    void flushTableText();
    bool beginTableText();

    // The stack of open elements.
    NodeId current() const { return stack_.empty() ? HtmlPageTree::document() : stack_.back(); }
    bool currentIs(Tag tag) const { return !stack_.empty() && tree_.isHtml(stack_.back(), tag); }
    void push(NodeId node);
    void pop();
    void popUntil(Tag tag);
    void popUntilOneOf(std::initializer_list<Tag> tags);
    void removeFromStack(NodeId node);
    // From the current node down, the place of the first element for which 'found' holds
    // unless one for which 'stops' holds comes first; stack_.size() for none.
    std::size_t searchStack(const std::function<bool(NodeId, Ns, Tag)>& found,
                            const std::function<bool(Ns, Tag)>& stops);
    bool hasInScope(Tag tag, Scope scope);
    bool hasInScope(std::initializer_list<Tag> tags, Scope scope);
    bool hasNodeInScope(NodeId node, Scope scope);
    bool onStack(Tag tag) const;
    std::size_t positionOf(NodeId node) const;
    void generateImpliedEndTags(Tag except = Tag::Count, bool thoroughly = false);
    void closeP();
    void closeParagraphInButtonScope();
    // Pops up to the element of the tag when it is in the scope: true; false for none.
    bool closeInScope(Tag tag, Scope scope);
    // The tokens taken in any mode: the dispatch after what every token ends.
    void take(Token& token);
    void clearStackBackTo(std::initializer_list<Tag> tags);
    void resetInsertionMode();
    void step(std::size_t steps);

    // Inserting.
    struct Place {
        NodeId parent = kNoNode;
        NodeId before = kNoNode;
    };
    Place appropriatePlace(NodeId overrideTarget = kNoNode) const;
    NodeId insertElement(const HtmlTag& tag, Ns ns = Ns::Html);
    NodeId insertImplied(Tag tag);
    void insertCharacters(std::u16string_view run);
    void rawTextElement(const HtmlTag& tag, HtmlTokenizer::TextState state);
    void metaEncoding(const HtmlTag& tag);

    // The list of active formatting elements.
    void pushFormatting(NodeId node, const HtmlTag& tag);
    void pushMarker();
    void clearFormattingToMarker();
    void reconstructFormatting();
    NodeId copyOf(const Entry& entry);
    void removeFromFormatting(std::size_t index);
    std::size_t formattingIndexOf(NodeId node) const;
    bool adoptionAgency(const HtmlTag& tag);

    void refuse(Stop why);

    HtmlPageTree& tree_;
    HtmlTokenizer* tokenizer_ = nullptr;
    Mode mode_ = Mode::Initial;
    Mode originalMode_ = Mode::Initial;
    std::vector<Mode> templateModes_;
    std::vector<NodeId> stack_;
    std::vector<Entry> formatting_;
    NodeId head_ = kNoNode;
    NodeId form_ = kNoNode;
    std::uint32_t formSerial_ = 0;
    bool framesetOk_ = true;
    bool fosterParenting_ = false;
    bool quirks_ = false;
    bool ignoreLineFeed_ = false;
    bool atEnd_ = false;
    Stop stop_ = Stop::None;
    Encoding encoding_;
    bool encodingCertain_;
    Encoding newEncoding_ = Encoding::Utf8;
    std::string newEncodingLabel_;
    std::size_t work_ = 0;
    std::size_t workLimit_;
    std::size_t tableTags_ = 0;
    // The characters "in table text" keeps: whether one is no blank, and the text they
    // show where they go (in place, or foster-parented), when that place keeps text.
    bool tableTextNonBlank_ = false;
    std::unique_ptr<ShownText> tableTextHere_, tableTextFostered_;
};

}  // namespace html
