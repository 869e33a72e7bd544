/*
 * Runs the editor of a wind-sail column, whose state lives in two places. Widths, depth and the
 * brace switches are written to the column object as the user edits them, while name,
 * coefficients, segments, ground-wire column and sections are held in m_params until SaveToObject.
 * LoadFromObject fills the controls from both. Grid edits go through ReadGrid into m_params, and
 * changes from the array dialog go into m_params and back out through FillGrid. CheckBeforeSave
 * tests the input before it is saved, and the preview draws from m_params together with the
 * column.
 */
#include "editors/windsail/MIRU_Dlg_WindSailColumn.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/MIRU_TypedNumber.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "editors/common/MIRU_TopGCLRChoice.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "editors/windsail/MIRU_Dlg_WindSailColumnSectionAssign.h"
#include "grid/GridCellComboEx.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_WindSailColumn.h"
#include "platform.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCellBackground = RGB(255, 255, 224);
constexpr UINT kCellFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
// The pattern pictures: none, rising, falling, cross.
const std::vector<int> kPatternBitmaps = {116, 117, 118, 121};
// Indexed by grid column: node, height, pattern. It needs an entry for each of the kColumnCount
// columns.
constexpr int kColumnWidths[] = {40, 70, 56};

MIRU_EditorKind MakeWindSailKind() {
    MIRU_EditorKind kind;
    kind.templateId = MIRU_Dlg_WindSailColumn::IDD;
    kind.objectClass = &MIRU_WindSailColumn::RTTI;
    kind.create = &MIRU_CreateInDocument<MIRU_WindSailColumn>;
    kind.kindName = L"风帆柱";
    kind.nameEditId = MIRU_Dlg_WindSailColumn::IDC_NAME;
    kind.previewFrameId = MIRU_Dlg_WindSailColumn::IDC_PREVIEW_FRAME;
    kind.cameraView = 3;
    return kind;
}

// Built on first use and kept for the rest of the program, so the reference given to the base
// constructor stays valid.
const MIRU_EditorKind& WindSailKind() {
    static const MIRU_EditorKind kind = MakeWindSailKind();
    return kind;
}

