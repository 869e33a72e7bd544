// A value that never changes once made, shared by the records that hold the same (the texts of the
// elements of one placed copy, the end releases of its braces), with its count of owners in its own heap
// block: a handle is one pointer, and the last owner's release touches that block alone. A value may be
// followed in its block by bytes of its own (the texts of an element, back to back after their header).
// The count is not atomic: the host model is used from one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace host::bek {

template <class T> class Shared {
public:
    Shared() = default;
    // A new value, with `tail` bytes after it in its block (left unset, for the maker to fill).
    template <class... Args> static Shared make(std::size_t tail, Args&&... args) {
        void* raw = ::operator new(kTailOffset + tail);
        Shared made;
        try {
            made.m_box = new (raw) Box{T(std::forward<Args>(args)...), 1};
        } catch (...) {
            ::operator delete(raw);
            throw;
        }
        return made;
    }

    Shared(const Shared& other) : m_box(other.m_box) { retain(); }
    Shared(Shared&& other) noexcept : m_box(std::exchange(other.m_box, nullptr)) {}
    Shared& operator=(const Shared& other) {
        Shared copy(other);
        std::swap(m_box, copy.m_box);
        return *this;
    }
    Shared& operator=(Shared&& other) noexcept {
        Shared moved(std::move(other));
        std::swap(m_box, moved.m_box);
        return *this;
    }
    ~Shared() { release(); }

    void reset() { Shared().swap(*this); }
    void swap(Shared& other) noexcept { std::swap(m_box, other.m_box); }

    explicit operator bool() const { return m_box != nullptr; }
    const T& operator*() const { return m_box->value; }
    const T* operator->() const { return &m_box->value; }
    // The bytes after the value; only for a value made with a tail.
    const std::byte* tail() const { return reinterpret_cast<const std::byte*>(m_box) + kTailOffset; }
    std::byte* tailToFill() { return reinterpret_cast<std::byte*>(m_box) + kTailOffset; }

    // The same block (not only an equal value).
    friend bool operator==(const Shared& a, const Shared& b) { return a.m_box == b.m_box; }

private:
    struct Box {
        T value;
        std::uint32_t owners;
    };
    // The tail begins at the next place aligned as the largest scalar, so that it may hold any numbers.
    static constexpr std::size_t kTailOffset =
        (sizeof(Box) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    static_assert(alignof(Box) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the block comes from operator new");

    void retain() {
        if (!m_box) return;
        if (m_box->owners == std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("too many owners");
        ++m_box->owners;
    }
// GCC 12 cannot tell that bytes written into a tail leave the count alone, and then takes the release
// of one of two owners for a use after the other's free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
    void release() noexcept {
        Box* box = std::exchange(m_box, nullptr);
        if (!box || --box->owners != 0) return;
        box->~Box();
        ::operator delete(box);
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    Box* m_box = nullptr;
};

} // namespace host::bek
