// What the truss-beam editor dialog tests share, for the dialog class of any kind: the module's resources,
// scripted answers, the editor opened modeless so that a test can reach into its grid, the controls as a
// user sees them and the grid rows as text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "editors/trussbeam/MIRU_TrussBeam_fixture.h"
#include "grid/GridCellCheck.h"
#include "grid/GridCellComboEx.h"
#include "platform.h"
#include "testing.h"
#include "win/user.h"

namespace miru::testing {

template <class Dlg> class TrussBeamDialogTest : public TrussBeamTest {
protected:
    using Answer = host::testing::Answer;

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
        for (const std::string& line : host::testing::transcriptLines())
            n += line.find(text) != std::string::npos;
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
        for (int r = 1; r < m_dialog->Grid().GetRowCount(); ++r)
            text += Row(r) + "\n";
        return text;
    }

    std::optional<AFX_MAINTAIN_STATE2> m_resources;
    std::unique_ptr<Dlg> m_dialog;
};

} // namespace miru::testing
