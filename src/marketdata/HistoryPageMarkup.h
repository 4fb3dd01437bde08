#pragma once
// The history page as the price table's reader hands it to the HTML parser: the page cut
// into text and tags as a browser cuts it (HtmlTokenizer.h, one linear pass), of which only
// the text a browser shows (its character references decoded there) and the table tags
// (table, caption, colgroup, col, thead, tbody, tfoot, tr, td, th) without their attributes
// go on: no other tag, no comment, declaration or processing instruction, and no text of a
// script or a style. So the parser meets no markup whose cost grows faster than the page
// (libxml2 takes time growing with the square of one element's attributes, and with the
// depth of the elements open for every end tag it cannot match), a cell's text is still its
// own whatever markup it carries, and a reference split by markup left out is not joined
// ("13&#x3<!---->4;.5" is no number).
#include <QByteArray>
#include <QStringView>

namespace marketdata {

// More table tags (start and end tags together) than a page of the longest history holds
// (32,000 days of eight cells, with their end tags, four times over): such a page is no
// price page, and its tables are not handed on.
inline constexpr qsizetype kMostTableTags = 2'000'000;

// Appends the page's text and table tags to 'markup' in UTF-8: each table tag as
// "<name>" or "</name>" in lower case, the text with "&" as "&amp;" and "<" as "&lt;", a
// character XML has no place for as U+FFFD (a NUL, another control but tab, line feed and
// carriage return, U+FFFE, U+FFFF, a lone surrogate; a form feed as a blank), so the parser
// neither drops it nor takes it for the page's end. False (and 'markup' holding a part of
// the page) when the page holds more than kMostTableTags table tags. *endsWithItsBody: the
// page's last tag is the end tag of its body or of the document (a page that came whole
// whatever it left open), not one it cuts off.
bool appendTableMarkup(QStringView page, QByteArray& markup, bool* endsWithItsBody = nullptr);

}  // namespace marketdata
