#pragma once
// The rows the history page's price table gives (HistoryPage.h), each kept once and in as
// few bytes as it takes, for the reading of the page, the check of its new days and the
// stale update that keeps them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace marketdata {

// One row of the page: the converted date and the values as the page writes them (UTF-8),
// each cell without the blanks around it (line feeds, tabs, non-breaking and other spaces),
// its thousands separators removed: a comma only between groups of exactly three digits
// ("70,000,000", "1,234.50"); a value with any other comma ("143,5") keeps it and is no
// number. Its texts are views: of the HistoryRows that gave it, for as long as it lives.
struct HistoryRow {
    std::string_view date, open, high, low, close, volume;
};

// The rows of a page, each kept once and in as few bytes as it takes: their texts one after
// the other in blocks that are never moved, and each row as where its texts begin and how
// long each is. The reading of a page keeps them here, the check of the new days reads
// them where they stand (newDayLines), and the stale update keeps them so (New_Days).
class HistoryRows {
public:
    HistoryRows() = default;
    HistoryRows(std::initializer_list<HistoryRow> rows);
    HistoryRows(const HistoryRows& other);
    HistoryRows& operator=(const HistoryRows& other);
    HistoryRows(HistoryRows&&) noexcept = default;
    HistoryRows& operator=(HistoryRows&&) noexcept = default;

    // Copies the row's texts in (a text is cut at 65535 bytes; a cell of the page is at most
    // 1,025 characters).
    void push_back(const HistoryRow& row);
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    HistoryRow operator[](std::size_t k) const;
    HistoryRow back() const { return (*this)[rows_.size() - 1]; }
    // Room for this many rows.
    void reserve(std::size_t rows) { rows_.reserve(rows); }
    void clear();

    class const_iterator {
    public:
        using value_type = HistoryRow;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const HistoryRows* rows, std::size_t at) : rows_(rows), at_(at) {}
        HistoryRow operator*() const { return (*rows_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const const_iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const HistoryRows* rows_ = nullptr;
        std::size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, rows_.size()}; }

private:
    static constexpr std::size_t kFirstBlock = 4 * 1024, kBlock = 64 * 1024;
    struct Row {
        const char* texts = nullptr;
        std::array<std::uint16_t, 6> lengths{};
    };
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0, room_ = 0;
    std::vector<Row> rows_;
};

}  // namespace marketdata
