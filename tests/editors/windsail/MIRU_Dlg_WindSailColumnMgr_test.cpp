// The wind-sail column pane: its list, the row buttons through the editor, and placing, which builds
// nothing for this kind: the picks end at Esc, no copy is recorded and the command line says so.
#include "editors/windsail/MIRU_Dlg_WindSailColumnMgr.h"

#include "bek/bek_testing.h"
#include "editors/common/MIRU_Pane_fixture.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_WindSailColumn.h"

namespace miru::testing {
namespace {

using Pane = MIRU_Dlg_WindSailColumnMgr;

// Drives the wind-sail pane through its own buttons and compares the list rows, the column
// objects, the message boxes and the transcript. Columns are put in the document first, the pane
// is shown through MIRU_PaneMgr, and answers for an editor or a pick are queued before the click
// that uses them up. Buttons that act on a column need a selected row, so the tests click a row
// first or rely on the selection the previous button left.
class WindSailMgr : public PaneTest {
protected:
    static MIRU_WindSailColumn& Sail(const KX_ID& id) { return ObjectOf<MIRU_WindSailColumn>(id); }
    // Counts lines, not occurrences, over the whole transcript as it stands, so a count also
    // covers output from earlier steps of the same test.
    static std::size_t Seen(const std::string& text) {
        std::size_t n = 0;
        for (const std::string& line : host::testing::transcriptLines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    // Has to run before the click that opens the editor, because that click returns only after the
    // editor has taken its answer.
    static void Answer(host::testing::Answer::Kind kind) {
        host::testing::queueAnswer(host::testing::Answer::make(kind));
    }
};

TEST_F(WindSailMgr, TheCommandShowsThePaneWithEveryWindSailColumn) {
    const KX_ID a = Listed<MIRU_WindSailColumn>();
    const KX_ID b = Listed<MIRU_WindSailColumn>();
    // The two columns differ so that each yes/no cell can be told apart: switching the main brace
    // off gives the second row 否 in the fourth cell, and the ground-wire column set below gives it
    // 是 in the sixth.
    Sail(b).SetHasMainBrace(false);
    const KX_ID blz = Listed<MIRU_GCLR_CP>();
    ASSERT_TRUE(Sail(b).SetGCLR(blz));
    Pane* pane = MIRU_PaneMgr::Instance()->ShowWindSailColumnMgr();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST),
              (std::vector<std::string>{"1\tWSC_1\t0\t是\t是\t否\t" + a.ToAStr(),
                                        "2\tWSC_2\t0\t否\t是\t是\t" + b.ToAStr()}));
    EXPECT_EQ(pane->List().GetColumnCount(), 7);
    // The seventh column holds the object id. Zero width hides it from the user while the row text
    // still carries it.
    EXPECT_EQ(pane->List().GetColumnWidth(6), 0);
    EXPECT_EQ(pane->IsDlgButtonChecked(Pane::IDC_ANGLE0), static_cast<UINT>(BST_CHECKED));
    // The pane is no longer the placeholder that said it was missing.
    EXPECT_EQ(0u, Seen("功能尚未提供"));
}

TEST_F(WindSailMgr, AddCopyAndDeleteThroughTheEditor) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowWindSailColumnMgr();
    // With the editor cancelled, the new column must vanish as an object too, not just stay out of
    // the list.
    Answer(host::testing::Answer::Kind::Cancel);
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    EXPECT_TRUE(Rows(pane, Pane::IDC_LIST).empty());
    EXPECT_TRUE(MIRU_WindSailColumn::RTTI()->GetObjects().empty());

    Answer(host::testing::Answer::Kind::Ok);
    ASSERT_TRUE(Click(pane, Pane::IDC_ADD));
    ASSERT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
    const KX_ID id = pane->RowObject(0);
    ASSERT_TRUE(id.IsExactly(MIRU_WindSailColumn::RTTI()));
    // 6100 differs from the class default of 7000, so the copy can show this width only if the
    // value was really copied.
    ASSERT_TRUE(Sail(id).SetBaseWidth(6100));

