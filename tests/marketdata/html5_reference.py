#!/usr/bin/python3
"""The history pages of the reader's comparison test, and what a browser shows of each.

Builds a corpus of history pages on the shape of the quote service's page (the shape of
tests/support/CannedQuoteService's historyPage), each with one to three corners of the
HTML standard at up to six places (in the head, before the table, between rows, in a
full-width note row, inside a value cell, after the table), in several encodings, some
of them cut. For each page it gives what the price table's reader must give: the rows of
the page's price table as a browser shows them, or why the page is no whole price table.
The tree is html5lib's (Debian's python3-html5lib), so the expected rows are an HTML5
parser's, not the reader's own.

What is taken from the tree (the same rules the reader follows, HistoryPageTable.h):
- the tables of the page that a browser shows (not inside an element it never shows);
- a table's rows: the "tr" children of the table and of its thead, tbody and tfoot, but
  not a row or row group with "hidden", and of each row its "td" and "th" children but
  those with "hidden" (the first 1024);
- the grid of slots of each table as the standard's table processing model forms it of
  those rows and cells ("forming a table", form_table below: written from the standard's
  algorithm, slot by slot), each row read as the cells covering its slots;
- a cell's text as a browser shows it, in lines (src/html/HtmlShownText.h);
- whether a table closes before the page's end (it is no longer open when the tokenizer
  has handed on the page's last token);
- the rows in the order of the grid (the page's, a tfoot's rows after all others).

Prints one JSON object a line: name, body (base64), contentType, lengthMet, expected
({"found", "refusal", "rows"}).

html5lib 1.1 does not build <template> (its content is parsed as any other markup), so no
page here holds one; the reader's tests hold those pages with what the standard gives.
"""

import base64
import itertools
import json
import random
import sys
import unicodedata

import html5lib
from html5lib import _tokenizer

HTML = "http://www.w3.org/1999/xhtml"
SVG = "http://www.w3.org/2000/svg"
MATHML = "http://www.w3.org/1998/Math/MathML"

# ---- What a browser never shows, shows on lines of their own, shows with line feeds ----

NEVER_SHOWN = {
    HTML: {"area", "audio", "base", "basefont", "canvas", "datalist", "head", "iframe", "link", "meta",
           "noembed", "noframes", "noscript", "param", "rp", "script", "style", "template", "title", "video"},
    SVG: {"clippath", "defs", "desc", "lineargradient", "marker", "mask", "metadata", "pattern",
          "radialgradient", "script", "style", "symbol", "title"},
    MATHML: {"annotation", "annotation-xml"},
}
BLOCK = {
    HTML: {"address", "article", "aside", "blockquote", "body", "caption", "center", "col", "colgroup", "dd",
           "details", "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure", "footer", "form",
           "frame", "frameset", "h1", "h2", "h3", "h4", "h5", "h6", "header", "hgroup", "hr", "html", "legend",
           "li", "listing", "main", "menu", "nav", "ol", "p", "plaintext", "pre", "search", "section", "summary",
           "table", "tbody", "td", "tfoot", "th", "thead", "tr", "ul", "xmp"},
    SVG: {"svg", "text", "foreignobject"},
    MATHML: set(),
}
LINE_FEEDS_KEPT = {"pre", "listing", "textarea", "xmp", "plaintext"}
MATH_TOKENS = {"mi", "mo", "mn", "ms", "mtext"}


def split(tag):
    if tag.startswith("{"):
        ns, local = tag[1:].split("}", 1)
        return ns, local
    return HTML, tag


def ascii_lower(text):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def own_hidden(el):
    ns, local = split(el.tag)
    name = ascii_lower(local)
    if name in NEVER_SHOWN.get(ns, ()):
        return True
    if ns == HTML:
        if "hidden" in el.attrib:
            return True
        if name == "dialog" and "open" not in el.attrib:
            return True
        if name == "input" and "type" in el.attrib and ascii_lower(el.attrib["type"]) == "hidden":
            return True
    return False


def is_block(el):
    ns, local = split(el.tag)
    name = ascii_lower(local)
    if name in BLOCK.get(ns, ()):
        return True
    return ns == MATHML and name == "math" and ascii_lower(el.attrib.get("display", "")) == "block"


# ---- The text a browser shows (a port of HtmlShownText) -----------------------------------

def is_blank(c):
    if c == " " or "\t" <= c <= "\r":
        return True
    if ord(c) < 0x85:
        return False
    return unicodedata.category(c) in ("Zs", "Zl", "Zp") or c == "\x85"


def trimmed(line):
    a, b = 0, len(line)
    while a < b and is_blank(line[a]):
        a += 1
    while b > a and is_blank(line[b - 1]):
        b -= 1
    return line[a:b]


def units(text):
    """Length in UTF-16 code units, as the reader counts."""
    return sum(2 if ord(c) > 0xFFFF else 1 for c in text)


