// The rod pipe-section dialog as the triangular lattice ground-wire column editor opens it from "钢管截面":
// one pipe section per rod segment, modal, without a parent. After OK `sections` holds the chosen ones and
// the result is true; after Cancel it is untouched and the result is false.
#pragma once

#include <vector>

#include "kx.h"

bool MIRU_EditGCLRRodSections(std::vector<KX_ID>& sections);
