/*
 * Runs the shared lattice-column editor by passing values between three places: the controls, a
 * working copy of the column's values, and the column object itself. Loading fills the copy and
 * then the controls. While the dialog is open, handlers read the controls into the copy, let the
 * copy apply its own rules, and redraw the grid and preview from it. The column's values are
 * written in SaveToObject, after CheckBeforeSave has judged the copy. Setting a text field from
 * code raises the same change handlers as typing, so methods that fill several fields put the copy
 * back afterwards. Segments are stored from the bottom up but shown from the top down, so row
 * numbers and segment indices run in opposite directions.
 */
#include "editors/latticecolumn/MIRU_Dlg_TrussColumn.h"

#include <json/value.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "core/MIRU_TypedNumber.h"
#include "dock.h"
#include "editors/common/MIRU_LatticeSegmentGrid.h"
#include "editors/common/MIRU_WindLoadEdit.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Template.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Wind.h"
#include "grid/GridCellComboEx.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussColumn.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign.h"
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign.h"

using namespace miru::lattice;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// COLORREF keeps blue in the high byte, so 0xE0FFFF is red 255, green 255, blue 224: a pale
// yellow.
constexpr COLORREF kCellBackground = 0xE0FFFF;
constexpr int kPictureWidth = 20;
// Index 0 is the member connection and index 1 the plate connection. OnTopLinkChange reads the
// combo's index the same way, so the texts must keep this order.
const wchar_t* const kTopLinkTexts[2] = {L"杆件连接", L"钢板连接"};

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

CString Format(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

// A size cell's value: the value it was filled with while its text still shows it, so that reading the
// grid back does not round what the user did not touch; otherwise the typed number (NaN when the text is
// no number, which the check at OK refuses).
double CellValue(const CString& text, double shown) {
    // A stored 1234.6 is compared as "1235": while the cell still reads "1235" the result stays
    // 1234.6, and typing 1236 gives 1236.
    return text == Format(L"%.0f", shown) ? shown : TypedNumberOrNaN(text);
}

// The first id creates the list and the others are appended, so ids must not be empty. The grid
// stores a picture as an index into this list, which makes the order of ids part of the meaning of
// a picture cell. White is the mask colour and is drawn transparent.
void BuildImages(CImageList& list, const std::vector<int>& ids) {
    list.Create(static_cast<UINT>(ids.front()), kPictureWidth, 0, kWhite);
    for (std::size_t i = 1; i < ids.size(); ++i) {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(static_cast<UINT>(ids[i]))) list.Add(&bitmap, kWhite);
        bitmap.DeleteObject();
    }
}

} // namespace

// The kind is kept by reference, so it must outlive the dialog. The values cannot be touched here,
// because their accessors are pure virtual until the derived class is constructed.
MIRU_Dlg_TrussColumn::MIRU_Dlg_TrussColumn(const MIRU_TrussColumnEditorKind& kind, const KX_ID& id, CWnd* parent)
    : MIRU_EditorBase(kind.editor, id, parent), m_tcKind(kind) {}

MIRU_Dlg_TrussColumn::~MIRU_Dlg_TrussColumn() {
    // The column-edit dialog has this editor as its parent, so it is released first, while the
    // editor's other members still exist.
    m_arrayColModify.reset();
    // A new column whose dialog never ended goes with what "+" made for it (the shell takes the column).
    if (IsNewObject() && !HasEnded())
        for (const KX_ID& gclr : m_createdGCLRs) MIRU_GJMgr::Instance()->Remove(gclr);
}

// The grid and top-connection ids come from the kind, which lets one class serve both dialog
// layouts. SetUpControls works on these members, so they must be attached before the first load.
void MIRU_Dlg_TrussColumn::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, m_tcKind.gridId, m_grid);
    DDX_Control(dx, IDC_TC_GCLR, m_gclrCombo);
    DDX_Control(dx, m_tcKind.topLinkComboId, m_topLinkCombo);
}

// --- controls <-> values -------------------------------------------------------------------------------

