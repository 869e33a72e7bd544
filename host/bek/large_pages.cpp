// Blocks mapped on their own, aligned to the large page and advised to be backed by large pages.
#include "bek/large_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace host::bek::large_pages {

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t roundUp(std::size_t bytes) {
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

struct Kept {
    std::mutex lock;
    bool on = false;
    std::vector<std::pair<std::size_t, void*>> blocks; // (size rounded to the large page, block)
};

Kept& kept() {
    static Kept k;
    return k;
}

// A kept block of the size, taken out of the list; null when none is kept.
void* takeKept(std::size_t size) {
    Kept& k = kept();
    const std::lock_guard guard(k.lock);
    for (auto it = k.blocks.begin(); it != k.blocks.end(); ++it)
        if (it->first == size) {
            void* block = it->second;
            k.blocks.erase(it);
            return block;
        }
    return nullptr;
}

} // namespace

void* map(std::size_t bytes) {
    const std::size_t size = roundUp(bytes);
    if (size < bytes || size + kLargePage < size) throw std::bad_alloc();
    if (void* block = takeKept(size)) return block;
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
    const std::size_t size = roundUp(bytes);
    {
        Kept& k = kept();
        const std::lock_guard guard(k.lock);
        if (k.on) {
            try {
                k.blocks.emplace_back(size, block);
                return;
            } catch (const std::bad_alloc&) {
                // no room to note it: given back below
            }
        }
    }
    munmap(block, size);
}

void keepFreed(bool on) {
    Kept& k = kept();
    const std::lock_guard guard(k.lock);
    k.on = on;
    if (on) return;
    for (const auto& [size, block] : k.blocks)
        munmap(block, size);
    k.blocks.clear();
}

std::size_t keptBytes() {
    Kept& k = kept();
    const std::lock_guard guard(k.lock);
    std::size_t bytes = 0;
    for (const auto& [size, block] : k.blocks)
        bytes += size;
    return bytes;
}

} // namespace host::bek::large_pages
