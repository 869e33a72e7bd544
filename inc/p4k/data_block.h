// Handle of an entity drawn in the host's 3D main view.
//
// Handles are numbered per host run and never reused; the null handle (default-constructed) equals no
// handle the host ever returns. The text form carries the run it came from, so a handle read back from a
// document written by an earlier run names nothing in this one.
#pragma once

#include <cstdint>
#include <string>

class qDataBlock32 {
public:
    qDataBlock32() = default;
    qDataBlock32(std::uint32_t run, std::uint64_t number) : m_run(run), m_number(number) {}

    std::uint32_t Run() const { return m_run; }
    std::uint64_t Number() const { return m_number; }
    bool IsNull() const { return m_number == 0; }

    // Text form for persistence: no ';', ',' or blank. The null handle writes "0".
    std::string ToqAStr() const;
    // Reads what ToqAStr wrote; unreadable text gives the null handle.
    void FromqAStr(const std::string& text);

    friend bool operator==(const qDataBlock32&, const qDataBlock32&) = default;
    friend auto operator<=>(const qDataBlock32&, const qDataBlock32&) = default;

private:
    std::uint32_t m_run = 0;
    std::uint64_t m_number = 0;
};
