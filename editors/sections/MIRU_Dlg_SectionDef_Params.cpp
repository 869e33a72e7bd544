/*
 * Maps each section kind to its labels, name list, getters, setters and wall rules in a KindOps
 * record, then builds the dialog's show, add, copy, modify and delete actions on that record. A
 * kind travels as its text: BitOfKind turns it into a bit, OpsOf turns the bit into the record,
 * and an unknown text ends in an Ignored outcome or an empty list. Show must run before an edit is
 * read back, because ReadDimensions compares the incoming texts with what Show remembered. Add and
 * Copy meet in CreateFromRows, while Modify writes to the existing object. Dimensions are read and
 * checked in full before a section is created or changed, so bad input leaves the document as it
 * was.
 */
#include "editors/sections/MIRU_Dlg_SectionDef_Params.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/MIRU_TypedNumber.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "platform.h"
#include "sections/MIRU_SectionKinds.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

using miru::sections::Kind;
namespace text = miru::sectiondef;

// The text is both what the user sees and the key BitOfKind searches by, so two entries must not
// share one.
struct KindEntry {
    int bit;
    const wchar_t* text;
};

// Bit order, which is also the order of the kind combo.
constexpr KindEntry kKinds[] = {
    {SectionType_Angle, L"角钢"},       {SectionType_Box, L"箱型"},         {SectionType_Rectangle, L"矩形"},
    {SectionType_CirclePipe, L"圆管"}, {SectionType_CircleSolid, L"实心圆钢"},
};

// How the numbers of a library name without a section object fill the kind's dimensions: for a number
// count, the number each dimension takes. Other counts give zeros.
struct NumberSpread {
    // How many numbers the name must contain for this spread to apply.
    std::size_t count;
    // Has one entry per label of the kind, each an index below count. For an angle, {0, 0, 1, 1}
    // turns the numbers 100 and 10 into 100, 100, 10, 10.
    std::vector<std::size_t> numberOfDimension;
};

// What differs between the kinds for this dialog, reached by the kind's bit.
struct KindOps {
    // Sets the order for everything else in the record: spreads, walls, widths and the vectors of
    // get and set all index dimensions by their position here.
    std::vector<std::string> labels;
    std::vector<NumberSpread> spreads;
    std::vector<std::string> (MIRU_SectionMgr::*names)() const;
    // The section's dimensions in member order; false when the id is not of the kind's class.
    bool (*get)(const KX_ID&, std::vector<double>&);
    // Sets the dimensions through the checking setters; false when the id is not of the kind's class.
    bool (*set)(const KX_ID&, const std::vector<double>&);
    // Indexes of thicknesses and of the widths each must stay under half of.
    std::vector<std::size_t> walls;
    // Each wall is compared with each width, so an angle tests both thicknesses against both legs.
    // Kinds without a wall leave the two lists empty and skip the test.
    std::vector<std::size_t> widths;
};

template <class T> std::vector<std::string> LabelsOfClass() {
    std::vector<std::string> labels;
    for (const auto& d : Kind<T>::dimensions) labels.push_back(d.label);
    return labels;
}

// Fills values only after the class test has passed, so on false the caller's vector keeps its old
// content. Modify relies on the result alone to learn whether the section belongs to the kind.
template <class T> bool GetDims(const KX_ID& id, std::vector<double>& values) {
    MIRU_ObjPtr<T> section(id);
    if (!section.Ptr() || !id.IsExactly(T::RTTI())) return false;
    values.clear();
    for (const auto& d : Kind<T>::dimensions) values.push_back((section.Ptr()->*d.get)());
    return true;
}

// The setters' own results are dropped, so a value that a setter turns down would go unnoticed.
// Callers therefore pass only values that went through DimensionsSound.
template <class T> bool SetDims(const KX_ID& id, const std::vector<double>& values) {
    MIRU_ObjPtr<T> section(id);
    const auto& dims = Kind<T>::dimensions;
    if (!section.Ptr() || !id.IsExactly(T::RTTI()) || values.size() != dims.size()) return false;
    for (std::size_t i = 0; i < dims.size(); ++i) (void)(section.Ptr()->*dims[i].set)(values[i]);
    return true;
}

