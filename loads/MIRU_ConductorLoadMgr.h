// The process-wide conductor-load manager: the conductor loads of the document. Created from the current
// document on first use and deleted by Release; the load objects stay in the document.
#pragma once

#include "core/MIRU_Singleton.h"

class MIRU_ConductorLoadMgr : public MIRU_Singleton<MIRU_ConductorLoadMgr> {
private:
    friend class MIRU_Singleton<MIRU_ConductorLoadMgr>;
    MIRU_ConductorLoadMgr() = default;
    ~MIRU_ConductorLoadMgr() = default;
};