void MIRU_Dlg_TrussColumn::SetUpControls() {
    // LoadFromObject tests this flag, so a later load, such as the one from OnReset, skips the
    // set-up. Running it again would create the image lists twice and clear the boxes whose state
    // a reload keeps.
    m_controlsSetUp = true;
    // No row is selected yet; OnGridClick enables these buttons once a row below the header is
    // clicked.
    for (int id : {m_tcKind.insertId, static_cast<int>(IDC_TC_DELETE_SEGMENT)})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    for (int id : {static_cast<int>(IDC_TC_SAME_SIDES), static_cast<int>(IDC_TC_LEFT_RIGHT_REVERSE),
                   m_tcKind.frontBackReverseId})
        if (id != 0) CheckDlgButton(id, BST_UNCHECKED);
    m_topLinkCombo.ResetContent();
    for (const wchar_t* text : kTopLinkTexts) m_topLinkCombo.AddString(text);

    m_pictureWidth = kPictureWidth;
    m_faceBitmapIds = miru::latticesegments::FaceBitmapIds();
    // The kind is asked for before LoadValues has run, so the values must already know it when the
    // dialog opens.
    m_diaphragmBitmapIds = miru::latticesegments::DiaphragmBitmapIds(Values().kind);
    BuildImages(m_faceImages, m_faceBitmapIds);
    BuildImages(m_diaphragmImages, m_diaphragmBitmapIds);
    // Both face columns share one picture list and the diaphragms have their own, so a picture
    // index has a meaning only together with its column.
    m_grid.SetColumnImageLists(
        {{kTCColFront, &m_faceImages}, {kTCColLeft, &m_faceImages}, {kTCColDiaphragm, &m_diaphragmImages}});
    m_grid.SetGridBkColor(m_tcKind.gridBackground);
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(kCellBackground);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetFixedRowSelection(FALSE);
    m_grid.SetEndEditNotify(TRUE);
}

void MIRU_Dlg_TrussColumn::FillGCLRCombo() {
    m_gclrCombo.ResetContent();
    std::vector<KX_ID> ids;
    MIRU_GJMgr::Instance()->Filter(ids, MIRU_GCLR_CP::RTTI(), false);
    for (const KX_ID& id : ids)
        if (MIRU_ObjPtr<MIRU_GCLR_CP> gclr(id); gclr.Ptr()) m_gclrCombo.AddString(Wide(gclr->GetFrameName()));
    m_gclrCombo.AddString(kTCNoGCLR);
    MIRU_ObjPtr<MIRU_GCLR_CP> chosen(Values().gclr);
    // A working id that no longer resolves to an object selects "无". If the text is not found, the
    // result is -1 and SetCurSel clears the selection.
    const int item = m_gclrCombo.FindStringExact(-1, chosen.Ptr() ? Wide(chosen->GetFrameName()) : CString(kTCNoGCLR));
    m_gclrCombo.SetCurSel(item);
}

void MIRU_Dlg_TrussColumn::SelectTopLink() {
    // Any link type other than 0 is shown as the plate connection.
    m_topLinkCombo.SetCurSel(m_topLinkCombo.FindStringExact(-1, kTopLinkTexts[Values().topLinkType != 0 ? 1 : 0]));
}

void MIRU_Dlg_TrussColumn::LoadFromObject() {
    if (!m_controlsSetUp) SetUpControls();
    if (!LoadValues()) return;
    MIRU_TrussColumn_Params& v = MutableValues();
    // The boxes keep their state (they are unchecked whenever the editor opens).
    v.sameSides = IsItemChecked(IDC_TC_SAME_SIDES);
    v.leftRightReversed = IsItemChecked(IDC_TC_LEFT_RIGHT_REVERSE);
    v.frontBackReversed = m_tcKind.frontBackReverseId != 0 && IsItemChecked(m_tcKind.frontBackReverseId);
    if (!IsNewObject()) RememberOpeningName(v.name);
    ShowValues();
    // A stored ground-wire column that is no pipe ground-wire column is not offered: nothing is selected.
    MIRU_ObjPtr<MIRU_TrussColumn> column(GetObjectID());
    // This has to follow ShowValues, because FillGCLRCombo selects "无" for an invalid id. With
    // nothing selected, GetSelectedGCLR still returns an invalid id, the same as for "无".
    if (column.Ptr() && column->GetGCLR().IsValid() && !v.gclr.IsValid()) m_gclrCombo.SetCurSel(-1);
}

