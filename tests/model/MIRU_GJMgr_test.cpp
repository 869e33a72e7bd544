// The component manager's list: loading from the document, filtering, adding, and a fresh list after a
// release.
#include "model/MIRU_GJMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "module/MIRU_Command_fixture.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_Component_fixture.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_TrussColumn.h"
#include "model/MIRU_WindSailColumn.h"
#include "model/MIRU_GCLR_CP.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// Exercises the manager's list of component ids against components made in the current document.
// Instance() loads the list from the document when there is none, and a component made later has
// to be added, so it matters when a test first asks for the manager. The tests cover filtering,
// lookup, unique names and placed-instance records, then what removing a component does to the
// programs, columns and rows that refer to it. NewGrid leaves its grid unlisted, while NamedGrid
// and NewListed add theirs to the list.
KX_ID NewGrid() {
    MIRU_NewObject<MIRU_OrthGrids> grid(cur_rq_doc().Ptr());
    return grid.Ptr() ? grid->GetID() : KX_ID();
}

} // namespace

using GJMgrTest = EntryTest;

TEST_F(GJMgrTest, CreationListsTheDocumentsComponentsInDomainOrder) {
    const KX_ID a = NewGrid();
    const KX_ID b = NewGrid();
    ASSERT_TRUE(a.IsValid() && b.IsValid());
    // This is the first use of the manager here, after both grids were made, so the loading alone
    // has to find them.
    EXPECT_EQ((std::vector<KX_ID>{a, b}), MIRU_GJMgr::Instance()->GetAll()); // the document is not listed
}

TEST_F(GJMgrTest, ReleaseAndCreateAgainRebuildsFromTheDocument) {
    const KX_ID a = NewGrid();
    MIRU_GJMgr::Instance();
    const KX_ID b = NewGrid(); // made after the list was loaded
    EXPECT_EQ(std::vector<KX_ID>{a}, MIRU_GJMgr::Instance()->GetAll());
    // Destroyed directly and not through the manager, so the old list still names a. The rebuilt
    // list has to lose a and gain b, which shows that it comes from the document.
    a.Destroy();
    MIRU_GJMgr::Release();
    EXPECT_FALSE(MIRU_GJMgr::Exists());
    MIRU_GJMgr::Release(); // nothing to release
    EXPECT_EQ(std::vector<KX_ID>{b}, MIRU_GJMgr::Instance()->GetAll());
}

TEST_F(GJMgrTest, FilterKeepsListOrderAndSkipsDestroyedIds) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID a = NewGrid(), b = NewGrid(), c = NewGrid();
    for (const KX_ID& id : {c, a, b})
        mgr->AddUnique(id);
    mgr->AddUnique(a); // listed once
    b.Destroy();
    // Starts with an invalid id inside to show that Filter replaces the content of the vector and
    // does not append to it.
    std::vector<KX_ID> out{KX_ID()};
    mgr->Filter(out, MIRU_OrthGrids::RTTI(), false);
    EXPECT_EQ((std::vector<KX_ID>{c, a}), out);
    // The last argument set to true lets objects of derived classes match, so the base class finds
    // both living grids; with false, as next, the class has to be the same.
    mgr->Filter(out, MIRU_GJBase::RTTI(), true);
    EXPECT_EQ((std::vector<KX_ID>{c, a}), out);
    mgr->Filter(out, MIRU_GJBase::RTTI(), false); // no object is exactly of the base class
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(3u, mgr->GetAll().size()); // the list itself keeps the destroyed id
}

TEST_F(GJMgrTest, IndexOfGivesThePositionOrAllOnes) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID a = NewGrid(), b = NewGrid();
    mgr->AddUnique(a);
    mgr->AddUnique(b);
    std::size_t index = 0;
    EXPECT_TRUE(mgr->IndexOf(b, index));
    EXPECT_EQ(1u, index);
    // A miss overwrites the index too, so the 1 found before does not stay behind as if it were a
    // position.
    EXPECT_FALSE(mgr->IndexOf(KX_ID(), index));
    EXPECT_EQ(static_cast<std::size_t>(-1), index);
}

namespace {

// Sets the name directly, without asking MakeUniqueName, so that a case starts with just the taken
// names it gives.
KX_ID NamedGrid(const std::string& name) {
    const KX_ID id = NewGrid();
    MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
    if (grid.Ptr()) grid->SetFrameName(name);
    MIRU_GJMgr::Instance()->AddUnique(id);
    return id;
}

} // namespace

