// The grid control's construction and destruction, its window class and window set-up, the cell lookup
// that everything goes through, the notifications to the owner, the column layout and the message map.
#include "grid/GridCtrl.h"

#include <algorithm>
#include <cwchar>

#include "win/msgbox.h"
#include "win/ole.h"
#include "win/resources.h"
#include "win/system.h"

IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace {
constexpr int kColumnLayoutMagic = 0x05FD4E64;
}  // namespace

CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols) {
    RegisterWindowClass();
    if (!AfxOleIsInitialized() && !AfxOleInit())
        AfxMessageBox(L"OLE initialization failed. Make sure that the OLE libraries are the correct version");

    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = GetSysColor(COLOR_WINDOW);
    m_cr3DFace = GetSysColor(COLOR_BTNFACE);
    m_crShadow = GetSysColor(COLOR_BTNSHADOW);
    m_pRtcDefault = RUNTIME_CLASS(CGridCell);
    m_nRowsPerWheelNotch = ReadWheelScrollLines();
    CreateEditHelpers();

    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef}) {
        cell->SetGrid(this);
        cell->SetTextClr(m_crWindowText);
        cell->SetBackClr(cell == &m_cellDefault ? m_crWindowColour : m_cr3DFace);
    }
    m_crGridBkColour = m_crShadow;

    SetRowCount(rows);
    SetColumnCount(cols);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);

    m_SelectedCellMap.RemoveAll();
    m_PrevSelectedCellMap.RemoveAll();
}

CGridCtrl::~CGridCtrl() {
    m_bDestroying = true;
    DeleteAllItems();
    DestroyEditHelpers();
    if (::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (!CWnd::Create(GRIDCTRL_CLASSNAME, nullptr, style, rect, parent, id)) return FALSE;
    try {
        m_arRowHeights.SetSize(m_nRows);
        m_arColWidths.SetSize(m_nCols);
    } catch (CMemoryException* e) {
        e->Delete();
        return FALSE;
    }
    for (int i = 0; i < m_nRows; ++i) m_arRowHeights[i] = static_cast<UINT>(m_cellDefault.GetHeight());
    for (int i = 0; i < m_nCols; ++i) m_arColWidths[i] = static_cast<UINT>(m_cellDefault.GetWidth());
    return TRUE;
}

BOOL CGridCtrl::RegisterWindowClass() {
    HINSTANCE instance = AfxGetInstanceHandle();
    WNDCLASSW wndClass{};
    if (GetClassInfo(instance, GRIDCTRL_CLASSNAME, &wndClass)) return TRUE;
    wndClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = ::DefWindowProcW;
    wndClass.cbClsExtra = wndClass.cbWndExtra = 0;
    wndClass.hInstance = instance;
    wndClass.hIcon = nullptr;
    wndClass.hCursor = AfxGetApp()->LoadStandardCursor(IDC_ARROW);
    wndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_3DFACE + 1));
    wndClass.lpszMenuName = nullptr;
    wndClass.lpszClassName = GRIDCTRL_CLASSNAME;
    if (!AfxRegisterClass(&wndClass)) AfxThrowResourceException();
    return TRUE;
}

void CGridCtrl::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    InitialiseWindow();
}

BOOL CGridCtrl::InitialiseWindow() {
    static bool inProcedure = false;
    if (inProcedure) return FALSE;
    inProcedure = true;
    if (::IsWindow(m_hWnd)) {
        ModifyStyleEx(0, WS_EX_CLIENTEDGE);
        // Moving out by a pixel and back makes the window recompute its frame.
        CRect rect;
        GetWindowRect(rect);
        if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
        rect.InflateRect(1, 1);
        MoveWindow(rect, TRUE);
        rect.DeflateRect(1, 1);
        MoveWindow(rect, TRUE);
    }
    inProcedure = false;
    return TRUE;
}

int CGridCtrl::StoredColumn(int col) const {
    return col >= 0 && col < static_cast<int>(m_arColOrder.size()) ? m_arColOrder[col] : col;
}

const CGridCtrl::GRID_ROW* CGridCtrl::StoredRow(int row) const {
    if (m_bVirtualMode || row < 0 || row >= m_RowData.GetSize()) return nullptr;
    return m_RowData[row];
}

CGridCellBase* CGridCtrl::StoredCell(const GRID_ROW* cells, int col) const {
    const int stored = StoredColumn(col);
    if (!cells || stored < 0 || stored >= cells->GetSize()) return nullptr;
    return cells->GetAt(stored);
}

