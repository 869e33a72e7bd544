// The template file and the wind reference values of the rectangular-lattice ground-wire column editor,
// through the codec and the computation both lattice kinds share.
#include "editors/gclr/MIRU_GCLRLatticeObject.h"
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"
#include "model/MIRU_GCLR_Truss4.h"

void MIRU_GCLR_Truss4Params::WriteTemplate(Json::Value& value) const {
    value = miru::gclrtpl::Write(*this, miru::gclrtpl::kRectangle);
}

void MIRU_GCLR_Truss4Params::TakeTemplate(const miru::gclrtpl::Read& read) {
    miru::gclrlattice::TakeFileValues(*this, read, true);
    FitPipeSections();
    FitSectionLists();
    if (groundMode) {
        programs = miru::gclrprograms::Relink(programs, read.values.programs);
        const std::vector<std::string> names = ProgramNames();
        rows = RowsOf(names.empty() ? std::string() : names.front());
    }
    // The hang points sit at the top of the lattice the template brings.
    FollowLatticeHeight();
}

TrussColumnLoadWind MIRU_GCLR_Truss4Params::WindReference() const {
    return miru::gclrlattice::WindReference<MIRU_GCLR_Truss4>(*this);
}
