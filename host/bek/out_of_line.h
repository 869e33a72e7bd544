// A part of a record that few records have, kept out of line: a record without it holds one null pointer,
// and the part is made on its first change. Copies copy the part.
#pragma once

#include <memory>

namespace host::bek {

template <class T> class OutOfLine {
public:
    OutOfLine() = default;
    OutOfLine(const OutOfLine& other) : m_part(other.m_part ? std::make_unique<T>(*other.m_part) : nullptr) {}
    OutOfLine& operator=(const OutOfLine& other) {
        if (this != &other) m_part = other.m_part ? std::make_unique<T>(*other.m_part) : nullptr;
        return *this;
    }
    OutOfLine(OutOfLine&&) noexcept = default;
    OutOfLine& operator=(OutOfLine&&) noexcept = default;

    // The part, or an empty one while there is none.
    const T& get() const {
        static const T none;
        return m_part ? *m_part : none;
    }
    T& change() {
        if (!m_part) m_part = std::make_unique<T>();
        return *m_part;
    }

private:
    std::unique_ptr<T> m_part;
};

} // namespace host::bek
