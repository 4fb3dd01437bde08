#include "indicators/ZeroPages.h"

#include <cstdlib>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#define KV_ZERO_PAGES_MAPPED 1
#endif

namespace {

std::size_t roundedToPages(std::size_t bytes) {
    const std::size_t page = ZeroPages::pageSize();
    return (bytes + page - 1) / page * page;
}

}  // namespace

std::size_t ZeroPages::pageSize() {
#ifdef KV_ZERO_PAGES_MAPPED
    static const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
#else
    return 4096;
#endif
}

ZeroPages::ZeroPages(std::size_t bytes) {
    if (bytes == 0) return;
    const std::size_t size = roundedToPages(bytes);
#ifdef KV_ZERO_PAGES_MAPPED
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_NOHUGEPAGE
    // A huge page would be filled with zeros and kept whole for the few days written.
    madvise(p, size, MADV_NOHUGEPAGE);
#endif
#else
    void* p = std::calloc(size, 1);
    if (!p) throw std::bad_alloc();
#endif
    data_ = static_cast<std::byte*>(p);
    size_ = size;
}

ZeroPages::~ZeroPages() {
    if (!data_) return;
#ifdef KV_ZERO_PAGES_MAPPED
    munmap(data_, size_);
#else
    std::free(data_);
#endif
}

std::size_t zeroPageColour(std::size_t block) {
    // Five cache lines further for each block: every one of the 64 lines of a page in turn.
    constexpr std::size_t kLine = 64;
    return block * 5 % 64 * kLine;
}

ZeroPageArena::ZeroPageArena(std::size_t reserve) { mappings_.emplace_back(reserve); }

std::byte* ZeroPageArena::take(std::size_t bytes) {
    const std::size_t colour = zeroPageColour(blocks_++);
    const std::size_t size = roundedToPages(colour + (bytes == 0 ? 1 : bytes));
    if (mappings_.empty() || mappings_.back().size() - used_ < size) {
        // A new mapping for this block and the ones after it.
        mappings_.emplace_back(std::max(size, mappings_.empty() ? size : mappings_.front().size() / 4));
        used_ = 0;
    }
    std::byte* block = mappings_.back().data() + used_;
    used_ += size;
    return block + colour;
}
