#pragma once
// The history page as the price table's reader hands it to the HTML parser: one linear pass
// over the page that keeps its text and its table tags (table, caption, colgroup, col,
// thead, tbody, tfoot, tr, td, th) without their attributes, and nothing else: no other
// tag, no comment, declaration or processing instruction, and no text of a script or a
// style. So the parser meets no markup whose cost grows faster than the page (libxml2
// takes time growing with the square of one element's attributes, and with the depth of
// the elements open for every end tag it cannot match), and a cell's text is still its own
// whatever markup it carries.
//
// The page is cut into tags, comments and text as a browser cuts it: an attribute value in
// quotes may hold ">", a comment ends at "-->" (or "--!>"), a script or a style at its own
// end tag, "<!...>" and "<?...>" are passed over to the next ">"; a "<" that begins none of
// these is text. What the page leaves open at its end (a tag, a comment, a script) is
// passed over.
#include <QByteArray>
#include <QStringView>

namespace marketdata {

// More table tags (start and end tags together) than a page of the longest history holds
// (32,000 days of eight cells, with their end tags, four times over): such a page is no
// price page, and its tables are not handed on.
inline constexpr qsizetype kMostTableTags = 2'000'000;

// Appends the page's text and table tags to 'markup' in UTF-8: each table tag as
// "<name>" or "</name>" in lower case, each "<" of the text as "&lt;" (entities stay for the
// parser to decode), a NUL character or a lone surrogate as U+FFFD. False (and 'markup'
// holding a part of the page) when the page holds more than kMostTableTags table tags.
bool appendTableMarkup(QStringView page, QByteArray& markup);

}  // namespace marketdata
