// The wind-sail column section dialog: names from ids (one row per joint, a section of the wrong kind
// shown without a name), the result resolved by name, and the grid with its column-modify fill.
#include "editors/windsail/MIRU_Dlg_WindSailColumnSectionAssign.h"

#include <gtest/gtest.h>

#include "model/MIRU_WindSailColumn.h"
#include "platform.h"
#include "sections/MIRU_Section.h"
#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

using Params = MIRU_WindSailColumnSectionAssignParams;
using Dlg = MIRU_Dlg_WindSailColumnSectionAssign;

// Checks how section ids become names for editing and how edited names become ids again, first on
// the parameter struct alone and then through the dialog with its grid. FromIds and GetResult are
// the two ends of that path, and a name that gives no usable section falls back to the id passed
// in. The grid has one row per joint below a heading row.
class WindSailSectionAssign : public PipeColumnTest {
protected:
    // Calling this again has to give the same id, because the expectations compare results with
    // fresh calls of Pipe().
    static KX_ID Pipe() { return FindOrCreateLibrarySection("D325X16.0", SectionType_CirclePipe); }
    static KX_ID Angle() { return FindOrCreateLibrarySection("L70X6", SectionType_Angle); }
    // Row 0 is the heading, so the expected lists start with the heading text and the joints
    // follow from index 1.
    static std::vector<std::string> Column(const CGridCtrl& grid, int col) {
        std::vector<std::string> texts;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            texts.push_back(CStringToStdString(grid.GetItemText(r, col)));
        return texts;
    }
};

TEST_F(WindSailSectionAssign, TheResultResolvesNamesAndKeepsTheOriginalForNamesThatNameNothing) {
    // The angle goes in as the main brace and the second diagonal has no id, which gives the two
    // kinds of empty name: wrong kind of section and no section at all.
    Params p =
        Params::FromIds(Pipe(), Angle(), Pipe(), {Pipe(), Pipe()}, {Pipe(), KX_ID()}, {Angle(), Angle()});
    EXPECT_EQ(p.mainBraceName, ""); // an angle is no brace section
    EXPECT_EQ(p.tils.names, (std::vector<std::string>{"D325X16.0", ""}));
    // Counted after FromIds, so the pipe and the angle made for the arguments are already
    // included.
    const std::size_t sections = MIRU_SectionMgr::Instance()->GetSectionIDs().size();
    p.columnName = "D273X8.0"; // a library pipe without a section yet: made as a pipe
    p.secBraceName = "XYZ";    // names nothing: the original stays
    p.hors.SetName(0, "D219X8.0");
    p.hors.SetName(1, "D219X8.0"); // made once, found by the next row
    p.subs.SetName(1, "L63X5");
    KX_ID column, mainBrace, secBrace;
    std::vector<KX_ID> hors, tils, subs;
    p.GetResult(column, mainBrace, secBrace, hors, tils, subs);
    // The main brace's name was empty, so its original angle L70X6 comes back although it could
    // not be shown as a brace section.
    EXPECT_EQ(SectionNames({column, mainBrace, secBrace}),
              (std::vector<std::string>{"D273X8.0", "L70X6", "D325X16.0"}));
    EXPECT_EQ(hors[0], hors[1]);
    EXPECT_TRUE(MIRU_ObjPtr<MIRU_SectionCirclePipe>(hors[0]).Ptr());
    // A row that had no id and got no name stays without one. No default section is filled in.
    EXPECT_EQ(tils, (std::vector<KX_ID>{Pipe(), KX_ID()}));
    EXPECT_EQ(SectionNames(subs), (std::vector<std::string>{"L70X6", "L63X5"}));
    // The three new sections are D273X8.0, D219X8.0 and L63X5. The second D219X8.0 row reuses the
    // first one's section and XYZ creates nothing.
    EXPECT_EQ(MIRU_SectionMgr::Instance()->GetSectionIDs().size(), sections + 3);
}

TEST_F(WindSailSectionAssign, FiveSegmentsShowFourJointsAndTheColumnModifyFillsAColumn) {
    const KX_ID id = NewInDocument<MIRU_WindSailColumn>();
    const MIRU_WindSailColumn& s = ObjectOf<MIRU_WindSailColumn>(id);
    Dlg dlg(s.GetColumnSec(), s.GetMainBraceSec(), s.GetSecBraceSec(), s.GetBeamSecHor(), s.GetBeamSecTil(),
            s.GetBeamSecSub(), nullptr);
    {
        // The module state is needed so that the dialog template is found in the module's
        // resources. The braces end it as soon as the window exists.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        ASSERT_TRUE(dlg.Create(Dlg::IDD, nullptr));
    }
    CGridCtrl& grid = dlg.Grid();
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"序号", "1", "2", "3", "4"}));
    EXPECT_EQ(Column(grid, Dlg::kColHor),
              (std::vector<std::string>{"主横隔", "D325X16.0", "D325X16.0", "D325X16.0", "D325X16.0"}));
    EXPECT_EQ(Column(grid, Dlg::kColSub),
              (std::vector<std::string>{"次横隔", "L70X6", "L70X6", "L70X6", "L70X6"}));
    EXPECT_EQ(Column(grid, Dlg::kColTil),
              (std::vector<std::string>{"斜杆", "D325X16.0", "D325X16.0", "D325X16.0", "D325X16.0"}));
    // The switch must be on before the cell is edited: only then does the value typed in row 2 go
    // to all four joints of that column.
    ASSERT_TRUE(host::win::userCheck(dlg.GetSafeHwnd(), Dlg::IDC_COLUMN_MODIFY, true));
    ASSERT_TRUE(host::win::userCell(dlg.GetSafeHwnd(), Dlg::IDC_GRID, 2, Dlg::kColHor, L"D219X8.0"));
    EXPECT_EQ(Column(grid, Dlg::kColHor),
              (std::vector<std::string>{"主横隔", "D219X8.0", "D219X8.0", "D219X8.0", "D219X8.0"}));
    ASSERT_TRUE(host::win::userChoose(dlg.GetSafeHwnd(), Dlg::IDC_SEC_BRACE, L"D219X8.0"));
    // The dialog is modeless here, so OK is called directly and the results are read from the
    // object, which is still alive.
    dlg.OnOK();
    KX_ID column, mainBrace, secBrace;
    std::vector<KX_ID> hors, tils, subs;
    dlg.GetResult(column, mainBrace, secBrace, hors, tils, subs);
    EXPECT_EQ(SectionNames({column, mainBrace, secBrace}),
              (std::vector<std::string>{"D325X16.0", "D325X16.0", "D219X8.0"}));
    EXPECT_EQ(SectionNames(hors), (std::vector<std::string>(4, "D219X8.0")));
    // Whole ids are compared, not names: the fill must stay in its own column, and untouched rows
    // must return the very sections they came with.
    EXPECT_EQ(tils, s.GetBeamSecTil());
    EXPECT_EQ(subs, s.GetBeamSecSub());
}

} // namespace
} // namespace miru::testing