void MIRU_Dlg_TrussColumn::ShowValues() {
    // Each text raises the change handler, which reads the fields back: the values are kept aside.
    const MIRU_TrussColumn_Params shown = Values();
    SetItemText(m_tcKind.editor.nameEditId, shown.name);
    SetDlgItemText(IDC_TC_DEPTH, Format(L"%.0f", shown.earthingDepth));
    SetDlgItemText(m_tcKind.widthId, Format(L"%.0f", shown.baseWidth));
    SetDlgItemText(m_tcKind.heightId, Format(L"%.0f", shown.baseHeight));
    // Setting the depth already runs ReadFields while the width and height boxes still hold their
    // previous text, and that text lands in the working values. Restoring them here, before the
    // combos and the grid are filled, undoes it.
    MutableValues() = shown;
    FillGCLRCombo();
    SelectTopLink();
    FillGrid();
}

double MIRU_Dlg_TrussColumn::GetInputEarthingDepth() const { return ItemNumber(IDC_TC_DEPTH); }
double MIRU_Dlg_TrussColumn::GetInputBaseWidth() const { return ItemNumber(m_tcKind.widthId); }
double MIRU_Dlg_TrussColumn::GetInputBaseHeight() const { return ItemNumber(m_tcKind.heightId); }

// The combo holds only names, so the text is looked up again among the objects that exist now. If
// two share a name, the first one the manager lists is returned.
KX_ID MIRU_Dlg_TrussColumn::GetSelectedGCLR() const {
    const int item = m_gclrCombo.GetCurSel();
    if (item < 0) return KX_ID();
    CString text;
    m_gclrCombo.GetLBText(item, text);
    if (text == kTCNoGCLR) return KX_ID();
    const std::string name = CStringToStdString(text);
    std::vector<KX_ID> ids;
    MIRU_GJMgr::Instance()->Filter(ids, MIRU_GCLR_CP::RTTI(), false);
    for (const KX_ID& id : ids)
        if (MIRU_ObjPtr<MIRU_GCLR_CP> gclr(id); gclr.Ptr() && gclr->GetFrameName() == name) return id;
    return KX_ID();
}

void MIRU_Dlg_TrussColumn::ReadFields() {
    MIRU_TrussColumn_Params& v = MutableValues();
    v.name = ItemText(m_tcKind.editor.nameEditId);
    v.earthingDepth = GetInputEarthingDepth();
    v.baseWidth = GetInputBaseWidth();
    v.baseHeight = GetInputBaseHeight();
    v.sameSides = IsItemChecked(IDC_TC_SAME_SIDES);
    v.leftRightReversed = IsItemChecked(IDC_TC_LEFT_RIGHT_REVERSE);
    // The id is tested first, so that a kind without this box reads as not reversed and no control
    // 0 is asked for.
    v.frontBackReversed = m_tcKind.frontBackReverseId != 0 && IsItemChecked(m_tcKind.frontBackReverseId);
}

void MIRU_Dlg_TrussColumn::SaveToObject() {
    // The segment lists are not read from the grid here: size edits have already reached them
    // through OnGridEndEdit and picture choices through OnGridSelChanged.
    ReadFields();
    MutableValues().gclr = GetSelectedGCLR();
    SaveValues();
}

