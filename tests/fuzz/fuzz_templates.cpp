// Fuzzes the two component template readers, pipe beam and pipe column: the input is parsed as JSON text
// (as the import's file reader does) and handed to both readers on fresh editor values. Then the input is
// imported as the user imports it: written to a file, and the pipe-column dialog's import button with the
// file dialog's answer, so the import handler, its file reader and its warning run too; the dialog is
// cancelled and the column must be as it was. Whatever the input:
//   - no reader throws, and a count in the file never makes a reader loop beyond what the file holds;
//   - a refused template leaves the values exactly as they were;
//   - an accepted pipe-beam template leaves values the editor can work with (a start node, every listed
//     program with nodes), and what an export of them writes is read back to the same export.
// The host and the managers are reset after each input.
#include <json/reader.h>
#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/MIRU_Member.h"
#include "editors/pipecolumn/MIRU_Dlg_CirclePipeColumn.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GJMgr.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Template.h"
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_HangLineProgramMgr.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "template reader fault: %s\n", what);
    std::abort();
}

void fresh() {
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

std::string styled(const Json::Value& value) { return value.toStyledString(); }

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
    bool taken = false;
    try {
        taken = miru::cpb::ReadTemplate(value, params);
    } catch (const std::exception&) {
        broken("the pipe-beam reader threw");
    }
    const Json::Value exported = miru::cpb::WriteTemplate(params);
    if (!taken) {
        if (styled(exported) != before) broken("a refused pipe-beam template changed the values");
        return;
    }
    if (params.segments.empty()) broken("an accepted pipe-beam template left no start node");
    for (const BeamHangLineProgramInfo& program : params.programs)
        if (program.nodes.empty()) broken("an accepted pipe-beam template listed a program without nodes");
    MIRU_CirclePipeBeamParams again = beamValues();
    if (!miru::cpb::ReadTemplate(exported, again)) broken("the export of an accepted pipe-beam template was refused");
    if (styled(miru::cpb::WriteTemplate(again)) != styled(exported)) broken("pipe-beam export and import differ");
}

void checkColumn(const Json::Value& value) {
    MIRU_CirclePipeColumnParams params;
    params.name = "CPC_1";
    params.heights = {8000, 8000};
    Json::Value before;
    params.WriteTemplate(before);
    bool taken = false;
    try {
        taken = params.ReadTemplate(value);
    } catch (const std::exception&) {
        broken("the pipe-column reader threw");
    }
    Json::Value after;
    params.WriteTemplate(after);
    if (!taken && styled(after) != styled(before)) broken("a refused pipe-column template changed the values");
    if (taken && params.heights.empty()) broken("an accepted pipe-column template left no segment");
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Json::Value value;
    if (parse(data, size, value)) {
        fresh();
        checkBeam(value);
        fresh();
        checkColumn(value);
    }
    fresh();
    checkImport(data, size);
    fresh();
    return 0;
}
