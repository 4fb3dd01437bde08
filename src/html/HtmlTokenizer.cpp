/*
 * Turns a UTF-16 page into the tokens of the HTML standard's tokenizer and hands them to a sink:
 * text, runs of NULs, tags, comments, doctypes and the end of the page. run calls step, and step
 * picks a family of states by its place in the S enum; each step returns the position to read
 * next. Text taken from the page is held as a pending run of positions and handed on as a view of
 * the page only when something else must go out first, so the sink gets everything in page order.
 * Attribute names and values that are needed are copied into scratch_ as ranges and become views
 * only when the tag closes. For a formatting element every attribute is kept, and a repeated name
 * is dropped.
 */
#include "html/HtmlTokenizer.h"

#include <algorithm>

#include "html/HtmlCharacterReferences.h"
#include "html/HtmlNotLaidOut.h"
#include "html/HtmlTokenizerStates.h"

namespace html {

using namespace tokenizing;

namespace {

// The page is looked at for a cancel this often (characters).
constexpr std::size_t kCheckEvery = 64 * 1024;
// A formatting element's attributes are compared through a hash beyond this many.
constexpr std::size_t kNamesComparedOneByOne = 16;

// Attribute names whose value is stored; the index of a name here is its slot in the tag's has,
// values and valueRanges_, so this order must match those slots.
constexpr std::u16string_view kValueNames[HtmlTag::Values] = {u"type",       u"encoding", u"display", u"charset",
                                                              u"http-equiv", u"content",  u"label",   u"size",
                                                              u"colspan",    u"rowspan",  u"dir",     u"style",
                                                              u"hidden",     u"shadowrootmode", u"color", u"bgcolor",
                                                              u"text",       u"link",     u"vlink",   u"href",
                                                              u"name"};

}  // namespace

HtmlTokenizer::HtmlTokenizer(std::u16string_view page, HtmlTokenSink& sink)
    : page_(page), s_(page.data()), n_(page.size()), sink_(sink), state_(S::Data) {
    // Room for a usual tag name and attribute text, so short tags do not reallocate these buffers.
    tagName_.reserve(32);
    scratch_.reserve(256);
}

void HtmlTokenizer::switchTo(TextState state) {
    // The text states, in TextState's order.
    static constexpr S kStates[] = {S::Data, S::RcData, S::RawText, S::ScriptData, S::PlainText};
    // TextState's third value, for example, selects S::RawText; the next character is read in the
    // chosen state.
    state_ = kStates[static_cast<std::size_t>(state)];
}

// ---- What is handed on -------------------------------------------------------------

void HtmlTokenizer::textRun(std::size_t from, std::size_t to) {
    // A run that does not go on from the pending one sends the pending one first. With a pending
    // run [10,20), textRun(20,30) makes it [10,30), while textRun(35,40) first sends [10,30) and
    // then starts at 35.
    if (runEnd_ != from) {
        flushRun();
        runStart_ = from;
    }
    runEnd_ = to;
}

void HtmlTokenizer::flushRun() {
    if (runEnd_ > runStart_) sink_.characters(page_.substr(runStart_, runEnd_ - runStart_));
    // Moving the start to the end empties the run, so a second flush sends nothing.
    runStart_ = runEnd_;
}

// A text that is not the page's own (a decoded reference, U+FFFD): handed on after the run.
void HtmlTokenizer::emitText(std::u16string_view text) {
    flushRun();
    sink_.characters(text);
}

void HtmlTokenizer::emitChar(char16_t c) {
    // decoded_ is the storage behind the view, so the view holds the character only until decoded_
    // is written again.
    decoded_[0] = c;
    emitText(std::u16string_view(decoded_, 1));
}

std::size_t HtmlTokenizer::textUpTo(std::size_t pos, std::size_t end) {
    textRun(pos, end);
    // Returning 'end' moves the caller past the text it took.
    return end;
}

std::size_t HtmlTokenizer::replacementCharacter(std::size_t pos) {
    // In RCDATA, raw text, script data and plaintext each NUL becomes one U+FFFD.
    emitChar(u'\uFFFD');
    return pos + 1;
}

std::size_t HtmlTokenizer::nulls(std::size_t pos) {
    // Three NULs at positions 5 to 7 give nulls(3), and reading goes on at 8; the pending text is
    // sent first.
    std::size_t end = pos;
    while (end < n_ && s_[end] == 0) ++end;
    flushRun();
    sink_.nulls(end - pos);
    return end;
}

// ---- Tags ----------------------------------------------------------------------------

void HtmlTokenizer::beginTag(bool endTag) {
    // Everything a tag collects is reset here, so nothing carries over from the tag before.
    // startTag_ stays Other until the name is whole.
    tag_ = HtmlTag{};
    tag_.endTag = endTag;
    tagName_.clear();
    scratch_.clear();
    kept_.clear();
    keptNames_.clear();
    keepAll_ = false;
    valueSlot_ = -1;
    startTag_ = Tag::Other;
    tagKnown_ = false;
    unread_.clear();
}

// A NUL in a name becomes U+FFFD and letters are lower-cased, so tagNamed can match the name.
void HtmlTokenizer::appendTagName(char16_t c) { tagName_.push_back(c == 0 ? u'\uFFFD' : lower(c)); }

// The attribute's name is whole: whether it is one the tags tell, or one seen before.
void HtmlTokenizer::finishAttributeName() {
    // Reset first: an end tag returns at once and keeps no attribute at all.
    keepValue_ = false;
    dropAttribute_ = false;
    valueSlot_ = -1;
    if (tag_.endTag) return;
    const std::u16string_view name = attributeName_;
    if (keepAll_) {
        bool seen = false;
        // Up to 16 kept names are compared one by one. Past that, a hash set is filled once from
        // the kept names and then asked, and a false from emplace means the name was there
        // already.
        if (kept_.size() < kNamesComparedOneByOne) {
            for (const auto& [keptName, keptValue] : kept_)
                if (std::u16string_view(scratch_).substr(keptName.start, keptName.length) == name) seen = true;
        } else {
            if (keptNames_.empty())
                for (const auto& [keptName, keptValue] : kept_)
                    keptNames_.emplace(std::u16string_view(scratch_).substr(keptName.start, keptName.length));
            seen = !keptNames_.emplace(name).second;
        }
        if (seen) {
            // The first attribute of a name wins; a later one is read but nothing of it is stored.
            dropAttribute_ = true;
            return;
        }
        // The name goes into scratch_ as a range, and the value's range starts right after it.
        const Range nameRange{scratch_.size(), name.size()};
        scratch_.append(name);
        kept_.push_back({nameRange, Range{}});
        keepValue_ = true;
        value_ = Range{scratch_.size(), 0};
    }
    // Only the first attribute that isAttributeRead does not know is recorded, in the form
    // cappedName gives.
    if (unread_.empty() && !isAttributeRead(startTag_, name)) unread_ = cappedName(name);
    // These flags depend only on the name being present, whatever the value is.
    if (name == u"controls") tag_.controls = true;
    if (name == u"hidden") tag_.hidden = true;
    if (name == u"popover") tag_.popover = true;
    if (name == u"open") tag_.open = true;
    if (name == u"selected") tag_.selected = true;
    if (name == u"disabled") tag_.disabled = true;
    if (name == u"multiple") tag_.multiple = true;
    if (name == u"color" || name == u"face" || name == u"size") tag_.colorFaceOrSize = true;
    // Only the first attribute of a value name takes its slot, since has[k] turns later ones away.
    // If the attribute is already kept for keepAll_, the slot shares that range rather than
    // copying the value again.
    for (int k = 0; k < HtmlTag::Values; ++k) {
        if (name != kValueNames[k] || tag_.has[k]) continue;
        tag_.has[k] = true;
        valueSlot_ = k;
        if (!keepValue_) {
            keepValue_ = true;
            value_ = Range{scratch_.size(), 0};
        }
    }
}

void HtmlTokenizer::appendAttributeValue(char16_t c) {
    // Nothing is stored unless the value is wanted and its attribute was not dropped as a repeat.
    if (!keepValue_ || dropAttribute_) return;
    scratch_.push_back(c == 0 ? u'\uFFFD' : c);
    ++value_.length;
}

void HtmlTokenizer::appendAttributeValue(std::u16string_view text) {
    if (!keepValue_ || dropAttribute_) return;
    scratch_.append(text);
    value_.length += text.size();
}

// The attribute's value is whole (or the attribute ended without one).
void HtmlTokenizer::finishAttribute() {
    if (keepValue_ && !dropAttribute_) {
        // The same range may go both to the kept pair and to the value slot.
        if (keepAll_ && !kept_.empty()) kept_.back().second = value_;
        if (valueSlot_ >= 0) valueRanges_[valueSlot_] = value_;
    }
    keepValue_ = false;
    valueSlot_ = -1;
}

// The tag whose ">" stands at 'pos' is handed on; the data state follows, or the state
// the tree construction switches to.
std::size_t HtmlTokenizer::closeTag(std::size_t pos) {
    // The state is set before the sink is called, so a state the sink switches to while taking the
    // tag is not overwritten.
    state_ = S::Data;
    flushRun();
    tag_.name = tagName_;
    // A start tag's name was looked up when the name ended; an end tag's is looked up here.
    tag_.tag = tagKnown_ ? startTag_ : tagNamed(tagName_);
    if (!tag_.endTag) {
        // The views are made only now, when scratch_ no longer grows, so appends cannot move their
        // text; they last until beginTag clears scratch_.
        const std::u16string_view scratch(scratch_);
        for (int k = 0; k < HtmlTag::Values; ++k)
            if (tag_.has[k]) tag_.values[k] = scratch.substr(valueRanges_[k].start, valueRanges_[k].length);
        if (keepAll_) {
            attributes_.clear();
            for (const auto& [name, value] : kept_)
                attributes_.push_back({scratch.substr(name.start, name.length), scratch.substr(value.start, value.length)});
            tag_.attributes = &attributes_;
        }
        // Kept for appropriateEndTag, which ends RCDATA, raw text and scripts.
        lastStartTag_ = tagName_;
        tag_.unreadAttribute = unread_;
    } else {
        // For an end tag only its name, tag, end flag and self-closing flag reach the sink.
        HtmlTag end;
        end.name = tag_.name;
        end.tag = tag_.tag;
        end.endTag = true;
        end.selfClosing = tag_.selfClosing;
        tag_ = end;
    }
    sink_.tag(tag_);
    return pos + 1;
}

// False before any start tag. After <title>, "</title" matches and "</titl" does not.
bool HtmlTokenizer::appropriateEndTag() const { return !lastStartTag_.empty() && tagName_ == lastStartTag_; }

std::size_t HtmlTokenizer::closeComment(std::size_t pos) {
    state_ = S::Data;
    flushRun();
    sink_.comment();
    return pos + 1;
}

std::size_t HtmlTokenizer::closeDoctype(std::size_t pos) {
    state_ = S::Data;
    flushRun();
    sink_.doctype(doctype_);
    return pos + 1;
}

std::size_t HtmlTokenizer::commentAtEnd() {
    flushRun();
    sink_.comment();
    return endOfPage();
}

std::size_t HtmlTokenizer::doctypeAtEnd() {
    // A doctype cut off by the end of the page forces quirks.
    doctype_.forceQuirks = true;
    flushRun();
    sink_.doctype(doctype_);
    return endOfPage();
}

std::size_t HtmlTokenizer::endOfPage() {
    flushRun();
    sink_.endOfFile();
    // n_ + 1 ends run's loop, which goes on while pos <= n_.
    return n_ + 1;
}

// ---- Character references --------------------------------------------------------------

// 'pos' is at the character after "&": the reference (if any) is handed on as text or
// appended to the attribute's value, and 'pos' left after what it took.
void HtmlTokenizer::characterReference(std::size_t& pos, bool inAttribute) {
    const std::size_t amp = pos - 1;
    const CharacterReference reference = readCharacterReference(page_.substr(pos));
    // A length of zero means no reference starts here.
    bool decode = reference.length > 0;
    if (decode && inAttribute && s_[pos + reference.length - 1] != u';') {
        // For history's sake an old name without its ";" stays as it stands before "=" or
        // a letter or digit.
        const std::size_t next = pos + reference.length;
        // So in an attribute "&copy=1" stays as written, while "&copy;=1" is decoded.
        if (next < n_ && (s_[next] == u'=' || isAlphanumeric(s_[next]))) decode = false;
    }
    if (!decode) {
        // "&" as it stands; what follows is read in the state the reference began in.
        if (inAttribute) {
            appendAttributeValue(u'&');
        } else {
            // The caller's run already ends just after "&", so the text that follows extends that
            // same run.
            runEnd_ = amp + 1;
        }
        return;
    }
    // A code point above U+FFFF becomes a surrogate pair: U+1D504 minus 0x10000 is 0xD504, giving
    // 0xD800 + 0x35 = 0xD835 and 0xDC00 + 0x104 = 0xDD04.
    std::size_t length = 0;
    const auto put = [&](char32_t c) {
        if (c > 0xFFFF) {
            decoded_[length++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            decoded_[length++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            decoded_[length++] = static_cast<char16_t>(c);
        }
    };
    put(reference.first);
    // Some references decode to two code points; a second of zero means there is none.
    if (reference.second != 0) put(reference.second);
    pos += reference.length;
    if (inAttribute) {
        appendAttributeValue(std::u16string_view(decoded_, length));
    } else {
        // Cutting the run back to the "&" leaves out the reference's own text. The new run starts
        // after it.
        runEnd_ = amp;
        flushRun();
        sink_.characters(std::u16string_view(decoded_, length));
        runStart_ = runEnd_ = pos;
    }
}

// ---- The states --------------------------------------------------------------------------

bool HtmlTokenizer::run(const std::atomic<bool>* cancelled) {
    std::size_t pos = 0;
    // The cancel flag is read every 64K characters. step gets the next check point as its limit,
    // so a long scan stops there and the flag is read in time.
    std::size_t check = 0;
    while (!stopped_ && pos <= n_) {
        if (pos >= check) {
            // A cancel ends the run with false; otherwise run returns whether it was never
            // stopped.
            if (cancelled && cancelled->load(std::memory_order_relaxed)) return false;
            check = pos + kCheckEvery;
        }
        pos = step(pos, std::min(n_, check));
    }
    return !stopped_;
}

std::size_t HtmlTokenizer::step(std::size_t pos, std::size_t limit) {
    // kEnd stands for the end of the page, read when pos equals n_.
    const char32_t c = pos < n_ ? s_[pos] : kEnd;
    // This relies on the order of S: the text states first, then the script escapes, the
    // attributes, the comments and the doctype, with CDATA and what follows it grouped with the
    // comments.
    if (state_ <= S::ScriptEndTagName) return stepText(c, pos, limit);
    if (state_ <= S::ScriptDoubleEscapeEnd) return stepScript(c, pos, limit);
    if (state_ <= S::SelfClosingStartTag) return stepAttributes(c, pos, limit);
    if (state_ <= S::CommentEndBang || state_ >= S::CdataSection) return stepComment(c, pos, limit);
    return stepDoctype(c, pos, limit);
}

// Text, and the tags in it: data, RCDATA, raw text, script data (up to its escapes),
// plaintext, a tag's opening and name, and the end tags that end RCDATA, raw text and
// scripts.
std::size_t HtmlTokenizer::stepText(char32_t c, std::size_t pos, std::size_t limit) {
    switch (state_) {
        case S::Data: {
            if (c == kEnd) return endOfPage();
            const std::size_t k = skipUntil(s_, pos, limit, {u'&', u'<', 0});
            // All plain text up to the next "&", "<" or NUL, or up to the limit, goes out in one
            // step.
            if (k > pos) return textUpTo(pos, k);
            if (c == u'&') {
                // "&" goes into the run first, so it stays as text if no reference follows.
                textRun(pos, pos + 1);
                characterReference(++pos, false);
                return pos;
            }
            if (c == u'<') return to(S::TagOpen, pos + 1);
            // In data, NULs are handed on as a count, not replaced.
            return nulls(pos);  // handed on as they stand
        }
        case S::RcData:
        case S::RawText:
        case S::ScriptData:
        case S::PlainText: {
            if (c == kEnd) return endOfPage();
            // Only RCDATA decodes references; plaintext stops only at a NUL; raw text and script
            // data stop at "<" or a NUL.
            const std::size_t k = state_ == S::RcData      ? skipUntil(s_, pos, limit, {u'&', u'<', 0})
                                  : state_ == S::PlainText ? skipUntil(s_, pos, limit, {0})
                                                           : skipUntil(s_, pos, limit, {u'<', 0});
            if (k > pos) return textUpTo(pos, k);
            if (c == 0) return replacementCharacter(pos);
            if (c == u'&') {
                textRun(pos, pos + 1);
                characterReference(++pos, false);
                return pos;
            }
            return to(state_ == S::RcData    ? S::RcDataLessThan
                      : state_ == S::RawText ? S::RawTextLessThan
                                             : S::ScriptLessThan,
                      pos + 1);
        }
        case S::TagOpen:
            if (c == u'!') return to(S::MarkupDeclarationOpen, pos + 1);
            if (c == u'/') return to(S::EndTagOpen, pos + 1);
            // The letter is not consumed, so the tag name state reads it again.
            if (isLetter(c)) {
                beginTag(false);
                return to(S::TagName, pos);
            }
            if (c == u'?') return to(S::BogusComment, pos);
            // "<" is text; what follows is read as data again (the end, too).
            textRun(pos - 1, pos);
            return to(S::Data, pos);
        case S::EndTagOpen:
            if (isLetter(c)) {
                beginTag(true);
                return to(S::TagName, pos);
            }
            // "</>" gives nothing at all.
            if (c == u'>') return to(S::Data, pos + 1);
            if (c == kEnd) {
                // "</" at the end of the page is text.
                textRun(pos - 2, pos);
                return endOfPage();
            }
            return to(S::BogusComment, pos);
        case S::TagName: {
            if (c == kEnd) return endOfPage();
            std::size_t k = pos;
            // A name cut by the limit goes on in the next step; it is looked up only once it is
            // whole.
            for (; k < limit && !isBlank(s_[k]) && s_[k] != u'/' && s_[k] != u'>'; ++k) appendTagName(s_[k]);
            if (k > pos) return k;
            if (!tag_.endTag) startTag_ = tagNamed(tagName_);
            tagKnown_ = !tag_.endTag;
            // Every attribute is kept for a formatting start tag, such as <b> or <a>.
            keepAll_ = !tag_.endTag && isFormatting(startTag_);
            if (isBlank(c)) return to(S::BeforeAttributeName, pos + 1);
            if (c == u'/') return to(S::SelfClosingStartTag, pos + 1);
            // Here c can only be ">".
            return closeTag(pos);
        }
        case S::RcDataLessThan:
        case S::RawTextLessThan:
            if (c == u'/') {
                buffer_.clear();
                return to(state_ == S::RcDataLessThan ? S::RcDataEndTagOpen : S::RawTextEndTagOpen, pos + 1);
            }
            // A "<" with no "/" after it is text.
            textRun(pos - 1, pos);
            return to(state_ == S::RcDataLessThan ? S::RcData : S::RawText, pos);
        case S::ScriptLessThan:
            if (c == u'/') {
                buffer_.clear();
                return to(S::ScriptEndTagOpen, pos + 1);
            }
            if (c == u'!') {
                // "<!" in a script is text, and the escape states check what follows it.
                textRun(pos - 1, pos + 1);
                return to(S::ScriptEscapeStart, pos + 1);
            }
            textRun(pos - 1, pos);
            return to(S::ScriptData, pos);
        default:
            return stepEndTag(c, pos);
    }
}

// The end tag that may end RCDATA, raw text or a script (escaped, too): its name is
// compared with the last start tag's; anything else is text.
std::size_t HtmlTokenizer::stepEndTag(char32_t c, std::size_t pos) {
    const bool rcData = state_ == S::RcDataEndTagOpen || state_ == S::RcDataEndTagName;
    const bool rawText = state_ == S::RawTextEndTagOpen || state_ == S::RawTextEndTagName;
    const bool script = state_ == S::ScriptEndTagOpen || state_ == S::ScriptEndTagName;
    // One function serves four kinds of end tag; 'text' is the state to fall back to when the end
    // tag turns out to be text.
    const S text = rcData ? S::RcData : rawText ? S::RawText : script ? S::ScriptData : S::ScriptEscaped;
    const bool open = state_ == S::RcDataEndTagOpen || state_ == S::RawTextEndTagOpen ||
                      state_ == S::ScriptEndTagOpen || state_ == S::ScriptEscapedEndTagOpen;
    if (open) {
        if (!isLetter(c)) {
            textRun(pos - 2, pos);
            return to(text, pos);
        }
        beginTag(true);
        return to(rcData ? S::RcDataEndTagName
                         : rawText ? S::RawTextEndTagName : script ? S::ScriptEndTagName : S::ScriptEscapedEndTagName,
                  pos);
    }
    // The name ends a tag only if it is the last start tag's. Inside <textarea>, "</textarea>"
    // ends it, while "</b>" stays text.
    if ((isBlank(c) || c == u'/' || c == u'>') && appropriateEndTag()) {
        if (isBlank(c)) return to(S::BeforeAttributeName, pos + 1);
        if (c == u'/') return to(S::SelfClosingStartTag, pos + 1);
        return closeTag(pos);
    }
    if (isLetter(c)) {
        // A letter goes to tagName_ lower-cased and to buffer_ as written, whose length gives
        // where the "<" stood if all of it turns out to be text.
        appendTagName(static_cast<char16_t>(c));
        buffer_.push_back(static_cast<char16_t>(c));
        return pos + 1;
    }
    // "</" and the name so far are text.
    textRun(pos - 2 - buffer_.size(), pos);
    return to(text, pos);
}

// A start tag's attributes, up to its end.
std::size_t HtmlTokenizer::stepAttributes(char32_t c, std::size_t pos, std::size_t limit) {
    switch (state_) {
        case S::BeforeAttributeName:
            if (isBlank(c)) return pos + 1;
            if (c == u'/' || c == u'>' || c == kEnd) return to(S::AfterAttributeName, pos);
            attributeName_.clear();
            // "=" as the first character of a name is part of the name.
            if (c == u'=') attributeName_.push_back(u'=');
            return to(S::AttributeName, c == u'=' ? pos + 1 : pos);
        case S::AttributeName: {
            std::size_t k = pos;
            for (; k < limit; ++k) {
                const char16_t d = s_[k];
                if (isBlank(d) || d == u'/' || d == u'>' || d == u'=') break;
                attributeName_.push_back(d == 0 ? u'\uFFFD' : lower(d));
            }
            if (k > pos) return k;
            // Finished only once the name is whole, so it can be compared and looked up in full.
            finishAttributeName();
            return c == u'=' ? to(S::BeforeAttributeValue, pos + 1) : to(S::AfterAttributeName, pos);
        }
        case S::AfterAttributeName:
            if (isBlank(c)) return pos + 1;
            if (c == u'=') return to(S::BeforeAttributeValue, pos + 1);
            // An attribute with no value is finished here, before the next begins.
            finishAttribute();
            if (c == u'/') return to(S::SelfClosingStartTag, pos + 1);
            if (c == u'>') return closeTag(pos);
            if (c == kEnd) return endOfPage();
            attributeName_.clear();
            return to(S::AttributeName, pos);
        case S::BeforeAttributeValue:
            if (isBlank(c)) return pos + 1;
            if (c == u'"') return to(S::AttributeValueDouble, pos + 1);
            if (c == u'\'') return to(S::AttributeValueSingle, pos + 1);
            if (c == u'>') {
                // "a=>" gives a with an empty value and closes the tag.
                finishAttribute();
                return closeTag(pos);
            }
            return to(S::AttributeValueUnquoted, pos);
        case S::AttributeValueDouble:
        case S::AttributeValueSingle:
        case S::AttributeValueUnquoted: {
            if (c == kEnd) return endOfPage();
            const bool unquoted = state_ == S::AttributeValueUnquoted;
            const char16_t quote = state_ == S::AttributeValueDouble ? u'"' : u'\'';
            std::size_t k = pos;
            for (; k < limit; ++k) {
                const char16_t d = s_[k];
                // The scan stops at a reference, a NUL or the closing quote; an unquoted value
                // also stops at a blank or ">".
                if (d == u'&' || d == 0 || (unquoted ? (isBlank(d) || d == u'>') : d == quote)) break;
            }
            if (k > pos) {
                appendAttributeValue(page_.substr(pos, k - pos));
                return k;
            }
            if (c == u'&') {
                characterReference(++pos, true);
                return pos;
            }
            if (c == 0) {
                appendAttributeValue(u'\uFFFD');
                return pos + 1;
            }
            finishAttribute();
            if (!unquoted) return to(S::AfterAttributeValueQuoted, pos + 1);
            // The end of the page was handled above, so c here is a blank or ">".
            return isBlank(c) ? to(S::BeforeAttributeName, pos + 1) : closeTag(pos);
        }
        case S::AfterAttributeValueQuoted:
        case S::SelfClosingStartTag:
            if (c == kEnd) return endOfPage();
            if (c == u'>') {
                // Self-closing only when ">" comes right after "/".
                tag_.selfClosing = state_ == S::SelfClosingStartTag;
                return closeTag(pos);
            }
            if (state_ == S::AfterAttributeValueQuoted) {
                if (isBlank(c)) return to(S::BeforeAttributeName, pos + 1);
                if (c == u'/') return to(S::SelfClosingStartTag, pos + 1);
            }
            // After a quoted value, another character starts a new attribute with no blank in
            // between. After "/", the "/" is ignored and the character is read again.
            return to(S::BeforeAttributeName, pos);
        default:
            return pos + 1;
    }
}

}  // namespace html
