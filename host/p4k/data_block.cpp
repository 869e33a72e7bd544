/*
 * Writes a block handle as eight hex digits, a dash and a decimal number, and reads that form
 * back.
 */
#include "p4k/data_block.h"

#include <charconv>
#include <cstdio>

std::string qDataBlock32::ToqAStr() const {
    if (IsNull()) return "0";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%08x-%llu", static_cast<unsigned>(m_run),
                  static_cast<unsigned long long>(m_number));
    return buf;
}

// "0000001a-7" gives run 26 and number 7. Text without a dash, with trailing characters or with a
// zero part leaves the handle null, so "0" reads back as null.
void qDataBlock32::FromqAStr(const std::string& text) {
    *this = qDataBlock32();
    const char* begin = text.data();
    const char* end = begin + text.size();
    std::uint32_t run = 0;
    auto r = std::from_chars(begin, end, run, 16);
    if (r.ec != std::errc() || r.ptr == end || *r.ptr != '-') return;
    std::uint64_t number = 0;
    auto n = std::from_chars(r.ptr + 1, end, number, 10);
    if (n.ec != std::errc() || n.ptr != end || n.ptr == r.ptr + 1) return;
    if (run == 0 || number == 0) return;
    *this = qDataBlock32(run, number);
}