// The one format for heights: FillGrid shows it and ReadGrid compares against it, so changing it
// in one place alone would make untouched cells look edited.
CString Height(double value) {
    CString text;
    text.Format(L"%.0f", value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_WindSailColumn, MIRU_EditorBase)
ON_EN_CHANGE(MIRU_Dlg_WindSailColumn::IDC_BASE_WIDTH, &MIRU_Dlg_WindSailColumn::OnBaseWidthChanged)
ON_EN_CHANGE(MIRU_Dlg_WindSailColumn::IDC_EARTHING_DEPTH, &MIRU_Dlg_WindSailColumn::OnEarthingDepthChanged)
ON_EN_CHANGE(MIRU_Dlg_WindSailColumn::IDC_MAIN_BRACE_WIDTH, &MIRU_Dlg_WindSailColumn::OnMainBraceWidthChanged)
ON_EN_CHANGE(MIRU_Dlg_WindSailColumn::IDC_SEC_BRACE_WIDTH, &MIRU_Dlg_WindSailColumn::OnSecBraceWidthChanged)
ON_BN_CLICKED(MIRU_Dlg_WindSailColumn::IDC_HAS_MAIN_BRACE, &MIRU_Dlg_WindSailColumn::OnMainBraceClicked)
ON_BN_CLICKED(MIRU_Dlg_WindSailColumn::IDC_HAS_SEC_BRACE, &MIRU_Dlg_WindSailColumn::OnSecBraceClicked)
ON_CBN_SELCHANGE(MIRU_Dlg_WindSailColumn::IDC_GCLR, &MIRU_Dlg_WindSailColumn::OnGclrChanged)
ON_BN_CLICKED(MIRU_Dlg_WindSailColumn::IDC_ADD_GCLR, &MIRU_Dlg_WindSailColumn::OnAddLightningRod)
ON_BN_CLICKED(MIRU_Dlg_WindSailColumn::IDC_SECTIONS, &MIRU_Dlg_WindSailColumn::OnSectionParams)
ON_NOTIFY(NM_CLICK, MIRU_Dlg_WindSailColumn::IDC_GRID, &MIRU_Dlg_WindSailColumn::OnGridClick)
ON_NOTIFY(NM_DBLCLK, MIRU_Dlg_WindSailColumn::IDC_GRID, &MIRU_Dlg_WindSailColumn::OnGridDblClk)
ON_NOTIFY(GVN_ENDLABELEDIT, MIRU_Dlg_WindSailColumn::IDC_GRID, &MIRU_Dlg_WindSailColumn::OnGridEndEdit)
ON_NOTIFY(GVN_SELCHANGED, MIRU_Dlg_WindSailColumn::IDC_GRID, &MIRU_Dlg_WindSailColumn::OnGridSelChanged)
ON_MESSAGE(WM_ARRAYCOLMODIFY, &MIRU_Dlg_WindSailColumn::OnArrayColModified)
END_MESSAGE_MAP()

MIRU_Dlg_WindSailColumn::MIRU_Dlg_WindSailColumn(KX_ID id, CWnd* parent)
    : MIRU_EditorBase(WindSailKind(), id, parent) {
    // With no such column the parameters keep their defaults and the dialog has nothing to load.
    MIRU_WindSailColumn* column = Column();
    if (!column) return;
    m_params = MIRU_WindSailColumnParams::FromObject(*column);
    // A ground-wire column that the column names is listed, so that the combo can offer it.
    const KX_ID gclr = column->GetGCLR();
    // The id is tested first, so one that no longer leads to an object is not added to the list.
    if (MIRU_ObjPtr<MIRU_GCLR>(gclr).Ptr()) MIRU_GJMgr::Instance()->AddUnique(gclr);
}

MIRU_Dlg_WindSailColumn::~MIRU_Dlg_WindSailColumn() {
    // The array dialog was opened with this window as its owner, so it goes before the rest is
    // torn down.
    m_arrayColModify.reset();
    // Covers a dialog destroyed without having ended: the column made for it must not stay in the
    // document. In a destructor the call resolves to this class's own DestroyCreated.
    if (IsNewObject() && !HasEnded()) DestroyCreated();
}

void MIRU_Dlg_WindSailColumn::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    // The first exchange attaches the two members to their windows; before that they have no
    // control to work on.
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_GCLR, m_gclrCombo);
}

// Looked up by id on each call instead of keeping a pointer, so a vanished object gives null,
// which callers test for.
MIRU_WindSailColumn* MIRU_Dlg_WindSailColumn::Column() const {
    return MIRU_ObjPtr<MIRU_WindSailColumn>(GetObjectID()).Ptr();
}

// --- controls <-> values -----------------------------------------------------------------------------------

void MIRU_Dlg_WindSailColumn::SetUpControls() {
    // LoadFromObject can run again; the flag keeps the image list from being created and filled
    // twice.
    m_controlsSetUp = true;
    if (CWnd* button = GetDlgItem(IDC_DELETE_SEGMENT)) button->EnableWindow(FALSE);
    m_patternBitmapIds = kPatternBitmaps;
    // Create already puts the first bitmap in the list, hence the loop from 1. A picture's index
    // is its place in kPatternBitmaps, 0 for the first up to 3 for the last, with white as the
    // transparent colour.
    m_patternImages.Create(static_cast<UINT>(m_patternBitmapIds.front()), static_cast<int>(m_imageWidth), 0,
                           kWhite);
    for (std::size_t i = 1; i < m_patternBitmapIds.size(); ++i) {
        CBitmap bitmap;
        if (bitmap.LoadBitmap(static_cast<UINT>(m_patternBitmapIds[i]))) m_patternImages.Add(&bitmap, kWhite);
        bitmap.DeleteObject();
    }
    m_grid.SetColumnImageLists({{kColPattern, &m_patternImages}});
    m_grid.SetGridBkColor(kWhite);
    m_grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(kCellBackground);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetFixedRowSelection(FALSE);
    m_grid.SetEndEditNotify(TRUE);
}