    ASSERT_TRUE(Click(pane, Pane::IDC_COPY));
    ASSERT_EQ(Rows(pane, Pane::IDC_LIST).size(), 2u);
    // The selection moves to the copy, which is why the delete below needs no row click and
    // removes the copy, not the source.
    EXPECT_EQ(pane->SelectedRow(), 1);
    const KX_ID copy = pane->RowObject(1);
    EXPECT_EQ("Copy_WSC_1", Sail(copy).GetFrameName());
    EXPECT_EQ(6100.0, Sail(copy).GetBaseWidth());

    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
    EXPECT_EQ(pane->SelectedRow(), 0);
    // Deleting removes the object itself as well as its row, so the old id no longer resolves.
    EXPECT_FALSE(MIRU_ObjPtr<MIRU_WindSailColumn>(copy).Ptr());
}

TEST_F(WindSailMgr, ModifyOpensTheEditorOnTheRowsColumn) {
    const KX_ID id = Listed<MIRU_WindSailColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowWindSailColumnMgr();
    // Answers are taken in the order they are queued: the name is typed first, then OK closes the
    // editor.
    host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Set, 10245, "FFZ_1"));
    Answer(host::testing::Answer::Kind::Ok);
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_MODIFY));
    EXPECT_EQ("FFZ_1", Sail(id).GetFrameName());
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST),
              (std::vector<std::string>{"1\tFFZ_1\t0\t是\t是\t否\t" + id.ToAStr()}));
    // No placed copy, so nothing to build again.
    EXPECT_EQ(0u, Seen("重新生成"));
}

TEST_F(WindSailMgr, RowButtonsWithoutASelectedRowSayWhatTheyNeed) {
    (void)Listed<MIRU_WindSailColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowWindSailColumnMgr();
    // The pane opens with no row selected even though one is listed, so each button answers with
    // its own box, and the list stays at one row.
    for (int button : {Pane::IDC_MODIFY, Pane::IDC_COPY, Pane::IDC_DELETE})
        ASSERT_TRUE(Click(pane, button));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{Box("请先选中需要修改的行！"), Box("请先选中需要复制的行！"),
                                                 Box("请先选中需要删除的行！")}));
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
}

// The pane manager's refresh of every pane reaches this one too, so that after the document changed under
// it (read again, a group deleted) it never lists a column that is gone.
TEST_F(WindSailMgr, ThePaneManagersRefreshReachesThisPane) {
    const KX_ID id = Listed<MIRU_WindSailColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowWindSailColumnMgr();
    ASSERT_EQ(Rows(pane, Pane::IDC_LIST).size(), 1u);
    MIRU_GJMgr::Instance()->Remove(id);
    // The test makes no click or call on the pane itself here. The row goes through the manager's
    // refresh alone.
    MIRU_PaneMgr::Instance()->RefreshAll();
    EXPECT_TRUE(Rows(pane, Pane::IDC_LIST).empty());
}

TEST_F(WindSailMgr, PlacingAsksForPointsUntilEscAndSaysThatNothingIsBuilt) {
    const KX_ID id = Listed<MIRU_WindSailColumn>();
    Pane* pane = MIRU_PaneMgr::Instance()->ShowWindSailColumnMgr();
    // No pick is queued for this click, as the command has to stop at the box before it asks for a
    // point.
    ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("请先选中需要布置的风帆柱！")});

    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    Pick(0, 0, 0);
    Pick(8000, 0, 0);
    Esc();
    ASSERT_TRUE(Click(pane, Pane::IDC_PLACE));
    // Two picks and Esc make three prompts, since Esc answers the third. The message below appears
    // once per picked point, so twice.
    EXPECT_EQ(3u, Seen("请点取插入点或按Esc键结束："));
    EXPECT_EQ(2u, Seen("风帆柱 WSC_1 不生成模型构件，本次布置未记录"));
    EXPECT_TRUE(Records(id).empty());
    EXPECT_TRUE(host::bek::model().elements.empty());
    EXPECT_EQ(Rows(pane, Pane::IDC_LIST),
              (std::vector<std::string>{"1\tWSC_1\t0\t是\t是\t否\t" + id.ToAStr()}));
    // An unplaced column can still be deleted.
    ASSERT_TRUE(ClickRow(pane, Pane::IDC_LIST, 0));
    ASSERT_TRUE(Click(pane, Pane::IDC_DELETE));
    EXPECT_TRUE(Rows(pane, Pane::IDC_LIST).empty());
}

TEST_F(WindSailMgr, CloseReleasesThePane) {
    Pane* pane = MIRU_PaneMgr::Instance()->ShowWindSailColumnMgr();
    ASSERT_TRUE(Click(pane, Pane::IDC_CLOSE));
    // Pumping first lets a release that is posted rather than done inside the click finish before
    // the check.
    host::testing::pumpMessages();
    EXPECT_FALSE(MIRU_PaneMgr::Exists());
}

} // namespace
} // namespace miru::testing
