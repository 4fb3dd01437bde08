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

What is taken from the tree (the rules of the price table, HistoryPageTable.h):
- the tables of the page that a browser shows (not inside an element it never shows);
- a table's rows: the "tr" children of the table and of its thead, tbody and tfoot, but
  not a row or row group with "hidden", and of each row its "td" and "th" children but
  those with "hidden" (the first 1024);
- the grid of slots of each table as the standard's table processing model forms it of
  those rows and cells ("forming a table", form_table below: written from the standard's
  algorithm, slot by slot), each row read as the cells covering its slots;
- a cell's text as a browser shows it, in lines: what the HTML standard's rendering
  section shows (its style sheet's hidden and block elements, its form controls' faces, no
  ruby annotation), SVG's and MathML's rendering for foreign content, without the characters
  a browser draws nothing for; the lines bounded as the reader bounds them (a model of its
  own below, taken from those texts, never from the reader's lists); and, where some of its
  characters stand elsewhere, the cell as shown: each line's characters in the order of the
  Unicode Bidirectional Algorithm (a model of its own, written from UAX #9 and checked
  against the sample of Unicode's conformance test in tests/html) under the rendering
  section's directions, isolates and overrides and the HTML standard's directionality;
- whether a table closes before the page's end (it is no longer open when the tokenizer
  has handed on the page's last token);
- the rows in the order of the grid (the page's, a tfoot's rows after all others): the price
  table's rows after its header and its dated rows before it (CSS 2.1 draws the first
  table-header-group first and the first table-footer-group last, each row lined up with the
  header), a dated row repeating the header's names among them; whether a cell of a row
  above spans into each; the dated rows drawn apart from the price table's rows (inside it,
  or in another table before or after it) and the first dated row the page draws.

Prints one JSON object a line: name, body (base64), contentType, lengthMet, expected
({"found", "refusal", "rows", "datedRow"}; each row {"cells", "width", "cut", "prices",
"spanned"}, each cell [x, width, text] or [x, width, text, shown]).

