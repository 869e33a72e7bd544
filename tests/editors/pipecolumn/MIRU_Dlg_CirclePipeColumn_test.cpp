// The pipe-column dialog driven as a user would: scripted texts, clicks, choices, file answers, OK and
// Cancel, and, for the in-place edits of the height list, the list's end of an edit. Each test compares
// the column, what the dialog showed and what the user saw.
#include "editors/pipecolumn/MIRU_Dlg_CirclePipeColumn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <json/value.h>

#include <fstream>
#include <memory>

#include "editors/gclr/MIRU_Dlg_GCLR_CP.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "kx/kx_testing.h"
#include "platform.h"
#include "platform/platform_testing.h"
#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

// Drives the pipe-column dialog through its controls and compares the stored column, the preview
// and the log of what the user saw. Run opens it modally on answers queued beforehand, in the
// order in which the user would act; Open creates it modeless, so a test can fire one action and
// look at the result before the next. An invalid id asks for a new column, a valid one edits that
// column. A refused OK leaves the dialog open, so a modal script that expects a refusal needs a
// Cancel after it.
class PipeColumnDialog : public PipeColumnTest {
protected:
    // Runs the dialog modally on the answers queued; the id it edited or created.
    static INT_PTR Run(KX_ID id, KX_ID* result = nullptr) {
        // Lets MFC find the dialog template in this module's resources. The previous state returns
        // when the function ends, so the line must stand in the same scope as DoModal.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        MIRU_Dlg_CirclePipeColumn dlg(id, nullptr);
        const INT_PTR code = dlg.DoModal();
        // Read while the dialog object still lives. The id is invalid when the column could not be
        // made.
        if (result) *result = dlg.GetObjectID();
        return code;
    }
    // The dialog open without a modal loop, for looking at its controls and firing single actions.
    struct Open {
        explicit Open(KX_ID id) : dlg(std::make_unique<MIRU_Dlg_CirclePipeColumn>(id, nullptr)) {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            // EXPECT and not ASSERT, because a fatal assertion returns from the function and
            // cannot be used in a constructor.
            EXPECT_TRUE(dlg->Create(IDD_MIRU_CIRCLEPIPECOLUMN, nullptr));
        }
        // The window has to go before its dialog object. The handle is tested because Create may
        // have failed.
        ~Open() {
            if (dlg->GetSafeHwnd()) dlg->DestroyWindow();
        }
        // Lists the controls anew on each call and returns a copy, so a view kept from before an
        // action does not follow it. An unknown id records a failure and gives an empty view, and
        // the test goes on.
        host::win::ControlView Control(int id) const {
            for (const host::win::ControlView& c : host::win::controlsOf(dlg->GetSafeHwnd()))
                if (c.id == id) return c;
            ADD_FAILURE() << "no control " << id;
            return {};
        }
        HWND Hwnd() const { return dlg->GetSafeHwnd(); }
        std::unique_ptr<MIRU_Dlg_CirclePipeColumn> dlg;
    };
    static MIRU_CirclePipeColumn& Column(const KX_ID& id) { return ObjectOf<MIRU_CirclePipeColumn>(id); }
    // Turns the members into name=text lines, so two states of a column compare as a whole and a
    // failure prints the member that differs.
    static std::vector<std::string> Texts(const KX_ID& id) {
        std::vector<std::string> texts;
        for (const auto& [name, text] : SnapshotMembers(*id.GetObj())) texts.push_back(name + "=" + text);
        return texts;
    }
    // A listed pipe ground-wire column for column tops, named so.
    static KX_ID TopPipeGroundWireColumn(const std::string& name, bool single = false) {
        const KX_ID id = NewInDocument<MIRU_GCLR_CP>();
        ObjectOf<MIRU_GCLR_CP>(id).InitDefault(single, false);
        ObjectOf<MIRU_GCLR_CP>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    // Works for a type T that offers InitDefault and SetFrameName. The new object is also added to
    // the manager's list, as the dialog's choices come from there.
    template <class T> static KX_ID LatticeGroundWireColumn(const std::string& name) {
        const KX_ID id = NewInDocument<T>();
        ObjectOf<T>(id).InitDefault(false, true);
        ObjectOf<T>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the dialog reads it.
    static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
};

TEST_F(PipeColumnDialog, ANewColumnShowsTheClassDefaults) {
    Open open{KX_ID()};
    EXPECT_TRUE(open.dlg->IsNewObject());
    EXPECT_EQ("GZ_1", open.Control(IDC_CPC_NAME).text);
    const host::win::ControlView segments = open.Control(IDC_CPC_SEGMENTS);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5"}), segments.items);
    // The index counts from 0, so 2 selects the item "3", which agrees with the three heights
    // listed below.
    EXPECT_EQ(2, segments.selected);
    EXPECT_EQ((std::vector<std::string>{"1\t8000", "2\t8000", "3\t8000"}), open.Control(IDC_CPC_HEIGHTS).items);
    // Without this style a list view starts no in-place edit, and the heights could not be typed.
    EXPECT_NE(0u, open.Control(IDC_CPC_HEIGHTS).style & LVS_EDITLABELS);
    EXPECT_EQ("0", open.Control(IDC_CPC_SOIL).text);
    EXPECT_EQ("200", open.Control(IDC_CPC_BRACETOP).text);
    EXPECT_EQ("4000", open.Control(IDC_CPC_BRACEBOTTOM).text);
    EXPECT_EQ("1.30", open.Control(IDC_CPC_VIBRATION).text);
    EXPECT_EQ("2.00", open.Control(IDC_CPC_SHAPE).text);
    EXPECT_EQ(1, open.Control(IDC_CPC_HASBRACE).check);
    EXPECT_TRUE(open.Control(IDC_CPC_BRACETOP).enabled);
    EXPECT_EQ(1, open.Control(IDC_CPC_HASGCLR).check);
    EXPECT_TRUE(open.Control(IDC_CPC_GCLR).enabled);
    // The ground-wire column that the defaults gave is chosen.
    const host::win::ControlView gclr = open.Control(IDC_CPC_GCLR);
    ASSERT_EQ(1u, gclr.items.size());
    EXPECT_EQ(0, gclr.selected);
    // The preview window sits over the frame and shows the column.
    const host::p4k::View* preview = host::p4k::previews().back();
    EXPECT_TRUE(preview->windowed);
    EXPECT_NE(std::string::npos, LastPreviewDump().find("圆管柱"));
}

TEST_F(PipeColumnDialog, OkWritesANewColumnAndThePreviewWindowGoesWithTheDialog) {
    Set(IDC_CPC_NAME, "Z1");
    Set(IDC_CPC_SOIL, "1500");
    Set(IDC_CPC_BRACETOP, "300");
    Set(IDC_CPC_SHAPE, "1.7");
    Ok();
    KX_ID id;
    EXPECT_EQ(IDOK, Run(KX_ID(), &id));
    const MIRU_CirclePipeColumn& column = Column(id);
    EXPECT_EQ("Z1", column.GetFrameName());
    EXPECT_EQ(1500.0, column.GetLengthSoil());
    EXPECT_EQ(300.0, column.GetLengthYT());
    EXPECT_EQ(1.7, column.GetLoadWind().shape);
    // Only the shape factor was typed. The vibration factor must come through as the default 1.3,
    // although both are stored together.
    EXPECT_EQ(1.3, column.GetLoadWind().vibration);
    EXPECT_EQ((std::vector<double>{8000, 8000, 8000}), column.GetLengthZs());
    ASSERT_EQ(1u, host::p4k::previews().size());
    EXPECT_TRUE(host::p4k::previews().front()->destroyed);
    EXPECT_EQ(1u, Seen("dialog 114 \"圆管柱\" opened"));
}

TEST_F(PipeColumnDialog, CancelOfANewColumnLeavesTheDocumentAsItWas) {
    (void)SharedPipeGroundWireColumn();
    // The baseline is taken after the shared ground-wire column exists, so its sections are
    // counted in it and only what the dialog adds can make a difference.
    const std::vector<std::string> sections = ListedSectionNames();
    const std::size_t objects = host::kx::objectCount();
    // Esc, and the dialog's own "取消" button.
    for (bool esc : {true, false}) {
        Set(IDC_CPC_SOIL, "800");
        if (esc) {
            Cancel();
        } else {
            Click(IDC_CPC_CANCEL);
        }
        EXPECT_EQ(IDCANCEL, Run(KX_ID())) << esc;
        EXPECT_TRUE(AllColumns().empty()) << esc;
        EXPECT_EQ(sections, ListedSectionNames()) << esc;
        // The object count also finds an object that was taken off the lists but never deleted,
        // which the checks of the lists would miss.
        EXPECT_EQ(objects, host::kx::objectCount()) << esc;
    }
}

// In a document without a ground-wire column for column tops, the defaults of a new column list one;
// Cancel (or an editor that never ran) takes it back with its sections, OK keeps it on the column.
TEST_F(PipeColumnDialog, TheGroundWireColumnThatTheDefaultsMadeGoesWithACancelledColumn) {
    (void)cur_rq_doc(); // the document itself, made on first use
    const std::vector<std::string> sections = ListedSectionNames();
    const std::size_t objects = host::kx::objectCount();
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(KX_ID()));
    EXPECT_TRUE(MIRU_GJMgr::Instance()->GetAll().empty());
    EXPECT_EQ(sections, ListedSectionNames());
    EXPECT_EQ(objects, host::kx::objectCount());
    { MIRU_Dlg_CirclePipeColumn never(KX_ID(), nullptr); }
    EXPECT_TRUE(MIRU_GJMgr::Instance()->GetAll().empty());
    EXPECT_EQ(objects, host::kx::objectCount());

    Ok();
    KX_ID id;
    EXPECT_EQ(IDOK, Run(KX_ID(), &id));
    const KX_ID gclr = Column(id).GetGCLR();
    EXPECT_TRUE(gclr.IsDerived(MIRU_GCLR_CP::RTTI()));
    // The list holds exactly the one that the column refers to, so the accepted run neither left a
    // second one behind nor took its own away.
    EXPECT_EQ((std::vector<KX_ID>{gclr}), MIRU_GJMgr::Instance()->GetAll());
}

TEST_F(PipeColumnDialog, AColumnThatCannotBeMadeOpensNothingAndOkEndsAsCancel) {
    // Makes the creation of this class fail, so the dialog starts without a column. The queued OK
    // then has nothing to store and the run must report IDCANCEL.
    host::kx::failCreation("MIRU_CirclePipeColumn");
    Ok();
    KX_ID id;
    EXPECT_EQ(IDCANCEL, Run(KX_ID(), &id));
    EXPECT_FALSE(id.IsValid());
    EXPECT_TRUE(AllColumns().empty());
    // Nothing was drawn into the preview, whose window was never made.
    ASSERT_EQ(1u, host::p4k::previews().size());
    EXPECT_FALSE(host::p4k::previews().front()->windowed);
}

TEST_F(PipeColumnDialog, ANewColumnWhoseDialogNeverEndedGoesWithTheEditor) {
    (void)SharedPipeGroundWireColumn();
    const std::size_t objects = host::kx::objectCount();
    {
        // The constructor alone already lists the new column, before any window exists. Without an
        // accepted OK the destructor has to take it back, which the checks after the block show.
        MIRU_Dlg_CirclePipeColumn dlg(KX_ID(), nullptr);
        EXPECT_EQ(1u, AllColumns().size());
    }
    EXPECT_TRUE(AllColumns().empty());
    EXPECT_EQ(objects, host::kx::objectCount());
    // An edited column stays, of course.
    const KX_ID id = ListedColumn("A");
    { MIRU_Dlg_CirclePipeColumn dlg(id, nullptr); }
    EXPECT_EQ((std::vector<KX_ID>{id}), AllColumns());
}

TEST_F(PipeColumnDialog, TheNameIsCheckedOnOk) {
    // A null message marks a name that is accepted. The typed names run against the listed columns
    // A and B: the comparison respects case, so "a" is free beside "A", and an edited column may
    // keep its own name.
    const struct {
        const char* what;
        bool edit;
        const char* typed;
        INT_PTR result;
        const char* message;
    } cases[] = {
        {"new, empty", false, "", IDCANCEL, "圆管柱名称不允许为空，请更改！"},
        {"new, another's name", false, "A", IDCANCEL, "圆管柱名称已存在，请更改！"},
        {"new, differs in case only", false, "a", IDOK, nullptr},
        {"edited, its own name", true, "B", IDOK, nullptr},
        {"edited, another's name", true, "A", IDCANCEL, "圆管柱名称已存在，请更改！"},
        {"edited, empty", true, "", IDCANCEL, "圆管柱名称不允许为空，请更改！"},
        {"edited, a new name", true, "C", IDOK, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh host for each case keeps the names, the number of columns and the log of boxes
        // from adding up over the loop.
        FreshComponentHost();
        ListedColumn("A");
        const KX_ID b = ListedColumn("B");
        Set(IDC_CPC_NAME, c.typed);
        Ok();
        // The warning leaves the dialog open, so the script needs this second answer to end the
        // modal loop.
        if (c.message) Cancel();
        KX_ID id;
        EXPECT_EQ(c.result, Run(c.edit ? b : KX_ID(), &id)) << c.what;
        if (c.message) {
            EXPECT_EQ(1u, Seen(std::string("box \"警告\" \"") + c.message + "\"")) << c.what;
            EXPECT_EQ("B", Column(b).GetFrameName()) << c.what;
        } else {
            EXPECT_EQ(c.typed, Column(id).GetFrameName()) << c.what;
        }
        // A and B are always there. Only a new column with an accepted name adds one, which makes
        // 3; an edit or a refusal stays at 2.
        EXPECT_EQ(c.edit ? 2u : (c.message ? 2u : 3u), AllColumns().size()) << c.what;
    }
}

TEST_F(PipeColumnDialog, HeightsTheColumnWouldRefuseKeepTheDialogOpenAndTheColumnUnchanged) {
    const KX_ID id = ListedColumn("A");
    const std::vector<std::string> before = Texts(id);
    Open open{id};
    // Rows and columns count from 0, so (1, 1) is the height of the second segment. EndCellEdit
    // returns true even for "abc": the text is taken here and refused only on OK.
    ASSERT_TRUE(open.dlg->HeightList().EndCellEdit(1, 1, L"abc"));
    // A text that is no number is no height: it stands as NaN until it is mended.
    ASSERT_EQ(open.dlg->Params().heights.size(), 3u);
    EXPECT_TRUE(std::isnan(open.dlg->Params().heights[1]));
    // Nothing can be drawn without the height.
    EXPECT_EQ("EditEnd 0", host::p4k::previews().back()->redrawCalls[host::p4k::previews().back()->redrawCalls.size() - 2]);
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_OK));
    EXPECT_EQ(1u, Seen("box \"警告\" \"段高度不正确，请更改！\""));
    EXPECT_EQ(before, Texts(id));
    // The dialog is still there with what was typed; a good height is then taken.
    ASSERT_TRUE(open.dlg->HeightList().EndCellEdit(1, 1, L"7000"));
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_OK));
    // Only the middle height differs, so the refused attempt left nothing behind that the second
    // OK could have stored.
    EXPECT_EQ((std::vector<double>{8000, 7000, 8000}), Column(id).GetLengthZs());
}

