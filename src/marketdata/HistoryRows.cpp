#include "marketdata/HistoryRows.h"

#include <algorithm>
#include <utility>

namespace marketdata {

namespace {

// The date and the five values.
constexpr std::size_t kFields = 6;

}  // namespace

HistoryRows::HistoryRows(std::initializer_list<HistoryRow> rows) {
    reserve(rows.size());
    for (const HistoryRow& row : rows) push_back(row);
}

HistoryRows::HistoryRows(const HistoryRows& other) {
    reserve(other.size());
    for (const HistoryRow row : other) push_back(row);
}

HistoryRows& HistoryRows::operator=(const HistoryRows& other) {
    if (this != &other) {
        HistoryRows copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void HistoryRows::push_back(const HistoryRow& row) {
    const std::array<std::string_view, kFields> fields = {row.date, row.open,  row.high,
                                                                row.low,  row.close, row.volume};
    Row stored;
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        stored.lengths[k] = static_cast<std::uint16_t>(std::min<std::size_t>(fields[k].size(), 0xFFFF));
        bytes += stored.lengths[k];
    }
    // A row's texts stand together in one block. The blocks grow from 4 KiB to their
    // largest size: a month's page keeps a block of a few KiB, no 64 KiB the heap then
    // gives back to the system at once.
    if (blocks_.empty() || bytes > room_ - used_) {
        const std::size_t grown = kFirstBlock << std::min<std::size_t>(blocks_.size(), 8);
        room_ = std::max(std::min(kBlock, grown), bytes);
        blocks_.push_back(std::unique_ptr<char[]>(new char[room_]));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    stored.texts = at;
    for (std::size_t k = 0; k < fields.size(); ++k) at = std::copy_n(fields[k].data(), stored.lengths[k], at);
    used_ += bytes;
    rows_.push_back(stored);
}

HistoryRow HistoryRows::operator[](std::size_t k) const {
    const Row& row = rows_[k];
    std::array<std::string_view, kFields> fields;
    const char* at = row.texts;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        fields[f] = std::string_view(at, row.lengths[f]);
        at += row.lengths[f];
    }
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

void HistoryRows::clear() {
    blocks_.clear();
    rows_ = {};
    used_ = room_ = 0;
}

}  // namespace marketdata
