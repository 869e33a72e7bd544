// The MFC collection classes the grid keeps its sizes, rows and selections in: CArray and its fixed-type
// relatives, and CMap. Growing checks the allocation first (AfxCheckAllocation) and throws
// CMemoryException* when it cannot be had, as MFC does; the arrays then keep their old contents.
// An index outside the array is a programming fault: it throws std::out_of_range instead of touching
// memory that is not the array's.
#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "win/exceptions.h"
#include "win/object.h"
#include "win/types.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // New elements are value-initialised. growBy is accepted for compatibility; growth is the vector's.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        (void)growBy;
        if (newSize < 0) throw std::out_of_range("CArray::SetSize: negative size");
        Reserve(newSize);
        m_data.resize(static_cast<std::size_t>(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_data[Checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_data[Checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_data[Checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_data[Checked(index)]; }
    TYPE& operator[](INT_PTR index) { return m_data[Checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return m_data[Checked(index)]; }
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

    // Grows the array to index + 1 when needed.
    void SetAtGrow(INT_PTR index, ARG_TYPE element) {
        if (index < 0) throw std::out_of_range("CArray::SetAtGrow: negative index");
        if (index >= GetSize()) SetSize(index + 1);
        m_data[static_cast<std::size_t>(index)] = element;
    }
    INT_PTR Add(ARG_TYPE element) {
        Reserve(GetSize() + 1);
        m_data.push_back(element);
        return GetSize() - 1;
    }
    INT_PTR Append(const CArray& other) {
        INT_PTR first = GetSize();
        Reserve(first + other.GetSize());
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other) {
        if (this == &other) return;
        Reserve(other.GetSize());
        m_data = other.m_data;
    }
    // Inserts count copies before index; an index at or past the end first grows the array to index.
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
        if (index < 0 || count < 0) throw std::out_of_range("CArray::InsertAt: negative index or count");
        if (index > GetSize()) SetSize(index);
        Reserve(GetSize() + count);
        TYPE copy = element;  // element may refer into the array
        m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), copy);
    }
    void InsertAt(INT_PTR start, const CArray* other) {
        if (!other || other->IsEmpty()) return;
        if (start < 0) throw std::out_of_range("CArray::InsertAt: negative index");
        if (start > GetSize()) SetSize(start);
        Reserve(GetSize() + other->GetSize());
        std::vector<TYPE> copy = other->m_data;  // other may be this array
        m_data.insert(m_data.begin() + start, copy.begin(), copy.end());
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (index < 0 || count < 0 || index + count > GetSize())
            throw std::out_of_range("CArray::RemoveAt: outside the array");
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

private:
    std::size_t Checked(INT_PTR index) const {
        if (index < 0 || index >= GetSize()) throw std::out_of_range("CArray: index outside the array");
        return static_cast<std::size_t>(index);
    }
    void Reserve(INT_PTR size) {
        if (size <= static_cast<INT_PTR>(m_data.capacity())) return;
        AfxCheckAllocation(static_cast<std::size_t>(size) * sizeof(TYPE));
        try {
            m_data.reserve(static_cast<std::size_t>(size));
        } catch (const std::bad_alloc&) {
            AfxThrowMemoryException();
        }
    }

    std::vector<TYPE> m_data;
};

class CUIntArray : public CArray<UINT, UINT> {};
class CObArray : public CArray<CObject*, CObject*> {};
class CPtrArray : public CArray<void*, void*> {};

// A map from keys to values. Iteration (GetStartPosition / GetNextAssoc) runs in ascending key order, so
// what walks a map (redrawing the selected cells) does so in a fixed order. GetNextAssoc moves the
// position on before it returns, so the entry it returned may be removed while walking.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    explicit CMap(INT_PTR blockSize = 10) : m_blockSize(blockSize) {}

    INT_PTR GetCount() const { return static_cast<INT_PTR>(m_map.size()); }
    INT_PTR GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_map.empty(); }
    INT_PTR GetBlockSize() const { return m_blockSize; }
    void InitHashTable(UINT hashSize, BOOL allocNow = TRUE) { (void)hashSize, (void)allocNow; }

    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        auto it = m_map.find(key);
        if (it == m_map.end()) return FALSE;
        value = it->second;
        return TRUE;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    VALUE& operator[](ARG_KEY key) {
        auto it = m_map.find(key);
        if (it != m_map.end()) return it->second;
        AfxCheckAllocation(sizeof(typename Map::value_type));
        return m_map[key];
    }
    BOOL RemoveKey(ARG_KEY key) { return m_map.erase(key) ? TRUE : FALSE; }
    void RemoveAll() { m_map.clear(); }

    POSITION GetStartPosition() const { return m_map.empty() ? nullptr : ToPosition(m_map.begin()); }
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        if (!position) throw std::out_of_range("CMap::GetNextAssoc: no position");
        auto* entry = reinterpret_cast<const typename Map::value_type*>(position);
        auto it = m_map.find(entry->first);
        if (it == m_map.end()) throw std::out_of_range("CMap::GetNextAssoc: stale position");
        key = it->first;
        value = it->second;
        ++it;
        position = it == m_map.end() ? nullptr : ToPosition(it);
    }

private:
    using Map = std::map<KEY, VALUE>;
    static POSITION ToPosition(typename Map::const_iterator it) {
        return reinterpret_cast<POSITION>(const_cast<typename Map::value_type*>(&*it));
    }

    Map m_map;
    INT_PTR m_blockSize;
};