TEST_F(PipeColumnDialog, SizesTheColumnWouldRefuseKeepTheDialogOpen) {
    // Each script is a function, so its answers are queued only when its case comes up. "12OO"
    // ends in two letters, so reading just the leading 12 would be wrong, and 1e999 is beyond the
    // range of a double and becomes infinite. A bottom width of 0 is refused with the brace on but
    // taken with it off.
    const struct {
        const char* what;
        void (*script)();
        bool refused;
    } cases[] = {
        {"bottom width 0", [] { Set(IDC_CPC_BRACEBOTTOM, "0"); }, true},
        {"top width 100000", [] { Set(IDC_CPC_BRACETOP, "100000"); }, true},
        {"soil 100000", [] { Set(IDC_CPC_SOIL, "100000"); }, true},
        {"soil no number", [] { Set(IDC_CPC_SOIL, "abc"); }, true},
        {"soil with letters", [] { Set(IDC_CPC_SOIL, "12OO"); }, true},
        {"top width with a comma", [] { Set(IDC_CPC_BRACETOP, "8,5"); }, true},
        {"shape empty", [] { Set(IDC_CPC_SHAPE, ""); }, true},
        {"soil with blanks around", [] { Set(IDC_CPC_SOIL, " 1200 "); }, false},
        {"shape not a number", [] { Set(IDC_CPC_SHAPE, "nan"); }, true},
        {"vibration infinite", [] { Set(IDC_CPC_VIBRATION, "1e999"); }, true},
        {"bottom width 0, brace off", [] { Set(IDC_CPC_BRACEBOTTOM, "0"), Check(IDC_CPC_HASBRACE, false); }, false},
        {"soil 10000, not drawn but taken", [] { Set(IDC_CPC_SOIL, "10000"); }, false},
    };
    for (const auto& c : cases) {
        FreshComponentHost();
        const KX_ID id = ListedColumn(c.what);
        const std::vector<std::string> before = Texts(id);
        c.script();
        Ok();
        if (c.refused) Cancel();
        EXPECT_EQ(c.refused ? IDCANCEL : IDOK, Run(id)) << c.what;
        // The box is counted in both directions: exactly one for a refused size, none for an
        // accepted one.
        EXPECT_EQ(c.refused ? 1u : 0u, Seen("box \"警告\" \"参数不正确，请更改！\"")) << c.what;
        if (c.refused) {
            EXPECT_EQ(before, Texts(id)) << c.what;
        }
    }
}

