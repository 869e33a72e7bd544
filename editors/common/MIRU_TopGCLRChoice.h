// The choice of the ground-wire column with lightning rod that stands on a column's top, shared by the
// column editors: the combo offers the pipe and four-chord lattice ground-wire columns that are not
// standalone, and a chosen name is found among the pipe kind first, then the lattice kind.
#pragma once

#include <string>

#include "kx.h"
#include "win.h"

// Fills the combo with the names of the offered ground-wire columns, in the manager's order, and selects
// the first item equal to the chosen column's name (none when it is not offered).
void MIRU_FillTopGCLRCombo(CComboBox& combo, const KX_ID& chosen);
// The first listed pipe ground-wire column named exactly `name`, else the first four-chord lattice one;
// the invalid id when neither exists.
KX_ID MIRU_FindTopGCLRByName(const std::string& name);

// The choice of a column whose top takes only pipe ground-wire columns: the combo offers every listed
// pipe ground-wire column and then `noneText` (the column has none). The chosen column's name is selected
// (exact match), `noneText` when nothing is chosen, and no item when the chosen column is not offered.
void MIRU_FillPipeGCLRCombo(CComboBox& combo, const KX_ID& chosen, const wchar_t* noneText);
// The first listed pipe ground-wire column named exactly `name`; the invalid id when none is.
KX_ID MIRU_FindPipeGCLRByName(const std::string& name);