html5lib 1.1 does not build <template> (its content is parsed as any other markup): a page
here holds one only where html5lib builds what the standard builds (a template with simple
content in a cell, a span, a div or the body: the declarative shadow roots' pages); the
reader's tests hold the others with what the standard gives.

What is refused: as the reader refuses, with the model's own reasons (a style that may hide,
move or turn the values, markup browsers draw differently, and what the reader does not lay
out in and around the price table: its own lists of elements and attributes, below, written
from the HTML standard's element sections and rendering section).
"""

import base64
import itertools
import json
import os
import random
import sys
import unicodedata

import html5lib
import tinycss2
import tinycss2.color3
from html5lib import _tokenizer
from html5lib import constants as _constants

HTML = "http://www.w3.org/1999/xhtml"
SVG = "http://www.w3.org/2000/svg"
MATHML = "http://www.w3.org/1998/Math/MathML"

# ---- What a browser shows: the HTML standard's rendering section ------------------------
#
# A model of its own, taken from the standard's text (and the SVG and MathML specifications
# for foreign content), not from the reader: the user agent style sheet's display: none and
# block-level lists, the white-space: pre elements, and the form controls' rendering.

# "Rendering" > "The CSS user agent style sheet and presentational hints" > "Hidden elements":
#   area, base, basefont, datalist, head, link, meta, noembed, noframes, param, rp, script,
#   style, template, title { display: none; }
#   [hidden]:not([hidden=until-found i]):not(embed) { display: none; }
#   [hidden=until-found i]:not(embed) { content-visibility: hidden; } (below)
#   input[type=hidden i] { display: none !important; }
#   @media (scripting) { noscript { display: none !important; } } (scripts run, as a
#   browser runs them)
# "Flow content": dialog:not([open]) { display: none; }
#   [popover]:not(:popover-open):not(dialog[open]) { display: none; } (no popover is open
#   while no script runs)
# "Embedded content" / "Replaced elements": the children of audio (audio:not([controls])
# { display: none }; with controls a control), canvas (its bitmap, scripts on), iframe (its
# document), video (its frames) are fallback content a browser never renders.
DISPLAY_NONE = {"area", "base", "basefont", "datalist", "head", "link", "meta", "noembed", "noframes", "param", "rp",
                "script", "style", "template", "title", "noscript"}
CHILDREN_NOT_RENDERED = {"audio", "canvas", "iframe", "video"}

# "Flow content": address, blockquote, center, dialog, div, figure, figcaption, footer,
#   form, header, hr, legend, listing, main, p, plaintext, pre, search, xmp
#   { display: block; }
# "Sections and headings": article, aside, h1, h2, h3, h4, h5, h6, hgroup, nav, section
#   { display: block; }
# "Lists": dir, dd, dl, dt, menu, ol, ul { display: block; } li { display: list-item; }
# "Tables": table { display: table; } caption { display: table-caption; } colgroup
#   { display: table-column-group; } col { display: table-column; } thead, tbody, tfoot
#   { display: table-*-group; } tr { display: table-row; } td, th { display: table-cell; }
#   (each a box of its own: a cell's lines never run into another's)
# "Form controls" / "The fieldset and legend elements": fieldset { display: block; }
# "The details and summary elements": details, summary { display: block; }
# "The select element": option { display: block; } optgroup { display: block; } (wherever
#   they stand; in a select the select draws them, below)
# "The marquee element": marquee { display: inline-block; } (a box of its own in the line)
# "Frames and framesets": frameset, frame (block boxes); html, body { display: block; }
# "The details and summary elements": a details element without "open" shows its first
# summary child only; the rest of its content (its text too) is in a slot a browser does not
# render (content-visibility: hidden).
BLOCK = {"address", "blockquote", "center", "dialog", "div", "figure", "figcaption", "footer", "form", "header", "hr",
         "legend", "listing", "main", "p", "plaintext", "pre", "search", "xmp",
         "article", "aside", "h1", "h2", "h3", "h4", "h5", "h6", "hgroup", "nav", "section",
         "dir", "dd", "dl", "dt", "menu", "ol", "ul", "li",
         "table", "caption", "colgroup", "col", "thead", "tbody", "tfoot", "tr", "td", "th",
         "fieldset", "details", "summary", "frameset", "frame", "html", "body", "option", "optgroup"}
INLINE_BLOCK = {"marquee"}

# "Flow content": listing, plaintext, pre, xmp { white-space: pre; } (a line feed in them is
# a line break; elsewhere it is a blank, as is a tab).
WHITE_SPACE_PRE = {"listing", "plaintext", "pre", "xmp"}

# "Form controls" and "Widgets": input, select, button, textarea { display: inline-block; }
# and meter, progress (inline-block gauges): each a box the browser draws as a control,
# apart from the text beside it. What each shows:
# - select: as a drop-down box (no "multiple", display size 1) the label of its selected
#   option; as a list box its options (and its groups' labels) on lines;
# - button: its label, laid out inside its own box ("button layout"): the name of what the
#   control does, no text of the cell (tables in it are shown);
# - input, textarea: the control's value, which the user may type over: no text of the cell;
# - meter, progress: a gauge; their content is fallback a browser never renders.
WIDGETS = {"button", "input", "meter", "progress", "select", "textarea"}

# SVG 2, "Rendering model": the never-rendered elements (clipPath, defs, desc,
# linearGradient, marker, mask, metadata, pattern, radialGradient, script, style, symbol,
# title); an svg is a replaced box of its own in the HTML line, and text is drawn only in
# its text and foreignObject elements, each a box of its own.
SVG_NEVER_RENDERED = {"clippath", "defs", "desc", "lineargradient", "marker", "mask", "metadata", "pattern",
                      "radialgradient", "script", "style", "symbol", "title"}
SVG_BOXES = {"svg", "text", "foreignobject"}
SVG_TEXT = {"text", "foreignobject"}
# MathML Core: annotations are not rendered (semantics shows its first child); text is drawn
# only in the token elements; a formula is a box of its own when display="block". A style
# or script written in a formula is no MathML element and draws nothing.
MATHML_NEVER_RENDERED = {"annotation", "annotation-xml", "script", "style"}
MATHML_TOKENS = {"mi", "mo", "mn", "ms", "mtext"}

# Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt): characters a browser
# draws no glyph for (CSS Text: such characters are not rendered).
DEFAULT_IGNORABLE = [(0x00AD, 0x00AD), (0x034F, 0x034F), (0x061C, 0x061C), (0x115F, 0x1160), (0x17B4, 0x17B5),
                     (0x180B, 0x180F), (0x200B, 0x200F), (0x202A, 0x202E), (0x2060, 0x206F), (0x3164, 0x3164),
                     (0xFE00, 0xFE0F), (0xFEFF, 0xFEFF), (0xFFA0, 0xFFA0), (0xFFF0, 0xFFF8), (0x1BCA0, 0x1BCA3),
                     (0x1D173, 0x1D17A), (0xE0000, 0xE0FFF)]


def is_ignorable(c):
    return any(a <= ord(c) <= b for a, b in DEFAULT_IGNORABLE)


def without_ignorables(text):
    return "".join(c for c in text if not is_ignorable(c))


def without_boundary_neutrals(text):
    """The text without the ignorable characters the bidirectional algorithm removes (its
    boundary neutrals, BN, X9): the others (marks, embeddings, overrides, isolates,
    non-spacing variation selectors, Hangul fillers) still order what a browser shows."""
    return "".join(c for c in text if not is_ignorable(c) or bidi_class(c) != "BN")


def split(tag):
    if tag.startswith("{"):
        ns, local = tag[1:].split("}", 1)
        return ns, local
    return HTML, tag


def ascii_lower(text):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def name_of(el):
    return ascii_lower(split(el.tag)[1])


def own_hidden(el):
    """A browser shows nothing of the element, nor of anything in it."""
    ns, _ = split(el.tag)
    name = name_of(el)
    if ns == SVG:
        return name in SVG_NEVER_RENDERED
    if ns == MATHML:
        return name in MATHML_NEVER_RENDERED
    if name in DISPLAY_NONE or name in CHILDREN_NOT_RENDERED or ("hidden" in el.attrib and not until_found(el)):
        return True
    if name == "dialog" and "open" not in el.attrib:
        return True
    if "popover" in el.attrib and not (name == "dialog" and "open" in el.attrib):
        return True
    return name == "input" and ascii_lower(el.attrib.get("type", "")) == "hidden"


def until_found(el):
    """hidden="until-found" (its value in any ASCII letter case) on an HTML element."""
    return split(el.tag)[0] == HTML and ascii_lower(el.attrib.get("hidden", "-")) == "until-found"


# CSS Containment: content-visibility: hidden skips the content of an element ("the element
# skips its contents") and keeps its box; containment has no effect on a box that is no
# principal box, on an internal table box (but a cell, for layout containment), an internal
# ruby box or a non-atomic inline box, and size containment none on a table. So until-found
# skips the content of a block, a list item, a caption and an inline-block; a table cell's
# in Chromium (layout containment), though size containment does not apply to it (below);
# nothing of an inline box, a ruby's, a table, its rows, row groups and columns.
TABLE_DISPLAY = {"table": "table", "caption": "table-caption", "colgroup": "table-column-group",
                 "col": "table-column", "thead": "table-header-group", "tbody": "table-row-group",
                 "tfoot": "table-footer-group", "tr": "table-row", "td": "table-cell", "th": "table-cell"}


def display_of(el):
    """The element's display by the rendering section's style sheet (HTML elements)."""
    name = name_of(el)
    if name in TABLE_DISPLAY:
        return TABLE_DISPLAY[name]
    if name in WIDGETS or name in INLINE_BLOCK:
        return "inline-block"
    if name in BLOCK:
        return "block"
    return "inline"


def skips_content(el):
    """The element's box is drawn without its content (until-found where containment applies)."""
    return until_found(el) and not own_hidden(el) and display_of(el) in (
        "block", "table-caption", "table-cell", "inline-block")


# Where browsers draw differently, what a reader of the cell cannot know (each named as the
# price table's refusal names it):
# - an rtc is no element of today's HTML standard (an inline element of no meaning; Chromium
#   draws it in the line), CSS Ruby a ruby-text-container above the base;
# - an rt outside a ruby: the standard's rt { display: ruby-text }, which CSS Ruby wraps in a
#   ruby of its own (above the line), Chromium draws in the line;
# - an option outside a select: the standard renders its content as a block, Chromium its
#   label (the "label" attribute when not empty, else its text) - the same text only when it
#   has neither a label nor elements in it; an optgroup outside a select: Chromium draws its
#   label on a line of its own before its content, the standard does not;
# - hidden=until-found on a table cell: CSS Containment's content-visibility applies where
#   size containment does (not to a cell: drawn), Chromium skips it (drawn empty);
# - hidden=until-found on a row, row group, column or column group: the rendering section's
#   "Tables" collapses it (tr[hidden] and the like { visibility: collapse }), Chromium draws it.
def until_found_markup(el):
    return '<%s hidden="until-found">' % name_of(el)


def shows_something(items):
    return any(isinstance(item, str) and trimmed(without_ignorables(item)) for item in items)


def closed_details(el):
    return isinstance(el.tag, str) and split(el.tag) == (HTML, "details") and "open" not in el.attrib


def first_summary(details):
    for child in details:
        if isinstance(child.tag, str) and split(child.tag) == (HTML, "summary"):
            return child
    return None


def hidden_in(el, parent):
    """The parent shows nothing of the element: a closed details but its first summary."""
    return parent is not None and closed_details(parent) and first_summary(parent) is not el


def is_widget(el):
    return split(el.tag)[0] == HTML and name_of(el) in WIDGETS


def content_not_rendered(el):
    """A widget whose content a browser never lays out as the page's (all but a button)."""
    return is_widget(el) and name_of(el) != "button"


def own_box(el):
    """The element's text stands on lines of its own."""
    ns, _ = split(el.tag)
    name = name_of(el)
    if ns == HTML:
        return name in BLOCK or name in WIDGETS or name in INLINE_BLOCK
    if ns == SVG:
        return name in SVG_BOXES
    return name == "math" and ascii_lower(el.attrib.get("display", "")) == "block"


# ---- A select's face: "The select element" of the rendering section, with the standard's
# selectedness setting algorithm ---------------------------------------------------------

ASCII_WHITESPACE = " \t\n\f\r"


def option_text(option):
    """The option's text IDL attribute: its descendant text, but that in a script, with ASCII
    whitespace stripped and collapsed (what is never drawn left out first)."""
    parts = []

    def visit(el):
        if el.text:
            parts.append(el.text)
        for child in el:
            if isinstance(child.tag, str) and name_of(child) != "script":
                visit(child)
            if child.tail:
                parts.append(child.tail)

    visit(option)
    return " ".join(part for part in "".join(
        " " if c in ASCII_WHITESPACE else c for c in without_boundary_neutrals("".join(parts))).split(" ") if part)


def option_label(option):
    label = option.attrib.get("label")
    return label if label else option_text(option)


def is_html(el, name):
    return isinstance(el.tag, str) and split(el.tag) == (HTML, name)


def select_face(select):
    """What the select shows, as lines: each label with the option (or group) whose
    directionality it is drawn with (the selected option's direction and isolation are the
    text's in the select's box, as the browser draws the option)."""
    options = []  # (option, its group or None), the select's list of options in tree order
    for child in select:
        if is_html(child, "option"):
            options.append((child, None))
        elif is_html(child, "optgroup"):
            options.extend((option, child) for option in child if is_html(option, "option"))
    size = non_negative_integer(select.attrib["size"]) if "size" in select.attrib else None
    display_size = size if size else (4 if "multiple" in select.attrib else 1)
    if "multiple" not in select.attrib and display_size == 1:
        # A drop-down box: the last option whose selectedness is set (from "selected"), else
        # the first that is not disabled (itself or its group), else none.
        selected = [option for option, _ in options if "selected" in option.attrib]
        if selected:
            return [(option_label(selected[-1]), selected[-1])]
        for option, group in options:
            if "disabled" not in option.attrib and (group is None or "disabled" not in group.attrib):
                return [(option_label(option), option)]
        return []
    # A list box: a row for each group's label and each option.
    lines = []

    def listed(el):
        # A list box leaves out an option or group with "hidden" (in any state) or "popover".
        return "hidden" not in el.attrib and "popover" not in el.attrib

    for child in select:
        if is_html(child, "option") and listed(child):
            lines.append((option_label(child), child))
        elif is_html(child, "optgroup") and listed(child):
            lines.append((child.attrib.get("label", ""), child))
            lines.extend((option_label(o), o) for o in child if is_html(o, "option") and listed(o))
    return lines


# ---- Direction: the rendering section's "Bidirectional text" and the Unicode
# Bidirectional Algorithm ----------------------------------------------------------------
#
# The HTML standard's style sheet ("Bidirectional text"):
#   [dir]:dir(ltr), bdi:dir(ltr) { direction: ltr; }   [dir]:dir(rtl), bdi:dir(rtl) { direction: rtl; }
#   address, blockquote, center, div, figure, figcaption, footer, form, header, hr, legend,
#   listing, main, p, plaintext, pre, search, summary, xmp { unicode-bidi: isolate; }
#   bdi, output, [dir] { unicode-bidi: isolate; }
#   bdo, bdo[dir] { unicode-bidi: isolate-override; }
#   pre[dir=auto i] (and textarea, inputs) { unicode-bidi: plaintext; }
# CSS Writing Modes: an inline box's isolate is its content between LRI or RLI (by its
# direction) and PDI, an isolate-override between LRI/RLI + LRO/RLO and PDF + PDI; a block's
# content forms paragraphs of the block's direction (plaintext: each paragraph's own, P2
# and P3). The directionality is the HTML standard's ("The dir attribute"): ltr or rtl as
# the attribute says; auto (and a bdi without a valid one) by the first character of type
# L, R or AL of the text in the element in tree order, not counting the text in a bdi,
# script, style, textarea or an element with a valid dir of its own (none: ltr); no
# attribute or another value: the parent's (the document's element: ltr).
# CSS Ruby's style sheet: ruby, rb, rt, rtc { unicode-bidi: isolate }: a ruby, and each of
# its bases (what stands before each of its annotations: a ruby column) are laid out as units
# of the line.


def is_annotation(el, parent):
    """An rt in a ruby: rt { display: ruby-text }, drawn above its base, no part of the line."""
    return is_html(el, "rt") and parent is not None and is_html(parent, "ruby")


def bidi_class(c):
    """The character's Bidi_Class (unicodedata); an unassigned character as
    DerivedBidiClass.txt gives it for the ones a page here holds: BN for the default
    ignorables and noncharacters, else L."""
    t = unicodedata.bidirectional(c)
    if t:
        return t
    if is_ignorable(c) or 0xFDD0 <= ord(c) <= 0xFDEF or (ord(c) & 0xFFFE) == 0xFFFE:
        return "BN"
    return "L"


def dir_attribute(el):
    """The element's dir in its state: "ltr", "rtl", "auto", or None (undefined)."""
    if split(el.tag)[0] != HTML or "dir" not in el.attrib:
        return None
    value = ascii_lower(el.attrib["dir"])
    return value if value in ("ltr", "rtl", "auto") else None


def text_direction(text):
    for c in text:
        t = bidi_class(c)
        if t == "L":
            return "ltr"
        if t in ("R", "AL"):
            return "rtl"
    return None


def auto_directionality(el):
    def skipped(child):
        return split(child.tag)[0] == HTML and (name_of(child) in ("bdi", "script", "style", "textarea") or
                                                  dir_attribute(child) is not None)

    def visit(node):
        found = text_direction(node.text or "")
        for child in node:
            if found:
                return found
            if isinstance(child.tag, str) and not skipped(child):
                found = visit(child)
            found = found or text_direction(child.tail or "")
        return found

    return visit(el)


def directionality(el, parents):
    if split(el.tag)[0] == HTML:
        state = dir_attribute(el)
        if state in ("ltr", "rtl"):
            return state
        if state == "auto" or name_of(el) == "bdi":
            return auto_directionality(el) or "ltr"
    parent = parents.get(id(el))
    if parent is None or not isinstance(parent.tag, str) or parent.tag == "DOCUMENT_ROOT":
        return "ltr"
    return directionality(parent, parents)


def base_direction(el, parents):
    """The base direction of the paragraphs of the element as a block."""
    if is_html(el, "pre") and dir_attribute(el) == "auto":
        return "auto"
    return directionality(el, parents)


def inline_context(el, parents):
    """The characters CSS puts around an inline element's content: (opening, closing)."""
    if split(el.tag)[0] != HTML:
        return None
    rtl = directionality(el, parents) == "rtl"
    isolate = "\u2067" if rtl else "\u2066"
    if name_of(el) == "bdo":
        return isolate + ("\u202e" if rtl else "\u202d"), "\u202c\u2069"
    if name_of(el) in ("bdi", "output", "ruby", "rb") or "dir" in el.attrib:
        return isolate, "\u2069"
    return None


# The Unicode Bidirectional Algorithm (UAX #9), written from its text: P2-P3, X1-X10, W1-W7,
# N1-N2, I1-I2, L1-L2, for one line at a time (each paragraph separator in it ends a
# paragraph). Not modelled: N0 (brackets: no date or number holds one; no page here puts a
# bracket beside text of the other direction), L3 and L4 (they move no character among the
# others).
MAX_DEPTH = 125
ISOLATE_INITIATORS = ("LRI", "RLI", "FSI")
REMOVED_BY_X9 = ("RLE", "LRE", "RLO", "LRO", "PDF", "BN")
NEUTRALS = ("B", "S", "WS", "ON", "LRI", "RLI", "FSI", "PDI")


def first_strong(types, start, to_matching_pdi):
    """P2: the first L, R or AL from 'start', skipping the isolates in between; up to the
    matching PDI of the isolate 'start' begins in, or to the paragraph's end."""
    depth = 0
    for k in range(start, len(types)):
        t = types[k]
        if t in ISOLATE_INITIATORS:
            depth += 1
        elif t == "PDI":
            if depth > 0:
                depth -= 1
            elif to_matching_pdi:
                return None
        elif depth == 0 and t in ("L", "R", "AL"):
            return t
    return None


def matching_pdi(types, k):
    """BD9: the PDI matching the isolate initiator at k, or None."""
    depth = 0
    for j in range(k + 1, len(types)):
        if types[j] in ISOLATE_INITIATORS:
            depth += 1
        elif types[j] == "PDI":
            if depth == 0:
                return j
            depth -= 1
    return None


def paragraph_order(chars, base):
    """The places of the paragraph's characters in visual order, left to right."""
    n = len(chars)
    original = [bidi_class(c) for c in chars]
    if base == "auto":
        para = 1 if first_strong(original, 0, False) in ("R", "AL") else 0
    else:
        para = 1 if base == "rtl" else 0
    types = list(original)
    levels = [para] * n
    # X1-X8.
    stack = [(para, None, False)]  # (level, override, isolate)
    overflow_isolates = overflow_embeddings = valid_isolates = 0
    for k, t in enumerate(original):
        level, override, _ = stack[-1]
        if t in ("RLE", "LRE", "RLO", "LRO"):
            new = (level + 1) | 1 if t in ("RLE", "RLO") else (level + 2) & ~1
            if new <= MAX_DEPTH and overflow_isolates == 0 and overflow_embeddings == 0:
                stack.append((new, {"RLO": "R", "LRO": "L"}.get(t), False))
            elif overflow_isolates == 0:
                overflow_embeddings += 1
            levels[k] = level
        elif t in ISOLATE_INITIATORS:
            levels[k] = level
            if override:
                types[k] = override
            if t == "FSI":
                rtl = first_strong(original, k + 1, True) in ("R", "AL")
            else:
                rtl = t == "RLI"
            new = (level + 1) | 1 if rtl else (level + 2) & ~1
            if new <= MAX_DEPTH and overflow_isolates == 0 and overflow_embeddings == 0:
                valid_isolates += 1
                stack.append((new, None, True))
            else:
                overflow_isolates += 1
        elif t == "PDI":
            if overflow_isolates > 0:
                overflow_isolates -= 1
            elif valid_isolates > 0:
                overflow_embeddings = 0
                while not stack[-1][2]:
                    stack.pop()
                stack.pop()
                valid_isolates -= 1
            levels[k] = stack[-1][0]
            if stack[-1][1]:
                types[k] = stack[-1][1]
        elif t == "PDF":
            if overflow_isolates > 0:
                pass
            elif overflow_embeddings > 0:
                overflow_embeddings -= 1
            elif not stack[-1][2] and len(stack) >= 2:
                stack.pop()
            levels[k] = stack[-1][0]
        elif t == "B":
            levels[k] = para
        else:
            levels[k] = level
            if override and t != "BN":
                types[k] = override
    # X9, X10: the isolating run sequences of the characters left.
    kept = [k for k in range(n) if original[k] not in REMOVED_BY_X9]
    runs = []
    for k in kept:
        if runs and levels[runs[-1][-1]] == levels[k]:
            runs[-1].append(k)
        else:
            runs.append([k])
    run_starting = {run[0]: r for r, run in enumerate(runs)}
    continued = set()
    sequences = []
    for r, run in enumerate(runs):
        if r in continued:
            continue
        sequence = list(run)
        while original[sequence[-1]] in ISOLATE_INITIATORS:
            pdi = matching_pdi(original, sequence[-1])
            if pdi is None or pdi not in run_starting:
                break
            continued.add(run_starting[pdi])
            sequence.extend(runs[run_starting[pdi]])
        sequences.append(sequence)
    place = {k: i for i, k in enumerate(kept)}
    explicit = list(levels)  # sos and eos compare the embedding levels, not the resolved ones
    for sequence in sequences:
        level = explicit[sequence[0]]
        before = kept[place[sequence[0]] - 1] if place[sequence[0]] > 0 else None
        after = kept[place[sequence[-1]] + 1] if place[sequence[-1]] + 1 < len(kept) else None
        sos = "R" if max(level, explicit[before] if before is not None else para) % 2 else "L"
        if original[sequence[-1]] in ISOLATE_INITIATORS or after is None:
            eos_level = para
        else:
            eos_level = explicit[after]
        eos = "R" if max(level, eos_level) % 2 else "L"
        ts = [types[k] for k in sequence]
        m = len(ts)
        # W1
        for i in range(m):
            if ts[i] == "NSM":
                ts[i] = sos if i == 0 else ("ON" if ts[i - 1] in ISOLATE_INITIATORS + ("PDI",) else ts[i - 1])
        # W2
        last = sos
        for i in range(m):
            if ts[i] in ("L", "R", "AL"):
                last = ts[i]
            elif ts[i] == "EN" and last == "AL":
                ts[i] = "AN"
        # W3
        ts = ["R" if t == "AL" else t for t in ts]
        # W4
        for i in range(1, m - 1):
            if ts[i] == "ES" and ts[i - 1] == "EN" and ts[i + 1] == "EN":
                ts[i] = "EN"
            elif ts[i] == "CS" and ts[i - 1] == ts[i + 1] and ts[i - 1] in ("EN", "AN"):
                ts[i] = ts[i - 1]
        # W5
        i = 0
        while i < m:
            if ts[i] != "ET":
                i += 1
                continue
            j = i
            while j < m and ts[j] == "ET":
                j += 1
            if (i > 0 and ts[i - 1] == "EN") or (j < m and ts[j] == "EN"):
                ts[i:j] = ["EN"] * (j - i)
            i = j
        # W6
        ts = ["ON" if t in ("ES", "ET", "CS") else t for t in ts]
        # W7
        last = sos
        for i in range(m):
            if ts[i] in ("L", "R"):
                last = ts[i]
            elif ts[i] == "EN" and last == "L":
                ts[i] = "L"
        # N1, N2
        e = "R" if level % 2 else "L"
        i = 0
        while i < m:
            if ts[i] not in NEUTRALS:
                i += 1
                continue
            j = i
            while j < m and ts[j] in NEUTRALS:
                j += 1
            lead = sos if i == 0 else ("L" if ts[i - 1] == "L" else "R")
            trail = eos if j == m else ("L" if ts[j] == "L" else "R")
            ts[i:j] = [lead if lead == trail else e] * (j - i)
            i = j
        # I1, I2
        for i, k in enumerate(sequence):
            if levels[k] % 2 == 0:
                levels[k] += {"R": 1, "AN": 2, "EN": 2}.get(ts[i], 0)
            elif ts[i] in ("L", "EN", "AN"):
                levels[k] += 1
    # L1 (the characters X9 removed at the level of the one before them).
    def reset_before(end):
        k = end - 1
        while k >= 0 and (original[k] in REMOVED_BY_X9 or original[k] in ("WS",) + ISOLATE_INITIATORS + ("PDI",)):
            if original[k] not in REMOVED_BY_X9:
                levels[k] = para
            k -= 1
    for k in range(n):
        if original[k] in ("S", "B"):
            levels[k] = para
            reset_before(k)
    reset_before(n)
    previous = para
    for k in range(n):
        if original[k] in REMOVED_BY_X9:
            levels[k] = previous
        else:
            previous = levels[k]
    # L2
    order = list(range(n))
    if n:
        highest = max(levels)
        odd = [level for level in levels if level % 2]
        lowest_odd = min(odd) if odd else highest + 1
        for level in range(highest, lowest_odd - 1, -1):
            i = 0
            while i < n:
                if levels[order[i]] < level:
                    i += 1
                    continue
                j = i
                while j < n and levels[order[j]] >= level:
                    j += 1
                order[i:j] = reversed(order[i:j])
                i = j
    return order


def visual_order(line, base):
    """The line's characters from left to right as a browser shows them."""
    shown, paragraph = [], []
    for k, c in enumerate(line):
        paragraph.append(c)
        if bidi_class(c) == "B" or k == len(line) - 1:
            shown.extend(paragraph[j] for j in paragraph_order(paragraph, base))
            paragraph = []
    return "".join(shown)


# ---- The lines a cell shows -------------------------------------------------------------

BREAK = None


def is_blank(c):
    """A blank the cell's lines are trimmed of: white space and Unicode's separators."""
    return c in " \t\n\v\f\r\x85" or unicodedata.category(c) in ("Zs", "Zl", "Zp")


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


class Walk:
    """What a walk over a cell gathers: the items (texts, line breaks (BREAK), and the base
    direction of the lines closed from there on, ("base", direction)), the isolates and
    overrides of the inline elements around the current place (their opening and closing
    characters), and the base directions of the blocks around it. CSS closes the inline
    elements' isolates and overrides at a forced line break and opens them again after it;
    a block's lines are paragraphs of their own, of its direction, that the inline elements
    around the block do not reach."""

    def __init__(self, parents, base):
        self.parents = parents
        self.out = []
        self.contexts = []
        self.bases = [base]
        self.mark = None  # the first markup browsers draw differently, as its element ends

    def forced_break(self):
        self.out.extend(close for _, close in reversed(self.contexts))
        self.out.append(BREAK)
        self.out.extend(opening for opening, _ in self.contexts)

    def enter_block(self, base):
        self.out.extend(close for _, close in reversed(self.contexts))
        self.out.extend([BREAK, ("base", base)])
        saved = self.contexts
        self.contexts = []
        self.bases.append(base)
        return saved

    def leave_block(self, saved):
        self.bases.pop()
        self.contexts = saved
        self.out.extend([BREAK, ("base", self.bases[-1])])
        self.out.extend(opening for opening, _ in self.contexts)


def shown_items(el, text_drawn, pre, walk):
    """What 'el''s children show, in order; a ruby's bases each an isolate of its direction
    (where it has annotations)."""
    closed = closed_details(el)
    columns = is_html(el, "ruby") and any(
        isinstance(child.tag, str) and is_annotation(child, el) and not own_hidden(child) for child in el)
    base = None
    if columns:
        rtl = directionality(el, walk.parents) == "rtl"
        base = ("\u2067" if rtl else "\u2066", "\u2069")

    def open_base():
        walk.out.append(base[0])
        walk.contexts.append(base)
        return len(walk.out)

    def close_base(start):
        walk.contexts.pop()
        items = walk.out[start:]
        if not any(item is BREAK or isinstance(item, tuple) or item for item in items):
            del walk.out[start - 1:]  # a base of nothing is no box
        else:
            walk.out.append(base[1])

    def text(t):
        if not t or not text_drawn or closed:
            return
        for k, piece in enumerate(t.split("\n") if pre else [t]):
            if k > 0:
                walk.forced_break()
            walk.out.append(without_boundary_neutrals(piece))

    start = open_base() if columns else None
    text(el.text)
    for child in el:
        if isinstance(child.tag, str) and not hidden_in(child, el):
            if columns and is_annotation(child, el) and not own_hidden(child):
                close_base(start)
                start = open_base()
            else:
                shown_element(child, el, text_drawn, pre, walk)
        text(child.tail)
    if columns:
        close_base(start)


def shown_element(el, parent, text_drawn, pre, walk):
    if own_hidden(el):
        return
    ns, _ = split(el.tag)
    name = name_of(el)
    if ns == HTML and name == "br":
        walk.forced_break()
        return
    # "Ruby": rt { display: ruby-text }: an annotation drawn above its base, no part of the
    # line.
    if is_annotation(el, parent):
        return
    start = len(walk.out)
    shown_element_content(el, parent, text_drawn, pre, walk)
    if ns != HTML or walk.mark is not None or skips_content(el):
        return
    if name in ("rtc", "rt") and shows_something(walk.out[start:]):
        walk.mark = "<%s>" % name
    elif name == "option" and (el.attrib.get("label") or any(isinstance(child.tag, str) for child in el)):
        walk.mark = "<option>"
    elif name == "optgroup" and trimmed(without_ignorables(el.attrib.get("label", ""))):
        walk.mark = "<optgroup label>"


def shown_element_content(el, parent, text_drawn, pre, walk):
    ns, _ = split(el.tag)
    name = name_of(el)
    if ns == HTML and name == "select" and not skips_content(el):
        # Its face, each label a paragraph of its own in the control's box.
        walk.forced_break()
        for line, owner in select_face(el):
            saved = walk.enter_block(base_direction(owner, walk.parents))
            walk.out.append(without_boundary_neutrals(line))
            walk.leave_block(saved)
        walk.forced_break()
        return
    if is_widget(el):
        walk.forced_break()
        walk.forced_break()
        return
    box = own_box(el)
    saved = walk.enter_block(base_direction(el, walk.parents)) if box else None
    context = inline_context(el, walk.parents) if not box else None
    if context:
        walk.out.append(context[0])
        walk.contexts.append(context)
    parent_ns = split(parent.tag)[0] if isinstance(parent.tag, str) else HTML
    if ns == HTML:
        drawn = text_drawn
    elif (ns == SVG and name in SVG_TEXT) or (ns == MATHML and name in MATHML_TOKENS):
        drawn = True
    else:
        drawn = parent_ns != HTML and text_drawn
    if not skips_content(el):
        shown_items(el, drawn, pre or (ns == HTML and name in WHITE_SPACE_PRE), walk)
    if context:
        walk.contexts.pop()
        walk.out.append(context[1])
    if box:
        walk.leave_block(saved)


LONGEST_BLANK_RUN = 16
SHOWN = 1024


def bounded(lines):
    """The lines joined by line feeds, at most 1024 UTF-16 units, then cut with "…"."""
    text = "\n".join(lines)
    if units(text) > SHOWN:
        utf16 = text.encode("utf-16-le", errors="surrogatepass")[:2 * SHOWN]
        if 0xD800 <= int.from_bytes(utf16[-2:], "little") <= 0xDBFF:
            utf16 = utf16[:-2]
        text = utf16.decode("utf-16-le", errors="surrogatepass") + "\u2026"
    return text


def shown_line(raw):
    """A line as shown: without the characters a browser draws nothing for and the blanks
    around it, a run of more than 16 blanks inside it as its first 16."""
    text, run, kept = trimmed(without_ignorables(raw)), 0, []
    for c in text:
        run = run + 1 if is_blank(c) else 0
        if run <= LONGEST_BLANK_RUN:
            kept.append(c)
    return "".join(kept)


def lines_of(items, base):
    """The items as the cell's text, as written and as shown: its lines, each without the
    blanks around it (a tab or line feed outside preformatted text is a blank), a run of
    more than 16 blanks inside a line as its first 16, empty lines left out, joined by line
    feeds; at most 1024 UTF-16 units, then cut with "…". As shown, each line's characters
    in the order the bidirectional algorithm gives them under its paragraph's base
    direction ('base' the cell's; a block's inside it)."""
    written, shown, line = [], [], []
    for item in items + [BREAK]:
        if isinstance(item, tuple):
            base = item[1]
            continue
        if item is not BREAK:
            line.append(item.replace("\t", " ").replace("\n", " ").replace("\r", " ").replace("\f", " "))
            continue
        raw = "".join(line)
        if shown_line(raw):
            written.append(shown_line(raw))
            shown.append(shown_line(visual_order(raw, base)))
        line = []
    return bounded(written), bounded(shown)


def drawn_in(el, parents):
    """Whether text directly in 'el' is drawn (SVG and MathML draw text only in their text
    elements and tokens) and whether its line feeds break lines."""
    chain = []
    node = el
    while node is not None and isinstance(node.tag, str) and node.tag != "DOCUMENT_ROOT":
        chain.append(node)
        node = parents.get(id(node))
    drawn, pre, parent_ns = True, False, HTML
    for node in reversed(chain):
        ns, _ = split(node.tag)
        name = name_of(node)
        if ns == HTML:
            pass
        elif (ns == SVG and name in SVG_TEXT) or (ns == MATHML and name in MATHML_TOKENS):
            drawn = True
        else:
            drawn = parent_ns != HTML and drawn
        pre = pre or (ns == HTML and name in WHITE_SPACE_PRE)
        parent_ns = ns
    return drawn, pre


def cell_text(td, parents):
    """The cell's text as written, as shown where that is otherwise (else None), and the
    markup in it (or its row or row group) browsers draw differently (else None)."""
    drawn, pre = drawn_in(td, parents)
    base = base_direction(td, parents)
    walk = Walk(parents, base)
    shown_items(td, drawn, pre, walk)
    written, shown = lines_of(walk.out, base)
    row = parents.get(id(td))
    group = parents.get(id(row)) if row is not None else None
    row_mark = None
    if row is not None and until_found(row):
        row_mark = until_found_markup(row)
    elif group is not None and any(is_html(group, name) for name in ("tbody", "thead", "tfoot")) and until_found(group):
        row_mark = until_found_markup(group)
    if skips_content(td):
        # Drawn empty by Chromium, with its content by CSS Containment.
        mark = until_found_markup(td) if written else row_mark
        written, shown = "", ""
    else:
        mark = row_mark or walk.mark
    return written, (shown if shown != written else None), mark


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
    for cell in row["cells"]:
        x, text = cell[0], cell[2]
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


def starts_of(header_row):
    """The first slot of each header cell, each once, in their order."""
    return sorted({cell[0] for cell in header_row["cells"]})


def price_cells(header, row):
    """The cell (its index in the row) of each price column when the row lines up with the
    header cell for cell, else None: at the first slot of every header cell begins a cell
    of the row, the only one covering that slot; every other cell of the row, within the
    header or beyond it, is empty; the row is neither pushed out nor cut."""
    if row["cut"] or row["pushed"] or row["beyond"]:
        return None
    at = {}
    for start in header["starts"]:
        covering = [k for k, (x, width, *_) in enumerate(row["cells"]) if x <= start < x + width]
        if len(covering) != 1 or row["cells"][covering[0]][0] != start:
            return None
        at[start] = covering[0]
    if any(cell[2] for k, cell in enumerate(row["cells"]) if k not in at.values()):
        return None
    return [at[header["place"][column]] for column in range(6)]


def simplified(text):
    return " ".join(part for part in "".join(" " if is_blank(c) else c for c in text).split(" ") if part)


def quoted(text, length=40):
    """A text as a refusal quotes it: at most 'length' characters, a longer one cut with "…"."""
    return text if len(text) <= length else text[:length - 1] + "\u2026"


def quote_of(cells):
    row = simplified(" | ".join(cell[2] for cell in cells))
    if len(row) > 80:
        row = row[:80] + "\u2026"
    return row


def day_row_of(row, order, least=6):
    """A dated row: a date of the page's form in a cell (as written or shown), the row over at
    least 'least' slots (a row of fewer than the price columns is no day of another table; in
    the price table every such row is one of its rows)."""
    if row["width"] < least:
        return None
    date_cells, date, covered = 0, "", set()
    for cell in row["cells"]:
        x, width, text = cell[:3]
        covered.update(range(x, x + width))
        if x >= 64:
            continue
        # A date as written, or as a browser shows it.
        shown = cell[3] if len(cell) > 3 else ""
        if shown and units(shown) <= 16 and web_date(shown):
            text = shown
        elif units(text) > 16 or not web_date(text):
            continue
        for slot in range(x, min(x + width, 64)):
            date_cells |= 1 << slot
        if not date:
            date = text
    if not date_cells:
        return None
    return {"order": order, "cells": row["width"], "covered": covered, "dateCells": date_cells, "date": date[:40],
            "quote": quote_of(row["cells"])}


def local_name(el):
    return ascii_lower(split(el.tag)[1]) if isinstance(el.tag, str) else ""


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
    cells, width, cut, own, above, marks, notes = [], 0, False, False, [], [], []
    for x, y, colspan, td in covering:
        if x + colspan > MOST_SLOTS:
            cut = True
        if x >= MOST_SLOTS:
            continue
        kept = min(colspan, MOST_SLOTS - x)
        if id(td) not in texts:
            texts[id(td)] = cell_text(td, parents)
        written, shown, mark = texts[id(td)]
        cells.append([x, kept, written] + ([shown] if shown is not None else []))
        marks.append(mark)
        if ("note", id(td)) not in texts:
            texts[("note", id(td))] = cell_note(td, parents)
        notes.append(texts[("note", id(td))])
        width = max(width, x + kept)
        own = own or parents.get(id(td)) is tr
        above.append(parents.get(id(td)) is not tr)
    return {"cells": cells, "width": width, "cut": cut, "own": own, "fromAbove": above, "marks": marks,
            "spanned": any(above), "notes": notes}


def cell_at(row, slot):
    """The cell covering the slot: None where none or more than one does."""
    found = [cell for cell in row["cells"] if cell[0] <= slot < cell[0] + cell[1]]
    return found[0] if len(found) == 1 else None


def read_tables(document, open_at_end, length_met, quirks, late):
    parents = {}
    order = CREATED
    for el in document.iter():
        for child in el:
            parents[id(child)] = el
    notes, page_note = style_notes(document, parents, late)

    def shown(el):
        """Nothing around the element hides it or leaves its content unrendered."""
        node = el
        while node is not None:
            parent = parents.get(id(node))
            if isinstance(node.tag, str) and node.tag != "DOCUMENT_ROOT" and (
                    own_hidden(node) or content_not_rendered(node) or hidden_in(node, parent) or
                    (node is not el and skips_content(node))):
                return False
            node = parent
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
                 "holdsADay": False, "dayRows": [], "lastWidth": 0, "style": style_note(el, parents, notes),
                 "drawnDifferently": None, "columnsDrawn": columns_drawn(el), "notLaidOut": table_note(el, parents),
                 "element": el, "firstDated": None}
        texts = {}
        laid = [(grid_row(tr, covering, parents, texts), order[id(tr)])
                for tr, covering in form_table(el, quirks, lambda node: not own_hidden(node))]
        known_header(table, laid)
        for row, row_order in laid:
            take_row(table, row, row_order)
        tables.append(table)

    foreign = []
    for el in document.iter():
        if not isinstance(el.tag, str) or split(el.tag)[0] == HTML or local_name(el) != "tr" or in_template(el):
            continue
        raw = ["".join(parts)[:256] for parts in foreign_cells(el)][:1024]
        # As written, and as a browser may show the cells: SVG and MathML have directions of
        # their own, so under either base direction.
        for view in (lambda text: text, lambda text: visual_order(text, "ltr"), lambda text: visual_order(text, "rtl")):
            cells = [trimmed(without_ignorables(view(text)))[:64] for text in raw]
            row = {"cells": [[x, 1, cell] for x, cell in enumerate(cells)], "width": len(cells), "cut": False}
            day = day_row_of(row, order[id(el)])
            if day:
                foreign.append((day, shown(el), el))
                break

    def inside(el, price):
        """The element stands inside the price table (its caption, a cell, anywhere in it)."""
        node = parents.get(id(el))
        while node is not None:
            if node is price:
                return True
            node = parents.get(id(node))
        return False

    return decide(tables, foreign, length_met, page_note, inside)