TEST_F(PipeColumnDialog, ACellEditRenumbersTheRowsAndTakesTheHeights) {
    Open open{ListedColumn("A")};
    ListCtrlACLengths& list = open.dlg->HeightList();
    ASSERT_TRUE(list.EndCellEdit(0, 1, L"6500"));
    // The number column is written as text, so the rows must still read 1, 2, 3 after an edit of
    // the first one.
    EXPECT_EQ((std::vector<std::string>{"1\t6500", "2\t8000", "3\t8000"}), open.Control(IDC_CPC_HEIGHTS).items);
    EXPECT_EQ((std::vector<double>{6500, 8000, 8000}), open.dlg->Params().heights);
    // Outside the rows, or on the number column, nothing is edited.
    EXPECT_FALSE(list.EndCellEdit(3, 1, L"1"));
    // Column 0 holds the segment number, which follows from the row and cannot be typed. The row 3
    // tried before is one past the last, as three rows count 0 to 2.
    EXPECT_FALSE(list.EndCellEdit(0, 0, L"9"));
    EXPECT_EQ((std::vector<double>{6500, 8000, 8000}), open.dlg->Params().heights);
}

TEST_F(PipeColumnDialog, ASegmentCountResetsEveryHeightAndStrut) {
    const KX_ID id = ListedColumn("A");
    // The column gets a strut that differs from the default L70X6, so the reset of the struts can
    // be seen and not only that of the heights.
    Column(id).ClearBeamSecSub();
    (void)Column(id).AppendBeamSecSub(MIRU_SectionMgr::Instance()->CreateLibrarySection(1, "L63X5"));
    Open open{id};
    ASSERT_TRUE(open.dlg->HeightList().EndCellEdit(0, 1, L"6500"));
    ASSERT_TRUE(host::win::userChoose(open.Hwnd(), IDC_CPC_SEGMENTS, L"2"));
    EXPECT_EQ((std::vector<std::string>{"1\t8000", "2\t8000"}), open.Control(IDC_CPC_HEIGHTS).items);
    EXPECT_EQ((std::vector<double>{8000, 8000}), open.dlg->Params().heights);
    // There is one strut for each joint between segments: 2 segments have 1 joint, so a single
    // default strut is left.
    EXPECT_EQ((std::vector<std::string>{"L70X6"}), SectionNames(open.dlg->Params().strutSecs));
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_OK));
    EXPECT_EQ((std::vector<double>{8000, 8000}), Column(id).GetLengthZs());
    EXPECT_EQ((std::vector<std::string>{"L70X6"}), SectionNames(Column(id).GetBeamSecSub()));
}

