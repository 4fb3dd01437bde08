#pragma once
// What the files of the tree construction share (HtmlTreeBuilder.h): its token, the entries
// of its list of active formatting elements, and the small tests of characters and tags.
#include <initializer_list>
#include <memory>

#include "html/HtmlTreeBuilder.h"

namespace html {

struct HtmlTreeBuilder::Token {
    enum class Kind : std::uint8_t { Characters, Null, StartTag, EndTag, Comment, Doctype, EndOfFile };
    explicit Token(Kind k, std::u16string_view run = {}) : kind(k), text(run) {}
    Kind kind;
    std::u16string_view text;  // Characters: what is left of the run
    const HtmlTag* tag = nullptr;
    const HtmlDoctype* doctype = nullptr;
    bool isStart(Tag t) const { return kind == Kind::StartTag && tag->tag == t; }
    bool isEnd(Tag t) const { return kind == Kind::EndTag && tag->tag == t; }
    bool isStartOf(std::initializer_list<Tag> tags) const {
        if (kind != Kind::StartTag) return false;
        for (const Tag t : tags)
            if (tag->tag == t) return true;
        return false;
    }
    bool isEndOf(std::initializer_list<Tag> tags) const {
        if (kind != Kind::EndTag) return false;
        for (const Tag t : tags)
            if (tag->tag == t) return true;
        return false;
    }
};

// An entry of the list of active formatting elements: a marker, or an element with what
// its copies take (its tag, "hidden", and its attributes for the Noah's Ark clause).
struct HtmlTreeBuilder::Entry {
    bool marker = false;
    NodeId node = kNoNode;
    Tag tag = Tag::Other;
    bool hidden = false;
    std::size_t attributesHash = 0;
    std::shared_ptr<const Attributes> attributes;
    std::u16string unreadAttribute;  // HtmlTag::unreadAttribute
};

inline bool isHtmlBlank(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' '; }

// The length of the run's leading blanks.
inline std::size_t leadingBlanks(std::u16string_view run) {
    std::size_t k = 0;
    while (k < run.size() && isHtmlBlank(run[k])) ++k;
    return k;
}

inline bool oneOf(Tag tag, std::initializer_list<Tag> tags) {
    for (const Tag t : tags)
        if (tag == t) return true;
    return false;
}

// A tag the tree construction makes itself (an implied <html>, <tbody>, ...).
inline HtmlTag impliedTag(Tag tag) {
    HtmlTag t;
    t.tag = tag;
    return t;
}

}  // namespace html
