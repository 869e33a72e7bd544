// What the pipe ground-wire column editor tests share: the pipe-column editor tests' host and answers, and
// readers of the column, its programs and the golden files.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editors/gclr/MIRU_GCLR_CP_Params.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "platform.h"
#include "model/MIRU_GCLR_CP.h"
#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"

namespace miru::testing {

class GCLRTest : public PipeColumnTest {
protected:
    // The document's hang-line programs are a process-wide manager of their own.
    void SetUp() override {
        MIRU_HangLineProgramMgr::Release();
        PipeColumnTest::SetUp();
    }
    void TearDown() override {
        PipeColumnTest::TearDown();
        MIRU_HangLineProgramMgr::Release();
    }

    using Params = MIRU_GCLR_CP_Params;
    using Row = GCLRHangLineRow;

    // A listed pipe ground-wire column with the defaults of (single, rodOnly).
    static KX_ID ListedGCLR(const std::string& name, bool single, bool rodOnly = false) {
        const KX_ID id = NewInDocument<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(id).InitDefault(single, rodOnly);
        ObjectOf<MIRU_GCLR_CP>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    static MIRU_GCLR_CP& GCLR(const KX_ID& id) { return ObjectOf<MIRU_GCLR_CP>(id); }
    static std::vector<KX_ID> AllGCLRs() {
        std::vector<KX_ID> ids;
        for (const auto& [number, id] : MIRU_GCLR_CP::RTTI()->GetObjects()) ids.push_back(id);
        return ids;
    }
    static std::size_t ProgramObjects() { return MIRU_GroundOneHangLineProgram::RTTI()->GetObjects().size(); }
    // The programs of a column as "name: height angle used; ..." lines.
    static std::vector<std::string> Programs(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const GCLRHangLineProgramRows& program : GCLR(id).GetHangLinePrograms()) {
            std::string text = GCLR(id).GetProgramName(program.program) + ":";
            for (const Row& row : program.rows)
                text += " " + strFmt("%g", row.height) + " " + strFmt("%g", row.angle) + (row.used ? " 1" : " 0") + ";";
            texts.push_back(text);
        }
        return texts;
    }
    static std::vector<std::string> MemberTexts(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const auto& [name, text] : SnapshotMembers(*id.GetObj())) texts.push_back(name + "=" + text);
        return texts;
    }
    static std::string Golden(const std::string& relative, const std::string& actual) {
        const std::string path = std::string(MIRU_TEST_DATA) + "/editors/gclr/golden/" + relative;
        if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path) << actual;
        std::ifstream in(path);
        std::stringstream golden;
        golden << in.rdbuf();
        return golden.str();
    }
};

} // namespace miru::testing