def columns_drawn(table):
    """A column group or column of the table with until-found (the rendering section collapses
    it, Chromium draws it), the first in the tree's order."""
    for group in table:
        if not is_html(group, "colgroup"):
            continue
        for el in [group] + [col for col in group if is_html(col, "col")]:
            if until_found(el):
                return until_found_markup(el)
    return None


def foreign_cells(row):
    """The texts of the td and th in a foreign row, however they nest, up to a row in it:
    each cell takes the text that stands in it but not in a cell in it, nor in what is never
    drawn (SVG's and MathML's metadata, HTML's hidden elements) or in a widget, without the
    characters a browser draws nothing for."""
    cells = []

    def visit(el, cell):
        closed = closed_details(el)
        if el.text and cell is not None and not closed:
            cells[cell].append(without_boundary_neutrals(el.text))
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
                    visit(child, None if own_hidden(child) or skips_content(child) or is_widget(child) or
                          is_annotation(child, el) or hidden_in(child, el) else cell)
            if child.tail and cell is not None and not closed:
                cells[cell].append(without_boundary_neutrals(child.tail))

    visit(row, None)
    return cells


def pushes_cells(header, row):
    """A cell spanning into the row from above stands before a cell of the row's own that
    covers a header cell's first slot."""
    above = False
    for (x, width, *_), from_above in zip(row["cells"], row["fromAbove"]):
        if from_above:
            above = True
        elif above and any(x <= slot < x + width for slot in header["starts"]):
            return True
    return False


def known_header(table, laid):
    """Every dated row of a price table is one of its rows, wherever it stands: before its
    header too (the first thead is drawn first, the first tfoot last, each row lined up with
    the header, CSS 2.1's table-header-group and table-footer-group). The table's header (the
    first row naming the six columns, in the grid's order) is known before its rows are taken
    when a dated row comes before it."""
    for k, (row, row_order) in enumerate(laid):
        names = names_of(row)
        if names["named"] == 63:
            if any(day_row_of(before, o, 1) and (names_of(before)["named"] & 1) == 0 for before, o in laid[:k]):
                names["starts"] = starts_of(row)
                table["priceHeader"], table["header"], table["headerOrder"] = True, names, row_order
            return


def take_row(table, row, order):
    width_above, table["lastWidth"] = table["lastWidth"], row["width"]
    if table["priceHeader"]:
        # What the reader does not lay out counts in the header and every row after it, and in
        # a dated row before it, which is read as they are.
        before = order < table["headerOrder"]
        if not before:
            table["notLaidOut"] = first_note([table["notLaidOut"]] + row["notes"])
        header = table["header"]
        if order == table["headerOrder"] or not row["own"]:
            return
        named = [cell_at(row, header["place"][c]) for c in range(6)]
        repeats = not before and all(cell is not None and column_named(cell[2]) == c for c, cell in enumerate(named))
        # A dated row is never the header again: a day beside a header whose cells span into
        # its row. Before the header, only dated rows are the table's (a title, a header's
        # first row are none).
        dated = day_row_of(row, order, 1)
        if (before or repeats) and not dated:
            return
        if before:
            table["notLaidOut"] = first_note([table["notLaidOut"]] + row["notes"])
        if table["firstDated"] is None and dated:
            table["firstDated"] = dated
        if table["drawnDifferently"] is None:
            marked = [mark for mark in row["marks"] if mark]
            if marked:
                table["drawnDifferently"] = "the price table holds %s in the row %s, which browsers draw differently" % (
                    marked[0], quote_of(row["cells"]) or '""')
        kept = {"cells": [cell for cell in row["cells"] if cell[0] < header["cells"] + 1], "width": row["width"],
                "cut": row["cut"], "pushed": row["width"] > width_above and pushes_cells(header, row),
                "beyond": any(cell[2] for cell in row["cells"] if cell[0] >= header["cells"])}
        table["rows"].append({"cells": kept["cells"], "width": kept["width"], "cut": kept["cut"],
                              "prices": price_cells(header, kept), "spanned": row["spanned"]})
        if named[0] is not None and any(units(t) <= 16 and web_date(t) for t in named[0][2:]):
            table["holdsADay"] = True
        return
    names = names_of(row)
    if names["named"] == 63:
        names["starts"] = starts_of(row)
        table["priceHeader"], table["header"], table["headerOrder"] = True, names, order
        table["notLaidOut"] = first_note([table["notLaidOut"]] + row["notes"])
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


def decide(tables, foreign, length_met, page_note, inside):
    result = {"found": False, "refusal": "", "rows": [], "datedRow": ""}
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
    candidates = [(d, t["element"]) for t in tables if t["shown"] and t is not price for d in t["dayRows"]]
    candidates += [(d, el) for d, s, el in foreign if s]
    for day, el in candidates:
        # Inside the price table (a table in its caption or a cell, a row of SVG there) any
        # dated row; apart from it (before or after it) one that the price table would take as
        # a day.
        if not inside(el, price["element"]):
            if date_place >= 64 or not (day["dateCells"] >> date_place) & 1:
                continue
            # A cell under each price column (beyond the first 64 slots: the row reaches it).
            if not all(slot in day["covered"] if slot < 64 else slot < day["cells"] for slot in header["place"]):
                continue
        if first is None or day["order"] < first["order"]:
            first = day
    if first:
        if price["holdsADay"]:
            result["refusal"] = "the row %s stands outside the price table" % first["quote"]
        else:
            result["refusal"] = "the header of the price table stands in another table than its rows"
        return result
    note = price["style"] or page_note
    if note:
        element, attribute, text, colour = note
        if colour:
            result["refusal"] = ("the price table's text is drawn in a colour that may not stand apart from its "
                                 "background: ")
        else:
            result["refusal"] = "the price table is drawn with a style the program does not read: "
        result["refusal"] += '<%s %s="%s">' % (quoted(element), attribute, quoted(text))
        return result
    # Markup in the price table that browsers draw differently: what it shows cannot be told.
    if price["columnsDrawn"]:
        result["refusal"] = "the price table holds %s, which browsers draw differently" % price["columnsDrawn"]
        return result
    if price["drawnDifferently"]:
        result["refusal"] = price["drawnDifferently"]
        return result
    # What the reader does not lay out, drawn in the price table or around it.
    if price["notLaidOut"]:
        result["refusal"] = price["notLaidOut"][1]
        return result
    result["rows"] = price["rows"]
    # The first dated row drawn: of the price table's rows (in their order), else of the page
    # (another table's before a row naming the date, a row of SVG or MathML), in its order.
    dated = price["firstDated"]
    if dated is None:
        for day, _ in candidates:
            if dated is None or day["order"] < dated["order"]:
                dated = day
    result["datedRow"] = dated["quote"] if dated else ""
    return result


# ---- Style attributes: the declarations kept, and colours ----------------------------------
#
# A model of its own, written from the CSS specifications (each group names its module), not
# from the reader's lists. A style attribute is cut into declarations by tinycss2 (Debian's
# python3-tinycss2, CSS Syntax's "parse a list of declarations" over its preprocessed input:
# a CR, CR LF or FF is one line feed, which ends a string, as browsers read the attribute).
# A declaration is kept only when it cannot hide, move, cover, shrink or add text: each
# property below with the values it takes; any other (a property not named here, a value not
# taken, also one a browser drops as invalid) is "style", and a colour whose contrast cannot
# be known (transparent, an alpha below 1, a system colour, a colour of a syntax not read)
# "colour". A page's style sheets are not read (the reader says so: its README).

READABLE_PX = 8.0  # the smallest text read, 6 pt (xx-small is 9 px); a relative size below 1 nests smaller
PX_PER = {"px": 1.0, "pt": 96 / 72, "pc": 16.0, "in": 96.0, "cm": 96 / 2.54, "mm": 96 / 25.4, "q": 96 / 101.6}
CSS_WIDE = {"inherit", "initial", "unset", "revert", "revert-layer"}
# CSS Text: text-align; CSS Inline Layout and CSS 2's tables: vertical-align of a cell, row
# or row group aligns its content in the cell; CSS Fonts: weight, style, family, size; CSS
# Text: white-space of normal or nowrap; CSS Text Decoration: none or an underline (below
# the glyphs, in their colour).
KEPT_WORDS = {"text-align": {"left", "right", "center", "justify", "start", "end"},
              "font-style": {"normal", "italic", "oblique"},
              "white-space": {"normal", "nowrap"},
              "text-decoration": {"none", "underline"},
              "text-decoration-line": {"none", "underline"}}
SIZE_WORDS = {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "xxx-large", "larger"}
CELL_PARTS = {"td", "th", "tr", "tbody", "thead", "tfoot"}
# CSS Color 4: the named colours (tinycss2's table of CSS Color 3, and rebeccapurple).
NAMED_COLOURS = {name: tuple(round(channel * 255) for channel in rgba[:3])
                 for name, rgba in tinycss2.color3._COLOR_KEYWORDS.items() if name not in ("transparent", "currentcolor")}
NAMED_COLOURS["rebeccapurple"] = (0x66, 0x33, 0x99)
COLOUR_PROPERTIES = {"color", "-webkit-text-fill-color", "background-color", "background"}


def tokens_of(value):
    """The declaration's value as tinycss2 gives it, without whitespace and comments."""
    return [t for t in value if t.type not in ("whitespace", "comment")]


def is_one(value, *words):
    return len(value) == 1 and value[0].type == "ident" and value[0].lower_value in words


def readable_size(token):
    if token.type == "percentage":
        return token.value >= 100
    if token.type != "dimension":
        return False
    if token.lower_unit in ("em", "rem"):
        return token.value >= 1
    return token.lower_unit in PX_PER and token.value * PX_PER[token.lower_unit] >= READABLE_PX