// The records are built once, on the first call, and live until the program ends, so the returned
// pointer can be kept. It is null for a bit that names no single kind, including the 0 of
// BitOfKind and a mask of several kinds, and callers test for that.
const KindOps* OpsOf(int bit) {
    static const KindOps angle{LabelsOfClass<MIRU_SectionAngle>(),
                               {{2, {0, 0, 1, 1}}, {4, {0, 1, 2, 3}}},
                               &MIRU_SectionMgr::GetAngleNames,
                               &GetDims<MIRU_SectionAngle>,
                               &SetDims<MIRU_SectionAngle>,
                               {2, 3},
                               {0, 1}};
    static const KindOps box{LabelsOfClass<MIRU_SectionBox>(),
                             {{2, {0, 0, 1}}, {3, {0, 1, 2}}},
                             &MIRU_SectionMgr::GetBoxNames,
                             &GetDims<MIRU_SectionBox>,
                             &SetDims<MIRU_SectionBox>,
                             {2},
                             {0, 1}};
    static const KindOps rectangle{LabelsOfClass<MIRU_SectionRectangle>(),
                                   {{2, {0, 1}}},
                                   &MIRU_SectionMgr::GetRectangleNames,
                                   &GetDims<MIRU_SectionRectangle>,
                                   &SetDims<MIRU_SectionRectangle>,
                                   {},
                                   {}};
    static const KindOps pipe{LabelsOfClass<MIRU_SectionCirclePipe>(),
                              {{2, {0, 1}}},
                              &MIRU_SectionMgr::GetCirclePipeNames,
                              &GetDims<MIRU_SectionCirclePipe>,
                              &SetDims<MIRU_SectionCirclePipe>,
                              {1},
                              {0}};
    static const KindOps solid{LabelsOfClass<MIRU_SectionCircleSolid>(),
                               {{1, {0}}},
                               &MIRU_SectionMgr::GetCircleSolidNames,
                               &GetDims<MIRU_SectionCircleSolid>,
                               &SetDims<MIRU_SectionCircleSolid>,
                               {},
                               {}};
    switch (bit) {
    case SectionType_Angle: return &angle;
    case SectionType_Box: return &box;
    case SectionType_Rectangle: return &rectangle;
    case SectionType_CirclePipe: return &pipe;
    case SectionType_CircleSolid: return &solid;
    default: return nullptr;
    }
}

// Every dimension within the setters' range and positive, every thickness below half its widths.
bool DimensionsSound(const KindOps& ops, const std::vector<double>& values) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // together with zero and negative values.
    for (double v : values)
        if (!(v > 0.0) || !IsSectionDimensionValid(v)) return false;
    // The limit itself is refused: with a width of 100, a wall of 50 fails and 49.9 passes. The
    // values must already match the kind's label count, since the indexes are not checked here.
    for (std::size_t wall : ops.walls)
        for (std::size_t width : ops.widths)
            if (!(values[wall] < values[width] / 2.0)) return false;
    return true;
}

std::string FormatValue(double value) { return strFmt("%.1f", value); }

// Reads the name back from the section, so the outcome carries the name the object really has and
// the dialog can select it in the refilled list.
SectionDefOutcome Done(const KX_ID& id) {
    SectionDefOutcome outcome;
    outcome.kind = SectionDefOutcome::Kind::Done;
    outcome.section = id;
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    if (section.Ptr()) outcome.name = section->GetSectionName();
    return outcome;
}

// A new user section of the kind with that name and those (already checked) dimensions, registered.
SectionDefOutcome CreateUser(int bit, const std::string& name, const std::vector<double>& values) {
    const KindOps* ops = OpsOf(bit);
    const KX_ID id = MIRU_SectionMgr::Instance()->CreateUserSection(bit);
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    if (!ops || !section.Ptr()) return {};
    (void)ops->set(id, values);
    // Name and user mark are set last, on an object that already has its dimensions.
    section->SetSectionName(name);
    section->SetBeUser(true);
    return Done(id);
}

} // namespace

std::vector<std::wstring> MIRU_SectionDefParams::KindTexts(int mask) {
    std::vector<std::wstring> texts;
    // Walks the table instead of the mask, so the order is fixed and bits without an entry are
    // passed over. A mask of 5 gives the texts of bits 1 and 4.
    for (const KindEntry& k : kKinds)
        if (mask & k.bit) texts.push_back(k.text);
    return texts;
}

int MIRU_SectionDefParams::BitOfKind(const std::wstring& kind) {
    for (const KindEntry& k : kKinds)
        if (kind == k.text) return k.bit;
    return 0;
}

std::vector<std::string> MIRU_SectionDefParams::NamesOf(const std::wstring& kind) {
    const KindOps* ops = OpsOf(BitOfKind(kind));
    // The null test covers a text that names no kind, which gives an empty list.
    return ops ? (MIRU_SectionMgr::Instance()->*ops->names)() : std::vector<std::string>{};
}

