/*
 * Fills the combination switches with their defaults, changes the self-weight pair under one
 * check, and turns id text back into an id.
 */
#include "loads/MIRU_LoadCombinationPara.h"

#include "core/MIRU_TextCodec.h"

void MIRU_LoadCombinationPara::SetDefaults() {
    SetBeCombineWindX(true);
    SetBeCombineWindY(true);
    SetBeCombineWinter(false);
    SetBeCombineEarthX(true);
    SetBeCombineEarthY(true);
    SetBeCombineEarthZ(false);
    SetBeCombineConstruction(true);
    SetBeCombineFix(true);
    SetBeCombineSWBeneficial(true);
    SetBeCombineSWDisadvantage(true);
}

bool MIRU_LoadCombinationPara::SetSelfWeightPair(bool beneficial, bool disadvantage) {
    // Tested before either setter runs; with both off, the generators that loop over the
    // self-weight factors would return no rows.
    if (!beneficial && !disadvantage) return false;
    SetBeCombineSWBeneficial(beneficial);
    SetBeCombineSWDisadvantage(disadvantage);
    return true;
}

KX_ID TextToId(const std::string& text) {
    KX_ID id;
    TextToId(text, id);
    return id;
}