// One segment has no joint: OK leaves the column without struts, not with those of its three segments.
TEST_F(PipeColumnDialog, OneSegmentLeavesNoStrut) {
    const KX_ID id = ListedColumn("A");
    // The starting point matters: with three segments there are two struts, so the empty list at
    // the end shows that they were removed.
    ASSERT_EQ(2u, Column(id).GetBeamSecSub().size());
    Choose(IDC_CPC_SEGMENTS, "1");
    Click(IDC_CPC_OK);
    EXPECT_EQ(IDOK, Run(id));
    EXPECT_EQ((std::vector<double>{8000}), Column(id).GetLengthZs());
    EXPECT_TRUE(Column(id).GetBeamSecSub().empty());
}

TEST_F(PipeColumnDialog, EveryEditRedrawsThePreview) {
    Open open{ListedColumn("A")};
    const host::p4k::View& preview = *host::p4k::previews().back();
    // Taken after opening, because opening draws as well. The view is held by reference, so its
    // counter moves on with each edit, and an edit must add exactly one batch.
    const int batches = preview.batches;
    ASSERT_TRUE(host::win::userSet(open.Hwnd(), IDC_CPC_SOIL, L"1500"));
    EXPECT_EQ(batches + 1, preview.batches);
    // The part in the soil is drawn downwards from the base at z = 0, so a depth of 1500 starts
    // the line at z = -1500.
    EXPECT_NE(std::string::npos, LastPreviewDump().find("line (0 0 -1500) (0 0 0) colour 2"));
    ASSERT_TRUE(host::win::userCheck(open.Hwnd(), IDC_CPC_HASBRACE, false));
    EXPECT_EQ(batches + 2, preview.batches);
    EXPECT_FALSE(open.Control(IDC_CPC_BRACETOP).enabled);
    EXPECT_FALSE(open.Control(IDC_CPC_BRACEBOTTOM).enabled);
    EXPECT_EQ(std::string::npos, LastPreviewDump().find("端撑"));
    ASSERT_TRUE(host::win::userCheck(open.Hwnd(), IDC_CPC_HASGCLR, false));
    EXPECT_FALSE(open.Control(IDC_CPC_GCLR).enabled);
    EXPECT_FALSE(open.Control(IDC_CPC_ADDGCLR).enabled);
    EXPECT_EQ(std::string::npos, LastPreviewDump().find("地线柱"));
    // The choice stays in the dialog, but the saved column carries none.
    EXPECT_TRUE(open.dlg->Params().gclr.IsValid());
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_OK));
    const MIRU_CirclePipeColumn& column = Column(open.dlg->GetObjectID());
    EXPECT_FALSE(column.GetHasBrace());
    EXPECT_FALSE(column.GetHasExtra());
    EXPECT_FALSE(column.GetGCLR().IsValid());
    EXPECT_EQ(1500.0, column.GetLengthSoil());
}