void MIRU_Dlg_WindSailColumn::FillGCLRCombo() {
    MIRU_FillPipeGCLRCombo(m_gclrCombo, m_params.gclr, kNoGCLR);
}

// Goes by the item's text, not its position. No selection and the kNoGCLR entry both give an empty
// id.
KX_ID MIRU_Dlg_WindSailColumn::GetSelectedGCLR() const {
    const int selected = m_gclrCombo.GetCurSel();
    if (selected < 0) return KX_ID();
    CString text;
    m_gclrCombo.GetLBText(selected, text);
    if (text == kNoGCLR) return KX_ID();
    return MIRU_FindPipeGCLRByName(CStringToStdString(text));
}

void MIRU_Dlg_WindSailColumn::LoadFromObject() {
    if (!m_controlsSetUp) SetUpControls();
    MIRU_WindSailColumn* column = Column();
    if (!column) return;
    // The rows come from the stored segment lists, so that a column read from the document shows its own.
    m_params = MIRU_WindSailColumnParams::FromObject(*column);
    // A new object has no earlier name to remember.
    if (!IsNewObject()) RememberOpeningName(m_params.name);
    FillGCLRCombo();
    SetItemText(IDC_NAME, m_params.name);
    SetItemText(IDC_SHAPE, strFmt("%.2f", m_params.shape));
    SetItemText(IDC_VIBRATION, strFmt("%.2f", m_params.vibration));
    // Shown in whole millimetres; the change handlers do not write while the dialog is being filled, so an
    // untouched value keeps its digits.
    SetItemText(IDC_BASE_WIDTH, strFmt("%.0f", column->GetBaseWidth()));
    // The widths, the depth and the brace switches are read from the column, not from m_params,
    // because the column is where the live edits put them.
    SetItemText(IDC_EARTHING_DEPTH, strFmt("%.0f", column->GetEarthingDepth()));
    SetItemText(IDC_MAIN_BRACE_WIDTH, strFmt("%.0f", column->GetMainBraceWidth()));
    SetItemText(IDC_SEC_BRACE_WIDTH, strFmt("%.0f", column->GetSecBraceWidth()));
    SetCheckAndEnable(IDC_HAS_MAIN_BRACE, column->GetHasMainBrace(), {IDC_MAIN_BRACE_WIDTH});
    SetCheckAndEnable(IDC_HAS_SEC_BRACE, column->GetHasSecBrace(), {IDC_SEC_BRACE_WIDTH});
    // Depends on m_params having been loaded above, as rows, heights and patterns all come from
    // it.
    FillGrid();
    UpdateData(FALSE);
}

