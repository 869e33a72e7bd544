// The values that the lattice ground-wire column editors (three and four chords) hold and their template
// files carry, and the template codec both kinds share: the same keys, a root and a key prefix per kind
// ("MIRU_GCLR_Tri" / "GCLR_Tri", "MIRU_GCLR_Rec" / "GCLR_Rec"), and "前后反向" in the four-chord file only.
//
// Reading is all or nothing: the whole file is checked (types, required members, counts that agree)
// before anything is taken, and only then are its sections found or created.
#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "editors/gclr/MIRU_GCLRLatticePrograms.h"
#include "kx.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_TrussColumnRecords.h"

struct MIRU_GCLRLatticeValues {
    std::string name;
    double bottomWidth = 0.0;
    double bottomHeight = 0.0;
    bool sameWidth = false;
    // "前后反向" (four chords only) and "左右反向".
    bool frontBackReverse = false;
    bool leftRightReverse = false;
    // The standalone choice ("独立式").
    bool single = false;
    // "地线柱" chosen (the lattice carries ground wires); else "避雷针".
    bool groundMode = false;
    // "避雷针尖" chosen: the rod is a plain tip without pipe segments; else "钢管".
    bool tipDirect = false;

    // The lattice, from the bottom segment up: sizes at each segment's top (-1 interpolated), web records,
    // chord runs and one section per segment in each of the four lists.
    std::vector<TrussSegmentSize> segments;
    std::vector<LatticeWebTypes> webs;
    std::vector<ChordSectionRecord> chords;
    std::vector<KX_ID> frontBackWeb;
    std::vector<KX_ID> leftRightWeb;
    std::vector<KX_ID> horizontal;
    std::vector<KX_ID> insideWeb;
    TrussColumnLoadWind wind = TrussColumnLoadWind::Defaults();

    // The rod's pipe segments from its foot: lengths (mm) and sections.
    std::vector<double> rodLengths;
    std::vector<KX_ID> rodSections;

    // The hang-line programs, the rows the grid shows and the directions of a program's default rows.
    miru::gclrprograms::List programs;
    std::vector<GCLRHangLineRow> rows;
    std::vector<double> directions;

    // Sizes and web records have one entry per segment, and there is at least one (the grid shows them and
    // the row buttons work on them only then).
    bool SegmentsConsistent() const { return !segments.empty() && segments.size() == webs.size(); }
};

namespace miru::gclrtpl {

struct Kind {
    const char* root;
    const char* prefix;
    bool frontBackReverse;
};

inline constexpr Kind kTriangle = {"MIRU_GCLR_Tri", "GCLR_Tri", false};
inline constexpr Kind kRectangle = {"MIRU_GCLR_Rec", "GCLR_Rec", true};

// The template of the values. Lists are written also when empty, so that every file written reads back.
// Panel and rod entries whose sections no longer exist are left out (the count still counts them).
// Programs only in the ground-wire mode: with a single program the shown rows, else each program's own.
Json::Value Write(const MIRU_GCLRLatticeValues& values, const Kind& kind);

// What a file gives. The switches, sizes, rod, coefficients, chords, web records and segments always;
// the four panel lists only when `panelSections` (else the editor keeps its own); programs only in the
// ground-wire mode, by name (not yet linked to the editor's programs).
struct Read {
    MIRU_GCLRLatticeValues values;
    bool panelSections = false;
};

// False, with `out` untouched and no section made, when the value is no template of the kind: no root
// object, a required member missing or of another type, no segment, web records and sizes of different
// counts, a length that is no positive number, a list longer than the readers take. Numbered entries that
// are absent or incomplete are passed over.
bool Parse(const Json::Value& value, const Kind& kind, Read& out);

} // namespace miru::gclrtpl
