// The process-wide section manager: the sections of the document and the names of the host's standard
// sections. Created from the current document on first use and deleted by Release; the section objects
// stay in the document.
#pragma once

#include "core/MIRU_Singleton.h"

class MIRU_SectionMgr : public MIRU_Singleton<MIRU_SectionMgr> {
private:
    friend class MIRU_Singleton<MIRU_SectionMgr>;
    MIRU_SectionMgr() = default;
    ~MIRU_SectionMgr() = default;
};
