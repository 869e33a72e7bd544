// Blocks mapped on their own, aligned to the large page and advised to be backed by large pages.
#include "bek/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace host::bek::large_pages {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t roundUp(std::size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

} // namespace

void* map(std::size_t bytes) {
    const std::size_t size = roundUp(bytes);
    if (size < bytes || size + kLargePage < size) throw std::bad_alloc();
    // One large page more than asked, so that the block can start on a large page; the rest is given back.
    void* raw = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t end = start + size + kLargePage;
    if (end > aligned + size) munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
    void* block = reinterpret_cast<void*>(aligned);
    (void)madvise(block, size, MADV_HUGEPAGE); // a kernel without large pages keeps small ones
    return block;
}

void unmap(void* block, std::size_t bytes) {
    munmap(block, roundUp(bytes));
}

} // namespace host::bek::large_pages
