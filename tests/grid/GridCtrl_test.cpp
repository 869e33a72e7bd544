// The grid's construction, window class and set-up, cell lookup, notifications to the owner, column
// layout, wheel lines and virtual mode.
#include "GridModel_fixture.h"

namespace gridmodel {
namespace {

TEST_F(GridModelTest, AnEmptyGridHasNoCells) {
    // No window is created here, so the counts and lookups have to work on an object that has only
    // been constructed.
    ModelGrid empty;
    EXPECT_EQ(empty.GetRowCount(), 0);
    EXPECT_EQ(empty.GetColumnCount(), 0);
    EXPECT_EQ(empty.GetCell(0, 0), nullptr);
    EXPECT_EQ(empty.GetCell(-1, -1), nullptr);
}

TEST_F(GridModelTest, ConstructionMakesCellsWithTheirFixedBitsAndTheSystemColours) {
    ModelGrid g(3, 3, 1, 1);
    ASSERT_EQ(g.GetRowCount(), 3);
    ASSERT_EQ(g.GetColumnCount(), 3);
    EXPECT_EQ(g.GetFixedRowCount(), 1);
    EXPECT_EQ(g.GetFixedColumnCount(), 1);
    // A cell in the fixed row has 0x30 and one in the fixed column 0x50. The corner cell belongs
    // to both and has the union, 0x30 | 0x50 = 0x70.
    const UINT expected[3][3] = {{0x70, 0x30, 0x30}, {0x50, 0, 0}, {0x50, 0, 0}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            ASSERT_NE(g.GetCell(r, c), nullptr);
            EXPECT_EQ(g.GetItemState(r, c), expected[r][c]) << r << "," << c;
            EXPECT_TRUE(g.GetCell(r, c)->IsKindOf(RUNTIME_CLASS(CGridCell)));
        }
    EXPECT_EQ(g.GetDefaultCell(FALSE, FALSE)->GetBackClr(), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(g.GetDefaultCell(TRUE, FALSE)->GetBackClr(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(g.GetDefaultCell(FALSE, TRUE)->GetBackClr(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(g.GetDefaultCell(TRUE, TRUE)->GetTextClr(), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(g.GetGridBkColor(), GetSysColor(COLOR_BTNSHADOW));
    // No OLE failure message and no violation of the window system.
    EXPECT_EQ(host::testing::transcriptText().find("OLE"), std::string::npos);
    EXPECT_TRUE(host::testing::violations().empty());
}

TEST_F(GridModelTest, TheWindowClassIsRegisteredOnceWithItsRecord) {
    // Create is not called, so the class has to be registered by the time the constructor returns.
    ModelGrid g;
    WNDCLASSW info{};
    ASSERT_TRUE(host::win::classRegistered(L"MFCGridCtrl", &info));
    EXPECT_EQ(info.style, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    EXPECT_EQ(info.hCursor, LoadCursor(nullptr, IDC_ARROW));
    // A system colour index plus one, cast to a brush handle, is how Win32 takes a class
    // background. The added one keeps colour index 0 apart from a null brush.
    EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1)));
    // Registering again while the class exists still has to report success.
    EXPECT_TRUE(g.RegisterWindowClass());
}

TEST_F(GridModelTest, CreateSizesEveryRowAndColumnFromTheDefaultCell) {
    Make(4, 3);
    // The default cell of the non-fixed area sizes everything, including fixed row 0 and fixed
    // column 0, which Make creates here by default.
    const auto* def = static_cast<CGridDefaultCell*>(grid->GetDefaultCell(FALSE, FALSE));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(grid->GetRowHeight(r), def->GetHeight());
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grid->GetColumnWidth(c), def->GetWidth());
    EXPECT_TRUE(grid->GetExStyle() & WS_EX_CLIENTEDGE);
}

TEST_F(GridModelTest, AControlOfTheGridClassIsSubclassedByTheGridObject) {
    // The window a dialog template makes for a "MFCGridCtrl" control, bound by its id.
    CWnd plain;
    ASSERT_TRUE(plain.Create(GRIDCTRL_CLASSNAME, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &parent, 77));
    // Detach parts the window from its first object. The destructor of plain then leaves the
    // window alone, and the handle is free to be bound to the grid object.
    const HWND handle = plain.Detach();
    grid = std::make_unique<ModelGrid>();
    ASSERT_TRUE(grid->SubclassDlgItem(77, &parent));
    EXPECT_EQ(grid->m_hWnd, handle);
    EXPECT_TRUE(grid->GetExStyle() & WS_EX_CLIENTEDGE);
    // The set-up moves the window out and back: it keeps its place.
    CRect rect;
    grid->GetWindowRect(rect);
    // GetWindowRect gives screen coordinates, while the creation rectangle was relative to the
    // parent.
    parent.ScreenToClient(rect);
    EXPECT_EQ(rect, CRect(10, 10, 210, 110));

    ASSERT_TRUE(grid->SetRowCount(3));
    ASSERT_TRUE(grid->SetColumnCount(2));
    EXPECT_TRUE(grid->SetItemText(2, 1, L"值"));
    EXPECT_EQ(Text(2, 1), L"值");
    EXPECT_EQ(grid->NotifyParent(2, 1, GVN_SELCHANGED), 0);
    // This test never clears the log, so a single entry also shows that subclassing, sizing and
    // setting the text notified nobody.
    ASSERT_EQ(parent.log.size(), 1u);
    EXPECT_EQ(parent.log[0], "-101 2,1");
    EXPECT_EQ(parent.lastHwnd, handle);
    EXPECT_EQ(parent.lastId, 77);
}

TEST_F(GridModelTest, NotifyParentCarriesTheOwnersAnswerAndNeedsAWindow) {
    Make(3, 3);
    // The parent answers -1 to this code only. The end-edit notification that follows is still
    // answered 0, and both are logged.
    parent.refuseCode = GVN_BEGINLABELEDIT;
    EXPECT_EQ(grid->NotifyParent(1, 2, GVN_BEGINLABELEDIT), -1);
    EXPECT_EQ(grid->NotifyParent(1, 2, GVN_ENDLABELEDIT), 0);
    EXPECT_EQ(parent.log, (std::vector<std::string>{"-175 1,2", "-176 1,2"}));
    EXPECT_EQ(parent.lastId, kGridId);

    // A grid with no window has nobody to ask and returns 0, the same value as an owner that does
    // not refuse.
    ModelGrid windowless(2, 2);
    EXPECT_EQ(windowless.NotifyParent(0, 0, GVN_CLICK), 0);
}

TEST_F(GridModelTest, APermutedColumnOrderMapsDisplayPositionsToStoredColumns) {
    Make(2, 3, 0, 0);
    // The pointers are taken while display and stored order still agree, so they identify the
    // stored cells after the columns are permuted.
    CGridCellBase* stored0 = grid->GetCell(1, 0);
    CGridCellBase* stored2 = grid->GetCell(1, 2);
    grid->SetColumnWidth(0, 11);
    grid->SetColumnWidth(2, 33);
    int* layout = nullptr;
    const int count = grid->GetColumnLayout(&layout);
    // Two header entries, the magic and the column count, are followed by three order entries and
    // three widths: 2 + 3 + 3 = 8.
    ASSERT_EQ(count, 8);
    EXPECT_EQ(layout[0], 0x05FD4E64);
    EXPECT_EQ(layout[1], 3);
    // Only the order entries change. The widths in layout[5] to layout[7] stay in stored order, 11
    // first and 33 last, so display column 0 gets 33 from stored column 2.
    layout[2] = 2, layout[3] = 1, layout[4] = 0;  // display 0 shows stored column 2
    grid->SetColumnLayout(layout, count);
    // GetColumnLayout allocates the array and the caller has to free it.
    delete[] layout;

    EXPECT_EQ(grid->GetCell(1, 0), stored2);
    EXPECT_EQ(grid->GetCell(1, 2), stored0);
    EXPECT_EQ(Text(0, 0), L"r0c2");
    EXPECT_EQ(grid->GetColumnWidth(0), 33);
    EXPECT_EQ(grid->GetColumnWidth(2), 11);
    // Writes go through the same mapping as reads: this one lands in row 0 of stored column 2. The
    // cell held in stored2 is in row 1 of that column and must keep its text.
    EXPECT_TRUE(grid->SetItemText(0, 0, L"x"));
    EXPECT_STREQ(stored2->GetText(), L"r1c2");
    EXPECT_STREQ(grid->GetCell(0, 0)->GetText(), L"x");
}

TEST_F(GridModelTest, ABadColumnLayoutChangesNothing) {
    Make(2, 3, 0, 0);
    const std::vector<int> before = grid->GetColumnOrder();
    struct Case {
        const char* what;
        std::vector<int> ints;
        int count;
    };
    // Each entry breaks one rule. The second is consistent in itself, 2 + 2 + 2 = 6 entries, but
    // describes two columns where the grid has three. The fourth names column 0 twice and leaves
    // out column 2. The last has a valid order, so the widths must be checked before the order is
    // applied.
    const Case cases[] = {
        {"wrong magic", {0x05FD4E65, 3, 2, 1, 0, 5, 5, 5}, 8},
        {"other column count", {0x05FD4E64, 2, 1, 0, 5, 5}, 6},
        {"too short", {0x05FD4E64, 3, 2, 1}, 4},
        {"not a permutation", {0x05FD4E64, 3, 0, 0, 1, 5, 5, 5}, 8},
        {"index out of range", {0x05FD4E64, 3, 0, 1, 7, 5, 5, 5}, 8},
        {"negative width", {0x05FD4E64, 3, 2, 1, 0, 5, -1, 5}, 8},
    };
    // All cases run on the same grid, so a layout that was wrongly accepted would also upset the
    // cases after it.
    for (const Case& c : cases) {
        grid->SetColumnLayout(c.ints.data(), c.count);
        EXPECT_EQ(grid->GetColumnOrder(), before) << c.what;
        EXPECT_EQ(Text(0, 0), L"r0c0") << c.what;
        EXPECT_NE(grid->GetColumnWidth(1), 5) << c.what;
    }
    // The count alone would fit this grid; the null pointer has to be refused by itself.
    grid->SetColumnLayout(nullptr, 8);
    EXPECT_EQ(grid->GetColumnOrder(), before);
}

TEST_F(GridModelTest, WheelLinesComeFromTheSystemOrTheRegistry) {
    struct Case {
        const char* what;
        bool version;
        DWORD platform, minor;
        UINT spiLines;
        bool registryHas;
        const wchar_t* registryText;
        int expected;
    };
    // The system and registry values differ in each case that has both, so the result tells which
    // source was used. With neither a version nor a registry value the answer is 3. Page scrolling
    // is stored as the largest UINT and has to come back as -1.
    const Case cases[] = {
        {"system parameter", true, VER_PLATFORM_WIN32_NT, 1, 5, true, L"7", 5},
        {"first 95: registry", true, VER_PLATFORM_WIN32_WINDOWS, 0, 5, true, L"7", 7},
        {"no version: registry", false, VER_PLATFORM_WIN32_NT, 1, 5, true, L"12", 12},
        {"no registry value", false, VER_PLATFORM_WIN32_NT, 1, 5, false, L"", 3},
        {"page scrolling", true, VER_PLATFORM_WIN32_NT, 1, static_cast<UINT>(-1), true, L"3", -1},
    };
    // The settings are written before the grid is constructed, and each case gets a new grid, so
    // no value read under an earlier case can carry over.
    for (const Case& c : cases) {
        host::win::SystemSettings& s = host::win::systemSettings();
        s.versionAvailable = c.version;
        s.platformId = c.platform;
        s.minorVersion = c.minor;
        s.wheelScrollLines = c.spiLines;
        s.registryHasWheelScrollLines = c.registryHas;
        s.registryWheelScrollLines = c.registryText;
        ModelGrid g;
        EXPECT_EQ(g.GetWheelScrollLines(), c.expected) << c.what;
    }
}

TEST_F(GridModelTest, CellLookupOutsideTheGridIsNull) {
    Make(3, 2);
    // Valid rows are 0 to 2 and valid columns 0 to 1, so {3, 0} and {0, 2} lie just one past the
    // end.
    const CCellID outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {100, 100}};
    for (const CCellID& cell : outside) {
        EXPECT_EQ(grid->GetCell(cell.row, cell.column), nullptr);
        EXPECT_FALSE(grid->IsValid(cell));
        EXPECT_FALSE(grid->SetCell(cell.row, cell.column, nullptr));
    }
    // Both ends of a range are inclusive: (0, 0) to (2, 1) is the whole 3 by 2 grid. One more row
    // is refused, and so are a range whose first row lies after its last and a default-constructed
    // one.
    EXPECT_TRUE(grid->IsValidRange(CellRange(0, 0, 2, 1)));
    EXPECT_FALSE(grid->IsValidRange(CellRange(0, 0, 3, 1)));
    EXPECT_FALSE(grid->IsValidRange(CellRange(1, 0, 0, 1)));
    EXPECT_FALSE(grid->IsValidRange(CellRange()));
}

// Fills the virtual cell: "v<stored row>,<stored column>" and the user value as data.
BOOL FillVirtual(GridItem* item, LPARAM user, int) {
    // The text repeats the position the grid asked for, so a test can tell which cell was
    // requested.
    item->text.Format(L"v%d,%d", item->row, item->column);
    item->data = user;
    return TRUE;
}

TEST_F(GridModelTest, VirtualModeFillsOneSharedCellPerLookup) {
    Make(0, 0);
    grid->SetVirtualMode(TRUE);
    EXPECT_FALSE(grid->IsEditable());
    ASSERT_TRUE(grid->SetRowCount(4));
    ASSERT_TRUE(grid->SetColumnCount(3));
    ASSERT_TRUE(grid->SetFixedRowCount(1));
    grid->SetCallbackFunc(&FillVirtual, 99);

    CGridCellBase* a = grid->GetCell(2, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->GetText(), L"v2,1");
    EXPECT_EQ(a->GetData(), 99);
    EXPECT_EQ(a->GetState(), 0u);
    // This lookup refills the object a points to. Whatever is needed from a virtual cell has to be
    // read before the next GetCell.
    CGridCellBase* b = grid->GetCell(0, 2);
    EXPECT_EQ(a, b);  // the same object, filled for the last call
    EXPECT_STREQ(a->GetText(), L"v0,2");
    EXPECT_EQ(b->GetState(), 0x30u);
    // Setters refuse; storage stays empty.
    EXPECT_FALSE(grid->SetItemText(1, 1, L"x"));
    EXPECT_FALSE(grid->SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck)));
}

TEST_F(GridModelTest, TheVirtualCellShowsTheSelectionAndTheFocus) {
    Make(0, 0, 0, 0);
    grid->SetVirtualMode(TRUE);
    ASSERT_TRUE(grid->SetRowCount(3));
    ASSERT_TRUE(grid->SetColumnCount(3));
    ASSERT_TRUE(grid->SetFixedColumnCount(1));
    grid->SetCallbackFunc(&FillVirtual, 0);
    // In virtual mode only the selection changes: there is no cell to take the state.
    EXPECT_FALSE(grid->SetItemState(2, 2, GridCellState::Selected));
    // The call above returned FALSE and yet took effect: the state is put together at lookup from
    // the grid's selection.
    EXPECT_EQ(grid->GetCell(2, 2)->GetState(), static_cast<DWORD>(GridCellState::Selected));
    grid->SetFocusCell(1, 2);
    // The states are compared whole, so the focused cell must not count as selected. The cells
    // below share a row with the focused or the selected cell and must show neither state.
    EXPECT_EQ(grid->GetCell(1, 2)->GetState(), static_cast<DWORD>(GridCellState::Focused));
    EXPECT_EQ(grid->GetCell(1, 0)->GetState(), 0x50u);
    EXPECT_EQ(grid->GetCell(2, 1)->GetState(), 0u);
}

TEST_F(GridModelTest, VirtualModeWithoutCallbackAsksTheOwner) {
    Make(0, 0);
    grid->SetVirtualMode(TRUE);
    ASSERT_TRUE(grid->SetRowCount(2));
    ASSERT_TRUE(grid->SetColumnCount(2));
    // Sizing the grid may have notified the parent, so the log is emptied to hold just what the
    // lookup sends.
    parent.log.clear();
    // The parent logs the request and fills nothing in, and the lookup still has to return a cell.
    ASSERT_NE(grid->GetCell(1, 1), nullptr);
    EXPECT_EQ(parent.log, (std::vector<std::string>{"-177 1,1"}));
}

}  // namespace
}  // namespace gridmodel