def colour_function(fn):
    """rgb()/rgba()/hsl()/hsla() of CSS Color 4 (comma- or space-separated), opaque: (r, g, b)."""
    if fn.lower_name not in ("rgb", "rgba", "hsl", "hsla"):
        return None
    args = tokens_of(fn.arguments)
    commas = [a for a in args if a.type == "literal" and a.value == ","]
    values = [a for a in args if not (a.type == "literal" and a.value in (",", "/"))]
    if any(a.type not in ("number", "percentage", "dimension") for a in values):
        return None
    if commas:
        # v , v , v [, a]
        if [a.type == "literal" for a in args] != [k % 2 == 1 for k in range(len(args))] or \
                any(a.value != "," for a in args[1::2]) or len(values) not in (3, 4):
            return None
    else:
        slash = [k for k, a in enumerate(args) if a.type == "literal" and a.value == "/"]
        if len(values) == 3 and not slash and len(args) == 3:
            pass
        elif len(values) == 4 and slash == [3] and len(args) == 5:
            pass
        else:
            return None
    if len(values) == 4:
        alpha = values[3]
        if not ((alpha.type == "number" and alpha.value >= 1) or (alpha.type == "percentage" and alpha.value >= 100)):
            return None
    if fn.lower_name.startswith("rgb"):
        kinds = {v.type for v in values[:3]}
        if "dimension" in kinds or (commas and len(kinds) > 1):
            return None
        channels = [v.value * 2.55 if v.type == "percentage" else v.value for v in values[:3]]
    else:
        h = values[0]
        if h.type == "dimension":
            turns = {"deg": 1 / 360, "grad": 1 / 400, "rad": 1 / (2 * 3.141592653589793), "turn": 1}
            if h.lower_unit not in turns:
                return None
            hue = h.value * turns[h.lower_unit] * 360
        elif h.type == "number":
            hue = h.value
        else:
            return None
        if any(v.type != "percentage" and (commas or v.type != "number") for v in values[1:3]):
            return None
        sat, light = (min(max(v.value, 0), 100) / 100 for v in values[1:3])
        # CSS Color 4's hslToRgb.
        hue %= 360

        def f(n):
            k = (n + hue / 30) % 12
            a = sat * min(light, 1 - light)
            return (light - a * max(-1, min(k - 3, 9 - k, 1))) * 255
        channels = [f(0), f(8), f(4)]
    return tuple(min(max(int(round(c)), 0), 255) for c in channels)


def colour_of(value):
    """The value as one colour: ("rgb", (r, g, b)), ("current",) or None for one whose
    contrast cannot be known."""
    if len(value) != 1:
        return None
    c = value[0]
    if c.type == "ident":
        if c.lower_value == "currentcolor":
            return ("current",)
        return ("rgb", NAMED_COLOURS[c.lower_value]) if c.lower_value in NAMED_COLOURS else None
    if c.type == "hash":
        digits = c.value.lower()
        if not all(d in "0123456789abcdef" for d in digits) or len(digits) not in (3, 4, 6, 8):
            return None
        if len(digits) in (3, 4):
            digits = "".join(d * 2 for d in digits)
        if len(digits) == 8 and digits[6:] != "ff":
            return None
        return ("rgb", (int(digits[0:2], 16), int(digits[2:4], 16), int(digits[4:6], 16)))
    if c.type == "function":
        rgb = colour_function(c)
        return ("rgb", rgb) if rgb else None
    return None


def verdict_of(name, value, el):
    """("kept", colour setting or None), ("style",) or ("colour",) for the declaration."""
    v = tokens_of(value)
    if name not in KEPT_WORDS and name not in ("vertical-align", "font-weight", "font-family", "font-size") \
            and name not in COLOUR_PROPERTIES:
        return ("style",)
    if not v:
        return ("kept", None)  # no value: a browser drops it
    if name in COLOUR_PROPERTIES:
        if is_one(v, *CSS_WIDE):
            word = v[0].lower_value
            if word in ("revert", "revert-layer") or (word == "initial" and name == "color"):
                return ("colour",)
            if name == "color":
                return ("kept", ("parent",))
            if name == "-webkit-text-fill-color":
                return ("kept", ("follow",) if word == "initial" else None)
            return ("kept", ("nothing",))
        if name == "background" and is_one(v, "none"):
            return ("kept", ("nothing",))
        colour = colour_of(v)
        if colour is None:
            return ("colour",)
        if colour[0] == "current":
            return ("kept", {"color": ("parent",), "-webkit-text-fill-color": ("follow",)}.get(name, ("current",)))
        return ("kept", colour)
    if is_one(v, *CSS_WIDE):
        return ("kept", None) if name != "vertical-align" or name_of(el) in CELL_PARTS else ("style",)
    if name in KEPT_WORDS:
        ok = is_one(v, *KEPT_WORDS[name])
    elif name == "vertical-align":
        ok = split(el.tag)[0] == HTML and name_of(el) in CELL_PARTS and is_one(v, "top", "middle", "bottom", "baseline")
    elif name == "font-weight":
        ok = is_one(v, "normal", "bold", "bolder", "lighter") or (
            len(v) == 1 and v[0].type == "number" and 1 <= v[0].value <= 1000)
    elif name == "font-size":
        ok = is_one(v, *SIZE_WORDS) or (len(v) == 1 and readable_size(v[0]))
    else:  # font-family: family names (words or strings) separated by commas
        ok = all(t.type in ("ident", "string") if k % 2 == 0 else (t.type == "literal" and t.value == ",")
                 for k, t in enumerate(merged_names(v))) and len(merged_names(v)) % 2 == 1
    return ("kept", None) if ok else ("style",)


def merged_names(v):
    """A family list with each name of several words as one item."""
    out = []
    for t in v:
        if t.type == "ident" and out and out[-1].type == "ident":
            continue
        out.append(t)
    return out


def noted(text):
    """A declaration or value as a refusal names it: its first 64 characters, each control
    character (a line end, CR LF as one) a blank."""
    return "".join(" " if ord(c) < 0x20 else c for c in text.replace("\r\n", "\n"))[:64]


def style_of(el):
    """The first declaration of the element's style attribute that is not kept, as written,
    with whether it is a colour ((text, colour) or None), and the colours the attribute sets
    (property -> setting: the last declaration, an important one before the others)."""
    style = el.attrib.get("style")
    if style is None:
        return None, {}
    # CSS Syntax's preprocessing (tinycss2 reads a CR or FF as a line feed already; the
    # declaration as written is quoted so).
    style = style.replace("\r\n", "\n").replace("\r", "\n").replace("\f", "\n").replace("\0", "\ufffd")
    offsets = [0]
    for line in style.split("\n"):
        offsets.append(offsets[-1] + len(line) + 1)
    ends = [offsets[t.source_line - 1] + t.source_column - 1 for t in tinycss2.parse_component_value_list(style)
            if t.type == "literal" and t.value == ";"] + [len(style)]
    refused, colours, important = None, {}, {}
    for d in tinycss2.parse_declaration_list(style):
        if d.type != "declaration" or d.lower_name.startswith("--"):
            continue
        start = offsets[d.source_line - 1] + d.source_column - 1
        text = style[start:min((e for e in ends if e > start), default=len(style))].strip()
        verdict = verdict_of(d.lower_name, d.value, el)
        if verdict[0] != "kept":
            if refused is None:
                refused = (noted(text), verdict[0] == "colour")
            continue
        if verdict[1] is None:
            continue
        slot = {"background-color": "background"}.get(d.lower_name, d.lower_name)
        if important.get(slot) and not d.important:
            continue
        colours[slot] = (verdict[1], noted(text))
        important[slot] = d.important
    return refused, colours


# ---- Colours: the text's and the background behind it --------------------------------------
#
# CSS Color and CSS Backgrounds, with the HTML standard's rendering section: 'color' and
# -webkit-text-fill-color are inherited, a background is painted behind an element's content
# (the nearest painted one up the tree is behind the text; the canvas is white); the
# presentational hints of font color, body text, and bgcolor of body, table, thead, tbody,
# tfoot, tr, td, th (the rules for parsing a legacy colour value) come before the style
# attribute; the user agent style sheet draws links in LinkText (#0000EE) and VisitedText
# (#551A8B) (or the body's link and vlink), mark in black on yellow, a select or button in
# black on #efefef, an input or textarea in black on white; SVG text is drawn in its fill,
# black. A text stands apart from its background where WCAG 2's contrast ratio is 3 or more.
# A column's background is painted behind cells that are no children of it: its contrast is
# not known. A meta color-scheme with "dark" lets a browser draw the page dark.

LEAST_CONTRAST = 3.0
LINK, VISITED = (0x00, 0x00, 0xEE), (0x55, 0x1A, 0x8B)


def legacy_colour(value):
    """The HTML standard's rules for parsing a legacy colour value: (r, g, b) or None."""
    if value == "":
        return None
    value = value.strip(ASCII_WHITESPACE)
    if ascii_lower(value) == "transparent":
        return None
    if ascii_lower(value) in NAMED_COLOURS:
        return NAMED_COLOURS[ascii_lower(value)]
    if len(value) == 4 and value[0] == "#" and all(c in "0123456789abcdefABCDEF" for c in value[1:]):
        return tuple(int(c, 16) * 17 for c in value[1:])
    value = "".join("00" if ord(c) > 0xFFFF else c for c in value)[:128]
    if value.startswith("#"):
        value = value[1:]
    value = "".join(c if c in "0123456789abcdefABCDEF" else "0" for c in value)
    while len(value) == 0 or len(value) % 3:
        value += "0"
    length = len(value) // 3
    parts = [value[k * length:(k + 1) * length] for k in range(3)]
    if length > 8:
        parts = [part[length - 8:] for part in parts]
        length = 8
    while length > 2 and all(part[0] == "0" for part in parts):
        parts = [part[1:] for part in parts]
        length -= 1
    return tuple(int(part[:2], 16) for part in parts)


def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * channel(rgb[0]) + 0.7152 * channel(rgb[1]) + 0.0722 * channel(rgb[2])


def apart(ink, paper):
    a, b = luminance(ink), luminance(paper)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05) >= LEAST_CONTRAST


def colour_note(el, attribute, text):
    return (name_of(el), attribute, noted(text), True)


class Colours:
    """The colours at a place: the text's (unvisited, visited), the fill, the background, and
    what of them the page set, and what set the last of them."""
    def __init__(self):
        self.color, self.fill, self.paper = ((0, 0, 0), (0, 0, 0)), None, (255, 255, 255)
        self.color_page = self.fill_page = self.paper_page = False
        self.by = None

    def copy(self):
        c = Colours()
        c.__dict__.update(self.__dict__)
        return c

    def from_page(self):
        return (self.fill_page if self.fill is not None else self.color_page) or self.paper_page

    def stands_apart(self, svg):
        if svg:
            return apart((0, 0, 0), self.paper)
        inks = [self.fill] if self.fill is not None else list(self.color)
        return all(apart(ink, self.paper) for ink in inks)


def colours_at(el, parent, links):
    """The colours at the element's place, given those at its parent's."""
    c = parent.copy()
    ns, _ = split(el.tag)
    name = name_of(el)
    html = ns == HTML
    if html and name in ("a", "area") and "href" in el.attrib:
        c.color, c.color_page = links["colours"], links["page"]
        if links["page"]:
            c.by = links["by"]
    elif html and name == "mark":
        c.color, c.color_page, c.paper, c.paper_page = ((0, 0, 0),) * 2, False, (255, 255, 0), False
    elif html and name in ("select", "button", "meter", "progress", "input", "textarea"):
        face = (239, 239, 239) if name in ("select", "button", "meter", "progress") else (255, 255, 255)
        c.color, c.color_page, c.paper, c.paper_page = ((0, 0, 0),) * 2, False, face, False
    attribute_color = attribute_paper = None
    if html and name in ("font", "body"):
        attribute = "color" if name == "font" else "text"
        rgb = legacy_colour(el.attrib[attribute]) if attribute in el.attrib else None
        if rgb:
            attribute_color = (rgb, colour_note(el, attribute, el.attrib[attribute]))
    if html and name in ("body", "table", "thead", "tbody", "tfoot", "tr", "td", "th") and "bgcolor" in el.attrib:
        rgb = legacy_colour(el.attrib["bgcolor"])
        if rgb:
            attribute_paper = (rgb, colour_note(el, "bgcolor", el.attrib["bgcolor"]))
    _, style = style_of(el)
    if attribute_color:
        c.color, c.color_page, c.by = (attribute_color[0],) * 2, True, attribute_color[1]
    if "color" in style:
        setting, text = style["color"]
        if setting[0] == "rgb":
            c.color, c.color_page, c.by = (setting[1],) * 2, True, (name_of(el), "style", text, True)
        elif setting[0] == "parent":
            c.color, c.color_page = parent.color, parent.color_page
    # Inside an SVG drawing only the drawing's own box paints a background.
    parent_ns = split(parent_el_of[id(el)].tag)[0] if id(el) in parent_el_of else HTML
    paints = not (ns == SVG and (name != "svg" or parent_ns == SVG))
    for paper in ([(("rgb", attribute_paper[0]), attribute_paper[1])] if attribute_paper else []) + \
            ([(style["background"][0], (name_of(el), "style", style["background"][1], True))]
             if "background" in style else []):
        setting, by = paper
        if not paints:
            continue
        if setting[0] in ("rgb", "current"):
            c.paper = setting[1] if setting[0] == "rgb" else c.color[0]
            c.paper_page, c.by = True, by
        else:
            c.paper, c.paper_page = parent.paper, parent.paper_page
    if "-webkit-text-fill-color" in style:
        setting, text = style["-webkit-text-fill-color"]
        if setting[0] == "rgb":
            c.fill, c.fill_page, c.by = setting[1], True, (name_of(el), "style", text, True)
        elif setting[0] == "follow":
            c.fill = None
    return c


parent_el_of = {}


def draws_something(text):
    return any(ch not in " \t\n\r\f\u00a0" for ch in text)


def page_colours(document, parents):
    """The colours at every element's place; the page's link colours; a meta that lets the
    page be drawn dark (its note and creation order)."""
    parent_el_of.clear()
    parent_el_of.update(parents)
    links = {"colours": (LINK, VISITED), "page": False, "by": None}
    for el in document.iter():
        if is_html(el, "body"):
            colours, by = list(links["colours"]), None
            for k, attribute in enumerate(("link", "vlink")):
                rgb = legacy_colour(el.attrib[attribute]) if attribute in el.attrib else None
                if rgb:
                    colours[k] = rgb
                    by = by or colour_note(el, attribute, el.attrib[attribute])
            links = {"colours": tuple(colours), "page": by is not None, "by": by}
            break
    dark = None
    for el in document.iter():
        if is_html(el, "meta") and ascii_lower(el.attrib.get("name", "")) == "color-scheme" and "content" in el.attrib \
                and "dark" in [ascii_lower(w) for w in el.attrib["content"].split()]:
            dark = (("meta", "content", el.attrib["content"][:64], True), CREATED[id(el)])
            break
    at = {}

    def visit(el, c):
        for child in el:
            if isinstance(child.tag, str):
                at[id(child)] = colours_at(child, c, links)
                visit(child, at[id(child)])
    at[id(document)] = Colours()
    visit(document, at[id(document)])
    return at, dark


def in_cell(el, parents):
    """Text in the element is kept as a cell's (a td or th of a row of a table, or inside one)."""
    node = el
    while node is not None and isinstance(node.tag, str) and node.tag != "DOCUMENT_ROOT":
        parent = parents.get(id(node))
        if split(node.tag)[0] == HTML and name_of(node) in ("td", "th") and parent is not None and \
                is_html(parent, "tr"):
            return True
        node = parent
    return False


def style_notes(document, parents, late):
    """Per element: what the reader is told of its style and colours when it is done (the
    first declaration not kept of its own style, even where the browser's style sheet hides
    it, then a colour its text may not stand apart in, then what it holds: first of what
    shows nothing, then of what shows something), the nearest declaration not kept of it or
    an element around it, and a note for every table of the page (a colour or style a later
    body or html start tag gave, or a dark colour scheme after colours were read)."""
    # The reader reads a later start tag's style and colours apart (as a note for every
    # table): they are no part of the element's own while its content is read.
    late_values = []
    for kind, el, added in late:
        values = {a: el.attrib.pop(a) for a in added if a in ("style", "text", "bgcolor", "link", "vlink")}
        late_values.append((kind, el, values))
    at, dark = page_colours(document, parents)
    page_note = None
    first_coloured = None  # the creation order of the first element whose text was read in page colours
    notes, shows = {}, {}

    def own(el):
        refused, _ = style_of(el)
        if refused:
            return (name_of(el), "style", refused[0], refused[1])
        if split(el.tag)[0] == HTML and name_of(el) in ("col", "colgroup"):
            if "bgcolor" in el.attrib and legacy_colour(el.attrib["bgcolor"]):
                return colour_note(el, "bgcolor", el.attrib["bgcolor"])
            _, style = style_of(el)
            if "background" in style and style["background"][0][0] in ("rgb", "current"):
                return (name_of(el), "style", style["background"][1], True)
        return None

    def visit(el, parent, hidden_above):
        nonlocal first_coloured
        hidden = hidden_above or own_hidden(el) or hidden_in(el, parent) or (parent is not None and (
            skips_content(parent) or content_not_rendered(parent) and name_of(el) not in ("option", "optgroup")))
        mine = own(el)
        faint, inner, held, something = None, None, None, False
        c = at[id(el)]
        kept = in_cell(el, parents) and drawn_in(el, parents)[0] and not closed_details(el)
        texts = [el.text] + [child.tail for child in el]
        for k, text in enumerate(texts):
            if k > 0:
                child = el[k - 1]
                if isinstance(child.tag, str):
                    child_note, child_shows = visit(child, el, hidden)
                    if child_note and not child_shows and inner is None:
                        inner = child_note
                    elif child_note and child_shows and held is None:
                        held = child_note
                    something = something or child_shows
            if text and kept and draws_something(text) and not hidden:
                something = True
                if c.from_page() and first_coloured is None:
                    first_coloured = CREATED.get(id(el), 0)
                if faint is None and not c.stands_apart(split(el.tag)[0] == SVG):
                    faint = c.by or (name_of(el), "style", "", True)
                if faint is None and dark and c.from_page() and dark[1] < CREATED.get(id(el), 0):
                    faint = dark[0]
        if is_html(el, "select") and not c.stands_apart(False) and faint is None and in_cell(el, parents):
            faint = c.by
        if is_html(el, "table"):
            something = True
        note = mine if mine else None if hidden else (faint or inner or held)
        notes[id(el)] = note
        shows[id(el)] = something and not hidden
        return note, shows[id(el)]

    visit(document, None, False)
    if dark and first_coloured is not None and dark[1] > first_coloured:
        page_note = dark[0]
    for kind, el, values in late_values:
        if page_note:
            break
        if "style" in values:
            refused, style = style_of(StyledOnly(el, values["style"]))
            if refused:
                page_note = (name_of(el), "style", refused[0], refused[1])
                break
            for slot in ("color", "-webkit-text-fill-color", "background"):
                if slot in style:
                    page_note = (name_of(el), "style", style[slot][1], True)
                    break
            if page_note:
                break
        if kind == "body":
            for attribute in ("text", "bgcolor", "link", "vlink"):
                if attribute in values and legacy_colour(values[attribute]):
                    page_note = colour_note(el, attribute, values[attribute])
                    break
    for kind, el, values in late_values:
        el.attrib.update(values)
    return notes, page_note


