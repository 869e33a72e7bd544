// The A-frame column section dialog: names from ids, the choices it offers, the result resolved among
// pipes for legs, brace and main diaphragms, and the dialog's own grid of two section columns.
#include "editors/acolumn/MIRU_Dlg_AColumnSectionAssign.h"

#include <gtest/gtest.h>

#include "platform.h"
#include "sections/MIRU_Section.h"
#include "tests/editors/acolumn/MIRU_AColumn_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

using Params = MIRU_AColumnSectionAssignParams;

class AColumnSectionAssign : public AFrameTest {
protected:
    static KX_ID Pipe() { return FindOrCreateLibrarySection("D325X16.0", SectionType_CirclePipe); }
    static KX_ID Angle() { return FindOrCreateLibrarySection("L70X6", SectionType_Angle); }
};

TEST_F(AColumnSectionAssign, NamesComeFromTheIdsOneRowPerJoint) {
    const Params p = Params::FromIds(Pipe(), Angle(), {Pipe(), KX_ID()}, {Angle()});
    EXPECT_EQ(p.columnName, "D325X16.0");
    EXPECT_EQ(p.braceName, ""); // an angle is no leg or brace section
    EXPECT_EQ(p.mains.names, (std::vector<std::string>{"D325X16.0", ""}));
    EXPECT_EQ(p.subs.names, (std::vector<std::string>{"L70X6", ""}));
    // Secondary members offer angles first, then pipes; the others pipes only.
    const std::vector<std::string> sub = Params::SubChoices();
    const std::vector<std::string> pipes = Params::PipeChoices();
    ASSERT_FALSE(sub.empty());
    EXPECT_EQ(sub.front().front(), 'L');
    EXPECT_EQ(sub.back(), pipes.back());
    for (const std::string& name : pipes)
        EXPECT_EQ(name.front(), 'D') << name;
}

TEST_F(AColumnSectionAssign, TheResultResolvesNamesAndKeepsTheOriginalForNamesThatNameNothing) {
    Params p = Params::FromIds(Pipe(), Pipe(), {Pipe(), Pipe()}, {Angle(), Angle()});
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    p.columnName = "D273X8.0";   // a library pipe without a section yet: made as a pipe
    p.braceName = "XYZ";         // names nothing: the original stays
    p.mains.SetName(1, "L70X6"); // an angle is no main diaphragm: the original stays
    p.subs.SetName(0, "D219X8.0");
    KX_ID column, brace;
    std::vector<KX_ID> mains, subs;
    p.GetResult(column, brace, mains, subs);
    EXPECT_EQ(SectionNames({column, brace}), (std::vector<std::string>{"D273X8.0", "D325X16.0"}));
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_SectionCirclePipe>(column).Ptr());
    EXPECT_EQ(SectionNames(mains), (std::vector<std::string>{"D325X16.0", "D325X16.0"}));
    EXPECT_EQ(SectionNames(subs), (std::vector<std::string>{"D219X8.0", "L70X6"}));
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_SectionCirclePipe>(subs[0]).Ptr());
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections + 2);
}

TEST_F(AColumnSectionAssign, NoJointsShowsTheHeaderOnlyAndStillGivesLegsAndBrace) {
    MIRU_Dlg_AColumnSectionAssign dlg(Pipe(), Pipe(), {}, {}, nullptr);
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        ASSERT_TRUE(dlg.Create(IDD_MIRU_ACOLUMNSECTIONASSIGN, nullptr));
    }
    EXPECT_EQ(dlg.Grid().GetRowCount(), 1);
    EXPECT_EQ(dlg.Grid().GetColumnCount(), 3);
    EXPECT_EQ(CStringToStdString(dlg.Grid().GetItemText(0, 1)), "主横隔");
    EXPECT_EQ(CStringToStdString(dlg.Grid().GetItemText(0, 2)), "次横隔");
    KX_ID column, brace;
    std::vector<KX_ID> mains{Pipe()}, subs{Angle()};
    dlg.GetResult(column, brace, mains, subs);
    EXPECT_EQ(SectionNames({column, brace}), (std::vector<std::string>{"D325X16.0", "D325X16.0"}));
    EXPECT_TRUE(mains.empty());
    EXPECT_TRUE(subs.empty());
    dlg.DestroyWindow();
}

} // namespace
} // namespace miru::testing
