#pragma once
// Whether a page's document type puts the document into quirks mode (HTML standard, the
// "initial" insertion mode). The tree construction reads only that: in quirks mode a
// <table> start tag does not close an open <p>.
#include "html/HtmlTokenizer.h"

namespace html {

bool isQuirksDoctype(const HtmlDoctype& doctype);

}  // namespace html
