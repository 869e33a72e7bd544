// Fuzzes the template readers, pipe beam, pipe column, A-frame column, fire wall, conductor load, pipe
// ground-wire column, the rectangular, triangular and inverted-triangular truss beams and both lattice
// ground-wire columns: the input is parsed as JSON text (as the import's file reader does) and handed to
// every reader on fresh editor values. Then the input is imported as the user imports it: written to a
// file, and the pipe-column dialog's import button with the file dialog's answer, so the import handler,
// its file reader and its warning run too; the dialog is cancelled and the column must be as it was.
// Whatever the input:
//   - no reader throws, and a count in the file never makes a reader loop beyond what the file holds;
//   - a refused template leaves the values exactly as they were;
//   - a refused template leaves the document's sections as they were, and no read leaves a section of a
//     dimension no section can have;
//   - an accepted conductor-load template holds finite values only, and its export reads back the same;
//   - an accepted pipe-beam template leaves values the editor can work with (a start node, every listed
//     program with nodes, no section or one that OK gives the beam), and what an export of them writes is
//     read back to the same export;
//   - an accepted pipe column or A-frame column template leaves segments (and the A-frame diaphragm lists
//     fit the joints), and its export reads back to the same export;
//   - an accepted pipe ground-wire column template leaves one rod section per rod length, and its export
//     reads back to the same export;
//   - an accepted truss-beam template leaves one panel fewer than nodes, one section per node in each list
//     and one node per node in each program, and its export reads back to the same export.
// The host and the managers are reset after each input.
#include <json/reader.h>
#include <json/value.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/MIRU_Member.h"
#include "core/MIRU_Object.h"
#include "editors/acolumn/MIRU_AColumn_Params.h"
#include "editors/firewall/MIRU_FireWall_RC_Params.h"
#include "editors/gclr/MIRU_GCLR_CP_Params.h"
#include "editors/gclr/MIRU_GCLR_Truss3_Params.h"
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "editors/pipecolumn/MIRU_Dlg_CirclePipeColumn.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Template.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Template.h"
#include "editors/loads/MIRU_ConductorLoadDef_Params.h"
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Template.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Template.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "model/MIRU_TrussColumn.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "template reader fault: %s\n", what);
    std::abort();
}

// Every section a reader found or made has the dimensions a section can have.
void checkSections() {
    for (const KX_ID& id : MIRU_SectionMgr::Instance()->GetSectionIDs()) {
        MIRU_ObjPtr<MIRU_SectionBase> section(id);
        if (!section.Ptr()) continue;
        for (const SectionDisplayValue& dimension : section->GetDisplayValues())
            if (!std::isfinite(dimension.value) || !IsSectionDimensionValid(dimension.value))
                broken("a template read left a section of a dimension no section can have");
    }
}

void fresh() {
    checkSections();
    MIRU_GJMgr::Release();
    MIRU_SectionMgr::Release();
    MIRU_HangLineProgramMgr::Release();
    MIRU_ToolsHelper::Release();
    host::testing::resetHost();
}

// The text as the import's file reader parses it; false when it is no JSON.
bool parse(const std::uint8_t* data, std::size_t size, Json::Value& value) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = 200;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const char* begin = reinterpret_cast<const char*>(data);
    std::string errors;
    try {
        return reader->parse(begin, begin + size, &value, &errors);
    } catch (const std::exception&) {
        return false;
    }
}

std::string styled(const Json::Value& value) {
    return value.toStyledString();
}

// The sections the document holds before a read: a refused template must leave exactly these, for the
// sections a read made are taken back with the file.
class SectionsBefore {
public:
    SectionsBefore() : m_ids(MIRU_SectionMgr::Instance()->GetSectionIDs()) {}
    void Kept(const char* what) const {
        if (MIRU_SectionMgr::Instance()->GetSectionIDs() != m_ids) broken(what);
    }

private:
    std::vector<KX_ID> m_ids;
};

// Editor values of a beam with one program, as an editor holds them before an import.
MIRU_CirclePipeBeamParams beamValues() {
    MIRU_CirclePipeBeamParams params;
    params.name = "CPB_1";
    params.sectionName = "D194X10.0";
    params.vibration = 2.0;
    params.shape = 1.3;
    params.symmetric = true;
    params.SetNodes({{0, false, false, false}, {2000, false, false, false}, {2000, true, true, true}});
    params.programs.emplace_back(KX_ID(), params.nodes, "GX_1");
    return params;
}