std::vector<std::string> MIRU_SectionDefParams::LabelsOf(const std::wstring& kind) {
    const KindOps* ops = OpsOf(BitOfKind(kind));
    return ops ? ops->labels : std::vector<std::string>{};
}

bool MIRU_SectionDefParams::NameExists(const std::string& name) {
    const MIRU_SectionMgr* mgr = MIRU_SectionMgr::Instance();
    // Two lookups are needed: the first finds section objects, the second also catches listed
    // names that have no object yet.
    if (mgr->FindByName(name).IsValid()) return true;
    const std::vector<std::string> all = mgr->GetAllNames();
    return std::find(all.begin(), all.end(), name) != all.end();
}

// The number is appended, not replaced: when "A" is taken the result is "A_1", and when "A_1" is
// taken too it becomes "A_1_2". A last piece that is not purely digits counts as 0, so a taken
// "B_100x10" becomes "B_100x10_1".
std::string MIRU_SectionDefParams::MakeUniqueName(const std::string& name) {
    std::string candidate = name;
    // Each step appends a piece, so the loop ends: the listed names are finite.
    while (NameExists(candidate)) {
        const std::size_t underscore = candidate.rfind('_');
        long long n = 0;
        if (underscore != std::string::npos) {
            const std::string last = candidate.substr(underscore + 1);
            // The limit of 17 digits keeps atoll and the later n + 1 within long long; a longer
            // run of digits counts as 0.
            if (!last.empty() && std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                last.size() < 18)
                n = std::atoll(last.c_str());
        }
        candidate += "_" + std::to_string(n + 1);
    }
    return candidate;
}

std::vector<SectionDisplayValue> MIRU_SectionDefParams::SectionParams(const std::wstring& kind,
                                                                      const std::string& name) {
    // An object found by name wins and the kind is not consulted, which works because names are
    // unique across kinds.
    MIRU_ObjPtr<MIRU_SectionBase> section(MIRU_SectionMgr::Instance()->FindByName(name));
    if (section.Ptr()) return section->GetDisplayValues();
    const KindOps* ops = OpsOf(BitOfKind(kind));
    if (!ops) return {};
    const std::vector<double> numbers = MIRU_SectionMgr::ParseNameNumbers(name);
    std::vector<SectionDisplayValue> values;
    // Starts from one zero per label, so a name whose number count fits no spread still yields the
    // full set of rows.
    for (const std::string& label : ops->labels) values.push_back({label, 0.0});
    for (const NumberSpread& spread : ops->spreads) {
        if (spread.count != numbers.size()) continue;
        for (std::size_t i = 0; i < values.size(); ++i) values[i].value = numbers[spread.numberOfDimension[i]];
    }
    return values;
}

// Replaces the whole remembered state, keeping the exact value of shownRows[i] at shownValues[i -
// 1] because row 0 is the name. ReadDimensions depends on that offset.
std::vector<SectionDefRow> MIRU_SectionDefParams::Show(const std::wstring& kind, const std::string& name) {
    shownKind = kind;
    shownRows = {{text::kNameLabel, name}};
    shownValues.clear();
    for (const SectionDisplayValue& v : SectionParams(kind, name)) {
        shownRows.push_back({AStrToWStr(v.label) + L"：", FormatValue(v.value)});
        shownValues.push_back(v.value);
    }
    return shownRows;
}

SectionDefOutcome MIRU_SectionDefParams::ReadDimensions(const std::wstring& kind, const std::vector<SectionDefRow>& rows,
                                                        std::vector<double>& values) const {
    const KindOps* ops = OpsOf(BitOfKind(kind));
    // One row per label plus the name row is required; another count leaves the outcome Ignored,
    // with no message.
    if (!ops || rows.size() != ops->labels.size() + 1) return {};
    values.clear();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // A value the user left as shown keeps the exact value behind it.
        if (kind == shownKind && i < shownRows.size() && rows[i].value == shownRows[i].value &&
            i - 1 < shownValues.size()) {
            // A width of 12.34 is shown as "12.3"; if that text comes back, 12.34 is used, so
            // changing only the name does not round the dimensions. The name plays no part in the
            // comparison, so Add and Copy profit from it as well.
            values.push_back(shownValues[i - 1]);
            continue;
        }
        // The whole text must be the number ("100x", "8,5" and "nan" are none).
        double v = 0.0;
        if (!ReadTypedNumber(rows[i].value, v)) return SectionDefOutcome::Refuse(text::kBadDimensions);
        values.push_back(v);
    }
    // Kept values are checked along with typed ones, so the zeros shown for a name that could not
    // be spread are refused here.
    if (!DimensionsSound(*ops, values)) return SectionDefOutcome::Refuse(text::kBadDimensions);
    SectionDefOutcome ok;
    ok.kind = SectionDefOutcome::Kind::Done;
    return ok;
}

