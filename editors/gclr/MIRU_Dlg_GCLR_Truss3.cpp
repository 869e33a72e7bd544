/*
 * Runs the editor window for one MIRU_GCLR_Truss3 column. m_params is the working copy:
 * LoadFromObject fills it from the column, ShowParams puts it into the controls, and SaveToObject
 * writes it back. ReadFields takes in the edits and boxes only, so code that needs the lists as
 * typed must also call ReadSegmentGrid and ReadHangLineGrid. Mode, standalone and reset changes go
 * through Reinitialise, which changes the live column at once and then reloads m_params. The
 * ledger notes the column's programs whenever the column may have gained some, and is closed on
 * save, cancel or destruction.
 */
#include "editors/gclr/MIRU_Dlg_GCLR_Truss3.h"

#include <json/value.h>

#include <algorithm>

#include "core/MIRU_TypedNumber.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "editors/common/MIRU_WindLoadEdit.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "editors/gclr/MIRU_GCLR_Truss3_Preview.h"
#include "editors/gclr/MIRU_GCLR_Truss3_RodSections.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "p4k.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign.h"
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign.h"

namespace {

// What the hidden program panel leaves beside the parameters (pixels).
constexpr int kHiddenMargin = 30;

// The two factories differ only in their first template argument, so the standalone choice must be
// made here, before a column exists. Everything else in the kind is the same for both.
MIRU_EditorKind MakeTruss3Kind(bool single) {
    MIRU_EditorKind kind;
    kind.templateId = MIRU_Dlg_GCLR_Truss3::IDD;
    kind.objectClass = &MIRU_GCLR_Truss3::RTTI;
    // A new column is a lightning rod, standalone or for a column top.
    kind.create = single ? &MIRU_CreateInDocumentWithDefaults<MIRU_GCLR_Truss3, true, false>
                         : &MIRU_CreateInDocumentWithDefaults<MIRU_GCLR_Truss3, false, false>;
    kind.kindName = L"地线柱避雷针";
    kind.nameEditId = MIRU_Dlg_GCLR_Truss3::IDC_NAME;
    kind.previewFrameId = MIRU_Dlg_GCLR_Truss3::IDC_PREVIEW_FRAME;
    kind.cameraView = 0;
    kind.templateFilterDescription = L"(miru_gclr_tri.config)";
    kind.templateFilterPattern = L"*.miru_gclr_tri.config";
    return kind;
}

// The constructor hands the result to the base as a reference, so the two kinds are function
// statics that outlive every dialog. Both are built on the first call, whichever one is asked for.
const MIRU_EditorKind& Truss3Kind(bool single) {
    static const MIRU_EditorKind standalone = MakeTruss3Kind(true);
    static const MIRU_EditorKind columnTop = MakeTruss3Kind(false);
    return single ? standalone : columnTop;
}

CString Wide(const std::string& text) {
    return CString(AStrToWStr(text).c_str());
}

CString Format(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

// Reads the control itself and not m_params, so the result is what stands in the edit now, even
// halfway through typing.
double EditNumber(const CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return TypedNumberOrNaN(text);
}

} // namespace

// The caller's id is overwritten only after OK. Any other result leaves it as it was, so a caller
// that passed an invalid id still has an invalid one after Cancel.
INT_PTR MIRU_RunGCLRTruss3Editor(KX_ID& id, bool single) {
    // Resources are looked up in the module that holds this code. Without this, a call from
    // another module could look for the dialog template in the wrong place.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_GCLR_Truss3 dialog(id, single, nullptr);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) id = dialog.GetObjectID();
    return result;
}

// Both size edits share one handler, and so do typing and SetDlgItemText, since each raises
// EN_CHANGE. That is why filling the controls must be guarded by m_showing. WM_ARRAYCOLMODIFY
// carries the results of the column editor that OnGridDblClk opens. Messages not listed go on to
// MIRU_EditorBase.
BEGIN_MESSAGE_MAP(MIRU_Dlg_GCLR_Truss3, MIRU_EditorBase)
ON_BN_CLICKED(IDC_GROUND, &MIRU_Dlg_GCLR_Truss3::OnGroundClicked)
ON_BN_CLICKED(IDC_ROD, &MIRU_Dlg_GCLR_Truss3::OnRodClicked)
ON_BN_CLICKED(IDC_SINGLE, &MIRU_Dlg_GCLR_Truss3::OnSingleClicked)
ON_BN_CLICKED(IDC_RESET, &MIRU_Dlg_GCLR_Truss3::OnReset)
ON_BN_CLICKED(IDC_SAME_WIDTH, &MIRU_Dlg_GCLR_Truss3::OnSameWidthClicked)
ON_EN_CHANGE(IDC_WIDTH, &MIRU_Dlg_GCLR_Truss3::OnSizeChanged)
ON_EN_CHANGE(IDC_HEIGHT, &MIRU_Dlg_GCLR_Truss3::OnSizeChanged)
ON_BN_CLICKED(IDC_PIPE, &MIRU_Dlg_GCLR_Truss3::OnPipeClicked)
ON_BN_CLICKED(IDC_TIP, &MIRU_Dlg_GCLR_Truss3::OnTipClicked)
ON_CBN_SELCHANGE(IDC_ROD_COUNT, &MIRU_Dlg_GCLR_Truss3::OnRodCountChanged)
ON_NOTIFY(LVN_ENDLABELEDIT, IDC_ROD_LIST, &MIRU_Dlg_GCLR_Truss3::OnRodListEdited)
ON_BN_CLICKED(IDC_ROD_SECTIONS, &MIRU_Dlg_GCLR_Truss3::OnRodSections)
ON_BN_CLICKED(IDC_CHORD_SECTIONS, &MIRU_Dlg_GCLR_Truss3::OnChordSections)
ON_BN_CLICKED(IDC_WEB_SECTIONS, &MIRU_Dlg_GCLR_Truss3::OnWebSections)
ON_BN_CLICKED(IDC_WIND_LOAD, &MIRU_Dlg_GCLR_Truss3::OnWindLoad)
ON_BN_CLICKED(IDC_LR_REVERSE, &MIRU_Dlg_GCLR_Truss3::OnLeftRightReverse)
ON_BN_CLICKED(IDC_ADD_ROW, &MIRU_Dlg_GCLR_Truss3::OnAddRow)
ON_BN_CLICKED(IDC_INSERT_ROW, &MIRU_Dlg_GCLR_Truss3::OnInsertRow)
ON_BN_CLICKED(IDC_DELETE_ROW, &MIRU_Dlg_GCLR_Truss3::OnDeleteRow)
ON_NOTIFY(NM_CLICK, IDC_GRID, &MIRU_Dlg_GCLR_Truss3::OnGridClick)
ON_NOTIFY(NM_DBLCLK, IDC_GRID, &MIRU_Dlg_GCLR_Truss3::OnGridDblClk)
ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GRID, &MIRU_Dlg_GCLR_Truss3::OnGridEndEdit)
ON_NOTIFY(GVN_SELCHANGED, IDC_GRID, &MIRU_Dlg_GCLR_Truss3::OnGridSelChanged)
ON_MESSAGE(WM_ARRAYCOLMODIFY, &MIRU_Dlg_GCLR_Truss3::OnArrayColModified)
ON_NOTIFY(NM_CLICK, IDC_HANG_GRID, &MIRU_Dlg_GCLR_Truss3::OnHangGridClick)
ON_NOTIFY(GVN_ENDLABELEDIT, IDC_HANG_GRID, &MIRU_Dlg_GCLR_Truss3::OnHangGridEndEdit)
ON_LBN_SELCHANGE(IDC_PROGRAMS, &MIRU_Dlg_GCLR_Truss3::OnProgramSelChanged)
ON_BN_CLICKED(IDC_ADD_PROGRAM, &MIRU_Dlg_GCLR_Truss3::OnAddProgram)
ON_BN_CLICKED(IDC_MODIFY_PROGRAM, &MIRU_Dlg_GCLR_Truss3::OnModifyProgram)
ON_BN_CLICKED(IDC_DELETE_PROGRAM, &MIRU_Dlg_GCLR_Truss3::OnDeleteProgram)
ON_BN_CLICKED(IDC_PROGRAM_TOGGLE, &MIRU_Dlg_GCLR_Truss3::OnToggleProgramPanel)
ON_BN_CLICKED(IDC_IMPORT, &MIRU_Dlg_GCLR_Truss3::OnImportTemplate)
ON_BN_CLICKED(IDC_EXPORT, &MIRU_Dlg_GCLR_Truss3::OnExportTemplate)
END_MESSAGE_MAP()