bool MIRU_Dlg_TrussColumn::CheckBeforeSave() {
    // The same inputs are read as in SaveToObject, so the values judged are the ones that would be
    // written.
    ReadFields();
    MutableValues().gclr = GetSelectedGCLR();
    MIRU_ObjPtr<MIRU_TrussColumn> column(GetObjectID());
    if (!column.Ptr()) return true;
    // What the column's setters would refuse is refused here, before anything is written.
    if (!Values().IsAcceptable(*column.Ptr())) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

void MIRU_Dlg_TrussColumn::DestroyCreated() {
    MIRU_EditorBase::DestroyCreated();
    // The list is taken after the base class has done its removal, so a ground-wire column that is
    // already gone is skipped instead of being removed again.
    std::vector<KX_ID> listed;
    MIRU_GJMgr::Instance()->Filter(listed, MIRU_GCLR_CP::RTTI(), false);
    for (const KX_ID& gclr : m_createdGCLRs)
        if (std::find(listed.begin(), listed.end(), gclr) != listed.end()) MIRU_GJMgr::Instance()->Remove(gclr);
    // Emptied so that the destructor finds nothing left to remove.
    m_createdGCLRs.clear();
}

void MIRU_Dlg_TrussColumn::UpdatePreview() { RedrawPreviewKeepingCamera(); }

// --- the grid ------------------------------------------------------------------------------------------

void MIRU_Dlg_TrussColumn::FillGrid() {
    const MIRU_TrussColumn_Params& v = Values();
    // While the lists disagree, no row can be put together, and the grid keeps what it showed
    // before.
    if (!v.SegmentsAligned()) return;
    std::vector<MIRU_TrussColumnGridRow> rows;
    for (std::size_t i = 0; i < v.SegmentCount(); ++i) rows.push_back(v.GridRow(i));
    miru::latticesegments::FillSegmentGrid(m_grid, m_tcKind.headers, rows,
                                           {m_faceBitmapIds, m_diaphragmBitmapIds, &m_pictureWidth});
    // The top row's face pictures are locked under a plate connection.
    if (!rows.empty())
        for (int c : {static_cast<int>(kTCColFront), static_cast<int>(kTCColLeft)})
            m_grid.SetItemState(1, c, v.TopFacesLocked() ? GridCellState::ReadOnly : 0);
}

void MIRU_Dlg_TrussColumn::ReadGrid() {
    const MIRU_TrussColumn_Params& v = Values();
    const int rows = m_grid.GetRowCount();
    const int n = rows - 1;
    // Only when the grid has one row per segment can a row be matched to its stored values.
    // Otherwise the cells are compared with a default row.
    const bool known = n == static_cast<int>(v.SegmentCount());
    std::vector<MIRU_TrussColumnGridRow> read;
    // Walking from the last row up to row 1 collects the segments bottom first, the order in which
    // they are stored. With three segments, row 3 is segment 0 and row 1 is segment 2; row 0 is
    // the header.
    for (int r = rows - 1; r >= 1; --r) {
        MIRU_TrussColumnGridRow row;
        const MIRU_TrussColumnGridRow shown = known ? v.GridRow(static_cast<std::size_t>(n - r)) : row;
        row.length = CellValue(m_grid.GetItemText(r, kTCColLength), shown.length);
        // An empty size cell is a size not given (the column interpolates it).
        for (auto [column, size, was] : {std::tuple{kTCColWidth, &row.width, shown.width},
                                         std::tuple{kTCColHeight, &row.height, shown.height}}) {
            // Trim alters this local text, so the cell is read again below and CellValue compares
            // the text exactly as the grid holds it.
            CString text = m_grid.GetItemText(r, column);
            *size = text.Trim().IsEmpty() ? 0.0 : CellValue(m_grid.GetItemText(r, column), was);
        }
        row.frontPicture = m_grid.GetItemImage(r, kTCColFront);
        row.leftPicture = m_grid.GetItemImage(r, kTCColLeft);
        row.diaphragmPicture = m_grid.GetItemImage(r, kTCColDiaphragm);
        read.push_back(row);
    }
    // The rows are handed over together, so the lists are replaced in one step and not cell by
    // cell.
    MutableValues().ReadGrid(read);
}

void MIRU_Dlg_TrussColumn::AfterListChange() {
    FillGrid();
    UpdatePreview();
}

int MIRU_Dlg_TrussColumn::SelectedRow() const {
    const CellRange range = m_grid.GetSelectedCellRange();
    if (!range.IsValid()) return -1;
    // A selection over several rows counts as its topmost row. The header row gives -1, so the row
    // buttons do nothing for it.
    const int row = range.GetMinRow();
    return row >= 1 && row <= m_grid.GetRowCount() - 1 ? row : -1;
}

void MIRU_Dlg_TrussColumn::OnAddSegment() {
    if (!Values().SegmentsAligned() || Values().SegmentCount() == 0) return;
    // The grid is read before the lists change, because AfterListChange refills it from the lists
    // and would otherwise drop what its cells hold.
    ReadGrid();
    if (MutableValues().AppendSegment()) AfterListChange();
}

void MIRU_Dlg_TrussColumn::OnInsertSegment() {
    const int row = SelectedRow();
    const int n = static_cast<int>(Values().SegmentCount());
    // The row count must be the segment count plus the header; otherwise n - row would point at a
    // different segment from the one selected.
    if (row < 0 || !Values().SegmentsAligned() || n == 0 || m_grid.GetRowCount() != n + 1) return;
    ReadGrid();
    // Turns the grid row into a segment index: with n = 3, row 1 (the top) gives 2 and row 3 (the
    // bottom) gives 0.
    if (MutableValues().InsertSegment(n - row)) AfterListChange();
}

void MIRU_Dlg_TrussColumn::OnDeleteSegment() {
    const int row = SelectedRow();
    const int n = static_cast<int>(Values().SegmentCount());
    if (row < 0 || !Values().SegmentsAligned() || n == 0 || m_grid.GetRowCount() != n + 1) return;
    ReadGrid();
    // A refused deletion leaves the lists, the grid and the selection as they are.
    if (!MutableValues().DeleteSegment(n - row)) return;
    AfterListChange();
    // Keeps the selection at the same place, or on the new last row when the last one went.
    // Deleting row 4 of four leaves rows 1 to 3, so row 3 is selected.
    const int select = std::min(row, m_grid.GetRowCount() - 1);
    // The flag is added to each cell's present state, because overwriting it would clear the
    // read-only mark FillGrid may have set on the top row's face cells.
    for (int c = 0; c < m_grid.GetColumnCount(); ++c)
        m_grid.SetItemState(select, c, m_grid.GetItemState(select, c) | GridCellState::Selected);
}

void MIRU_Dlg_TrussColumn::OnFrontBackReverse() {
    if (m_tcKind.frontBackReverseId == 0) return;
    // The state of the box is passed on, not a request to flip, so calling this again with an
    // unchanged box asks for the same result.
    MutableValues().SetFrontBackReversed(IsItemChecked(m_tcKind.frontBackReverseId));
    AfterListChange();
}

void MIRU_Dlg_TrussColumn::OnLeftRightReverse() {
    MutableValues().SetLeftRightReversed(IsItemChecked(IDC_TC_LEFT_RIGHT_REVERSE));
    AfterListChange();
}

void MIRU_Dlg_TrussColumn::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    // The notice begins with the standard header, so the header pointer also leads to the cell
    // that was clicked.
    const int row = reinterpret_cast<const GridNotify*>(header)->item.row;
    for (int id : {m_tcKind.insertId, static_cast<int>(IDC_TC_DELETE_SEGMENT)})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(row != 0 ? TRUE : FALSE);
    // Clearing the selection makes SelectedRow return -1, which matches the buttons just disabled.
    if (row == 0) m_grid.SetSelectedRange(-1, -1, -1, -1, FALSE, FALSE);
}

