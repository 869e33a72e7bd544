// The tools helper's host section definitions and the template readers' section lookup.
#include <gtest/gtest.h>

#include <json/value.h>

#include <climits>
#include <cmath>
#include <limits>

#include "tests/generation/MIRU_Generation_fixture.h"

namespace {

using miru::testing::GenerationTest;

class ToolsHelperSections : public GenerationTest {
protected:
    static MIRU_ToolsHelper& Tools() { return *MIRU_ToolsHelper::Instance(); }

    template <class T> static T& Section(const KX_ID& id) { return *MIRU_ObjPtr<T>(id).Ptr(); }

    static KX_ID UserPipe(const std::string& name, double diameter, double thickness) {
        const KX_ID id = MIRU_SectionMgr::Instance()->CreateUserSection(8);
        auto& pipe = Section<MIRU_SectionCirclePipe>(id);
        pipe.SetSectionName(name);
        pipe.SetBeUser(true);
        EXPECT_TRUE(pipe.SetDiameter(diameter));
        EXPECT_TRUE(pipe.SetThickness(thickness));
        return id;
    }

    // "kind material dimensions..." of a host definition, or "none".
    static std::string HostSection(int id) {
        const auto& sections = host::bek::model().sections;
        auto it = sections.find(id);
        if (it == sections.end()) return "none";
        std::string text = it->second.kind.str() + " " + std::to_string(it->second.material);
        for (const auto& [name, value] : it->second.dimensions)
            text += " " + name.str() + "=" + miru::testing::Num(value);
        if (!it->second.libraryName.empty()) text += " " + it->second.libraryName.str();
        return text;
    }

