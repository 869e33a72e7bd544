// What the five section kinds differ in, as data: their dimensions (member name = JSON key, display label,
// accessors), the characters their names are split at, and which name piece sets which dimension. The
// operations of the section classes are written once over these descriptions.
#pragma once

#include <cstddef>
#include <vector>

#include "sections/MIRU_Section.h"

namespace miru::sections {

template <class T> struct Dimension {
    const char* key;   // the registered member name, also the JSON key
    const char* label; // the definition dialog's label
    double (T::*get)() const;
    bool (T::*set)(const double&);
    bool (T::*check)(const double&) const; // whether the setter takes the value
};

// One accepted name form: the number of pieces and, per dimension in member order, the piece it takes.
struct NameForm {
    std::size_t pieces;
    std::vector<std::size_t> pieceOfDimension;
};

template <class T> struct Kind;

template <> struct Kind<MIRU_SectionAngle> {
    using T = MIRU_SectionAngle;
    static inline const std::vector<Dimension<T>> dimensions = {
        {"LegLength", "水平肢宽", &T::GetLegLength, &T::SetLegLength, &T::CheckLegLength},
        {"LegHeight", "垂直肢宽", &T::GetLegHeight, &T::SetLegHeight, &T::CheckLegHeight},
        {"LegHThickness", "水平肢厚", &T::GetLegHThickness, &T::SetLegHThickness, &T::CheckLegHThickness},
        {"LegVThickness", "垂直肢厚", &T::GetLegVThickness, &T::SetLegVThickness, &T::CheckLegVThickness},
    };
    static constexpr const char* separators = "LXxXxXx";
    // "L70X6": one leg width and one thickness for both legs; "L100X80X8X7": each given.
    static inline const std::vector<NameForm> forms = {{2, {0, 0, 1, 1}}, {4, {0, 1, 2, 3}}};
};

template <> struct Kind<MIRU_SectionBox> {
    using T = MIRU_SectionBox;
    static inline const std::vector<Dimension<T>> dimensions = {
        {"BoxWidth", "宽度", &T::GetBoxWidth, &T::SetBoxWidth, &T::CheckBoxWidth},
        {"BoxHeight", "高度", &T::GetBoxHeight, &T::SetBoxHeight, &T::CheckBoxHeight},
        {"BoxThickness", "厚度", &T::GetBoxThickness, &T::SetBoxThickness, &T::CheckBoxThickness},
    };
    static constexpr const char* separators = "BXxXx";
    static inline const std::vector<NameForm> forms = {{3, {0, 1, 2}}};
};

template <> struct Kind<MIRU_SectionRectangle> {
    using T = MIRU_SectionRectangle;
    static inline const std::vector<Dimension<T>> dimensions = {
        {"BoxWidth", "宽度", &T::GetBoxWidth, &T::SetBoxWidth, &T::CheckBoxWidth},
        {"BoxHeight", "高度", &T::GetBoxHeight, &T::SetBoxHeight, &T::CheckBoxHeight},
    };
    static constexpr const char* separators = "BXx";
    static inline const std::vector<NameForm> forms = {{2, {0, 1}}};
};

template <> struct Kind<MIRU_SectionCirclePipe> {
    using T = MIRU_SectionCirclePipe;
    static inline const std::vector<Dimension<T>> dimensions = {
        {"Diameter", "直径", &T::GetDiameter, &T::SetDiameter, &T::CheckDiameter},
        {"Thickness", "厚度", &T::GetThickness, &T::SetThickness, &T::CheckThickness},
    };
    static constexpr const char* separators = "DXx";
    static inline const std::vector<NameForm> forms = {{2, {0, 1}}};
};

template <> struct Kind<MIRU_SectionCircleSolid> {
    using T = MIRU_SectionCircleSolid;
    static inline const std::vector<Dimension<T>> dimensions = {
        {"Diameter", "直径", &T::GetDiameter, &T::SetDiameter, &T::CheckDiameter},
    };
    static constexpr const char* separators = "D";
    static inline const std::vector<NameForm> forms = {{1, {0}}};
};

} // namespace miru::sections
