// Shared fixture of the grid model tests: a grid window on a parent window that logs every grid
// notification it receives and can refuse notifications of one code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "grid/GridCellCheck.h"
#include "grid/GridCellCombo.h"
#include "grid/GridCtrl.h"
#include "testing.h"
#include "win.h"
#include "win/user.h"

namespace gridmodel {

inline constexpr int kGridId = 4321;

// Logs "<code> <row>,<column>" for each notification (codes as signed numbers: -176 end edit ...).
class NotifyLog : public CWnd {
public:
    std::vector<std::string> log;
    UINT refuseCode = 0;  // notifications of this code are answered -1

    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        const auto* record = reinterpret_cast<const GridNotify*>(lParam);
        log.push_back(std::to_string(static_cast<int>(record->hdr.code)) + " " + std::to_string(record->item.row) +
                      "," + std::to_string(record->item.column));
        lastHwnd = record->hdr.hwndFrom;
        lastId = static_cast<int>(record->hdr.idFrom);
        *result = record->hdr.code == refuseCode ? -1 : 0;
        return TRUE;
    }
    HWND lastHwnd = nullptr;
    int lastId = 0;
};

// A grid whose protected members a test may read.
class ModelGrid : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    using CGridCtrl::m_arColOrder;
    using CGridCtrl::m_bVirtualMode;
    using CGridCtrl::m_crGridBkColour;
    using CGridCtrl::m_SelectedCellMap;
};

class GridModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    }
    void TearDown() override {
        host::win::setKeyDown(VK_SHIFT, false);
        host::win::setKeyDown(VK_CONTROL, false);
        grid.reset();
        parent.DestroyWindow();
        host::testing::resetHost();
    }
    // A grid window with texts "r<row>c<col>" in every cell.
    void Make(int rows, int cols, int fixedRows = 1, int fixedCols = 1) {
        grid = std::make_unique<ModelGrid>(rows, cols, fixedRows, fixedCols);
        ASSERT_TRUE(grid->Create(CRect(0, 0, 400, 300), &parent, kGridId, WS_CHILD | WS_VISIBLE));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid->SetItemText(r, c, (L"r" + std::to_wstring(r) + L"c" + std::to_wstring(c)).c_str());
        parent.log.clear();
    }
    std::wstring Text(int row, int col) const { return grid->GetItemText(row, col).str(); }

    NotifyLog parent;
    std::unique_ptr<ModelGrid> grid;
};

// The in-place editor window of the grid (control id 8), or null.
inline CWnd* Editor(CGridCtrl& g) { return g.GetDlgItem(IDC_INPLACE_CONTROL); }

// How many in-place editor windows (control id 8) the grid holds.
inline int EditorCount(CGridCtrl& g) {
    int count = 0;
    for (CWnd* child = g.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (child->GetDlgCtrlID() == IDC_INPLACE_CONTROL) ++count;
    return count;
}

// The rectangle of the first "DrawFrameControl(l,t,r,b,...)" in a paint log.
inline CRect FirstFrameControl(const std::vector<std::string>& log) {
    const std::regex call(R"(\s*DrawFrameControl\((-?\d+),(-?\d+),(-?\d+),(-?\d+),.*)");
    for (const std::string& line : log) {
        std::smatch m;
        if (std::regex_match(line, m, call))
            return CRect(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]));
    }
    return CRect();
}

// Cells driven by a user: a press and release of the left button at a grid point.
class GridCellEditorTest : public GridModelTest {
protected:
    void Press(CPoint p) {
        grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        grid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        host::testing::pumpMessages();
    }
};

}  // namespace gridmodel
