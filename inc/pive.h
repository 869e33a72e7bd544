// The host's steel-section library: standard section entries by kind and lookup by name.
#pragma once

#include "pive/pive.h"