class Shown:
    KEPT = 2048
    LONGEST_BLANK_RUN = 16
    SHOWN = 1024

    def __init__(self):
        self.head, self.broken, self.middle, self.tail, self.cut = [], False, [], [], False

    def size(self):
        return units("".join(self.head)) + units("".join(self.middle)) + units("".join(self.tail))

    def append_to_line(self, line, text):
        if self.cut:
            return
        run = 0
        k = len(line)
        while k > 0 and run < self.LONGEST_BLANK_RUN and is_blank(line[k - 1]):
            run += 1
            k -= 1
        size = self.size()
        for c in text:
            if is_blank(c):
                if run >= self.LONGEST_BLANK_RUN:
                    continue
                run += 1
            else:
                run = 0
            if size >= self.KEPT:
                self.cut = True
                return
            line.append(c)
            size += units(c)

    def close_line(self, line):
        whole = trimmed("".join(line))
        if whole and not self.cut:
            self.middle.extend(list(whole) + ["\n"])
            if self.size() >= self.KEPT:
                self.cut = True
        line.clear()

    def append_text(self, text, line_feeds_break):
        # The reader takes the text in pieces of 256 code units; a piece ends early at a
        # line break.
        pos = 0
        while pos < len(text) and not self.cut:
            piece, length, line_break = [], 0, False
            while pos < len(text) and length < 256:
                c = text[pos]
                pos += 1
                if c == "\n" and line_feeds_break:
                    line_break = True
                    break
                if c in "\n\t\r\f":
                    c = " "
                piece.append(c)
                length += units(c)
            self.append_to_line(self.tail if self.broken else self.head, piece)
            if line_break:
                self.append_break()

    def append_break(self):
        if self.cut:
            return
        if not self.broken:
            self.broken = True
            return
        self.close_line(self.tail)

    def append(self, after):
        if self.cut:
            return
        if self.empty():
            self.head, self.broken, self.middle, self.tail, self.cut = (
                list(after.head), after.broken, list(after.middle), list(after.tail), after.cut)
            return
        self.append_to_line(self.tail if self.broken else self.head, after.head)
        if after.broken:
            self.append_break()
            for line in "".join(after.middle).split("\n")[:-1]:
                if self.cut:
                    break
                if self.size() >= self.KEPT:
                    self.cut = True
                    break
                self.middle.extend(list(line) + ["\n"])
            self.append_to_line(self.tail, after.tail)
        self.cut = self.cut or after.cut

    def empty(self):
        return not self.broken and not self.head

    def lines(self):
        out = []
        for line in [trimmed("".join(self.head))] + "".join(self.middle).split("\n")[:-1] + \
                ([trimmed("".join(self.tail))] if self.broken else []):
            if line:
                out.append(line)
        text = "\n".join(out)
        if self.cut or units(text) > self.SHOWN:
            # The first 1024 code units, a lone high surrogate left out.
            utf16 = text.encode("utf-16-le")[:2 * self.SHOWN]
            if len(utf16) == 2 * self.SHOWN and 0xD800 <= int.from_bytes(utf16[-2:], "little") <= 0xDBFF:
                utf16 = utf16[:-2]
            text = utf16.decode("utf-16-le", errors="surrogatepass") + "\u2026"
        return text


def render_children(el, context, out):
    """The text of 'el''s children (its text, its elements and their tails) into 'out'."""
    text_shown, line_feeds = context
    if el.text and text_shown:
        out.append_text(el.text, line_feeds)
    for child in el:
        if isinstance(child.tag, str):
            out.append(render(child, child_context(child, context)))
        if child.tail and text_shown:
            out.append_text(child.tail, line_feeds)


def child_context(el, parent_context):
    parent_text_shown, parent_line_feeds = parent_context
    ns, local = split(el.tag)
    name = ascii_lower(local)
    if ns == HTML:
        text_shown = parent_text_shown
    elif (ns == SVG and name in ("text", "foreignobject")) or (ns == MATHML and name in MATH_TOKENS):
        text_shown = True
    else:
        parent_ns = PARENT_NS.get(id(el), HTML)
        text_shown = parent_ns != HTML and parent_text_shown
    line_feeds = parent_line_feeds or (ns == HTML and name in LINE_FEEDS_KEPT)
    return text_shown, line_feeds


def render(el, context):
    shown = Shown()
    if own_hidden(el):
        return shown
    content = Shown()
    render_children(el, context, content)
    ns, local = split(el.tag)
    if ns == HTML and ascii_lower(local) == "br":
        shown.append_break()
    elif is_block(el):
        shown.append_break()
        shown.append(content)
        shown.append_break()
    else:
        shown = content
    return shown


PARENT_NS = {}


def context_of(el, parents):
    """The context (text shown, line feeds kept) for the children of 'el'."""
    chain = []
    node = el
    while node is not None:
        chain.append(node)
        node = parents.get(id(node))
    context = (True, False)
    for node in reversed(chain):
        if node.tag == "DOCUMENT_ROOT":
            continue
        context = child_context(node, context)
    return context


def cell_text(td, parents):
    content = Shown()
    render_children(td, context_of(td, parents), content)
    return content.lines()


# ---- The tables -------------------------------------------------------------------------

PRICE_COLUMNS = ["Date", "Open", "High", "Low", "Close", "Volume"]
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]


def web_date(text):
    parts = text.split("-")
    if len(parts) != 3:
        return ""
    day, name, year = parts
    if not (1 <= len(day) <= 2 and all("0" <= c <= "9" for c in day)):
        return ""
    if len(year) not in (2, 4) or not all("0" <= c <= "9" for c in year):
        return ""
    month = [k + 1 for k, m in enumerate(MONTHS) if len(name) == 3 and name.upper() == m and name.isascii()]
    if not month:
        return ""
    return ("20" if len(year) == 2 else "") + year + "/%02d/" % month[0] + ("0" if len(day) == 1 else "") + day


def column_named(cell):
    if units(cell) > 32:
        return -1
    text = cell
    while text.endswith("*"):
        text = text[:-1]
    text = trimmed(text)
    for column, name in enumerate(PRICE_COLUMNS):
        if ascii_lower(text) == name.lower():
            return column
    return -1


def names_of(row):
    """What a row's cells name: each the slot its cell begins in."""
    place, named, twice = [0] * 6, 0, -1
    for x, _, text in row["cells"]:
        column = column_named(text)
        if column < 0:
            continue
        if named & (1 << column):
            if twice < 0:
                twice = column
        else:
            named |= 1 << column
            place[column] = x
    return {"place": place, "named": named, "twice": twice, "cells": row["width"], "count": bin(named).count("1")}


def simplified(text):
    return " ".join(part for part in "".join(" " if is_blank(c) else c for c in text).split(" ") if part)


def quote_of(cells):
    row = simplified(" | ".join(text for _, _, text in cells))
    if len(row) > 80:
        row = row[:80] + "\u2026"
    return row