TEST_F(GJMgrTest, UniqueNamesCountTheTrailingNumberOn) {
    struct Case {
        std::vector<std::string> taken;
        std::string asked;
        std::string expected;
    };
    // A free name comes back as asked. Otherwise the part after the last underscore is counted on
    // until the name is free: with GZ_1 and GZ_2 taken, GZ_1 gives GZ_3. A last part that is no
    // number is replaced by 1, so A_B_C gives A_B_1. Without an underscore the whole text serves
    // as stem and as number, so 5 gives 5_6.
    const Case cases[] = {
        {{}, "GZ_1", "GZ_1"},
        {{"GZ_1"}, "GZ_1", "GZ_2"},
        {{"GZ_1", "GZ_2"}, "GZ_1", "GZ_3"},
        {{"Copy_GZ_1"}, "Copy_GZ_1", "Copy_GZ_2"},
        {{"A"}, "A", "A_1"},
        {{"A_B"}, "A_B", "A_1"},
        {{"A_B_C"}, "A_B_C", "A_B_1"},
        {{"5"}, "5", "5_6"},
        {{"C_010"}, "C_010", "C_11"},              // decimal, a leading 0 included
        {{"C_08"}, "C_08", "C_9"},
        {{"B_0x10"}, "B_0x10", "B_1"},             // not a number for the host
        {{"X_4294967295"}, "X_4294967295", "X_0"}, // wraps in 32 bits; counting on does not overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // Grids left from an earlier case would still hold their names and push the count further.
        Restart();
        for (const std::string& name : c.taken)
            NamedGrid(name);
        EXPECT_EQ(c.expected, MIRU_GJMgr::Instance()->MakeUniqueName(c.asked, MIRU_OrthGrids::RTTI()));
    }
}

TEST_F(GJMgrTest, RemoveDestroysOnlyListedComponents) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID listed = NewGrid(), unlisted = NewGrid();
    mgr->AddUnique(listed);
    // The grid exists in the document, but being unlisted it is passed over: the list decides what
    // Remove may destroy.
    mgr->Remove(unlisted);
    EXPECT_TRUE(unlisted.IsValid());
    mgr->Remove(listed);
    EXPECT_FALSE(listed.IsValid());
    EXPECT_TRUE(mgr->GetAll().empty());
}

TEST_F(GJMgrTest, PlacedInstancesAreRecordedOnListedComponentsOnly) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID listed = NewGrid(), unlisted = NewGrid();
    mgr->AddUnique(listed);
    mgr->AddFrame(listed, 7, {301, 302});
    mgr->AddFrame(listed, 8, {});
    // Has no effect, as the grid is not listed. On the listed grid group 8 is left once group 7 is
    // removed, though 8 was recorded without elements.
    mgr->AddFrame(unlisted, 7, {1});
    mgr->RemoveFrame(listed, 7);
    MIRU_ObjPtr<MIRU_OrthGrids> a(listed), b(unlisted);
    ASSERT_TRUE(a.Ptr() && b.Ptr());
    EXPECT_EQ(std::vector<int>{8}, a->GetFrameGroupIDs());
    EXPECT_TRUE(b->GetFrameGroupIDs().empty());
    EXPECT_FALSE(mgr->IsSectionUsed(listed)); // a grid uses no section
}

namespace {

// Instance() runs after the object is made, so a list loaded at that moment already holds it;
// AddUnique then keeps it from being listed twice.
template <class T>
KX_ID NewListed() {
    const KX_ID id = miru::testing::NewInDocument<T>();
    MIRU_GJMgr::Instance()->AddUnique(id);
    return id;
}

// The program is not put on the manager's list. The caller gets an invalid id if no object could
// be made.
KX_ID NewBeamProgram() {
    MIRU_NewObject<MIRU_BeamOneHangLineProgram> program(cur_rq_doc().Ptr());
    return program.Ptr() ? program->GetID() : KX_ID();
}

} // namespace

TEST_F(GJMgrTest, RemovingABeamDestroysOnlyTheProgramsItLists) {
    MIRU_GJMgr::Instance();
    const KX_ID beam = NewListed<MIRU_CirclePipeBeam>();
    const KX_ID own = NewBeamProgram(), other = NewBeamProgram();
    const KX_ID section = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Angle, "L70X6");
    // The member takes the id of a section as well, so Remove has to look at what each listed id
    // is before it destroys it.
    MIRU_ObjPtr<MIRU_CirclePipeBeam>(beam)->SetGJHangLineProgram({own, section});
    MIRU_GJMgr::Instance()->Remove(beam);
    EXPECT_FALSE(beam.IsValid());
    EXPECT_FALSE(own.IsValid());
    EXPECT_TRUE(other.IsValid());   // not listed by the beam
    EXPECT_TRUE(section.IsValid()); // listed, but no program
}