CGridCellBase* CGridCtrl::GetCell(int row, int col) const {
    if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return nullptr;

    if (!m_bVirtualMode) return StoredCell(StoredRow(row), col);

    // Virtual mode: one shared cell, filled for this position by the callback or by the owner.
    static CGridCell virtualCell;
    const BOOL fixedRow = row < m_nFixedRows;
    const BOOL fixedCol = col < m_nFixedCols;
    DWORD state = 0;
    if (m_SelectedCellMap.Contains(row, col)) state |= GridCellState::Selected;
    if (fixedRow) state |= GridCellState::Fixed | GridCellState::FixedRow;
    if (fixedCol) state |= GridCellState::Fixed | GridCellState::FixedColumn;
    if (CCellID(row, col) == m_idCurrentCell) state |= GridCellState::Focused;

    const CGridCellBase* defaultCell = GetDefaultCell(fixedRow, fixedCol);
    GridNotify record;
    GridItem& item = record.item;
    item.mask = GVIF_ALL;
    item.state = state;
    item.image = defaultCell->GetImage();
    item.data = defaultCell->GetData();
    item.format = defaultCell->GetFormat();
    item.textColour = defaultCell->GetTextClr();
    item.backColour = defaultCell->GetBackClr();
    if (const LOGFONTW* font = defaultCell->GetFont()) item.font = *font;
    item.margin = defaultCell->GetMargin();

    if (!m_bDestroying) {
        item.row = row < static_cast<int>(m_arRowOrder.size()) ? m_arRowOrder[row] : row;
        item.column = StoredColumn(col);
        auto* self = const_cast<CGridCtrl*>(this);
        if (m_pfnCallback)
            m_pfnCallback(&item, m_lParam, col);
        else
            self->RequestDisplayInfo(&record);
    }
    item.row = row;
    item.column = col;

    virtualCell.SetState(item.state);
    virtualCell.SetImage(item.image);
    virtualCell.SetData(item.data);
    virtualCell.SetFormat(item.format);
    virtualCell.SetTextClr(item.textColour);
    virtualCell.SetBackClr(item.backColour);
    virtualCell.SetText(item.text);
    virtualCell.SetFont(&item.font);
    virtualCell.SetMargin(item.margin);
    virtualCell.SetRecordedCoords(row, col);
    virtualCell.SetGrid(const_cast<CGridCtrl*>(this));
    return &virtualCell;
}

BOOL CGridCtrl::SetCell(int row, int col, CGridCellBase* cell) {
    if (m_bVirtualMode || !IsValid(row, col) || row >= m_RowData.GetSize()) return FALSE;
    GRID_ROW* cells = m_RowData[row];
    const int stored = StoredColumn(col);
    if (!cells || stored < 0 || stored >= cells->GetSize()) return FALSE;
    if (cell) cell->SetCoords(row, col);
    cells->SetAt(stored, cell);
    return TRUE;
}

BOOL CGridCtrl::IsValid(int row, int col) const { return row >= 0 && row < m_nRows && col >= 0 && col < m_nCols; }

BOOL CGridCtrl::IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.column); }

BOOL CGridCtrl::IsValidRange(const CellRange& range) const {
    return range.GetMinRow() >= 0 && range.GetMinCol() >= 0 && range.GetMaxRow() >= 0 && range.GetMaxCol() >= 0 &&
           range.GetMaxRow() < m_nRows && range.GetMaxCol() < m_nCols && range.GetMinRow() <= range.GetMaxRow() &&
           range.GetMinCol() <= range.GetMaxCol();
}

CGridCellBase* CGridCtrl::GetDefaultCell(BOOL fixedRow, BOOL fixedCol) const {
    const CGridDefaultCell* cell = fixedRow && fixedCol ? &m_cellFixedRowColDef
                                   : fixedRow          ? &m_cellFixedRowDef
                                   : fixedCol          ? &m_cellFixedColDef
                                                       : &m_cellDefault;
    return const_cast<CGridDefaultCell*>(cell);
}

CCellID CGridCtrl::GetCellEditedBy(const CWnd* editor, const CCellID& openedAt) const {
    auto editedBy = [&](int row, int col) {
        const auto* cell = dynamic_cast<const CGridCell*>(GetCell(row, col));
        return cell && cell->IsEditedBy(editor);
    };
    if (editedBy(openedAt.row, openedAt.column)) return openedAt;
    for (int row = 0; row < m_nRows; ++row)
        for (int col = 0; col < m_nCols; ++col)
            if (editedBy(row, col)) return CCellID(row, col);
    return CCellID(-1, -1);
}

