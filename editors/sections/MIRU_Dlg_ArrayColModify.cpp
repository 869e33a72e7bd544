#include "editors/sections/MIRU_Dlg_ArrayColModify.h"

#include "core/MIRU_TypedNumber.h"
#include "grid/GridCellCombo.h"
#include "grid/GridCellComboEx.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kCellBackground = RGB(255, 255, 224);
constexpr UINT kHeaderFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
constexpr UINT kNodeFormat = DT_WORDBREAK | DT_NOPREFIX;
constexpr DWORD kDropDownList = CBS_DROPDOWNLIST;
constexpr int kValueColumnWidth = 80;
constexpr double kPictureWidth = 20.0;

// The module-wide results of the most recent editor.
std::map<int, int>& IntResults() {
    static std::map<int, int> results;
    return results;
}
std::map<int, CString>& TextResults() {
    static std::map<int, CString> results;
    return results;
}
void ClearResults() {
    IntResults().clear();
    TextResults().clear();
}

std::wstring Text(const CString& text) { return std::wstring(static_cast<const wchar_t*>(text)); }

} // namespace

IMPLEMENT_DYNAMIC(MIRU_Dlg_ArrayColModify, CDialogEx)

BEGIN_MESSAGE_MAP(MIRU_Dlg_ArrayColModify, CDialogEx)
    ON_BN_CLICKED(IDC_ARRAYCOL_ADD, &MIRU_Dlg_ArrayColModify::OnAddRow)
    ON_BN_CLICKED(IDC_ARRAYCOL_DELETE, &MIRU_Dlg_ArrayColModify::OnDeleteRow)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_ARRAYCOL_GRID, &MIRU_Dlg_ArrayColModify::OnGridEndEdit)
END_MESSAGE_MAP()

MIRU_Dlg_ArrayColModify::MIRU_Dlg_ArrayColModify(const CString& title, int maxNode, int minNode, int tag,
                                                 std::vector<int> bitmapIds, std::vector<CString> choices, int mode,
                                                 CWnd* parent)
    : CDialogEx(IDD_MIRU_ARRAYCOLMODIFY, parent), m_tag(tag), m_bitmapIds(std::move(bitmapIds)),
      m_choices(std::move(choices)), m_title(title) {
    m_params.minNode = minNode;
    m_params.maxNode = maxNode;
    m_params.mode = mode;
    ClearResults();
}

std::map<int, int> MIRU_Dlg_ArrayColModify::GetIntResults() { return IntResults(); }
std::map<int, CString> MIRU_Dlg_ArrayColModify::GetTextResults() { return TextResults(); }

bool MIRU_Dlg_ArrayColModify::GetNumberResults(std::map<int, double>& numbers) {
    numbers.clear();
    for (const auto& [node, text] : TextResults()) {
        double value = 0.0;
        if (!ReadTypedNumber(text, value)) {
            numbers.clear();
            return false;
        }
        numbers[node] = value;
    }
    return true;
}

void MIRU_Dlg_ArrayColModify::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, IDC_ARRAYCOL_GRID, m_grid);
}

BOOL MIRU_Dlg_ArrayColModify::OnInitDialog() {
    CDialogEx::OnInitDialog();
    SetWindowText(m_title);
    CString range;
    range.Format(L"可修改节点区间：%d～%d", m_params.minNode, m_params.maxNode);
    SetDlgItemText(IDC_ARRAYCOL_RANGE, range);
    m_grid.DeleteAllItems();

    if (m_params.mode == ArrayColModify_Picture && !m_bitmapIds.empty()) {
        m_itemWidth = kPictureWidth;
        m_images.Create(static_cast<UINT>(m_bitmapIds.front()), static_cast<int>(m_itemWidth), 0, kWhite);
        for (std::size_t i = 1; i < m_bitmapIds.size(); ++i) {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(static_cast<UINT>(m_bitmapIds[i]))) m_images.Add(&bitmap, kWhite);
            bitmap.DeleteObject();
        }
        m_grid.SetColumnImageLists({{1, &m_images}});
    }

    m_grid.SetGridBkColor(kWhite);
    m_grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(kCellBackground);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetColumnSelection(FALSE);
    m_grid.SetEndEditNotify(TRUE);

    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(2);
    m_grid.SetFixedRowCount(1);
    const wchar_t* headings[] = {L"节点", L"值"};
    for (int col = 0; col < 2; ++col) {
        GridItem item;
        item.mask = GVIF_TEXT | GVIF_FORMAT;
        item.row = 0;
        item.column = col;
        item.format = kHeaderFormat;
        item.text = headings[col];
        m_grid.SetItem(&item);
    }
    CRect client;
    m_grid.GetClientRect(&client);
    m_grid.SetColumnWidth(0, client.Width() - kValueColumnWidth);
    m_grid.SetColumnWidth(1, kValueColumnWidth);
    return TRUE;
}