TEST_F(PipeColumnDialog, CancelLeavesAnEditedColumnByteEqualWhateverWasDone) {
    // The scripts share one signature although only the import uses the file, so that one table
    // can hold them all.
    const struct {
        const char* what;
        void (*script)(const std::string& file);
    } cases[] = {
        {"brace off", [](const std::string&) { Check(IDC_CPC_HASBRACE, false); }},
        {"ground-wire column off", [](const std::string&) { Check(IDC_CPC_HASGCLR, false); }},
        {"segment count", [](const std::string&) { Choose(IDC_CPC_SEGMENTS, "1"); }},
        {"sizes typed", [](const std::string&) { Set(IDC_CPC_SOIL, "2500"), Set(IDC_CPC_BRACEBOTTOM, "5000"); }},
        {"reset", [](const std::string&) { Set(IDC_CPC_SOIL, "2500"), Click(IDC_CPC_RESET); }},
        {"import", [](const std::string& file) { Click(IDC_CPC_IMPORT), File(file); }},
    };
    const std::string file = PathOf("other.miru_cpc.config");
    {
        // Builds a template whose name, heights, soil depth and brace widths differ from those of
        // a default column, so anything that the import leaves in a cancelled column shows up. It
        // is written once, before the loop reads it.
        Json::Value value;
        MIRU_CirclePipeColumnParams other;
        other.name = "其他";
        other.heights = {3000};
        other.soil = 900;
        other.braceBottom = 1000;
        other.braceTop = 100;
        other.WriteTemplate(value);
        ASSERT_TRUE(qJsonToFile(value, AStrToWStr(file)));
    }
    for (const auto& c : cases) {
        // The host is not renewed in this loop, so the columns gather in one document and each is
        // named after its case.
        const KX_ID id = ListedColumn(std::string("edited ") + c.what);
        (void)Column(id).SetLengthSoil(1234.5678);
        // The depth stored just before has four decimals. If Cancel wrote a rounded text of the
        // edit back, this comparison would find it.
        const std::vector<std::string> before = Texts(id);
        c.script(file);
        Cancel();
        EXPECT_EQ(IDCANCEL, Run(id)) << c.what;
        EXPECT_EQ(before, Texts(id)) << c.what;
    }
    // OK keeps an edit.
    const KX_ID id = ListedColumn("kept");
    Choose(IDC_CPC_SEGMENTS, "1");
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    EXPECT_EQ((std::vector<double>{8000}), Column(id).GetLengthZs());
}