def day_row_of(row, order):
    if row["width"] < 6:
        return None
    date_cells, date = 0, ""
    for x, width, text in row["cells"]:
        if x >= 64:
            break
        if units(text) > 16 or not web_date(text):
            continue
        for slot in range(x, min(x + width, 64)):
            date_cells |= 1 << slot
        if not date:
            date = text
    if not date_cells:
        return None
    return {"order": order, "cells": row["width"], "dateCells": date_cells, "date": date[:40],
            "quote": quote_of(row["cells"])}


def local_name(el):
    return ascii_lower(split(el.tag)[1]) if isinstance(el.tag, str) else ""


def is_html(el, name):
    return isinstance(el.tag, str) and split(el.tag) == (HTML, name)


# ---- The grid of slots (the HTML standard's "forming a table") ----------------------------

# The slots of a row the reader keeps: a cell beginning beyond them is left out, and the row
# is cut.
MOST_SLOTS = 1024


def non_negative_integer(value):
    """The rules for parsing non-negative integers: the number, or None for an error."""
    position = 0
    while position < len(value) and value[position] in "\t\n\f\r ":
        position += 1
    if position == len(value):
        return None
    sign = 1
    if value[position] in "+-":
        sign = -1 if value[position] == "-" else 1
        position += 1
        if position == len(value):
            return None
    if not "0" <= value[position] <= "9":
        return None
    start = position
    while position < len(value) and "0" <= value[position] <= "9":
        position += 1
    number = sign * int(value[start:position])
    return None if number < 0 else number


def colspan_of(cell):
    """colspan: 1 when absent, an error or zero; at most 1000."""
    value = non_negative_integer(cell.attrib["colspan"]) if "colspan" in cell.attrib else None
    return 1 if not value else min(value, 1000)


def rowspan_of(cell):
    """rowspan: 1 when absent or an error; at most 65534."""
    value = non_negative_integer(cell.attrib["rowspan"]) if "rowspan" in cell.attrib else None
    return 1 if value is None else min(value, 65534)


def form_table(table, quirks, laid_out):
    """The table's grid as the standard forms it, of the rows and cells a browser lays out
    ('laid_out': a row group, row or cell without "hidden"; a row's first 1024 cells): each
    tr and the cells covering its slots, in the order of the grid, as
    [(tr, [(x, y, width, cell element)])]. A rowspan of 0 in quirks mode, which the
    standard's text leaves a cell of no slot, spans its own row, as browsers show it."""
    state = {"xwidth": 0, "yheight": 0, "ycurrent": 0}
    slots = {}          # (x, y) -> the cells covering it
    downward = []       # the list of downward-growing cells: (cell, cellx, width)
    rows = []           # (y, tr)

    def cover(cell, x, y):
        slots.setdefault((x, y), []).append(cell)

    def grow_downward():
        for cell, cellx, width in downward:
            for x in range(cellx, cellx + width):
                cover(cell, x, state["ycurrent"])

    def end_row_group():
        while state["ycurrent"] < state["yheight"]:
            grow_downward()
            state["ycurrent"] += 1
        downward.clear()

    def process_row(tr):
        if state["yheight"] == state["ycurrent"]:
            state["yheight"] += 1
        xcurrent = 0
        grow_downward()
        y = state["ycurrent"]
        rows.append((y, tr))
        cells = [td for td in tr if (is_html(td, "td") or is_html(td, "th")) and laid_out(td)][:1024]
        for td in cells:
            while xcurrent < state["xwidth"] and (xcurrent, y) in slots:
                xcurrent += 1
            if xcurrent == state["xwidth"]:
                state["xwidth"] += 1
            colspan, rowspan = colspan_of(td), rowspan_of(td)
            grows = rowspan == 0 and not quirks
            if rowspan == 0:
                rowspan = 1
            state["xwidth"] = max(state["xwidth"], xcurrent + colspan)
            state["yheight"] = max(state["yheight"], y + rowspan)
            cell = (xcurrent, y, colspan, td)
            for x in range(xcurrent, xcurrent + colspan):
                for below in range(y, y + rowspan):
                    cover(cell, x, below)
            if grows:
                downward.append((cell, xcurrent, colspan))
            xcurrent += colspan
        state["ycurrent"] += 1

    def process_row_group(group):
        for tr in group:
            if is_html(tr, "tr") and laid_out(tr):
                process_row(tr)
        end_row_group()

    pending_tfoot = []
    for child in table:
        if is_html(child, "tr"):
            if laid_out(child):
                process_row(child)
            continue
        if not any(is_html(child, name) for name in ("thead", "tbody", "tfoot")):
            continue
        end_row_group()
        if not laid_out(child):
            continue
        if is_html(child, "tfoot"):
            pending_tfoot.append(child)
        else:
            process_row_group(child)
    end_row_group()
    for tfoot in pending_tfoot:
        process_row_group(tfoot)

    laid = []
    for y, tr in rows:
        covering = {}
        for (x, row_y), cells in slots.items():
            if row_y == y:
                for cell in cells:
                    covering[id(cell)] = cell
        laid.append((tr, sorted(covering.values(), key=lambda cell: cell[0])))
    return laid


def grid_row(tr, covering, parents, texts):
    """The row as the reader gets it: its kept cells [x, width, text], the slots they cover,
    whether it is cut, and whether a cell of it is its own."""
    cells, width, cut, own = [], 0, False, False
    for x, y, colspan, td in covering:
        if x + colspan > MOST_SLOTS:
            cut = True
        if x >= MOST_SLOTS:
            continue
        kept = min(colspan, MOST_SLOTS - x)
        if id(td) not in texts:
            texts[id(td)] = cell_text(td, parents)
        cells.append([x, kept, texts[id(td)]])
        width = max(width, x + kept)
        own = own or parents.get(id(td)) is tr
    return {"cells": cells, "width": width, "cut": cut, "own": own}


def cell_at(row, slot):
    """The cell covering the slot: None where none or more than one does."""
    found = [cell for cell in row["cells"] if cell[0] <= slot < cell[0] + cell[1]]
    return found[0] if len(found) == 1 else None