void checkBeam(const Json::Value& value) {
    MIRU_CirclePipeBeamParams params = beamValues();
    const std::string before = styled(miru::cpb::WriteTemplate(params));
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = miru::cpb::ReadTemplate(value, params);
    } catch (const std::exception&) {
        broken("the pipe-beam reader threw");
    }
    const Json::Value exported = miru::cpb::WriteTemplate(params);
    if (!taken) {
        sections.Kept("a refused pipe-beam template left sections behind");
        if (styled(exported) != before) broken("a refused pipe-beam template changed the values");
        return;
    }
    if (params.segments.empty()) broken("an accepted pipe-beam template left no start node");
    if (!params.sectionName.empty() && !MIRU_CirclePipeBeamParams::IsPipeSectionName(params.sectionName))
        broken("an accepted pipe-beam template named a section that OK cannot give the beam");
    for (const BeamHangLineProgramInfo& program : params.programs)
        if (program.nodes.empty()) broken("an accepted pipe-beam template listed a program without nodes");
    MIRU_CirclePipeBeamParams again = beamValues();
    if (!miru::cpb::ReadTemplate(exported, again))
        broken("the export of an accepted pipe-beam template was refused");
    if (styled(miru::cpb::WriteTemplate(again)) != styled(exported))
        broken("pipe-beam export and import differ");
}

void checkColumn(const Json::Value& value) {
    MIRU_CirclePipeColumnParams params;
    params.name = "CPC_1";
    params.heights = {8000, 8000};
    Json::Value before;
    params.WriteTemplate(before);
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = params.ReadTemplate(value);
    } catch (const std::exception&) {
        broken("the pipe-column reader threw");
    }
    Json::Value after;
    params.WriteTemplate(after);
    if (!taken) sections.Kept("a refused pipe-column template left sections behind");
    if (!taken && styled(after) != styled(before))
        broken("a refused pipe-column template changed the values");
    if (!taken) return;
    if (params.heights.empty()) broken("an accepted pipe-column template left no segment");
    MIRU_CirclePipeColumnParams again;
    if (!again.ReadTemplate(after)) broken("the export of an accepted pipe-column template was refused");
    Json::Value twice;
    again.WriteTemplate(twice);
    if (styled(twice) != styled(after)) broken("pipe-column export and import differ");
}

void checkAColumn(const Json::Value& value) {
    MIRU_AColumnParams params;
    params.name = "GZ_1";
    params.heights = {8000, 8000};
    Json::Value before;
    params.WriteTemplate(before);
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = params.ReadTemplate(value);
    } catch (const std::exception&) {
        broken("the A-frame column reader threw");
    }
    Json::Value after;
    params.WriteTemplate(after);
    if (!taken) sections.Kept("a refused A-frame column template left sections behind");
    if (!taken && styled(after) != styled(before)) broken("a refused A-frame column template changed the values");
    if (!taken) return;
    if (params.heights.empty()) broken("an accepted A-frame column template left no segment");
    const std::size_t joints = MIRU_AColumnParams::JointCount(params.heights.size());
    if (params.mainSecs.size() != joints || params.subSecs.size() != joints)
        broken("an accepted A-frame column template left diaphragm lists that do not fit the joints");
    MIRU_AColumnParams again;
    if (!again.ReadTemplate(after)) broken("the export of an accepted A-frame column template was refused");
    Json::Value twice;
    again.WriteTemplate(twice);
    if (styled(twice) != styled(after)) broken("A-frame column export and import differ");
}

void checkGCLR(const Json::Value& value) {
    MIRU_NewObject<MIRU_GCLR_CP> column(cur_rq_doc().Ptr());
    if (!column.Ptr()) broken("no pipe ground-wire column could be made");
    column->InitDefault(false, false);
    MIRU_GCLR_CP_Params params = MIRU_GCLR_CP_Params::FromObject(*column.Ptr());
    Json::Value before;
    params.WriteTemplate(before);
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = params.ReadTemplate(value);
    } catch (const std::exception&) {
        broken("the pipe ground-wire column reader threw");
    }
    Json::Value after;
    params.WriteTemplate(after);
    if (!taken) {
        sections.Kept("a refused pipe ground-wire column template left sections behind");
        if (styled(after) != styled(before)) broken("a refused pipe ground-wire column template changed the values");
        return;
    }
    if (params.rodSecs.size() != params.lengths.size())
        broken("an accepted pipe ground-wire column template left rod sections that do not fit the lengths");
    MIRU_GCLR_CP_Params again = params;
    if (!again.ReadTemplate(after)) broken("a pipe ground-wire column export was refused");
    Json::Value twice;
    again.WriteTemplate(twice);
    if (styled(twice) != styled(after)) broken("pipe ground-wire column export and import differ");
}