TEST_F(GJMgrTest, RemovingAGroundWireColumnDestroysItsProgramsAndDetachesTheColumns) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID aframe = NewListed<MIRU_AColumn>(), pipe = NewListed<MIRU_CirclePipeColumn>();
    const KX_ID gclr = MIRU_ObjPtr<MIRU_AColumn>(aframe)->GetGCLR();
    // Both columns must share one ground-wire column, or the single removal below could not show
    // that each of them is detached.
    ASSERT_EQ(gclr, MIRU_ObjPtr<MIRU_CirclePipeColumn>(pipe)->GetGCLR());
    // Read before the removal, since the ground-wire column cannot be asked for its programs
    // afterwards. The check that some exist keeps the loop below from passing with nothing to
    // test.
    const std::vector<KX_ID> programs = MIRU_ObjPtr<MIRU_GCLR>(gclr)->GetGJHangLineProgram();
    ASSERT_FALSE(programs.empty());
    mgr->Remove(gclr);
    EXPECT_FALSE(gclr.IsValid());
    for (const KX_ID& program : programs) EXPECT_FALSE(program.IsValid());
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_AColumn>(aframe)->GetGCLR().IsValid());
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_AColumn>(aframe)->GetHasExtra());
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_CirclePipeColumn>(pipe)->GetGCLR().IsValid());
    // The columns outlive the ground-wire column they carried and keep their places on the list.
    EXPECT_EQ((std::vector<KX_ID>{aframe, pipe}), mgr->GetAll());
}

TEST_F(GJMgrTest, DetachingAGroundWireColumnLeavesColumnsOnOthersAlone) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID first = NewListed<MIRU_AColumn>();
    const KX_ID used = MIRU_ObjPtr<MIRU_AColumn>(first)->GetGCLR();
    const KX_ID other = NewListed<MIRU_GCLR_CP>();
    MIRU_ObjPtr<MIRU_GCLR_CP>(other)->InitDefault(true, false);
    const KX_ID second = NewListed<MIRU_CirclePipeColumn>();
    ASSERT_TRUE(MIRU_ObjPtr<MIRU_CirclePipeColumn>(second)->SetGCLR(other));
    const KX_ID unlisted = miru::testing::NewInDocument<MIRU_AColumn>();
    // Now one column is listed but stands on the other ground-wire column, and one stands on the
    // used one but is not listed. Each lacks one of the two conditions for being detached.
    ASSERT_TRUE(MIRU_ObjPtr<MIRU_AColumn>(unlisted)->SetGCLR(used));

    mgr->DetachGCLR(used);
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_AColumn>(first)->GetGCLR().IsValid());
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_AColumn>(first)->GetHasExtra());
    EXPECT_EQ(other, MIRU_ObjPtr<MIRU_CirclePipeColumn>(second)->GetGCLR());
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_CirclePipeColumn>(second)->GetHasExtra());
    EXPECT_EQ(used, MIRU_ObjPtr<MIRU_AColumn>(unlisted)->GetGCLR()); // only listed columns are walked
    EXPECT_TRUE(used.IsValid());                                      // detaching destroys nothing
}

TEST_F(GJMgrTest, RemoveTakesEveryEntryOfTheIdOffTheList) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID a = NewGrid(), b = NewGrid();
    // Unlike AddUnique, AppendAll does not look for repeats, so a is listed twice and both entries
    // have to go with the one destroyed object.
    mgr->AppendAll({a, b, a});
    mgr->Remove(a);
    EXPECT_EQ(std::vector<KX_ID>{b}, mgr->GetAll());
    EXPECT_FALSE(a.IsValid());
}

TEST_F(GJMgrTest, TheSectionsOfListedColumnsAreInUse) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID column = NewListed<MIRU_AColumn>();
    const KX_ID free = MIRU_SectionMgr::Instance()->CreateLibrarySection(SectionType_Angle, "L50X5");
    for (const KX_ID& section : MIRU_ObjPtr<MIRU_AColumn>(column)->GetSectionIDs())
        EXPECT_TRUE(mgr->IsSectionUsed(section));
    // Being in the library does not make a section used; a listed component has to refer to it.
    EXPECT_FALSE(mgr->IsSectionUsed(free));
    mgr->Remove(column);
    // Looked up by name, as the column whose sections were asked for above is gone. Taking the
    // column off the list ends the use.
    EXPECT_FALSE(mgr->IsSectionUsed(MIRU_SectionMgr::Instance()->FindByName("L70X6")));
}

TEST_F(GJMgrTest, DetachingClearsOnlyTheGroundWireColumnOfALatticeColumn) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID aframe = NewListed<MIRU_AColumn>();
    const KX_ID gclr = MIRU_ObjPtr<MIRU_AColumn>(aframe)->GetGCLR();
    const KX_ID lattice = NewListed<MIRU_TrussColumnRectangle>();
    MIRU_ObjPtr<MIRU_TrussColumn> l(lattice);
    ASSERT_TRUE(l.Ptr() && l->SetGCLR(gclr));
    // Holds the texts of the members with the ground-wire column set. After detaching and setting
    // the same one again they must match, so a lasting change to another member would show.
    const miru::MemberTexts before = miru::SnapshotMembers(*lattice.GetObj());
    mgr->DetachGCLR(gclr);
    EXPECT_FALSE(l->GetGCLR().IsValid());
    (void)l->SetGCLR(gclr);
    EXPECT_EQ(before, miru::SnapshotMembers(*lattice.GetObj())); // only "GCLR" had changed
}

