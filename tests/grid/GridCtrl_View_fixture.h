// Shared fixture of the grid view tests: a grid window on a parent that logs the notifications and
// commands it receives, driven through real window messages (keys, mouse buttons, scroll bars, paint).
//
// The standard grid has every row 20 pixels high, fixed columns 40 and other columns 60 pixels wide, so
// that the tests can say where each cell lies.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "grid/GridCtrl.h"
#include "testing.h"
#include "win.h"
#include "win/user.h"

namespace gridview {

inline constexpr int kGridId = 1234;
inline constexpr int kRowHeight = 20;
inline constexpr int kFixedWidth = 40;
inline constexpr int kColumnWidth = 60;

// Logs "<code> <row>,<column>" for each grid notification (code by name: click, dblclk, rclick,
// selchanging, selchanged, other codes as numbers), "cachehint <range>" for a cache hint, "command <id>
// <code>" for WM_COMMAND and "nextdlgctl" for WM_NEXTDLGCTL. A virtual grid's requests for a cell are
// answered with the text "v<row>,<column>" and not logged.
class GridParent : public CWnd {
public:
    std::vector<std::string> log;
    // The answer to notifications of this code (the parent refusing, for instance).
    UINT refuseCode = 0;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The log lines that are notifications of a grid (not commands), in order.
    std::vector<std::string> notifications() const;
};

// A grid whose protected settings a test may change.
class TestGrid : public CGridCtrl {
public:
    using CGridCtrl::m_bAllowColHide;
    using CGridCtrl::m_bAllowRowHide;
    using CGridCtrl::m_bHiddenColUnhide;
    using CGridCtrl::m_bHiddenRowUnhide;
    using CGridCtrl::m_nRowsPerWheelNotch;
    using CGridCtrl::m_SelectionStartCell;
    using CGridCtrl::m_nTimerID;
};

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the grid with the standard sizes and texts "r<row>c<col>", its client area clientW x
    // clientH before any scroll bar takes its room.
    void Make(int rows, int cols, int fixedRows = 1, int fixedCols = 1, int clientW = 300, int clientH = 110);
    HWND hwnd() const { return grid->GetSafeHwnd(); }

    // Input as a user gives it, through the grid's window procedure.
    void Key(UINT vk, bool shift = false, bool ctrl = false);
    void Down(int x, int y, UINT flags = 0);
    void Up(int x, int y, UINT flags = 0);
    void Click(int x, int y, UINT flags = 0);
    void DoubleClick(int x, int y);
    void RightClick(int x, int y);
    void Scroll(UINT bar, UINT code);

    // The selected cells as "r,c r,c ...", row by row.
    std::string Selection() const;
    static std::string Cell(const CCellID& cell);
    // The centre of a cell's rectangle.
    CPoint Centre(int row, int col);

    GridParent parent;
    std::unique_ptr<TestGrid> grid;
};

} // namespace gridview
