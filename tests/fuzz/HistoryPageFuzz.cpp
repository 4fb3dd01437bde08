// libFuzzer's target of the history page's whole reading, as the stale price update reads
// the quote service's answer: its bytes and Content-Type decoded, cut into tokens, built into
// the document, laid out in the grid of its tables, its price table read and the days it
// gives a price file (HistoryPageInput.h, which also says what an input is). Built with clang
// under AddressSanitizer and UndefinedBehaviorSanitizer (tests/fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>

#include "fuzz/HistoryPageInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzinput::readAsTheStaleUpdateDoes(fuzzinput::historyPageAnswerOf(reinterpret_cast<const char*>(data), size));
    return 0;
}