MIRU_Dlg_GCLR_Truss3::MIRU_Dlg_GCLR_Truss3(KX_ID id, bool single, CWnd* parent)
    : MIRU_EditorBase(Truss3Kind(single), id, parent), m_singleFlag(single) {
    // Set before the first load, because Reinitialise passes this value on to InitDefault. The
    // first LoadFromObject replaces it with the column's own value.
    m_params.single = single;
    // The first note is taken before the dialog can change anything, so later notes and the
    // closing have the opening state to start from.
    m_ledger.Note(GetObjectID());
}

// Covers a dialog that is destroyed without OK or Cancel. An edited column, or a dialog that has
// ended, needs nothing more here, because the save and cancel paths close the ledger themselves.
MIRU_Dlg_GCLR_Truss3::~MIRU_Dlg_GCLR_Truss3() {
    // The column editor was opened with this dialog as its parent, so it goes first, while the
    // dialog still exists.
    m_arrayColModify.reset();
    if (!IsNewObject() || HasEnded()) return;
    DestroyCreated();
    // The new column has just been destroyed, so the ledger is closed with an empty id: there is
    // no column left whose programs should stay.
    m_ledger.Close(KX_ID());
}

void MIRU_Dlg_GCLR_Truss3::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_HANG_GRID, m_hangGrid);
    DDX_Control(dx, IDC_ROD_LIST, m_rodList);
    DDX_Control(dx, IDC_PROGRAMS, m_programList);
}

