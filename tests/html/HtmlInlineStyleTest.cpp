// An element's style attribute as the reader takes it: read as CSS Syntax reads a style
// attribute (its preprocessing, its tokenizer, its list of declarations: as Chromium reads
// one), each declaration kept only where it is on the list of what cannot hide, move, cover,
// shrink or add text, and the colours the attribute sets.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "html/HtmlInlineStyle.h"

namespace {

QString text(std::u16string_view view) { return QString::fromStdU16String(std::u16string(view)); }

// Each declaration as "name=kept", "name=no" or "name=colour" (not kept: a colour whose
// contrast cannot be known), "!" after an important one.
QString declarations(std::u16string_view style, html::Tag tag = html::Tag::span) {
    QStringList out;
    for (const html::StyleDeclaration& d : html::styleDeclarations(style, html::Ns::Html, tag))
        out.append(text(d.name) + u'=' + (d.kept ? "kept" : d.colour ? "colour" : "no") + (d.important ? "!" : ""));
    return out.join(QStringLiteral(" "));
}

QString hex(html::Rgb rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QChar(u'0')); }

// A colour the attribute sets: "-" for none, "#rrggbb", "parent", "current" or "nothing";
// "!" after an important one.
QString colour(const html::StyleColour& c) {
    using Kind = html::StyleColour::Kind;
    const QString kind = c.kind == Kind::None      ? QStringLiteral("-")
                         : c.kind == Kind::Value   ? hex(c.rgb)
                         : c.kind == Kind::Parent  ? QStringLiteral("parent")
                         : c.kind == Kind::Current ? QStringLiteral("current")
                                                   : QStringLiteral("nothing");
    return kind + (c.important ? "!" : "");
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
        {u"color:red", "color=kept"},
        {u"DISPLAY:NONE", "display=no"},
        {u"Text-Align : Right ;", "text-align=kept"},
        {u"display:none!important", "display=no!"},
        {u"text-align:right ! IMPORTANT", "text-align=kept!"},
        {u"di\\73 play:none", "display=no"},
        {u"text-align:\\72 ight", "text-align=kept"},
        {u"/*c*/display/**/:/**/none", "display=no"},
        {u"color:red;;display:none", "color=kept display=no"},
        {u"12px; display:none", "display=no"},
        {u"@foo bar; display:none", "display=no"},
        {u"@foo {x} display:none", "display=no"},
        {u"color:red; x{y}; display:none", "color=kept display=no"},
        {u"display:none; x{y}", "display=no"},
        {u"content:\"a;b\"; display:none", "content=no display=no"},
        {u"font-family:'a;b'; float:left", "font-family=kept float=no"},
        {u"--x:{a} b; display:none", "display=no"},
        {u"--hide:none; color:blue", "color=kept"},
        // Chromium's reading: a statement that is no declaration, or a value with a block
        // in it, reaches to the next ";" whatever it holds.
        {u"x{color:red} display:none", ""},
        {u"} display:none", ""},
        {u"x:(;display:none)", "x=no"},
        {u"float:left /* a comment to the end", "float=no"},
        {u"background:url(a;b.png); text-align:right", "background=colour text-align=kept"},
        {u"color:red !important x; display:none", "color=colour display=no"},
        {u"display", ""},
        {u"display:", "display=no"},
        {u"-webkit-transform:rotate(180deg)", "-webkit-transform=no"},
        {u"-webkit-text-fill-color:#000", "-webkit-text-fill-color=kept"},
        {u"scrollbar-color:red; -x-unknown:1", "scrollbar-color=no -x-unknown=no"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(declarations(c.style).toStdString(), c.declarations) << text(c.style).toStdString();
}

// CSS Syntax's preprocessing comes first: CR LF, CR and FF are one line feed (which ends a
// string and follows an escape as one blank), NUL and a lone surrogate U+FFFD. A page's
// "&#13;" or "&#12;" in a string so ends it, and what follows is a declaration of its own (a
// browser hides the digit); "\73" before CR LF is an "s". Before, a CR or FF stood in the
// string and "display:none" was part of the font's name.
TEST(HtmlInlineStyle, TheAttributeIsPreprocessedAsCssSyntaxPreprocessesIt) {
    const struct {
        std::u16string_view style;
        const char* declarations;
    } cases[] = {
        {u"font-family:'\r;display:none", "font-family=no display=no"},
        {u"font-family:'\f;display:none", "font-family=no display=no"},
        {u"font-family:'\r\n;display:none", "font-family=no display=no"},
        {u"font-family:\"a\rb\";color:red", "font-family=no"},
        {u"di\\73\r\nplay:none", "display=no"},
        {u"di\\73\rplay:none", "display=no"},
        {u"di\\73\fplay:none", "display=no"},
        {u"text-align:\\72\r\night", "text-align=kept"},
        {u"font-family:'a\\\rb'; color:red", "font-family=kept color=kept"},
        {u"\r\ncolor\r:\fred\r", "color=kept"},
        {u"font-family:a\u0000b", "font-family=kept"},
        {u"font-family:'\xD800'", "font-family=kept"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(declarations(c.style).toStdString(), c.declarations) << text(c.style).toStdString();
    // What a refusal quotes is the declaration as written, each line end a blank.
    EXPECT_EQ(
        text(html::readInlineStyle(u"di\\73\r\nplay:none", html::Ns::Html, html::Tag::span).refused).toStdString(),
        "di\\73 play:none");
    EXPECT_EQ(text(html::readInlineStyle(u"display:\fnone", html::Ns::Html, html::Tag::span).refused).toStdString(),
              "display: none");
}

// Only the declarations on the list are kept, and of each only the values it takes: what
// aligns, the font's weight, style and family, a readable size, wrapping, an underline, and
// the colours the reader knows. Every other declaration is not: another property, a value
// it cannot know (var(), calc(), env(), attr()), a size too small to read, a colour of an
// alpha below 1, transparent or a system colour (those are colours whose contrast cannot be
// known), also one a browser drops as invalid.
TEST(HtmlInlineStyle, OnlyTheDeclarationsOnTheListAreKept) {
    const struct {
        std::u16string_view style;
        html::Tag tag;
        const char* judged;
    } cases[] = {
        // What aligns, the font, wrapping, an underline.
        {u"text-align:right", html::Tag::td, "kept"},
        {u"text-align:CENTER", html::Tag::div, "kept"},
        {u"text-align:-webkit-center", html::Tag::div, "no"},
        {u"vertical-align:top", html::Tag::td, "kept"},
        {u"vertical-align:middle", html::Tag::tr, "kept"},
        {u"vertical-align:top", html::Tag::span, "no"},
        {u"vertical-align:super", html::Tag::td, "no"},
        {u"vertical-align:-1em", html::Tag::td, "no"},
        {u"font-weight:bold", html::Tag::td, "kept"},
        {u"font-weight:700", html::Tag::b, "kept"},
        {u"font-weight:0", html::Tag::b, "no"},
        {u"font-style:italic", html::Tag::span, "kept"},
        {u"font-style:oblique 40deg", html::Tag::span, "no"},
        {u"font-family:Arial, \"Helvetica Neue\", sans-serif", html::Tag::td, "kept"},
        {u"font-family:Times New Roman", html::Tag::td, "kept"},
        {u"font-family:a,,b", html::Tag::td, "no"},
        {u"font-family:a,", html::Tag::td, "no"},
        {u"font-family:var(--f)", html::Tag::td, "no"},
        {u"font-size:9pt", html::Tag::td, "kept"},
        {u"font-size:8px", html::Tag::td, "kept"},
        {u"font-size:x-small", html::Tag::span, "kept"},
        {u"font-size:larger", html::Tag::span, "kept"},
        {u"font-size:1em", html::Tag::span, "kept"},
        {u"font-size:120%", html::Tag::span, "kept"},
        {u"font-size:7.9px", html::Tag::span, "no"},
        {u"font-size:5pt", html::Tag::span, "no"},
        {u"font-size:80%", html::Tag::span, "no"},
        {u"font-size:.9em", html::Tag::span, "no"},
        {u"font-size:smaller", html::Tag::span, "no"},
        {u"font-size:0", html::Tag::span, "no"},
        {u"font-size:12", html::Tag::span, "no"},
        {u"font-size:2vw", html::Tag::span, "no"},
        {u"font-size:calc(1em + 2px)", html::Tag::span, "no"},
        {u"font-size:inherit", html::Tag::span, "kept"},
        {u"white-space:nowrap", html::Tag::td, "kept"},
        {u"white-space:pre", html::Tag::td, "no"},
        {u"text-decoration:none", html::Tag::a, "kept"},
        {u"text-decoration:underline", html::Tag::span, "kept"},
        {u"text-decoration:line-through #fff 3em", html::Tag::span, "no"},
        // Colours the reader knows.
        {u"color:#c00", html::Tag::span, "kept"},
        {u"color:#C00F", html::Tag::span, "kept"},
        {u"color:#cc0000ff", html::Tag::span, "kept"},
        {u"color:Red", html::Tag::span, "kept"},
        {u"color:rebeccapurple", html::Tag::span, "kept"},
        {u"color:rgb(200, 0, 0)", html::Tag::span, "kept"},
        {u"color:rgb(80% 0% 0% / 1)", html::Tag::span, "kept"},
        {u"color:rgba(0,0,0,1)", html::Tag::span, "kept"},
        {u"color:hsl(0, 100%, 40%)", html::Tag::span, "kept"},
        {u"color:hsl(120deg 50% 30% / 100%)", html::Tag::span, "kept"},
        {u"color:currentcolor", html::Tag::span, "kept"},
        {u"color:inherit", html::Tag::span, "kept"},
        {u"background:#eee", html::Tag::td, "kept"},
        {u"background:none", html::Tag::td, "kept"},
        {u"background-color:white", html::Tag::tr, "kept"},
        {u"-webkit-text-fill-color:black", html::Tag::span, "kept"},
        // Colours whose contrast cannot be known.
        {u"color:transparent", html::Tag::span, "colour"},
        {u"color:#fff0", html::Tag::span, "colour"},
        {u"color:#ffffff80", html::Tag::span, "colour"},
        {u"color:rgba(0,0,0,.8)", html::Tag::span, "colour"},
        {u"color:rgb(0 0 0 / 99%)", html::Tag::span, "colour"},
        {u"color:hsl(0 0% 0% / 0.1)", html::Tag::span, "colour"},
        {u"color:Canvas", html::Tag::span, "colour"},
        {u"color:CanvasText", html::Tag::span, "colour"},
        {u"color:initial", html::Tag::span, "colour"},
        {u"color:var(--ink)", html::Tag::span, "colour"},
        {u"color:color-mix(in srgb, red, white)", html::Tag::span, "colour"},
        {u"color:rgb(from red r g b)", html::Tag::span, "colour"},
        {u"color:rgb(1,2)", html::Tag::span, "colour"},
        {u"color:rgb(1 2 3 4)", html::Tag::span, "colour"},
        {u"color:rgb(1, 2 3)", html::Tag::span, "colour"},
        {u"color:rgb(calc(1) 2 3)", html::Tag::span, "colour"},
        {u"color:lab(50% 40 20)", html::Tag::span, "colour"},
        {u"color:#12345", html::Tag::span, "colour"},
        {u"color:red blue", html::Tag::span, "colour"},
        {u"-webkit-text-fill-color:white", html::Tag::span, "kept"},
        {u"-webkit-text-fill-color:transparent", html::Tag::span, "colour"},
        {u"background-color:transparent", html::Tag::td, "colour"},
        {u"background:rgba(255,255,255,.5)", html::Tag::td, "colour"},
        {u"background:#eee url(x.png) no-repeat", html::Tag::td, "colour"},
        {u"background:linear-gradient(red, blue)", html::Tag::td, "colour"},
        // Everything else.
        {u"display:table-cell", html::Tag::td, "no"},
        {u"display:none", html::Tag::tr, "no"},
        {u"visibility:visible", html::Tag::span, "no"},
        {u"opacity:.3", html::Tag::span, "no"},
        {u"zoom:.5", html::Tag::span, "no"},
        {u"position:relative", html::Tag::td, "no"},
        {u"z-index:-1", html::Tag::td, "no"},
        {u"border:1px solid", html::Tag::td, "no"},
        {u"border-image:url(x.png) 30", html::Tag::td, "no"},
        {u"padding:2px 5px", html::Tag::td, "no"},
        {u"margin:0 auto", html::Tag::table, "no"},
        {u"width:80px", html::Tag::td, "no"},
        {u"font:bold 12px Arial", html::Tag::td, "no"},
        {u"line-height:1.2", html::Tag::td, "no"},
        {u"letter-spacing:.05em", html::Tag::span, "no"},
        {u"text-transform:uppercase", html::Tag::th, "no"},
        {u"quotes:'9' ''", html::Tag::span, "no"},
        {u"list-style:inside '9'", html::Tag::span, "no"},
        {u"cursor:pointer", html::Tag::tr, "no"},
        {u"direction:ltr", html::Tag::td, "no"},
        {u"all:unset", html::Tag::td, "no"},
        {u"text-align:var(--a)", html::Tag::td, "no"},
        {u"font-weight:attr(w)", html::Tag::td, "no"},
        {u"text-align:env(x)", html::Tag::td, "no"},
    };
    for (const auto& c : cases) {
        QStringList judged;
        for (const html::StyleDeclaration& d : html::styleDeclarations(c.style, html::Ns::Html, c.tag))
            judged.append(d.kept ? "kept" : d.colour ? "colour" : "no");
        EXPECT_EQ(judged.join(u' ').toStdString(), c.judged)
            << text(c.style).toStdString() << " on " << text(html::tagName(c.tag)).toStdString();
    }
}

// The colours the attribute sets, each by the declaration that wins (the last, an important
// one before those that are not), and the first declaration not kept as written.
TEST(HtmlInlineStyle, TheColoursOfTheAttributeAreThoseOfTheDeclarationsThatWin) {
    const struct {
        std::u16string_view style;
        const char* color;
        const char* fill;
        const char* background;
        const char* refused;
    } cases[] = {
        {u"color:#c00; text-align:right", "#cc0000", "-", "-", ""},
        {u"color:red; color:BLUE", "#0000ff", "-", "-", ""},
        {u"color:red !important; color:blue", "#ff0000!", "-", "-", ""},
        {u"color:rgb(10%, 20%, 30%)", "#1a334c", "-", "-", ""},
        {u"color:rgb(300 -5 127.5)", "#ff0080", "-", "-", ""},
        {u"color:hsl(120, 100%, 25%)", "#008000", "-", "-", ""},
        {u"color:hsl(.5turn 100% 50%)", "#00ffff", "-", "-", ""},
        {u"color:currentColor", "parent", "-", "-", ""},
        {u"color:unset", "parent", "-", "-", ""},
        {u"-webkit-text-fill-color:#fff", "-", "#ffffff", "-", ""},
        {u"-webkit-text-fill-color:currentcolor", "-", "nothing", "-", ""},
        {u"-webkit-text-fill-color:initial", "-", "nothing", "-", ""},
        {u"background:#000; color:#fff", "#ffffff", "-", "#000000", ""},
        {u"background-color:#000; background:none", "-", "-", "nothing", ""},
        {u"background:currentcolor", "-", "-", "current", ""},
        {u"background:inherit", "-", "-", "nothing", ""},
        {u" float : left ; display:none !important ;", "-", "-", "-", "float : left"},
        {u"DIS\\50 LAY: none; color:red", "#ff0000", "-", "-", "DIS\\50 LAY: none"},
    };
    for (const auto& c : cases) {
        const html::InlineStyle read = html::readInlineStyle(c.style, html::Ns::Html, html::Tag::td);
        EXPECT_EQ(colour(read.color).toStdString(), c.color) << text(c.style).toStdString();
        EXPECT_EQ(colour(read.fill).toStdString(), c.fill) << text(c.style).toStdString();
        EXPECT_EQ(colour(read.background).toStdString(), c.background) << text(c.style).toStdString();
        EXPECT_EQ(text(read.refused).toStdString(), c.refused) << text(c.style).toStdString();
    }
    // The colour's declaration as written, for a refusal to name.
    EXPECT_EQ(text(html::readInlineStyle(u"color : White ", html::Ns::Html, html::Tag::td).color.text),
              QStringLiteral("color : White"));
}

// A style attribute of 160,000 declarations, of one value of 160,000 blocks, or of one
// value of 300,000 tokens is read in one pass: every declaration is there, the last one
// judged as it stands; a font family list of 300,000 names is one kept declaration.
TEST(HtmlInlineStyle, AHugeAttributeIsReadWhole) {
    std::u16string many;
    for (int k = 0; k < 160000; ++k) many += u"color:red;";
    many += u"float:left";
    const std::vector<html::StyleDeclaration> read = html::styleDeclarations(many, html::Ns::Html, html::Tag::td);
    ASSERT_EQ(read.size(), 160001u);
    EXPECT_TRUE(read[159999].kept);
    EXPECT_FALSE(read.back().kept);
    std::u16string nested = u"x:";
    for (int k = 0; k < 160000; ++k) nested += u"(";
    nested += u";display:none";
    // One declaration of a property not on the list: the ";" inside its blocks ends nothing.
    EXPECT_EQ(text(html::readInlineStyle(nested, html::Ns::Html, html::Tag::td).refused),
              text(std::u16string_view(nested).substr(0, html::kNotedLength)));
    std::u16string families = u"font-family:a";
    for (int k = 0; k < 300000; ++k) families += u",a";
    EXPECT_EQ(declarations(families), QStringLiteral("font-family=kept"));
    EXPECT_EQ(declarations(families + u" !important"), QStringLiteral("font-family=kept!"));
    EXPECT_EQ(declarations(families + u",1"), QStringLiteral("font-family=no"));
    EXPECT_EQ(declarations(u"color:" + std::u16string(300000, u'a')), QStringLiteral("color=colour"));
}
