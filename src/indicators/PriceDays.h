#pragma once
// One price series of a share (opens, highs, lows, closes or volumes): a day series of
// double precision that anyone may read, but that is written only through write(). Each
// write() gives the series a new stamp, so whoever keeps something made from the prices
// (the engine's single-precision copies, PriceCopy.h) knows by one comparison whether the
// prices are still those it was made from, instead of comparing every day.
//
// write() is called for each write (or before each loop of writes): a pointer or reference
// it gave must not be kept and written through after a calculation has read the series,
// since that calculation's copy would not learn of the change.
#include <cstdint>
#include <span>

#include "indicators/DaySeries.h"

class PriceDays {
public:
    PriceDays() : stamp_(newStamp()) {}
    // A copy holds the same days under a stamp of its own.
    PriceDays(const PriceDays& other) : days_(other.days_), stamp_(newStamp()) {}
    PriceDays& operator=(const PriceDays& other) {
        write() = other.days_;
        return *this;
    }

    static constexpr std::size_t size() { return kSeriesSize; }
    const double* data() const { return days_.data(); }
    const double& operator[](std::size_t day) const { return days_[day]; }
    const double* begin() const { return days_.begin(); }
    const double* end() const { return days_.end(); }
    const DoubleSeries& days() const { return days_; }
    operator const DoubleSeries&() const { return days_; }
    operator std::span<const double>() const { return days_; }

    // The series to write now; the series counts as changed from here on.
    DoubleSeries& write() {
        stamp_ = newStamp();
        return days_;
    }

    // Differs from every stamp any price series had before: equal stamps mean the same
    // series with the same days.
    std::uint64_t stamp() const { return stamp_; }

    friend bool operator==(const PriceDays& a, const PriceDays& b) { return a.days_ == b.days_; }

private:
    static std::uint64_t newStamp();

    DoubleSeries days_;
    std::uint64_t stamp_;
};
