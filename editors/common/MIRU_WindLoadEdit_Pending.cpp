#include "editors/common/MIRU_WindLoadEdit.h"

#include "core/MIRU_Prompt.h"

// Replaced by the wind-load dialogs' own definitions; until then no dialog opens and nothing changes.
[[gnu::weak]] bool MIRU_EditTrussBeamWind(TrussBeamLoadWind&, const TrussBeamLoadWind&) {
    MIRU_SayNotProvided(L"桁架梁风荷载");
    return false;
}

[[gnu::weak]] bool MIRU_EditTrussColumnWind(const std::wstring& title, TrussColumnLoadWind&,
                                            const TrussColumnLoadWind&, int) {
    MIRU_SayNotProvided(title);
    return false;
}
