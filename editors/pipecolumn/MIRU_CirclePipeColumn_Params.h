// The values behind the pipe-column dialog: a working copy of one circular-pipe column, the rules that
// change it as the user edits, the write through the column's setters, the template file form and the
// preview drawing. The dialog only moves texts between its controls and this struct; tests drive the
// struct without a window.
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "kx.h"

class MIRU_CirclePipeColumn;

struct MIRU_CirclePipeColumnParams {
    std::string name;
    // Segment heights, bottom segment first (mm).
    std::vector<double> heights;
    // Embedded depth below ground, and the end brace's plan distances from the column axis at its foot
    // (bottom) and at its top (mm).
    double soil = 0.0;
    double braceBottom = 0.0;
    double braceTop = 0.0;
    bool hasBrace = true;
    // A ground-wire column on the top, and which one.
    bool hasExtra = false;
    KX_ID gclr;
    KX_ID columnSec;
    KX_ID braceSec;
    // One strut section per joint between two segments.
    std::vector<KX_ID> strutSecs;
    // Wind: shape coefficient and wind-vibration coefficient.
    double shape = 0.0;
    double vibration = 0.0;

    static MIRU_CirclePipeColumnParams FromObject(const MIRU_CirclePipeColumn& column);

    // The number of joints between `segments` segments (none for none).
    static std::size_t JointCount(std::size_t segments) { return segments == 0 ? 0 : segments - 1; }

    // A new segment count: every height 8000 and every strut the section "L70X6" (found or created).
    void SetSegmentCount(int count);
    // One strut section per joint: a short list is padded with "L70X6", a long one trimmed.
    void FitStrutSections();

    // The heights a column can be given: at least one, each at least 0.000001 mm.
    bool HeightsAccepted() const;
    // The values make a column that the preview can draw.
    bool CanDraw() const;

    // Writes every value through the column's setters in the dialog's order; a refused value keeps the
    // stored one. The ground-wire column is cleared when it is switched off.
    void SaveToObject(MIRU_CirclePipeColumn& column) const;

    // The template file form: {"MIRU_CPC": {...}}. The ground-wire column choice does not travel.
    void WriteTemplate(Json::Value& value) const;
    // Takes a template over when it has every required member with its type and at least one height;
    // otherwise false and nothing changes (no section is looked up or made either). Sections are found or
    // made by the section manager's rules; the strut list is then fitted to the joints.
    [[nodiscard]] bool ReadTemplate(const Json::Value& value);

    // Adds the preview lines and dimensions of these values into the current preview; `withGCLR` draws the
    // ground-wire column on the top. Nothing when the values cannot make a column.
    void DrawPreview(bool withGCLR) const;
};
