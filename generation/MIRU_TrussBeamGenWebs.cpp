// Web members of one truss-beam panel face and of one cross-section, as member records in the beam frame.
// Every record made here has angle 0, both L0 factors 1.0 and the caller's section; the flags are 0 except
// at the crossing point of an X, where the end on the crossing carries 1.
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_ToolsHelper.h"

namespace {

using Members = std::vector<TrussMemberInfo>;

void Add(Members& out, const gePoint3d& a, const gePoint3d& b, int section, bool startFlag = false,
         bool endFlag = false) {
    out.emplace_back(a, b, startFlag, endFlag, 0.0, 1.0, 1.0, section);
}

// One face between chord a (a0 at the panel start, a1 at its end) and chord b. The two ways of listing
// the X differ only in which diagonal comes first: `crossFromB` lists b0 -> c first.
void FaceWebs(Members& out, const gePoint3d& a0, const gePoint3d& a1, const gePoint3d& b0, const gePoint3d& b1,
              int section, std::int64_t code, bool crossFromB) {
    const gePoint3d ma = gePoint3d::MidPoint(a0, a1);
    const gePoint3d mb = gePoint3d::MidPoint(b0, b1);
    switch (code) {
    case 1: Add(out, a0, b1, section); break;
    case 2: Add(out, b0, a1, section); break;
    case 3:
        Add(out, a0, mb, section);
        Add(out, a1, mb, section);
        break;
    case 5:
        Add(out, b0, ma, section);
        Add(out, b1, ma, section);
        break;
    case 6: {
        // One diagonal split at the crossing c, flag 1 on the ends at c.
        const gePoint3d c = MIRU_ToolsHelper::Instance()->LineIntersection(a0, b1, b0, a1);
        const auto split = [&](const gePoint3d& from, const gePoint3d& to) {
            Add(out, from, c, section, false, true);
            Add(out, c, to, section, true, false);
        };
        if (crossFromB) {
            split(b0, a1);
            split(a0, b1);
        } else {
            split(a0, b1);
            split(b0, a1);
        }
        break;
    }
    case 7:
        Add(out, a0, mb, section);
        Add(out, mb, a1, section);
        Add(out, mb, ma, section);
        break;
    case 8:
        Add(out, b0, ma, section);
        Add(out, ma, b1, section);
        Add(out, ma, mb, section);
        break;
    default: break;  // 0, 4 and unknown codes: an open face
    }
}

} // namespace

std::vector<TrussMemberInfo> GeometryCreateBeam::BuildTriangleFaceWebs(gePoint3d p1, gePoint3d p2, gePoint3d p3,
                                                                       gePoint3d p4, gePoint3d p5, gePoint3d p6,
                                                                       int s0, int s12,
                                                                       TrussBeamTriSectionInfo codes) {
    Members out;
    FaceWebs(out, p1, p4, p2, p5, s0, codes.HoriWebType, false);
    FaceWebs(out, p1, p4, p3, p6, s12, codes.VertFrontWebType, false);
    FaceWebs(out, p2, p5, p3, p6, s12, codes.VertBackWebType, false);
    return out;
}

std::vector<TrussMemberInfo> GeometryCreateBeam::BuildFaceWebs(gePoint3d as, gePoint3d ae, gePoint3d bs, gePoint3d be,
                                                               int section, TrussBeamTriSectionInfo codes, int face) {
    Members out;
    std::int64_t code = 0;
    switch (face) {
    case 0: code = codes.HoriWebType; break;
    case 1: code = codes.VertFrontWebType; break;
    case 2: code = codes.VertBackWebType; break;
    default: return out;
    }
    FaceWebs(out, as, ae, bs, be, section, code, true);
    return out;
}

