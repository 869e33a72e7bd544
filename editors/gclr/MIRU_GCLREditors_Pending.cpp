#include "editors/gclr/MIRU_GCLREditors.h"

#include "core/MIRU_Prompt.h"

// Replaced by each editor's own definition; until then that editor does not open and nothing is created.
[[gnu::weak]] INT_PTR MIRU_RunGCLRPipeEditor(KX_ID&, bool, bool) {
    MIRU_SayNotProvided(L"圆管地线柱");
    return IDCANCEL;
}

[[gnu::weak]] INT_PTR MIRU_RunGCLRTruss3Editor(KX_ID&, bool) {
    MIRU_SayNotProvided(L"三角形格构地线柱");
    return IDCANCEL;
}