BOOL MIRU_Dlg_GCLR_Truss3::OnInitDialog() {
    // The shell binds the controls, loads the column and draws the preview with a camera reset.
    if (!MIRU_EditorBase::OnInitDialog()) return FALSE;
    // Comes after the base call, because the panel works on controls that must already exist and
    // be bound.
    InitProgramPanel({.toggleId = IDC_PROGRAM_TOGGLE, .panelId = IDC_PROGRAM_PANEL,
                      .parametersId = IDC_PARAMETERS, .hiddenMargin = kHiddenMargin,
                      .previewBesideParameters = true});
    return TRUE;
}

// --- controls <-> values -----------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::SetUpControls() {
    // Set at the start so that LoadFromObject, which also runs after each Reinitialise, does this
    // work once. A second run would call Create again on image lists that already exist.
    m_controlsSetUp = true;
    // No row is selected yet, so there is nothing to insert at or delete. OnGridClick enables both
    // buttons when a body row is clicked.
    for (int id : {IDC_INSERT_ROW, IDC_DELETE_ROW})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    CheckDlgButton(IDC_SAME_WIDTH, BST_UNCHECKED);
    CheckDlgButton(IDC_LR_REVERSE, BST_UNCHECKED);
    m_webBitmapIds = miru::gclr3::WebBitmapIds();
    m_crossSectionBitmapIds = miru::gclr3::CrossSectionBitmapIds();
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    for (auto [list, ids] : {std::pair{&m_webImages, &m_webBitmapIds},
                             std::pair{&m_crossSectionImages, &m_crossSectionBitmapIds}}) {
        // Create loads the first bitmap itself, which is why the loop starts at 1. Pictures are
        // added in the order of the id list, and the grid cells refer to them by image index, so
        // that order matters.
        list->Create(static_cast<UINT>(ids->front()), static_cast<int>(m_imageWidth), 0, kWhite);
        for (std::size_t i = 1; i < ids->size(); ++i) {
            CBitmap bitmap;
            // Add copies the picture into the list, so the local bitmap can be deleted straight
            // away.
            if (bitmap.LoadBitmap(static_cast<UINT>((*ids)[i]))) list->Add(&bitmap, kWhite);
            bitmap.DeleteObject();
        }
    }
    m_grid.SetColumnImageLists(
        {{kColFront, &m_webImages}, {kColSides, &m_webImages}, {kColCrossSection, &m_crossSectionImages}});
    for (CGridCtrl* grid : {&m_grid, &m_hangGrid}) {
        grid->SetGridBkColor(kWhite);
        grid->EnableDragAndDrop(FALSE);
        if (CGridCellBase* cell = grid->GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(RGB(255, 255, 224));
        grid->SetListMode(TRUE);
        grid->SetSingleRowSelection(TRUE);
        grid->SetFixedRowSelection(FALSE);
        // Without end-edit notices OnGridEndEdit and OnHangGridEndEdit would not run, and typed
        // numbers would not reach the preview.
        grid->SetEndEditNotify(TRUE);
    }
    m_rodList.ResetColumns();
    if (auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_ROD_COUNT))) {
        count->ResetContent();
        for (const wchar_t* n : {L"1", L"2", L"3", L"4", L"5"}) count->AddString(n);
    }
}