TEST_F(PipeColumnDialog, ResetGivesANewColumnItsDefaultsAndAnEditedOneItsStoredValues) {
    Set(IDC_CPC_NAME, "X");
    Set(IDC_CPC_SOIL, "700");
    Choose(IDC_CPC_SEGMENTS, "1");
    // Reset comes after three different changes, so the name, the soil depth and the number of
    // segments must all return to the defaults before OK stores them.
    Click(IDC_CPC_RESET);
    Ok();
    KX_ID created;
    EXPECT_EQ(IDOK, Run(KX_ID(), &created));
    EXPECT_EQ("GZ_1", Column(created).GetFrameName());
    EXPECT_EQ(0.0, Column(created).GetLengthSoil());
    EXPECT_EQ(3u, Column(created).GetLengthZs().size());

    const KX_ID edited = ListedColumn("E");
    (void)Column(edited).SetLengthSoil(300);
    // The stored depth is 300, the default is 0 and 700 is typed. Getting 300 back shows that an
    // edited column returns to its own values and not to the defaults.
    Set(IDC_CPC_SOIL, "700");
    Click(IDC_CPC_RESET);
    Ok();
    EXPECT_EQ(IDOK, Run(edited));
    EXPECT_EQ(300.0, Column(edited).GetLengthSoil());
    EXPECT_EQ("E", Column(edited).GetFrameName());
}

TEST_F(PipeColumnDialog, ExportThenImportGivesTheSameColumn) {
    const KX_ID source = ListedColumn("源柱");
    MIRU_CirclePipeColumn& s = Column(source);
    (void)s.SetLengthZs({6000, 5000});
    (void)s.SetLengthSoil(1500);
    (void)s.SetLengthYB(3000);
    (void)s.SetLengthYT(250);
    // The arguments are shape first, then vibration, as the checks on the copy show. The two
    // values differ, so a swap in the template would be found.
    s.SetLoadWind(1.8, 1.45);
    (void)s.SetColumnSec(MIRU_SectionMgr::Instance()->CreateLibrarySection(8, "D273X10.0"));
    (void)s.SetBeamSecSub({MIRU_SectionMgr::Instance()->CreateLibrarySection(1, "L63X5")});
    const std::string file = PathOf("源柱.miru_cpc.config");
    Click(IDC_CPC_EXPORT);
    File(file);
    // The export writes its file at the click, so cancelling the dialog afterwards does not undo
    // it.
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(source));
    ASSERT_FALSE(host::platform::fileDialogs().empty());
    EXPECT_TRUE(host::platform::fileDialogs().back().save);
    EXPECT_EQ((std::vector<std::string>{"(miru_cpc.config)", "*.miru_cpc.config"}), host::platform::fileDialogs().back().filter);
    EXPECT_EQ(m_dir.string() + "/", host::platform::fileDialogs().back().initialFolder);

    Click(IDC_CPC_IMPORT);
    File(file);
    // Must follow the import, which brings the name of the source column along. That name is
    // already listed in the document, so OK would refuse it.
    Set(IDC_CPC_NAME, "副本");
    Ok();
    KX_ID copy;
    EXPECT_EQ(IDOK, Run(KX_ID(), &copy));
    const MIRU_CirclePipeColumn& c = Column(copy);
    EXPECT_EQ("副本", c.GetFrameName());
    EXPECT_EQ(s.GetLengthZs(), c.GetLengthZs());
    EXPECT_EQ(1500.0, c.GetLengthSoil());
    EXPECT_EQ(3000.0, c.GetLengthYB());
    EXPECT_EQ(250.0, c.GetLengthYT());
    EXPECT_EQ(1.8, c.GetLoadWind().shape);
    EXPECT_EQ(1.45, c.GetLoadWind().vibration);
    // Ids are compared here, not names: the import has to find the sections that already exist
    // instead of making new ones of the same name.
    EXPECT_EQ(s.GetColumnSec(), c.GetColumnSec());
    EXPECT_EQ(s.GetBraceSec(), c.GetBraceSec());
    EXPECT_EQ(s.GetBeamSecSub(), c.GetBeamSecSub());
    EXPECT_EQ(0u, Seen("模板文件"));
}

TEST_F(PipeColumnDialog, ABadTemplateIsRefusedWithAWarningAndChangesNothing) {
    host::testing::CallLogScope recordCalls;
    // The files fail at different points: text that breaks off, valid JSON with a number in place
    // of the object, an object under another key, and no text at all.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"truncated", "{\"MIRU_CPC\": {\"CPCName\": \"x\", "},
        {"wrong type", "{\"MIRU_CPC\": 5}"},
        {"not a pipe-column template", "{\"MIRU_CPB\": {}}"},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        FreshComponentHost();
        const KX_ID id = ListedColumn("A");
        const std::vector<std::string> before = Texts(id);
        const std::vector<std::string> sections = ListedSectionNames();
        const std::string file = PathOf("bad.miru_cpc.config");
        WriteFile(file, c.text);
        Click(IDC_CPC_IMPORT);
        File(file);
        // OK and not Cancel, because the dialog must still hold the column's own values after the
        // failed import. Storing them then leaves each member as it was.
        Ok();
        EXPECT_EQ(IDOK, Run(id)) << c.what;
        EXPECT_EQ(1u, Seen("box \"警告\" \"模板文件读取失败，文件内容不正确！\"")) << c.what;
        EXPECT_EQ(before, Texts(id)) << c.what;
        // A template that is read halfway could already have made sections, so their list has to
        // be unchanged too.
        EXPECT_EQ(sections, ListedSectionNames()) << c.what;
    }
}

