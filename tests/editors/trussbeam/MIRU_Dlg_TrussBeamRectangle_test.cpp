// The rectangular truss-beam editor driven as a user drives it: modally through scripted answers (texts,
// boxes, buttons, grid cells, message boxes, file dialogs), modeless where a test reaches into its grid.
// Each test looks at the document, the beam's values, what the user saw and the preview drawn.
#include "editors/trussbeam/MIRU_Dlg_TrussBeamRectangle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/MIRU_Member.h"
#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "loads/MIRU_HangLineProgram.h"
#include "loads/MIRU_HangLineProgramMgr.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "win/user.h"

namespace {

using namespace miru::testing;
using host::testing::Answer;
using Dlg = MIRU_Dlg_TrussBeamRectangle;

class TrussBeamDialog : public TrussBeamTest {
protected:
    void SetUp() override {
        TrussBeamTest::SetUp();
        m_resources.emplace(AfxGetStaticModuleState());
    }
    void TearDown() override {
        m_dialog.reset();
        m_resources.reset();
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        TrussBeamTest::TearDown();
    }

    static void Queue(Answer::Kind kind, int id = 0, const std::string& text = {}) {
        host::testing::queueAnswer(Answer::make(kind, id, text));
    }
    static void QueueCell(int row, int column, const std::string& text) {
        host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, Dlg::IDC_GRID, row, column, text));
    }
    static int Seen(const std::string& text) {
        int n = 0;
        for (const std::string& line : host::testing::transcriptLines()) n += line.find(text) != std::string::npos;
        return n;
    }

    // The editor opened modeless, so that the test can reach into its grid.
    Dlg& Open(const KX_ID& id, double target = -1.0) {
        m_dialog = std::make_unique<Dlg>(id, target, nullptr);
        EXPECT_TRUE(m_dialog->Create(Dlg::IDD, nullptr));
        m_dialog->ShowWindow(SW_SHOW);
        return *m_dialog;
    }
    HWND Hwnd() const { return m_dialog->GetSafeHwnd(); }
    std::wstring Text(int id) const { return host::win::textOf(m_dialog->GetDlgItem(id)->GetSafeHwnd()); }
    bool Visible(int id) const { return m_dialog->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Enabled(int id) const { return m_dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    void Click(int id) { ASSERT_TRUE(host::win::userClick(Hwnd(), id)); }
    void Type(int id, const wchar_t* text) { m_dialog->SetDlgItemText(id, text); }

    // One grid row as the user sees it: "—" for a missing cell, [x] / [ ] for a box, #N for a picture,
    // else the text.
    std::string Row(int row) {
        CGridCtrl& grid = m_dialog->Grid();
        std::string text;
        for (int c = 0; c < grid.GetColumnCount(); ++c) {
            if (!text.empty()) text += ' ';
            const CString cell = grid.GetItemText(row, c);
            if (cell == L"—")
                text += "—";
            else if (auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(row, c)))
                text += check->GetCheck() ? "[x]" : "[ ]";
            else if (dynamic_cast<GridCellComboEx*>(grid.GetCell(row, c)))
                text += "#" + std::to_string(grid.GetItemImage(row, c));
            else
                text += CStringToStdString(cell);
        }
        return text;
    }
    std::string Rows() {
        std::string text;
        for (int r = 1; r < m_dialog->Grid().GetRowCount(); ++r) text += Row(r) + "\n";
        return text;
    }

    std::optional<AFX_MAINTAIN_STATE2> m_resources;
    std::unique_ptr<Dlg> m_dialog;
};

TEST_F(TrussBeamDialog, CellAnswersTickBoxesAndChoosePicturesAsAUserDoes) {
    QueueCell(2, Dlg::kColInsideWeb, "#1");
    QueueCell(2, Dlg::kColLeftHang, "1");
    QueueCell(3, Dlg::kColVertWeb, "#4");
    QueueCell(4, Dlg::kColHoriWeb, "#5");
    Queue(Answer::Kind::Ok);
    Dlg dialog(KX_ID(), -1.0, nullptr);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(host::testing::unusableAnswers(), std::vector<std::string>{});
    const MIRU_TrussBeamRectangleParams stored = Loaded(dialog.GetObjectID());
    // Node 1 gains its X inside web and a left hang point, panel 2 its V on both elevation faces; panel 1's
    // elevation cell is "—" for edge type 1 and reads as no diagonal.
    EXPECT_EQ(NodeText(stored.nodes), "0 1200:LHP/10 1200:HP 1200:HP 1200:LRVHP 1200:HP 1200:LRVHP");
    EXPECT_EQ(PanelText(stored.panels), "6,6,0,0 6,6,5,5 6,6,1,1 6,6,1,1 6,6,1,1 6,6,1,1");
}

} // namespace