// Runs on opening and again after each Reinitialise. It replaces all of m_params, so edits not yet
// in the column are lost unless the caller puts them back, as Reinitialise does with the name.
void MIRU_Dlg_GCLR_Truss3::LoadFromObject() {
    if (!m_controlsSetUp) SetUpControls();
    MIRU_ObjPtr<MIRU_GCLR_Truss3> column(GetObjectID());
    if (!column.Ptr()) return;
    const bool standalone = m_params.single;
    m_params.LoadFromObject(*column.Ptr());
    // The standalone choice is the dialog's; the column took it from the last re-initialisation.
    if (m_loadedOnce) m_params.single = standalone;
    // Only the first load of an existing column sees the name it was opened with. Later loads may
    // see a default name, and a new column has no opening name to remember.
    if (!m_loadedOnce && !IsNewObject()) RememberOpeningName(m_params.name);
    m_loadedOnce = true;
    ShowParams();
    UpdateData(FALSE);
}

// Fills the controls in two stages. Under m_showing the edits, boxes and rod list are set without
// being read back or redrawn; then the mode, program list and grids follow. It does not redraw the
// preview, so callers do that afterwards.
void MIRU_Dlg_GCLR_Truss3::ShowParams() {
    m_showing = true;
    // Works from a copy, because setting a control can run handlers in the middle of the filling.
    // The copy is written back before m_showing is cleared, so m_params ends up exactly as it
    // began.
    const MIRU_GCLR_Truss3Params shown = m_params;
    SetItemText(IDC_NAME, shown.name);
    SetDlgItemText(IDC_WIDTH, Format(L"%.0f", shown.bottomWidth));
    SetDlgItemText(IDC_HEIGHT, Format(L"%.0f", shown.bottomHeight));
    CheckDlgButton(IDC_SAME_WIDTH, shown.sameWidth ? BST_CHECKED : BST_UNCHECKED);
    if (CWnd* height = GetDlgItem(IDC_HEIGHT)) height->EnableWindow(shown.sameWidth ? FALSE : TRUE);
    CheckDlgButton(IDC_LR_REVERSE, shown.leftRightReverse ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GROUND, shown.groundMode ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ROD, shown.groundMode ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_PIPE, shown.tipDirect ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_TIP, shown.tipDirect ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SINGLE, shown.single ? BST_CHECKED : BST_UNCHECKED);
    // This greys the box for an edited column, and also for a new one that is not standalone. The
    // click handlers therefore call EnableSingleBox afterwards; otherwise unticking the box once
    // would leave no way to tick it again.
    if (CWnd* box = GetDlgItem(IDC_SINGLE)) box->EnableWindow(IsNewObject() && shown.single ? TRUE : FALSE);
    m_rodList.FillRows(shown.rodLengths);
    if (auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_ROD_COUNT)))
        count->SetCurSel(shown.rodLengths.size() <= 5 ? static_cast<int>(shown.rodLengths.size()) - 1 : -1);
    for (int id : {IDC_ROD_COUNT, IDC_ROD_SECTIONS})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(shown.tipDirect ? FALSE : TRUE);
    m_params = shown;
    m_showing = false;
    ShowModeControls();
    // The first program is selected, or none if there are none.
    const std::vector<std::string> names = m_params.ProgramNames();
    FillProgramList(names.empty() ? std::string() : names.front());
    FillSegmentGrid();
    FillHangLineGrid();
}

