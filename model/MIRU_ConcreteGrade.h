// The strength grade of concrete ("C30"): a plain value, not a document object. The fire wall keeps one
// as its member "ConcreteGrade", and the fire-wall editor offers the grades by their names.
#pragma once

#include <cstdint>
#include <string>

#include "core/MIRU_TextCodec.h"

class MIRU_ConcreteGrade {
public:
    MIRU_ConcreteGrade() = default; // grade 30
    explicit MIRU_ConcreteGrade(std::uint64_t value) : m_value(value) {}
    MIRU_ConcreteGrade(const MIRU_ConcreteGrade&) = default;
    MIRU_ConcreteGrade& operator=(const MIRU_ConcreteGrade&) = default;
    virtual ~MIRU_ConcreteGrade() = default;

    // The grades that exist: 15 to 100 inclusive.
    virtual bool IsValid() const { return m_value >= kLowest && m_value <= kHighest; }
    // "C"
    virtual std::string GetPrefix() const { return "C"; }
    // The number in decimal ("30").
    virtual std::string GetNumberText() const { return std::to_string(m_value); }
    // Empty.
    virtual std::string GetSuffix() const { return {}; }
    // Prefix + number + suffix ("C30").
    virtual std::string GetName() const { return GetPrefix() + GetNumberText() + GetSuffix(); }
    virtual std::uint64_t GetValue() const { return m_value; }
    // Stores the number as it is (no check).
    virtual MIRU_ConcreteGrade& SetValue(std::uint64_t value) {
        m_value = value;
        return *this;
    }

    // Grades compare by their number.
    friend bool operator==(const MIRU_ConcreteGrade& a, const MIRU_ConcreteGrade& b) {
        return a.GetValue() == b.GetValue();
    }

    static constexpr std::uint64_t kDefault = 30;
    static constexpr std::uint64_t kLowest = 15;
    static constexpr std::uint64_t kHighest = 100;

private:
    std::uint64_t m_value = kDefault;
};

// The text of a stored grade: the number in decimal. Reading takes a decimal grade number (15 to 100) and
// refuses any other text (false, the grade as it was), so that a damaged file never yields a grade that
// merely looks right.
void ConcreteGradeToText(const MIRU_ConcreteGrade& grade, std::string& text);
bool TextToConcreteGrade(const std::string& text, MIRU_ConcreteGrade& grade);

namespace miru {
template <> struct Codec<MIRU_ConcreteGrade> {
    static void Write(const MIRU_ConcreteGrade& v, std::string& t) { ConcreteGradeToText(v, t); }
    static bool Read(const std::string& t, MIRU_ConcreteGrade& v) { return TextToConcreteGrade(t, v); }
};
} // namespace miru