class StyledOnly:
    """An element as its style attribute alone (a later start tag's) is read."""
    def __init__(self, el, style):
        self.tag, self.attrib = el.tag, {"style": style}


def style_note(table, parents, notes):
    """What may change what the table draws: its own note (or what it holds), else the
    nearest declaration not kept of an element around it."""
    if notes.get(id(table)):
        return notes[id(table)]
    node = table
    while node is not None and isinstance(node.tag, str) and node.tag != "DOCUMENT_ROOT":
        refused, _ = style_of(node)
        if refused:
            return (name_of(node), "style", refused[0], refused[1])
        node = parents.get(id(node))
    return None


# ---- What the reader lays out whole, and what it does not -------------------------------
#
# A model of its own, written from the HTML standard's element sections and its rendering
# section, not from the reader's lists: which elements a browser draws as the model above
# lays them out (text of the line, a block's lines, a table, a select's face), and which
# draw something beside that. In the price table (the table, its caption and columns, its
# header row and every row after it, their row groups and cells and all a browser draws in
# them) and around it (each element the table stands in), anything else a browser draws
# refuses the page, naming it: the first the parser made of them.
#
# Elements laid out whole:
# - "Text-level semantics" and "Edits": text of the line in another face, size, weight,
#   colour or decoration, isolated or overridden, a line break (br) or a chance of one (wbr),
#   a ruby's annotations above their base; but q, whose quotation marks are generated text
#   ("Phrasing content": q::before, q::after), and sub and sup, drawn raised or lowered off
#   the line (vertical-align) in a smaller size, as a footnote's mark beside a value is;
# - the obsolete phrasing elements the rendering section still draws as text (big, font,
#   nobr, strike, tt) and CSS Ruby's rb and rtc;
# - the blocks of "Flow content" and "Sections and headings", drawn as a block's lines with
#   margins; but dialog (a box placed over the page when open), hr (a rule) and legend (drawn
#   across its fieldset's frame); html and body;
# - "Tables": the table and its parts;
# - "The select element": a select, its options and groups (its face).
# Everything else is drawn as something beside such text: embedded content (a picture, a
# frame, a player, a canvas, a drawing, a formula), form controls (a field, a button, a
# gauge, a label's control), lists (markers, indents), details (a disclosure marker), a
# fieldset's frame, a marquee, or an element no section names (a custom element: what a
# script or its shadow tree draws).
TEXT_LEVEL = {"a", "em", "strong", "small", "s", "cite", "q", "dfn", "abbr", "ruby", "rt", "rp", "data", "time", "code",
              "var", "samp", "kbd", "sub", "sup", "i", "b", "u", "mark", "bdi", "bdo", "span", "br", "wbr"}
EDITS = {"ins", "del"}
GENERATED_OR_OFF_THE_LINE = {"q", "sub", "sup"}
OBSOLETE_TEXT = {"big", "font", "nobr", "strike", "tt", "rb", "rtc"}
FLOW_BLOCKS = {"address", "blockquote", "center", "dialog", "div", "figure", "figcaption", "footer", "form", "header",
               "hr", "legend", "listing", "main", "p", "plaintext", "pre", "search", "xmp"}
SECTIONS_AND_HEADINGS = {"article", "aside", "h1", "h2", "h3", "h4", "h5", "h6", "hgroup", "nav", "section"}
MORE_THAN_A_BLOCK = {"dialog", "hr", "legend"}
LAID_OUT_WHOLE = (((TEXT_LEVEL | EDITS) - GENERATED_OR_OFF_THE_LINE) | OBSOLETE_TEXT |
                  ((FLOW_BLOCKS | SECTIONS_AND_HEADINGS) - MORE_THAN_A_BLOCK) | {"html", "body"} | set(TABLE_DISPLAY) |
                  {"select", "option", "optgroup"})

# Attributes read, or known to change nothing a browser draws:
# - what only names, describes or scripts an element (no style sheet is read, no script
#   runs): class, id, title, lang, role, tabindex, the microdata attributes, the event
#   handlers (on...), ARIA's (aria-...) and the page's own data (data-...); xml:lang, which
#   an XHTML page writes beside lang ("has no effect" in an HTML document);
# - what the model above reads: dir, hidden, popover, style (judged with the styles); a
#   cell's colspan and rowspan; a select's size, multiple and disabled, an option's selected,
#   label and disabled, a group's label and disabled;
# - the rendering section's presentational hints that only align, size, space or frame a
#   block or a table part, or colour it (the colours judged with the styles): a block's align,
#   the table's, its parts' and cells' alignment, widths, heights, borders, spacing, nowrap,
#   bgcolor, the body's text and link colours (alink only while a link is pressed) and margins,
#   font's color, face and size, br's clear (not a background picture: what it paints behind
#   the text cannot be known);
# - what an element's own attributes say that draws nothing: a link's target, a form's
#   submission, a value, a date, a citation, a table's summary, a column's span, a cell's
#   headers, an XHTML page's namespaces.
NAMING = {"class", "id", "title", "lang", "role", "tabindex", "itemid", "itemprop", "itemref", "itemscope", "itemtype",
          "xml:lang"}
NAMING_PREFIXES = ("on", "aria-", "data-")
MODELLED_EVERYWHERE = {"dir", "hidden", "popover", "style"}
MODELLED_ON = {"td": {"colspan", "rowspan"}, "th": {"colspan", "rowspan"},
               "select": {"size", "multiple", "disabled"}, "option": {"selected", "label", "disabled"},
               "optgroup": {"label", "disabled"}}
HEADINGS = ("h1", "h2", "h3", "h4", "h5", "h6")
CELL_HINTS = {"align", "valign", "width", "height", "nowrap", "bgcolor"}
GROUP_HINTS = {"align", "valign", "bgcolor"}
HINTS = {"div": {"align"}, "p": {"align"}, **{h: {"align"} for h in HEADINGS},
         "table": {"align", "width", "height", "border", "cellpadding", "cellspacing", "frame", "rules", "bgcolor"},
         "colgroup": {"align", "valign", "width"}, "col": {"align", "valign", "width"},
         "thead": GROUP_HINTS, "tbody": GROUP_HINTS, "tfoot": GROUP_HINTS,
         "tr": {"align", "valign", "height", "bgcolor"}, "td": CELL_HINTS, "th": CELL_HINTS,
         "body": {"text", "bgcolor", "link", "vlink", "alink", "marginwidth", "marginheight", "leftmargin", "topmargin",
                  "rightmargin", "bottommargin"},
         "font": {"color", "face", "size"}, "br": {"clear"}}
DRAWS_NOTHING_ON = {"a": {"href", "name", "target", "rel", "type", "hreflang", "download"},
                    "form": {"action", "method", "name", "target", "enctype", "accept-charset", "autocomplete",
                             "novalidate"},
                    "select": {"name"}, "option": {"value"}, "data": {"value"}, "time": {"datetime"},
                    "del": {"datetime", "cite"}, "ins": {"datetime", "cite"}, "blockquote": {"cite"},
                    "table": {"summary"}, "colgroup": {"span"}, "col": {"span"},
                    "td": {"headers", "scope", "abbr"}, "th": {"headers", "scope", "abbr"},
                    "html": {"xmlns", "version"}}


def attribute_read(element, attribute):
    if attribute in NAMING or attribute in MODELLED_EVERYWHERE:
        return True
    if any(len(attribute) > len(prefix) and attribute.startswith(prefix) for prefix in NAMING_PREFIXES):
        return True
    if element == "html" and len(attribute) > len("xmlns:") and attribute.startswith("xmlns:"):
        return True
    return any(attribute in table.get(element, ()) for table in (MODELLED_ON, HINTS, DRAWS_NOTHING_ON))


# The DOM standard's "attach a shadow root": an HTML element of a valid shadow host name (a
# valid custom element name, or one of these) that hosts none yet. The HTML standard's tree
# construction attaches one for a template start tag whose shadowrootmode is open or closed
# (an enumerated attribute: ASCII case-insensitive) on the current node; a browser draws the
# shadow tree in place of the host's children. html5lib does not build templates: a template
# with such a mode that is a child of a host here is the first page of the corpus that holds
# one in a place where html5lib builds what the standard builds (inside a cell, a div, a span,
# the body; not directly in a table's parts, where html5lib fosters it out).
SHADOW_HOSTS = {"article", "aside", "blockquote", "body", "div", "footer", "header", "main", "nav", "p", "section",
                "span"} | set(HEADINGS)
RESERVED_CUSTOM_NAMES = {"annotation-xml", "color-profile", "font-face", "font-face-src", "font-face-uri",
                         "font-face-format", "font-face-name", "missing-glyph"}
PCEN_RANGES = [(0xB7, 0xB7), (0xC0, 0xD6), (0xD8, 0xF6), (0xF8, 0x37D), (0x37F, 0x1FFF), (0x200C, 0x200D),
               (0x203F, 0x2040), (0x2070, 0x218F), (0x2C00, 0x2FEF), (0x3001, 0xD7FF), (0xF900, 0xFDCF),
               (0xFDF0, 0xFFFD), (0x10000, 0xEFFFF)]


def valid_custom_element_name(name):
    if not name or not "a" <= name[0] <= "z" or "-" not in name or name in RESERVED_CUSTOM_NAMES:
        return False
    return all(c in "-._" or "a" <= c <= "z" or "0" <= c <= "9" or any(a <= ord(c) <= b for a, b in PCEN_RANGES)
               for c in name[1:])


def shadow_host(el):
    if split(el.tag)[0] != HTML or not (name_of(el) in SHADOW_HOSTS or valid_custom_element_name(name_of(el))):
        return False
    return any(is_html(child, "template") and
               ascii_lower(child.attrib.get("shadowrootmode", "")) in ("open", "closed") for child in el)


def own_note(el):
    """What of the element itself the reader does not lay out, as its refusal names it."""
    name = name_of(el)
    if shadow_host(el):
        return ("a shadow root stands in or around the price table, on %s: the program does not lay out its tree"
                % quoted("<%s>" % name))
    if split(el.tag)[0] != HTML or name not in LAID_OUT_WHOLE:
        return "the element %s stands in or around the price table: the program does not lay it out" % quoted(
            "<%s>" % name)
    for attribute in el.attrib:
        if isinstance(attribute, str) and not attribute_read(name, attribute):
            return "the attribute %s stands in or around the price table: the program does not read it" % quoted(
                "<%s %s>" % (name, attribute))
    return None


def quoted(text):
    """As a refusal quotes a text: at most 40 characters, a longer one cut with "…"."""
    return text if len(text) <= 40 else text[:39] + "\u2026"


def draws_itself(el, parent):
    """A browser draws the element (a replaced element its box, not its fallback)."""
    if hidden_in(el, parent):
        return False
    if not own_hidden(el):
        return True
    name = name_of(el)
    replaced = name in ("iframe", "canvas", "video") or (name == "audio" and "controls" in el.attrib)
    return (split(el.tag)[0] == HTML and replaced and ("hidden" not in el.attrib or until_found(el)) and
            "popover" not in el.attrib)


def draws_its_children(el):
    return (not own_hidden(el) and not skips_content(el) and
            not (is_widget(el) and name_of(el) != "select"))


def first_note(notes):
    """The note of the element the parser made first: (order, text), or None."""
    return min((n for n in notes if n), default=None)


def notes_in(el, parent):
    """What a browser draws of the element and in it that the reader does not lay out:
    (order made, refusal) of each."""
    notes = []
    if draws_itself(el, parent):
        note = own_note(el)
        if note:
            notes.append((CREATED[id(el)], note))
        if draws_its_children(el):
            for child in el:
                if isinstance(child.tag, str):
                    notes.extend(notes_in(child, el))
    return notes


def cell_note(td, parents):
    """The first made of what the reader does not lay out in the cell, its row and row group."""
    row = parents.get(id(td))
    group = parents.get(id(row)) if row is not None else None
    notes = notes_in(td, row)
    for el in (row, group):
        if el is not None and any(is_html(el, name) for name in ("tr", "thead", "tbody", "tfoot")):
            note = own_note(el)
            if note:
                notes.append((CREATED[id(el)], note))
    return first_note(notes)


def table_note(table, parents):
    """The first made of what the reader does not lay out in the table (itself, its caption,
    column groups and columns; not its rows) and around it (each element it stands in)."""
    parts = [table]
    for child in table:
        if any(is_html(child, name) for name in ("caption", "colgroup", "col")):
            parts.append(child)
            if is_html(child, "colgroup"):
                parts.extend(col for col in child if is_html(col, "col"))
    notes = [(CREATED[id(el)], own_note(el)) for el in parts if not own_hidden(el)]
    node = parents.get(id(table))
    while node is not None and isinstance(node.tag, str) and node.tag != "DOCUMENT_ROOT":
        notes.append((CREATED[id(node)], own_note(node)))
        node = parents.get(id(node))
    return first_note(n for n in notes if n[1])


# ---- The parse ----------------------------------------------------------------------------

_tokens = _tokenizer.HTMLTokenizer.__iter__


def _tokens_then_look(self):
    # A later <html> or <body> start tag gives the element the attributes it lacks: noted
    # (the element, the attributes added), as the token comes (the ones before are built).
    self.parser.kv_late = []
    for token in _tokens(self):
        if token.get("type") == _constants.tokenTypes["StartTag"] and token.get("name") in ("html", "body"):
            open_elements = self.parser.tree.openElements
            names = [pair[0] for pair in token["data"]] if isinstance(token["data"], list) else list(token["data"])
            if token["name"] == "html" and open_elements:
                element = open_elements[0]
            elif token["name"] == "body" and len(open_elements) > 1 and open_elements[1].name == "body":
                element = open_elements[1]
            else:
                element = None
            if element is not None:
                added = [name for name in names if name not in element.attributes]
                if added:
                    self.parser.kv_late.append((token["name"], element._element, added))
        yield token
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
    return read_tables(document, parser.kv_open_at_end, length_met, parser.compatMode == "quirks", parser.kv_late)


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
    "native": '<b>{native}</b>',
}
# Form controls and what a select shows. "{close}" is the close the cell would hold (in a
# value cell the markup is the cell's whole text; elsewhere a close of its own), "{close1}"
# and "{close2}" its two halves.
CORNERS.update({
    "select-shown": '<select><option>{close}<option>999</select>',
    "select-selected": '<select><option>{close}<option selected>999</select>',
    "select-selected-twice": '<select><option selected>999<option selected>{close}<option>1</select>',
    "select-disabled-first": '<select><option disabled>999<option>{close}</select>',
    "select-all-disabled": '<select><option disabled>999<option disabled>1</select>{close}',
    "select-optgroup": ('<select><optgroup label="Kurs" disabled><option>999</optgroup>'
                        '<optgroup label="Schluss"><option>{close}<option>1</optgroup></select>'),
    "select-label": '<select><option label="{close}">Schluss<option>999</select>',
    "select-label-empty": '<select><option label="">{close}</select>',
    "select-blanks": '<select><option>\n  {close}\n</option></select>',
    "select-script": '<select><option>{close}<script>9</script></select>',
    "select-multiple": '<select multiple><option>{close}</select>',
    "select-multiple-two": '<select multiple><option>{close}<option selected>1</select>',
    "select-size": '<select size="2"><option>{close}<option>1</select>',
    "select-size-one-multiple": '<select multiple size="1"><optgroup label="Kurs"><option>{close}</select>',
    "select-size-zero": '<select size="0"><option>1<option selected>{close}</select>',
    "select-beside": '{close}<select><option>1</select>',
    "select-hidden": '{close}<select hidden><option>9</select>',
    "button": '{close}<button>9</button>',
    "button-between": '{close1}<button type="button">9</button>{close2}',
    "button-price-table": '<button>{table}</button>',
    "textarea-beside": '{close}<textarea>9</textarea>',
    "meter": '{close}<meter value="0.9">9</meter>',
    "progress": '<progress value="9" max="10">9 %</progress>{close}',
    "meter-price-table": '<meter>{table}</meter>',
    "input-text": '{close}<input type="text" value="9">',
    "input-number": '<input type=number value=9>{close}',
    "input-checkbox": '{close}<input type=checkbox checked>',
    "input-submit": '{close}<input type=submit value="9">',
    "input-between": '{close1}<input>{close2}',
    "input-hidden-between": '{close1}<input type=hidden value=9>{close2}',
    "output": '<output>{close}</output>',
    "output-beside": '{close}<output>9</output>',
    "label": '<label>{close}<input type=checkbox></label>',
})
# SVG's and MathML's metadata, in a cell and in a row the HTML standard puts in no table.
FOREIGN_ROW_CELLS = "<td>1</td><td>1</td><td>1</td><td>1</td><td>1</td><td>1</td>"
CORNERS.update({
    "svg-metadata-text": '<svg><title>9</title><desc>8</desc><metadata>7</metadata></svg>{close}',
    "svg-script-text": '{close}<svg><script>var x = 9;</script><style>text { fill: red }</style></svg>',
    "math-annotation": ('<math><semantics><mn>{close}</mn><annotation>9</annotation>'
                        '<annotation-xml encoding="text/html"><b>8</b></annotation-xml></semantics></math>'),
    "math-style-text": '{close}<math><style>9</style><script>8</script></math>',
    "svg-row-title": '<svg><tr><td><title>29-Apr-21</title></td>' + FOREIGN_ROW_CELLS + '</tr></svg>',
    "svg-row-desc": '<svg><tr><td>29-Apr-21<desc>x</desc></td>' + FOREIGN_ROW_CELLS + '</tr></svg>',
    "svg-row-script": '<svg><tr><td>29-Apr-21</td><td>1<script>9</script></td>' + FOREIGN_ROW_CELLS[10:] +
                      '</tr></svg>',
    "math-row-style": '<math><tr><td><style>29-Apr-21</style></td>' + FOREIGN_ROW_CELLS + '</tr></math>',
    "math-row-annotation": '<math><tr><td>29-Apr-21<annotation>x</annotation></td>' + FOREIGN_ROW_CELLS +
                           '</tr></math>',
})
# A details element without "open" shows its first summary child only.
CORNERS.update({
    "details-closed": '{close}<details>9<p>8</p></details>',
    "details-closed-summary": '<details><summary>{close}</summary>9<p>8</p></details>',
    "details-closed-second-summary": '<details>9<summary>{close}</summary><summary>8</summary></details>',
    "details-open": '<details open><summary>{close1}</summary>{close2}</details>',
    "details-closed-inside": '{close1}<details>9</details>{close2}',
    "details-price-table": '<details>{table}</details>',
    "details-summary-price-table": '<details><summary>{table}</summary></details>',
    "details-closed-row": '<svg><tr><td>29-Apr-21<details>x</details></td>' + FOREIGN_ROW_CELLS + '</tr></svg>',
})
# Characters a browser draws nothing for (Unicode's Default_Ignorable_Code_Point) inside a
# value, as the page's own character, and beside it, as a reference; and, for contrast,
# characters a browser shows.
IGNORABLE_SAMPLES = [0x00AD, 0x034F, 0x061C, 0x115F, 0x17B4, 0x180B, 0x180E, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F,
                     0x202A, 0x202E, 0x2060, 0x2064, 0x2066, 0x2069, 0x206F, 0x3164, 0xFE0F, 0xFEFF, 0xFFA0,
                     0x1BCA0, 0x1D173, 0xE0001, 0xE0041, 0xE0100]
