/*
 * Holds the values of a wind-load dialog as vectors indexed by field, so that the same code serves
 * a beam's five values and a column's seven. ForBeam and ForColumn fill the vectors and then call
 * Open, which records in `shown` what each edit starts with; ShowCurrent and ShowReference replace
 * single entries of it. ReadTexts compares the edits with `shown`, so an edit must be given
 * exactly the text recorded there.
 */
#include "editors/common/MIRU_WindLoad_Params.h"

#include <cmath>
#include <cwchar>

#include "core/MIRU_TypedNumber.h"
#include "platform.h"

namespace miru::wind {

namespace {

constexpr const wchar_t* kDisabledDiagonalText = L"1";

bool IsDiagonal(int field) {
    return field == kDiagonalSingle || field == kDiagonalDouble;
}

std::vector<double> BeamFields(const TrussBeamLoadWind& r) {
    return {r.ShieldX, r.ShieldY, r.ShapeX, r.ShapeY, r.Vibration};
}

// The order must match the Field enum and the braces in ColumnValues, since the position is the
// only link between a value and its member.
std::vector<double> ColumnFields(const TrussColumnLoadWind& r) {
    return {r.ShieldX, r.ShieldY, r.ShapeX, r.ShapeY, r.Vibration, r.DiagonalSingle, r.DiagonalDouble};
}

// A field outside the vector reads as 0.0, so ColumnValues over a beam's five values would give
// 0.0 for both diagonal members.
double At(const std::vector<double>& values, int field) {
    return field >= 0 && field < static_cast<int>(values.size()) ? values[field] : 0.0;
}

} // namespace

std::wstring FormatCoefficient(double value) { return AStrToWStr(strFmt("%.3f", value)); }

bool ParseCoefficient(const std::wstring& text, double& value) { return ReadTypedNumber(text, value); }

MIRU_WindLoadParams MIRU_WindLoadParams::ForBeam(const TrussBeamLoadWind& current,
                                                 const TrussBeamLoadWind& reference) {
    MIRU_WindLoadParams p;
    p.current = BeamFields(current);
    p.reference = BeamFields(reference);
    p.Open();
    return p;
}

MIRU_WindLoadParams MIRU_WindLoadParams::ForColumn(const TrussColumnLoadWind& current,
                                                   const TrussColumnLoadWind& reference, int rectangular) {
    MIRU_WindLoadParams p;
    p.current = ColumnFields(current);
    p.reference = ColumnFields(reference);
    // Must be set before Open, which reads it to choose the starting text of the diagonal edits.
    p.diagonalDisabled = rectangular == 0;
    p.Open();
    return p;
}

std::vector<int> MIRU_WindLoadParams::ShapeFields() const {
    std::vector<int> fields{kShieldX, kShieldY, kShapeX, kShapeY};
    if (FieldCount() == kColumnFieldCount) fields.insert(fields.end(), {kDiagonalSingle, kDiagonalDouble});
    return fields;
}

std::wstring MIRU_WindLoadParams::OpeningReferenceText(int field) const {
    if (diagonalDisabled && IsDiagonal(field)) return kDisabledDiagonalText;
    return FormatCoefficient(At(reference, field));
}

void MIRU_WindLoadParams::Open() {
    shown.assign(current.size(), {});
    for (int f = 0; f < FieldCount(); ++f) {
        // The value recorded beside the text "1" is 1.0, so an OK with these edits unchanged puts
        // 1.0 into both diagonal fields, whatever the record held.
        if (diagonalDisabled && IsDiagonal(f))
            shown[f] = {1.0, kDisabledDiagonalText};
        else
            shown[f] = {current[f], FormatCoefficient(current[f])};
    }
}

std::wstring MIRU_WindLoadParams::ShowCurrent(int field) {
    if (field < 0 || field >= FieldCount()) return {};
    shown[field] = {current[field], FormatCoefficient(current[field])};
    return shown[field].text;
}

std::wstring MIRU_WindLoadParams::ShowReference(int field) {
    if (field < 0 || field >= FieldCount()) return {};
    const double value = At(reference, field);
    shown[field] = {value, FormatCoefficient(value)};
    return shown[field].text;
}

bool MIRU_WindLoadParams::ReadTexts(const std::vector<std::wstring>& texts, int& badField) {
    // The texts are read into a copy, and `current` is replaced only after the last field has
    // passed.
    std::vector<double> read = current;
    for (int f = 0; f < FieldCount(); ++f) {
        const std::wstring text = f < static_cast<int>(texts.size()) ? texts[f] : std::wstring();
        // Example: 0.12345 is shown as "0.123". If the edit still says "0.123", 0.12345 is kept;
        // if it says "0.5", the text is parsed and 0.5 is taken.
        if (text == shown[f].text) {
            read[f] = shown[f].value;
        } else if (!ParseCoefficient(text, read[f])) {
            badField = f;
            return false;
        }
    }
    current = read;
    return true;
}

TrussBeamLoadWind MIRU_WindLoadParams::BeamValues() const {
    return {At(current, 0), At(current, 1), At(current, 2), At(current, 3), At(current, 4)};
}

TrussColumnLoadWind MIRU_WindLoadParams::ColumnValues() const {
    return {At(current, 0), At(current, 1), At(current, 2), At(current, 3),
            At(current, 4), At(current, 5), At(current, 6)};
}

} // namespace miru::wind
