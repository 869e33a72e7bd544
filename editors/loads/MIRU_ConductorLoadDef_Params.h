// What the conductor-load definition dialog ("导线荷载定义") shows and writes, without a window: the seven
// load conditions of one load with H, R and V each, its deflection angle in degrees and its added weight,
// the cell table that ties them to the dialog's edit controls, the writes of one edited value into the
// load, the making of a new load and the template file (".ConductorLoad.config") of one load.
#pragma once

#include <json/value.h>

#include <array>
#include <string>

#include "kx.h"

namespace miru::cld {

// 0 a beam conductor load (导线), 1 a ground-wire load (地线).
enum LoadKind : int { kBeamLoad = 0, kGroundLoad = 1 };
// The three values of a condition.
enum Field : int { kH = 0, kR = 1, kV = 2 };

inline constexpr int kRowCount = 7;
// The edit control of every value cell: table rows 1 to 7 (D11k, D12k, D13k, D31k, D32k, D21k, D22k), each
// H, R, V. Rows 3 and 5 number their cells from right to left.
inline constexpr int kCellIds[kRowCount][3] = {
    {10307, 10308, 10309}, {10310, 10311, 10312}, {10315, 10314, 10313}, {10316, 10317, 10318},
    {10321, 10320, 10319}, {10322, 10323, 10324}, {10325, 10326, 10327}};
inline constexpr int kAngleCellId = 10262;
inline constexpr int kWeightCellId = 10263;
// Table row 3 and 4 (from 0) are the beam loads' own conditions D31k and D32k.
inline constexpr int kFirstBeamOnlyRow = 3;
inline constexpr int kLastBeamOnlyRow = 4;
// The template member suffix of every table row.
inline constexpr const char* kRowKeys[kRowCount] = {"D11k", "D12k", "D13k", "D31k", "D32k", "D21k", "D22k"};

inline constexpr const wchar_t* kTemplateFilter = L"(ConductorLoad.config)";
inline constexpr const wchar_t* kTemplatePattern = L"*.ConductorLoad.config";

// One load as the dialog shows it.
struct ConductorLoadValues {
    int kind = kBeamLoad;
    std::string name;
    // H, R, V per table row; V is used by D11k only and 0 elsewhere.
    std::array<std::array<double, 3>, kRowCount> values{};
    double angleDegrees = 0.0;
    double weight = 0.0;

    friend bool operator==(const ConductorLoadValues&, const ConductorLoadValues&) = default;
};

// "%.1f" of a value, as every cell shows it.
std::wstring CellText(double value);

// Whether a value cell takes input for the kind: V only in row 0, rows 3 and 4 only for a beam load.
bool IsCellUsed(int kind, int row, int field);
// The control id → (row, field) of a value cell; false for any other id.
bool CellOfControl(int id, int& row, int& field);

// The kind of a load id: kBeamLoad or kGroundLoad; -1 when it names neither class exactly.
int KindOfLoad(const KX_ID& load);
// Reads the load's name, records, angle (radians → degrees) and weight; false when it is no load.
bool LoadValues(const KX_ID& load, ConductorLoadValues& out);

// Writes one edited value into the load and nothing else, so that the values the user did not touch keep
// every digit: the record of the row gets the value in its field and keeps its label and its other two
// values. False, nothing written, for a cell the load's kind does not use or an id that is no load.
bool ApplyCell(const KX_ID& load, int row, int field, double value);
bool ApplyAngleDegrees(const KX_ID& load, double degrees);
bool ApplyWeight(const KX_ID& load, double weight);

// A new document load of the kind made from the values, with the kind's base name "导线荷载" or
// "地线荷载" made unique and the condition labels of the load tables; listed with the conductor-load
// manager. The values' own name is not used. The invalid id when the labels are not the ten expected or
// no object could be made.
KX_ID MakeLoad(const ConductorLoadValues& values);

// Whether some row of a listed hang-line program names the load on either side; such a load is not
// deleted, because its rows would name nothing afterwards.
bool IsLoadUsed(const KX_ID& load);

// The template file of one load: root member "BeamConductorLoad" or "GroundConductorLoad", whose keys are
// that name followed by LoadName, D11k (H, R, V), D12k, D13k, D31k and D32k (beam files only), D21k, D22k
// (H, R), Angle (degrees) and Weight.
Json::Value WriteTemplate(const ConductorLoadValues& values);
// Reads a file's root into `out` (kind, name, values; V 0 but for D11k). The beam member wins when both
// are there. False, `out` untouched, when a kind member, one of its members, or a number is missing, of
// the wrong type or not finite; an array of another length than the expected gives zeros for that row.
bool ReadTemplate(const Json::Value& root, ConductorLoadValues& out);

} // namespace miru::cld
