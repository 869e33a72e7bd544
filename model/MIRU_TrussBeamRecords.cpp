/*
 * Turns the truss beam records into comma-separated texts and back. The writers fix the field
 * order, and the readers must list the fields in the same order. Flags and codes are parsed into
 * local variables and assigned only when the whole text has been accepted, so a refused text
 * leaves the record unchanged.
 */
#include "model/MIRU_TrussBeamRecords.h"

#include <cstdint>
#include <vector>

#include "core/MIRU_TextCodec.h"
#include "platform.h"

namespace {

// A web or pole code: a decimal integer, read as it was written (a template may give any 32-bit code).
bool Code(const std::string& piece, std::int64_t& code) {
    return ParseDecimalInteger(piece, INT64_MIN, INT64_MAX, code);
}

// A flag: "0" or "1".
bool Flag(const std::string& piece, bool& flag) {
    if (piece != "0" && piece != "1") return false;
    flag = piece == "1";
    return true;
}

// The codes of fields [0, count) of a record text of exactly `count` fields.
template <std::size_t N>
bool Codes(const std::string& text, std::int64_t (&codes)[N]) {
    // N comes from the caller's array, so its size alone sets the required field count. On failure
    // the array may be partly filled, which is harmless as the callers pass a local one.
    std::vector<std::string> f;
    if (!SplitRecordFields(text, N, f)) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!Code(f[i], codes[i])) return false;
    return true;
}

// Codes are 64 bits wide and so bypass the %d used for the flags.
std::string Decimal(std::int64_t value) { return std::to_string(value); }

} // namespace

std::string TrussBeamNodeInfo::ToText() const {
    return strFmt("%d,%d,%d,%d,%d,", LeftHang ? 1 : 0, RightHang ? 1 : 0, VerticalHang ? 1 : 0, BeHoriPole ? 1 : 0,
                  BeVertPole ? 1 : 0) +
           Decimal(InsideWebType);
}

bool TrussBeamNodeInfo::FromText(const std::string& text) {
    std::vector<std::string> f;
    if (!SplitRecordFields(text, 6, f)) return false;
    bool flags[5] = {};
    std::int64_t inside = 0;
    for (std::size_t i = 0; i < 5; ++i)
        if (!Flag(f[i], flags[i])) return false;
    if (!Code(f[5], inside)) return false;
    *this = TrussBeamNodeInfo(flags[0], flags[1], flags[2], flags[3], flags[4], inside);
    return true;
}

std::string TrussBeamLoadWind::ToText() const {
    // %f keeps six decimals: 0.1234567 is written as 0.123457, so a factor read back may not
    // compare equal to the one written.
    return strFmt("%f,%f,%f,%f,%f", ShieldX, ShieldY, ShapeX, ShapeY, Vibration);
}

bool TrussBeamLoadWind::FromText(const std::string& text) {
    // No local copy is made here; the pointers must follow the order of ToText.
    return miru::ParseNumberFields(text, {&ShieldX, &ShieldY, &ShapeX, &ShapeY, &Vibration});
}

std::string TrussBeamTriSectionInfo::ToText() const {
    return Decimal(HoriWebType) + "," + Decimal(VertFrontWebType) + "," + Decimal(VertBackWebType);
}

bool TrussBeamTriSectionInfo::FromText(const std::string& text) {
    std::int64_t c[3] = {};
    if (!Codes(text, c)) return false;
    *this = TrussBeamTriSectionInfo(c[0], c[1], c[2]);
    return true;
}

std::string TrussBeamRectSectionInfo::ToText() const {
    return Decimal(HoriUpWebType) + "," + Decimal(HoriDownWebType) + "," + Decimal(VertFrontWebType) + "," +
           Decimal(VertBackWebType);
}

bool TrussBeamRectSectionInfo::FromText(const std::string& text) {
    // Four elements demand four fields, so "6,6,1" is refused.
    std::int64_t c[4] = {};
    if (!Codes(text, c)) return false;
    *this = TrussBeamRectSectionInfo(c[0], c[1], c[2], c[3]);
    return true;
}