void MIRU_Dlg_TrussColumn::OnGridEndEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    const int column = reinterpret_cast<const GridNotify*>(header)->item.column;
    // Only the length, width and height columns (1 to 3) are typed. Picture columns report through
    // OnGridSelChanged.
    if (column < kTCColLength || column > kTCColHeight) return;
    ReadGrid();
    UpdatePreview();
}

void MIRU_Dlg_TrussColumn::OnGridSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    // Columns up to the height are left to OnGridEndEdit, so only the face and diaphragm pictures
    // are taken over here.
    if (reinterpret_cast<const GridNotify*>(header)->item.column <= kTCColHeight) return;
    ReadGrid();
    UpdatePreview();
}

void MIRU_Dlg_TrussColumn::OnGridDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int column = notice->item.column;
    if (notice->item.row != 0) return;
    // Width and height have no column edit, so a double click on their headers does nothing.
    if (column != kTCColLength && column != kTCColFront && column != kTCColLeft && column != kTCColDiaphragm) return;
    const CString title = CString(m_tcKind.columnEditPrefix) + m_tcKind.headers[column];
    const std::vector<int>& pictures = column == kTCColDiaphragm ? m_diaphragmBitmapIds : m_faceBitmapIds;
    // The column number goes along as the tag and comes back as the message's WPARAM, which is how
    // OnArrayColModify knows which column to change. The row count less the header is the number
    // of segments.
    MIRU_OpenArrayColModify(m_arrayColModify, this, title, m_grid.GetRowCount() - 1, 1, column, pictures, {},
                            column == kTCColLength ? 1 : 0);
}

