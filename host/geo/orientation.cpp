#include "geo/orientation.h"

bool qHOrien::IsInYNegative() const { return m_dir.y < -1e-6; }
