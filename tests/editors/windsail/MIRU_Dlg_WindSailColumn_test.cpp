// The wind-sail column dialog driven as a user would: scripted texts, clicks, choices, grid cells, OK and
// Cancel. Each test compares the column, what the dialog showed and what the user saw.
#include "editors/windsail/MIRU_Dlg_WindSailColumn.h"

#include <gtest/gtest.h>

#include <memory>

#include "editors/windsail/MIRU_Dlg_WindSailColumnSectionAssign.h"
#include "kx/kx_testing.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_WindSailColumn.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"
#include "tests/editors/common/MIRU_Preview_fixture.h"
#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

using Dlg = MIRU_Dlg_WindSailColumn;

// Runs the wind-sail column dialog in two ways: modally through Run, with every answer queued
// beforehand, and modelessly through Open, where a test can look at controls between edits. Sizes
// and brace switches reach the column while they are typed, whereas the name and wind coefficients
// wait for OK, so Cancel has to undo the former. Many tests take a text snapshot of all members
// before the dialog and compare it afterwards. Grid rows run from the top segment down, while node
// numbers and stored segments run from the bottom up.
class WindSailDialog : public PipeColumnTest {
protected:
    // DoModal returns only when the queued answers have closed the dialog, so they must be
    // complete before this call. The id is read afterwards because a dialog started without one
    // makes its own column.
    static INT_PTR Run(KX_ID id, KX_ID* result = nullptr) {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        Dlg dlg(id, nullptr);
        const INT_PTR code = dlg.DoModal();
        if (result) *result = dlg.GetID();
        return code;
    }
    // Modeless counterpart of Run for looking at the dialog while it is open. The module state
    // covers the window's creation only and ends with the constructor.
    struct Open {
        explicit Open(KX_ID id) : dlg(std::make_unique<Dlg>(id, nullptr)) {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            EXPECT_TRUE(dlg->Create(Dlg::IDD, nullptr));
        }
        ~Open() {
            // The window may already be gone if the test closed the dialog. The object itself is
            // released after this by the unique_ptr.
            if (dlg->GetSafeHwnd()) dlg->DestroyWindow();
        }
        // Takes a new view of the controls at each call, so it shows the state after the latest
        // edit. An unknown id records a failure and returns an empty view, and the test carries
        // on.
        host::win::ControlView Control(int id) const {
            for (const host::win::ControlView& c : host::win::controlsOf(dlg->GetSafeHwnd()))
                if (c.id == id) return c;
            ADD_FAILURE() << "no control " << id;
            return {};
        }
        std::unique_ptr<Dlg> dlg;
    };
    static MIRU_WindSailColumn& Sail(const KX_ID& id) { return ObjectOf<MIRU_WindSailColumn>(id); }
    static KX_ID ListedSail(const std::string& name) {
        const KX_ID id = NewInDocument<MIRU_WindSailColumn>();
        Sail(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    static KX_ID ListedPipeGroundWire(const std::string& name) {
        const KX_ID id = NewInDocument<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(id).InitDefault(false, true);
        ObjectOf<MIRU_GCLR_CP>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    // Goes through the objects of the class rather than the manager's list, so a column the dialog
    // has made but not yet listed is counted too.
    static std::vector<KX_ID> AllSails() {
        std::vector<KX_ID> ids;
        for (const auto& [number, id] : MIRU_WindSailColumn::RTTI()->GetObjects())
            ids.push_back(id);
        return ids;
    }
    // One "name=text" entry per member, so comparing two snapshots catches a change in a member
    // the test does not mention.
    static std::vector<std::string> Texts(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const auto& [name, text] : SnapshotMembers(*id.GetObj()))
            texts.push_back(name + "=" + text);
        return texts;
    }
    // Rows count the heading as 0. With five segments, row 1 is node 5 and row 5 is node 1.
    static void Cell(int row, int col, const std::string& text) {
        host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, Dlg::IDC_GRID, row, col, text));
    }
};

