// Host geometry: points, vectors, frames, angles, tolerances. Lengths in mm, angles in radians.
#pragma once

#include "geo/matrix.h"
#include "geo/orientation.h"
#include "geo/point.h"
#include "geo/tolerance.h"
#include "geo/vector.h"
