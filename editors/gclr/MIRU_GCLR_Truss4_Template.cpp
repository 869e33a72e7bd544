// The template file and the wind reference values of the rectangular-lattice ground-wire column editor,
// through the codec and the computation both lattice kinds share.
#include "editors/gclr/MIRU_GCLRLatticeWind.h"
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"
#include "model/MIRU_GCLR_Truss4.h"

void MIRU_GCLR_Truss4Params::WriteTemplate(Json::Value& value) const {
    value = miru::gclrtpl::Write(*this, miru::gclrtpl::kRectangle);
}

void MIRU_GCLR_Truss4Params::TakeTemplate(const miru::gclrtpl::Read& read) {
    const MIRU_GCLRLatticeValues& file = read.values;
    name = file.name;
    bottomWidth = file.bottomWidth;
    bottomHeight = file.bottomHeight;
    sameWidth = file.sameWidth;
    frontBackReverse = file.frontBackReverse;
    leftRightReverse = file.leftRightReverse;
    groundMode = file.groundMode;
    tipDirect = file.tipDirect;
    rodLengths = file.rodLengths;
    rodSections = file.rodSections;
    FitPipeSections();
    wind = file.wind;
    chords = file.chords;
    if (read.panelSections) {
        frontBackWeb = file.frontBackWeb;
        leftRightWeb = file.leftRightWeb;
        horizontal = file.horizontal;
        insideWeb = file.insideWeb;
    }
    webs = file.webs;
    segments = file.segments;
    FitSectionLists();
    if (groundMode) {
        programs = miru::gclrprograms::Relink(programs, file.programs);
        const std::vector<std::string> names = ProgramNames();
        rows = RowsOf(names.empty() ? std::string() : names.front());
    }
    // The hang points sit at the top of the lattice the template brings.
    FollowLatticeHeight();
}

TrussColumnLoadWind MIRU_GCLR_Truss4Params::WindReference() const {
    TaperAngles widthTapers;
    TaperAngles heightTapers;
    MIRU_GCLRLatticeWindInput input;
    input.bottomWidth = bottomWidth;
    input.bottomHeight = bottomHeight;
    input.segments = MIRU_GCLR_Truss4::ComputeLRTaper(segments, bottomWidth, bottomHeight, widthTapers, heightTapers);
    input.webs = webs;
    input.chords = chords;
    input.frontBackWeb = frontBackWeb;
    input.leftRightWeb = leftRightWeb;
    input.horizontal = horizontal;
    if (input.segments.size() != segments.size()) return TrussColumnLoadWind::Defaults();
    return MIRU_GCLRLatticeWindReference(input);
}
