// The pipe-column pane benchmarks share their set-up: a fresh host with the pane manager and the document
// hang-line programs released, and one listed pipe column (with a pipe ground-wire column on its top)
// placed many times through its pane.
#pragma once

#include "core/MIRU_Object.h"
#include "editors/pipecolumn/MIRU_Dlg_CPCMgr.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "module/MIRU_PaneMgr.h"
#include "placement_bench.h"
#include "testing.h"

namespace pipe_column_pane_bench {

using Pane = MIRU_Dlg_CPCMgr;

inline void Fresh() {
    MIRU_PaneMgr::Release();
    host::testing::pumpMessages();
    MIRU_HangLineProgramMgr::Release();
    placement_bench::FreshHost();
}

// A fresh host with one listed pipe column placed `copies` times through its pane, 5 m apart; the pane,
// its list filled, and the column.
inline Pane* PlaceCopies(int copies, KX_ID* placed = nullptr) {
    Fresh();
    MIRU_NewObject<MIRU_CirclePipeColumn> column(cur_rq_doc().Ptr());
    const KX_ID id = column->GetID();
    MIRU_GJMgr::Instance()->AddUnique(id);
    Pane* pane = MIRU_PaneMgr::Instance()->ShowCPCMgr();
    for (int i = 0; i < copies; ++i) {
        int group = -1;
        pane->PlaceColumnAt(id, gePoint3d(5000.0 * i, 0.0, 0.0), 0.0, &group, false);
    }
    pane->FillList();
    if (placed) *placed = id;
    return pane;
}

} // namespace pipe_column_pane_bench
