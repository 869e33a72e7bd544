// A plan orientation of the host.
#pragma once

#include "geo/vector.h"

class qHOrien {
public:
    explicit qHOrien(const geVector3d& planDir) : m_dir(planDir) {}
    // True when the plan direction points into negative y (y < -1e-6).
    bool IsInYNegative() const;

private:
    geVector3d m_dir;
};
