#include "editors/gclr/MIRU_GCLR_Truss3_RodSections.h"

#include "core/MIRU_Prompt.h"

// Replaced by the rod pipe-section dialog's own definition; until then the button changes nothing.
[[gnu::weak]] bool MIRU_EditGCLRRodSections(std::vector<KX_ID>&) {
    MIRU_SayNotProvided(L"钢管截面");
    return false;
}