// Rebuilds the whole grid from m_params: row 0 is the header and n segments give n + 1 rows. Text
// typed in a cell but not yet taken by ReadGrid is lost.
void MIRU_Dlg_WindSailColumn::FillGrid() {
    const int n = static_cast<int>(m_params.SegmentCount());
    m_grid.DeleteAllItems();
    m_grid.SetRowCount(n + 1);
    m_grid.SetColumnCount(kColumnCount);
    m_grid.SetFixedRowCount(1);
    const wchar_t* headers[kColumnCount] = {L"节点", L"高度", L"斜杆"};
    for (int c = 0; c < kColumnCount; ++c) {
        m_grid.SetItemText(0, c, headers[c]);
        m_grid.SetItemFormat(0, c, kCellFormat);
    }
    for (int r = 1; r <= n; ++r) {
        // Row order and storage order are separate things: SegmentOfRow gives the index into
        // heights and patterns, and ReadGrid uses the same mapping on the way back.
        const std::size_t segment = static_cast<std::size_t>(m_params.SegmentOfRow(r));
        m_grid.SetItemTextFmt(r, kColNode, L"%d", m_params.NodeOfRow(r));
        m_grid.SetItemText(r, kColHeight, Height(m_params.heights[segment]));
        for (int c : {kColNode, kColHeight})
            m_grid.SetItemFormat(r, c, kCellFormat);
        // The flag is added to the present state so that other state bits survive.
        m_grid.SetItemState(r, kColNode, m_grid.GetItemState(r, kColNode) | GridCellState::ReadOnly);
        // The cell becomes a combo before its picture and options are set; otherwise the cast
        // below would find no GridCellComboEx and skip the options.
        m_grid.SetCellType(r, kColPattern, RUNTIME_CLASS(GridCellComboEx));
        m_grid.SetItemImage(r, kColPattern,
                            MIRU_WindSailColumnParams::PictureOfPattern(m_params.patterns[segment]));
        if (auto* cell = dynamic_cast<GridCellComboEx*>(m_grid.GetCell(r, kColPattern))) {
            cell->SetImageOptions(m_patternBitmapIds, &m_imageWidth);
            cell->SetStyle(CBS_DROPDOWNLIST);
            cell->SetImageValue(1);
            cell->SetClickEdit(1);
        }
    }
    for (int c = 0; c < kColumnCount; ++c)
        m_grid.SetColumnWidth(c, kColumnWidths[c]);
}

void MIRU_Dlg_WindSailColumn::ReadGrid() {
    // A grid that does not match the parameters, such as one not filled yet, is ignored: five
    // segments need exactly six rows. Reading on would index by rows that belong to other data.
    if (m_grid.GetRowCount() - 1 != static_cast<int>(m_params.SegmentCount())) return;
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        const std::size_t segment = static_cast<std::size_t>(m_params.SegmentOfRow(r));
        // A height whose text is untouched keeps its digits beyond the whole millimetres shown.
        const CString text = m_grid.GetItemText(r, kColHeight);
        // A stored 2999.6 is shown as "3000" and stays 2999.6 while the cell says so; typing
        // "3100" replaces it. Input that gives no usable height is stored too, and CheckBeforeSave
        // turns it down through HeightsAccepted.
        if (text != Height(m_params.heights[segment])) m_params.heights[segment] = TypedNumberOrNaN(text);
        // Undoes the PictureOfPattern mapping of FillGrid, as the cell holds a picture index and
        // not a pattern code.
        m_params.patterns[segment] =
            MIRU_WindSailColumnParams::PatternOfPicture(m_grid.GetItemImage(r, kColPattern));
    }
}

void MIRU_Dlg_WindSailColumn::SaveToObject() {
    MIRU_WindSailColumn* column = Column();
    if (!column) return;
    // Name and coefficients are the values still to be fetched from their controls. Segments,
    // ground-wire column and sections reached m_params through their own handlers.
    m_params.name = ItemText(IDC_NAME);
    // A coefficient whose edit still shows the stored value keeps its digits beyond the two shown.
    for (auto [id, value] :
         {std::pair{IDC_SHAPE, &m_params.shape}, std::pair{IDC_VIBRATION, &m_params.vibration}})
        if (ItemText(id) != strFmt("%.2f", *value)) *value = ItemNumber(id);
    m_params.SaveToObject(*column);
}

