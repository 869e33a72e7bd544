// Conductor loads: the forces that the conductors hung from a beam (导线) or the ground wire of a
// ground-wire column (地线) put on one hang point, one record per load condition. MIRU_ConductorLoad holds
// what both kinds share; MIRU_BeamConductorLoad adds the two maintenance conditions D31k and D32k.
// The objects belong to the document; MIRU_ConductorLoadMgr lists them.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/MIRU_Object.h"
#include "kx.h"

// The record of one load condition: the condition's label and the horizontal tension H, vertical load R
// and lateral wind load V in kN. Text "label,H,R,V" with six decimals per number.
class ConductorLoadCoef {
public:
    ConductorLoadCoef() = default;
    ConductorLoadCoef(std::string label, double h, double r, double v)
        : m_label(std::move(label)), m_h(h), m_r(r), m_v(v) {}

    void SetCaseLabel(const std::string& label) { m_label = label; }
    void SetValues(double h, double r, double v) {
        m_h = h;
        m_r = r;
        m_v = v;
    }
    std::string GetCaseLabel() const { return m_label; }
    double GetHorizontalTension() const { return m_h; }
    double GetVerticalLoad() const { return m_r; }
    double GetLateralWindLoad() const { return m_v; }

    std::string ToText() const;
    // Four pieces at ",": the label (may be empty), then H, R and V, each a finite number. Any other text
    // is refused (false) and leaves the record as it was.
    bool FromText(const std::string& text);
    bool IsFinite() const { return std::isfinite(m_h) && std::isfinite(m_r) && std::isfinite(m_v); }

    friend bool operator==(const ConductorLoadCoef&, const ConductorLoadCoef&) = default;

private:
    std::string m_label;
    double m_h = 0.0;
    double m_r = 0.0;
    double m_v = 0.0;
};

#define MIRU_ConductorLoad_MEMBERS(M)                                                                        \
    M(VALUE, std::string, LoadName, )                                                                        \
    M(CHECKED, double, LineAngle, AcceptAny)                                                                 \
    M(CHECKED, double, AddedWeight, AcceptAny)                                                               \
    M(VALUE, ConductorLoadCoef, D11k, )                                                                      \
    M(VALUE, ConductorLoadCoef, D12k, )                                                                      \
    M(VALUE, ConductorLoadCoef, D13k, )                                                                      \
    M(VALUE, ConductorLoadCoef, D21k, )                                                                      \
    M(VALUE, ConductorLoadCoef, D22k, )

class MIRU_ConductorLoad : public MIRU_Object {
    MIRU_OBJECT_CLASS(MIRU_ConductorLoad, MIRU_Object, 1201, false)

    // The conductor deflection angle and the added weight take every value.
    static bool AcceptAny(double) { return true; }

    MIRU_MEMBERS(MIRU_ConductorLoad_MEMBERS)

public:
    MIRU_ConductorLoad() = default;
    ~MIRU_ConductorLoad() override = default;

    // From another conductor load: the name "Copy_" + its name, unique among the loads of this object's
    // class, then its angle, added weight and the five common records. Nothing when the source is no load.
    virtual void CopyFrom(const KX_ID& source);
    // The deflection angle 5 degrees (in radians) and the added weight 2.0 kN. The flag is the
    // subclasses': whether to give the load its unique default name.
    virtual void InitDefault(bool unique_name);
    // The record of the first tested condition whose label contains the case name ("D12k" and
    // "最大覆冰D12k" both find D12k); the empty record when none does. Tests D11k, D12k, D13k, D21k, D22k.
    virtual ConductorLoadCoef FindCoefByCase(const std::string& name);

    static constexpr double kDefaultLineAngle = 0.08726646259971647;
    static constexpr double kDefaultAddedWeight = 2.0;

protected:
    // A condition position of ConductorConditionLabels and the record it selects.
    struct PositionRecord {
        std::size_t position;
        const ConductorLoadCoef* record;
    };
    // FindCoefByCase over the given positions, in order. The manager is obtained first, so it exists
    // afterwards; with a label table of another size, the empty record.
    static ConductorLoadCoef FindAmong(const std::string& name, std::initializer_list<PositionRecord> tested);
    // A default record: the label of the condition position and the three values.
    static ConductorLoadCoef DefaultRecord(std::size_t position, double h, double r, double v);
    // The values H, R, V of a default record.
    struct DefaultValues {
        double h, r, v;
    };
    // The defaults both kinds share: with the flag, the name made unique among the loads of exactly this
    // object's class; the base's defaults; then D11k, D12k, D13k, D21k and D22k with their condition
    // labels and the given values, in that order.
    void InitCommonDefaults(bool unique_name, const std::string& name, const std::array<DefaultValues, 5>& values);
};

#define MIRU_BeamConductorLoad_MEMBERS(M)                                                                    \
    M(VALUE, ConductorLoadCoef, D32k, )                                                                      \
    M(VALUE, ConductorLoadCoef, D31k, )

// The load of a beam's conductors. Adds the maintenance conditions: three phases (D31k) and one phase
// (D32k) with workers.
class MIRU_BeamConductorLoad : public MIRU_ConductorLoad {
    MIRU_OBJECT_CLASS(MIRU_BeamConductorLoad, MIRU_ConductorLoad, 1202, true)
    MIRU_MEMBERS(MIRU_BeamConductorLoad_MEMBERS)

public:
    MIRU_BeamConductorLoad() = default;
    ~MIRU_BeamConductorLoad() override = default;

    // The base's copy, then D31k and D32k when the source is a beam load.
    void CopyFrom(const KX_ID& source) override;
    // With the flag, the name "导线荷载" made unique among beam loads; the base's defaults; the default
    // records D11k, D12k, D13k, D21k, D22k, D31k, D32k.
    void InitDefault(bool unique_name) override;
    // Tests D11k, D12k, D13k, D31k, D32k, D21k, D22k.
    ConductorLoadCoef FindCoefByCase(const std::string& name) override;
};

// The load of a ground wire. No members of its own.
class MIRU_GroundConductorLoad : public MIRU_ConductorLoad {
    MIRU_OBJECT_CLASS(MIRU_GroundConductorLoad, MIRU_ConductorLoad, 1203, true)

public:
    MIRU_GroundConductorLoad() = default;
    ~MIRU_GroundConductorLoad() override = default;

    void CopyFrom(const KX_ID& source) override;
    // With the flag, the name "地线荷载" made unique among ground loads; the base's defaults; the default
    // records D11k, D12k, D13k, D21k, D22k.
    void InitDefault(bool unique_name) override;
};