void checkFireWall(const Json::Value& value) {
    MIRU_FireWallParams params;
    params.name = "FHQ_1";
    params.SetSpacingText("4000*3");
    params.SetStoreyText("3000*2");
    const MIRU_FireWallParams before = params;
    std::array<MIRU_WallSectionSize, kWallSectionCount> sizes{};
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = params.ReadTemplate(value, sizes);
    } catch (const std::exception&) {
        broken("the fire-wall reader threw");
    }
    if (!taken) sections.Kept("a refused fire-wall template left sections behind");
    if (!taken && (params.name != before.name || params.spacingText != before.spacingText ||
                   params.storeys != before.storeys || params.grade != before.grade))
        broken("a refused fire-wall template changed the values");
}

void checkConductorLoad(const Json::Value& value) {
    miru::cld::ConductorLoadValues values;
    values.name = "导线荷载";
    values.values[0] = {23.0, 6.0, 1.2};
    const miru::cld::ConductorLoadValues before = values;
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = miru::cld::ReadTemplate(value, values);
    } catch (const std::exception&) {
        broken("the conductor-load reader threw");
    }
    if (!taken) {
        sections.Kept("a refused conductor-load template left sections behind");
        if (!(values == before)) broken("a refused conductor-load template changed the values");
        return;
    }
    for (const auto& row : values.values)
        for (double v : row)
            if (!std::isfinite(v)) broken("an accepted conductor-load template holds a value that is no number");
    if (!std::isfinite(values.angleDegrees) || !std::isfinite(values.weight))
        broken("an accepted conductor-load template holds an angle or weight that is no number");
    miru::cld::ConductorLoadValues again;
    if (!miru::cld::ReadTemplate(miru::cld::WriteTemplate(values), again) || !(again == values))
        broken("conductor-load export and import differ");
}

// Editor values of a default rectangular truss beam, as an editor holds them before an import.
MIRU_TrussBeamRectangleParams trussValues() {
    MIRU_TrussBeamRectangleParams params;
    MIRU_NewObject<MIRU_TrussBeamRectangle> beam(cur_rq_doc().Ptr());
    if (!beam.Ptr()) broken("no truss beam could be made");
    beam->SetDefaults();
    params.LoadFromObject(*beam.Ptr());
    return params;
}

// The reader of one truss-beam kind: refused leaves the values, accepted keeps the lists aligned and
// exports what it reads back.
template <class Params, class Make, class Write, class Read>
void checkTrussKind(const Json::Value& value, Make make, Write write, Read read) {
    Params params = make();
    const std::string before = styled(write(params));
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = read(value, params);
    } catch (const std::exception&) {
        broken("the truss-beam reader threw");
    }
    const Json::Value exported = write(params);
    if (!taken) {
        sections.Kept("a refused truss-beam template left sections behind");
        if (styled(exported) != before) broken("a refused truss-beam template changed the values");
        return;
    }
    const std::size_t n = params.nodes.size();
    if (n < 2 || params.panels.size() + 1 != n)
        broken("an accepted truss-beam template left nodes and panels apart");
    for (const std::vector<KX_ID>* list : {&params.horiPoleSec, &params.vertPoleSec, &params.horiWebSec,
                                           &params.vertWebSec, &params.insideWebSec})
        if (list->size() != n)
            broken("an accepted truss-beam template left a section list apart from the nodes");
    for (const BeamHangLineProgramInfo& program : params.programs)
        if (!program.nodes.empty() && program.nodes.size() != n)
            broken("an accepted truss-beam template left a program apart from the nodes");
    Params again = make();
    if (!read(exported, again)) broken("the export of an accepted truss-beam template was refused");
    if (styled(write(again)) != styled(exported)) broken("truss-beam export and import differ");
}

void checkTruss(const Json::Value& value) {
    checkTrussKind<MIRU_TrussBeamRectangleParams>(
        value, trussValues, [](const MIRU_TrussBeamRectangleParams& v) { return miru::truss::WriteRectangleTemplate(v); },
        [](const Json::Value& v, MIRU_TrussBeamRectangleParams& p) { return miru::truss::ReadRectangleTemplate(v, p); });
}

// Editor values of a default triangular truss beam of either kind.
template <class Beam>
MIRU_TrussBeamTriangleParams triangleValues() {
    MIRU_TrussBeamTriangleParams params;
    MIRU_NewObject<Beam> beam(cur_rq_doc().Ptr());
    if (!beam.Ptr()) broken("no triangular truss beam could be made");
    beam->SetDefaults();
    params.LoadFromObject(*beam.Ptr());
    return params;
}

