// libFuzzer's target of the history page's whole reading, as the stale price update reads
// the quote service's answer: its bytes and Content-Type decoded, cut into tokens, built into
// the document, laid out in the grid of its tables, its price table read and the days it
// gives a price file (HistoryPageInput.h, which also says what an input is). Built with clang
// under AddressSanitizer and UndefinedBehaviorSanitizer (tests/fuzz/CMakeLists.txt).
//
// Beyond crashes, leaks and undefined behaviour, an input fails when its reading breaks a
// property every reading holds (fuzzinput::brokenProperty: the same bytes read twice give the
// same days, a refused page no day, every day a real one after the newest stored, once, with
// its row's values): the target says which and aborts, and libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/HistoryPageInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken =
        fuzzinput::brokenProperty(fuzzinput::historyPageAnswerOf(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "history page reading: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
