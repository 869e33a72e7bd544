// The values behind the A-frame column dialog: a working copy of one A-frame column, the rules that
// change it as the user edits, the write through the column's setters, the template file form and the
// preview drawing. The dialog only moves texts between its controls and this struct; tests drive the
// struct without a window.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "kx.h"

class MIRU_AColumn;

struct MIRU_AColumnParams {
    std::string name;
    // Segment heights, bottom segment first (mm).
    std::vector<double> heights;
    // Top width and root opening of the legs, soil cover depth, end-brace top and bottom widths (mm).
    double topWidth = 0.0;
    double rootOpening = 0.0;
    double soil = 0.0;
    double braceTop = 0.0;
    double braceBottom = 0.0;
    bool hasBrace = true;
    // A ground-wire column on the top, and which one; the fire wall the column stands on (none: invalid).
    bool hasExtra = false;
    KX_ID gclr;
    KX_ID fireWall;
    KX_ID columnSec;
    KX_ID braceSec;
    // One main and one secondary diaphragm section per joint between two segments.
    std::vector<KX_ID> mainSecs;
    std::vector<KX_ID> subSecs;
    // Wind: shape coefficient and wind-vibration coefficient.
    double shape = 0.0;
    double vibration = 0.0;

    static MIRU_AColumnParams FromObject(const MIRU_AColumn& column);

    // The number of joints between `segments` segments (none for none).
    static std::size_t JointCount(std::size_t segments) { return segments == 0 ? 0 : segments - 1; }

    // A new segment count: every height 8000, every main diaphragm "D325X16.0" and every secondary one
    // "L70X6" (found or created).
    void SetSegmentCount(int count);
    // One main and one secondary diaphragm per joint: short lists are padded with the defaults, long
    // ones trimmed, and an entry that names no section takes the default.
    void FitDiaphragmSections();

    // The heights a column can be given: at least one, each at least 0.000001 mm.
    bool HeightsAccepted() const;
    // The values (and the attached fire wall) make a column that the preview can draw.
    bool CanDraw() const;

    // Writes every value through the column's setters in the dialog's order; a refused value keeps the
    // stored one. The ground-wire column is cleared when it is switched off, the fire wall when none is
    // chosen.
    void SaveToObject(MIRU_AColumn& column) const;

    // The template file form: {"MIRU_AColumn": {...}}. Neither the ground-wire column nor the fire wall
    // travels.
    void WriteTemplate(Json::Value& value) const;
    // Takes a template over when it has every required member with its type and at least one height;
    // otherwise false and nothing changes (no section is looked up or made either). The diaphragm lists
    // are then fitted to the joints.
    [[nodiscard]] bool ReadTemplate(const Json::Value& value);

    // Adds the preview lines and dimensions into the current preview: the fire wall, the legs with their
    // diaphragms, the end brace and, with `withGCLR`, the ground-wire column on the top. Nothing when the
    // values cannot make a column.
    void DrawPreview(bool withGCLR) const;
};