void MIRU_Dlg_ArrayColModify::OnAddRow() {
    const int row = m_grid.GetRowCount();
    m_grid.SetRowCount(row + 1);
    m_grid.SetItemText(row, 0, L"");
    m_grid.SetItemFormat(row, 0, kNodeFormat);
    switch (m_params.mode) {
    case ArrayColModify_Picture:
        // The value is the picture index, chosen from the pictures and drawn from the column's image list.
        m_grid.SetCellType(row, 1, RUNTIME_CLASS(GridCellComboEx));
        m_grid.SetItemImage(row, 1, 0);
        if (auto* pictures = dynamic_cast<GridCellComboEx*>(m_grid.GetCell(row, 1))) {
            pictures->SetImageOptions(m_bitmapIds, &m_itemWidth);
            pictures->SetStyle(kDropDownList);
            pictures->SetImageValue(1);
            pictures->SetClickEdit(1);
        }
        break;
    case ArrayColModify_Choice:
        m_grid.SetItemText(row, 1, m_choices.empty() ? CString() : m_choices.front());
        m_grid.SetItemFormat(row, 1, kHeaderFormat);
        m_grid.SetCellType(row, 1, RUNTIME_CLASS(CGridCellCombo));
        if (auto* combo = dynamic_cast<CGridCellCombo*>(m_grid.GetCell(row, 1))) {
            combo->SetOptions(m_choices);
            combo->SetStyle(kDropDownList);
            combo->SetClickEdit(1);
        }
        break;
    default:
        m_grid.SetItemText(row, 1, L"");
        m_grid.SetItemFormat(row, 1, kHeaderFormat);
        break;
    }
    m_grid.Invalidate();
}

void MIRU_Dlg_ArrayColModify::OnDeleteRow() {
    const int row = m_grid.GetSelectedCellRange().GetMinRow();
    if (row != 0 && row >= 1 && row <= m_grid.GetRowCount() - 1) m_grid.DeleteRow(row);
    m_grid.Invalidate();
}

std::vector<MIRU_ArrayColModifyParams::Row> MIRU_Dlg_ArrayColModify::ReadRows() const {
    std::vector<MIRU_ArrayColModifyParams::Row> rows;
    for (int row = m_grid.GetFixedRowCount(); row < m_grid.GetRowCount(); ++row) {
        MIRU_ArrayColModifyParams::Row r;
        r.nodes = Text(m_grid.GetItemText(row, 0));
        r.image = m_grid.GetItemImage(row, 1);
        r.text = Text(m_grid.GetItemText(row, 1));
        rows.push_back(std::move(r));
    }
    return rows;
}

void MIRU_Dlg_ArrayColModify::OnGridEndEdit(NMHDR* notify, LRESULT* result) {
    *result = 0;
    const auto* edit = reinterpret_cast<const GridNotify*>(notify);
    const int row = edit->item.row;
    if (edit->item.column != 0 || row < m_grid.GetFixedRowCount() || row >= m_grid.GetRowCount()) return;
    const wchar_t* message =
        m_params.CheckRow(ReadRows(), static_cast<std::size_t>(row - m_grid.GetFixedRowCount()));
    if (!message) return;
    m_grid.SetItemText(row, 0, L"");
    MessageBox(message, L"警告", MB_ICONEXCLAMATION);
}

void MIRU_Dlg_ArrayColModify::CollectResults() {
    std::map<int, int> images;
    std::map<int, std::wstring> texts;
    m_params.Collect(ReadRows(), images, texts);
    ClearResults();
    IntResults() = std::move(images);
    for (const auto& [node, text] : texts) TextResults()[node] = CString(text.c_str());
}

void MIRU_Dlg_ArrayColModify::OnOK() {
    CollectResults();
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_ARRAYCOLMODIFY, m_tag, m_tag);
    EndDialog(IDOK);
}

void MIRU_Dlg_ArrayColModify::OnCancel() {
    ClearResults();
    EndDialog(IDCANCEL);
}

void MIRU_OpenArrayColModify(std::unique_ptr<MIRU_Dlg_ArrayColModify>& slot, CWnd* parent, const CString& title,
                             int maxNode, int minNode, int tag, std::vector<int> bitmapIds,
                             std::vector<CString> choices, int mode) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (slot && slot->GetSafeHwnd()) slot->DestroyWindow();
    slot = std::make_unique<MIRU_Dlg_ArrayColModify>(title, maxNode, minNode, tag, std::move(bitmapIds),
                                                     std::move(choices), mode, parent);
    if (slot->Create(IDD_MIRU_ARRAYCOLMODIFY, parent)) slot->ShowWindow(SW_SHOW);
}
