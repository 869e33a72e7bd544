// The section objects that members of a generated frame refer to: an abstract base and five kinds.
//
// Library sections carry the name of a host library entry ("L70X6", "D325X16.0") and take their dimensions
// from it (ParseName, BeUser false); user sections are defined by the user (BeUser true). Sections are
// document objects owned by the document; components and the section manager keep their ids only.
//
// Every dimension (mm) passes its setter when it is not 0 and is less than 1000000; NaN is refused.
// Negative values pass the setter (the definition dialog refuses them for typed input).
#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "core/MIRU_Object.h"

// One line of the definition dialog's value list: a label ("水平肢宽") and the value of that dimension.
struct SectionDisplayValue {
    std::string label;
    double value = 0.0;
    friend bool operator==(const SectionDisplayValue&, const SectionDisplayValue&) = default;
};

// The dimension check shared by every dimension of every kind.
inline bool IsSectionDimensionValid(double v) {
    return v != 0.0 && v < 1000000.0;
}

#define MIRU_SectionBase_MEMBERS(M)                                                                          \
    M(VALUE, std::string, SectionName, )                                                                     \
    M(VALUE, bool, BeUser, )

class MIRU_SectionBase : public MIRU_Object {
    MIRU_OBJECT_CLASS(MIRU_SectionBase, MIRU_Object, 1101, false)
    MIRU_MEMBERS(MIRU_SectionBase_MEMBERS)

public:
    MIRU_SectionBase() = default;
    ~MIRU_SectionBase() override = default;

    // Same dimensions (each within 0.000001) and the same origin (BeUser); the name is not compared. The
    // base compares BeUser only, and is false when `other` is no section.
    virtual bool IsSame(KX_ID other) const;
    // mm² and mm; 0 for the base.
    virtual double Area() const { return 0.0; }
    virtual double Width() const { return 0.0; }
    virtual double Height() const { return 0.0; }
    // Sets the dimensions of a library section from its name; nothing for a user section, for a name of
    // another piece count, or for a piece that does not begin with a number. Refused values keep the old one.
    virtual void ParseName() {}
    // The labels and values the definition dialog shows, in member order.
    virtual std::vector<SectionDisplayValue> GetDisplayValues() const { return {}; }
    // The JSON form {"<class name>": {"SectionName", "BeUser", dimensions...}}. FromJson needs every key
    // of the class (present and of its JSON type); otherwise it returns false and changes nothing. The name
    // read is made unique against the manager's names; ParseName is not called.
    virtual bool FromJson(const Json::Value& v);
    // Writes the keys under v[class name], replacing those keys and keeping other members of v. False,
    // writing nothing, when v is neither null nor an object.
    virtual bool ToJson(Json::Value& v) const;

    // The name itself when no listed section name equals it; otherwise the name with "_" and n + 1 appended,
    // made unique again, where n is the decimal value of the last "_" piece when that is a number, else 0.
    static std::string MakeUniqueName(const std::string& name);
};

#define MIRU_SectionAngle_MEMBERS(M)                                                                         \
    M(CHECKED, double, LegLength, IsSectionDimensionValid)                                                   \
    M(CHECKED, double, LegHeight, IsSectionDimensionValid)                                                   \
    M(CHECKED, double, LegHThickness, IsSectionDimensionValid)                                               \
    M(CHECKED, double, LegVThickness, IsSectionDimensionValid)

// Equal or unequal angle: LegLength the horizontal leg width, LegHeight the vertical one, and their
// thicknesses.
class MIRU_SectionAngle : public MIRU_SectionBase {
    MIRU_OBJECT_CLASS(MIRU_SectionAngle, MIRU_SectionBase, 1102, true)
    MIRU_MEMBERS(MIRU_SectionAngle_MEMBERS)

public:
    bool IsSame(KX_ID other) const override;
    double Area() const override;
    double Width() const override { return m_LegLength; }
    double Height() const override { return m_LegHeight; }
    // "L70X6" gives 70, 70, 6, 6; "L100X80X8X7" gives 100, 80, 8, 7.
    void ParseName() override;
    std::vector<SectionDisplayValue> GetDisplayValues() const override;
    bool FromJson(const Json::Value& v) override;
    bool ToJson(Json::Value& v) const override;
};

