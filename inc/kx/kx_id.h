// KX_ID: the copyable handle of one object of the object framework's domain.
#pragma once

#include <cstdint>
#include <string>

class KX_Object;
class KX_RTTI;

namespace kx_detail {
struct Access;
}

class KX_ID {
public:
    KX_ID() = default;  // the invalid id

    // True while the id names a live object of the domain.
    bool IsValid() const;
    // The object's class is the record or derives from it; false for an invalid or destroyed id.
    bool IsDerived(const KX_RTTI* record) const;
    // The object's class is exactly the record; false for an invalid or destroyed id.
    bool IsExactly(const KX_RTTI* record) const;
    // The live object, null for an invalid or destroyed id.
    KX_Object* GetObj() const;
    // Destroys the object and everything it owns; harmless on an invalid id.
    void Destroy() const;

    // Narrow text form: decimal digits only, unique per object and the same after a save and a read.
    // An id that names no live object writes "0".
    void ToAStr(std::string& out) const;
    std::string ToAStr() const;
    // Reads what ToAStr wrote. Unreadable text, "0", or a number that no live object has gives the invalid id.
    void FromAStr(const std::string& text);

    bool operator==(const KX_ID& other) const { return m_number == other.m_number; }
    bool operator!=(const KX_ID& other) const { return m_number != other.m_number; }
    bool operator<(const KX_ID& other) const { return m_number < other.m_number; }

private:
    friend struct kx_detail::Access;
    explicit KX_ID(std::uint64_t number) : m_number(number) {}
    std::uint64_t m_number = 0;
};