bool MIRU_Dlg_WindSailColumn::CheckBeforeSave() {
    // What the column would refuse is refused here, so that OK never closes over a value that was not
    // taken: a width typed live that its setter refused, a segment height, the wind coefficients.
    MIRU_WindSailColumn* column = Column();
    if (!column) return true;
    // Takes in the grid's present content before the heights are judged.
    ReadGrid();
    if (!m_params.HeightsAccepted()) {
        Warn(L"段高度不正确，请更改！");
        return false;
    }
    // Taken straight from the edits, since m_params receives the coefficients no earlier than
    // SaveToObject.
    const LoadWindPair wind{ItemNumber(IDC_SHAPE), ItemNumber(IDC_VIBRATION)};
    // An edit still showing the stored value was not touched; otherwise its number must be one the setter
    // takes. A brace width counts only with its brace on.
    auto taken = [&](int id, double stored, bool (MIRU_WindSailColumn::*check)(const double&) const) {
        // With 1500.4 stored, an edit showing "1500" passes. A typed "1600" that the setter took
        // is now the stored value and passes as well; one it refused differs from the stored text
        // and goes to the check below.
        if (ItemText(id) == strFmt("%.0f", stored)) return true;
        return (column->*check)(ItemNumber(id));
    };
    // Evaluation stops at the first failure. With a brace switched off its width is not looked at,
    // so a bad number left in the disabled edit cannot block OK.
    const bool accepted =
        miru::IsFiniteValue(wind) &&
        taken(IDC_BASE_WIDTH, column->GetBaseWidth(), &MIRU_WindSailColumn::CheckBaseWidth) &&
        taken(IDC_EARTHING_DEPTH, column->GetEarthingDepth(), &MIRU_WindSailColumn::CheckEarthingDepth) &&
        (!IsItemChecked(IDC_HAS_MAIN_BRACE) || taken(IDC_MAIN_BRACE_WIDTH, column->GetMainBraceWidth(),
                                                     &MIRU_WindSailColumn::CheckMainBraceWidth)) &&
        (!IsItemChecked(IDC_HAS_SEC_BRACE) ||
         taken(IDC_SEC_BRACE_WIDTH, column->GetSecBraceWidth(), &MIRU_WindSailColumn::CheckSecBraceWidth));
    if (!accepted) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

void MIRU_Dlg_WindSailColumn::DrawPreview() {
    // Both are passed because the live widths are in the column and the unsaved segments in
    // m_params.
    if (MIRU_WindSailColumn* column = Column()) m_params.DrawPreview(*column);
}

void MIRU_Dlg_WindSailColumn::PrepareRestore(KX_Object& object) {
    // Clearing first means that a list or id which was empty before editing ends up empty again,
    // instead of keeping what was set during the edit.
    auto* column = dynamic_cast<MIRU_WindSailColumn*>(&object);
    if (!column) return;
    // The readers refuse empty lists and invalid ids, which a column may have had.
    column->ClearGCLR();
    column->ClearTopLengthZs();
    column->ClearBotLengthZs();
    column->ClearColumnSec();
    column->ClearMainBraceSec();
    column->ClearSecBraceSec();
    column->ClearBeamSecHor();
    column->ClearBeamSecTil();
    column->ClearBeamSecSub();
}

void MIRU_Dlg_WindSailColumn::DestroyCreated() {
    // The ground-wire columns made with "+" go with the new column, with their programs.
    std::vector<KX_ID> listed;
    // Collects the ground-wire columns the manager still lists, so that one already removed
    // elsewhere is not removed a second time.
    MIRU_GJMgr::Instance()->Filter(listed, MIRU_GCLR_CP::RTTI(), false);
    for (const KX_ID& id : m_createdGCLRs)
        if (std::find(listed.begin(), listed.end(), id) != listed.end()) MIRU_GJMgr::Instance()->Remove(id);
    // Emptied so that another call finds nothing left to remove.
    m_createdGCLRs.clear();
    MIRU_EditorBase::DestroyCreated();
}

// --- live edits -----------------------------------------------------------------------------------------

void MIRU_Dlg_WindSailColumn::WriteLive(int id, bool (MIRU_WindSailColumn::*setter)(const double&)) {
    // Nothing is written while OnInitDialog fills the edits.
    if (!PreviewReady()) return;
    // The setter's result is dropped: on the way to 1500 the edit passes through 1, 15 and 150,
    // and a warning at each step would get in the way of typing. A final number that was refused
    // is caught by CheckBeforeSave.
    MIRU_WindSailColumn* column = Column();
    if (!column) return;
    (void)(column->*setter)(ItemNumber(id));
    RedrawPreview();
}

// This handler and the three after it differ just in the edit they read and the setter they call;
// the guard and the redraw are in WriteLive.
void MIRU_Dlg_WindSailColumn::OnBaseWidthChanged() {
    WriteLive(IDC_BASE_WIDTH, &MIRU_WindSailColumn::SetBaseWidth);
}
void MIRU_Dlg_WindSailColumn::OnEarthingDepthChanged() {
    WriteLive(IDC_EARTHING_DEPTH, &MIRU_WindSailColumn::SetEarthingDepth);
}
void MIRU_Dlg_WindSailColumn::OnMainBraceWidthChanged() {
    WriteLive(IDC_MAIN_BRACE_WIDTH, &MIRU_WindSailColumn::SetMainBraceWidth);
}
void MIRU_Dlg_WindSailColumn::OnSecBraceWidthChanged() {
    WriteLive(IDC_SEC_BRACE_WIDTH, &MIRU_WindSailColumn::SetSecBraceWidth);
}

void MIRU_Dlg_WindSailColumn::OnMainBraceClicked() {
    // A click notice comes from the user and not from a check state set by code, so no
    // PreviewReady test is needed as in WriteLive. The width edit follows the box, and the width
    // itself is not touched by this handler.
    const bool on = IsItemChecked(IDC_HAS_MAIN_BRACE);
    SetCheckAndEnable(IDC_HAS_MAIN_BRACE, on, {IDC_MAIN_BRACE_WIDTH});
    if (MIRU_WindSailColumn* column = Column()) column->SetHasMainBrace(on);
    RedrawPreview();
}

void MIRU_Dlg_WindSailColumn::OnSecBraceClicked() {
    // Works as the main brace handler does, on the secondary brace's switch and width edit.
    const bool on = IsItemChecked(IDC_HAS_SEC_BRACE);
    SetCheckAndEnable(IDC_HAS_SEC_BRACE, on, {IDC_SEC_BRACE_WIDTH});
    if (MIRU_WindSailColumn* column = Column()) column->SetHasSecBrace(on);
    RedrawPreview();
}

// --- ground-wire column and sections ---------------------------------------------------------------------

void MIRU_Dlg_WindSailColumn::OnGclrChanged() {
    // The choice stays in m_params, where the preview can use it; the column gets it on saving.
    m_params.gclr = GetSelectedGCLR();
    RedrawPreview();
}

void MIRU_Dlg_WindSailColumn::OnAddLightningRod() {
    KX_ID created;
    INT_PTR result = IDCANCEL;
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    {
        // Makes this module's resources current while the nested editor runs; leaving the block
        // restores the former state, so the later calls must stay outside it.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        result = MIRU_RunGCLRPipeEditor(created, false, true);
    }
    // Both are required: an accepted dialog and an id that leads to an object of the expected
    // class.
    if (result == IDOK && MIRU_ObjPtr<MIRU_GCLR_CP>(created).Ptr()) {
        // Remembered so that DestroyCreated can take it away again if the new wind-sail column is
        // abandoned.
        m_createdGCLRs.push_back(created);
        MIRU_GJMgr::Instance()->AddUnique(created);
        // Set before the refill, which is handed this id as the current choice.
        m_params.gclr = created;
        FillGCLRCombo();
    }
    // The ground-wire column editor drew into a preview of its own.
    RestorePreview();
    RedrawPreview();
}

void MIRU_Dlg_WindSailColumn::OnSectionParams() {
    // The dialog starts from the sections held now, which include earlier choices not yet saved to
    // the column.
    MIRU_Dlg_WindSailColumnSectionAssign dialog(m_params.columnSec, m_params.mainBraceSec,
                                                m_params.secBraceSec, m_params.horSecs, m_params.tilSecs,
                                                m_params.subSecs, nullptr);
    // Only an accepted choice changes the held sections; the preview shows no sections.
    if (RunNested(dialog, false) == IDOK)
        dialog.GetResult(m_params.columnSec, m_params.mainBraceSec, m_params.secBraceSec, m_params.horSecs,
                         m_params.tilSecs, m_params.subSecs);
}

// --- segment grid ------------------------------------------------------------------------------------------

void MIRU_Dlg_WindSailColumn::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    const int row = notice->item.row;
    // Rows from 1 up are segments; the header is row 0 and a click outside the cells gives a
    // negative row, and both disable the button.
    if (CWnd* button = GetDlgItem(IDC_DELETE_SEGMENT)) button->EnableWindow(row > 0 ? TRUE : FALSE);
    // An all -1 range clears the selection, so a header click leaves no segment marked.
    if (row == 0) m_grid.SetSelectedRange(-1, -1, -1, -1, FALSE, FALSE);
}

