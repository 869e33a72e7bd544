// Load tests over a document with hang-line programs whose rows use a beam's member program, so that the
// programs have hang-point cases; with the dumps of combination lists that the generator and template
// tests compare against short golden texts.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "MIRU_Loads_fixture.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgram.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "platform/platform_testing.h"

class LoadCombinationTest : public LoadsTest {
protected:
    void SetUp() override {
        LoadsTest::SetUp();
        m_first = MIRU_HangLineProgramMgr::Instance()->FindByName("方案1");
        ASSERT_TRUE(m_first.IsValid());
        host::platform::setJBFY(0.5);
        Mgr()->UpdateBasicWindPressure();
    }

    static MIRU_LoadCombinationParaMgr* Mgr() { return MIRU_LoadCombinationParaMgr::Instance(); }
    static MIRU_LoadCombinationPara& Para() {
        return *MIRU_ObjPtr<MIRU_LoadCombinationPara>(Mgr()->GetParaId()).Ptr();
    }
    static MIRU_HangLineProgram& Program(const KX_ID& id) {
        return *MIRU_ObjPtr<MIRU_HangLineProgram>(id).Ptr();
    }
    static ProgramCaseNames Cases(const KX_ID& program) { return miru::CombinationCaseNames(program); }

    // Gives the program one row of a new beam whose member program has that many left and right points.
    static void AddBeamRow(const KX_ID& program, int left, int right) {
        const KX_ID beam = New<MIRU_CirclePipeBeam>();
        MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> member(New<MIRU_BeamOneHangLineProgram>());
        member->SetHangLineProgramName("GX_1");
        member->SetLeftHangLinePoint(std::vector<gePoint3d>(static_cast<std::size_t>(left)));
        member->SetRightHangLinePoint(std::vector<gePoint3d>(static_cast<std::size_t>(right)));
        MIRU_ObjPtr<MIRU_BeamBase>(beam)->AppendGJHangLineProgram(member->GetID());
        const KX_ID load = MIRU_ConductorLoadMgr::Instance()->FindByName("导线荷载");
        Program(program).SetRows(beam, {{1, member->GetID(), load, load}});
    }

    // A second listed program "方案2"; from then on every program's cases carry a suffix.
    static KX_ID AddSecondProgram() {
        MIRU_ObjPtr<MIRU_HangLineProgram> second(New<MIRU_HangLineProgram>());
        second->SetProgramName("方案2");
        MIRU_HangLineProgramMgr::Instance()->Add(second->GetID());
        return second->GetID();
    }

    // Only the listed switches on.
    static void Switches(bool windX, bool windY, bool earthX, bool earthY, bool earthZ, bool beneficial,
                         bool disadvantage, bool construction = true, bool fix = true, bool winter = false) {
        MIRU_LoadCombinationPara& p = Para();
        p.SetBeCombineWindX(windX);
        p.SetBeCombineWindY(windY);
        p.SetBeCombineEarthX(earthX);
        p.SetBeCombineEarthY(earthY);
        p.SetBeCombineEarthZ(earthZ);
        p.SetBeCombineSWBeneficial(beneficial);
        p.SetBeCombineSWDisadvantage(disadvantage);
        p.SetBeCombineConstruction(construction);
        p.SetBeCombineFix(fix);
        p.SetBeCombineWinter(winter);
    }

public:
    // One line per combination: "case*factor" terms separated by blanks (factors with six significant
    // digits).
    static std::string Dump(const std::vector<LoadCombination>& list) {
        std::ostringstream out;
        for (const LoadCombination& c : list) {
            for (std::size_t i = 0; i < c.size(); ++i)
                out << (i ? " " : "") << c[i].caseName << "*" << c[i].factor;
            out << "\n";
        }
        return out.str();
    }

protected:
    KX_ID m_first;
};
