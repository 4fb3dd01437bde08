#include "indicators/PriceSeries.h"

#include <algorithm>
#include <atomic>
#include <cstring>

std::uint64_t PriceDays::newStamp() {
    static std::atomic<std::uint64_t> last{0};
    // Relaxed ordering still keeps each value unique across threads, and starting at 1 means 0
    // (PriceCopy's "never read") is never a stamp.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The largest of the three counts, clamped to 0..kMaxDays.
int PriceSeries::heldUpTo() const { return std::clamp(std::max({filledUpTo, Days_Loaded, Days_In_File}), 0, kMaxDays); }

void PriceSeries::copyShareFrom(const PriceSeries& other) {
    if (this == &other) return;
    const int theirs = other.heldUpTo();
    const int mine = heldUpTo();
    // Covers days 0..theirs inclusive; theirs=250 copies 251 doubles.
    const std::size_t bytes = static_cast<std::size_t>(theirs + 1) * sizeof(double);
    PriceDays PriceSeries::*const prices[] = {&PriceSeries::Open_Series, &PriceSeries::High_Series,
                                              &PriceSeries::Low_Series, &PriceSeries::Close_Series,
                                              &PriceSeries::Volume_Series};
    for (PriceDays PriceSeries::*series : prices) {
        // write() gives the series a new stamp, so the engines' copies read it again.
        DoubleSeries& days = (this->*series).write();
        std::memcpy(days.data(), (other.*series).data(), bytes);
        // Zeros the days this share held beyond the other's, so none of its old prices remain;
        // later days are already 0.
        if (mine > theirs) std::fill(days.begin() + theirs + 1, days.begin() + mine + 1, 0.0);
    }
    for (int d = 0; d <= theirs; ++d) Date_Series[static_cast<std::size_t>(d)] = other.Date_Series[static_cast<std::size_t>(d)];
    if (mine > theirs) Date_Series.clear(static_cast<std::size_t>(theirs + 1), static_cast<std::size_t>(mine));
    Days_In_File = other.Days_In_File;
    Days_Loaded = other.Days_Loaded;
    Stock_Loaded_Flag = other.Stock_Loaded_Flag;
    Price_File_Path = other.Price_File_Path;
    // The days above theirs were just cleared, so theirs is the highest index written.
    filledUpTo = theirs;
    Analysis_Days = other.Analysis_Days;
}
