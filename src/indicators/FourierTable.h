#pragma once
// The reordering table of the Fourier transform, DATA/bit_reve.fft: items separated by
// commas or line ends (blanks around an item ignored), one section per transform length
// N, "[N]" followed by N items, the position p[j] to which input sample j moves (j with
// its log2(N) binary digits reversed). The program ships the file for every length the
// user can set (powers of two from 2 to 512) and only reads it.
#include <cstdint>
#include <string>
#include <string_view>

enum class FourierTableStatus {
    Loaded,
    FileMissing,
    InvalidSize,     // the length is not a power of two from 2 to 512
    SectionMissing,  // no "[N]" item
    TooFewEntries,   // the file ends before N items
    InvalidEntry,    // an item that is not a whole number from 0 to N-1
};

// A transform length the spectrum serves: a power of two from 2 to 512.
bool isFourierSize(int n);

// The item that starts the section of length n: "[", n in decimal without blanks, "]".
std::string fourierSectionTag(int n);

// Reads the N items after the first "[N]" item of the file's text into table[0..n-1].
// table is written only when the whole section is valid.
FourierTableStatus readBitReversalSection(std::string_view fileText, int n, std::int16_t* table);

// The whole table file as the program ships it: the sections 2, 4, ..., 512 in this
// order, 16 items to a line, CR LF line ends.
std::string bitReversalTableText();
