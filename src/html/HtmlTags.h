#pragma once
// The element names the HTML standard's tree construction and its rendering name, as
// numbers, with what the standard says of each: which are special, formatting, the
// boundaries of each kind of scope, whose end tags are implied; and how a browser shows
// an element's text: not at all (hidden), on lines of its own (a block), or keeping its
// line feeds (preformatted). A name the rules do not name is Tag::Other.
#include <cstdint>
#include <string_view>

namespace html {

enum class Ns : std::uint8_t { Html, Svg, MathMl };

// Every name with its text in lower case, as the tokenizer gives it (the SVG names too:
// "foreignobject" is SVG's foreignObject).
#define KV_HTML_TAG_NAMES(X) \
    X(a, "a") X(abbr, "abbr") X(address, "address") X(annotation, "annotation") X(annotation_xml, "annotation-xml") \
    X(applet, "applet") X(area, "area") X(article, "article") X(aside, "aside") X(audio, "audio") X(b, "b") \
    X(base, "base") X(basefont, "basefont") X(bdi, "bdi") X(bdo, "bdo") X(bgsound, "bgsound") X(big, "big") X(blockquote, "blockquote") \
    X(body, "body") X(br, "br") X(button, "button") X(canvas, "canvas") X(caption, "caption") \
    X(center, "center") X(cite, "cite") X(clippath, "clippath") X(code, "code") X(col, "col") X(colgroup, "colgroup") \
    X(data, "data") X(datalist, "datalist") X(dd, "dd") X(defs, "defs") X(del, "del") X(desc, "desc") X(details, "details") X(dfn, "dfn") \
    X(dialog, "dialog") X(dir, "dir") X(div, "div") X(dl, "dl") X(dt, "dt") X(em, "em") X(embed, "embed") \
    X(fieldset, "fieldset") X(figcaption, "figcaption") X(figure, "figure") X(font, "font") X(footer, "footer") \
    X(foreignobject, "foreignobject") X(form, "form") X(frame, "frame") X(frameset, "frameset") X(h1, "h1") \
    X(h2, "h2") X(h3, "h3") X(h4, "h4") X(h5, "h5") X(h6, "h6") X(head, "head") X(header, "header") \
    X(hgroup, "hgroup") X(hr, "hr") X(html, "html") X(i, "i") X(iframe, "iframe") X(image, "image") \
    X(img, "img") X(input, "input") X(ins, "ins") X(kbd, "kbd") X(keygen, "keygen") X(legend, "legend") X(li, "li") \
    X(lineargradient, "lineargradient") X(link, "link") X(listing, "listing") X(main, "main") \
    X(malignmark, "malignmark") X(mark, "mark") X(marker, "marker") X(marquee, "marquee") X(mask, "mask") X(math, "math") \
    X(menu, "menu") X(meta, "meta") X(metadata, "metadata") X(meter, "meter") X(mglyph, "mglyph") X(mi, "mi") X(mn, "mn") \
    X(mo, "mo") X(ms, "ms") X(mtext, "mtext") X(nav, "nav") X(nobr, "nobr") X(noembed, "noembed") \
    X(noframes, "noframes") X(noscript, "noscript") X(object, "object") X(ol, "ol") X(optgroup, "optgroup") \
    X(option, "option") X(output, "output") X(p, "p") X(param, "param") X(pattern, "pattern") X(plaintext, "plaintext") \
    X(pre, "pre") X(progress, "progress") X(radialgradient, "radialgradient") X(rb, "rb") X(rp, "rp") X(rt, "rt") X(rtc, "rtc") \
    X(ruby, "ruby") X(s, "s") X(samp, "samp") X(script, "script") X(search, "search") X(section, "section") X(select, "select") \
    X(semantics, "semantics") X(small, "small") X(source, "source") X(span, "span") X(strike, "strike") \
    X(strong, "strong") X(style, "style") X(sub, "sub") X(summary, "summary") X(sup, "sup") X(svg, "svg") \
    X(symbol, "symbol") X(table, "table") X(tbody, "tbody") X(td, "td") X(template_, "template") X(text, "text") \
    X(textarea, "textarea") X(tfoot, "tfoot") X(th, "th") X(thead, "thead") X(time, "time") X(title, "title") X(tr, "tr") \
    X(track, "track") X(tt, "tt") X(u, "u") X(ul, "ul") X(var, "var") X(video, "video") X(wbr, "wbr") \
    X(xmp, "xmp")

#define KV_HTML_TAG_ENUM(name, text) name,
enum class Tag : std::uint16_t { Other, KV_HTML_TAG_NAMES(KV_HTML_TAG_ENUM) Count };
#undef KV_HTML_TAG_ENUM

// The tag a lower-case name names; Tag::Other for any other name.
Tag tagNamed(std::u16string_view lowerName);

// The element's kinds in the tree construction (HTML standard, "parsing HTML documents").
bool isSpecial(Ns ns, Tag tag);
bool isFormatting(Tag tag);  // an HTML element of the list of active formatting elements
enum class Scope : std::uint8_t { Default, ListItem, Button, Table, Select };
// The element ends the search for an element in the scope.
bool endsScope(Scope scope, Ns ns, Tag tag);
// "generate implied end tags" pops it; 'thoroughly' the table parts, too.
bool hasImpliedEndTag(Tag tag, bool thoroughly = false);
// A start tag that ends the foreign content it stands in (font only with color, face or
// size, which the caller knows).
bool breaksOutOfForeignContent(Tag tag);
bool isHeading(Tag tag);
// The start tags "in body" takes as "in head" does (base, link, meta, script, style,
// template, title, ...).
bool belongsInHead(Tag tag);
// The start tags "in body" closes an open <p> for before it opens the block (address, div,
// ul, ...), and the end tags that close such a block.
bool opensBlockAfterParagraph(Tag tag);
bool closesBlock(Tag tag);
// The parts of a table: caption, col, colgroup, tbody, td, tfoot, th, thead, tr.
bool isTablePart(Tag tag);

// How a browser shows the element's text (the standard's rendering section, the SVG and
// MathML style sheets): never (with all it holds; 'hidden' and the like are the caller's,
// which knows the attributes), on lines of its own, with its line feeds kept.
bool isNeverShown(Ns ns, Tag tag);
bool isBlock(Ns ns, Tag tag);
bool keepsLineFeeds(Ns ns, Tag tag);
// hidden="until-found" (content-visibility: hidden, CSS containment) skips the element's
// content and keeps its box: a block-level box, a list item, a caption, a table cell, an
// inline-block (a form control, marquee); not an inline box, a ruby's, nor a table, its row
// groups, rows and columns, which containment does not apply to.
bool skipsContentWhenHidden(Ns ns, Tag tag);
// The rows, row groups, columns and column groups the rendering section collapses when they
// have "hidden" (tr[hidden] and the like: visibility: collapse; with until-found too).
bool collapsedWhenHidden(Ns ns, Tag tag);
// A form control the rendering section draws as a widget (button, input, meter, progress,
// select, textarea): a box of its own beside the text around it, whose content is no text
// of the line it stands in (what a select shows is the caller's: its selected option).
bool isWidget(Ns ns, Tag tag);
// Embedded content the reader counts among the never shown for its children (fallback
// content), though the element itself draws a box (audio, canvas, iframe, video).
bool drawsAReplacedBox(Ns ns, Tag tag);

// What the reader lays out whole: the one written list of the elements whose drawing it
// knows, in and around a table (text of the line, plain blocks, the table parts, a select's
// face). Any other element a browser draws there may draw what the reader cannot tell (a
// picture, a frame, a control, quotation marks, a list marker, a box of its own).
bool isLaidOutWhole(Ns ns, Tag tag);
// The attribute (its lower-case name) of an HTML element of the tag is one the reader reads
// (dir, hidden, colspan, style, a select's size, ...) or one known to change nothing a
// browser draws of it (id, class, title, an event handler, a cell's width, ...).
bool isAttributeRead(Tag tag, std::u16string_view name);
// The DOM standard's valid shadow host name: the element may host a shadow root ('name' is
// an element of no known tag's lower-case name: a valid custom element name).
bool isValidShadowHostName(Tag tag, std::u16string_view name);

}  // namespace html
