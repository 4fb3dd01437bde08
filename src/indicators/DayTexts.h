#pragma once
// A text per day (the dates of the price series, the candle colours), days 0..30000 as in
// every day series. Only the days up to the newest one written hold a text of their own;
// every later day reads "", as it would in a list of 30001 empty texts, which takes a
// megabyte before the first share is read. Writing a day (the non-const element) makes
// room up to it.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "indicators/DaySeries.h"

class DayTexts {
public:
    static constexpr std::size_t size() { return kSeriesSize; }

    const std::string& operator[](std::size_t day) const { return day < texts_.size() ? texts_[day] : empty(); }
    std::string& operator[](std::size_t day) {
        if (day >= texts_.size()) texts_.resize(day + 1);
        return texts_[day];
    }
    // Empties days first..last (those beyond the written ones are empty already).
    void clear(std::size_t first, std::size_t last) {
        for (std::size_t day = first; day <= last && day < texts_.size(); ++day) texts_[day].clear();
    }

    friend bool operator==(const DayTexts& a, const DayTexts& b) {
        const std::size_t common = std::min(a.texts_.size(), b.texts_.size());
        for (std::size_t day = 0; day < common; ++day)
            if (a.texts_[day] != b.texts_[day]) return false;
        const DayTexts& longer = a.texts_.size() > b.texts_.size() ? a : b;
        for (std::size_t day = common; day < longer.texts_.size(); ++day)
            if (!longer.texts_[day].empty()) return false;
        return true;
    }

    // Every day 0..30000 in order (read only).
    class const_iterator {
    public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using reference = const std::string&;
        using pointer = const std::string*;
        using iterator_category = std::forward_iterator_tag;
        const_iterator() = default;
        const_iterator(const DayTexts* texts, std::size_t day) : texts_(texts), day_(day) {}
        reference operator*() const { return (*texts_)[day_]; }
        pointer operator->() const { return &(*texts_)[day_]; }
        const_iterator& operator++() {
            ++day_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++day_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return day_ == other.day_; }

    private:
        const DayTexts* texts_ = nullptr;
        std::size_t day_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    static const std::string& empty() {
        static const std::string none;
        return none;
    }
    std::vector<std::string> texts_;
};