    // The definition is made inside the bracket, as every generator run makes it.
    static int Define(const KX_ID& id) {
        libBEK::OpenCADDB();
        const int host = Tools().AddSection(id);
        libBEK::CloseCADDB();
        return host;
    }
};

TEST_F(ToolsHelperSections, EachSectionBecomesTheHostDefinitionOfItsClassAndOrigin) {
    const KX_ID userRectangle = MIRU_SectionMgr::Instance()->CreateUserSection(4);
    Section<MIRU_SectionRectangle>(userRectangle).SetBeUser(true);
    ASSERT_TRUE(Section<MIRU_SectionRectangle>(userRectangle).SetBoxWidth(300.7));
    ASSERT_TRUE(Section<MIRU_SectionRectangle>(userRectangle).SetBoxHeight(500));
    const KX_ID userSolid = MIRU_SectionMgr::Instance()->CreateUserSection(16);
    Section<MIRU_SectionCircleSolid>(userSolid).SetBeUser(true);
    ASSERT_TRUE(Section<MIRU_SectionCircleSolid>(userSolid).SetDiameter(24.9));
    const KX_ID userAngle = MIRU_SectionMgr::Instance()->CreateUserSection(1);
    Section<MIRU_SectionAngle>(userAngle).SetBeUser(true);
    const KX_ID userBox = MIRU_SectionMgr::Instance()->CreateUserSection(2);
    Section<MIRU_SectionBox>(userBox).SetBeUser(true);

    struct Case {
        const char* what;
        KX_ID id;
        std::string host;
    } cases[] = {
        {"user pipe: whole mm toward zero", UserPipe("P1", 89.9, 4.5), "bracePipe 5 inner=80 outer=89"},
        {"user pipe computed in binary keeps its millimetre", UserPipe("P2", 20.4, 2.2), "bracePipe 5 inner=16 outer=20"},
        {"library pipe by its dimensions", LibrarySection(8, "D325X16.0"), "bracePipe 5 inner=293 outer=325"},
        {"library angle by its name", LibrarySection(1, "L70X6"), "braceLibrary 0 L70X6"},
        {"library solid by its diameter", LibrarySection(16, "D20"), "braceCircle 5 diameter=20"},
        {"user rectangle", userRectangle, "beamRectangle 5 height=500 width=300"},
        {"user solid", userSolid, "braceCircle 5 diameter=24"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.host, HostSection(Define(c.id))) << c.what;

    // No host definition for a user angle or box, an invalid id or an object that is no section.
    const std::size_t before = host::bek::model().sections.size();
    for (const KX_ID& id : {userAngle, userBox, KX_ID(), PipeBeam({0}, false)})
        EXPECT_EQ(0, Define(id));
    EXPECT_EQ(before, host::bek::model().sections.size());
    EXPECT_TRUE(host::platform::assertionReports().empty());
}

TEST_F(ToolsHelperSections, NothingIsCachedAndTheRigidLinkIsMaterialTen) {
    const KX_ID pipe = LibrarySection(8, "D194X10.0");
    const int first = Define(pipe);
    const int second = Define(pipe);
    EXPECT_NE(first, second);
    libBEK::OpenCADDB();
    EXPECT_EQ("braceRectangle 10 height=8 width=8", HostSection(Tools().AddRectangleSectionRigit(8, 8)));
    EXPECT_EQ("columnRectangle 6 height=600 width=400", HostSection(Tools().AddColumnRectangleSectionConcrete(400, 600)));
    EXPECT_EQ("beamRectangle 6 height=500 width=300", HostSection(Tools().AddBeamRectangleSectionConcrete(300, 500)));
    libBEK::CloseCADDB();
}

TEST_F(ToolsHelperSections, AFailedDefinitionIsReportedWithTheOperationsName) {
    libBEK::OpenCADDB();
    EXPECT_EQ(0, Tools().AddSectionByName("NO-SUCH-NAME"));
    libBEK::CloseCADDB();
    const auto& reports = host::platform::assertionReports();
    ASSERT_EQ(1u, reports.size());
    EXPECT_EQ("\nAnnotation: !id\n\nOh...! Sorry! This is a BUG. Please contact us! We will DEBUG it.", reports[0].message);
    EXPECT_EQ("MIRU_ToolsHelper.cpp\nFunction: MIRU_ToolsHelper::AddSectionByName", reports[0].fileText);
    host::platform::clearAssertionReports();
}

TEST_F(ToolsHelperSections, FindOrCreateSectionReusesWhatIsThereAndLeavesNothingBehind) {
    MIRU_SectionMgr& manager = *MIRU_SectionMgr::Instance();
    const KX_ID angle = LibrarySection(1, "L70X6");
    const KX_ID pipe = UserPipe("P1", 89, 4);
    Json::Value same;
    Section<MIRU_SectionCirclePipe>(pipe).ToJson(same);
    Json::Value other = same;
    other["MIRU_SectionCirclePipe"]["Diameter"] = 102.0;

    const std::size_t count = manager.GetSectionIDs().size();
    // A library name already listed: that section, whatever type bit is passed.
    EXPECT_EQ(angle, Tools().FindOrCreateSection("L70X6", true, 8, Json::Value()));
    // A library name the library does not know, or an empty one: nothing.
    EXPECT_FALSE(Tools().FindOrCreateSection("XYZ", true, 1, Json::Value()).IsValid());
    EXPECT_FALSE(Tools().FindOrCreateSection("", true, 1, Json::Value()).IsValid());
    // A user section equal to the listed one of its name and type: the listed one.
    EXPECT_EQ(pipe, Tools().FindOrCreateSection("P1", false, 8, same));
    // A name taken by a section of another type: nothing, and nothing left behind.
    EXPECT_FALSE(Tools().FindOrCreateSection("L70X6", false, 8, same).IsValid());
    // User fields that are missing or give a dimension the section refuses: nothing, and nothing left.
    Json::Value flat = same;
    flat["MIRU_SectionCirclePipe"]["Diameter"] = 0.0;
    EXPECT_FALSE(Tools().FindOrCreateSection("P2", false, 8, flat).IsValid());
    EXPECT_FALSE(Tools().FindOrCreateSection("P2", false, 8, Json::Value()).IsValid());
    EXPECT_EQ(count, manager.GetSectionIDs().size());

    // A library name the library knows, not listed yet: created.
    const KX_ID created = Tools().FindOrCreateSection("D325X16.0", true, 1, Json::Value());
    ASSERT_TRUE(created.IsDerived(MIRU_SectionCirclePipe::RTTI()));
    // A user section of other dimensions: a new one.
    const KX_ID fresh = Tools().FindOrCreateSection("P1", false, 8, other);
    ASSERT_TRUE(fresh.IsDerived(MIRU_SectionCirclePipe::RTTI()));
    EXPECT_NE(pipe, fresh);
    EXPECT_EQ(102.0, Section<MIRU_SectionCirclePipe>(fresh).GetDiameter());
    EXPECT_EQ(count + 2, manager.GetSectionIDs().size());
}

} // namespace

namespace {

TEST(WholeMillimetres, IsDefinedForEveryDouble) {
    const struct {
        double x;
        int expected;
    } cases[] = {
        {89.9, 89},
        {20.4 - 2 * 2.2, 16},
        {-5.7, -5},
        {0.0, 0},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {2147483647.5, INT_MAX},
        {-2147483648.9, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, MIRU_WholeMillimetres(c.x)) << c.x;
}

} // namespace

// Dimensions that are no real section give no host definition and no assertion, so that the member plan
// writer refuses the component with its prompt.
TEST_F(ToolsHelperSections, SectionsThatAreNotRealGetNoHostDefinition) {
    const struct {
        const char* what;
        double diameter;
        double thickness;
    } pipes[] = {
        {"negative diameter", -325.0, 8.0},
        {"negative wall", 325.0, -5.0},
        {"wall more than half the diameter", 100.0, 60.0},
        {"below a millimetre", 0.5, 0.1},
        {"huge", 999999.5, 999999.0},
    };
    for (const auto& c : pipes) {
        SCOPED_TRACE(c.what);
        const std::size_t before = host::bek::model().sections.size();
        const KX_ID id = UserPipe(std::string("bad ") + c.what, c.diameter, c.thickness);
        EXPECT_EQ(0, Define(id));
        EXPECT_EQ(before, host::bek::model().sections.size());
        EXPECT_TRUE(host::platform::assertionReports().empty());
    }
    libBEK::OpenCADDB();
    EXPECT_EQ(0, Tools().AddCircleSectionSteel(-24.0));
    EXPECT_EQ(0, Tools().AddRectangleSectionSteel(300.0, -1.0));
    EXPECT_EQ(0, Tools().AddCirclePipeSectionSteel(-std::numeric_limits<double>::infinity(), 0.0));
    EXPECT_EQ(0, Tools().AddCirclePipeSectionSteel(std::nan(""), 0.0));
    EXPECT_NE(0, Tools().AddCirclePipeSectionSteel(325.0, 293.0));
    libBEK::CloseCADDB();
    EXPECT_TRUE(host::platform::assertionReports().empty());
}
