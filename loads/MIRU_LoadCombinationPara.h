// The document's switches of the standard load combinations: which wind and earthquake directions, which
// self-weight factors, the installation season and whether installation and maintenance combinations are
// made. One object per document, found or made by MIRU_LoadCombinationParaMgr.
#pragma once

#include <string>

#include "core/MIRU_Object.h"
#include "kx.h"

#define MIRU_LoadCombinationPara_MEMBERS(M)                                                                  \
    M(VALUE, bool, BeCombineWindX, )                                                                         \
    M(VALUE, bool, BeCombineWindY, )                                                                         \
    M(VALUE, bool, BeCombineWinter, )                                                                        \
    M(VALUE, bool, BeCombineEarthX, )                                                                        \
    M(VALUE, bool, BeCombineEarthY, )                                                                        \
    M(VALUE, bool, BeCombineEarthZ, )                                                                        \
    M(VALUE, bool, BeCombineConstruction, )                                                                  \
    M(VALUE, bool, BeCombineFix, )                                                                           \
    M(VALUE, bool, BeCombineSWBeneficial, )                                                                  \
    M(VALUE, bool, BeCombineSWDisadvantage, )

class MIRU_LoadCombinationPara : public MIRU_Object {
    MIRU_OBJECT_CLASS(MIRU_LoadCombinationPara, MIRU_Object, 1501, true)
    MIRU_MEMBERS(MIRU_LoadCombinationPara_MEMBERS)

public:
    MIRU_LoadCombinationPara() = default;
    ~MIRU_LoadCombinationPara() override = default;

    // Every switch on except the winter installation season (BeCombineWinter) and the Z earthquake.
    void SetDefaults();

    // The two self-weight switches together: at least one of them stays on, since every combination
    // needs a self-weight factor. Refused (false, both kept) when both would be off.
    [[nodiscard]] bool SetSelfWeightPair(bool beneficial, bool disadvantage);
};

// The id that a text written by KX_ID::ToAStr names; the invalid id for any other text.
KX_ID TextToId(const std::string& text);
