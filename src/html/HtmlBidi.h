#pragma once
// The order in which a browser shows the characters of a line: the Unicode Bidirectional
// Algorithm (UAX #9) over one line of text, as the CSS writing modes apply it to each
// paragraph of a block (the HTML standard's rendering section gives the elements their
// direction, isolates and overrides; HtmlPageTree.h puts them into the text as the
// explicit formatting characters CSS stands for, as browsers do).
//
// The explicit levels (X1-X10, with the directional status stack of depth 125 and its
// overflow counters), the weak types (W1-W7), the neutrals (N1, N2), the implicit levels
// (I1, I2), the line's whitespace at the paragraph's level (L1) and the reversal (L2). Left
// out: the pairing of brackets (N0; no date or number holds a bracket, so no value's order
// depends on it), the mirrored glyphs (L4) and the combining marks' order (L3), which
// change no character's place among the others. A paragraph separator in the line (type B)
// ends a paragraph; each is laid out by itself, one after the other.
//
// One pass for each step: the cost grows with the line's length alone, however many
// embeddings, overrides and isolates it holds.
#include <cstdint>
#include <string>
#include <string_view>

namespace html {

// The bidirectional character types, in the order of QChar::Direction.
// clang-format off
enum class BidiClass : std::uint8_t {
    L, R, EN, ES, ET, AN, CS, B, S, WS, ON, LRE, LRO, AL, RLE, RLO, PDF, NSM, BN, LRI, RLI, FSI, PDI
};
// clang-format on

// Unicode's Bidi_Class of the character (unassigned ones as DerivedBidiClass.txt gives them).
BidiClass bidiClassOf(char32_t c);

// The base direction of a paragraph: its block's direction, or (unicode-bidi: plaintext)
// that of its first strong character, left to right without one (P2, P3).
enum class BaseDirection : std::uint8_t { LeftToRight, RightToLeft, FirstStrong };

// Whether some character of the line may stand elsewhere than in the order it is written
// (false when it holds no right-to-left character, embedding, override or isolate and its
// base direction is not right to left: then every character shows where it stands).
bool mayReorder(std::u16string_view line, BaseDirection base);

// The line's characters from left to right as a browser shows them (a surrogate pair kept
// as one). The characters X9 removes (embeddings, overrides, their ends, boundary
// neutrals) stand beside the character before them.
std::u16string visualOrder(std::u16string_view line, BaseDirection base);

}  // namespace html