def read_tables(document, open_at_end, length_met, quirks):
    parents = {}
    order = CREATED
    for el in document.iter():
        for child in el:
            parents[id(child)] = el
            PARENT_NS[id(child)] = split(el.tag)[0] if el.tag != "DOCUMENT_ROOT" else HTML

    def shown(el):
        node = el
        while node is not None:
            if isinstance(node.tag, str) and node.tag != "DOCUMENT_ROOT" and own_hidden(node):
                return False
            node = parents.get(id(node))
        return True

    def in_template(el):
        node = parents.get(id(el))
        while node is not None:
            if is_html(node, "template"):
                return True
            node = parents.get(id(node))
        return False

    tables = []
    for el in document.iter():
        if not is_html(el, "table") or in_template(el):
            continue
        table = {"shown": shown(el), "closedBeforeEnd": id(el) not in open_at_end, "namesTheDate": False,
                 "nearest": None, "priceHeader": False, "header": None, "headerOrder": 0, "rows": [],
                 "holdsADay": False, "dayRows": []}
        texts = {}
        for tr, covering in form_table(el, quirks, lambda node: not own_hidden(node)):
            take_row(table, grid_row(tr, covering, parents, texts), order[id(tr)])
        tables.append(table)

    foreign = []
    for el in document.iter():
        if not isinstance(el.tag, str) or split(el.tag)[0] == HTML or local_name(el) != "tr" or in_template(el):
            continue
        cells = [trimmed("".join(parts)[:256])[:64] for parts in foreign_cells(el)][:1024]
        row = {"cells": [[x, 1, cell] for x, cell in enumerate(cells)], "width": len(cells), "cut": False}
        day = day_row_of(row, order[id(el)])
        if day:
            foreign.append((day, shown(el)))
    return decide(tables, foreign, length_met)


def foreign_cells(row):
    """The texts of the td and th in a foreign row, however they nest, up to a row in it:
    each cell takes the text that stands in it but not in a cell in it."""
    cells = []

    def visit(el, cell):
        if el.text and cell is not None:
            cells[cell].append(el.text)
        for child in el:
            if isinstance(child.tag, str):
                ns, local = split(child.tag)
                name = ascii_lower(local)
                if ns != HTML and name == "tr":
                    pass  # a row of its own, with its own cells
                elif ns != HTML and name in ("td", "th"):
                    cells.append([])
                    visit(child, len(cells) - 1)
                else:
                    visit(child, cell)
            if child.tail and cell is not None:
                cells[cell].append(child.tail)

    visit(row, None)
    return cells


def take_row(table, row, order):
    if table["priceHeader"]:
        header = table["header"]
        named = [cell_at(row, header["place"][c]) for c in range(6)]
        if all(cell is not None and column_named(cell[2]) == c for c, cell in enumerate(named)):
            return
        if not row["own"]:
            return
        table["rows"].append({"cells": [cell for cell in row["cells"] if cell[0] < header["cells"] + 1],
                              "width": row["width"], "cut": row["cut"]})
        if named[0] is not None and web_date(named[0][2]):
            table["holdsADay"] = True
        return
    names = names_of(row)
    if names["named"] == 63:
        table["priceHeader"], table["header"], table["headerOrder"] = True, names, order
        return
    if names["named"] & 1:
        table["namesTheDate"] = True
        if names["count"] > 1 and (table["nearest"] is None or names["count"] > table["nearest"]["count"]):
            table["nearest"] = names
        return
    if not table["namesTheDate"]:
        day = day_row_of(row, order)
        if day:
            table["dayRows"].append(day)


def decide(tables, foreign, length_met):
    result = {"found": False, "refusal": "", "rows": []}
    prices = [t for t in tables if t["shown"] and t["priceHeader"]]
    if len(prices) >= 2:
        result["refusal"] = "the page holds two price tables"
        return result
    if not prices:
        nearest = None
        for t in tables:
            if not t["shown"]:
                continue
            if t["namesTheDate"] and not t["closedBeforeEnd"] and not length_met:
                result["refusal"] = "the page ends inside its price table (it did not come whole)"
                return result
            if t["nearest"] and (nearest is None or t["nearest"]["count"] > nearest["count"]):
                nearest = t["nearest"]
        if nearest:
            missing = ", ".join(PRICE_COLUMNS[c] for c in range(6) if not nearest["named"] & (1 << c))
            result["refusal"] = "the header of the price table does not name " + missing
        return result
    price = prices[0]
    result["found"] = True
    header = price["header"]
    if header["twice"] >= 0:
        result["refusal"] = "the header of the price table names %s twice" % PRICE_COLUMNS[header["twice"]]
        return result
    if not price["closedBeforeEnd"] and not length_met:
        result["refusal"] = "the page ends inside its price table (it did not come whole)"
        return result
    first = None
    date_place = header["place"][0]
    candidates = [d for t in tables if t["shown"] and t is not price for d in t["dayRows"]]
    candidates += [d for d, s in foreign if s]
    for day in candidates:
        if day["order"] <= price["headerOrder"] or day["cells"] != header["cells"]:
            continue
        if date_place >= 64 or not (day["dateCells"] >> date_place) & 1:
            continue
        if first is None or day["order"] < first["order"]:
            first = day
    if first:
        if price["holdsADay"]:
            result["refusal"] = "the row %s stands outside the price table" % first["quote"]
        else:
            result["refusal"] = "the header of the price table stands in another table than its rows"
        return result
    result["rows"] = price["rows"]
    return result


# ---- The parse ----------------------------------------------------------------------------

_tokens = _tokenizer.HTMLTokenizer.__iter__


def _tokens_then_look(self):
    yield from _tokens(self)
    # The page's last token is handed on: what is open now only the end closes.
    self.parser.kv_open_at_end = {id(element._element) for element in self.parser.tree.openElements}


