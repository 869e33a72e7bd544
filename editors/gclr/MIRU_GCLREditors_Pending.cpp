#include "editors/gclr/MIRU_GCLREditors.h"

#include "core/MIRU_Prompt.h"

// Replaced by each editor's own definition; until then that editor does not open and nothing is created.
[[gnu::weak]] INT_PTR MIRU_RunGCLRPipeEditor(KX_ID&, bool, bool) {
    MIRU_SayNotProvided(L"圆管地线柱");
    return IDCANCEL;
}
