#include "model/MIRU_GridDraw.h"

#include <vector>

#include "bek.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "p4k.h"

namespace {

constexpr int kAxisColour = 100;
constexpr unsigned char kAxisFlag = 1;

std::vector<KX_ID> ListedGrids(bool derived) {
    std::vector<KX_ID> grids;
    MIRU_GJMgr::Instance()->Filter(grids, MIRU_OrthGrids::RTTI(), derived);
    return grids;
}

} // namespace

void MIRU_DrawGridAt(MIRU_OrthGrids& grid, const gePoint3d& at) {
    std::vector<qDataBlock32> handles;
    for (const MIRU_AxisSegment& s : grid.AxisLayout(at))
        handles.push_back(libP4K::AddLine4(s.start, s.end, kAxisColour, kAxisFlag, s.text, ""));
    // An empty layout gives an empty list, which the setter refuses: the grid keeps what it had.
    (void)grid.SetEntities(handles);
}

void MIRU_ClearGridAxes() {
    for (const KX_ID& id : ListedGrids(false)) {
        MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
        if (grid.Ptr()) grid->EraseEntities();
    }
    libP4K::Refresh();
}

void MIRU_DrawGridAxes() {
    const std::vector<KX_ID> grids = ListedGrids(true);
    if (grids.empty()) return;
    libBEK::SetLayerForShowLineOrObject();
    for (const KX_ID& id : grids) {
        MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
        if (grid.Ptr()) MIRU_DrawGridAt(*grid.Ptr(), grid->GetOriginPnt());
    }
    libP4K::Refresh();
}