template <class Beam>
void checkTriangle(const Json::Value& value, miru::truss::TriangleKind kind) {
    checkTrussKind<MIRU_TrussBeamTriangleParams>(
        value, triangleValues<Beam>,
        [kind](const MIRU_TrussBeamTriangleParams& v) { return miru::truss::WriteTriangleTemplate(kind, v); },
        [kind](const Json::Value& v, MIRU_TrussBeamTriangleParams& p) {
            return miru::truss::ReadTriangleTemplate(kind, v, p);
        });
}

// The lattice-column reader of one kind, from a default column's values: refused leaves the values, accepted
// keeps the segments aligned with one section per segment and exports what it reads back.
template <class Column, class Params>
void checkLattice(const Json::Value& value) {
    auto make = [] {
        Params params;
        MIRU_NewObject<Column> column(cur_rq_doc().Ptr());
        if (!column.Ptr()) broken("no lattice column could be made");
        column->SetDefaults();
        params.LoadFromObject(*column.Ptr());
        return params;
    };
    Params params = make();
    Json::Value before, after;
    miru::lattice::WriteTemplate(params, before);
    const SectionsBefore sections;
    bool taken = false;
    try {
        taken = miru::lattice::ReadTemplate(value, params);
    } catch (const std::exception&) {
        broken("the lattice-column reader threw");
    }
    miru::lattice::WriteTemplate(params, after);
    if (!taken) {
        sections.Kept("a refused lattice-column template left sections behind");
        if (styled(after) != styled(before)) broken("a refused lattice-column template changed the values");
        return;
    }
    const std::size_t n = params.sizes.size();
    if (n == 0 || params.patterns.size() != n) broken("an accepted lattice-column template left no aligned segments");
    for (const std::vector<KX_ID>* list :
         {&params.frontBackWebSec, &params.leftRightWebSec, &params.horiPoleSec, &params.insideWebSec})
        if (list->size() != n) broken("an accepted lattice-column template left a section list apart from the segments");
    Params again = make();
    if (!miru::lattice::ReadTemplate(after, again)) broken("the export of an accepted lattice-column template was refused");
    Json::Value twice;
    miru::lattice::WriteTemplate(again, twice);
    if (styled(twice) != styled(after)) broken("lattice-column export and import differ");
}

const std::string& templatePath() {
    static const std::string p = "/tmp/fuzz_templates_" + std::to_string(::getpid()) + ".miru_cpc.config";
    return p;
}

struct TemplateFile {
    TemplateFile() { (void)templatePath(); }
    ~TemplateFile() { std::remove(templatePath().c_str()); }
};

void checkImport(const std::uint8_t* data, std::size_t size) {
    static const TemplateFile cleanup;
    if (std::FILE* f = std::fopen(templatePath().c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return;
    }
    MIRU_GJMgr::Instance();
    MIRU_SectionMgr::Instance();
    MIRU_NewObject<MIRU_CirclePipeColumn> created(cur_rq_doc().Ptr());
    if (!created.Ptr()) return;
    const KX_ID id = created->GetID();
    created->SetFrameName("A");
    MIRU_GJMgr::Instance()->AddUnique(id);
    const miru::MemberTexts before = miru::SnapshotMembers(*created.Ptr());
    using Answer = host::testing::Answer;
    host::testing::queueAnswer(Answer::make(Answer::Kind::Click, IDC_CPC_IMPORT));
    host::testing::queueAnswer(Answer::make(Answer::Kind::File, 0, templatePath()));
    host::testing::queueAnswer(Answer::make(Answer::Kind::Cancel));
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_Dlg_CirclePipeColumn dlg(id, nullptr);
        (void)dlg.DoModal();
    }
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(id);
    if (!column.Ptr()) broken("the imported column is gone after Cancel");
    if (miru::SnapshotMembers(*column.Ptr()) != before) broken("Cancel after an import did not restore the column");
}