void MIRU_Dlg_WindSailColumn::OnGridEndEdit(NMHDR*, LRESULT* result) {
    *result = 0;
    // The preview draws from m_params, so the grid has to be read before the redraw.
    ReadGrid();
    RedrawPreview();
}

void MIRU_Dlg_WindSailColumn::OnGridSelChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // Picking a pattern is taken over at once here; height text is left to OnGridEndEdit, so
    // moving between those cells costs no redraw.
    if (notice->item.column != kColPattern) return;
    ReadGrid();
    RedrawPreview();
}

void MIRU_Dlg_WindSailColumn::OnGridDblClk(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* notice = reinterpret_cast<const GridNotify*>(header);
    // A double click on the header edits a whole column of values at once; in a segment row it
    // does nothing here.
    if (notice->item.row != 0) return;
    const int n = static_cast<int>(m_params.SegmentCount());
    if (notice->item.column == kColHeight)
        MIRU_OpenArrayColModify(m_arrayColModify, this, L"风帆柱：高度", n, 1, 1, m_patternBitmapIds, {}, 1);
    else
        MIRU_OpenArrayColModify(m_arrayColModify, this, L"风帆柱：斜杆", n, 1, 2, m_patternBitmapIds, {}, 0);
}

LRESULT MIRU_Dlg_WindSailColumn::OnArrayColModified(WPARAM tag, LPARAM) {
    // Tag 1 carries heights and tag 2 patterns, matching the two dialogs opened in OnGridDblClk.
    if (tag == 1) {
        std::map<int, double> heights;
        // A failed read returns before anything is assigned, so neither m_params nor the grid
        // changes.
        if (!MIRU_Dlg_ArrayColModify::GetNumberResults(heights)) {
            Warn(L"段高度不正确，请更改！");
            return 0;
        }
        // Results are keyed by node number, not by row. SegmentOfNode translates them, and a node
        // that gives a negative index has no segment and is skipped.
        for (const auto& [node, height] : heights) {
            const int segment = m_params.SegmentOfNode(node);
            if (segment >= 0) m_params.heights[static_cast<std::size_t>(segment)] = height;
        }
    } else if (tag == 2) {
        for (const auto& [node, picture] : MIRU_Dlg_ArrayColModify::GetIntResults()) {
            const int segment = m_params.SegmentOfNode(node);
            if (segment >= 0)
                m_params.patterns[static_cast<std::size_t>(segment)] =
                    MIRU_WindSailColumnParams::PatternOfPicture(picture);
        }
    }
    // The grid must be refilled before the next ReadGrid: cells still showing the old heights
    // would differ from the new ones and be read back over them.
    FillGrid();
    RedrawPreview();
    return 0;
}