// More heights than the count combo offers: every row is listed, the count is left unselected, and OK
// stores all heights with one strut per joint.
TEST_F(PipeColumnDialog, ATemplateWithSixHeightsListsThemAllAndLeavesTheCountUnselected) {
    const std::string file = PathOf("six.miru_cpc.config");
    // The template has six heights but names no struts, so the struts that OK stores must be
    // filled in by the dialog.
    WriteFile(file, R"({"MIRU_CPC": {"CPCName": "六段", "CPCFengZhen": 1.3, "CPCTiXing": 2.0,
        "CPCDepthSoil": 0, "CPCBraceWidthTop": 200, "CPCBraceWidthBtm": 4000, "HasBrace": true,
        "CPCLengths": [3000, 3000, 3000, 3000, 3000, 3000],
        "CPCSection": {"CPCSecName": "D325X16.0", "CPCSecFromDLL": true, "CPCSecSecType": 8,
                       "CPCSupportSecName": "D325X16.0", "CPCSupportSecFromDLL": true, "CPCSupportSecSecType": 8}}})");
    const KX_ID id = ListedColumn("A");
    Open open{id};
    // Queued before the click, because the file dialog opens inside the click and takes its answer
    // there.
    File(file);
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_IMPORT));
    const host::win::ControlView segments = open.Control(IDC_CPC_SEGMENTS);
    EXPECT_EQ(5u, segments.items.size());
    EXPECT_EQ(-1, segments.selected);
    EXPECT_EQ((std::vector<std::string>{"1\t3000", "2\t3000", "3\t3000", "4\t3000", "5\t3000", "6\t3000"}),
              open.Control(IDC_CPC_HEIGHTS).items);
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_OK));
    EXPECT_EQ(std::vector<double>(6, 3000.0), Column(id).GetLengthZs());
    // Six segments have 6 - 1 = 5 joints, each with the default angle.
    EXPECT_EQ(std::vector<std::string>(5, "L70X6"), SectionNames(Column(id).GetBeamSecSub()));
    EXPECT_EQ("六段", Column(id).GetFrameName());
    EXPECT_EQ(0u, Seen("模板文件"));
}

TEST_F(PipeColumnDialog, AFailedExportIsReported) {
    Click(IDC_CPC_EXPORT);
    // The folder does not exist, so the file cannot be opened for writing.
    File(PathOf("no such folder/x.miru_cpc.config"));
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(ListedColumn("A")));
    EXPECT_EQ(1u, Seen("box \"警告\" \"模板文件写入失败！\""));
    // A cancelled file dialog does nothing at all.
    Click(IDC_CPC_EXPORT);
    host::testing::queueAnswer(Answer::make(Answer::Kind::FileCancel));
    Click(IDC_CPC_IMPORT);
    host::testing::queueAnswer(Answer::make(Answer::Kind::FileCancel));
    Cancel();
    EXPECT_EQ(IDCANCEL, Run(ListedColumn("B")));
    // The log runs through the whole test. The count is still 1 from the failed export, so the two
    // cancelled file dialogs added no message.
    EXPECT_EQ(1u, Seen("模板文件"));
}

TEST_F(PipeColumnDialog, OnlyAttachedPipeAndFourChordGroundWireColumnsCanBeChosen) {
    TopPipeGroundWireColumn("G1");
    TopPipeGroundWireColumn("G2", true);
    const KX_ID lattice = LatticeGroundWireColumn<MIRU_GCLR_Truss4>("G3");
    LatticeGroundWireColumn<MIRU_GCLR_Truss3>("G4");
    ObjectOf<MIRU_GCLR_Truss4>(lattice).SetSingle(false);
    Open open{KX_ID()};
    const host::win::ControlView combo = open.Control(IDC_CPC_GCLR);
    // G2 is left out because it is single, and G4 because it is of the Truss3 kind. The list keeps
    // the order in which the others were made.
    EXPECT_EQ((std::vector<std::string>{"G1", "G3"}), combo.items);
    EXPECT_EQ(0, combo.selected);
    ASSERT_TRUE(host::win::userChoose(open.Hwnd(), IDC_CPC_GCLR, L"G3"));
    EXPECT_EQ(lattice, open.dlg->Params().gclr);
    // The lattice kind is drawn on the pipe top with its segment numbers.
    EXPECT_NE(std::string::npos, LastPreviewDump().find("layer \"四边形格构柱\""));
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_OK));
    EXPECT_EQ(lattice, Column(open.dlg->GetObjectID()).GetGCLR());
}

TEST_F(PipeColumnDialog, OnlyAnAcceptedSectionChoiceReachesTheColumn) {
    const struct {
        const char* what;
        int segments;
        bool accepted;
        const char* stored;
    } cases[] = {
        {"cancelled", 3, false, "D325X16.0"},
        {"accepted", 3, true, "D219X8.0"},
        {"accepted, one segment", 1, true, "D219X8.0"},
    };
    for (const auto& c : cases) {
        const KX_ID id = ListedColumn(c.what);
        if (c.segments == 1) {
            (void)Column(id).SetLengthZs({8000});
            // One segment has no joint, so the struts are cleared along with the heights to keep
            // the column consistent before the dialog opens it.
            Column(id).ClearBeamSecSub();
        }
        Click(IDC_CPC_SECTIONS);
        // This choice and the answer after it go to the section dialog that the click opens. The
        // last OK of the script belongs to the column dialog and ends the run.
        Choose(10119, "D219X8.0");
        if (c.accepted) {
            Ok();
        } else {
            Cancel();
        }
        Ok();
        EXPECT_EQ(IDOK, Run(id)) << c.what;
        EXPECT_EQ(c.stored, SectionName(Column(id).GetColumnSec())) << c.what;
        // Column and brace start with the same pipe name, so this shows that the choice changes
        // the column's section alone.
        EXPECT_EQ("D325X16.0", SectionName(Column(id).GetBraceSec())) << c.what;
    }
    // The log is not cleared between the cases, so each of the three adds one opening.
    EXPECT_EQ(3u, Seen("dialog 116 \"圆管柱截面\" opened"));
}