for code in IGNORABLE_SAMPLES:
    CORNERS["ignorable-%04X-inside" % code] = "{close1}" + chr(code) + "{close2}"
    CORNERS["ignorable-%04X-beside" % code] = "&#x%X;{close}&#x%X;" % (code, code)
CORNERS.update({
    "ignorable-shy-named": "{close1}&shy;{close2}",
    "ignorables-all": "&#x200E;&#xFEFF;{close1}&#x2060;&#x200B;&shy;{close2}&#x200F;",
    "shown-2007-inside": "{close1}\u2007{close2}",
    "shown-00B7-inside": "{close1}&middot;{close2}",
})
# Ruby: an annotation is drawn above its base, no part of the line (an option's text is its
# label all the same).
CORNERS.update({
    "ruby-split": "<ruby>{close1}<rt>1</rt></ruby>{close2}",
    "ruby-whole": "<ruby>{close}<rt>9</rt></ruby>",
    "ruby-rtc": "<ruby>{close}<rtc>9<rt>8</rt></rtc></ruby>",
    "ruby-bases": "<ruby><rb>{close1}</rb><rb>{close2}</rb><rt>9</rt><rt>8</rt></ruby>",
    "ruby-rt-alone": "{close}<rt>9</rt>",
    "ruby-option": "<select><option><ruby>{close}<rt>9</rt></ruby></select>",
    "ruby-rtl": '<ruby dir="rtl">-{close}<rt>9</rt></ruby>',
})
# Direction: overrides, isolates and embeddings by element and by character, marks, the
# direction of blocks and options, and rows a drawing took.
HEBREW = "\u05de\u05d7\u05d9\u05e8"
CORNERS.update({
    "bdo-rtl": '<bdo dir="rtl">{close}</bdo>',
    "bdo-ltr": '<bdo dir="ltr">{close}</bdo>',
    "bdo-rtl-half": '{close1}<bdo dir="rtl">{close2}</bdo>',
    "bdo-no-dir": "<bdo>{close}</bdo>",
    "bdo-rtl-br": '<bdo dir="rtl">{close1}<br>{close2}</bdo>',
    "bdo-rtl-div": '<bdo dir="rtl">{close1}<div>-{close2}</div>{close1}</bdo>',
    "bdo-in-span-rtl": '<span dir="rtl"><bdo dir="ltr">-{close}</bdo></span>',
    "span-rtl": '<span dir="rtl">{close}</span>',
    "span-rtl-sign": '<span dir="rtl">-{close}</span>',
    "span-rtl-empty": '{close1}<span dir="rtl"></span>{close2}',
    "span-auto": '<span dir="auto">-{close}</span>',
    "span-auto-hebrew": '<span dir="auto"><b hidden>' + HEBREW + '</b>-{close}</span>',
    "span-dir-other": '<span dir="up">-{close}</span>',
    "bdi": "<bdi>{close1}</bdi>{close2}",
    "bdi-hebrew": "<bdi>" + HEBREW + " -{close}</bdi>",
    "output-rtl": '<output dir="rtl">+{close}</output>',
    "div-rtl": '<div dir="rtl">{close}</div>',
    "div-rtl-sign": '<div dir="rtl">-{close}</div>',
    "div-rtl-date": '<div dir="rtl">29-Apr-21</div>',
    "pre-auto": '<pre dir="auto">-{close}\n' + HEBREW + ' -{close}</pre>',
    "rlo-middle": "{close1}&#x202E;{close2}",
    "rlo-end": "{close}&#x202E;",
    "rlo-pdf": "{close1}&#x202E;{close2}&#x202C;",
    "rlo-pdf-early": "&#x202E;{close1}&#x202C;{close2}",
    "rle-sign": "&#x202B;-{close}",
    "lro-in-rtl": '<span dir="rtl">&#x202D;-{close}&#x202C;</span>',
    "rli-pdi": "{close1}&#x2067;{close2}&#x2069;",
    "rli-open": "{close1}&#x2067;{close2}",
    "fsi-hebrew": "&#x2068;" + HEBREW + "{close1}&#x2069;{close2}",
    "isolates-nested": "&#x2067;&#x2066;{close1}&#x2069;{close2}&#x2069;",
    "pdi-closes-rlo": "&#x2067;&#x202E;{close1}&#x2069;{close2}",
    "pdi-alone": "{close1}&#x2069;{close2}",
    "lrm-rlm": "&#x200E;{close1}&#x200E;&#x200F;{close2}&#x200F;",
    "variation-selector-rtl": '<span dir="rtl">1.&#xFE0F;5</span>',
    "rle-deep": "&#x202B;" * 70 + "{close}",
    "lre-deep": "&#x202A;" * 70 + "-{close}",
    "rli-deep": "&#x2067;" * 130 + "{close1}&#x2069;{close2}",
    "hebrew-beside": HEBREW + " {close}",
    "option-rlo": "<select><option>&#x202E;{close}</select>",
    "option-rtl": '<select><option dir="rtl">-{close}</select>',
    "option-bdo": '<select><option><bdo dir="rtl">{close}</bdo></select>',
    "select-rtl-list": '<select multiple dir="rtl"><option>-{close}<optgroup label="-1.5"><option>1</optgroup></select>',
    "svg-row-rlo": "<svg><tr><td>&#x202E;12-rpA-92</td>" + FOREIGN_ROW_CELLS + "</tr></svg>",
    "math-row-rlm": "<math><tr><td>&#x200F;29-Apr-21</td>" + FOREIGN_ROW_CELLS + "</tr></math>",
    "svg-row-bdo": "<svg><foreignObject><table><tr><td><bdo dir=rtl>12-rpA-92</bdo></td>" + FOREIGN_ROW_CELLS +
                   "</tr></table></foreignObject></svg>",
})
# The rendering section's hidden="until-found", popover, an option and optgroup outside a
# select, a marquee; a ruby in a right-to-left line; markup browsers draw differently.
RENDERING_CORNERS = {
    "until-found-span": '{close1}<span hidden="until-found">9</span>{close2}',
    "until-found-div": '{close1}<div hidden="until-found">9</div>{close2}',
    "until-found-p-upper": '{close}<p hidden="UNTIL-FOUND">9</p>',
    "until-found-other-value": '{close1}<span hidden="until-found ">9</span>{close2}',
    "until-found-b-misnested": '<b hidden="until-found">1<p>2</b>3</p>{close}',
    "until-found-li": '{close}<li hidden="until-found">9</li>',
    "until-found-ruby": '<ruby hidden="until-found">{close}<rt>9</rt></ruby>',
    "until-found-br": '{close1}<br hidden="until-found">{close2}',
    "until-found-select": '{close}<select hidden="until-found"><option>9</select>',
    "until-found-option": '<select><option>1<option selected hidden="until-found">{close}</select>',
    "until-found-list-box": '<select multiple><option hidden="until-found">9<option>{close}</select>',
    "until-found-tr": '<tr hidden="until-found">{cells}</tr>',
    "until-found-td": '<td hidden="until-found">9</td>',
    "until-found-td-empty": '<td hidden="until-found"> </td>',
    "until-found-tbody": '<tbody hidden="until-found">{day}</tbody>',
    "until-found-colgroup": '<colgroup hidden="until-found"><col></colgroup>',
    "until-found-col": '<colgroup><col><col hidden="until-found"></colgroup>',
    "until-found-table": '<table hidden="until-found"><tr><td>9</td></tr></table>',
    "until-found-div-table": '<div hidden="until-found">{table}</div>',
    "until-found-button-table": '<button hidden="until-found">{table}</button>',
    "until-found-caption": '<caption hidden="until-found">Prices</caption>',
    "popover": '{close1}<span popover>9</span>{close2}',
    "popover-value": '{close1}<b popover="manual">9</b>{close2}',
    "popover-dialog": '<dialog popover open>{close}</dialog>',
    "popover-table": '<div popover>{table}</div>',
    "option-outside": '{close}<option>9</option>',
    "option-outside-label": '{close}<option label="9">8</option>',
    "option-outside-element": '<option><b>{close}</b></option>',
    "optgroup-outside": '<optgroup>{close}</optgroup>',
    "optgroup-outside-label": '{close}<optgroup label="9"></optgroup>',
    "optgroup-outside-blank-label": '{close}<optgroup label=" "></optgroup>',
    "marquee": '{close1}<marquee>{close2}</marquee>',
    "ruby-rtl-split": '<span dir="rtl"><ruby>{close1}<rt>1</rt></ruby>{close2}</span>',
    "ruby-rtl-columns": '<span dir="rtl"><ruby>{close1}<rt>1</rt>{close2}<rt>2</rt></ruby></span>',
    "ruby-rtl-whole": '<span dir="rtl"><ruby>{close}<rt>9</rt></ruby></span>',
    "ruby-rtl-empty": '<span dir="rtl">{close1}<ruby></ruby>{close2}</span>',
    "ruby-rtl-rb": '<span dir="rtl"><ruby><rb>{close1}</rb><rb>{close2}</rb><rt>1</rt><rt>2</rt></ruby></span>',
    "ruby-ltr-in-rtl": '<span dir="rtl"><ruby dir="ltr">{close1}<rt>1</rt>{close2}<rt>2</rt></ruby></span>',
    "ruby-in-bdo": '<bdo dir="rtl"><ruby>{close}<rt>9</rt></ruby></bdo>',
    "ruby-in-bdo-split": '<bdo dir="rtl">{close1}<ruby>{close2}</ruby></bdo>',
    "ruby-rtc-text": '<ruby>{close}<rtc>9</rtc></ruby>',
    "ruby-rtc-blank": '<ruby>{close}<rtc> </rtc></ruby>',
    "ruby-rt-in-span": '<ruby>{close1}<span>{close2}<rt>9</rt></span></ruby>',
    "ruby-rt-empty-alone": '<rt></rt>{close}',
}
CORNERS.update(RENDERING_CORNERS)

# The corners whose place is fixed, and where.
FIXED = {"doctype-quirks": "start", "frameset": "before", "sticky-header": "table", "plaintext": "after"}


def cells_markup(day):
    return "".join("<td>%s</td>" % x for x in (day[0], day[1], day[2], day[3], day[4], day[5], day[4]))


def closed(markup, close):
    """The markup with its close filled in."""
    return markup.replace("{close}", close).replace("{close1}", close[:2]).replace("{close2}", close[2:])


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
        if place != "cell":
            markup = closed(markup, "41.20")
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
        if k in cells and "{close" in cells[k]:
            close = closed(cells[k], close)
        elif k in cells:
            close = close + cells[k] if k % 2 == 0 else cells[k] + close
        page += day_row(day, close, open_rows)
    page += between.get(len(rows), "") + notes.get(len(rows), "")
    page += "</table>" + parts["after"] + "<p>* Close price adjusted for dividends and splits.</p></body></html>"
    return page


# ---- Pages of what the reader lays out whole, and of what it does not ---------------------
#
# Kinds of markup at the places of a page where the lists apply and where they do not: an
# element in a value, in the header, in a note row after it, in a title row before it, around
# the table and beside it; an attribute on the html and body elements, a div and a form around
# the table, the table and its parts, the header's and a day's row and cells, and elements in
# a value; declarative shadow roots on hosts of every kind at those places, with the old
# attribute and other values. (No template stands directly in a table's part: html5lib,
# which builds no template, fosters it out of the table.)

# Elements of every kind: text-level, edits, obsolete, blocks and sections, lists, embedded
# and replaced content, form controls, interactive and scripting elements, a custom element
# and names no section knows. Void elements are written without an end tag.
ELEMENTS = ["a", "abbr", "address", "article", "aside", "audio", "b", "bdi", "bdo", "big", "blink", "blockquote", "br",
            "button", "canvas", "center", "cite", "code", "data", "datalist", "del", "details", "dfn", "dialog", "div",
            "dl", "dd", "dt", "em", "embed", "fieldset", "figcaption", "figure", "font", "footer", "form", "h1", "h3",
            "h6", "header", "hgroup", "hr", "i", "iframe", "image", "img", "input", "ins", "kbd", "label", "legend",
            "li", "listing", "main", "map", "mark", "marquee", "math", "menu", "meter", "nav", "nobr", "noembed",
            "object", "ol", "output", "p", "picture", "pre", "progress", "q", "rb", "rp", "rt", "rtc", "ruby", "s",
            "samp", "search", "section", "select", "slot", "small", "span", "strike", "strong", "sub", "summary",
            "sup", "svg", "time", "tt", "u", "ul", "var", "video", "wbr", "xmp", "acronym", "x-price", "foo"]
VOID = {"br", "embed", "hr", "image", "img", "input", "wbr"}
ELEMENT_PLACES = {
    # (markup around a close, or the markup replacing a place of the page)
    "value": "{close1}<{el}>{close2}</{el}>",
    "header": ("<td class=\"yfnc_tablehead1\" align=\"right\">Close*</td>",
               "<td class=\"yfnc_tablehead1\" align=\"right\">Close*<{el}></{el}></td>"),
    "note": None,
    "before-header": ('<table class="yfnc_datamodoutline1">',
                      '<table class="yfnc_datamodoutline1"><tr><td colspan="7"><{el}>IBM</{el}></td></tr>'),
    "around": ('<table class="yfnc_datamodoutline1">', '<{el}><table class="yfnc_datamodoutline1">'),
    "beside": ('<table class="yfnc_datamodoutline1">', '<{el}>ad</{el}><table class="yfnc_datamodoutline1">'),
}


def element_markup(markup, el):
    if el in VOID:
        markup = markup.replace("</{el}>", "")
    return markup.replace("{el}", el)


def element_page(el, place):
    if place in ("value", "note"):
        corner = element_markup("{close1}<{el}>{close2}</{el}>", el)
        rows = [day if k != 2 else day[:4] + (closed(corner, day[4]),) + day[5:] for k, day in enumerate(DAYS)]
        page = build_page([], rows=rows)
        if place == "note":
            page = build_page([]).replace(day_row(DAYS[2]), NOTE % closed(corner, "41.20") + day_row(DAYS[2]), 1)
        return page
    text, replaced = ELEMENT_PLACES[place]
    return build_page([]).replace(text, element_markup(replaced, el), 1)


# Attributes read and not, at places in and around the price table. A colour attribute is
# judged with the styles, so none is here; "hidden" and "popover" hide what they stand on.
ATTRIBUTES = ["id", "class", "title", "lang", "xml:lang", "dir", "role", "tabindex", "onclick", "onmouseover", "aria-label",
              "data-day", "itemprop", "align", "valign", "width", "height", "nowrap", "border", "cellpadding",
              "cellspacing", "headers", "scope", "abbr", "span", "summary", "frame", "rules", "href", "target", "name",
              "face", "size", "clear", "marginwidth", "topmargin", "xmlns", "xmlns:og", "value", "datetime", "cite",
              "action", "contenteditable", "draggable", "slot", "inert", "autofocus", "accesskey", "translate",
              "spellcheck", "is", "nonce", "foo", "x-y", "char", "axis", "hspace", "on", "data-", "aria-"]
ATTRIBUTE_VALUES = {"dir": "ltr", "span": "7", "size": "2", "width": "100", "height": "20", "tabindex": "0"}
def attribute_places():
    """Where a page gives an attribute: where it gives a style (STYLED, below: the table, a row
    group, a column, the header row and a header cell, a day's row, a value cell, a part of a
    value, a div around the table, the body, a later <body> start tag), and the html element,
    a form around the table, a caption, a link, a font and a line break in a value, a title
    row's cell before the header."""
    places = {name: (text, styled.replace('style="{style}"', "{a}")) for name, (text, styled) in STYLED.items()}
    places.update({
        "html": ("<html>", "<html {a}>"),
        "form-around": ('<table class="yfnc_datamodoutline1">', '<form {a}><table class="yfnc_datamodoutline1">'),
        "caption": ('<table class="yfnc_datamodoutline1">', '<table class="yfnc_datamodoutline1"><caption {a}>'
                    'Prices</caption>'),
        "a": ('>39.50</td>', '><a {a}>39.50</a></td>'),
        "font": ('>39.50</td>', '><font {a}>39.50</font></td>'),
        "br": ('>39.50</td>', '>39.50<br {a}></td>'),
        "before-header-cell": ('<table class="yfnc_datamodoutline1">',
                               '<table class="yfnc_datamodoutline1"><tr><td colspan="7" {a}>IBM</td></tr>'),
    })
    return places


def attribute_page(attribute, place):
    value = ATTRIBUTE_VALUES.get(attribute, "1")
    text, replaced = attribute_places()[place]
    return build_page([]).replace(text, replaced.replace("{a}", '%s="%s"' % (attribute, value)), 1)


# Declarative shadow roots: hosts of every kind (that may host one, that may not, a custom
# element, a reserved name, a name without "-"), the modes (in letter cases, another value,
# the old attribute), and what the shadow tree draws.
SHADOW_HOSTS_TRIED = ["span", "div", "p", "section", "h1", "blockquote", "b", "a", "font", "td", "x-price",
                      "font-face", "price", "nobr"]
SHADOW_MODES = ['shadowrootmode="open"', 'shadowrootmode="closed"', "shadowrootmode=OPEN", 'shadowrootmode="opened"',
                'shadowroot="open"']
SHADOW_TREES = ["9", "<slot></slot>9", "", "<table>" + HEADER + "{day}</table>"]


