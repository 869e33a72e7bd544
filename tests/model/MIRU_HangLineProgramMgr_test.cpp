/*
 * Checks how the manager keeps the document's hang-line programs: which ones it lists, how it
 * names them and when it destroys them. Instance() fills the list from the document and makes 方案1
 * when there is none, so a program created afterwards has to be passed to Add before the manager
 * knows it. Frame changes go through the manager to its listed programs, and the question whether
 * a member program is in use is answered from their entries.
 */
#include "model/MIRU_HangLineProgramMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/MIRU_Loads_fixture.h"
#include "kx/kx_testing.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_GCLR_CP.h"

namespace {

class HangLineProgramMgrTest : public LoadsTest {
protected:
    // Makes a named program in the document without telling the manager. Whether it gets listed
    // depends on the order: made before the first Instance() call it is found by the load, made
    // later it needs Add.
    static KX_ID NewProgram(const std::string& name) {
        MIRU_ObjPtr<MIRU_HangLineProgram> program(New<MIRU_HangLineProgram>());
        program->SetProgramName(name);
        return program->GetID();
    }
};

TEST_F(HangLineProgramMgrTest, AnEmptyDocumentGetsTheSingleProgramWithoutEntries) {
    MIRU_HangLineProgramMgr* mgr = MIRU_HangLineProgramMgr::Instance();
    EXPECT_EQ((std::vector<std::string>{"方案1"}), mgr->GetProgramNames());
    MIRU_ObjPtr<MIRU_HangLineProgram> program(mgr->GetProgramIds().at(0));
    EXPECT_TRUE(program->GetGJHangLineProgram().empty());
    EXPECT_EQ(cur_rq_doc()->GetID(), program->GetOwner());
    // The object count is taken after the default program exists. Release followed by Instance
    // must find that program again; a second 方案1 would raise the count.
    const std::size_t count = host::kx::objectCount();
    MIRU_HangLineProgramMgr::Release();
    EXPECT_EQ((std::vector<std::string>{"方案1"}), MIRU_HangLineProgramMgr::Instance()->GetProgramNames());
    EXPECT_EQ(count, host::kx::objectCount());
}

TEST_F(HangLineProgramMgrTest, LoadListsTheDocumentsProgramsInOrderAndMakesNone) {
    // Both programs are made before the first Instance() call, so the load finds them. They are
    // listed in the order of creation, 方案2 first, not sorted by name.
    const KX_ID a = NewProgram("方案2"), b = NewProgram("方案1");
    EXPECT_EQ((std::vector<KX_ID>{a, b}), MIRU_HangLineProgramMgr::Instance()->GetProgramIds());
    EXPECT_EQ(2u, ObjectsOf(MIRU_HangLineProgram::RTTI()).size());
}

TEST_F(HangLineProgramMgrTest, UniqueNamesCountOnFromTheNamesNumber) {
    MIRU_HangLineProgramMgr* mgr = MIRU_HangLineProgramMgr::Instance();
    // Only 方案1 is listed at this point, so 方案2 is free and comes back unchanged, while 方案1 is
    // taken and counts on to 2. Once 方案2 is added, the same request gives 方案3.
    EXPECT_EQ("方案2", mgr->MakeUniqueName("方案2"));
    EXPECT_EQ("方案2", mgr->MakeUniqueName("方案1"));
    mgr->Add(NewProgram("方案2"));
    EXPECT_EQ("方案3", mgr->MakeUniqueName("方案1"));
    mgr->Add(NewProgram("X"));
    mgr->Add(NewProgram("方案99999999999999999999999"));
    EXPECT_EQ("方案3", mgr->MakeUniqueName("X"));  // a foreign name counts as number 0; 方案1, 方案2 are taken
    EXPECT_EQ("方案4611686018427387904", mgr->MakeUniqueName("方案99999999999999999999999"));  // held in range
}

TEST_F(HangLineProgramMgrTest, AddListsOnlyProgramsAndDeleteDestroysOnlyListedOnes) {
    MIRU_HangLineProgramMgr* mgr = MIRU_HangLineProgramMgr::Instance();
    // The document is a valid object of another class and KX_ID() has no object at all. Add
    // ignores both, which leaves the default program alone in the list.
    mgr->Add(cur_rq_doc()->GetID());
    mgr->Add(KX_ID());
    EXPECT_EQ(1u, mgr->GetProgramIds().size());
    const KX_ID stray = NewProgram("方案5");
    // The program exists but is not listed yet, so Delete must leave it alive. After Add the same
    // call destroys the object, and its id stops being valid.
    mgr->Delete(stray);
    EXPECT_TRUE(stray.IsValid());
    mgr->Add(stray);
    EXPECT_EQ(stray, mgr->FindByName("方案5"));
    mgr->Delete(stray);
    EXPECT_FALSE(stray.IsValid());
    EXPECT_FALSE(mgr->FindByName("方案5").IsValid());
    EXPECT_EQ((std::vector<std::string>{"方案1"}), mgr->GetProgramNames());
}

TEST_F(HangLineProgramMgrTest, FrameOperationsReachEveryProgram) {
    MIRU_HangLineProgramMgr* mgr = MIRU_HangLineProgramMgr::Instance();
    const KX_ID second = NewProgram("方案2");
    mgr->Add(second);
    const KX_ID beam = New<MIRU_CirclePipeBeam>();
    // Both programs get the same two rows for the beam, so an operation that reached only one of
    // them would leave rows behind in the other.
    for (const KX_ID& id : mgr->GetProgramIds())
        MIRU_ObjPtr<MIRU_HangLineProgram>(id)->SetRows(beam, {{1, KX_ID(), KX_ID(), KX_ID()},
                                                              {2, KX_ID(), KX_ID(), KX_ID()}});
    mgr->RemoveFrame(beam, 1);
    // RemoveFrame has left the row of frame 2 in each program. Its program id is empty and thus
    // not in the beam's list, so the row is dropped instead of becoming frame 5, and the emptied
    // entry goes with it.
    mgr->RenumberFrame(beam, 2, 5);  // a program id that the beam does not list: the row goes
    for (const KX_ID& id : mgr->GetProgramIds())
        EXPECT_TRUE(MIRU_ObjPtr<MIRU_HangLineProgram>(id)->GetGJHangLineProgram().empty());
}

TEST_F(HangLineProgramMgrTest, AMemberProgramIsUsedWhenSomeProgramMentionsItsComponent) {
    MIRU_HangLineProgramMgr* mgr = MIRU_HangLineProgramMgr::Instance();
    MIRU_ObjPtr<MIRU_CirclePipeBeam> beam(New<MIRU_CirclePipeBeam>());
    MIRU_ObjPtr<MIRU_BeamOneHangLineProgram> gx(New<MIRU_BeamOneHangLineProgram>());
    gx->SetHangLineProgramName("GX_1");
    beam->AppendGJHangLineProgram(gx->GetID());
    MIRU_ObjPtr<MIRU_GCLR_CP> column(New<MIRU_GCLR_CP>());
    MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> dx(New<MIRU_GroundOneHangLineProgram>());
    dx->SetHangLineProgramName("DX_1");
    column->AppendGJHangLineProgram(dx->GetID());

    EXPECT_FALSE(mgr->IsMemberProgramUsed(beam->GetID(), "GX_1"));  // no program mentions the beam
    MIRU_ObjPtr<MIRU_HangLineProgram> program(mgr->GetProgramIds().at(0));
    // An entry without rows is enough to mention the beam. The name is then looked up among the
    // beam's own member programs, which is why GX_1 is found and GX_2 is not.
    program->SetRows(beam->GetID(), {});
    program->SetRows(column->GetID(), {{1, dx->GetID(), KX_ID(), KX_ID()}});
    EXPECT_TRUE(mgr->IsMemberProgramUsed(beam->GetID(), "GX_1"));  // mentioned, even without a row using it
    EXPECT_FALSE(mgr->IsMemberProgramUsed(beam->GetID(), "GX_2"));
    EXPECT_TRUE(mgr->IsMemberProgramUsed(column->GetID(), "DX_1"));
    // The document is neither a beam nor a column and no program has an entry for it, so the
    // answer is false even for a name that exists elsewhere.
    EXPECT_FALSE(mgr->IsMemberProgramUsed(cur_rq_doc()->GetID(), "GX_1"));
}

} // namespace
