// The wind-load coefficient dialogs as the truss-beam, lattice-column and lattice ground-wire column
// editors open them from their "风荷载" buttons: the caller's current values beside the reference values
// it computed from its geometry, modal and without a parent. After OK the edited values are written back
// into `current` and the result is true; after Cancel `current` is untouched and the result is false.
#pragma once

#include <string>

#include "model/MIRU_TrussBeamRecords.h"
#include "model/MIRU_TrussColumnRecords.h"

bool MIRU_EditTrussBeamWind(TrussBeamLoadWind& current, const TrussBeamLoadWind& reference);
// `title` replaces the dialog's caption; `rectangular` 0 greys out the two diagonal-wind values.
bool MIRU_EditTrussColumnWind(const std::wstring& title, TrussColumnLoadWind& current,
                              const TrussColumnLoadWind& reference, int rectangular);