CImageList* CGridCtrl::GetColumnImageList(int col) const {
    const auto it = m_ColumnImageLists.find(col);
    return it == m_ColumnImageLists.end() ? nullptr : it->second;
}

namespace {
// Sends a notification record to the grid's owner (its parent when it has none); 0 when there is none.
LRESULT SendToOwner(CGridCtrl* grid, NMHDR* header) {
    if (!::IsWindow(grid->m_hWnd)) return 0;
    CWnd* owner = grid->GetOwner();
    if (!owner || !::IsWindow(owner->m_hWnd)) return 0;
    return owner->SendMessage(WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}
}  // namespace

LRESULT CGridCtrl::NotifyParent(int row, int col, UINT code) {
    if (!::IsWindow(m_hWnd)) return 0;
    GridNotify record;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = code;
    record.item.row = row;
    record.item.column = col;
    return SendToOwner(this, &record.hdr);
}

LRESULT CGridCtrl::RequestDisplayInfo(GridNotify* record) {
    if (!record || !::IsWindow(m_hWnd)) return 0;
    record->hdr.hwndFrom = m_hWnd;
    record->hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record->hdr.code = GVN_GETDISPINFO;
    return SendToOwner(this, &record->hdr);
}

LRESULT CGridCtrl::SendCacheHint(const CellRange& range) {
    if (!::IsWindow(m_hWnd)) return 0;
    GridCacheHint hint;
    hint.hdr.hwndFrom = m_hWnd;
    hint.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    hint.hdr.code = GVN_ODCACHEHINT;
    hint.range = range;
    return SendToOwner(this, &hint.hdr);
}

int CGridCtrl::GetColumnLayout(int** layout) const {
    const int count = 2 * m_nCols + 2;
    int* ints = new int[count];
    ints[0] = kColumnLayoutMagic;
    ints[1] = m_nCols;
    for (int i = 0; i < m_nCols; ++i) {
        ints[2 + i] = i < static_cast<int>(m_arColOrder.size()) ? m_arColOrder[i] : i;
        ints[2 + m_nCols + i] = i < m_arColWidths.GetSize() ? static_cast<int>(m_arColWidths[i]) : 0;
    }
    *layout = ints;
    return count;
}

void CGridCtrl::SetColumnLayout(const int* layout, int count) {
    if (!layout || count < 2 || layout[0] != kColumnLayoutMagic || layout[1] != m_nCols) return;
    if (count < 2 * m_nCols + 2 || m_arColWidths.GetSize() < m_nCols) return;
    // Only a permutation of the columns is an order, and only non-negative widths are widths.
    std::vector<int> order(layout + 2, layout + 2 + m_nCols);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < m_nCols; ++i)
        if (sorted[i] != i || layout[2 + m_nCols + i] < 0) return;
    m_arColOrder = order;
    for (int i = 0; i < m_nCols; ++i) m_arColWidths[i] = static_cast<UINT>(layout[2 + m_nCols + i]);
    SelectionFollowsCells();
}

int CGridCtrl::ReadWheelScrollLines() {
    int lines = 3;
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (GetVersionExW(&version) &&
        !(version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && version.dwMinorVersion == 0)) {
        UINT value = 0;
        if (SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &value, 0)) lines = static_cast<int>(value);
        return lines;
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        wchar_t text[128] = {};
        DWORD bytes = sizeof(text) - sizeof(wchar_t);  // room for a terminator whatever the value holds
        DWORD type = REG_NONE;
        if (RegQueryValueExW(key, L"WheelScrollLines", nullptr, &type, reinterpret_cast<LPBYTE>(text), &bytes) ==
            ERROR_SUCCESS)
            lines = static_cast<int>(std::wcstoul(text, nullptr, 10));
        RegCloseKey(key);
    }
    return lines;
}

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_SETFONT, &CGridCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CGridCtrl::OnGetFont)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_SYSKEYDOWN()
    ON_WM_CHAR()
    ON_MESSAGE(WM_IME_CHAR, &CGridCtrl::OnImeChar)
    ON_WM_GETDLGCODE()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_MESSAGE(WM_GETOBJECT, &CGridCtrl::OnGetObject)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CGridCtrl::OnEndInPlaceEdit)
    ON_COMMAND(ID_EDIT_COPY, &CGridCtrl::OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, &CGridCtrl::OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, &CGridCtrl::OnEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, &CGridCtrl::OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CGridCtrl::OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, &CGridCtrl::OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, &CGridCtrl::OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, &CGridCtrl::OnUpdateEditSelectAll)
END_MESSAGE_MAP()