TEST_F(GJMgrTest, RemovingAFireWallClearsTheAFrameColumnsThatCarryIt) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID column = NewListed<MIRU_AColumn>(), wall = NewListed<MIRU_FireWall_RC>();
    ASSERT_TRUE(MIRU_ObjPtr<MIRU_AColumn>(column)->SetFireWall_RC(wall));
    // Only the link to the wall is cleared. GetHasExtra stays true here, whereas it turns false
    // when the ground-wire column itself is removed.
    mgr->Remove(wall);
    EXPECT_FALSE(wall.IsValid());
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_AColumn>(column)->GetFireWall_RC().IsValid());
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_AColumn>(column)->GetHasExtra()); // the ground-wire column stays
}

TEST_F(GJMgrTest, RemovingAComponentErasesItsRowsFromTheDocumentsPrograms) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID beam = NewListed<MIRU_CirclePipeBeam>(), other = NewListed<MIRU_CirclePipeBeam>();
    const KX_ID program = NewBeamProgram();
    MIRU_ObjPtr<MIRU_CirclePipeBeam>(beam)->SetGJHangLineProgram({program});
    // The plan is not added to the list, so Remove has to reach it through the document. It holds
    // a row of each beam, to show that only those of the removed beam are erased.
    const KX_ID plan = miru::testing::NewInDocument<MIRU_HangLineProgram>();
    MIRU_ObjPtr<MIRU_HangLineProgram> p(plan);
    ASSERT_TRUE(p.Ptr());
    p->SetRows(beam, {GJHangLineRow{5, program, {}, {}}});
    p->SetRows(other, {GJHangLineRow{6, {}, {}, {}}});
    mgr->Remove(beam);
    const std::vector<GJHangLineEntry> entries = p->GetGJHangLineProgram();
    ASSERT_EQ(1u, entries.size()); // no entry of the destroyed beam is left
    EXPECT_EQ(other, entries[0].GetGJId());
    // The program was set on the beam itself too, so it is destroyed along with the beam while the
    // plan lives on.
    EXPECT_FALSE(program.IsValid());
}

TEST_F(GJMgrTest, NamesCountWithinTheClassAndTheClassesDerivedFromIt) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID aframe = NewListed<MIRU_AColumn>();
    ASSERT_EQ("GZ_1", MIRU_ObjPtr<MIRU_AColumn>(aframe)->GetFrameName());
    EXPECT_EQ("GZ_1", mgr->MakeUniqueName("GZ_1", MIRU_CirclePipeColumn::RTTI())); // another class
    // The A-frame column counts here because its class derives from MIRU_GJBase, so GZ_1 is taken
    // and the count goes on to 2.
    EXPECT_EQ("GZ_2", mgr->MakeUniqueName("GZ_1", MIRU_GJBase::RTTI()));           // a base of its class
    const KX_ID pipe = NewListed<MIRU_CirclePipeColumn>();
    // A new column takes its name by the same rule, so two columns of different classes may both
    // be called GZ_1.
    EXPECT_EQ("GZ_1", MIRU_ObjPtr<MIRU_CirclePipeColumn>(pipe)->GetFrameName());
}

TEST_F(GJMgrTest, OnlyRemovingAGroundWireColumnLetsWindSailColumnsGoOfIt) {
    MIRU_GJMgr* mgr = MIRU_GJMgr::Instance();
    const KX_ID gclr = NewListed<MIRU_GCLR_CP>();
    MIRU_ObjPtr<MIRU_GCLR_CP>(gclr)->InitDefault(false, false);
    const KX_ID sail = NewListed<MIRU_WindSailColumn>();
    MIRU_ObjPtr<MIRU_WindSailColumn> s(sail);
    ASSERT_TRUE(s.Ptr() && s->SetGCLR(gclr));
    // Detaching comes first, while the ground-wire column still exists, so that the link it leaves
    // in place can be seen before Remove clears it.
    mgr->DetachGCLR(gclr);
    EXPECT_EQ(gclr, s->GetGCLR()); // detaching does not reach wind-sail columns
    // Remove has to clear this link itself, or the wind-sail column would keep the id of a
    // destroyed object.
    mgr->Remove(gclr);
    EXPECT_FALSE(s->GetGCLR().IsValid());
    EXPECT_TRUE(sail.IsValid());
}
