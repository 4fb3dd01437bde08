/*
 * Reads one section of the Fourier reordering table out of the file's text, and builds the whole
 * file text as shipped. Items splits the text on commas and line ends, trims blanks and skips
 * empty items. readBitReversalSection walks those items to the first "[N]" tag, then parses N
 * whole numbers from 0 to N-1. bitReversalTableText writes, for each power of two, every index
 * with its binary digits reversed.
 */
#include "indicators/FourierTable.h"

#include <array>
#include <charconv>

namespace {

constexpr int kLargestSize = 512;

std::string_view trimmed(std::string_view item) {
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    return item;
}

// Walks the items of the file; separators are commas and line ends, empty items are
// skipped (a line end after a comma is no item).
class Items {
public:
    explicit Items(std::string_view text) : text_(text) {}
    bool next(std::string_view& item) {
        while (pos_ < text_.size()) {
            std::size_t end = pos_;
            while (end < text_.size() && !isSeparator(text_[end])) ++end;
            item = trimmed(text_.substr(pos_, end - pos_));
            // Steps over the separator; past the last item pos_ exceeds the text's size and the
            // loop ends.
            pos_ = end + 1;
            if (!item.empty()) return true;
        }
        return false;
    }

private:
    static bool isSeparator(char c) { return c == ',' || c == '\r' || c == '\n'; }
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool wholeNumber(std::string_view item, int& value) {
    // std::from_chars does not accept a leading '+', so one is dropped before parsing.
    if (!item.empty() && item.front() == '+') item.remove_prefix(1);
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    // The whole item must be consumed: "12a" parses 12 but fails here.
    return error == std::errc() && end == item.data() + item.size();
}

int reversedBits(int j, int bits) {
    int r = 0;
    // Bit b of j moves to bit bits-1-b; for j = 1 and bits = 3, 001 becomes 100, so r = 4.
    for (int b = 0; b < bits; ++b) r |= ((j >> b) & 1) << (bits - 1 - b);
    return r;
}

}  // namespace

bool isFourierSize(int n) { return n >= 2 && n <= kLargestSize && (n & (n - 1)) == 0; }

std::string fourierSectionTag(int n) {
    std::string tag(1, '[');
    tag += std::to_string(n);
    tag += ']';
    return tag;
}

FourierTableStatus readBitReversalSection(std::string_view fileText, int n, std::int16_t* table) {
    if (!isFourierSize(n)) return FourierTableStatus::InvalidSize;
    const std::string tag = fourierSectionTag(n);
    Items items(fileText);
    std::string_view item;
    bool found = false;
    while (!found && items.next(item)) found = item == tag;
    if (!found) return FourierTableStatus::SectionMissing;
    // Values collect here first so that a section failing partway leaves the caller's table as it
    // was.
    std::array<std::int16_t, kLargestSize> read{};
    for (int j = 0; j < n; ++j) {
        if (!items.next(item)) return FourierTableStatus::TooFewEntries;
        int value = -1;
        if (!wholeNumber(item, value) || value < 0 || value >= n) return FourierTableStatus::InvalidEntry;
        read[j] = static_cast<std::int16_t>(value);
    }
    for (int j = 0; j < n; ++j) table[j] = read[j];
    return FourierTableStatus::Loaded;
}

std::string bitReversalTableText() {
    std::string text;
    // bits stays log2(n): 2 goes with 1 digit, 512 with 9.
    for (int n = 2, bits = 1; n <= kLargestSize; n *= 2, ++bits) {
        text += fourierSectionTag(n);
        text += "\r\n";
        for (int j = 0; j < n; ++j) {
            text += std::to_string(reversedBits(j, bits));
            // A line end follows every sixteenth item and the section's last item, so a short
            // section such as [2] ends on one line.
            text += (j % 16 == 15 || j == n - 1) ? "\r\n" : ",";
        }
    }
    return text;
}
