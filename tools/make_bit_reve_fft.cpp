// Writes the Fourier reordering table DATA/bit_reve.fft that the program ships:
//   kv-make-bit-reve-fft data/DATA/bit_reve.fft
// The indicator tests check that the shipped file is exactly what this writes.
#include <cstdio>
#include <string>

#include "indicators/FourierTable.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <target file>\n", argv[0]);
        return 2;
    }
    const std::string text = bitReversalTableText();
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "%s: could not write the table\n", argv[1]);
        return 1;
    }
    return 0;
}
