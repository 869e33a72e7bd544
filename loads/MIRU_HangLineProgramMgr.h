// The process-wide hang-line program manager: the hang-line programs of the document. Created from the
// current document on first use and deleted by Release; the program objects stay in the document.
#pragma once

#include "core/MIRU_Singleton.h"

class MIRU_HangLineProgramMgr : public MIRU_Singleton<MIRU_HangLineProgramMgr> {
private:
    friend class MIRU_Singleton<MIRU_HangLineProgramMgr>;
    MIRU_HangLineProgramMgr() = default;
    ~MIRU_HangLineProgramMgr() = default;
};