TEST_F(WindSailDialog, ANewColumnIsMadeAtOnceAndShowsTheClassDefaults) {
    // An empty id makes the dialog create the column while it opens, before any OK.
    Open open{KX_ID()};
    EXPECT_TRUE(open.dlg->IsNewObject());
    ASSERT_EQ(1u, AllSails().size());
    EXPECT_EQ(AllSails().front(), open.dlg->GetID());
    EXPECT_EQ("WSC_1", open.Control(Dlg::IDC_NAME).text);
    EXPECT_EQ("7000", open.Control(Dlg::IDC_BASE_WIDTH).text);
    EXPECT_EQ("0", open.Control(Dlg::IDC_EARTHING_DEPTH).text);
    EXPECT_EQ("4000", open.Control(Dlg::IDC_MAIN_BRACE_WIDTH).text);
    EXPECT_EQ("1900", open.Control(Dlg::IDC_SEC_BRACE_WIDTH).text);
    EXPECT_EQ(1, open.Control(Dlg::IDC_HAS_MAIN_BRACE).check);
    EXPECT_EQ(1, open.Control(Dlg::IDC_HAS_SEC_BRACE).check);
    EXPECT_EQ("2.00", open.Control(Dlg::IDC_SHAPE).text);
    EXPECT_EQ("1.30", open.Control(Dlg::IDC_VIBRATION).text);
    const host::win::ControlView gclr = open.Control(Dlg::IDC_GCLR);
    // No ground-wire column exists in this test, so the combo offers just the "无" entry and
    // selects it.
    ASSERT_EQ((std::vector<std::string>{"无"}), gclr.items);
    EXPECT_EQ(0, gclr.selected);
    EXPECT_FALSE(open.Control(Dlg::IDC_DELETE_SEGMENT).enabled);
    // The top segment in the first row, the segments numbered from 1 at the bottom.
    CGridCtrl& grid = open.dlg->Grid();
    ASSERT_EQ(6, grid.GetRowCount());
    // With five segments the node is 6 minus the row: row 1 shows node 5. The two upper segments
    // are 4500 high and the three lower ones 11000.
    const char* rows[][2] = {{"5", "4500"}, {"4", "4500"}, {"3", "11000"}, {"2", "11000"}, {"1", "11000"}};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(rows[r - 1][0], CStringToStdString(grid.GetItemText(r, Dlg::kColNode))) << r;
        EXPECT_EQ(rows[r - 1][1], CStringToStdString(grid.GetItemText(r, Dlg::kColHeight))) << r;
        EXPECT_EQ(1, grid.GetItemImage(r, Dlg::kColPattern)) << r;
    }
    EXPECT_NE(std::string::npos, LastPreviewDump().find("风帆柱"));
}

TEST_F(WindSailDialog, SizesAndBraceSwitchesGoIntoTheColumnAsTheyAreTyped) {
    const KX_ID id = ListedSail("A");
    Open open{id};
    // Setting the text sends the edit's change notification, just as typing does, and the column
    // takes the value without OK.
    open.dlg->SetDlgItemText(Dlg::IDC_BASE_WIDTH, L"6500");
    EXPECT_EQ(6500.0, Sail(id).GetBaseWidth());
    // A refused width changes nothing; the edit keeps what was typed.
    open.dlg->SetDlgItemText(Dlg::IDC_BASE_WIDTH, L"0");
    EXPECT_EQ(6500.0, Sail(id).GetBaseWidth());
    open.dlg->SetDlgItemText(Dlg::IDC_EARTHING_DEPTH, L"1500");
    EXPECT_EQ(1500.0, Sail(id).GetEarthingDepth());
    ASSERT_TRUE(host::win::userClick(open.dlg->GetSafeHwnd(), Dlg::IDC_HAS_MAIN_BRACE));
    EXPECT_FALSE(Sail(id).GetHasMainBrace());
    // The width edit is disabled together with its brace, and the preview is redrawn without the
    // brace's label.
    EXPECT_FALSE(open.Control(Dlg::IDC_MAIN_BRACE_WIDTH).enabled);
    EXPECT_EQ(0u, TestPreview::On(LastPreviewDump(), "左撑"));
    // The name and the wind wait for OK.
    open.dlg->SetDlgItemText(Dlg::IDC_NAME, L"B");
    open.dlg->SetDlgItemText(Dlg::IDC_SHAPE, L"1.5");
    EXPECT_EQ("A", Sail(id).GetFrameName());
    EXPECT_EQ(2.0, Sail(id).GetLoadWind().shape);
}