_tokenizer.HTMLTokenizer.__iter__ = _tokens_then_look


def charset_of(content_type):
    """The charset parameter of a Content-Type (as HtmlDecoding's charsetOfContentType)."""
    semicolon = content_type.find(";")
    essence = content_type if semicolon < 0 else content_type[:semicolon]
    if "/" not in essence:
        return ""
    while semicolon >= 0:
        k = semicolon + 1
        while k < len(content_type) and content_type[k] in " \t\n\f\r":
            k += 1
        end = k
        while end < len(content_type) and content_type[end] not in "=;":
            end += 1
        name = ascii_lower(content_type[k:end])
        if end >= len(content_type) or content_type[end] == ";":
            semicolon = end if end < len(content_type) else -1
            continue
        v = end + 1
        if v < len(content_type) and content_type[v] == '"':
            value = []
            v += 1
            while v < len(content_type) and content_type[v] != '"':
                if content_type[v] == "\\" and v + 1 < len(content_type):
                    v += 1
                value.append(content_type[v])
                v += 1
            value = "".join(value)
            semicolon = content_type.find(";", v)
        else:
            semicolon = content_type.find(";", v)
            value = content_type[v:] if semicolon < 0 else content_type[v:semicolon]
            value = value.rstrip(" \t\n\f\r")
        if name == "charset":
            return value
    return ""


# The order in which the parse made the elements: rows are counted in the page's order, and
# an element foster-parented before its table stands before it in the tree, not in the page.
CREATED = {}


def stamped(tree):
    base = tree.elementClass
    counter = itertools.count()

    class Stamped(base):
        def __init__(self, name, namespace=None):
            super().__init__(name, namespace)
            CREATED[id(self._element)] = next(counter)

    tree.elementClass = Stamped


def expected(body, content_type, length_met):
    parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder("etree"), namespaceHTMLElements=True)
    stamped(parser.tree)
    charset = charset_of(content_type)
    document = parser.parse(body, transport_encoding=charset or None, useChardet=False,
                            default_encoding="windows-1252", scripting=True)
    PARENT_NS.clear()
    return read_tables(document, parser.kv_open_at_end, length_met, parser.compatMode == "quirks")


# ---- The corpus ---------------------------------------------------------------------------

HEADER = ('<tr><th scope="col" class="yfnc_tablehead1" align="right">Date</th>'
          '<td class="yfnc_tablehead1" align="right">Open</td><td class="yfnc_tablehead1" align="right">High</td>'
          '<td class="yfnc_tablehead1" align="right">Low</td><td class="yfnc_tablehead1" align="right">Close*</td>'
          '<td class="yfnc_tablehead1" align="right">Volume</td>'
          '<td class="yfnc_tablehead1" align="right">Adj Close*</td></tr>\n')
DAYS = [("28-Apr-21", "41.00", "41.80", "40.60", "41.20", "1,300,000"),
        ("27-Apr-21", "40.10", "41.10", "39.90", "40.95", "1,100,000"),
        ("26-Apr-21", "39.50", "40.30", "39.20", "40.10", "900,500"),
        ("23-Apr-21", "39.00", "39.70", "38.80", "39.45", "1,050,000"),
        ("22-Apr-21", "38.60", "39.20", "38.10", "39.05", "1,200,000")]
NOTE = '<tr><td class="yfnc_tabledata1" colspan="7" align="center">%s</td></tr>\n'


def day_row(day, close=None, open_rows=False):
    date, o, h, low, c, v = day
    close = c if close is None else close
    cells = [date, o, h, low, close, v, c]
    if open_rows:
        return ("<tr><td class=\"yfnc_tabledata1\" nowrap align=\"right\">%s" % cells[0] +
                "".join("<td class=\"yfnc_tabledata1\" align=\"right\">%s" % x for x in cells[1:]) + "\n")
    return ("<tr><td class=\"yfnc_tabledata1\" nowrap align=\"right\">%s</td>" % cells[0] +
            "".join("<td class=\"yfnc_tabledata1\" align=\"right\">%s</td>" % x for x in cells[1:]) + "</tr>\n")


# The places a corner can stand, as the page builder names them.
PLACES = ["head", "before", "between", "note", "cell", "after"]