// The hang grid and toggle are shown in ground mode and the rod controls in the other mode. The
// program controls are only enabled or greyed here, not shown or hidden.
void MIRU_Dlg_GCLR_Truss3::ShowModeControls() {
    const bool ground = m_params.groundMode;
    for (int id : {IDC_HANG_GRID, IDC_PROGRAM_TOGGLE})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(ground ? SW_SHOW : SW_HIDE);
    for (int id : {IDC_ROD_SECTIONS, IDC_ROD_COUNT, IDC_PIPE, IDC_TIP, IDC_ROD_LIST})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(ground ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_PROGRAMS, IDC_ADD_PROGRAM, IDC_MODIFY_PROGRAM, IDC_DELETE_PROGRAM})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(ground ? TRUE : FALSE);
}

// While ShowParams is filling the controls they hold a mix of old and new values, so nothing is
// read then. The standalone box is not read here either; OnSingleClicked handles it.
void MIRU_Dlg_GCLR_Truss3::ReadFields() {
    if (m_showing) return;
    m_params.name = ItemText(IDC_NAME);
    m_params.bottomWidth = GetBottomWidth();
    m_params.bottomHeight = GetBottomHeight();
    m_params.sameWidth = IsItemChecked(IDC_SAME_WIDTH);
    m_params.leftRightReverse = IsItemChecked(IDC_LR_REVERSE);
    m_params.groundMode = IsItemChecked(IDC_GROUND);
    // Taken from the pipe button alone: whenever it is not checked, the top counts as a plain tip.
    m_params.tipDirect = !IsItemChecked(IDC_PIPE);
}

double MIRU_Dlg_GCLR_Truss3::GetBottomWidth() const {
    return EditNumber(*this, IDC_WIDTH);
}

double MIRU_Dlg_GCLR_Truss3::GetBottomHeight() const {
    return EditNumber(*this, IDC_HEIGHT);
}

// The mode comes from the button, not from m_params, so the title matches what is on screen even
// before ReadFields has run.
CString MIRU_Dlg_GCLR_Truss3::Title(const wchar_t* stem) const {
    return CString(IsItemChecked(IDC_GROUND) ? L"三角形格构地线柱" : L"三角形格构避雷针") + stem;
}

// --- preview and wind ---------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::UpdatePreview(bool resetCamera) {
    if (PreviewReady() != 1 || m_showing) return;
    if (resetCamera) {
        MIRU_EditorBase::RedrawPreview();
        return;
    }
    libP4K::Clear();
    libP4K::EditBgn();
    DrawPreview();
    libP4K::EditEnd();
}

void MIRU_Dlg_GCLR_Truss3::DrawPreview() {
    MIRU_ObjPtr<MIRU_GCLR_Truss3> column(GetObjectID());
    if (!column.Ptr()) return;
    // Each redraw therefore brings the edits and boxes up to date. The grids are not read here, so
    // grid handlers must read them before asking for a redraw.
    ReadFields();
    miru::gclr3::DrawPreview(m_params);
}

