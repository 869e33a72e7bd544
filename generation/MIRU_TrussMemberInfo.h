// One member of a lattice layout: laid out in a local frame, moved to world coordinates, then handed to
// the host as one brace with the end releases that its two end marks choose.
#pragma once

#include "geo/point.h"

struct TrussMemberInfo {
    gePoint3d start;
    gePoint3d end;
    bool startFlag = false; // mark of the first end (set at the crossing end of a split X member, ...)
    bool endFlag = false;   // mark of the second end
    double angle = 0.0;     // section rotation about the member axis, degrees
    double L0CSI = 0.0;     // first L0 factor, written as "TELO_L0CSI"
    double L0CSO = 0.0;     // second L0 factor, written as "TELO_L0CSO"
    int section = 0;        // in a MemberPlan: the section slot of the plan

    TrussMemberInfo() = default;
    TrussMemberInfo(const gePoint3d& start_, const gePoint3d& end_, bool startFlag_, bool endFlag_, double angle_,
                    double L0CSI_, double L0CSO_, int section_)
        : start(start_), end(end_), startFlag(startFlag_), endFlag(endFlag_), angle(angle_), L0CSI(L0CSI_),
          L0CSO(L0CSO_), section(section_) {}
};
