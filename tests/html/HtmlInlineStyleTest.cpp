// An element's style attribute as the reader takes it: cut into declarations as CSS Syntax
// cuts a style attribute (as Chromium reads one), each judged for what it may do to what the
// element draws, and the first of those a reader of the page's tables is told of.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "html/HtmlInlineStyle.h"

namespace {

using html::StyleReach;

QString text(std::u16string_view view) { return QString::fromStdU16String(std::u16string(view)); }

// Each declaration as "name=reach", "!" after an important one; reach as "-", "box" or
// "content".
QString declarations(std::u16string_view style, html::Tag tag = html::Tag::span) {
    QStringList out;
    for (const html::StyleDeclaration& d : html::styleDeclarations(style, html::Ns::Html, tag)) {
        const char* reach = d.reach == StyleReach::None ? "-" : d.reach == StyleReach::Box ? "box" : "content";
        out.append(text(d.name) + u'=' + QString::fromLatin1(reach) + (d.important ? "!" : ""));
    }
    return out.join(QStringLiteral(" "));
}

}  // namespace

// The attribute cut into declarations: comments, strings and blocks (a ";" in them ends
// nothing), escapes, any letter case, "!important", custom properties passed over, and what
// is no declaration passed over up to the next ";" (an at-rule up to its block), as Chromium
// reads a style attribute (each case held against it).
TEST(HtmlInlineStyle, TheAttributeIsCutIntoDeclarationsAsCssSyntaxCutsIt) {
    const struct {
        std::u16string_view style;
        const char* declarations;
    } cases[] = {
        {u"", ""},
        {u"color:red", "color=-"},
        {u"DISPLAY:NONE", "display=content"},
        {u"Display : None ;", "display=content"},
        {u"display:none!important", "display=content!"},
        {u"display:none ! IMPORTANT", "display=content!"},
        {u"di\\73 play:none", "display=content"},
        {u"display:\\6e one", "display=content"},
        {u"display:no\\ne", "display=content"},
        {u"/*c*/display/**/:/**/none", "display=content"},
        {u"color:red;;display:none", "color=- display=content"},
        {u"12px; display:none", "display=content"},
        {u"@foo bar; display:none", "display=content"},
        {u"@foo {x} display:none", "display=content"},
        {u"color:red; x{y}; display:none", "color=- display=content"},
        {u"display:none; x{y}", "display=content"},
        {u"content:\"a;b\"; display:none", "content=content display=content"},
        {u"font-family:'a;b'; float:left", "font-family=- float=box"},
        {u"--x:{a} b; display:none", "display=content"},
        {u"--hide:none; color:blue", "color=-"},
        // Chromium's reading: a statement that is no declaration, or a value with a block
        // in it, reaches to the next ";" whatever it holds.
        {u"x{color:red} display:none", ""},
        {u"} display:none", ""},
        {u"x:(;display:none)", "x=content"},
        {u"float:left /* a comment to the end", "float=box"},
        {u"background:url(a;b.png); text-align:right", "background=- text-align=-"},
        {u"color:red !important x; display:none", "color=content display=content"},
        {u"display", ""},
        {u"display:", "display=-"},
        {u"-webkit-transform:rotate(180deg)", "-webkit-transform=content"},
        {u"-webkit-border-radius:3px", "-webkit-border-radius=-"},
        {u"scrollbar-color:red; -x-unknown:1", "scrollbar-color=- -x-unknown=content"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(declarations(c.style), QString::fromLatin1(c.declarations)) << text(c.style).toStdString();
}

// What each declaration may do to what the element draws, by the table of properties and
// their values: none (colours, frames, readable sizes, alignment, wrapping, the element's
// own display), its box (moved or sized), or its content (hidden, turned, shrunk to
// nothing). A property the table does not name, and a value the judging cannot know, may do
// anything.
TEST(HtmlInlineStyle, EachDeclarationIsJudgedForWhatItMayDoToWhatTheElementDraws) {
    const struct {
        std::u16string_view style;
        html::Tag tag;
        const char* reach;
    } cases[] = {
        // Colours, frames, fonts of a readable size, alignment, wrapping.
        {u"color:#c00", html::Tag::span, "-"},
        {u"color:rgb(200 0 0 / 50%)", html::Tag::span, "-"},
        {u"color:rgba(0,0,0,.8)", html::Tag::span, "-"},
        {u"background:#eee url(x.png) no-repeat", html::Tag::td, "-"},
        {u"border-bottom:1px solid #ccc", html::Tag::td, "-"},
        {u"padding:2px 5px", html::Tag::td, "-"},
        {u"font:bold 12px/1.2 Arial, sans-serif", html::Tag::td, "-"},
        {u"font-size:9pt", html::Tag::td, "-"},
        {u"font-size:80%", html::Tag::span, "-"},
        {u"font-size:x-small", html::Tag::span, "-"},
        {u"font-weight:700", html::Tag::b, "-"},
        {u"text-align:right", html::Tag::td, "-"},
        {u"vertical-align:top", html::Tag::td, "-"},
        {u"white-space:nowrap", html::Tag::td, "-"},
        {u"width:80px", html::Tag::td, "-"},
        {u"width:25%", html::Tag::td, "-"},
        {u"margin:0 auto", html::Tag::table, "-"},
        {u"letter-spacing:.05em", html::Tag::span, "-"},
        {u"text-transform:uppercase", html::Tag::th, "-"},
        {u"opacity:.5", html::Tag::span, "-"},
        {u"visibility:visible", html::Tag::span, "-"},
        {u"position:relative", html::Tag::td, "-"},
        {u"position:sticky; top:0", html::Tag::thead, "- -"},
        {u"z-index:2", html::Tag::thead, "-"},
        {u"display:table-cell", html::Tag::td, "-"},
        {u"display:table-row", html::Tag::tr, "-"},
        {u"display:inline", html::Tag::span, "-"},
        {u"display:block", html::Tag::div, "-"},
        {u"color:inherit", html::Tag::span, "-"},
        // What moves or sizes the element's box.
        {u"display:block", html::Tag::span, "box"},
        {u"display:inline", html::Tag::td, "box"},
        {u"display:flex", html::Tag::td, "box"},
        {u"display:contents", html::Tag::td, "box"},
        {u"float:left", html::Tag::span, "box"},
        {u"position:absolute", html::Tag::span, "box"},
        {u"left:-999px", html::Tag::span, "box"},
        {u"margin-left:-.5E+1EM", html::Tag::span, "box"},
        {u"order:-1", html::Tag::span, "box"},
        {u"flex-direction:row-reverse", html::Tag::td, "box"},
        {u"width:0", html::Tag::div, "box"},
        {u"max-height:1px", html::Tag::div, "box"},
        {u"overflow:hidden", html::Tag::td, "box"},
        {u"width:calc(100% - 2px)", html::Tag::td, "box"},
        {u"outline:9px solid white", html::Tag::span, "box"},
        // What hides, turns or shrinks what it draws.
        {u"display:none", html::Tag::tr, "content"},
        {u"visibility:hidden", html::Tag::span, "content"},
        {u"visibility:collapse", html::Tag::tr, "content"},
        {u"content-visibility:hidden", html::Tag::span, "content"},
        {u"opacity:0", html::Tag::span, "content"},
        {u"opacity:10%", html::Tag::span, "content"},
        {u"color:transparent", html::Tag::span, "content"},
        {u"color:#fff0", html::Tag::span, "content"},
        {u"color:rgba(0,0,0,0)", html::Tag::span, "content"},
        {u"color:hsl(0 0% 0% / 0.1)", html::Tag::span, "content"},
        {u"color:var(--ink)", html::Tag::span, "content"},
        {u"color:color-mix(in srgb, red, transparent)", html::Tag::span, "content"},
        {u"font-size:0", html::Tag::span, "content"},
        {u"font-size:1px", html::Tag::span, "content"},
        {u"font-size:.1em", html::Tag::span, "content"},
        {u"font:0/0 a", html::Tag::span, "content"},
        {u"line-height:0", html::Tag::div, "content"},
        {u"letter-spacing:-1e1px", html::Tag::span, "content"},
        {u"direction:rtl", html::Tag::td, "content"},
        {u"direction:ltr", html::Tag::td, "content"},
        {u"unicode-bidi:bidi-override", html::Tag::td, "content"},
        {u"writing-mode:vertical-rl", html::Tag::td, "content"},
        {u"transform:scaleX(-1)", html::Tag::span, "content"},
        {u"rotate:180deg", html::Tag::td, "content"},
        {u"filter:opacity(0)", html::Tag::span, "content"},
        {u"clip-path:inset(50%)", html::Tag::span, "content"},
        {u"clip:rect(0 0 0 0)", html::Tag::span, "content"},
        {u"text-indent:-9999px", html::Tag::td, "content"},
        {u"text-shadow:40px 0 #000", html::Tag::span, "content"},
        {u"text-transform:full-width", html::Tag::span, "content"},
        {u"text-overflow:ellipsis", html::Tag::td, "content"},
        {u"-webkit-text-fill-color:transparent", html::Tag::span, "content"},
        {u"-webkit-text-security:disc", html::Tag::span, "content"},
        {u"background-clip:text", html::Tag::span, "content"},
        {u"display:inherit", html::Tag::span, "box"},
        {u"direction:inherit", html::Tag::span, "content"},
        {u"animation:fade 1s", html::Tag::span, "content"},
        {u"line-clamp:1", html::Tag::div, "content"},
        {u"all:unset", html::Tag::td, "content"},
    };
    for (const auto& c : cases) {
        QStringList reaches;
        for (const html::StyleDeclaration& d : html::styleDeclarations(c.style, html::Ns::Html, c.tag))
            reaches.append(d.reach == StyleReach::None ? "-" : d.reach == StyleReach::Box ? "box" : "content");
        EXPECT_EQ(reaches.join(u' '), QString::fromLatin1(c.reach))
            << text(c.style).toStdString() << " on " << text(html::tagName(c.tag)).toStdString();
    }
}

// The first declaration that reaches the box and the first that reaches the content, as
// written; overflow beside a size of nothing hides the content.
TEST(HtmlInlineStyle, TheFirstDeclarationOfEachReachIsNamedAsWritten) {
    const struct {
        std::u16string_view style;
        const char* box;
        const char* content;
    } cases[] = {
        {u"color:red; text-align:right", "", ""},
        {u" float : left ; display:none !important ;", "float : left", "display:none !important"},
        {u"DIS\\50 LAY: none; float:left", "DIS\\50 LAY: none", "DIS\\50 LAY: none"},
        {u"height:0; overflow:hidden", "height:0", "overflow:hidden"},
        {u"overflow:hidden; width:80px", "overflow:hidden", ""},
    };
    for (const auto& c : cases) {
        const html::InlineStyle read = html::readInlineStyle(c.style, html::Ns::Html, html::Tag::div);
        EXPECT_EQ(text(read.box), QString::fromLatin1(c.box)) << text(c.style).toStdString();
        EXPECT_EQ(text(read.content), QString::fromLatin1(c.content)) << text(c.style).toStdString();
    }
}

// A style attribute of 160,000 declarations, or of one value of 160,000 blocks, is read in
// one pass: every declaration is there, the last one judged as it stands.
TEST(HtmlInlineStyle, AHugeAttributeIsReadWhole) {
    std::u16string many;
    for (int k = 0; k < 160000; ++k) many += u"color:red;";
    many += u"float:left";
    const std::vector<html::StyleDeclaration> read = html::styleDeclarations(many, html::Ns::Html, html::Tag::td);
    ASSERT_EQ(read.size(), 160001u);
    EXPECT_EQ(read.back().reach, StyleReach::Box);
    std::u16string nested = u"x:";
    for (int k = 0; k < 160000; ++k) nested += u"(";
    nested += u";display:none";
    // One declaration of an unknown property: the ";" inside its blocks ends nothing.
    EXPECT_EQ(html::readInlineStyle(nested, html::Ns::Html, html::Tag::td).content, std::u16string_view(nested));
}
