// The records of the truss beams: the per-node flags, the five wind-load factors, the per-panel web
// patterns of the triangular and rectangular kinds, and the exchange records in which the editors and the
// generators see one node or one panel together with its length.
//
// Texts: fields joined by ",", numbers in decimal. A reader takes a text of exactly the record's number
// of fields, each in its form (a flag "0" or "1", a code a decimal integer, a factor a finite number), and
// refuses any other (false, the record as it was).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

// One node of the panel layout.
struct TrussBeamNodeInfo {
    bool LeftHang = false;       // the node carries a left hang point
    bool RightHang = false;      // the node carries a right hang point
    bool VerticalHang = false;   // the node carries a vertical hang point
    bool BeHoriPole = false;     // a horizontal pole stands at the node
    bool BeVertPole = false;     // a vertical pole stands at the node
    std::int64_t InsideWebType = 0;  // kind of inner web member at the node

    TrussBeamNodeInfo() = default;
    TrussBeamNodeInfo(bool left, bool right, bool vertical, bool horiPole, bool vertPole, std::int64_t insideWeb)
        : LeftHang(left), RightHang(right), VerticalHang(vertical), BeHoriPole(horiPole), BeVertPole(vertPole),
          InsideWebType(insideWeb) {}

    // "1,0,0,1,1,2": the five flags as 0 or 1, then the inner web code.
    std::string ToText() const;
    // Six fields: the five flags as "0" or "1", then the code.
    bool FromText(const std::string& text);
    friend bool operator==(const TrussBeamNodeInfo&, const TrussBeamNodeInfo&) = default;
};

// A node's panel length (its "BeamSecLength" entry) with its node record.
struct TrussBeamSecLengthNodeInfo {
    double SecLen = 0.0;
    TrussBeamNodeInfo NodeInfo;

    TrussBeamSecLengthNodeInfo() = default;
    TrussBeamSecLengthNodeInfo(double secLen, const TrussBeamNodeInfo& nodeInfo) : SecLen(secLen), NodeInfo(nodeInfo) {}
    friend bool operator==(const TrussBeamSecLengthNodeInfo&, const TrussBeamSecLengthNodeInfo&) = default;
};

// The wind-load factors of a truss beam: shielding along X ("挡风系数 X向") and Y ("挡风系数 Y向"), shape
// coefficient along X ("体型系数 X向") and Y ("体型系数 Y向"), wind-vibration coefficient ("风振系数").
struct TrussBeamLoadWind {
    double ShieldX = 0.0;
    double ShieldY = 0.0;
    double ShapeX = 0.0;
    double ShapeY = 0.0;
    double Vibration = 0.0;

    TrussBeamLoadWind() = default;
    TrussBeamLoadWind(double shieldX, double shieldY, double shapeX, double shapeY, double vibration)
        : ShieldX(shieldX), ShieldY(shieldY), ShapeX(shapeX), ShapeY(shapeY), Vibration(vibration) {}

    // "%f,%f,%f,%f,%f".
    std::string ToText() const;
    // Five fields, each a finite number.
    bool FromText(const std::string& text);
    bool IsFinite() const {
        return std::isfinite(ShieldX) && std::isfinite(ShieldY) && std::isfinite(ShapeX) && std::isfinite(ShapeY) &&
               std::isfinite(Vibration);
    }
    friend bool operator==(const TrussBeamLoadWind&, const TrussBeamLoadWind&) = default;
};

// The web pattern codes of one panel of a triangular truss beam: the horizontal face (bottom of the
// upright kind, top of the inverted kind) and the two inclined side faces.
struct TrussBeamTriSectionInfo {
    std::int64_t HoriWebType = 0;
    std::int64_t VertFrontWebType = 0;
    std::int64_t VertBackWebType = 0;

    TrussBeamTriSectionInfo() = default;
    TrussBeamTriSectionInfo(std::int64_t hori, std::int64_t front, std::int64_t back)
        : HoriWebType(hori), VertFrontWebType(front), VertBackWebType(back) {}

    // "6,1,1".
    std::string ToText() const;
    // Three codes.
    bool FromText(const std::string& text);
    friend bool operator==(const TrussBeamTriSectionInfo&, const TrussBeamTriSectionInfo&) = default;
};

// A panel's length with the web patterns of a triangular kind.
struct TrussBeamTriSecLengthSectionInfo {
    double SecLen = 0.0;
    TrussBeamTriSectionInfo SectionInfo;

    TrussBeamTriSecLengthSectionInfo() = default;
    TrussBeamTriSecLengthSectionInfo(double secLen, const TrussBeamTriSectionInfo& info)
        : SecLen(secLen), SectionInfo(info) {}
    friend bool operator==(const TrussBeamTriSecLengthSectionInfo&, const TrussBeamTriSecLengthSectionInfo&) = default;
};

// The web pattern codes of one panel of the rectangular truss beam: top, bottom, front and back faces.
struct TrussBeamRectSectionInfo {
    std::int64_t HoriUpWebType = 0;
    std::int64_t HoriDownWebType = 0;
    std::int64_t VertFrontWebType = 0;
    std::int64_t VertBackWebType = 0;

    TrussBeamRectSectionInfo() = default;
    TrussBeamRectSectionInfo(std::int64_t up, std::int64_t down, std::int64_t front, std::int64_t back)
        : HoriUpWebType(up), HoriDownWebType(down), VertFrontWebType(front), VertBackWebType(back) {}

    // "6,6,1,1".
    std::string ToText() const;
    // Four codes.
    bool FromText(const std::string& text);
    friend bool operator==(const TrussBeamRectSectionInfo&, const TrussBeamRectSectionInfo&) = default;
};

// A panel's length with the web patterns of the rectangular kind.
struct TrussBeamRectSecLengthSectionInfo {
    double SecLen = 0.0;
    TrussBeamRectSectionInfo SectionInfo;

    TrussBeamRectSecLengthSectionInfo() = default;
    TrussBeamRectSecLengthSectionInfo(double secLen, const TrussBeamRectSectionInfo& info)
        : SecLen(secLen), SectionInfo(info) {}
    friend bool operator==(const TrussBeamRectSecLengthSectionInfo&, const TrussBeamRectSecLengthSectionInfo&) = default;
};