// Has a side effect: the fields are read into m_params first, so the reference follows a width
// that was typed a moment ago. Without a column the built-in defaults are returned.
TrussColumnLoadWind MIRU_Dlg_GCLR_Truss3::ComputeWindCoefficients() {
    MIRU_ObjPtr<MIRU_GCLR_Truss3> column(GetObjectID());
    if (!column.Ptr()) return TrussColumnLoadWind::Defaults();
    ReadFields();
    return m_params.WindReference();
}

void MIRU_Dlg_GCLR_Truss3::OnWindLoad() {
    // Worked out before the wind dialog opens, so the reference matches the sizes on screen at
    // that moment.
    const TrussColumnLoadWind reference = ComputeWindCoefficients();
    const CString title = Title(L"风荷载参数设置");
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    (void)MIRU_EditTrussColumnWind(std::wstring(title.GetString()), m_params.wind, reference, 1);
    RestorePreview();
}

// --- modes, standalone, reset ------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::EnableSingleBox() {
    if (!m_singleFlag) return;
    if (CWnd* box = GetDlgItem(IDC_SINGLE)) box->EnableWindow(TRUE);
}

void MIRU_Dlg_GCLR_Truss3::Reinitialise(bool groundColumn, bool keepName) {
    MIRU_ObjPtr<MIRU_GCLR_Truss3> column(GetObjectID());
    if (!column.Ptr()) return;
    // Read first, because the load at the end overwrites the edit with the column's name.
    const std::string name = ItemText(IDC_NAME);
    column->InitDefault(m_params.single, groundColumn);
    // A ground-wire column carries no rod, so the rod lengths and sections that the defaults may
    // have set are cleared as well as the flag.
    if (groundColumn) {
        column->SetLightningRodExist(false);
        column->ClearLengthZs();
        column->ClearLightningRodsSec();
    } else {
        column->SetLightningRodExist(true);
    }
    if (keepName) column->SetFrameName(name);
    // The programs the defaults made are the editor's: those left unlisted at the end are destroyed.
    m_ledger.Note(GetObjectID());
    LoadFromObject();
}

// The camera is reset here, unlike in OnSingleClicked and OnReset, which keep the current view.
void MIRU_Dlg_GCLR_Truss3::OnGroundClicked() {
    Reinitialise(true, true);
    UpdatePreview(true);
    EnableSingleBox();
}

void MIRU_Dlg_GCLR_Truss3::SwitchToLightningRod() {
    Reinitialise(false, true);
    UpdatePreview(true);
    HideProgramPanel();
    EnableSingleBox();
}

void MIRU_Dlg_GCLR_Truss3::OnRodClicked() {
    SwitchToLightningRod();
}

void MIRU_Dlg_GCLR_Truss3::OnSingleClicked() {
    // Must come before Reinitialise, which reads this value for InitDefault and keeps it through
    // the reload.
    m_params.single = IsItemChecked(IDC_SINGLE);
    // The defaults give the column a new default name.
    Reinitialise(IsItemChecked(IDC_GROUND), false);
    UpdatePreview(false);
    EnableSingleBox();
}

void MIRU_Dlg_GCLR_Truss3::OnReset() {
    // The standalone choice stays: a standalone column stays one.
    Reinitialise(false, false);
    UpdatePreview(false);
    EnableSingleBox();
}

