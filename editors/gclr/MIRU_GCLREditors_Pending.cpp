#include "editors/gclr/MIRU_GCLREditors.h"

#include "core/MIRU_Prompt.h"

// Replaced by each editor's own definition; until then that editor does not open and nothing is created.
[[gnu::weak]] INT_PTR MIRU_RunGCLRTruss4Editor(KX_ID&, bool) {
    MIRU_SayNotProvided(L"矩形格构地线柱");
    return IDCANCEL;
}
