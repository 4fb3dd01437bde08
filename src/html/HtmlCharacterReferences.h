#pragma once
// The character references of a page's text as a browser decodes them (the HTML standard's
// character reference state, for text outside attributes): "&amp;", "&nbsp" (the old names
// are taken without their ";"), "&#46;", "&#x2E". A numeric reference's number 0, past
// Unicode or a surrogate stands for U+FFFD, one of the C1 controls for its windows-1252
// character, any other number for itself (a control, too); its ";" may be missing. A named
// one is the longest name of the standard's table the text begins with: "&notin;" is one
// character, "&notit;" is "¬it;". Any other "&" is text.
#include <QStringView>

namespace html {

struct CharacterReference {
    qsizetype length = 0;  // the characters the reference takes after its "&"; 0: none
    char32_t first = 0;
    char32_t second = 0;  // a second character (a few named ones stand for two), else 0
};

// The reference at the start of 'text', the text after an "&". Costs no more than the
// longest name, whatever follows.
CharacterReference readCharacterReference(QStringView text);

}  // namespace html