LRESULT MIRU_Dlg_TrussColumn::OnArrayColModify(WPARAM tag, LPARAM) {
    const int column = static_cast<int>(tag);
    MIRU_TrussColumn_Params& v = MutableValues();
    if (column == kTCColLength) {
        std::map<int, double> heights;
        // The lengths are fetched completely before any is applied, so one bad entry leaves all
        // segments unchanged.
        if (!MIRU_Dlg_ArrayColModify::GetNumberResults(heights)) {
            Warn(L"参数不正确，请更改！");
            return 0;
        }
        v.ApplyColumnHeights(heights);
    } else if (!v.ApplyColumnPictures(column, MIRU_Dlg_ArrayColModify::GetIntResults())) {
        // Nothing was applied, so the grid and the preview need no redraw.
        return 0;
    }
    AfterListChange();
    return 0;
}

// --- the other buttons ---------------------------------------------------------------------------------

void MIRU_Dlg_TrussColumn::OnSizeEditChange() {
    // This also runs when code sets the fields, which is why ShowValues and ReadTemplate assign
    // the whole set of values again afterwards.
    ReadFields();
    UpdatePreview();
}

void MIRU_Dlg_TrussColumn::OnEqualSides() {
    const bool same = IsItemChecked(IDC_TC_SAME_SIDES);
    // Checking the box copies the width text into the height and locks that field. Unchecking only
    // unlocks it and keeps the text.
    if (same) {
        CString width;
        GetDlgItemText(m_tcKind.widthId, width);
        SetDlgItemText(m_tcKind.heightId, width);
    }
    if (CWnd* height = GetDlgItem(m_tcKind.heightId)) height->EnableWindow(same ? FALSE : TRUE);
    ReadFields();
    UpdatePreview();
}

void MIRU_Dlg_TrussColumn::OnGCLRChange() {
    const KX_ID chosen = GetSelectedGCLR();
    MutableValues().ChooseGCLR(chosen);
    // The connection combo is shown again from the values after a real choice. The grid is
    // refilled in either case, since the lock on its top faces is set from the values there.
    if (chosen.IsValid()) SelectTopLink();
    FillGrid();
    UpdatePreview();
}

void MIRU_Dlg_TrussColumn::OnTopLinkChange() {
    const int item = m_topLinkCombo.GetCurSel();
    // Only index 1 means the plate connection; index 0, or no selection, asks for the member
    // connection.
    if (!MutableValues().ChooseTopLink(item == 1 ? MIRU_TrussColumn::kPlateConnection
                                                 : MIRU_TrussColumn::kMemberConnection)) {
        Warn(L"柱头存在避雷针时只能为钢板连接！");
        // The refused choice is put back to the plate connection. SetCurSel sends no change
        // notice, so this handler is not entered again.
        m_topLinkCombo.SetCurSel(m_topLinkCombo.FindStringExact(-1, kTopLinkTexts[1]));
    }
    // Only the rectangular column's top faces follow the connection.
    if (!Values().IsRectangular()) return;
    FillGrid();
    UpdatePreview();
}

void MIRU_Dlg_TrussColumn::OnAddLightningRod() {
    ReadFields();
    KX_ID created;
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    const INT_PTR result = MIRU_RunGCLRPipeEditor(created, false, true);
    if (result == IDOK && created.IsValid()) {
        // Remembered so that DestroyCreated or the destructor can remove it if the editor is
        // abandoned.
        m_createdGCLRs.push_back(created);
        MIRU_GJMgr::Instance()->AddUnique(created);
        MIRU_TrussColumn_Params& v = MutableValues();
        v.gclr = created;
        // Set together with the new column, because a column top that carries a lightning rod
        // accepts only the plate connection, as the warning in OnTopLinkChange says.
        v.topLinkType = MIRU_TrussColumn::kPlateConnection;
        FillGCLRCombo();
        SelectTopLink();
    }
    // Runs whether the nested editor was accepted or cancelled.
    RestorePreview();
    UpdatePreview();
}

void MIRU_Dlg_TrussColumn::OnChordSections() {
    MIRU_Dlg_TrussColumnChordSectionAssign dialog(m_tcKind.chordTitle, Values().chords, nullptr);
    // The dialog's result is taken only on OK; after a cancel the working chords stay as they
    // were.
    if (RunNested(dialog, false) == IDOK) MutableValues().chords = dialog.GetResult();
}

