#include "model/MIRU_TrussBeamRecords.h"

#include <vector>

#include "core/MIRU_TextCodec.h"
#include "platform.h"

namespace {

// The low 8 bits of a field's leading 64-bit decimal number: the stored range of a web or pole code.
std::int64_t Code(const std::string& piece) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_atoi64(piece.c_str())) & 0xFFu);
}

bool Flag(const std::string& piece) { return _atoi64(piece.c_str()) != 0; }

std::string Decimal(std::int64_t value) { return std::to_string(value); }

} // namespace

std::string TrussBeamNodeInfo::ToText() const {
    return strFmt("%d,%d,%d,%d,%d,", LeftHang ? 1 : 0, RightHang ? 1 : 0, VerticalHang ? 1 : 0, BeHoriPole ? 1 : 0,
                  BeVertPole ? 1 : 0) +
           Decimal(InsideWebType);
}

void TrussBeamNodeInfo::FromText(const std::string& text) {
    *this = TrussBeamNodeInfo();
    std::vector<std::string> f;
    if (!SplitRecordFields(text, 6, f)) return;
    *this = TrussBeamNodeInfo(Flag(f[0]), Flag(f[1]), Flag(f[2]), Flag(f[3]), Flag(f[4]), Code(f[5]));
}

std::string TrussBeamLoadWind::ToText() const {
    return strFmt("%f,%f,%f,%f,%f", ShieldX, ShieldY, ShapeX, ShapeY, Vibration);
}

void TrussBeamLoadWind::FromText(const std::string& text) {
    *this = TrussBeamLoadWind();
    std::vector<std::string> f;
    if (!SplitRecordFields(text, 5, f)) return;
    *this = TrussBeamLoadWind(StringToDouble(f[0]), StringToDouble(f[1]), StringToDouble(f[2]), StringToDouble(f[3]),
                              StringToDouble(f[4]));
}

std::string TrussBeamTriSectionInfo::ToText() const {
    return Decimal(HoriWebType) + "," + Decimal(VertFrontWebType) + "," + Decimal(VertBackWebType);
}

void TrussBeamTriSectionInfo::FromText(const std::string& text) {
    *this = TrussBeamTriSectionInfo();
    std::vector<std::string> f;
    if (!SplitRecordFields(text, 3, f)) return;
    *this = TrussBeamTriSectionInfo(Code(f[0]), Code(f[1]), Code(f[2]));
}

std::string TrussBeamRectSectionInfo::ToText() const {
    return Decimal(HoriUpWebType) + "," + Decimal(HoriDownWebType) + "," + Decimal(VertFrontWebType) + "," +
           Decimal(VertBackWebType);
}

void TrussBeamRectSectionInfo::FromText(const std::string& text) {
    *this = TrussBeamRectSectionInfo();
    std::vector<std::string> f;
    if (!SplitRecordFields(text, 4, f)) return;
    *this = TrussBeamRectSectionInfo(Code(f[0]), Code(f[1]), Code(f[2]), Code(f[3]));
}