SectionDefOutcome MIRU_SectionDefParams::CreateFromRows(const std::wstring& kind, const std::string& name,
                                                        const std::vector<SectionDefRow>& rows) const {
    std::vector<double> values;
    // Reading comes before creating, so refused or ignored rows leave no half-made section behind.
    SectionDefOutcome read = ReadDimensions(kind, rows, values);
    if (!read.done()) return read;
    return CreateUser(BitOfKind(kind), name, values);
}

SectionDefOutcome MIRU_SectionDefParams::Add(const std::wstring& kind, const std::vector<SectionDefRow>& rows) {
    const std::string name = rows.empty() ? std::string() : rows[0].value;
    if (name.empty()) return SectionDefOutcome::Refuse(text::kNameEmpty);
    if (NameExists(name)) return SectionDefOutcome::Refuse(text::kNameExists);
    // A name that is not empty proves there is a row 0, which makes rows.begin() + 1 valid. With
    // no number in any value row, or no value rows at all, the action ends without a message.
    if (std::none_of(rows.begin() + 1, rows.end(), [](const SectionDefRow& r) { return StringUtil::IsNumber(r.value); }))
        return {};
    return CreateFromRows(kind, name, rows);
}

SectionDefOutcome MIRU_SectionDefParams::Copy(const std::wstring& kind, const std::string& selected,
                                              std::vector<SectionDefRow> rows) {
    if (selected.empty()) return SectionDefOutcome::Refuse(text::kNoCopySelection);
    const std::string newName = MakeUniqueName(selected);
    // The rows are a by-value copy, so the caller's rows keep the old name. A library section may
    // be the source too: the new section is a user section either way.
    if (!rows.empty()) rows[0].value = newName;
    return CreateFromRows(kind, newName, rows);
}

SectionDefOutcome MIRU_SectionDefParams::Modify(const std::wstring& kind, const std::string& selected,
                                                std::vector<SectionDefRow> rows) {
    if (selected.empty()) return SectionDefOutcome::Refuse(text::kNoModifySelection);
    MIRU_SectionMgr* mgr = MIRU_SectionMgr::Instance();
    if (mgr->IsLibrarySection(selected)) return SectionDefOutcome::Refuse(text::kLibraryModify);
    const std::string newName = rows.empty() ? std::string() : rows[0].value;
    if (newName.empty()) return SectionDefOutcome::Refuse(text::kNameEmpty);
    // The section's own name is no clash: a change of dimensions only keeps it.
    if (newName != selected && NameExists(newName)) return SectionDefOutcome::Refuse(text::kNameExists);
    const KX_ID id = mgr->FindByName(selected);
    const KindOps* ops = OpsOf(BitOfKind(kind));
    std::vector<double> old;
    // The values fetched into old are not used; the call serves to test that the section is of the
    // given kind before that kind's setters are applied.
    if (!id.IsValid() || !ops || !ops->get(id, old)) return {};
    // A section in use keeps its name; only its dimensions change.
    if (MIRU_GJMgr::Instance()->IsSectionUsed(id)) rows[0].value = selected;
    std::vector<double> values;
    // Runs before the first setter, so a refusal leaves both the dimensions and the name
    // untouched.
    SectionDefOutcome read = ReadDimensions(kind, rows, values);
    if (!read.done()) return read;
    (void)ops->set(id, values);
    MIRU_ObjPtr<MIRU_SectionBase> section(id);
    section->SetSectionName(rows[0].value);
    return Done(id);
}

SectionDefOutcome MIRU_SectionDefParams::Delete(const std::string& selected) {
    if (selected.empty()) return SectionDefOutcome::Refuse(text::kNoDeleteSelection);
    MIRU_SectionMgr* mgr = MIRU_SectionMgr::Instance();
    if (mgr->IsLibrarySection(selected)) return SectionDefOutcome::Refuse(text::kLibraryDelete);
    const KX_ID id = mgr->FindByName(selected);
    if (!id.IsValid()) return {};
    // Must come before the deletion, because components refer to the section by its id.
    if (MIRU_GJMgr::Instance()->IsSectionUsed(id)) return SectionDefOutcome::Refuse(text::kSectionInUse);
    mgr->Delete(id);
    // Section and name stay empty in this outcome, since the object they would describe is gone.
    SectionDefOutcome outcome;
    outcome.kind = SectionDefOutcome::Kind::Done;
    return outcome;
}
