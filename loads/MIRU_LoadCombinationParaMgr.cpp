/*
 * Supplies what the generators start from: the id of the switch object, settled in the
 * constructor, and w0, which changes only when UpdateBasicWindPressure runs.
 */
#include "loads/MIRU_LoadCombinationParaMgr.h"

#include <cmath>

#include "core/MIRU_Object.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "platform.h"

// A host value of 0 gives w0 = 0.5, so the host-form wind scale becomes 0.0625 / 0.5 = 0.125.
void MIRU_LoadCombinationParaMgr::UpdateBasicWindPressure() {
    m_w0 = libParam::GetJBFY();
    // NaN fails every comparison; it is no usable pressure either.
    if (!(std::fabs(m_w0) >= 1e-6)) m_w0 = kFallbackWindPressure;
}

void MIRU_LoadCombinationParaMgr::FindOrCreatePara(KX_ID& out) {
    out = KX_ID();
    for (const auto& [record, objects] : KX_Domain::MIRU.GetObjects()) {
        for (const auto& [number, id] : objects) {
            if (id.IsExactly(MIRU_LoadCombinationPara::RTTI())) {
                out = id;
                // Leaves only the inner loop; the validity check below ends the search.
                break;
            }
        }
        if (out.IsValid()) return;
    }
    MIRU_NewObject<MIRU_LoadCombinationPara> para(cur_rq_doc().Ptr());
    if (!para.Ptr()) return;
    para->SetDefaults();
    out = para->GetID();
}
