// The row heights of the grid control with their running sums, so that the total height and the row at a
// scroll position are found without adding every row again.
//
// It keeps the interface of the size array it replaces (GetSize, SetSize, InsertAt, RemoveAt, RemoveAll,
// indexing); a write through an index or a change of size forgets the sums from that row on, and the next
// question about a sum adds the rows again from there, once. Growing checks the allocation as the array
// does, so a failed allocation leaves the sizes as they were.
#pragma once

#include <algorithm>
#include <vector>

#include "win/containers.h"

class GridExtents {
public:
    // A writable element: reads the size, and a write goes through Set so that the sums are forgotten.
    class Ref {
    public:
        Ref(GridExtents& extents, INT_PTR index) : m_extents(extents), m_index(index) {}
        operator UINT() const { return static_cast<const GridExtents&>(m_extents)[m_index]; }
        Ref& operator=(UINT size) {
            m_extents.Set(m_index, size);
            return *this;
        }
        Ref& operator=(const Ref& other) { return *this = static_cast<UINT>(other); }

    private:
        GridExtents& m_extents;
        INT_PTR m_index;
    };

    INT_PTR GetSize() const { return m_sizes.GetSize(); }
    void SetSize(INT_PTR size) {
        m_sizes.SetSize(size);
        Forget(size);
    }
    void InsertAt(INT_PTR index, UINT size) {
        m_sizes.InsertAt(index, size);
        Forget(index);
    }
    void RemoveAt(INT_PTR index) {
        m_sizes.RemoveAt(index);
        Forget(index);
    }
    void RemoveAll() {
        m_sizes.RemoveAll();
        Forget(0);
    }
    UINT operator[](INT_PTR index) const { return m_sizes[index]; }
    Ref operator[](INT_PTR index) { return Ref(*this, index); }
    void Set(INT_PTR index, UINT size) {
        m_sizes[index] = size;
        Forget(index);
    }

    // The sum of all sizes.
    long long Total() const { return Prefix(GetSize()); }
    // The sum of the sizes from `first` up to, not including, `stop`.
    long long Sum(INT_PTR first, INT_PTR stop) const { return Prefix(stop) - Prefix(first); }
    // The first index from `first` on at which the sum of the sizes before it, from `first`, reaches
    // `target`; `last` when none up to `last` does (0 <= first <= last < GetSize()).
    INT_PTR FirstReaching(INT_PTR first, INT_PTR last, long long target) const {
        Prefix(last);
        const long long base = m_prefix[static_cast<std::size_t>(first)];
        const auto begin = m_prefix.begin() + first, end = m_prefix.begin() + last;
        return std::lower_bound(begin, end, base + target) - m_prefix.begin();
    }

private:
    // The sum of the sizes before `index`, the running sums brought up to it first.
    long long Prefix(INT_PTR index) const {
        const auto stop = static_cast<std::size_t>(index);
        if (m_prefix.size() < stop + 1) m_prefix.resize(stop + 1);
        for (; m_valid < stop; ++m_valid)
            m_prefix[m_valid + 1] = m_prefix[m_valid] + m_sizes[static_cast<INT_PTR>(m_valid)];
        return m_prefix[stop];
    }
    void Forget(INT_PTR from) {
        m_valid = std::min(m_valid, static_cast<std::size_t>(std::max<INT_PTR>(from, 0)));
        if (m_prefix.size() > static_cast<std::size_t>(GetSize()) + 1) m_prefix.resize(GetSize() + 1);
    }

    CUIntArray m_sizes;
    mutable std::vector<long long> m_prefix{0}; // m_prefix[i]: the sum of the sizes before index i
    mutable std::size_t m_valid = 0;            // m_prefix[0 .. m_valid] are the sums of the present sizes
};