// "+" asks for the kind; the pipe kind's editor then makes a new ground-wire column for column tops, which
// the column lists, chooses and keeps after OK: a ground-wire part of 3000 hung by "GX_1", without a rod.
// A cancelled choice makes nothing.
TEST_F(PipeColumnDialog, PlusMakesAndChoosesANewGroundWireColumnOfTheChosenKind) {
    const KX_ID id = ListedColumn("A");
    const KX_ID shared = Column(id).GetGCLR();
    host::testing::CallLogScope recordCalls;
    // The script passes through nested dialogs. The first plus takes the kind button and the OK of
    // the new ground-wire column's editor; the second plus takes a Cancel in the choice of kind.
    // The last OK ends the column dialog.
    Click(IDC_CPC_ADDGCLR);
    Click(10127);
    Ok();
    Click(IDC_CPC_ADDGCLR);
    Cancel();
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    EXPECT_EQ(2u, Seen("dialog 127 \"选择地线柱避雷针类型\" opened"));
    EXPECT_EQ(1u, Seen("dialog 118 \"圆管地线柱避雷针\" closed: IDOK"));
    const KX_ID made = Column(id).GetGCLR();
    ASSERT_TRUE(made.IsExactly(MIRU_GCLR_CP::RTTI()));
    EXPECT_NE(made, shared);
    const MIRU_GCLR_CP& gclr = ObjectOf<MIRU_GCLR_CP>(made);
    EXPECT_FALSE(gclr.GetSingle());
    EXPECT_TRUE(gclr.GetGroundColumnExist());
    EXPECT_EQ(3000.0, gclr.GetGCHeight());
    EXPECT_TRUE(gclr.GetLRLengthZs().empty());
    EXPECT_EQ((std::vector<std::string>{"GX_1"}), gclr.GetProgramNames());
    std::vector<KX_ID> listed;
    MIRU_GJMgr::Instance()->Filter(listed, MIRU_GCLR::RTTI(), true);
    // The list has exactly the former and the new one, so the cancelled second plus left nothing
    // behind.
    EXPECT_EQ((std::vector<KX_ID>{shared, made}), listed);
    // The number matches the two clicks on plus, so the click whose choice was cancelled counts as
    // well. The log scope opened above has to be alive while the dialog runs.
    EXPECT_EQ(2u, host::testing::countCalls("qCadInterfaceMgr::AbortSCOperator"));
}

TEST_F(PipeColumnDialog, PlusShowsTheNewGroundWireColumnChosenInTheCombo) {
    const KX_ID id = ListedColumn("A");
    Open open{id};
    // The answers for the nested dialogs are queued ahead, because they run modally inside the
    // userClick below and it returns only when they have ended.
    Click(10127);
    Set(IDC_GCLRCP_NAME, "BLZ_TOP");
    Ok();
    ASSERT_TRUE(host::win::userClick(open.Hwnd(), IDC_CPC_ADDGCLR));
    const host::win::ControlView combo = open.Control(IDC_CPC_GCLR);
    // Has to stop the test on failure: without a selection the value is -1, and the cast below
    // would turn it into an index far outside the items.
    ASSERT_GE(combo.selected, 0);
    EXPECT_EQ("BLZ_TOP", combo.items[static_cast<std::size_t>(combo.selected)]);
    EXPECT_EQ("BLZ_TOP", ObjectOf<MIRU_GCLR_CP>(open.dlg->Params().gclr).GetFrameName());
}

} // namespace
} // namespace miru::testing

namespace miru::testing {
namespace {

TEST_F(PipeColumnDialog, CellAnswersEditTheHeightsListAsAUserDoesAndOkStoresThem) {
    const KX_ID id = ListedColumn("A");
    // A cell answer names the control, then row and column counted from 0, so (1, 1) and (2, 1)
    // are the second and third heights.
    host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPC_HEIGHTS, 1, 1, "7000"));
    host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, IDC_CPC_HEIGHTS, 2, 1, "6500"));
    host::testing::queueAnswer(
        Answer::cell(Answer::Kind::Cell, IDC_CPC_HEIGHTS, 3, 1, "1")); // no fourth segment
    Ok();
    EXPECT_EQ(IDOK, Run(id));
    EXPECT_EQ((std::vector<double>{8000, 7000, 6500}), Column(id).GetLengthZs());
    // The rows run from 0 to 2, so the answer for row 3 finds no cell. It is reported with its
    // reason and does not stop the script, as the OK after it still stored the two good edits.
    EXPECT_EQ(host::testing::unusableAnswers(),
              (std::vector<std::string>{
                  "cell 10092 3 1 \"1\": control 10092 of dialog 114 \"圆管柱\" has no cell (3, 1): "
                  "it has 3 rows and 2 columns"}));
}

} // namespace
} // namespace miru::testing
