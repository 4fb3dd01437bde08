/*
 * Trims and upper-cases typed symbols. Accepts a symbol only if every character is an ASCII
 * letter, a digit or one of six marks, and platform::isSafeName also holds.
 */
#include "depot/ShareSymbol.h"

#include "platform/NameValidator.h"

namespace depot {

QString symbolOf(const QString& typed) { return typed.trimmed().toUpper(); }

bool isShareSymbol(const QString& symbol) {
    if (symbol.isEmpty()) return false;
    for (QChar c : symbol) {
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !digit && !QStringLiteral(".-^=_&").contains(c)) return false;
    }
    return platform::isSafeName(symbol);
}

}  // namespace depot
