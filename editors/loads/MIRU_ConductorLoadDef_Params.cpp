/*
 * Moves the values of a conductor load between three forms: the load object in the document, the
 * plain ConductorLoadValues record and the JSON template. Table rows are the common index, and
 * IsCellUsed decides which of them exist for a kind, so the loops over rows ask it before they
 * touch a record or a template member. Reading functions fill a local record and assign the output
 * at the end, which leaves the caller's data intact on failure. Angles are radians in the load
 * object and degrees in the other two forms.
 */
#include "editors/loads/MIRU_ConductorLoadDef_Params.h"

#include <cmath>
#include <cwchar>
#include <vector>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_TemplateJson.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "platform.h"

namespace miru::cld {

namespace {

constexpr double kPi = 3.141592653589793;
// Table row i carries condition label i + 1 (labels counted from 0).
constexpr std::size_t kLabelOfRow[kRowCount] = {1, 2, 3, 4, 5, 6, 7};

// The record of a table row of a load; null for a row the load has not.
ConductorLoadCoef RecordOf(MIRU_ConductorLoad& load, int row) {
    // Rows 3 and 4 have no case here because their accessors belong to the beam class, reached by
    // the cast below. Past the switch, every row but 3 is taken as D32k, so callers have to pass a
    // row that IsCellUsed accepts.
    switch (row) {
    case 0: return load.GetD11k();
    case 1: return load.GetD12k();
    case 2: return load.GetD13k();
    case 5: return load.GetD21k();
    case 6: return load.GetD22k();
    default: break;
    }
    if (auto* beam = dynamic_cast<MIRU_BeamConductorLoad*>(&load)) return row == 3 ? beam->GetD31k() : beam->GetD32k();
    return {};
}

// Mirrors RecordOf row for row, and the two must change together. A row 3 or 4 write to a load
// that is not a beam load is dropped without notice.
void SetRecord(MIRU_ConductorLoad& load, int row, const ConductorLoadCoef& coef) {
    switch (row) {
    case 0: load.SetD11k(coef); return;
    case 1: load.SetD12k(coef); return;
    case 2: load.SetD13k(coef); return;
    case 5: load.SetD21k(coef); return;
    case 6: load.SetD22k(coef); return;
    default: break;
    }
    if (auto* beam = dynamic_cast<MIRU_BeamConductorLoad*>(&load)) {
        if (row == 3) beam->SetD31k(coef);
        else beam->SetD32k(coef);
    }
}

const char* KindKey(int kind) { return kind == kBeamLoad ? "BeamConductorLoad" : "GroundConductorLoad"; }

// The numbers of an array member of exactly `count` finite elements; zeros for an array of another
// length. False for a missing member, a non-array, or an element that is no finite number.
bool ReadRow(const Json::Value& sub, const std::string& key, std::size_t count, std::array<double, 3>& out) {
    const Json::Value* member = tpl::Member(sub, key.c_str());
    if (!member || !member->isArray()) return false;
    // Zeroing comes before the length test, so a wrong length still succeeds with zeros: [5, 6, 7]
    // under D12k, where two numbers are expected, reads as 0, 0, 0. For a row of two numbers the
    // third slot, V, stays 0.
    out = {0.0, 0.0, 0.0};
    if (member->size() != count) return true;
    for (Json::ArrayIndex i = 0; i < member->size(); ++i) {
        const Json::Value& element = (*member)[i];
        // The type test has to come first, since asDouble throws on a value such as a string.
        if (!element.isNumeric() || !std::isfinite(element.asDouble())) return false;
        out[i] = element.asDouble();
    }
    return true;
}

bool ReadFinite(const Json::Value& sub, const std::string& key, double& out) {
    const Json::Value* member = tpl::Member(sub, key.c_str());
    if (!member || !member->isNumeric() || !std::isfinite(member->asDouble())) return false;
    out = member->asDouble();
    return true;
}

} // namespace

// The text is rounded, 12.34 becoming "12.3", so it is not a source to restore a stored value
// from.
std::wstring CellText(double value) { return AStrToWStr(strFmt("%.1f", value)); }

bool IsCellUsed(int kind, int row, int field) {
    // The range test also protects callers that index the row tables afterwards. Kinds other than
    // the two known ones, including the -1 of KindOfLoad, are refused by the last line.
    if (row < 0 || row >= kRowCount || field < kH || field > kV) return false;
    if (field == kV && row != 0) return false;
    if (kind != kBeamLoad && row >= kFirstBeamOnlyRow && row <= kLastBeamOnlyRow) return false;
    return kind == kBeamLoad || kind == kGroundLoad;
}

// Searches the table instead of calculating from the id, because the ids do not run evenly: 10314
// is row 2, R, but 10315 is row 2, H. On a miss, row and field keep their old values.
bool CellOfControl(int id, int& row, int& field) {
    for (int r = 0; r < kRowCount; ++r)
        for (int f = 0; f < 3; ++f)
            if (kCellIds[r][f] == id) {
                row = r;
                field = f;
                return true;
            }
    return false;
}

// The match is on the exact class, so a class derived from either one gives -1 as well.
int KindOfLoad(const KX_ID& load) {
    if (load.IsExactly(MIRU_BeamConductorLoad::RTTI())) return kBeamLoad;
    if (load.IsExactly(MIRU_GroundConductorLoad::RTTI())) return kGroundLoad;
    return -1;
}

bool LoadValues(const KX_ID& id, ConductorLoadValues& out) {
    const int kind = KindOfLoad(id);
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    if (kind < 0 || !load.Ptr()) return false;
    ConductorLoadValues values;
    values.kind = kind;
    values.name = load->GetLoadName();
    for (int row = 0; row < kRowCount; ++row) {
        // Rows the kind does not have keep the zeros of the fresh record; for a ground load these
        // are rows 3 and 4.
        if (!IsCellUsed(kind, row, kH)) continue;
        const ConductorLoadCoef coef = RecordOf(*load.Ptr(), row);
        values.values[row] = {coef.GetHorizontalTension(), coef.GetVerticalLoad(), coef.GetLateralWindLoad()};
    }
    values.angleDegrees = load->GetLineAngle() * 180.0 / kPi;
    values.weight = load->GetAddedWeight();
    out = values;
    return true;
}

bool ApplyCell(const KX_ID& id, int row, int field, double value) {
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    // The field is checked along with the row, so a V value for any row but 0 is refused before
    // the record is read.
    if (!load.Ptr() || !std::isfinite(value) || !IsCellUsed(KindOfLoad(id), row, field)) return false;
    ConductorLoadCoef coef = RecordOf(*load.Ptr(), row);
    // SetValues takes all three numbers at once, so the two untouched ones are read first and
    // passed back as they are.
    double h = coef.GetHorizontalTension(), r = coef.GetVerticalLoad(), v = coef.GetLateralWindLoad();
    (field == kH ? h : field == kR ? r : v) = value;
    coef.SetValues(h, r, v);
    // RecordOf returned a copy; without this call the change would not reach the load.
    SetRecord(*load.Ptr(), row, coef);
    return true;
}

// A false result can also come from the load's own setter, whose answer is passed on; the same
// holds for ApplyWeight.
bool ApplyAngleDegrees(const KX_ID& id, double degrees) {
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    if (!load.Ptr() || !std::isfinite(degrees)) return false;
    return load->SetLineAngle(degrees * kPi / 180.0);
}

bool ApplyWeight(const KX_ID& id, double weight) {
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    if (!load.Ptr() || !std::isfinite(weight)) return false;
    return load->SetAddedWeight(weight);
}

KX_ID MakeLoad(const ConductorLoadValues& values) {
    MIRU_ConductorLoadMgr* manager = MIRU_ConductorLoadMgr::Instance();
    const std::vector<std::string> labels = MIRU_ConductorLoadMgr::GetConditionNames();
    // Checked before anything is created, so a refusal leaves no new object behind. It also covers
    // the label lookups below, which go up to index 7.
    if (labels.size() != 10) return KX_ID();
    const bool beam = values.kind == kBeamLoad;
    // The creating wrapper lives inside its branch. The id carries the new object out to the code
    // below, which fills both kinds through the base class.
    KX_ID id;
    if (beam) {
        MIRU_NewObject<MIRU_BeamConductorLoad> load(cur_rq_doc().Ptr());
        if (load.Ptr()) id = load->GetID();
    } else {
        MIRU_NewObject<MIRU_GroundConductorLoad> load(cur_rq_doc().Ptr());
        if (load.Ptr()) id = load->GetID();
    }
    MIRU_ObjPtr<MIRU_ConductorLoad> load(id);
    if (!load.Ptr()) return KX_ID();
    for (int row = 0; row < kRowCount; ++row) {
        if (!IsCellUsed(values.kind, row, kH)) continue;
        const auto& v = values.values[row];
        // V is forced to 0 outside row 0, whatever the values hold there.
        SetRecord(*load.Ptr(), row, ConductorLoadCoef(labels[kLabelOfRow[row]], v[kH], v[kR], row == 0 ? v[kV] : 0.0));
    }
    const KX_RTTI* record = beam ? MIRU_BeamConductorLoad::RTTI() : MIRU_GroundConductorLoad::RTTI();
    load->SetLoadName(manager->MakeUniqueName(beam ? MIRU_ConductorLoadMgr::kBeamLoadName
                                                   : MIRU_ConductorLoadMgr::kGroundLoadName,
                                              record));
    (void)load->SetLineAngle(values.angleDegrees * kPi / 180.0);
    (void)load->SetAddedWeight(values.weight);
    // Listing comes last, when records, name, angle and weight have been set, so the manager does
    // not receive a half-filled load.
    manager->Add(id);
    return id;
}

bool IsLoadUsed(const KX_ID& load) {
    // An invalid id is turned away before the search, so it cannot be matched against a row side
    // that names no load.
    if (!load.IsValid()) return false;
    for (const KX_ID& id : MIRU_HangLineProgramMgr::Instance()->GetProgramIds()) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(id);
        if (!program.Ptr()) continue;
        for (const GJHangLineEntry& entry : program->GetGJHangLineProgram())
            for (const GJHangLineRow& row : entry.GetRows())
                if (row.leftLoad == load || row.rightLoad == load) return true;
    }
    return false;
}

