// The values behind the pipe ground-wire column dialog: a working copy of one MIRU_GCLR_CP, the rules that
// change it as the user edits (ground-wire part on and off, its height, the rod segment count, the
// hang-line programs), the write through the column's setters, the template file ".miru_gclr_cp.config"
// and the preview drawing. The dialog only moves texts between its controls and this struct; tests drive
// the struct without a window.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "editors/gclr/MIRU_GCLRLatticePrograms.h"
#include "kx.h"

class MIRU_GCLR_CP;

struct MIRU_GCLR_CP_Params {
    std::string name;
    // Wind: wind-vibration and shape coefficient.
    double vibration = 0.0;
    double shape = 0.0;
    // The ground-wire part and its height (mm).
    bool groundColumn = false;
    double height = 0.0;
    bool single = false;
    // Rod segment lengths, bottom first (mm), and the count the drop-down shows.
    std::vector<double> lengths;
    int segmentCount = 0;
    KX_ID columnSec;
    // One section per rod segment.
    std::vector<KX_ID> rodSecs;
    // The program records, and the rows the hang-line grid shows.
    miru::gclrprograms::List programs;
    std::vector<GCLRHangLineRow> rows;
    // The plan directions the rows offer (degrees).
    std::vector<double> directions;

    // The column's values; with its ground-wire part on, its programs and the rows of the first one.
    static MIRU_GCLR_CP_Params FromObject(const MIRU_GCLR_CP& column);

    std::vector<std::string> ProgramNames() const { return miru::gclrprograms::Names(programs); }
    std::vector<GCLRHangLineRow> RowsFor(const std::string& programName) const {
        return miru::gclrprograms::RowsFor(programs, programName, height, directions);
    }

    // "地线柱" on: height 3000 and, without a listed program, one unused row per direction; off: height
    // 0, the loaded programs emptied (OK destroys them), the added ones dropped, no rows.
    void SwitchGroundColumn(bool on);
    // A new ground-wire height: every shown row and every program row takes it.
    void SetHeight(double value);
    // A new rod segment count: every length 3000 and every section "D194X12.0" (found or created).
    void SetSegmentCount(int count);
    // One rod section per length: a short list is padded, and an entry that names no section replaced,
    // with "D194X12.0"; a long one trimmed.
    void FitRodSections();

    // The warning that refuses OK, or "" when the values can be saved: a column needs one of its parts,
    // and every number must be one the column takes.
    std::wstring Refusal() const;
    // Writes every value through the column's setters and stores the programs (programs added in the
    // editor are made now); the shown rows count for a single program.
    void SaveToObject(MIRU_GCLR_CP& column) const;

    // The template file form: {"MIRU_GCLR_CP": {...}}.
    void WriteTemplate(Json::Value& value) const;
    // Takes a template over when it has every required member with its type; otherwise false and nothing
    // changes (no section is looked up or made either). `current` programs named in the file keep their
    // objects; programs the file does not name are no longer held.
    [[nodiscard]] bool ReadTemplate(const Json::Value& value);

    // Adds the preview lines and dimensions into the current preview: the ground-wire part, an arrow per
    // hang point of the shown rows, the rod and the two height dimensions. Nothing when a rod length is
    // below 0.000001 mm.
    void DrawPreview() const;
};
