/*
 * Decides whether a doctype token puts the page in quirks mode. A forced-quirks flag, or a name
 * other than exactly "html", decides at once. Otherwise both identifiers are lowered and matched
 * against a list of public-identifier prefixes, a few whole public identifiers, and one whole
 * system identifier. Each UTF-16 unit is compared with a byte of a narrow pattern, so the patterns
 * must stay ASCII.
 */
#include "html/HtmlQuirksMode.h"

#include <string_view>

namespace html {

namespace {

// The public identifiers that begin a quirks mode document type (the standard's list, in
// lower case).
constexpr std::string_view kQuirksPublicIdPrefixes[] = {
    "+//silmaril//dtd html pro v0r11 19970101//",
    "-//advasoft ltd//dtd html 3.0 aswedit + extensions//",
    "-//as//dtd html 3.0 aswedit + extensions//",
    "-//ietf//dtd html 2.0 level 1//",
    "-//ietf//dtd html 2.0 level 2//",
    "-//ietf//dtd html 2.0 strict level 1//",
    "-//ietf//dtd html 2.0 strict level 2//",
    "-//ietf//dtd html 2.0 strict//",
    "-//ietf//dtd html 2.0//",
    "-//ietf//dtd html 2.1e//",
    "-//ietf//dtd html 3.0//",
    "-//ietf//dtd html 3.2 final//",
    "-//ietf//dtd html 3.2//",
    "-//ietf//dtd html 3//",
    "-//ietf//dtd html level 0//",
    "-//ietf//dtd html level 1//",
    "-//ietf//dtd html level 2//",
    "-//ietf//dtd html level 3//",
    "-//ietf//dtd html strict level 0//",
    "-//ietf//dtd html strict level 1//",
    "-//ietf//dtd html strict level 2//",
    "-//ietf//dtd html strict level 3//",
    "-//ietf//dtd html strict//",
    "-//ietf//dtd html//",
    "-//metrius//dtd metrius presentational//",
    "-//microsoft//dtd internet explorer 2.0 html strict//",
    "-//microsoft//dtd internet explorer 2.0 html//",
    "-//microsoft//dtd internet explorer 2.0 tables//",
    "-//microsoft//dtd internet explorer 3.0 html strict//",
    "-//microsoft//dtd internet explorer 3.0 html//",
    "-//microsoft//dtd internet explorer 3.0 tables//",
    "-//netscape comm. corp.//dtd html//",
    "-//netscape comm. corp.//dtd strict html//",
    "-//o'reilly and associates//dtd html 2.0//",
    "-//o'reilly and associates//dtd html extended 1.0//",
    "-//o'reilly and associates//dtd html extended relaxed 1.0//",
    "-//softquad software//dtd hotmetal pro 6.0::19990601::extensions to html 4.0//",
    "-//softquad//dtd hotmetal pro 4.0::19971010::extensions to html 4.0//",
    "-//spyglass//dtd html 2.0 extended//",
    "-//sq//dtd html 2.0 hotmetal + extensions//",
    "-//sun microsystems corp.//dtd hotjava html//",
    "-//sun microsystems corp.//dtd hotjava strict html//",
    "-//w3c//dtd html 3 1995-03-24//",
    "-//w3c//dtd html 3.2 draft//",
    "-//w3c//dtd html 3.2 final//",
    "-//w3c//dtd html 3.2//",
    "-//w3c//dtd html 3.2s draft//",
    "-//w3c//dtd html 4.0 frameset//",
    "-//w3c//dtd html 4.0 transitional//",
    "-//w3c//dtd html experimental 19960712//",
    "-//w3c//dtd html experimental 970421//",
    "-//w3c//dtd w3 html//",
    "-//w3o//dtd w3 html 3.0//",
    "-//webtechs//dtd mozilla html 2.0//",
    "-//webtechs//dtd mozilla html//",
};

// Only A to Z are lowered, as ASCII case-insensitive matching needs. Any other character stays as
// it is, so an identifier holding a non-ASCII capital matches no pattern.
std::u16string lower(std::u16string text) {
    for (char16_t& c : text)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 0x20);
    return text;
}

// Each pattern byte is widened through unsigned char before it is compared with a unit. An empty
// prefix matches any text, and a text shorter than the prefix never matches.
bool startsWith(std::u16string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        if (text[k] != static_cast<unsigned char>(prefix[k])) return false;
    return true;
}

// Equality is equal length plus a match of the whole word as a prefix.
bool equals(std::u16string_view text, std::string_view word) {
    return text.size() == word.size() && startsWith(text, word);
}

}  // namespace

bool isQuirksDoctype(const HtmlDoctype& doctype) {
    if (doctype.forceQuirks || doctype.name != u"html") return true;
    // Both identifiers are lowered even when absent. An absent one is read only through the
    // hasPublicId and hasSystemId checks below.
    const std::u16string publicId = lower(doctype.publicId);
    const std::u16string systemId = lower(doctype.systemId);
    if (doctype.hasPublicId) {
        // Any listed prefix decides, whatever the system identifier is. For example, "-//W3C//DTD
        // HTML 4.0 Transitional//EN" lowers to text beginning with the listed "-//w3c//dtd html
        // 4.0 transitional//".
        for (const std::string_view prefix : kQuirksPublicIdPrefixes)
            if (startsWith(publicId, prefix)) return true;
        if (equals(publicId, "-//w3o//dtd w3 html strict 3.0//en//") ||
            equals(publicId, "-/w3c/dtd html 4.0 transitional/en") || equals(publicId, "html"))
            return true;
        // The 4.01 frameset and transitional identifiers give quirks mode only when no system
        // identifier is present. With one, they fall through to the last check.
        if (!doctype.hasSystemId && (startsWith(publicId, "-//w3c//dtd html 4.01 frameset//") ||
                                     startsWith(publicId, "-//w3c//dtd html 4.01 transitional//")))
            return true;
    }
    // With no system identifier, or with any value other than this exact one, the result is no
    // quirks mode.
    return doctype.hasSystemId && equals(systemId, "http://www.ibm.com/data/dtd/v11/ibmxhtml1-transitional.dtd");
}

}  // namespace html
