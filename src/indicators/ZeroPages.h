#pragma once
// Memory that reads as zero and costs nothing until it is written. The pages come straight
// from the operating system (an anonymous mapping): a page is made, and counts against
// the process, only when something writes it. A day series has room for 30,000 days
// while a share has a few thousand, so an engine's two hundred series hold a few
// megabytes of the shares it computed instead of thirty, and making an engine costs next
// to no time (filling thirty megabytes with zeros costs a tenth of a second and more).
//
// ZeroPageArray<T> is the array of such memory every day series and scratch array of the
// engine uses; ZeroPageArena hands out the blocks of many arrays from one mapping (an
// engine's arrays take theirs from the engine's arena: one mapping instead of two hundred).
// Plain C++ with the system's mapping call; elsewhere zeroed heap memory.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// One anonymous mapping (or zeroed heap block) of zero pages.
class ZeroPages {
public:
    ZeroPages() = default;
    explicit ZeroPages(std::size_t bytes);
    ~ZeroPages();
    ZeroPages(ZeroPages&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    ZeroPages& operator=(ZeroPages&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ZeroPages(const ZeroPages&) = delete;
    ZeroPages& operator=(const ZeroPages&) = delete;

    std::byte* data() const { return data_; }
    std::size_t size() const { return size_; }

    // The size of a page; blocks are rounded up to it.
    static std::size_t pageSize();

private:
    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

// Where a block starts within its first page: the blocks of one arena (and the arrays of
// their own) start at different cache lines, so a loop over several arrays at the same
// day does not have them all compete for the same cache sets, as arrays that all began
// on a page boundary would.
std::size_t zeroPageColour(std::size_t block);

// Blocks of zero pages for many arrays that live and die together (the arrays of one
// engine), in the order asked; each block starts on a cache line of a page of its own.
// The arena reserves room in large mappings (address room only; a page costs when written)
// and gives all of it back when it ends, so it must outlive every array that took a block
// from it.
class ZeroPageArena {
public:
    // reserve: the bytes of the first mapping (more follow as needed).
    explicit ZeroPageArena(std::size_t reserve);
    ZeroPageArena(const ZeroPageArena&) = delete;
    ZeroPageArena& operator=(const ZeroPageArena&) = delete;

    // A block of at least `bytes`, aligned to a cache line, reading as zero.
    std::byte* take(std::size_t bytes);

private:
    std::vector<ZeroPages> mappings_;
    std::size_t used_ = 0;  // of the last mapping
    std::size_t blocks_ = 0;
};

// A fixed number of elements of a trivial type in zero pages: the elements read 0 until
// written. Taken from an arena (freed with it) or from a mapping of its own.
template <class T>
class ZeroPageArray {
    static_assert(std::is_trivially_copyable_v<T>, "zero pages hold plain values");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    explicit ZeroPageArray(std::size_t count) : size_(count) {
        const std::size_t colour = zeroPageColour(ownArrays());
        own_ = ZeroPages(colour + count * sizeof(T));
        data_ = reinterpret_cast<T*>(own_.data() + colour);
    }
    ZeroPageArray(ZeroPageArena& arena, std::size_t count)
        : data_(reinterpret_cast<T*>(arena.take(count * sizeof(T)))), size_(count) {}
    // A copy has memory of its own.
    ZeroPageArray(const ZeroPageArray& other) : ZeroPageArray(other.size_) { std::memcpy(data_, other.data_, bytes()); }
    ZeroPageArray& operator=(const ZeroPageArray& other) {
        if (this != &other) {
            if (size_ != other.size_) *this = ZeroPageArray(other.size_);
            std::memcpy(data_, other.data_, bytes());
        }
        return *this;
    }
    ZeroPageArray(ZeroPageArray&& other) noexcept
        : own_(std::move(other.own_)), data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    ZeroPageArray& operator=(ZeroPageArray&& other) noexcept {
        std::swap(own_, other.own_);
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~ZeroPageArray() = default;

    std::size_t size() const { return size_; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    operator std::span<T>() { return {data_, size_}; }
    operator std::span<const T>() const { return {data_, size_}; }

    friend bool operator==(const ZeroPageArray& a, const ZeroPageArray& b) {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    std::size_t bytes() const { return size_ * sizeof(T); }
    // A running count of the arrays with memory of their own (for their colour).
    static std::size_t ownArrays() {
        static std::atomic<std::size_t> count{0};
        return count.fetch_add(1, std::memory_order_relaxed);
    }

    ZeroPages own_;  // empty when the block is an arena's
    T* data_ = nullptr;
    std::size_t size_ = 0;
};
