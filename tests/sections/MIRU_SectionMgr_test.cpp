// The section manager: name lists, kinds, lookup, registration, creation and deletion.
#include "sections/MIRU_SectionMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/MIRU_OrthGrids.h"
#include "pive.h"
#include "sections/MIRU_Section_fixture.h"

namespace {

using Names = std::vector<std::string>;
using SectionMgr = SectionTest;

// Joins the lists in argument order. The tests compare whole lists, so the order of the arguments
// is part of what they expect: for boxes the normal list comes before the square one.
Names LibraryNames(std::initializer_list<const std::vector<PIVE>*> lists) {
    Names names;
    for (const auto* list : lists)
        for (const PIVE& entry : *list)
            names.push_back(entry->GetName());
    return names;
}

bool Contains(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(SectionMgr, WithoutSectionsTheListsAreTheLibrarys) {
    const Names pipes = LibraryNames({&PIVE_Data::CirclePipe_HotRolled()});
    const Names solids = LibraryNames({&PIVE_Data::Circle_Normal()});
    const Names angles = LibraryNames({&PIVE_Data::L_HotRolledEquilateral()});
    const Names boxes =
        LibraryNames({&PIVE_Data::RectanglePipe_Normal(), &PIVE_Data::RectanglePipe_Square()});
    EXPECT_EQ(Mgr().GetCirclePipeNames(), pipes);
    EXPECT_EQ(Mgr().GetCircleSolidNames(), solids);
    EXPECT_EQ(Mgr().GetAngleNames(), angles);
    EXPECT_EQ(Mgr().GetBoxNames(), boxes);
    // Rectangles have no library names, so without user sections their list is empty and adds
    // nothing to the combined one below.
    EXPECT_EQ(Mgr().GetRectangleNames(), Names{});
    // The combined list runs kind by kind: pipes, solids, angles, boxes. It is not sorted by name
    // or by kind bit.
    Names all = pipes;
    for (const Names* list : {&solids, &angles, &boxes})
        all.insert(all.end(), list->begin(), list->end());
    EXPECT_EQ(Mgr().GetAllNames(), all);
    // The names come from the library tables alone; listing them creates no section object.
    EXPECT_TRUE(Mgr().GetSectionIDs().empty());
}

TEST_F(SectionMgr, UserSectionsFollowTheLibraryNamesOfTheirKind) {
    // An angle is made between the two pipes, so the pipe list must both pick out its own kind and
    // keep the order P1, P2.
    MakeUser<MIRU_SectionCirclePipe>(8, "P1");
    MakeUser<MIRU_SectionAngle>(1, "A1");
    MakeUser<MIRU_SectionCirclePipe>(8, "P2");
    MakeUser<MIRU_SectionRectangle>(4, "R1");
    Mgr().CreateLibrarySection(8, "D325X16.0"); // a library object: not listed a second time
    const Names pipes = Mgr().GetCirclePipeNames();
    // Stops the test before end() - 2 could step in front of a list that is too short.
    ASSERT_GE(pipes.size(), 2u);
    EXPECT_EQ(Names(pipes.end() - 2, pipes.end()), (Names{"P1", "P2"}));
    EXPECT_EQ(std::count(pipes.begin(), pipes.end(), "D325X16.0"), 1);
    EXPECT_EQ(Mgr().GetAngleNames().back(), "A1");
    EXPECT_EQ(Mgr().GetRectangleNames(), Names{"R1"});
    EXPECT_FALSE(Contains(Mgr().GetBoxNames(), "R1"));
    EXPECT_FALSE(Contains(Mgr().GetCircleSolidNames(), "P1"));
    // Rectangles close the combined list after the boxes, and R1 is the only one.
    EXPECT_EQ(Mgr().GetAllNames().back(), "R1");
}

TEST_F(SectionMgr, LoadingListsTheDocumentsSectionsInLoadingOrder) {
    // These objects are made before the first use of Mgr(), which loads whatever the document
    // holds then. The box is made first on purpose: the expected order still puts both angles
    // before it.
    MIRU_SectionBox& box = Make<MIRU_SectionBox>("B", true);
    MIRU_SectionAngle& angle1 = Make<MIRU_SectionAngle>("A1", true);
    MIRU_SectionAngle& angle2 = Make<MIRU_SectionAngle>("A2", false);
    MIRU_NewObject<MIRU_OrthGrids> notASection(cur_rq_doc().Ptr());
    // Class by class in class-id order, then object by object.
    EXPECT_EQ(Mgr().GetSectionIDs(), (std::vector<KX_ID>{angle1.GetID(), angle2.GetID(), box.GetID()}));
    // A2 was made with the user flag off. It is listed by id and found by name, but it is not
    // added to the angle names, so A1 stays last.
    EXPECT_EQ(Mgr().GetAngleNames().back(), "A1");
    EXPECT_EQ(Mgr().FindByName("A2"), angle2.GetID());

    // A later section is unknown until registered; a new manager loads it.
    MIRU_SectionCirclePipe& pipe = Make<MIRU_SectionCirclePipe>("P", true);
    EXPECT_FALSE(Mgr().FindByName("P").IsValid());
    MIRU_SectionMgr::Release();
    EXPECT_EQ(Mgr().FindByName("P"), pipe.GetID());
    // Three sections from the first load plus the pipe; the grid object is no section and is not
    // counted.
    EXPECT_EQ(Mgr().GetSectionIDs().size(), 4u);
}

TEST_F(SectionMgr, KindsOfLibraryNamesAndOfSections) {
    // One bit per kind: 1 angle, 2 box, 4 rectangle, 8 circle pipe, 16 circle solid. A name that
    // fits no library kind, even an empty one, falls back to 1. So does "600X600", although a
    // rectangle can carry that name, so a caller that wants a rectangle has to pass 4 itself.
    const std::pair<const char*, int> names[] = {
        {"L70X6", 1},      {"D325X16.0", 8}, {"D20", 16},    {"B200X100X6", 2},
        {"B100X100X4", 2}, {"XYZ", 1},       {"600X600", 1}, {"", 1},
    };
    for (const auto& [name, bit] : names)
        EXPECT_EQ(MIRU_SectionMgr::TypeOfLibraryName(name), bit) << name;

    EXPECT_EQ(MIRU_SectionMgr::TypeOfSection(Make<MIRU_SectionAngle>().GetID()), 1);
    EXPECT_EQ(MIRU_SectionMgr::TypeOfSection(Make<MIRU_SectionBox>().GetID()), 2);
    EXPECT_EQ(MIRU_SectionMgr::TypeOfSection(Make<MIRU_SectionRectangle>().GetID()), 4);
    EXPECT_EQ(MIRU_SectionMgr::TypeOfSection(Make<MIRU_SectionCirclePipe>().GetID()), 8);
    EXPECT_EQ(MIRU_SectionMgr::TypeOfSection(Make<MIRU_SectionCircleSolid>().GetID()), 16);
    // An invalid id and the id of an object that is no section get the same fallback, so a result
    // of 1 does not prove that the id is an angle.
    EXPECT_EQ(MIRU_SectionMgr::TypeOfSection(KX_ID()), 1);
    EXPECT_EQ(MIRU_SectionMgr::TypeOfSection(cur_rq_doc()->GetID()), 1);
}

TEST_F(SectionMgr, CreateLibrarySectionByLowestKindBit) {
    // With several bits set the lowest decides: 24 is 8 + 16 and gives a pipe, 6 is 2 + 4 and
    // gives a box, 31 has all five and gives an angle.
    const struct {
        int bits;
        const KX_RTTI* record;
    } cases[] = {
        {1, MIRU_SectionAngle::RTTI()},        {2, MIRU_SectionBox::RTTI()},
        {4, MIRU_SectionRectangle::RTTI()},    {8, MIRU_SectionCirclePipe::RTTI()},
        {16, MIRU_SectionCircleSolid::RTTI()}, {9, MIRU_SectionAngle::RTTI()},
        {24, MIRU_SectionCirclePipe::RTTI()},  {31, MIRU_SectionAngle::RTTI()},
        {6, MIRU_SectionBox::RTTI()},
    };
    for (const auto& c : cases) {
        // "X" holds no dimensions and names no kind, so the class of the new object can come only
        // from the bits.
        const KX_ID id = Mgr().CreateLibrarySection(c.bits, "X");
        EXPECT_TRUE(id.IsExactly(c.record)) << c.bits;
        EXPECT_EQ(Mgr().GetSectionIDs().back(), id);
    }
    // Taken after the successful creations, to show that the refused ones below leave neither an
    // object nor a list entry behind.
    const std::size_t objects = ObjectCount();
    const std::size_t listed = Mgr().GetSectionIDs().size();
    // 0 has no bit at all, and 32 and 64 lie above the highest kind bit.
    for (int bits : {0, 32, 64}) {
        EXPECT_FALSE(Mgr().CreateLibrarySection(bits, "X").IsValid()) << bits;
        EXPECT_FALSE(Mgr().CreateUserSection(bits).IsValid()) << bits;
    }
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(Mgr().GetSectionIDs().size(), listed);
}

TEST_F(SectionMgr, LibrarySectionsTakeTheirDimensionsFromTheName) {
    // The name gives bit 8, and that bit picks the pipe class; the same name then supplies 325 and
    // 16.
    const KX_ID pipe = Mgr().CreateLibrarySection(Mgr().TypeOfLibraryName("D325X16.0"), "D325X16.0");
    MIRU_ObjPtr<MIRU_SectionCirclePipe> p(pipe);
    ASSERT_NE(p.Ptr(), nullptr);
    EXPECT_EQ(p->GetSectionName(), "D325X16.0");
    EXPECT_FALSE(p->GetBeUser());
    EXPECT_EQ(p->GetDiameter(), 325.0);
    EXPECT_EQ(p->GetThickness(), 16.0);
    EXPECT_EQ(p->GetOwner(), cur_rq_doc()->GetID());

    // A fire-wall rectangle: found and a library section, but in no name list.
    const KX_ID wall = Mgr().CreateLibrarySection(4, "600X600");
    EXPECT_EQ(MIRU_ObjPtr<MIRU_SectionRectangle>(wall)->GetBoxWidth(), 600.0);
    EXPECT_EQ(Mgr().FindByName("600X600"), wall);
    EXPECT_TRUE(Mgr().IsLibrarySection("600X600"));
    EXPECT_FALSE(Mgr().IsUserSection("600X600"));
    EXPECT_FALSE(Contains(Mgr().GetAllNames(), "600X600"));

    // Never looks for an existing section: the same name twice gives two objects.
    const KX_ID again = Mgr().CreateLibrarySection(8, "D325X16.0");
    EXPECT_NE(again, pipe);
    // Both pipes are listed under this name; the lookup returns the one listed first.
    EXPECT_EQ(Mgr().FindByName("D325X16.0"), pipe);

    // A user section starts empty.
    MIRU_ObjPtr<MIRU_SectionAngle> user(Mgr().CreateUserSection(1));
    ASSERT_NE(user.Ptr(), nullptr);
    // A new user section has no name, and its user flag is still off. Both are for the caller to
    // set; until then the section does not count as a user one.
    EXPECT_EQ(user->GetSectionName(), "");
    EXPECT_FALSE(user->GetBeUser());
    EXPECT_EQ(user->GetLegLength(), 0.0);
    EXPECT_EQ(Mgr().GetSectionIDs().back(), user->GetID());
}

TEST_F(SectionMgr, FindingAndTellingLibraryFromUser) {
    // Two kinds share one name here, to show that the lookup goes by list order and not by kind.
    const KX_ID angle = MakeUser<MIRU_SectionAngle>(1, "Same").GetID();
    const KX_ID pipe = MakeUser<MIRU_SectionCirclePipe>(8, "Same").GetID();
    const KX_ID library = Mgr().CreateLibrarySection(1, "L70X6");
    EXPECT_EQ(Mgr().FindByName("Same"), angle); // the first listed, of any kind
    // The comparison is case-sensitive.
    EXPECT_FALSE(Mgr().FindByName("same").IsValid());
    EXPECT_FALSE(Mgr().FindByName("").IsValid());
    EXPECT_EQ(Mgr().FindByName("L70X6"), library);

    // The two answers are opposites in each row. "L90X8" has no object here and "任意" is no section
    // name at all, yet both count as library: a name is a user one when a user section carries it,
    // and a library one otherwise.
    const struct {
        const char* name;
        bool library;
        bool user;
    } cases[] = {
        {"Same", false, true}, {"L70X6", true, false}, {"L90X8", true, false}, {"任意", true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mgr().IsLibrarySection(c.name), c.library) << c.name;
        EXPECT_EQ(Mgr().IsUserSection(c.name), c.user) << c.name;
    }

    // A destroyed section is no longer found; the next of that name is.
    KX_ID(angle).Destroy();
    // The angle was destroyed through its id and not through Mgr().Delete, so the lookup has to
    // get past it to reach the pipe.
    EXPECT_EQ(Mgr().FindByName("Same"), pipe);
}

TEST_F(SectionMgr, RegisterAndDelete) {
    ASSERT_TRUE(Mgr().GetSectionIDs().empty());  // loaded before the section exists
    MIRU_SectionBox& box = Make<MIRU_SectionBox>("B", true);
    const KX_ID id = box.GetID();
    // Register checks nothing: a repeated id and an invalid one are both appended, as the list
    // below shows.
    Mgr().Register(id);
    Mgr().Register(id);
    Mgr().Register(KX_ID());
    EXPECT_EQ(Mgr().GetSectionIDs(), (std::vector<KX_ID>{id, id, KX_ID()}));
    EXPECT_EQ(Mgr().FindByName("B"), id);

    Mgr().Delete(id); // the first occurrence, and the object
    // The second entry of the id stays although its object is gone, so the list can hold dead ids.
    // FindByName must pass over them, which the last check of this block confirms.
    EXPECT_EQ(Mgr().GetSectionIDs(), (std::vector<KX_ID>{id, KX_ID()}));
    EXPECT_FALSE(id.IsValid());
    EXPECT_FALSE(Mgr().FindByName("B").IsValid());

    // An unlisted id: nothing removed, nothing destroyed.
    MIRU_SectionBox& other = Make<MIRU_SectionBox>("O", true);
    // The manager had loaded before this box was made, and nobody registered it, so it is in the
    // document but not in the list.
    const std::size_t objects = ObjectCount();
    Mgr().Delete(other.GetID());
    EXPECT_TRUE(other.GetID().IsValid());
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(Mgr().GetSectionIDs().size(), 2u);
}

TEST_F(SectionMgr, ANewManagerFollowsTheDocumentReadBack) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "miru_sections_read";
    // Clears what an interrupted earlier run may have left, so that the read below finds only this
    // test's document.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    host::testing::setProject(folder.string() + "/", "P1");

    // The user pipe is made before the library angle, but after the read the angle comes first:
    // loading orders by class, not by creation.
    const KX_ID user = MakeUser<MIRU_SectionCirclePipe>(8, "P1").GetID();
    const KX_ID library = Mgr().CreateLibrarySection(1, "L70X6");
    // "P1" says nothing about size, so the 219 checked at the end can come only from the saved
    // file.
    ASSERT_TRUE(MIRU_ObjPtr<MIRU_SectionCirclePipe>(user)->SetDiameter(219));
    ASSERT_TRUE(SaveDocument());
    ClearDocument();
    // The manager keeps the list it loaded. Without the release it would go on with the sections
    // of the cleared document.
    MIRU_SectionMgr::Release();
    EXPECT_TRUE(Mgr().GetSectionIDs().empty());
    EXPECT_FALSE(Contains(Mgr().GetCirclePipeNames(), "P1"));

    MIRU_SectionMgr::Release();
    ASSERT_TRUE(ReadDocument());
    // The next Mgr() call builds a new manager, which loads the document as it stands after the
    // read.
    MIRU_SectionMgr::Release();
    // The ids were taken before saving, so the objects must come back under the same ids.
    EXPECT_EQ(Mgr().GetSectionIDs(), (std::vector<KX_ID>{library, user}));
    EXPECT_EQ(Mgr().FindByName("P1"), user);
    EXPECT_TRUE(Mgr().IsUserSection("P1"));
    EXPECT_EQ(Mgr().GetCirclePipeNames().back(), "P1");
    EXPECT_EQ(MIRU_ObjPtr<MIRU_SectionCirclePipe>(user)->GetDiameter(), 219.0);
    EXPECT_EQ(MIRU_ObjPtr<MIRU_SectionAngle>(library)->GetLegLength(), 70.0);
    std::filesystem::remove_all(folder);
}

} // namespace