void MIRU_Dlg_GCLR_Truss3::OnSameWidthClicked() {
    const bool same = IsItemChecked(IDC_SAME_WIDTH);
    if (same) {
        CString width;
        GetDlgItemText(IDC_WIDTH, width);
        // Setting the text raises EN_CHANGE, so OnSizeChanged redraws once already. The call at
        // the end is still needed for the case where the box was unticked.
        SetDlgItemText(IDC_HEIGHT, width);
    }
    if (CWnd* height = GetDlgItem(IDC_HEIGHT)) height->EnableWindow(same ? FALSE : TRUE);
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnSizeChanged() {
    UpdatePreview(false);
}

// --- the rod -----------------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::OnPipeClicked() {
    m_params.UsePipeTop();
    for (int id : {IDC_ROD_COUNT, IDC_ROD_SECTIONS})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(TRUE);
    m_rodList.FillRows(m_params.rodLengths);
    if (auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_ROD_COUNT))) count->SetCurSel(0);
    UpdatePreview(false);
}

// The counterpart of OnPipeClicked. A plain tip has no pipe segments, so the list is emptied and
// the count and section controls are greyed.
void MIRU_Dlg_GCLR_Truss3::OnTipClicked() {
    m_params.UseRodTip();
    for (int id : {IDC_ROD_COUNT, IDC_ROD_SECTIONS})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    m_rodList.FillRows({});
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnRodCountChanged() {
    auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_ROD_COUNT));
    if (!count || count->GetCurSel() < 0) return;
    // The combo lists 1 to 5 in order, so picking "3" gives index 2 and a count of 3. No selection
    // is -1 and has already returned above.
    m_params.SetRodCount(count->GetCurSel() + 1);
    m_rodList.FillRows(m_params.rodLengths);
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnRodListEdited(NMHDR*, LRESULT* result) {
    m_params.rodLengths = m_rodList.ColumnValues();
    UpdatePreview(false);
    *result = 0;
}

void MIRU_Dlg_GCLR_Truss3::OnRodSections() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    // The dialog works on a copy, so cancelling it leaves m_params.rodSections untouched.
    std::vector<KX_ID> sections = m_params.rodSections;
    // Only a confirmed choice replaces the sections.
    if (MIRU_EditGCLRRodSections(sections)) m_params.rodSections = sections;
    RestorePreview();
}

// --- sections ----------------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::OnChordSections() {
    MIRU_Dlg_TrussColumnChordSectionAssign dialog(Title(L"主杆截面"), m_params.chords, nullptr);
    if (RunNested(dialog, true) == IDOK) m_params.chords = dialog.GetResult();
}

void MIRU_Dlg_GCLR_Truss3::OnWebSections() {
    MIRU_Dlg_TrussColumnSectionAssign dialog(Title(L"腹杆截面"), m_params.frontBackWeb, m_params.leftRightWeb,
                                             m_params.horizontal, m_params.insideWeb, nullptr);
    // Only a confirmed choice replaces the sections; the dialog keeps what it was not given.
    if (RunNested(dialog, true) != IDOK) return;
    dialog.GetResult(m_params.frontBackWeb, m_params.leftRightWeb, m_params.horizontal, m_params.insideWeb);
}

// --- programs ----------------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::FillProgramList(const std::string& select) {
    m_programList.ResetContent();
    for (const std::string& name : m_params.ProgramNames()) m_programList.AddString(Wide(name));
    const int found = select.empty() ? -1 : m_programList.FindStringExact(-1, Wide(select));
    if (m_programList.GetCount() > 0) m_programList.SetCurSel(found >= 0 ? found : 0);
}

// An empty string means that nothing is selected or the list is empty; OnDeleteProgram stops on
// it.
std::string MIRU_Dlg_GCLR_Truss3::SelectedProgram() const {
    const int index = m_programList.GetCurSel();
    if (index < 0 || m_programList.GetCount() == 0) return {};
    CString text;
    m_programList.GetText(index, text);
    return CStringToStdString(text);
}

void MIRU_Dlg_GCLR_Truss3::OnProgramSelChanged() {
    // The selected program's rows become m_params.rows, so the grid has to be refilled after this
    // and not before.
    m_params.SelectProgram(SelectedProgram());
    FillHangLineGrid();
    UpdatePreview(false);
}

