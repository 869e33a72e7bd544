// An allocator for the large tables of the host-model stand-in. A block of 1 MB or more is mapped on its own,
// aligned to 2 MB, and the kernel is asked to back it with 2 MB pages where it can (transparent huge pages),
// so that the lookups spread over a table of a large model do not each miss the processor's address
// translation cache. Smaller blocks come from the heap as usual, and a kernel that declines large pages
// leaves the mapping as it is.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace host::bek {

namespace large_pages {
inline constexpr std::size_t kLargeBlock = std::size_t{1} << 20;
void* map(std::size_t bytes);               // throws std::bad_alloc
void unmap(void* block, std::size_t bytes); // of a block that map gave for as many bytes
// While on, a freed block is kept and handed out again for a block of the same size instead of being given
// back, as a benchmark keeps its freed heap, so that a table grown again finds its pages mapped already.
// Turning it off gives back every block kept.
void keepFreed(bool on);
std::size_t keptBytes(); // the bytes of the blocks kept for reuse
} // namespace large_pages

template <class T> struct LargePageAllocator {
    using value_type = T;
    static_assert(alignof(T) <= 4096, "a mapped block is aligned to pages");

    LargePageAllocator() = default;
    template <class U> LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        if (n * sizeof(T) < large_pages::kLargeBlock) return std::allocator<T>().allocate(n);
        return static_cast<T*>(large_pages::map(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept {
        if (n * sizeof(T) < large_pages::kLargeBlock)
            std::allocator<T>().deallocate(block, n);
        else
            large_pages::unmap(block, n * sizeof(T));
    }
    friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }
};

} // namespace host::bek