// The triangular lattice ground-wire column: a refused file leaves the values as they were; an accepted
// one leaves one web record and one section of each panel list per segment, and its export reads back to
// the same export.
void checkGCLRTruss3(const Json::Value& value) {
    MIRU_NewObject<MIRU_GCLR_Truss3> column(cur_rq_doc().Ptr());
    if (!column.Ptr()) broken("no triangular lattice column");
    column->InitDefault(false, true);
    MIRU_GCLR_Truss3Params params;
    params.LoadFromObject(*column.Ptr());
    const Json::Value before = miru::gclrtpl::Write(params, miru::gclrtpl::kTriangle);
    miru::gclrtpl::Read read;
    const SectionsBefore sections;
    if (!miru::gclrtpl::Parse(value, miru::gclrtpl::kTriangle, read)) {
        sections.Kept("a refused lattice ground-wire template left sections behind");
        if (styled(miru::gclrtpl::Write(params, miru::gclrtpl::kTriangle)) != styled(before))
            broken("a refused lattice template changed the values");
        return;
    }
    params.TakeTemplate(read);
    const std::size_t n = params.segments.size();
    if (n == 0 || params.webs.size() != n) broken("lattice template without matching segments");
    for (const auto* list : {&params.frontBackWeb, &params.leftRightWeb, &params.horizontal, &params.insideWeb})
        if (list->size() != n) broken("lattice template panel list not one per segment");
    const Json::Value exported = miru::gclrtpl::Write(params, miru::gclrtpl::kTriangle);
    miru::gclrtpl::Read again;
    if (!miru::gclrtpl::Parse(exported, miru::gclrtpl::kTriangle, again)) broken("lattice export not readable");
    MIRU_GCLR_Truss3Params second = params;
    second.TakeTemplate(again);
    if (styled(miru::gclrtpl::Write(second, miru::gclrtpl::kTriangle)) != styled(exported))
        broken("lattice export does not read back to itself");
}

// The rectangular lattice ground-wire column: the same checks, and an accepted file leaves one rod section
// per rod piece.
void checkGCLRTruss4(const Json::Value& value) {
    MIRU_NewObject<MIRU_GCLR_Truss4> column(cur_rq_doc().Ptr());
    if (!column.Ptr()) broken("no rectangular lattice column");
    column->InitDefault(false, true);
    MIRU_GCLR_Truss4Params params = MIRU_GCLR_Truss4Params::FromObject(*column.Ptr());
    const Json::Value before = miru::gclrtpl::Write(params, miru::gclrtpl::kRectangle);
    miru::gclrtpl::Read read;
    const SectionsBefore sections;
    if (!miru::gclrtpl::Parse(value, miru::gclrtpl::kRectangle, read)) {
        sections.Kept("a refused lattice ground-wire template left sections behind");
        if (styled(miru::gclrtpl::Write(params, miru::gclrtpl::kRectangle)) != styled(before))
            broken("a refused rectangular lattice template changed the values");
        return;
    }
    params.TakeTemplate(read);
    const std::size_t n = params.segments.size();
    if (n == 0 || params.webs.size() != n) broken("rectangular lattice template without matching segments");
    for (const auto* list : {&params.frontBackWeb, &params.leftRightWeb, &params.horizontal, &params.insideWeb})
        if (list->size() != n) broken("rectangular lattice template panel list not one per segment");
    if (params.rodSections.size() != params.rodLengths.size()) broken("rod sections not one per rod piece");
    const Json::Value exported = miru::gclrtpl::Write(params, miru::gclrtpl::kRectangle);
    miru::gclrtpl::Read again;
    if (!miru::gclrtpl::Parse(exported, miru::gclrtpl::kRectangle, again))
        broken("rectangular lattice export not readable");
    MIRU_GCLR_Truss4Params second = params;
    second.TakeTemplate(again);
    if (styled(miru::gclrtpl::Write(second, miru::gclrtpl::kRectangle)) != styled(exported))
        broken("rectangular lattice export does not read back to itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Json::Value value;
    if (parse(data, size, value)) {
        fresh();
        checkBeam(value);
        fresh();
        checkColumn(value);
        fresh();
        checkAColumn(value);
        fresh();
        checkFireWall(value);
        fresh();
        checkGCLR(value);
        fresh();
        checkConductorLoad(value);
        fresh();
        checkTruss(value);
        fresh();
        checkTriangle<MIRU_TrussBeamTriangle>(value, miru::truss::TriangleKind::Upright);
        fresh();
        checkTriangle<MIRU_TrussBeamTri_UpsideDn>(value, miru::truss::TriangleKind::Inverted);
        fresh();
        checkGCLRTruss3(value);
        fresh();
        checkGCLRTruss4(value);
        fresh();
        checkLattice<MIRU_TrussColumnRectangle, MIRU_TrussColumnRect_Params>(value);
        fresh();
        checkLattice<MIRU_TrussColumnTriangle, MIRU_TrussColumnTri_Params>(value);
    }
    fresh();
    checkImport(data, size);
    fresh();
    return 0;
}