#define MIRU_SectionBox_MEMBERS(M)                                                                           \
    M(CHECKED, double, BoxWidth, IsSectionDimensionValid)                                                    \
    M(CHECKED, double, BoxHeight, IsSectionDimensionValid)                                                   \
    M(CHECKED, double, BoxThickness, IsSectionDimensionValid)

// Rectangular hollow section: width, height and wall.
class MIRU_SectionBox : public MIRU_SectionBase {
    MIRU_OBJECT_CLASS(MIRU_SectionBox, MIRU_SectionBase, 1103, true)
    MIRU_MEMBERS(MIRU_SectionBox_MEMBERS)

public:
    bool IsSame(KX_ID other) const override;
    double Area() const override;
    double Width() const override { return m_BoxWidth; }
    double Height() const override { return m_BoxHeight; }
    // "B200X100X6" gives 200, 100, 6.
    void ParseName() override;
    std::vector<SectionDisplayValue> GetDisplayValues() const override;
    bool FromJson(const Json::Value& v) override;
    bool ToJson(Json::Value& v) const override;
};

#define MIRU_SectionCirclePipe_MEMBERS(M)                                                                    \
    M(CHECKED, double, Diameter, IsSectionDimensionValid)                                                    \
    M(CHECKED, double, Thickness, IsSectionDimensionValid)

// Circular hollow pipe: outer diameter and wall.
class MIRU_SectionCirclePipe : public MIRU_SectionBase {
    MIRU_OBJECT_CLASS(MIRU_SectionCirclePipe, MIRU_SectionBase, 1104, true)
    MIRU_MEMBERS(MIRU_SectionCirclePipe_MEMBERS)

public:
    // Diameter - 2 × Thickness.
    double GetInnerDiameter() const { return m_Diameter - 2.0 * m_Thickness; }

    bool IsSame(KX_ID other) const override;
    double Area() const override;
    double Width() const override { return m_Diameter; }
    double Height() const override { return m_Diameter; }
    // "D325X16.0" gives 325, 16.
    void ParseName() override;
    std::vector<SectionDisplayValue> GetDisplayValues() const override;
    bool FromJson(const Json::Value& v) override;
    bool ToJson(Json::Value& v) const override;
};

#define MIRU_SectionCircleSolid_MEMBERS(M) M(CHECKED, double, Diameter, IsSectionDimensionValid)

// Solid round bar.
class MIRU_SectionCircleSolid : public MIRU_SectionBase {
    MIRU_OBJECT_CLASS(MIRU_SectionCircleSolid, MIRU_SectionBase, 1105, true)
    MIRU_MEMBERS(MIRU_SectionCircleSolid_MEMBERS)

public:
    bool IsSame(KX_ID other) const override;
    double Area() const override;
    double Width() const override { return m_Diameter; }
    double Height() const override { return m_Diameter; }
    // "D20" gives 20.
    void ParseName() override;
    std::vector<SectionDisplayValue> GetDisplayValues() const override;
    bool FromJson(const Json::Value& v) override;
    bool ToJson(Json::Value& v) const override;
};

#define MIRU_SectionRectangle_MEMBERS(M)                                                                     \
    M(CHECKED, double, BoxWidth, IsSectionDimensionValid)                                                    \
    M(CHECKED, double, BoxHeight, IsSectionDimensionValid)

// Solid rectangle (concrete members): width and height.
class MIRU_SectionRectangle : public MIRU_SectionBase {
    MIRU_OBJECT_CLASS(MIRU_SectionRectangle, MIRU_SectionBase, 1106, true)
    MIRU_MEMBERS(MIRU_SectionRectangle_MEMBERS)

public:
    bool IsSame(KX_ID other) const override;
    double Area() const override;
    double Width() const override { return m_BoxWidth; }
    double Height() const override { return m_BoxHeight; }
    // "600X600" and "B300X500" give width and height.
    void ParseName() override;
    std::vector<SectionDisplayValue> GetDisplayValues() const override;
    bool FromJson(const Json::Value& v) override;
    bool ToJson(Json::Value& v) const override;
};