# Corners of the standard: markup put at a place. "{day}" is a row of a day later than
# the page's (a day the price table must not gain from outside it).
LATER_DAY = ("29-Apr-21", "999", "999", "999", "999", "7,000,000")
CORNERS = {
    "svg-script": '<svg width="9"><script href="/spark.js"/></svg>',
    "svg-style": '<svg><style/></svg>',
    "svg-title": '<svg><title/></svg>',
    "math-style": '<math><style/></math>',
    "svg-cdata": '<svg><![CDATA[</td></tr></table>{day}]]></svg>',
    "svg-cdata-text": '<svg><text><![CDATA[41.2]]></text></svg>',
    "svg-text": '<svg><text x="1">9</text></svg>',
    "svg-foreign": '<svg><foreignObject><div>note</div></foreignObject></svg>',
    "svg-unclosed": '<svg width="9"><g><circle r="1">',
    "math-unclosed": '<math><mi>x',
    "math-mi": '<math><mi>x</mi><mo>=</mo><mn>1</mn></math>',
    "svg-table": '<svg><g><table><tr><td>9</td></tr></table></g></svg>',
    "svg-p-end": '<svg><g></p></g></svg>',
    "tr-hidden": '<tr hidden>{cells}</tr>',
    "td-hidden": '<td hidden>9</td>',
    "tbody-hidden": '<tbody hidden>{day}</tbody>',
    "div-hidden": '<div hidden>{table}</div>',
    "table-start": '<table>',
    "table-start-row": '<tr><table>',
    "table-nested": '<table><tr><td>x</td></tr></table>',
    "table-nested-day": '<table>{day}</table>',
    "br": '1<br>10',
    "div": '<div>41.20</div>',
    "div-split": '41<div>.20</div>',
    "p-split": '<p>41</p><p>.20</p>',
    "pre-lines": '<pre>\n41.20\n</pre>',
    "nul": '4\0' + '1',
    "nuls": '\0\0\0',
    "body-html-end": '</body></html>',
    "old-script": ('<script><!-- document.write(\'<script src="/ad.js"></script>\'); '
                   'var box = \'</td></tr></table>\'; //--></script>'),
    "script-cells": '<script>document.write("</td><td>9</td></tr>")</script>',
    "script-double": '<script><!-- <script> </script> --></script>',
    "comment": '<!-- {day} -->',
    "comment-bang": '<!-- a --!>',
    "bogus-comment": '<?php echo "</td>"; ?>',
    "cdata-html": '<![CDATA[</td><td>9]]>',
    "title": '<title></td><td>9</title>',
    "textarea": '<textarea>1\n2</textarea>',
    "style": '<style>td:after { content: "</td>" }</style>',
    "noscript": '<noscript><tr><td>9</td></tr></noscript>',
    "iframe": '<iframe><td>9</td></iframe>',
    "xmp": '<xmp><b>9</b></xmp>',
    "references": '&nbsp;&amp;&#46;&notit;&#x3<!---->4;&bogus;',
    "reference-value": '4&#49;.20',
    "b-open": '<b>',
    "font-open": '<font color="red">',
    "a-open": '<a href="/q?s=IBM">',
    "i-open-across": '<i>x',
    "b-misnested": '<b>1<p>2</b>3</p>',
    "foster-text": 'ad',
    "foster-div": '<div>ad</div>',
    "foster-span": '<span>ad</span>',
    "foster-b": '<b>bold</b>',
    "select": '<select><option>1<option>2</select>',
    "select-table": '<select><tr><td>9</select>',
    "caption": '<caption>Prices</caption>',
    "colgroup": '<colgroup><col span="7"></colgroup>',
    "tfoot-header": '<tfoot>{header}</tfoot>',
    "header-again": '{header}',
    "input-hidden": '<input type="hidden" name="s" value="IBM">',
    "form": '<form action="/q"><input name="s"></form>',
    "dialog": '<dialog><p>9</p></dialog>',
    "datalist": '<datalist><option>9</datalist>',
    "plaintext": '<plaintext></td></tr></table>',
    "frameset": '<frameset><frame></frameset>',
    "ruby": '<ruby>41<rp>(</rp><rt>x</rt><rp>)</rp></ruby>',
    "li": '<ul><li>1<li>2</ul>',
    "image": '<image src="x.png">',
    "doctype-quirks": '<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">',
    "p-table": '<p>x<table><tr><td>9</td></tr></table>',
    "sticky-header": '{sticky}',
    "nbsp-raw": '\u00a041.20\u00a0',
    "stray-byte": '\udcff',
    "empty-row": '<tr><td></td><td></td><td></td><td></td><td></td><td></td><td></td></tr>',
    "empty-date": '<tr><td> </td><td>1</td><td>1</td><td>1</td><td>1</td><td>1</td><td>1</td></tr>',
}
# The corners whose place is fixed, and where.
FIXED = {"doctype-quirks": "start", "frameset": "before", "sticky-header": "table", "plaintext": "after"}


def cells_markup(day):
    return "".join("<td>%s</td>" % x for x in (day[0], day[1], day[2], day[3], day[4], day[5], day[4]))


def filled(markup):
    return (markup.replace("{day}", day_row(LATER_DAY)).replace("{cells}", cells_markup(LATER_DAY))
            .replace("{header}", HEADER)
            .replace("{table}", "<table>" + HEADER + day_row(LATER_DAY) + "</table>"))


def build_page(corners, open_rows=False, rows=DAYS, meta=""):
    """The page with each corner at its place: a list of (corner, place, row)."""
    parts = {"start": "", "head": "", "before": "", "after": "", "table": ""}
    between, notes, cells = {}, {}, {}
    for corner, place, at in corners:
        markup = filled(CORNERS[corner])
        place = FIXED.get(corner, place)
        if place in parts:
            parts[place] += markup
        elif place == "between":
            between[at] = between.get(at, "") + markup
        elif place == "note":
            notes[at] = notes.get(at, "") + NOTE % markup
        elif place == "cell":
            cells[at] = cells.get(at, "") + markup
    page = parts["start"] + "<html>"
    if parts["head"] or meta:
        page += "<head>" + meta + "<title>IBM</title>" + parts["head"] + "</head>"
    page += "<body>" + parts["before"]
    sticky = "{sticky}" in "".join(CORNERS[c] for c, _, _ in corners)
    if sticky:
        page += '<table class="yfnc_datamodoutline1">' + HEADER + "</table>\n"
        page += '<table class="yfnc_datamodoutline1">'
    else:
        page += '<table class="yfnc_datamodoutline1">' + HEADER
    for k, day in enumerate(rows):
        page += between.get(k, "") + notes.get(k, "")
        close = day[4]
        if k in cells:
            close = close + cells[k] if k % 2 == 0 else cells[k] + close
        page += day_row(day, close, open_rows)
    page += between.get(len(rows), "") + notes.get(len(rows), "")
    page += "</table>" + parts["after"] + "<p>* Close price adjusted for dividends and splits.</p></body></html>"
    return page


