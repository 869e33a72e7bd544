#include "sections/MIRU_Section.h"

#include "sections/MIRU_SectionKinds.h"

namespace {

using miru::sections::Kind;

constexpr double kSameTolerance = 0.000001;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kPi = 3.141592653589793;

// Same class, every dimension within the tolerance in member order, then the base test of origin.
template <class T> bool SameAs(const T& self, KX_ID other) {
    MIRU_ObjPtr<T> that(other);
    if (!that.Ptr()) return false;
    for (const auto& dimension : Kind<T>::dimensions)
        if (!IsNearZero((self.*dimension.get)() - (that.Ptr()->*dimension.get)(), kSameTolerance))
            return false;
    return self.MIRU_SectionBase::IsSame(other);
}

} // namespace

bool MIRU_SectionBase::IsSame(KX_ID other) const {
    MIRU_ObjPtr<MIRU_SectionBase> that(other);
    return that.Ptr() && that->GetBeUser() == m_BeUser;
}

bool MIRU_SectionAngle::IsSame(KX_ID other) const {
    return SameAs(*this, other);
}
bool MIRU_SectionBox::IsSame(KX_ID other) const {
    return SameAs(*this, other);
}
bool MIRU_SectionCirclePipe::IsSame(KX_ID other) const {
    return SameAs(*this, other);
}
bool MIRU_SectionCircleSolid::IsSame(KX_ID other) const {
    return SameAs(*this, other);
}
bool MIRU_SectionRectangle::IsSame(KX_ID other) const {
    return SameAs(*this, other);
}

double MIRU_SectionAngle::Area() const {
    return m_LegLength * m_LegHThickness + (m_LegHeight - m_LegHThickness) * m_LegVThickness;
}

double MIRU_SectionBox::Area() const {
    return m_BoxWidth * m_BoxHeight -
           (m_BoxWidth - 2.0 * m_BoxThickness) * (m_BoxHeight - 2.0 * m_BoxThickness);
}

double MIRU_SectionRectangle::Area() const {
    return m_BoxWidth * m_BoxHeight;
}

double MIRU_SectionCirclePipe::Area() const {
    const double d = GetInnerDiameter();
    return kQuarterPi * m_Diameter * m_Diameter - kQuarterPi * d * d;
}

double MIRU_SectionCircleSolid::Area() const {
    return 0.25 * m_Diameter * m_Diameter * kPi;
}