def shadow_page(host, mode, tree, place):
    template = "<template %s>%s</template>" % (mode, filled(tree))
    if place == "value":
        markup = "{close1}<%s>%s{close2}</%s>" % (host, template, host) if host != "td" else template + "{close}"
        rows = [day if k != 2 else day[:4] + (closed(markup, day[4]),) + day[5:] for k, day in enumerate(DAYS)]
        return build_page([], rows=rows)
    if place == "around":
        return build_page([]).replace('<table class="yfnc_datamodoutline1">',
                                      '<%s>%s<table class="yfnc_datamodoutline1">' % (host, template), 1)
    if place == "beside":
        return build_page([]).replace('<table class="yfnc_datamodoutline1">',
                                      '<%s>%sad</%s><table class="yfnc_datamodoutline1">' % (host, template, host), 1)
    if place == "body":
        return build_page([]).replace("<body>", "<body>" + template, 1)
    if place == "header":
        return build_page([]).replace(">Close*</td>", "><%s>%sClose*</%s></td>" % (host, template, host), 1)
    return build_page([]).replace('<table class="yfnc_datamodoutline1">',
                                  '<table class="yfnc_datamodoutline1"><tr><td colspan="7"><%s>%sIBM</%s></td></tr>'
                                  % (host, template, host), 1)


def laid_out_pages():
    """The pages of elements, attributes and shadow roots: (name, page)."""
    pages = []
    for el in ELEMENTS:
        for place in ELEMENT_PLACES:
            pages.append(("element %s@%s" % (el, place), element_page(el, place)))
    # Each attribute at eight of the places, chosen by a seed of their own.
    placing = random.Random(7)
    for attribute in ATTRIBUTES:
        for place in placing.sample(sorted(attribute_places()), 8):
            pages.append(("attribute %s@%s" % (attribute, place), attribute_page(attribute, place)))
    for host in SHADOW_HOSTS_TRIED:
        for mode in SHADOW_MODES:
            for place in ("value", "around"):
                for k, tree in enumerate(SHADOW_TREES):
                    if k < 3 or place == "around":
                        pages.append(("shadow %s %s %d@%s" % (host, mode, k, place),
                                      shadow_page(host, mode, tree, place)))
    for host in ("span", "div", "x-price", "b"):
        for place in ("beside", "header", "before-header"):
            pages.append(("shadow %s@%s" % (host, place), shadow_page(host, SHADOW_MODES[0], SHADOW_TREES[3], place)))
    for mode in SHADOW_MODES:
        pages.append(("shadow body %s" % mode, shadow_page("body", mode, "", "body")))
    # A second shadow root on the same host, and one in a host's shadow tree.
    pages.append(("shadow twice", build_page([]).replace(
        '<table class="yfnc_datamodoutline1">',
        '<div><template shadowrootmode="open"><slot></slot></template><template shadowrootmode="open">9</template>'
        '<table class="yfnc_datamodoutline1">', 1)))
    pages.append(("shadow nested", build_page([]).replace(
        '<table class="yfnc_datamodoutline1">',
        '<p><span><template shadowrootmode="open"><b>9</b></template>ad</span></p><table class="yfnc_datamodoutline1">',
        1)))
    # Two or three of them at once, at places chosen by a seed of their own.
    mixing = random.Random(131)
    for k in range(120):
        page = build_page([])
        names = []
        for _ in range(mixing.choice((2, 3))):
            kind = mixing.choice(("element", "attribute", "attribute"))
            if kind == "element":
                el, place = mixing.choice(ELEMENTS), mixing.choice(["header", "before-header", "around", "beside"])
                text, replaced = ELEMENT_PLACES[place]
                page = page.replace(text, element_markup(replaced, el), 1)
                names.append("%s@%s" % (el, place))
            else:
                attribute, place = mixing.choice(ATTRIBUTES), mixing.choice(sorted(attribute_places()))
                text, replaced = attribute_places()[place]
                page = page.replace(text, replaced.replace("{a}", '%s="1"' % attribute), 1)
                names.append("%s@%s" % (attribute, place))
        pages.append(("laid-out mix%03d %s" % (k, " ".join(names)), page))
    return pages


# Legacy encodings by a label of each, Python's codec for it, and a text in its script.
NATIVE = {
    "koi8-r": ("koi8_r", "Цена закрытия"),
    "macintosh": ("mac_roman", "Schlußkurs ÄÖÜ"),
    "windows-1251": ("cp1251", "Дивиденд № 1"),
    "gb18030": ("gb18030", "收盘价 \U00020000"),
    "big5": ("big5", "收盤價"),
    "shift_jis": ("shift_jis", "終値 ｶﾌﾞ"),
    "euc-jp": ("euc_jp", "終値 ｶﾌﾞ"),
    "iso-2022-jp": ("iso2022_jp", "終値"),
    "euc-kr": ("euc_kr", "종가"),
}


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
    # Rows of another width than the header: "Adj Close" over two slots, the rows without a
    # change beside it; the rows' adjusted close over two slots; an empty cell after each
    # row's last; an empty header cell between the close and the volume, the rows with an
    # empty cell there (each lines up with the header cell for cell, and is read); an empty
    # header cell after the last, or between the close and the volume, that the rows lack;
    # rows without their adjusted close (none lines up, and none is read).
    "adj-colspan-narrow": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "Volume")] +
                           [span_cell("Adj Close*", colspan="2")]],
    "row-adj-colspan": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "Volume", "Adj Close*")]],
    "spare-cell": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "Volume", "Adj Close*")]],
    "empty-header": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "Volume", "Adj Close*", "")]],
    "empty-header-between": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "", "Volume",
                                                     "Adj Close*")]],
    "no-adj": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "Volume", "Adj Close*")]],
    "empty-header-rows-lack": [[span_cell(x) for x in ("Date", "Open", "High", "Low", "Close*", "", "Volume",
                                                       "Adj Close*")]],
}


def span_rows(header, transform, at):
    """The day rows of the page, shaped for the header and the transform at row 'at'."""
    rows = [span_day(day) for day in DAYS]
    if header == "adj-colspan":
        for row in rows:
            row["cells"].append(span_cell("+0.1%"))
    if header == "adj-down":
        rows[0]["cells"].pop()
    for row in rows:
        if header == "row-adj-colspan":
            row["cells"][-1][1]["colspan"] = "2"
        elif header == "spare-cell":
            row["cells"].append(span_cell(""))
        elif header == "empty-header-between":
            row["cells"].insert(5, span_cell(""))
        elif header == "no-adj":
            row["cells"].pop()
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
    elif transform == "value-down-pushing" and following:
        # The next day keeps all its cells: the high above pushes them to the right.
        rows[k]["cells"][2][1]["rowspan"] = "2"
    elif transform == "lacks-adj":
        rows[k]["cells"].pop()
    elif transform == "spare-empty":
        rows[k]["cells"].append(span_cell(""))
    elif transform == "two-columns":
        rows[k]["cells"][1][1]["colspan"] = "2"
        rows[k]["cells"].pop(2)
    # Rows that do not line up with the header: without the high, the high hidden, a cell
    # too many after the open, the next day's own cells under a volume spanning down.
    elif transform == "lacks-high":
        rows[k]["cells"].pop(2)
    elif transform == "hidden-high":
        rows[k]["cells"][2][1]["hidden"] = "hidden"
    elif transform == "extra-after-open":
        rows[k]["cells"].insert(2, span_cell("41.50"))
    elif transform == "volume-down-pushing" and following:
        rows[k]["cells"][5][1]["rowspan"] = "2"
    return rows


SPAN_TRANSFORMS = ["none", "date-over-dividend", "value-down", "volume-to-the-end", "note-beside", "overlap",
                   "hidden-below", "odd-values", "wide", "tall", "very-tall", "value-down-pushing", "lacks-adj",
                   "spare-empty", "two-columns", "lacks-high", "hidden-high", "extra-after-open",
                   "volume-down-pushing"]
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


def random_span_page(rng, hidden_values=(" hidden",)):
    """A price table of random spans: rows of random cells, each with a colspan and a rowspan
    of the usual and the odd, in random row groups, some rows and cells hidden (with one of
    'hidden_values')."""

    def hidden_value():
        return hidden_values[0] if len(hidden_values) == 1 else rng.choice(hidden_values)

    spans = ["", "", "", ' colspan="2"', ' colspan="3"', ' colspan="0"', ' rowspan="2"', ' rowspan="3"',
             ' rowspan="0"', ' rowspan="x"', ' colspan="2" rowspan="2"', ' rowspan="1" colspan="1"']
    texts = ["28-Apr-21", "27-Apr-21", "41.00", "1,300,000", "0.47 Dividend", "", "x"]

    def row(cells, header=False):
        tag = "th" if header else "td"
        hidden = hidden_value() if rng.random() < 0.08 else ""
        return "<tr%s>%s</tr>" % (hidden, "".join(
            "<%s%s%s>%s</%s>" % (tag, rng.choice(spans), hidden_value() if rng.random() < 0.05 else "", text, tag)
            for text in cells))

    header = row(["Date", "Open", "High", "Low", "Close*", "Volume", "Adj Close*"][:rng.choice((6, 7, 7))], True)
    body = [row([rng.choice(texts) for _ in range(rng.randrange(0, 9))]) for _ in range(rng.randrange(2, 9))]
    groups, k = [], 0
    while k < len(body):
        size = rng.randrange(1, 4)
        groups.append((rng.choice(("tbody", "tbody", "tfoot", "thead")), body[k:k + size]))
        k += size
    table = header + "".join("<%s%s>%s</%s>" % (name, hidden_value() if len(hidden_values) > 1 and
                                                rng.random() < 0.1 else "", "".join(rows), name)
                             for name, rows in groups)
    return ("<!DOCTYPE html>" if rng.random() < 0.5 else "") + "<html><body><table>" + table + "</table></body></html>"


# Days of several forms, each value with a sign or an exponent, for pages whose rows have a
# direction.
BIDI_DAYS = [("28-Apr-21", "41.00", "41.80", "40.60", "41.20", "1,300,000"),
             ("27-Apr-21", "+40.10", "4.11e1", "39.90", "-40.95", "1,100,000"),
             ("Apr 26, 2021", "39.50", "40.30", "39.20", "40.10", "900 500"),
             ("2021-04-23", "39.00", "39.70", "38.80", "39.45", "1.050.000")]
# Days whose date and values stand in rubies: whole, split by one, split into two columns.
RUBY_DAYS = [("<ruby>28-Apr-21<rt>x</rt></ruby>", "<ruby>41.00<rt>x</rt></ruby>", "41.80", "40.60",
              "<ruby>41<rt>x</rt></ruby>.20", "1,300,000"),
             ("27-Apr-21", "40.10", "<ruby>41<rt>x</rt>.10<rt>y</rt></ruby>", "39.90", "40.95",
              "<ruby>1,100<rt>x</rt></ruby>,000"),
             ("<ruby>26<rt>x</rt></ruby>-Apr-21", "39.50", "40.30", "39.20", "40.10", "900,500")]
# Where a page gives its rows a direction, as the text a page built by build_page has
# there and what it becomes.
DIRECTED = {
    "html": ("<html>", '<html dir="{dir}">'),
    "body": ("<body>", '<body dir="{dir}">'),
    "body-late": ("</table>", '</table><body dir="{dir}">'),
    "table": ('<table class="yfnc_datamodoutline1">', '<table class="yfnc_datamodoutline1" dir="{dir}">'),
    "table-caption": ('<table class="yfnc_datamodoutline1">',
                      '<table class="yfnc_datamodoutline1" dir="{dir}"><caption>' + HEBREW + "</caption>"),
    "tbody": ('<table class="yfnc_datamodoutline1">', '<table class="yfnc_datamodoutline1"><tbody dir="{dir}">'),
    "tr": ('<tr><td class="yfnc_tabledata1" nowrap', '<tr dir="{dir}"><td class="yfnc_tabledata1" nowrap'),
    "td": ('nowrap align="right">', 'nowrap align="right" dir="{dir}">'),
    "td-all": ('class="yfnc_tabledata1"', 'class="yfnc_tabledata1" dir="{dir}"'),
    "th": ('<th scope="col"', '<th dir="{dir}" scope="col"'),
    "html-rtl-td-ltr": ("<html>", '<html dir="rtl">'),
}

# Where a page gives a style attribute, as the text a page built by build_page has there and
# what it becomes: in the price table (the table, a row group, a column, the header, a header
# cell, a day's row, a value cell, a part of a value) and around it (a div, the body, a later
# <body> start tag).
STYLED = {
    "table": ('<table class="yfnc_datamodoutline1">', '<table class="yfnc_datamodoutline1" style="{style}">'),
    "tbody": ('<table class="yfnc_datamodoutline1">', '<table class="yfnc_datamodoutline1"><tbody style="{style}">'),
    "col": ('<table class="yfnc_datamodoutline1">',
            '<table class="yfnc_datamodoutline1"><colgroup><col style="{style}"></colgroup>'),
    "header": ('<tr><th scope="col"', '<tr style="{style}"><th scope="col"'),
    "th": ('<th scope="col"', '<th style="{style}" scope="col"'),
    "row": ('<tr><td class="yfnc_tabledata1" nowrap align="right">26-Apr-21',
            '<tr style="{style}"><td class="yfnc_tabledata1" nowrap align="right">26-Apr-21'),
    "cell": ('align="right">39.50</td>', 'align="right" style="{style}">39.50</td>'),
    "span": ('>39.50</td>', '>39.<span style="{style}">50</span></td>'),
    "div": ('<table class="yfnc_datamodoutline1">', '<div style="{style}"><table class="yfnc_datamodoutline1">'),
    "body": ("<body>", '<body style="{style}">'),
    "body-late": ("</table>", '</table><body style="{style}">'),
}
# Declarations: what only colours, frames, sizes readable text or aligns; what places or sizes
# a box; what may hide, turn or shrink what an element draws; and the syntax of the attribute.
STYLES = [
    "color:#c00", "background:#eee url(x.png) no-repeat", "border-bottom:1px solid #ccc", "padding:2px 5px",
    "font:bold 9pt Arial, sans-serif", "font-size:80%", "text-align:right", "vertical-align:top",
    "white-space:nowrap", "width:80px", "letter-spacing:.05em", "opacity:.5", "color:rgba(0,0,0,.8)",
    "position:relative", "margin:0 auto", "text-transform:uppercase", "font-weight:700; font-style:italic",
    "--hide:none", "@media print {x} color:red", "x{y} display:none", "cursor:pointer;; z-index:2",
    "float:left", "position:absolute", "display:flex", "display:block", "order:-1", "margin-left:-5px",
    "width:0", "overflow:hidden", "flex-direction:row-reverse", "left:-999px", "outline:9px solid white",
    "display:none", "visibility:hidden", "VISIBILITY: Collapse", "font-size:0", "opacity:0", "color:transparent",
    "direction:rtl", "unicode-bidi:bidi-override", "transform:rotate(180deg)", "writing-mode:vertical-rl",
    "text-indent:-9999px", "letter-spacing:-1em", "content-visibility:hidden", "clip-path:inset(50%)",
    "height:0; overflow:hidden", "DI\\53 PLAY:NONE", "color:red; display:none !important",
    "-webkit-text-fill-color:transparent", "filter:blur(9px)", "text-shadow:9px 0 red", "animation:x 1s",
    "-x-vendor:1", "font:0/0 a", "color:#fff0",
    # What still hides though a table of dangers kept it, and what is kept now.
    "color:#fff", "color:Canvas", "-webkit-text-fill-color:white", "opacity:.3", "zoom:.5",
    "position:relative;z-index:-1", "text-decoration:line-through #fff 3em", "border:40px solid;background:#fff",
    "border-image:url(x.png) 30", "padding:40px;background:#fff", "quotes:'9' ''", "list-style:inside '9'",
    "font-size:9pt;font-weight:bold;font-family:Arial, 'Helvetica Neue', sans-serif", "font-size:7px",
    "font-size:larger", "font-size:1.2em", "font-size:calc(1em + 1px)", "text-align:var(--a)",
    "text-decoration:none", "text-decoration:underline", "white-space:pre", "font-style:italic",
    "background:#000;color:#fff", "background:#036;color:white", "background:currentcolor", "color:#999",
    "color:hsl(0 0% 46%)", "color:rgb(200 0 0 / 100%)", "color:inherit", "color:initial", "background:none",
    # CSS Syntax's preprocessing: a CR, CR LF or FF a page writes as a reference ends a string.
    "font-family:'&#13;;display:none", "font-family:'&#12;;display:none", "font-family:\"&#13;&#10;;float:left",
    "di\\73&#13;&#10;play:none", "text-align:\\72&#12;ight", "font-family:'a&#13;'",
]


# ---- Pages of dated rows wherever a table puts them -------------------------------------
#
# A price table whose header stands in one of several places (first, in a thead before or
# after its rows, in a tfoot, in a second tbody, over two rows, its cells spanning into the
# first day's row, after a title), and a dated row of one of several kinds (a whole day, a
# day lacking its High, a dividend line) in one of the places markup can put a row: among
# the rows, right before the header, in a thead after the rows, in a tfoot before them, in a
# table in the caption (written first or last), as a row of SVG in the caption, in a table
# in a header cell, in a value cell, in a note row, in a button or a drawing's foreignObject
# there, as a row of SVG in a note, in a table before or after the price table. Each place
# is held against Chromium as it was written (a browser draws the first thead first, the
# first tfoot last, a caption above the table, a header's cells spanning into the next row
# beside that row's own): the reader reads a dated row the browser draws lined up with the
# header, and refuses the page for any other.

def dated_header(kind, rows):
    """The price table's header and its rows (HEADER and day rows as markup) as 'kind' puts
    them."""
    head, body = HEADER, "".join(rows)
    if kind == "first":
        return head + body
    if kind == "thead-first":
        return "<thead>" + head + "</thead><tbody>" + body + "</tbody>"
    if kind == "thead-after":
        return "<tbody>" + body + "</tbody><thead>" + head + "</thead>"
    if kind == "tfoot":
        return "<tfoot>" + head + "</tfoot><tbody>" + body + "</tbody>"
    if kind == "tfoot-after":
        return "<tbody>" + body + "</tbody><tfoot>" + head + "</tfoot>"
    if kind == "second-tbody":
        return "<tbody>" + "".join(rows[:2]) + "</tbody><tbody>" + head + "".join(rows[2:]) + "</tbody>"
    if kind == "spanning":
        return head.replace("<th ", '<th rowspan="2" ').replace("<td ", '<td rowspan="2" ') + body
    if kind == "spanning-date":
        return head.replace("<th ", '<th rowspan="2" ', 1) + body
    if kind == "two-rows":
        return ('<tr><th rowspan="2">Date</th><th colspan="4">Prices</th><th rowspan="2">Volume</th>'
                '<th rowspan="2">Adj Close*</th></tr><tr><th>Open</th><th>High</th><th>Low</th><th>Close*</th></tr>'
                + body)
    if kind == "title":
        return '<tr><th colspan="7">IBM: Historical Prices</th></tr>' + head + body
    raise ValueError(kind)