def encoded(page, encoding):
    """The page's bytes, its Content-Type."""
    stray = "\udcff" in page
    if encoding == "utf-8":
        body = page.encode("utf-8", errors="surrogateescape")
        return body, "text/html; charset=utf-8"
    if encoding == "meta-utf-8":
        page = page.replace("<html>", '<html><head><meta charset="utf-8"></head>', 1) if "<head>" not in page \
            else page.replace("<head>", '<head><meta charset="utf-8">', 1)
        return page.encode("utf-8", errors="surrogateescape"), "text/html"
    if encoding == "no-charset":
        return page.encode("utf-8", errors="surrogateescape"), "text/html"
    if encoding == "latin1":
        return page.encode("cp1252", errors="surrogateescape" if stray else "strict"), "text/html; charset=ISO-8859-1"
    if encoding == "ascii-label":
        return page.encode("cp1252", errors="surrogateescape" if stray else "strict"), 'text/html; charset="us-ascii"'
    if encoding == "utf-16le-bom":
        return b"\xff\xfe" + page.replace("\udcff", "\ufffd").encode("utf-16-le"), "text/html"
    if encoding == "late-meta":
        filler = "<!-- " + "x" * 1100 + " -->"
        page = page.replace("<html>", "<html><head>" + filler + '<meta charset="utf-8"></head>', 1)
        return page.encode("utf-8", errors="surrogateescape"), "text/html"
    raise ValueError(encoding)


# ---- Pages of cells spanning slots --------------------------------------------------------

# The price table's rows as cells: each cell [text, attributes]; a row {"cells", "hidden"}.
def span_cell(text, **attributes):
    return [text, attributes]


def span_day(day):
    date, o, h, low, c, v = day
    return {"cells": [span_cell(x) for x in (date, o, h, low, c, v, c)], "hidden": False}


SPAN_HEADERS = {
    # As the service writes it.
    "plain": [[span_cell(x, scope="col") for x in ("Date", "Open", "High", "Low", "Close*", "Volume",
                                                    "Adj Close*")]],
    # "Adj Close" over two slots: the rows give a change beside it.
    "adj-colspan": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "Volume")] +
                    [span_cell("Adj Close*", colspan="2")]],
    # Two header rows: the date and the adjusted close span both, the prices' names below.
    "two-rows": [[span_cell("Date", rowspan="2"), span_cell("Prices", colspan="4"), span_cell("Volume", rowspan="2"),
                  span_cell("Adj Close*", rowspan="2")],
                 [span_cell(x) for x in ("Open", "High", "Low", "Close*")]],
    # The adjusted close's name spans down into the first day.
    "adj-down": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "Volume")] +
                 [span_cell("Adj Close*", rowspan="2")]],
}


def span_rows(header, transform, at):
    """The day rows of the page, shaped for the header and the transform at row 'at'."""
    rows = [span_day(day) for day in DAYS]
    if header == "adj-colspan":
        for row in rows:
            row["cells"].append(span_cell("+0.1%"))
    if header == "adj-down":
        rows[0]["cells"].pop()
    k = at
    following = rows[k + 1] if k + 1 < len(rows) else None
    if transform == "date-over-dividend":
        rows[k]["cells"][0][1]["rowspan"] = "2"
        width = len(rows[k]["cells"]) - 1
        rows.insert(k + 1, {"cells": [span_cell("0.47 Dividend", colspan=str(width))], "hidden": False})
    elif transform == "value-down" and following:
        rows[k]["cells"][2][1]["rowspan"] = "2"
        following["cells"].pop(2)
    elif transform == "volume-to-the-end":
        rows[k]["cells"][5][1]["rowspan"] = "0"
        for row in rows[k + 1:]:
            row["cells"].pop(5)
    elif transform == "note-beside":
        rows[k]["cells"].append(span_cell("ex-dividend", rowspan="0"))
    elif transform == "overlap" and following:
        rows[k]["cells"][2][1]["rowspan"] = "2"
        following["cells"][1][1]["colspan"] = "2"
    elif transform == "hidden-below" and following:
        rows[k]["cells"][0][1]["rowspan"] = "2"
        rows.insert(k + 1, {"cells": [span_cell(x) for x in ("9-Apr-21", "1", "1", "1", "1", "1", "1")],
                            "hidden": True})
        following["cells"].pop(0)
    elif transform == "odd-values":
        values = [("colspan", "0"), ("colspan", " +1 "), ("rowspan", "1.9"), ("rowspan", "-0"), ("rowspan", "-1"),
                  ("colspan", "1x"), ("rowspan", "\t1"), ("colspan", "00001")]
        for n, (name, value) in enumerate(values):
            rows[k]["cells"][n % len(rows[k]["cells"])][1][name] = value
    elif transform == "wide":
        rows[k]["cells"][-2][1]["colspan"] = "1000"
        rows[k]["cells"][-1][1]["colspan"] = "5000"
    elif transform == "tall":
        rows[k]["cells"][0][1]["rowspan"] = "65534"
    elif transform == "very-tall":
        rows[k]["cells"][4][1]["rowspan"] = "70000"
        for row in rows[k + 1:]:
            row["cells"].pop(4)
    return rows


SPAN_TRANSFORMS = ["none", "date-over-dividend", "value-down", "volume-to-the-end", "note-beside", "overlap",
                   "hidden-below", "odd-values", "wide", "tall", "very-tall"]
# How the rows stand in row groups: one tbody; a thead and a tbody for every two days; a
# thead, the last two days in a tfoot before the tbody of the others.
SPAN_GROUPS = ["one", "pairs", "foot-first"]


def render_span_row(row):
    cells = "".join("<td%s>%s</td>" % ("".join(' %s="%s"' % kv for kv in attributes.items()), text)
                    for text, attributes in row["cells"])
    return "<tr%s>%s</tr>\n" % (" hidden" if row["hidden"] else "", cells)


def render_header_row(cells):
    return "<tr>%s</tr>\n" % "".join("<th%s>%s</th>" % ("".join(' %s="%s"' % kv for kv in a.items()), text)
                                     for text, a in cells)


def span_page(header, transform, at, groups, doctype):
    rows = span_rows(header, transform, at)
    head = "".join(render_header_row(cells) for cells in SPAN_HEADERS[header])
    body = [render_span_row(row) for row in rows]
    if groups == "one":
        table = head + "".join(body)
    elif groups == "pairs":
        table = "<thead>" + head + "</thead>" + "".join(
            "<tbody>" + "".join(body[k:k + 2]) + "</tbody>" for k in range(0, len(body), 2))
    else:
        table = ("<thead>" + head + "</thead><tfoot>" + "".join(body[-2:]) + "</tfoot><tbody>" +
                 "".join(body[:-2]) + "</tbody>")
    return (("<!DOCTYPE html>" if doctype else "") + "<html><head><title>IBM</title></head><body>"
            '<table class="yfnc_datamodoutline1">' + table + "</table>"
            "<p>* Close price adjusted for dividends and splits.</p></body></html>")