TEST_F(WindSailDialog, OpeningKeepsUntouchedDecimalsAndCancelRestoresEveryEdit) {
    const struct {
        const char* what;
        // The lambdas below capture nothing, so they convert to this plain pointer. The comma
        // operator inside them queues the answers from left to right.
        void (*script)();
    } cases[] = {
        {"nothing touched", [] {}},
        {"sizes typed", [] { Set(Dlg::IDC_BASE_WIDTH, "6000"), Set(Dlg::IDC_EARTHING_DEPTH, "0"); }},
        {"braces off", [] { Check(Dlg::IDC_HAS_MAIN_BRACE, false), Check(Dlg::IDC_HAS_SEC_BRACE, false); }},
        {"grid cells", [] { Cell(1, 1, "3000"), Cell(5, 2, "#3"); }},
        {"ground-wire column chosen", [] { Choose(Dlg::IDC_GCLR, "BLZ_9"); }},
    };
    for (const auto& c : cases) {
        // The host is not renewed between cases, so each column gets a name of its own.
        const KX_ID id = ListedSail(std::string("edited ") + c.what);
        ListedPipeGroundWire("BLZ_9");
        // A dialog that read back a text without decimals would turn 7000.25 into 7000, and the
        // case that touches nothing would show it.
        ASSERT_TRUE(Sail(id).SetBaseWidth(7000.25));
        ASSERT_TRUE(Sail(id).SetEarthingDepth(12.5));
        const std::vector<std::string> before = Texts(id);
        // The edits come first and Cancel last, as the dialog takes the answers in that order.
        c.script();
        Cancel();
        EXPECT_EQ(IDCANCEL, Run(id)) << c.what;
        EXPECT_EQ(before, Texts(id)) << c.what;
    }
}

TEST_F(WindSailDialog, OkWithoutEditsRewritesNothing) {
    const KX_ID id = ListedSail("A");
    ASSERT_TRUE(Sail(id).SetBaseWidth(7000.25));
    ASSERT_TRUE(Sail(id).SetMainBraceWidth(3999.5));
    // Both heights round to 4500, so rewriting them from rounded grid texts would make them equal
    // and change the snapshot.
    ASSERT_TRUE(Sail(id).SetTopLengthZs({4500.4, 4499.6}));
    // At two decimals 2.004 reads 2.00, so an OK that parsed the untouched edit would store 2.0.
    Sail(id).SetLoadWind(2.004, 1.3);
    const std::vector<std::string> before = Texts(id);
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    EXPECT_EQ(before, Texts(id));
    // A coefficient typed is taken as typed.
    Set(Dlg::IDC_SHAPE, "1.5");
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    // The typed shape replaces 2.004, while the vibration factor, which nobody touched, keeps 1.3.
    EXPECT_EQ((LoadWindPair{1.5, 1.3}), Sail(id).GetLoadWind());
}

TEST_F(WindSailDialog, CancelOfANewColumnLeavesTheDocumentAsItWas) {
    (void)ListedSail("A");
    // Taken with "A" already in the document, so whatever exists afterwards beyond this belongs to
    // the cancelled column.
    const std::vector<std::string> sections = ListedSectionNames();
    const std::size_t objects = host::kx::objectCount();
    // Esc and the Cancel button are separate ways out, and both have to remove the new column.
    for (bool esc : {true, false}) {
        Set(Dlg::IDC_BASE_WIDTH, "5000");
        Check(Dlg::IDC_HAS_SEC_BRACE, false);
        if (esc)
            Cancel();
        else
            Click(IDCANCEL);
        EXPECT_EQ(IDCANCEL, Run(KX_ID())) << esc;
        EXPECT_EQ(1u, AllSails().size()) << esc;
        EXPECT_EQ(sections, ListedSectionNames()) << esc;
        // The total object count also finds leftovers of other classes that the class and section
        // checks above would miss.
        EXPECT_EQ(objects, host::kx::objectCount()) << esc;
    }
}

