// The values of the two wind-load coefficient dialogs, without a window: the caller's current record
// and the reference record, field by field in record order (shielding X, shielding Y, shape X, shape Y,
// wind vibration, and for a lattice column the two diagonal-wind shape coefficients), what each current
// edit was last given, and what OK makes of the texts the user leaves in the edits.
//
// Every value is shown with three decimals. OK keeps the exact value behind a text that the user did not
// change, so that a coefficient such as 1.2345 survives an OK that only edits another field; a changed
// text must be a finite decimal number, else OK is refused and nothing is taken.
#pragma once

#include <string>
#include <vector>

#include "model/MIRU_TrussBeamRecords.h"
#include "model/MIRU_TrussColumnRecords.h"

namespace miru::wind {

// Record fields of a lattice column's seven values; a truss beam's five are the first five.
enum Field : int { kShieldX = 0, kShieldY, kShapeX, kShapeY, kVibration, kDiagonalSingle, kDiagonalDouble };

inline constexpr int kBeamFieldCount = 5;
inline constexpr int kColumnFieldCount = 7;
// The refusal of OK when a typed coefficient is no number.
inline constexpr const wchar_t* kBadCoefficient = L"参数不正确，请更改！";

// "%.3f".
std::wstring FormatCoefficient(double value);
// A typed coefficient: the whole text one finite number (ReadTypedNumber). False, with `value` untouched,
// for anything else.
bool ParseCoefficient(const std::wstring& text, double& value);

// What a current edit was last given by the dialog: the value and the text standing for it.
struct ShownCoefficient {
    double value = 0.0;
    std::wstring text;
};

struct MIRU_WindLoadParams {
    std::vector<double> current;         // the record being edited, one entry per field
    std::vector<double> reference;       // the caller's reference record, never changed
    std::vector<ShownCoefficient> shown; // per field, what its current edit was last given
    // A lattice column's dialog opened for a kind without diagonal-wind values (rectangular flag 0):
    // the two diagonal current edits are disabled and every diagonal edit opens with "1".
    bool diagonalDisabled = false;

    static MIRU_WindLoadParams ForBeam(const TrussBeamLoadWind& current, const TrussBeamLoadWind& reference);
    static MIRU_WindLoadParams ForColumn(const TrussColumnLoadWind& current,
                                         const TrussColumnLoadWind& reference, int rectangular);

    int FieldCount() const { return static_cast<int>(current.size()); }
    // The fields of the "体型系数" group (0 to 3, and 5 and 6 of a lattice column) and of the "风振系数"
    // group (4).
    std::vector<int> ShapeFields() const;
    static std::vector<int> VibrationFields() { return {kVibration}; }

    // The texts of the edits when the dialog opens, one per field.
    std::wstring OpeningReferenceText(int field) const;
    // The current edits start from the record (and "1" for the disabled diagonal values); `shown` follows.
    void Open();
    // "重置" and "同参考值": the value a current edit of the group is given, recorded in `shown`; the
    // returned text is what the edit shows. The records are not changed.
    std::wstring ShowCurrent(int field);
    std::wstring ShowReference(int field);

    // OK over the texts now in the current edits (one per field, in field order): every field whose text
    // is what the dialog last gave it keeps that exact value, every other field takes its typed number.
    // When a typed text is no number, the first such field is given in `badField`, false is returned and
    // `current` is left as it was.
    bool ReadTexts(const std::vector<std::wstring>& texts, int& badField);

    TrussBeamLoadWind BeamValues() const;
    TrussColumnLoadWind ColumnValues() const;
};

} // namespace miru::wind
