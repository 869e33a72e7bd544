// The host's 3D drawing interface: commands, preview windows, main-view entities and their handles.
#pragma once

#include "p4k/data_block.h"
#include "p4k/drawing.h"
