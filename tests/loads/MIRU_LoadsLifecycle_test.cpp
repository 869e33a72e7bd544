// The load objects through the module's lifecycle: made with the document on activation, kept through
// the document file, and never made twice.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "module/MIRU_Command_fixture.h"
#include "kx/kx_testing.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"

namespace {

class LoadsLifecycle : public EntryTest {
protected:
    // The load objects of the domain: class name -> the names (or "-" for the switch object), by number.
    static std::map<std::string, std::vector<std::string>> LoadObjects() {
        std::map<std::string, std::vector<std::string>> objects;
        for (const auto& [record, ids] : KX_Domain::MIRU.GetObjects()) {
            for (const auto& [number, id] : ids) {
                if (MIRU_ObjPtr<MIRU_ConductorLoad> load(id); load.Ptr())
                    objects[record->GetName()].push_back(load->GetLoadName());
                else if (MIRU_ObjPtr<MIRU_HangLineProgram> program(id); program.Ptr())
                    objects[record->GetName()].push_back(program->GetProgramName());
                else if (id.IsExactly(MIRU_LoadCombinationPara::RTTI()))
                    objects[record->GetName()].push_back("-");
            }
        }
        return objects;
    }
    static std::map<std::string, std::vector<std::string>> Defaults() {
        return {{"MIRU_BeamConductorLoad", {"导线荷载"}},
                {"MIRU_GroundConductorLoad", {"地线荷载"}},
                {"MIRU_HangLineProgram", {"方案1"}},
                {"MIRU_LoadCombinationPara", {"-"}}};
    }
};

TEST_F(LoadsLifecycle, ActivationWithoutAFileMakesTheDefaultsOnceAndTheFileKeepsThem) {
    Activate();
    EXPECT_EQ(Defaults(), LoadObjects());
    const KX_ID para = MIRU_LoadCombinationParaMgr::Instance()->GetParaId();
    MIRU_ObjPtr<MIRU_LoadCombinationPara>(para)->SetBeCombineWindX(false);
    MIRU_ConductorLoadMgr::Instance()->Delete(MIRU_ConductorLoadMgr::Instance()->FindByName("地线荷载"));
    Deactivate();
    EXPECT_TRUE(KX_Domain::MIRU.GetObjects().empty());

    // A ground load is made again, once; the stored switches are found, not replaced.
    Activate();
    std::map<std::string, std::vector<std::string>> expected = Defaults();
    EXPECT_EQ(expected, LoadObjects());
    EXPECT_EQ(para, MIRU_LoadCombinationParaMgr::Instance()->GetParaId());
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_LoadCombinationPara>(para)->GetBeCombineWindX());

    Send(7);  // read again: the managers are rebuilt from the file's objects
    EXPECT_EQ(expected, LoadObjects());
    EXPECT_EQ(para, MIRU_LoadCombinationParaMgr::Instance()->GetParaId());
    EXPECT_EQ(1u, MIRU_HangLineProgramMgr::Instance()->GetProgramIds().size());
    EXPECT_TRUE(host::kx::refusedReads().empty());
}

} // namespace
