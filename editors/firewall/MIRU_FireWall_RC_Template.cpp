// The fire-wall template file ".miru_firewall_rc.config": {"MIRU_FireWall_Rc": {...}} with 14 members,
// the sizes of the five sections as arrays [width, height].
#include <json/value.h>

#include "editors/common/MIRU_TemplateJson.h"
#include "editors/firewall/MIRU_FireWall_RC_Params.h"
#include "model/MIRU_FireWall.h"

namespace {

namespace tpl = miru::tpl;

// Used by both the writer and the reader; with another key, ReadTemplate would refuse the files
// already written.
constexpr const char* kRoot = "MIRU_FireWall_Rc";
// The order must follow MIRU_WallSection, because both loops use the position here as the enum
// value.
const char* const kSizeKeys[kWallSectionCount] = {"FireWall_RC_EdgeCol", "FireWall_RC_MidCol",
                                                  "FireWall_RC_BeamTop", "FireWall_RC_BeamMid",
                                                  "FireWall_RC_BeamBase"};
// The two key lists serve the type check in ReadTemplate. Four numbers, four strings, one bool and
// five sizes make the 14 members, so a new member needs an entry here as well as its own write and
// read.
const char* const kNumberKeys[] = {"FireWall_RC_FZScale", "FireWall_RC_TXScale", "FireWall_RC_LengthSoil",
                                   "FireWallRC_BeamTopH"};
const char* const kStringKeys[] = {"FireWall_RCName", "FireWall_RC_Material", "FireWall_RCHLENGTH",
                                   "FireWall_RCVLENGTH"};

} // namespace

void MIRU_FireWallParams::WriteTemplate(Json::Value& value, const MIRU_FireWall_RC& wall) const {
    Json::Value& root = value[kRoot];
    root["FireWall_RCName"] = name;
    root["FireWall_RC_Material"] = grade;
    root["FireWall_RC_FZScale"] = vibration;
    root["FireWall_RC_TXScale"] = shape;
    root["FireWall_RCHLENGTH"] = spacingText;
    root["FireWall_RCVLENGTH"] = storeyText;
    root["FireWall_RC_LengthSoil"] = soil;
    root["HasFireWall_Beam"] = hasTieBeam;
    root["FireWallRC_BeamTopH"] = tieLevel;
    for (std::size_t i = 0; i < kWallSectionCount; ++i) {
        // The working copy holds no section sizes, so they come from the wall as it stands at the
        // time of the export.
        const MIRU_WallSectionSize size = miru::firewall::SizeOf(wall, static_cast<MIRU_WallSection>(i));
        Json::Value pair(Json::arrayValue);
        pair.append(size.width);
        pair.append(size.height);
        root[kSizeKeys[i]] = pair;
    }
}

bool MIRU_FireWallParams::ReadTemplate(const Json::Value& value,
                                       std::array<MIRU_WallSectionSize, kWallSectionCount>& sizes) {
    if (!tpl::WithinListBound(value)) return false;
    const Json::Value* root = tpl::Member(value, kRoot);
    if (!root || !root->isObject()) return false;
    for (const char* key : kStringKeys)
        if (!tpl::HasString(*root, key)) return false;
    for (const char* key : kNumberKeys)
        if (!tpl::HasNumber(*root, key)) return false;
    if (!tpl::HasBool(*root, "HasFireWall_Beam")) return false;
    // The sizes are collected locally, so that a bad entry at the last key still leaves the
    // caller's array untouched.
    std::array<MIRU_WallSectionSize, kWallSectionCount> read{};
    for (std::size_t i = 0; i < kWallSectionCount; ++i) {
        std::vector<double> pair;
        // [width, height]; a size the array lacks reads as 0, which the section refuses (it keeps that size).
        if (!tpl::Numbers(*root, kSizeKeys[i], pair) || pair.size() > 2) return false;
        pair.resize(2, 0.0);
        read[i] = {pair[0], pair[1]};
    }

    // Every key and type has been checked by now and no refusal follows, which is why the members
    // are first changed here.
    name = tpl::String(*root, "FireWall_RCName");
    grade = tpl::String(*root, "FireWall_RC_Material");
    vibration = tpl::Number(*root, "FireWall_RC_FZScale");
    shape = tpl::Number(*root, "FireWall_RC_TXScale");
    // The setters keep numbers and text together. A string that is no typed list does not refuse
    // the template; it leaves the NaN list, and the preview stays empty.
    SetSpacingText(tpl::String(*root, "FireWall_RCHLENGTH"));
    SetStoreyText(tpl::String(*root, "FireWall_RCVLENGTH"));
    soil = tpl::Number(*root, "FireWall_RC_LengthSoil");
    hasTieBeam = tpl::Bool(*root, "HasFireWall_Beam");
    tieLevel = tpl::Number(*root, "FireWallRC_BeamTopH");
    sizes = read;
    return true;
}
