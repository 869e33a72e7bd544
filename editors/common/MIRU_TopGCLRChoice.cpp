/*
 * Fills the ground-wire column combos and turns a chosen name back into an id. The combo items
 * carry only names, so both directions go through the manager: a fill lists its components and
 * selects by comparing shown names, and a find searches the listed components for the name again.
 * Where two columns of a kind share a name, the first one listed is found.
 */
#include "editors/common/MIRU_TopGCLRChoice.h"

#include <vector>

#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_GJMgr.h"
#include "platform.h"

namespace {

CString Wide(const std::string& text) {
    return CString(AStrToWStr(text).c_str());
}

// The first listed component of exactly that class whose name is `name`.
KX_ID FindByExactName(const KX_RTTI* record, const std::string& name) {
    // Ids whose object cannot be opened are passed over, so the result, when valid, named a live
    // component at the time of the search.
    std::vector<KX_ID> ids;
    MIRU_GJMgr::Instance()->Filter(ids, record, false);
    for (const KX_ID& id : ids) {
        MIRU_ObjPtr<MIRU_GJBase> component(id);
        if (component.Ptr() && component->GetFrameName() == name) return id;
    }
    return KX_ID();
}

} // namespace

void MIRU_FillTopGCLRCombo(CComboBox& combo, const KX_ID& chosen) {
    combo.ResetContent();
    std::vector<KX_ID> ids;
    MIRU_GJMgr::Instance()->Filter(ids, MIRU_GCLR::RTTI(), true);
    for (const KX_ID& id : ids) {
        MIRU_ObjPtr<MIRU_GCLR> gclr(id);
        // Only pipe and four-chord lattice columns that stand on column tops can be chosen.
        if (!gclr.Ptr() || gclr->GetSingle()) continue;
        // The filter ran on the common base class, so the kind has to be tested for each id here.
        if (!id.IsDerived(MIRU_GCLR_CP::RTTI()) && !id.IsDerived(MIRU_GCLR_Truss4::RTTI())) continue;
        combo.AddString(Wide(gclr->GetFrameName()));
    }
    MIRU_ObjPtr<MIRU_GCLR> current(chosen);
    if (!current.Ptr()) return;
    const CString name = Wide(current->GetFrameName());
    // The items are read back and compared whole, case included, which FindStringExact would
    // ignore. A column left out above matches no item and the combo stays without a selection.
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString item;
        combo.GetLBText(i, item);
        if (item == name) {
            combo.SetCurSel(i);
            return;
        }
    }
}

KX_ID MIRU_FindTopGCLRByName(const std::string& name) {
    const KX_ID pipe = FindByExactName(MIRU_GCLR_CP::RTTI(), name);
    return pipe.IsValid() ? pipe : FindByExactName(MIRU_GCLR_Truss4::RTTI(), name);
}

void MIRU_FillPipeGCLRCombo(CComboBox& combo, const KX_ID& chosen, const wchar_t* noneText) {
    combo.ResetContent();
    std::vector<KX_ID> ids;
    MIRU_GJMgr::Instance()->Filter(ids, MIRU_GCLR_CP::RTTI(), false);
    for (const KX_ID& id : ids)
        if (MIRU_ObjPtr<MIRU_GCLR_CP> gclr(id); gclr.Ptr()) combo.AddString(Wide(gclr->GetFrameName()));
    combo.AddString(noneText);
    MIRU_ObjPtr<MIRU_GCLR> current(chosen);
    // A chosen id that opens no column counts as no choice and selects the none entry.
    const CString wanted = current.Ptr() ? Wide(current->GetFrameName()) : CString(noneText);
    combo.SetCurSel(-1);
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString item;
        combo.GetLBText(i, item);
        if (item == wanted) {
            combo.SetCurSel(i);
            return;
        }
    }
}

KX_ID MIRU_FindPipeGCLRByName(const std::string& name) {
    return FindByExactName(MIRU_GCLR_CP::RTTI(), name);
}
