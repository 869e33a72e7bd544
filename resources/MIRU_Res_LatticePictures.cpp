// The pictures of every lattice segment grid (the lattice columns and the lattice ground-wire columns),
// 20 x 12 pixels each: the face pictures 145 to 151 (shown after the truss beam's 116 to 121, which its
// dialog registers), the rectangle diaphragms 152 to 160 and the triangle ones 161 to 163. The grids list
// them through miru::latticesegments::FaceBitmapIds and DiaphragmBitmapIds.
#include "resources/MIRU_ResTemplate.h"

namespace {

bool RegisterLatticePictures() {
    const HINSTANCE module = AfxGetStaticModuleState()->m_hCurrentInstanceHandle;
    bool all = true;
    for (int id = 145; id <= 163; ++id) all = win::RegisterBitmap(module, id, 20, 12) && all;
    return all;
}

const bool registered = RegisterLatticePictures();

} // namespace