DATED_HEADERS = ["first", "thead-first", "thead-after", "tfoot", "tfoot-after", "second-tbody", "spanning",
                 "spanning-date", "two-rows", "title"]
DATED_DAY = ("29-Apr-21", "41.50", "42.00", "41.10", "41.80", "1,400,000")
DATED_KINDS = {
    "day": lambda: day_row(DATED_DAY),
    "lacking": lambda: day_row(DATED_DAY).replace('<td class="yfnc_tabledata1" align="right">42.00</td>', "", 1),
    "dividend": lambda: '<tr><td>29-Apr-21</td><td colspan="6">0.47 Dividend</td></tr>\n',
}


def svg_row(row):
    """The row's markup as a "tr" of SVG (a row the HTML standard puts in no table)."""
    return "<svg>" + row + "</svg>"


def dated_page(header, place, kind, with_days=True):
    """The page whose price table puts its header as 'header' and a dated row of 'kind' at
    'place'."""
    extra = DATED_KINDS[kind]()
    rows = [day_row(day) for day in DAYS] if with_days else []
    before, first, last, after, cells = "", "", "", "", {}
    if place == "between":
        rows.insert(2, extra)
    elif place == "before-header":
        table = dated_header(header, rows)
        table = table.replace(HEADER, extra + HEADER, 1) if HEADER in table else extra + table
    elif place == "thead-after":
        last = "<thead>" + extra + "</thead>"
    elif place == "tfoot-first":
        first = "<tfoot>" + extra + "</tfoot>"
    elif place == "caption":
        first = "<caption><table>" + extra + "</table></caption>"
    elif place == "caption-last":
        last = "<caption><table>" + extra + "</table></caption>"
    elif place == "caption-svg":
        first = "<caption>" + svg_row(extra) + "</caption>"
    elif place == "header-cell":
        cells["header"] = "<table>" + extra + "</table>"
    elif place == "value-cell":
        cells["value"] = "<table>" + extra + "</table>"
    elif place == "note":
        rows.insert(1, NOTE % ("<table>" + extra + "</table>"))
    elif place == "note-button":
        rows.insert(1, NOTE % ("<button><table>" + extra + "</table></button>"))
    elif place == "note-foreign-object":
        rows.insert(1, NOTE % ("<svg><foreignObject><table>" + extra + "</table></foreignObject></svg>"))
    elif place == "note-svg":
        rows.insert(1, NOTE % svg_row(extra))
    elif place == "table-before":
        before = "<table>" + extra + "</table>"
    elif place == "table-after":
        after = "<table>" + extra + "</table>"
    elif place != "none":
        raise ValueError(place)
    if place != "before-header":
        if "value" in cells and rows:
            rows[0] = rows[0].replace("1,300,000</td>", "1,300,000" + cells["value"] + "</td>", 1)
        table = dated_header(header, rows)
    if "header" in cells:
        table = table.replace("Adj Close*</t", "Adj Close*" + cells["header"] + "</t", 1)
    return ("<!DOCTYPE html><html><head><title>IBM</title></head><body>" + before +
            '<table class="yfnc_datamodoutline1">' + first + table + last + "</table>" + after +
            "<p>* Close price adjusted for dividends and splits.</p></body></html>")


DATED_PLACES = ["none", "between", "before-header", "thead-after", "tfoot-first", "caption", "caption-last",
                "caption-svg", "header-cell", "value-cell", "note", "note-button", "note-foreign-object", "note-svg",
                "table-before", "table-after"]


def dated_pages():
    """Every header with a dated row of every kind at every place; and the price tables
    without days of their own, the dated row their only one."""
    pages = []
    for header in DATED_HEADERS:
        for place in DATED_PLACES:
            for kind in (["day"] if place == "none" else sorted(DATED_KINDS)):
                pages.append(("dated %s %s %s" % (header, place, kind), dated_page(header, place, kind)))
    for header in ("first", "thead-after", "tfoot"):
        for place in DATED_PLACES[1:]:
            for kind in sorted(DATED_KINDS):
                pages.append(("dated no-days %s %s %s" % (header, place, kind),
                              dated_page(header, place, kind, with_days=False)))
    return pages


# ---- Pages of cells spanning into a row that lacks another ------------------------------
#
# A cell of one column spanning down into the next day, which lacks the cell of another
# column (or of the same one, leaving its slot free): the row's own cells fill the slots left
# free whichever it lacks, and only its values can tell whether it makes a possible day.

SPANNED_COLUMNS = ["Date", "Open", "High", "Low", "Close", "Volume", "Adj Close"]


def spanned_page(down, lacks, at):
    rows = [span_day(day) for day in DAYS]
    rows[at]["cells"][down][1]["rowspan"] = "2"
    rows[at + 1]["cells"].pop(lacks)
    head = render_header_row(SPAN_HEADERS["plain"][0])
    return ("<!DOCTYPE html><html><head><title>IBM</title></head><body><table>" + head +
            "".join(render_span_row(row) for row in rows) + "</table></body></html>")


def spanned_pages():
    return [("spanned %s down, %s lacking @%d" % (SPANNED_COLUMNS[down], SPANNED_COLUMNS[lacks], at),
             spanned_page(down, lacks, at))
            for down in range(7) for lacks in range(7) for at in (0, 2)]


# Where a page gives a colour, as the text a page built by build_page has there and what it
# becomes ({c}: the colour): the font of a value or a part of it, the body's text, background
# and link colours (with a link in a value), the background of the table, a row group, a row,
# a value's cell, a header cell, a column, and styles of a part of a value, a cell, a row and
# a mark.
COLOURED = {
    "font-part": ('>39.50</td>', '>39.<font color="{c}">50</font></td>'),
    "font-value": ('>39.50</td>', '><font color="{c}">39.50</font></td>'),
    "body-text": ("<body>", '<body text="{c}">'),
    "body-bgcolor": ("<body>", '<body bgcolor="{c}">'),
    "body-link": ("<body>", '<body link="{c}">'),
    "body-vlink": ("<body>", '<body vlink="{c}">'),
    "table": ('<table class="yfnc_datamodoutline1">', '<table class="yfnc_datamodoutline1" bgcolor="{c}">'),
    "tbody": ('<table class="yfnc_datamodoutline1">', '<table class="yfnc_datamodoutline1"><tbody bgcolor="{c}">'),
    "row": ('<tr><td class="yfnc_tabledata1" nowrap align="right">26-Apr-21',
            '<tr bgcolor="{c}"><td class="yfnc_tabledata1" nowrap align="right">26-Apr-21'),
    "cell": ('align="right">39.50</td>', 'align="right" bgcolor="{c}">39.50</td>'),
    "th": ('<th scope="col"', '<th bgcolor="{c}" scope="col"'),
    "col": ('<table class="yfnc_datamodoutline1">',
            '<table class="yfnc_datamodoutline1"><colgroup><col bgcolor="{c}"></colgroup>'),
    "span-color": ('>39.50</td>', '>39.<span style="color:{c}">50</span></td>'),
    "span-background": ('>39.50</td>', '><span style="background:{c}">39.50</span></td>'),
    "span-fill": ('>39.50</td>', '>39.<span style="-webkit-text-fill-color:{c}">50</span></td>'),
    "cell-background": ('align="right">39.50</td>', 'align="right" style="background-color:{c}">39.50</td>'),
    "row-color": ('<tr><td class="yfnc_tabledata1" nowrap align="right">26-Apr-21',
                  '<tr style="color:{c}"><td class="yfnc_tabledata1" nowrap align="right">26-Apr-21'),
    "mark": ('>39.50</td>', '><mark style="color:{c}">39.50</mark></td>'),
    "body-late": ("</table>", '</table><body text="{c}">'),
}
# A link in a value, for the link colours.
LINKED = ('>39.50</td>', '><a href="/q?s=IBM">39.50</a></td>')
# Colours as attributes give them (the legacy colour rules read every text) and as styles.
LEGACY_COLOURS = ["white", "#fff", " WHITE ", "fff", "black", "navy", "#003366", "green", "#999", "#767676",
                  "chucknorris", "transparent", "", "yellow", "#eee", "red", "#f0f0f0", "#12"]
STYLE_COLOURS = ["#fff", "white", "rgb(255 255 255)", "hsl(0 0% 100%)", "#999", "navy", "Canvas", "transparent",
                 "currentcolor", "inherit", "#c00", "rgba(0,0,0,.5)", "rgb(0 0 0 / 100%)", "#eee", "black",
                 "yellow", "#ffff", "var(--c)"]
ATTRIBUTE_PLACES = {"font-part", "font-value", "body-text", "body-bgcolor", "body-link", "body-vlink", "table",
                    "tbody", "row", "cell", "th", "col", "body-late"}
# A page's colour scheme by a meta: one that lets a browser draw the page dark, or not.
SCHEMES = ["dark", "light dark", "only light", "light", "DARK", "normal"]


def coloured_page(settings):
    """The page with each (place, colour) of 'settings' given there."""
    page = build_page([])
    for place, colour in settings:
        text, coloured = COLOURED[place]
        if place in ("body-link", "body-vlink"):
            page = page.replace(LINKED[0], LINKED[1], 1)
        page = page.replace(text, coloured.replace("{c}", colour), 1)
    return page


def corpus():
    random.seed(73)
    pages = []

    def add(name, corners, encoding="utf-8", length_met=True, open_rows=False, cut=None, rows=DAYS):
        page = build_page(corners, open_rows, rows)
        body, content_type = encoded(page, encoding)
        if cut is not None:
            body = body[:cut(body)]
        pages.append((name, body, content_type, length_met))

    single = sorted(c for c in CORNERS if c not in ("sticky-header", "native") and c not in RENDERING_CORNERS)
    # Each corner alone at each place.
    for corner in single + sorted(RENDERING_CORNERS):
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
    # Two or three of the rendering section's corners, or one of them and another, at places
    # chosen by a seed of their own.
    mixing = random.Random(89)
    rendering = sorted(RENDERING_CORNERS)
    for k in range(100):
        corners = [(mixing.choice(rendering), mixing.choice(PLACES), mixing.randrange(len(DAYS) + 1)),
                   (mixing.choice(rendering + single), mixing.choice(PLACES), mixing.randrange(len(DAYS) + 1))]
        add("mix-rendering%03d %s" % (k, " ".join("%s@%s" % (c, p) for c, p, _ in corners)), corners,
            open_rows=mixing.random() < 0.15)
    # The sticky header.
    add("sticky-header", [("sticky-header", "table", 0)])
    # Encodings: the answer's charset, the page's meta, the default, a BOM, a late meta.
    for encoding in ("utf-8", "meta-utf-8", "no-charset", "latin1", "ascii-label", "utf-16le-bom", "late-meta"):
        for corners in ([("nbsp-raw", "cell", 1)], [("stray-byte", "after", 0), ("nbsp-raw", "cell", 3)],
                        [("references", "cell", 2)], []):
            add("encoding %s %s" % (encoding, " ".join(c for c, _, _ in corners)), corners, encoding)
    # Legacy encodings, named by the answer or by the page's <meta>, with text of their own
    # in a note row, in a value cell (the page is then refused, naming the value as read) and
    # in the head: html5lib decodes them with Python's codecs, which read these characters as
    # browsers do.
    for label, (codec, text) in sorted(NATIVE.items()):
        for via in ("answer", "meta"):
            for place in ("note", "cell", "head"):
                page = build_page([("native", place, 2)]).replace("{native}", text)
                if via == "meta":
                    page = page.replace("<html>", '<html><head><meta charset="%s"></head>' % label, 1) \
                        if "<head>" not in page else page.replace("<head>", '<head><meta charset="%s">' % label, 1)
                content_type = "text/html; charset=%s" % label if via == "answer" else "text/html"
                pages.append(("encoding %s by the %s, text in the %s" % (label, via, place), page.encode(codec),
                              content_type, True))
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
    # Rows with a direction: the dir attribute on the page's elements around them.
    for where, (text, directed) in sorted(DIRECTED.items()):
        for direction in ("rtl", "auto", "ltr", "RTL"):
            page = build_page([], rows=BIDI_DAYS)
            count = -1 if where == "td-all" else 1
            page = page.replace(text, directed.replace("{dir}", direction), count)
            if where == "html-rtl-td-ltr":
                page = page.replace('class="yfnc_tabledata1"', 'class="yfnc_tabledata1" dir="%s"' % direction)
            pages.append(("direction %s %s" % (where, direction), page.encode("utf-8"), "text/html; charset=utf-8",
                          True))
    # Style attributes: each declaration at each place in the price table and around it.
    for where, (text, styled) in sorted(STYLED.items()):
        for k, style in enumerate(STYLES):
            page = build_page([]).replace(text, styled.replace("{style}", style), 1)
            pages.append(("style %s %02d %s" % (where, k, style), page.encode("utf-8"), "text/html; charset=utf-8",
                          True))
    # Colours: each colour at each place, as an attribute or a style gives it.
    for where in sorted(COLOURED):
        for k, colour in enumerate(LEGACY_COLOURS if where in ATTRIBUTE_PLACES else STYLE_COLOURS):
            pages.append(("colour %s %02d %s" % (where, k, colour), coloured_page([(where, colour)]).encode("utf-8"),
                          "text/html; charset=utf-8", True))
    # Two or three colours at places chosen by a seed of their own: a text colour over a
    # background, or the other way round.
    painting = random.Random(31)
    for k in range(150):
        settings = []
        for _ in range(painting.choice((2, 2, 3))):
            where = painting.choice(sorted(COLOURED))
            colours = LEGACY_COLOURS if where in ATTRIBUTE_PLACES else STYLE_COLOURS
            settings.append((where, painting.choice(colours)))
        pages.append(("colour mix%03d %s" % (k, " ".join("%s=%s" % s for s in settings)),
                      coloured_page(settings).encode("utf-8"), "text/html; charset=utf-8", True))
    # A colour scheme that lets the page be drawn dark: with the browser's colours, with the
    # page's, and after the page's colours.
    for scheme in SCHEMES:
        meta = '<meta name="color-scheme" content="%s">' % scheme
        for colours in ([], [("font-value", "black")], [("cell", "#eee")]):
            page = coloured_page(colours).replace("<html>", "<html><head>%s</head>" % meta, 1)
            pages.append(("scheme %s %s" % (scheme, colours), page.encode("utf-8"), "text/html; charset=utf-8", True))
        page = coloured_page([("font-value", "black")]).replace("</table>", "</table>" + meta, 1)
        pages.append(("scheme %s after" % scheme, page.encode("utf-8"), "text/html; charset=utf-8", True))
    # Rows with a direction whose dates and values stand in rubies, whole or split.
    for where in ("td-all", "tr", "table"):
        text, directed = DIRECTED[where]
        for direction in ("rtl", "ltr", "auto"):
            page = build_page([], rows=RUBY_DAYS)
            page = page.replace(text, directed.replace("{dir}", direction), -1 if where == "td-all" else 1)
            pages.append(("ruby direction %s %s" % (where, direction), page.encode("utf-8"),
                          "text/html; charset=utf-8", True))
    # Dated rows wherever a table puts them, and cells spanning into rows that lack another.
    for name, page in dated_pages() + spanned_pages():
        pages.append((name, page.encode("utf-8"), "text/html; charset=utf-8", True))
    # Elements, attributes and shadow roots in and around the price table, and beside it.
    for name, page in laid_out_pages():
        pages.append((name, page.encode("utf-8"), "text/html; charset=utf-8", True))
    # Random spans in random row groups.
    rng = random.Random(5)
    for k in range(200):
        pages.append(("random spans %03d" % k, random_span_page(rng).encode("utf-8"), "text/html; charset=utf-8",
                      True))
    # And with rows, row groups and cells with hidden="until-found" among the hidden.
    rng = random.Random(17)
    for k in range(60):
        pages.append(("random spans until-found %03d" % k,
                      random_span_page(rng, (" hidden", ' hidden="until-found"')).encode("utf-8"),
                      "text/html; charset=utf-8", True))
    return pages


# A character of each bidirectional type, for Unicode's conformance cases by type.
CHARACTER_OF_TYPE = {"L": "a", "R": "\u05d0", "AL": "\u0627", "EN": "1", "ES": "+", "ET": "$", "AN": "\u0660",
                     "CS": ",", "NSM": "\u0300", "BN": "\u00ad", "B": "\u2029", "S": "\t", "WS": " ", "ON": "!",
                     "LRE": "\u202a", "RLE": "\u202b", "LRO": "\u202d", "RLO": "\u202e", "PDF": "\u202c",
                     "LRI": "\u2066", "RLI": "\u2067", "FSI": "\u2068", "PDI": "\u2069"}


def check_bidi_model():
    """The model of the Bidirectional Algorithm against the sample of Unicode's conformance
    test beside the reader's tests (tests/html/BidiTestSample.txt): the wrong cases."""
    wrong, levels, reorder = [], [], []
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "html", "BidiTestSample.txt")
    with open(path, encoding="utf-8") as sample:
        for line in sample:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("@Levels:"):
                levels = line[8:].split()
            elif line.startswith("@Reorder:"):
                reorder = [int(place) for place in line[9:].split()]
            elif not line.startswith("@"):
                types, bases = line.split(";")
                text = [CHARACTER_OF_TYPE[t] for t in types.split()]
                for bit, base in ((1, "auto"), (2, "ltr"), (4, "rtl")):
                    if int(bases) & bit and [k for k in paragraph_order(text, base) if levels[k] != "x"] != reorder:
                        wrong.append("%s (%s)" % (types.strip(), base))
    return wrong


def main():
    wrong = check_bidi_model()
    if wrong:
        sys.stderr.write("the model of the Bidirectional Algorithm orders %d conformance cases otherwise: %s\n"
                         % (len(wrong), "; ".join(wrong[:10])))
        sys.exit(1)
    for name, body, content_type, length_met in corpus():
        record = {"name": name, "body": base64.b64encode(body).decode("ascii"), "contentType": content_type,
                  "lengthMet": length_met, "expected": expected(body, content_type, length_met)}
        sys.stdout.write(json.dumps(record, ensure_ascii=True) + "\n")


if __name__ == "__main__":
    main()