void MIRU_Dlg_GCLR_Truss3::OnAddProgram() {
    // The new program is made from the rows as they stand in the grid, so they are read first. Add
    // returns the name that the refilled list then selects.
    ReadHangLineGrid();
    FillProgramList(miru::gclrprograms::Add(m_params.programs, m_params.rows));
}

void MIRU_Dlg_GCLR_Truss3::OnModifyProgram() {
    const std::string name = SelectedProgram();
    ReadHangLineGrid();
    // An empty list has no program to store into.
    (void)miru::gclrprograms::Store(m_params.programs, name, m_params.rows);
}

void MIRU_Dlg_GCLR_Truss3::OnDeleteProgram() {
    const std::string name = SelectedProgram();
    if (name.empty()) return;
    // A program still in use elsewhere would leave its users without one, so it is refused before
    // anything changes.
    if (MIRU_HangLineProgramMgr::Instance()->IsMemberProgramUsed(GetObjectID(), name)) {
        Warn(L"改挂线方案已使用，不允许删除！");
        return;
    }
    (void)miru::gclrprograms::Delete(m_params.programs, name);
    m_programList.ResetContent();
    for (const std::string& listed : m_params.ProgramNames()) m_programList.AddString(Wide(listed));
    const int count = m_programList.GetCount();
    // The last remaining program is selected: with three left, that is index 2.
    m_programList.SetCurSel(count > 0 ? count - 1 : 0);
}

// --- templates, OK, Cancel ---------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss3::OnImportTemplate() {
    OnImport();
}

void MIRU_Dlg_GCLR_Truss3::OnExportTemplate() {
    OnExport();
}

// The values may lag behind the controls, so all three readers run before m_params is written out.
void MIRU_Dlg_GCLR_Truss3::WriteTemplate(Json::Value& value) {
    ReadFields();
    ReadSegmentGrid();
    ReadHangLineGrid();
    value = miru::gclrtpl::Write(m_params, miru::gclrtpl::kTriangle);
}

bool MIRU_Dlg_GCLR_Truss3::ReadTemplate(const Json::Value& value) {
    miru::gclrtpl::Read read;
    // Parsing comes before any change, so a file that does not fit leaves the dialog as it was.
    if (!miru::gclrtpl::Parse(value, miru::gclrtpl::kTriangle, read)) return false;
    ReadFields();
    ReadSegmentGrid();
    ReadHangLineGrid();
    const MIRU_GCLRLatticeValues& file = read.values;
    // A lightning-rod template starts from the defaults of the lightning-rod choice, as that choice does.
    if (!file.groundMode) {
        Reinitialise(false, true);
        HideProgramPanel();
        EnableSingleBox();
    }
    // Has to follow Reinitialise, whose reload would otherwise overwrite the template's values
    // with defaults. ShowParams then brings the controls up to date.
    m_params.TakeTemplate(read);
    ShowParams();
    UpdatePreview(false);
    return true;
}

// Brings every control into m_params before testing it, so SaveToObject can write m_params without
// reading the controls again.
bool MIRU_Dlg_GCLR_Truss3::CheckBeforeSave() {
    ReadFields();
    ReadSegmentGrid();
    ReadHangLineGrid();
    // The column refuses some values (a size of 0, a segment of length 0, a list without sections, ...): the
    // dialog stays open instead of saving some values and keeping others.
    if (!m_params.IsAcceptable()) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

void MIRU_Dlg_GCLR_Truss3::SaveToObject() {
    MIRU_ObjPtr<MIRU_GCLR_Truss3> column(GetObjectID());
    if (!column.Ptr()) return;
    m_params.SaveToObject(*column.Ptr());
    // Noted after the write, so that programs the save gave the column are known to the ledger
    // before it is closed.
    m_ledger.Note(GetObjectID());
    m_ledger.Close(GetObjectID());
}

void MIRU_Dlg_GCLR_Truss3::OnCancel() {
    MIRU_EditorBase::OnCancel();
    // A new column is gone; an edited one lists its programs of the opening again.
    m_ledger.Close(GetObjectID());
}
