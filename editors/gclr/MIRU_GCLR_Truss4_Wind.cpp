// The wind-load reference values of the rectangular-lattice ground-wire column.
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"

TrussColumnLoadWind MIRU_GCLR_Truss4Params::WindReference() const { return TrussColumnLoadWind::Defaults(); }