TEST_F(WindSailDialog, TheNameIsCheckedOnOk) {
    const struct {
        const char* what;
        bool edit;
        const char* typed;
        INT_PTR result;
        const char* message;
    } cases[] = {
        {"new, empty", false, "", IDCANCEL, "风帆柱名称不允许为空，请更改！"},
        {"new, another's name", false, "A", IDCANCEL, "风帆柱名称已存在，请更改！"},
        {"new, blanks only", false, "  ", IDOK, nullptr},
        {"edited, its own name", true, "B", IDOK, nullptr},
        {"edited, another's name", true, "A", IDCANCEL, "风帆柱名称已存在，请更改！"},
        {"edited, empty", true, "", IDCANCEL, "风帆柱名称不允许为空，请更改！"},
        {"edited, a new name", true, "C", IDOK, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh host for each case keeps the box count and the column count free of earlier
        // cases.
        FreshComponentHost();
        ListedSail("A");
        const KX_ID b = ListedSail("B");
        Set(Dlg::IDC_NAME, c.typed);
        Ok();
        // A refused OK leaves the dialog open, so a second answer must close it. Without it the
        // modal loop would have nothing left to end it.
        if (c.message) Cancel();
        KX_ID id;
        EXPECT_EQ(c.result, Run(c.edit ? b : KX_ID(), &id)) << c.what;
        if (c.message) {
            EXPECT_EQ(1u, Seen(std::string("box \"警告\" \"") + c.message + "\"")) << c.what;
            EXPECT_EQ("B", Sail(b).GetFrameName()) << c.what;
        } else {
            // The name is stored exactly as typed: two blanks count as a name and are not trimmed.
            EXPECT_EQ(c.typed, Sail(id).GetFrameName()) << c.what;
        }
        // "A" and "B" make two. A third exists only if a new column was accepted, because a
        // refused new one is removed by the Cancel.
        EXPECT_EQ(c.edit || c.message ? 2u : 3u, AllSails().size()) << c.what;
    }
}

// Number texts must be valid as a whole: reading just the leading digits would take "12OO" as 12
// and "8,5" as 8. "1e999" is too large for a double, and "inf" and "nan" are refused as well. A
// null message marks input that OK accepts, such as main brace width 0 while that brace is off.
TEST_F(WindSailDialog, ValuesTheColumnWouldRefuseKeepTheDialogOpenWithAWarning) {
    const struct {
        const char* what;
        void (*script)();
        const char* message;
    } cases[] = {
        {"base width 0", [] { Set(Dlg::IDC_BASE_WIDTH, "0"); }, "参数不正确，请更改！"},
        {"main brace width 1000000", [] { Set(Dlg::IDC_MAIN_BRACE_WIDTH, "1000000"); },
         "参数不正确，请更改！"},
        {"shape not finite", [] { Set(Dlg::IDC_SHAPE, "1e999"); }, "参数不正确，请更改！"},
        {"a segment height 0", [] { Cell(2, 1, "0"); }, "段高度不正确，请更改！"},
        {"a segment height that is no number", [] { Cell(4, 1, "abc"); }, "段高度不正确，请更改！"},
        {"a segment height with letters O", [] { Cell(4, 1, "12OO"); }, "段高度不正确，请更改！"},
        {"a segment height with a comma", [] { Cell(2, 1, "8,5"); }, "段高度不正确，请更改！"},
        {"a segment height inf", [] { Cell(2, 1, "inf"); }, "段高度不正确，请更改！"},
        {"base width no number", [] { Set(Dlg::IDC_BASE_WIDTH, "abc"); }, "参数不正确，请更改！"},
        {"soil cover with letters", [] { Set(Dlg::IDC_EARTHING_DEPTH, "12OO"); }, "参数不正确，请更改！"},
        {"vibration nan", [] { Set(Dlg::IDC_VIBRATION, "nan"); }, "参数不正确，请更改！"},
        {"main brace width 0 with the brace off",
         [] { Check(Dlg::IDC_HAS_MAIN_BRACE, false), Set(Dlg::IDC_MAIN_BRACE_WIDTH, "0"); }, nullptr},
        {"soil cover 0", [] { Set(Dlg::IDC_EARTHING_DEPTH, "0"); }, nullptr},
    };
    for (const auto& c : cases) {
        FreshComponentHost();
        const KX_ID id = ListedSail("A");
        // The depth starts at 300 so that typing 0, which is allowed here, is a real change from
        // the stored value.
        ASSERT_TRUE(Sail(id).SetEarthingDepth(300));
        const std::vector<std::string> before = Texts(id);
        c.script();
        Ok();
        if (c.message) Cancel();
        EXPECT_EQ(c.message ? IDCANCEL : IDOK, Run(id)) << c.what;
        if (c.message) {
            EXPECT_EQ(1u, Seen(std::string("box \"警告\" \"") + c.message + "\"")) << c.what;
            // After the warning and Cancel the column is as before, including sizes that had gone
            // into it while they were typed.
            EXPECT_EQ(before, Texts(id)) << c.what;
        }
    }
}

TEST_F(WindSailDialog, OkWritesTheGridSegmentsByTheirNodeNumbersAndTheRestOfTheValues) {
    const KX_ID id = ListedSail("A");
    const KX_ID blz = ListedPipeGroundWire("BLZ_1");
    Set(Dlg::IDC_NAME, "FFZ");
    Set(Dlg::IDC_SHAPE, "1.8");
    Set(Dlg::IDC_VIBRATION, "1.4");
    Choose(Dlg::IDC_GCLR, "BLZ_1");
    // Each cell edit is found by its row, and the expected values below are listed by node, so
    // node = 6 - row links the two.
    Cell(1, 1, "5000"); // node 5: the top segment, the upper part's second
    Cell(5, 2, "#3");   // node 1: the bottom segment's pattern, a cross
    Cell(3, 2, "#0");   // node 3: the lower part's top segment, no diagonal
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    const MIRU_WindSailColumn& s = Sail(id);
    EXPECT_EQ("FFZ", s.GetFrameName());
    EXPECT_EQ((LoadWindPair{1.8, 1.4}), s.GetLoadWind());
    EXPECT_EQ(blz, s.GetGCLR());
    // Nodes 4 and 5 form the upper part, stored from the bottom up: node 4 keeps 4500 and node 5
    // gets the typed 5000.
    EXPECT_EQ((std::vector<double>{4500, 5000}), s.GetTopLengthZs());
    EXPECT_EQ((std::vector<double>{11000, 11000, 11000}), s.GetBotLengthZs());
    // Nodes 1 to 3 form the lower part: the cross typed in row 5 comes first, the untouched node 2
    // keeps 1, and row 3's 0 comes last.
    EXPECT_EQ((std::vector<std::uint64_t>{3, 1, 0}), s.GetSecInfo());
    EXPECT_EQ((std::vector<std::uint64_t>{1, 1}), s.GetSecInfo2());

    // Opened again, the grid shows the stored segments; "无" and OK leave no ground-wire column.
    Open open{id};
    EXPECT_EQ("5000", CStringToStdString(open.dlg->Grid().GetItemText(1, Dlg::kColHeight)));
    // The cell's image index is the pattern code itself, and row 5 is the bottom segment.
    EXPECT_EQ(3, open.dlg->Grid().GetItemImage(5, Dlg::kColPattern));
    // The selection is an index into the items. With nothing selected it would be -1, and at()
    // would throw instead of reading out of range.
    EXPECT_EQ(
        "BLZ_1",
        open.Control(Dlg::IDC_GCLR).items.at(static_cast<std::size_t>(open.Control(Dlg::IDC_GCLR).selected)));
}

TEST_F(WindSailDialog, TheGroundWireChoice) {
    const struct {
        const char* what;
        bool stored;
        const char* chosen;
        bool kept;
    } cases[] = {
        {"无 leaves none", true, "无", false},
        {"a name stores it", false, "BLZ_1", true},
        {"untouched keeps the stored one", true, nullptr, true},
    };
    for (const auto& c : cases) {
        FreshComponentHost();
        const KX_ID id = ListedSail("A");
        const KX_ID blz = ListedPipeGroundWire("BLZ_1");
        if (c.stored) {
            ASSERT_TRUE(Sail(id).SetGCLR(blz));
        }
        // A null choice queues nothing for the combo, which tests that OK leaves an untouched
        // selection alone.
        if (c.chosen) Choose(Dlg::IDC_GCLR, c.chosen);
        Ok();
        EXPECT_EQ(IDOK, Run(id)) << c.what;
        EXPECT_EQ(c.kept ? blz : KX_ID(), Sail(id).GetGCLR()) << c.what;
    }
    // A ground-wire column that the combo does not offer is shown unselected and kept at OK.
    const KX_ID id = ListedSail("B");
    // This one is of another class and is not added to the manager's list, yet the column accepts
    // it as its ground-wire column.
    const KX_ID lattice = NewInDocument<MIRU_GCLR_Truss4>();
    ObjectOf<MIRU_GCLR_Truss4>(lattice).InitDefault(false, true);
    ASSERT_TRUE(Sail(id).SetGCLR(lattice));
    {
        // The inner block destroys this window before Run opens a second dialog on the same
        // column.
        Open open{id};
        // Nothing selected is not the same as entry 0, which is "无" and would clear the stored id
        // at OK.
        EXPECT_EQ(-1, open.Control(Dlg::IDC_GCLR).selected);
    }
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    EXPECT_EQ(lattice, Sail(id).GetGCLR());
}

TEST_F(WindSailDialog, OnlyAnAcceptedSectionChoiceReachesTheColumn) {
    for (bool accepted : {false, true}) {
        const KX_ID id = ListedSail(accepted ? "accepted" : "cancelled");
        // The click opens the section dialog inside the first one. The next choice and the OK or
        // Cancel after it go to that inner dialog, and the final OK goes to the outer one.
        Click(Dlg::IDC_SECTIONS);
        Choose(MIRU_Dlg_WindSailColumnSectionAssign::IDC_MAIN_BRACE, "D219X8.0");
        if (accepted)
            Ok();
        else
            Cancel();
        Ok();
        EXPECT_EQ(IDOK, Run(id)) << accepted;
        // The outer dialog ends with OK in both passes, so just the inner answer decides whether
        // the main brace changes.
        EXPECT_EQ(accepted ? "D219X8.0" : "D325X16.0", SectionName(Sail(id).GetMainBraceSec())) << accepted;
        EXPECT_EQ("D325X16.0", SectionName(Sail(id).GetColumnSec())) << accepted;
        // Five segments have four joints, and the joint lists must keep that length whichever way
        // the inner dialog closed.
        EXPECT_EQ(4u, Sail(id).GetBeamSecSub().size()) << accepted;
    }
    // One opening per pass, counted over both, since the host is not renewed in the loop.
    EXPECT_EQ(2u, Seen("dialog 177 \"风帆柱截面\" opened"));
}

TEST_F(WindSailDialog, TheBatchEditorSetsSegmentsByTheirNodeNumbers) {
    // The user's clicks reach the dialog inside the module's resources, as in its modal loop.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const KX_ID id = ListedSail("A");
    Open open{id};
    CGridCtrl& grid = open.dlg->Grid();
    // Sends the messages of a real double click in their usual order: down, up, double click, up.
    // The point is the middle of the heading cell, in the grid's client coordinates.
    auto doubleClickHeading = [&](int col) {
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(0, col, &cell));
        const CPoint at = cell.CenterPoint();
        ::SendMessage(grid.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessage(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        ::SendMessage(grid.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        ::SendMessage(grid.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        // The editor is looked up right after this call, so messages still waiting must be handled
        // first.
        host::testing::pumpMessages();
    };
    const struct {
        int heading;
        const wchar_t* title;
        const wchar_t* value;
    } cases[] = {{Dlg::kColHeight, L"风帆柱：高度", L"7777"}, {Dlg::kColPattern, L"风帆柱：斜杆", L"#2"}};
    for (const auto& c : cases) {
        doubleClickHeading(c.heading);
        MIRU_Dlg_ArrayColModify* editor = open.dlg->ColumnEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(host::win::textOf(editor->GetSafeHwnd()), c.title);
        // The new row takes a node number in its first cell and the value in its second. The grid
        // changes only when the editor's OK applies it.
        ASSERT_TRUE(host::win::userClick(editor->GetSafeHwnd(), IDC_ARRAYCOL_ADD));
        ASSERT_TRUE(host::win::userCell(editor->GetSafeHwnd(), IDC_ARRAYCOL_GRID, 1, 0, L"2"));
        ASSERT_TRUE(host::win::userCell(editor->GetSafeHwnd(), IDC_ARRAYCOL_GRID, 1, 1, c.value));
        editor->OnOK();
    }
    // Node 2 is the lower part's second segment, shown in the fourth row.
    EXPECT_EQ((std::vector<double>{11000, 7777, 11000, 4500, 4500}), open.dlg->Params().heights);
    // A height that is no number changes no segment: the editor warns.
    doubleClickHeading(Dlg::kColHeight);
    MIRU_Dlg_ArrayColModify* editor = open.dlg->ColumnEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(host::win::userClick(editor->GetSafeHwnd(), IDC_ARRAYCOL_ADD));
    ASSERT_TRUE(host::win::userCell(editor->GetSafeHwnd(), IDC_ARRAYCOL_GRID, 1, 0, L"1"));
    ASSERT_TRUE(host::win::userCell(editor->GetSafeHwnd(), IDC_ARRAYCOL_GRID, 1, 1, L"12OO"));
    // The warning box is modal, so its answer has to be waiting before OK is called.
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Box, 0, "ok"));
    editor->OnOK();
    EXPECT_EQ(1u, Seen("box \"警告\" \"段高度不正确，请更改！\""));
    // Node 1 keeps 11000 rather than becoming 12, and the 7777 from the earlier edit is still
    // there.
    EXPECT_EQ((std::vector<double>{11000, 7777, 11000, 4500, 4500}), open.dlg->Params().heights);
    EXPECT_EQ((std::vector<std::uint64_t>{1, 2, 1, 1, 1}), open.dlg->Params().patterns);
    // Node 2 of five appears in row 6 - 2 = 4, and both batch edits show there.
    EXPECT_EQ("7777", CStringToStdString(grid.GetItemText(4, Dlg::kColHeight)));
    EXPECT_EQ(2, grid.GetItemImage(4, Dlg::kColPattern));
}

TEST_F(WindSailDialog, PlusOpensThePipeGroundWireEditorAndMakesThePreviewCurrentAgain) {
    // "+" opens the pipe ground-wire column editor (cancelled: nothing is created), then the wind-sail
    // editor's own preview is the current drawing again.
    host::testing::CallLogScope recordCalls;
    const std::size_t before = MIRU_GCLR_CP::RTTI()->GetObjects().size();
    // The click opens the ground-wire editor, the first Cancel closes that one and the second
    // closes the wind-sail dialog.
    Click(Dlg::IDC_ADD_GCLR);
    Cancel();
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(ListedSail("A")));
    EXPECT_EQ(0u, Seen("功能尚未提供"));
    EXPECT_EQ(1u, Seen("dialog 118 \"圆管地线柱避雷针\" closed: IDCANCEL"));
    EXPECT_EQ(before, MIRU_GCLR_CP::RTTI()->GetObjects().size());
    // A lower bound is enough here, so further switches of the current preview do not break the
    // test.
    EXPECT_LE(1u, host::testing::countCalls("libP4K::SetCurrentApplication"));
}

} // namespace
} // namespace miru::testing