std::vector<TrussMemberInfo> GeometryCreateBeam::BuildTriangleInsideWebs(gePoint3d p1, gePoint3d p2, gePoint3d p3,
                                                                         int section, std::int64_t code) {
    Members out;
    const gePoint3d m12 = gePoint3d::MidPoint(p1, p2);
    if (code == 10) {
        const gePoint3d m23 = gePoint3d::MidPoint(p2, p3);
        const gePoint3d m31 = gePoint3d::MidPoint(p3, p1);
        Add(out, m12, m23, section);
        Add(out, m23, m31, section);
        Add(out, m31, m12, section);
    } else if (code == 11) {
        Add(out, p3, m12, section);
    }
    return out;
}

std::vector<TrussMemberInfo> GeometryCreateBeam::BuildRectangleFaceWebs(
    gePoint3d lowerFront0, gePoint3d lowerBack0, gePoint3d upperFront0, gePoint3d upperBack0, gePoint3d lowerFront1,
    gePoint3d lowerBack1, gePoint3d upperFront1, gePoint3d upperBack1, int horiSection, int vertSection,
    const std::int64_t* codes) {
    Members out;
    FaceWebs(out, lowerFront0, lowerFront1, lowerBack0, lowerBack1, horiSection, codes[1], false);
    FaceWebs(out, lowerFront0, lowerFront1, upperFront0, upperFront1, vertSection, codes[2], false);
    FaceWebs(out, lowerBack0, lowerBack1, upperBack0, upperBack1, vertSection, codes[3], false);
    FaceWebs(out, upperFront0, upperFront1, upperBack0, upperBack1, horiSection, codes[0], false);
    return out;
}

std::vector<TrussMemberInfo> GeometryCreateBeam::BuildRectangleSingleFaceWebs(gePoint3d a0, gePoint3d a1,
                                                                              gePoint3d b0, gePoint3d b1, int section,
                                                                              const std::int64_t* codes, int selector) {
    Members out;
    std::int64_t code = -1;
    switch (selector) {
    case 0: code = codes[0]; break;
    case 1: code = codes[2]; break;
    case 2: code = codes[3]; break;
    default: break;
    }
    FaceWebs(out, a0, a1, b0, b1, section, code, true);
    return out;
}

std::vector<TrussMemberInfo> GeometryCreateBeam::BuildRectangleInsideWebs(gePoint3d p1, gePoint3d p2, gePoint3d p3,
                                                                          gePoint3d p4, gePoint3d p5, gePoint3d p6,
                                                                          gePoint3d p7, gePoint3d p8, gePoint3d p9,
                                                                          int section, std::uint64_t code) {
    Members out;
    const auto diamond = [&] {
        Add(out, p2, p4, section);
        Add(out, p2, p6, section);
        Add(out, p4, p8, section);
        Add(out, p6, p8, section);
    };
    // The X of a half panel: a -> v, v -> b, c -> v, v -> d with v the midpoint of a and b (the crossing
    // of the two diagonals in a rectangle, taken without an intersection test).
    const auto cross = [&](const gePoint3d& a, const gePoint3d& b, const gePoint3d& c, const gePoint3d& d) {
        const gePoint3d v = gePoint3d::MidPoint(a, b);
        Add(out, a, v, section);
        Add(out, v, b, section);
        Add(out, c, v, section);
        Add(out, v, d, section);
    };
    switch (code) {
    case 10:
        Add(out, p1, p5, section);
        Add(out, p5, p9, section);
        Add(out, p3, p5, section);
        Add(out, p5, p7, section);
        break;
    case 11: diamond(); break;
    case 12:
        diamond();
        Add(out, p4, p6, section);
        break;
    case 13:
        diamond();
        Add(out, p2, p8, section);
        break;
    case 14:
        diamond();
        Add(out, p2, p5, section);
        Add(out, p4, p5, section);
        Add(out, p5, p6, section);
        Add(out, p5, p8, section);
        break;
    case 15:  // an X in the upper half, the middle bar, an X in the lower half
        cross(p1, p6, p3, p4);
        Add(out, p4, p6, section);
        cross(p4, p9, p6, p7);
        break;
    case 16:  // an X in the back half, the middle post, an X in the front half
        cross(p1, p8, p2, p7);
        Add(out, p2, p8, section);
        cross(p2, p9, p3, p8);
        break;
    default: break;
    }
    return out;
}