Json::Value WriteTemplate(const ConductorLoadValues& values) {
    // Any kind other than beam is written as a ground load, so the file has one of the two root
    // members that ReadTemplate looks for.
    const int kind = values.kind == kBeamLoad ? kBeamLoad : kGroundLoad;
    const std::string key = KindKey(kind);
    Json::Value root(Json::objectValue);
    // A reference into root: everything put into sub below is already part of the returned value.
    Json::Value& sub = root[key];
    sub = Json::Value(Json::objectValue);
    sub[key + "LoadName"] = values.name;
    for (int row = 0; row < kRowCount; ++row) {
        if (!IsCellUsed(kind, row, kH)) continue;
        Json::Value& list = sub[key + kRowKeys[row]];
        list = Json::Value(Json::arrayValue);
        list.append(values.values[row][kH]);
        list.append(values.values[row][kR]);
        // Row 0 gets three numbers and the other rows two, the same counts ReadTemplate asks for.
        // A beam load's first list is stored as "BeamConductorLoadD11k".
        if (row == 0) list.append(values.values[row][kV]);
    }
    sub[key + "Angle"] = values.angleDegrees;
    sub[key + "Weight"] = values.weight;
    return root;
}

bool ReadTemplate(const Json::Value& root, ConductorLoadValues& out) {
    if (!tpl::WithinListBound(root)) return false;
    // Has to precede the member lookups below, which need an object to work on.
    if (!root.isObject()) return false;
    int kind = -1;
    // A beam member that is present but not an object refuses the file; the ground member is not
    // tried in its place.
    if (tpl::HasObject(root, "BeamConductorLoad")) kind = kBeamLoad;
    else if (!root.isMember("BeamConductorLoad") && tpl::HasObject(root, "GroundConductorLoad")) kind = kGroundLoad;
    if (kind < 0) return false;
    const std::string key = KindKey(kind);
    const Json::Value& sub = root[key];
    ConductorLoadValues read;
    read.kind = kind;
    if (!tpl::HasString(sub, (key + "LoadName").c_str())) return false;
    read.name = tpl::String(sub, (key + "LoadName").c_str());
    for (int row = 0; row < kRowCount; ++row) {
        // Members of unused rows are not looked at, so a ground file is accepted with or without
        // D31k and D32k.
        if (!IsCellUsed(kind, row, kH)) continue;
        if (!ReadRow(sub, key + kRowKeys[row], row == 0 ? 3 : 2, read.values[row])) return false;
    }
    if (!ReadFinite(sub, key + "Angle", read.angleDegrees) || !ReadFinite(sub, key + "Weight", read.weight))
        return false;
    out = read;
    return true;
}

} // namespace miru::cld