void MIRU_Dlg_TrussColumn::OnWebSections() {
    MIRU_TrussColumn_Params& v = MutableValues();
    // The lists are fitted before the dialog receives them and stay fitted even if it is
    // cancelled.
    v.FitSectionLists();
    MIRU_Dlg_TrussColumnSectionAssign dialog(m_tcKind.webTitle, v.frontBackWebSec, v.leftRightWebSec, v.horiPoleSec,
                                             v.insideWebSec, nullptr);
    // Only an accepted choice changes the working sections.
    if (RunNested(dialog, false) == IDOK)
        dialog.GetResult(v.frontBackWebSec, v.leftRightWebSec, v.horiPoleSec, v.insideWebSec);
}

TrussColumnLoadWind MIRU_Dlg_TrussColumn::CalcWindReference() {
    // The fields are read first, so the reference follows the bottom sizes as typed, even though
    // nothing has been saved yet.
    ReadFields();
    const MIRU_TrussColumn_Params& v = Values();
    LatticeWindInput input;
    // Any kind that is not rectangular is calculated with a triangular plan.
    input.plan = v.IsRectangular() ? LatticePlan::Rectangle : LatticePlan::Triangle;
    input.baseWidth = v.baseWidth;
    input.baseHeight = v.baseHeight;
    input.segments = v.sizes;
    input.patterns = v.patterns;
    input.chords = v.chords;
    input.frontBackWebs = v.frontBackWebSec;
    input.leftRightWebs = v.leftRightWebSec;
    input.horizontals = v.horiPoleSec;
    return CalcLatticeWindReference(input);
}

void MIRU_Dlg_TrussColumn::OnWindLoad() {
    // The reference is worked out before the wind dialog opens, while the working wind values are
    // handed over to be edited in place.
    const TrussColumnLoadWind reference = CalcWindReference();
    MIRU_EditTrussColumnWind(m_tcKind.windTitle, MutableValues().loadWind, reference, Values().IsRectangular() ? 1 : 0);
    RestorePreview();
}

void MIRU_Dlg_TrussColumn::OnReset() {
    MIRU_ObjPtr<MIRU_TrussColumn> column(GetObjectID());
    if (column.Ptr()) {
        // A new column takes its defaults again; an edited one goes back to what is stored.
        if (IsNewObject()) column->SetDefaults();
        LoadFromObject();
    }
    UpdatePreview();
}

// --- template file -------------------------------------------------------------------------------------

void MIRU_Dlg_TrussColumn::WriteTemplate(Json::Value& value) {
    // Takes in the typed fields first, so that the file gets what they show now.
    ReadFields();
    miru::lattice::WriteTemplate(Values(), value);
}

bool MIRU_Dlg_TrussColumn::ReadTemplate(const Json::Value& value) {
    // The file is read into a copy, so a template that cannot be read returns false with the
    // controls and the working values unchanged.
    MIRU_TrussColumn_Params read = Values();
    const MIRU_TrussColumn_Params* next = &read;
    if (!miru::lattice::ReadTemplate(value, read)) return false;
    // The boxes first: the fields' change handlers read them with the fields.
    CheckDlgButton(IDC_TC_SAME_SIDES, next->sameSides ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TC_LEFT_RIGHT_REVERSE, next->leftRightReversed ? BST_CHECKED : BST_UNCHECKED);
    if (m_tcKind.frontBackReverseId != 0)
        CheckDlgButton(m_tcKind.frontBackReverseId, next->frontBackReversed ? BST_CHECKED : BST_UNCHECKED);
    SetItemText(m_tcKind.editor.nameEditId, next->name);
    SetItemText(IDC_TC_DEPTH, qToAStr(next->earthingDepth));
    SetItemText(m_tcKind.widthId, qToAStr(next->baseWidth));
    SetItemText(m_tcKind.heightId, qToAStr(next->baseHeight));
    // Enabling the field is done here because CheckDlgButton sends no click, so OnEqualSides does
    // not run for the box set above.
    if (CWnd* height = GetDlgItem(m_tcKind.heightId)) height->EnableWindow(next->sameSides ? FALSE : TRUE);
    // Comes after the texts, because each of them may have run ReadFields while later fields still
    // held the old values. The assignment also brings in what has no text field, such as the
    // segments and sections, which the grid and preview then show.
    MutableValues() = read;
    SelectTopLink();
    FillGrid();
    UpdatePreview();
    return true;
}
