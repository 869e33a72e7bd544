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
    // of the class (present and of its JSON type, each dimension one its setter takes); otherwise it
    // returns false and changes nothing. The name
    // read is made unique against the manager's names; ParseName is not called.
    virtual bool FromJson(const Json::Value&) { return true; }
    // Writes the keys under v[class name], replacing those keys and keeping other members of v. False,
    // writing nothing, when v is neither null nor an object.
    virtual bool ToJson(Json::Value&) const { return true; }

    // The name itself when no listed section name equals it; otherwise the name with "_" and n + 1 appended,
    // made unique again, where n is the decimal value of the last "_" piece when that is a number, else 0.
    static std::string MakeUniqueName(const std::string& name);
};

// What the five kinds share, written once over each kind's description of its dimensions and name forms
// (sections/MIRU_SectionKinds.h). T is the kind's own class.
template <class T> class MIRU_SectionKind : public MIRU_SectionBase {
public:
    // `other` is of the same class, each dimension within 0.000001, and the base test holds.
    bool IsSame(KX_ID other) const override;
    void ParseName() override;
    std::vector<SectionDisplayValue> GetDisplayValues() const override;
    bool FromJson(const Json::Value& v) override;
    bool ToJson(Json::Value& v) const override;

private:
    const T& Self() const { return static_cast<const T&>(*this); }
    T& Self() { return static_cast<T&>(*this); }
};

#define MIRU_SectionAngle_MEMBERS(M)                                                                         \
    M(CHECKED, double, LegLength, IsSectionDimensionValid)                                                   \
    M(CHECKED, double, LegHeight, IsSectionDimensionValid)                                                   \
    M(CHECKED, double, LegHThickness, IsSectionDimensionValid)                                               \
    M(CHECKED, double, LegVThickness, IsSectionDimensionValid)

// Equal or unequal angle: LegLength the horizontal leg width, LegHeight the vertical one, and their
// thicknesses. Names: "L70X6" gives 70, 70, 6, 6; "L100X80X8X7" gives 100, 80, 8, 7.
class MIRU_SectionAngle : public MIRU_SectionKind<MIRU_SectionAngle> {
    MIRU_OBJECT_CLASS(MIRU_SectionAngle, MIRU_SectionBase, 1102, true)
    MIRU_MEMBERS(MIRU_SectionAngle_MEMBERS)

public:
    double Area() const override;
    double Width() const override { return m_LegLength; }
    double Height() const override { return m_LegHeight; }
};

#define MIRU_SectionBox_MEMBERS(M)                                                                           \
    M(CHECKED, double, BoxWidth, IsSectionDimensionValid)                                                    \
    M(CHECKED, double, BoxHeight, IsSectionDimensionValid)                                                   \
    M(CHECKED, double, BoxThickness, IsSectionDimensionValid)

// Rectangular hollow section: width, height and wall. Names: "B200X100X6".
class MIRU_SectionBox : public MIRU_SectionKind<MIRU_SectionBox> {
    MIRU_OBJECT_CLASS(MIRU_SectionBox, MIRU_SectionBase, 1103, true)
    MIRU_MEMBERS(MIRU_SectionBox_MEMBERS)

public:
    double Area() const override;
    double Width() const override { return m_BoxWidth; }
    double Height() const override { return m_BoxHeight; }
};

#define MIRU_SectionCirclePipe_MEMBERS(M)                                                                    \
    M(CHECKED, double, Diameter, IsSectionDimensionValid)                                                    \
    M(CHECKED, double, Thickness, IsSectionDimensionValid)

// Circular hollow pipe: outer diameter and wall. Names: "D325X16.0".
class MIRU_SectionCirclePipe : public MIRU_SectionKind<MIRU_SectionCirclePipe> {
    MIRU_OBJECT_CLASS(MIRU_SectionCirclePipe, MIRU_SectionBase, 1104, true)
    MIRU_MEMBERS(MIRU_SectionCirclePipe_MEMBERS)

public:
    // Diameter - 2 × Thickness.
    double GetInnerDiameter() const { return m_Diameter - 2.0 * m_Thickness; }

    double Area() const override;
    double Width() const override { return m_Diameter; }
    double Height() const override { return m_Diameter; }
};

#define MIRU_SectionCircleSolid_MEMBERS(M) M(CHECKED, double, Diameter, IsSectionDimensionValid)

// Solid round bar. Names: "D20".
class MIRU_SectionCircleSolid : public MIRU_SectionKind<MIRU_SectionCircleSolid> {
    MIRU_OBJECT_CLASS(MIRU_SectionCircleSolid, MIRU_SectionBase, 1105, true)
    MIRU_MEMBERS(MIRU_SectionCircleSolid_MEMBERS)

public:
    double Area() const override;
    double Width() const override { return m_Diameter; }
    double Height() const override { return m_Diameter; }
};

#define MIRU_SectionRectangle_MEMBERS(M)                                                                     \
    M(CHECKED, double, BoxWidth, IsSectionDimensionValid)                                                    \
    M(CHECKED, double, BoxHeight, IsSectionDimensionValid)

// Solid rectangle (concrete members): width and height. Names: "600X600", "B300X500".
class MIRU_SectionRectangle : public MIRU_SectionKind<MIRU_SectionRectangle> {
    MIRU_OBJECT_CLASS(MIRU_SectionRectangle, MIRU_SectionBase, 1106, true)
    MIRU_MEMBERS(MIRU_SectionRectangle_MEMBERS)

public:
    double Area() const override;
    double Width() const override { return m_BoxWidth; }
    double Height() const override { return m_BoxHeight; }
};

// Defined once, in sections/MIRU_SectionKind.cpp.
extern template class MIRU_SectionKind<MIRU_SectionAngle>;
extern template class MIRU_SectionKind<MIRU_SectionBox>;
extern template class MIRU_SectionKind<MIRU_SectionCirclePipe>;
extern template class MIRU_SectionKind<MIRU_SectionCircleSolid>;
extern template class MIRU_SectionKind<MIRU_SectionRectangle>;
