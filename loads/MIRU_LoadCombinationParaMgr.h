// The process-wide holder of the document's one load-combination parameter object. Created from the
// current document on first use and deleted by Release; the object stays in the document.
#pragma once

#include "core/MIRU_Singleton.h"

class MIRU_LoadCombinationParaMgr : public MIRU_Singleton<MIRU_LoadCombinationParaMgr> {
private:
    friend class MIRU_Singleton<MIRU_LoadCombinationParaMgr>;
    MIRU_LoadCombinationParaMgr() = default;
    ~MIRU_LoadCombinationParaMgr() = default;
};