def random_span_page(rng):
    """A price table of random spans: rows of random cells, each with a colspan and a rowspan
    of the usual and the odd, in random row groups, some rows and cells hidden."""
    spans = ["", "", "", ' colspan="2"', ' colspan="3"', ' colspan="0"', ' rowspan="2"', ' rowspan="3"',
             ' rowspan="0"', ' rowspan="x"', ' colspan="2" rowspan="2"', ' rowspan="1" colspan="1"']
    texts = ["28-Apr-21", "27-Apr-21", "41.00", "1,300,000", "0.47 Dividend", "", "x"]

    def row(cells, header=False):
        tag = "th" if header else "td"
        hidden = " hidden" if rng.random() < 0.08 else ""
        return "<tr%s>%s</tr>" % (hidden, "".join(
            "<%s%s%s>%s</%s>" % (tag, rng.choice(spans), " hidden" if rng.random() < 0.05 else "", text, tag)
            for text in cells))

    header = row(["Date", "Open", "High", "Low", "Close*", "Volume", "Adj Close*"][:rng.choice((6, 7, 7))], True)
    body = [row([rng.choice(texts) for _ in range(rng.randrange(0, 9))]) for _ in range(rng.randrange(2, 9))]
    groups, k = [], 0
    while k < len(body):
        size = rng.randrange(1, 4)
        groups.append((rng.choice(("tbody", "tbody", "tfoot", "thead")), body[k:k + size]))
        k += size
    table = header + "".join("<%s>%s</%s>" % (name, "".join(rows), name) for name, rows in groups)
    return ("<!DOCTYPE html>" if rng.random() < 0.5 else "") + "<html><body><table>" + table + "</table></body></html>"


def corpus():
    random.seed(73)
    pages = []

    def add(name, corners, encoding="utf-8", length_met=True, open_rows=False, cut=None, rows=DAYS):
        page = build_page(corners, open_rows, rows)
        body, content_type = encoded(page, encoding)
        if cut is not None:
            body = body[:cut(body)]
        pages.append((name, body, content_type, length_met))

    single = sorted(c for c in CORNERS if c not in ("sticky-header",))
    # Each corner alone at each place.
    for corner in single:
        for place in PLACES:
            add("%s@%s" % (corner, place), [(corner, place, 2)])
    # Rows without end tags, with the corners that end cells or rows otherwise.
    for corner in ("svg-unclosed", "math-unclosed", "b-open", "table-start", "div", "br", "comment", "nul"):
        for place in ("between", "cell", "note"):
            add("open-rows %s@%s" % (corner, place), [(corner, place, 2)], open_rows=True)
    # Two or three corners at places chosen by a fixed seed.
    for k in range(300):
        count = random.choice((2, 2, 3))
        corners = [(random.choice(single), random.choice(PLACES), random.randrange(len(DAYS) + 1))
                   for _ in range(count)]
        add("mix%03d %s" % (k, " ".join("%s@%s" % (c, p) for c, p, _ in corners)), corners,
            open_rows=random.random() < 0.15)
    # The sticky header.
    add("sticky-header", [("sticky-header", "table", 0)])
    # Encodings: the answer's charset, the page's meta, the default, a BOM, a late meta.
    for encoding in ("utf-8", "meta-utf-8", "no-charset", "latin1", "ascii-label", "utf-16le-bom", "late-meta"):
        for corners in ([("nbsp-raw", "cell", 1)], [("stray-byte", "after", 0), ("nbsp-raw", "cell", 3)],
                        [("references", "cell", 2)], []):
            add("encoding %s %s" % (encoding, " ".join(c for c, _, _ in corners)), corners, encoding)
    # Pages that end early: with the answer's length met or not.
    whole = build_page([]).encode("utf-8")
    for fraction in (0.2, 0.4, 0.55, 0.7, 0.8, 0.9, 0.97):
        for length_met in (False, True):
            add("cut %.2f length %s" % (fraction, length_met), [], length_met=length_met,
                cut=lambda body, f=fraction: int(len(body) * f))
    for corner in ("body-html-end", "old-script", "svg-unclosed", "comment", "plaintext"):
        for length_met in (False, True):
            add("cut after %s length %s" % (corner, length_met), [(corner, "between", 3)], length_met=length_met,
                cut=lambda body: body.find(b"</table>") if b"</table>" in body else len(body))
    # Cells spanning slots: each transform at two rows under each header, in each grouping,
    # with and without the quirks mode.
    for header in SPAN_HEADERS:
        for transform in SPAN_TRANSFORMS:
            for at in (0, 2):
                for groups in SPAN_GROUPS:
                    for doctype in (True, False):
                        page = span_page(header, transform, at, groups, doctype)
                        pages.append(("span %s %s@%d %s%s" % (header, transform, at, groups,
                                                             "" if doctype else " quirks"),
                                      page.encode("utf-8"), "text/html; charset=utf-8", True))
    # Random spans in random row groups.
    rng = random.Random(5)
    for k in range(200):
        pages.append(("random spans %03d" % k, random_span_page(rng).encode("utf-8"), "text/html; charset=utf-8",
                      True))
    return pages


def main():
    for name, body, content_type, length_met in corpus():
        record = {"name": name, "body": base64.b64encode(body).decode("ascii"), "contentType": content_type,
                  "lengthMet": length_met, "expected": expected(body, content_type, length_met)}
        sys.stdout.write(json.dumps(record, ensure_ascii=True) + "\n")


if __name__ == "__main__":
    main()
