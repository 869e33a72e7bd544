#include "editors/gclr/MIRU_Dlg_GCLR_Truss4.h"

#include <json/value.h>

#include <cmath>

#include "core/MIRU_TypedNumber.h"
#include "dock.h"
#include "editors/common/MIRU_WindLoadEdit.h"
#include "editors/gclr/MIRU_Dlg_GCLR_Truss4_CP_SectionAssign.h"
#include "editors/gclr/MIRU_GCLREditors.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_TrussColumnChordSectionAssign.h"
#include "editors/sections/MIRU_Dlg_TrussColumnSectionAssign.h"

namespace {

// What the hidden program panel leaves beside the parameters (pixels).
constexpr int kHiddenMargin = 30;

MIRU_EditorKind MakeKind(bool single) {
    MIRU_EditorKind kind;
    kind.templateId = IDD_MIRU_GCLR_TRUSS4;
    kind.objectClass = &MIRU_GCLR_Truss4::RTTI;
    // A new column is a lightning rod, standalone or for a column top.
    kind.create = single ? &MIRU_CreateInDocumentWithDefaults<MIRU_GCLR_Truss4, true, false>
                         : &MIRU_CreateInDocumentWithDefaults<MIRU_GCLR_Truss4, false, false>;
    kind.kindName = L"地线柱避雷针";
    kind.nameEditId = IDC_GCLR4_NAME;
    kind.previewFrameId = IDC_GCLR4_PREVIEW_FRAME;
    kind.cameraView = 0;
    kind.templateFilterDescription = L"(miru_gclr_rec.config)";
    kind.templateFilterPattern = L"*.miru_gclr_rec.config";
    return kind;
}

const MIRU_EditorKind& KindFor(bool single) {
    static const MIRU_EditorKind standalone = MakeKind(true);
    static const MIRU_EditorKind columnTop = MakeKind(false);
    return single ? standalone : columnTop;
}

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

// The number a text shows: `current` while the text is the one `current` is shown as, so that a value
// nobody touched keeps its digits; else the typed number (NaN for a text that is none, refused at OK).
double ShownNumber(const CString& text, double current, const char* format) {
    if (std::isfinite(current) && CStringToStdString(text) == strFmt(format, current)) return current;
    return TypedNumberOrNaN(text);
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_GCLR_Truss4, MIRU_EditorBase)
    ON_BN_CLICKED(IDC_GCLR4_GROUNDCOLUMN, &MIRU_Dlg_GCLR_Truss4::OnGroundColumn)
    ON_BN_CLICKED(IDC_GCLR4_LIGHTNINGROD, &MIRU_Dlg_GCLR_Truss4::OnLightningRod)
    ON_BN_CLICKED(IDC_GCLR4_SINGLE, &MIRU_Dlg_GCLR_Truss4::OnSingle)
    ON_BN_CLICKED(IDC_GCLR4_RESET, &MIRU_Dlg_GCLR_Truss4::OnReset)
    ON_BN_CLICKED(IDC_GCLR4_EQUALSIDES, &MIRU_Dlg_GCLR_Truss4::OnEqualSides)
    ON_EN_CHANGE(IDC_GCLR4_WIDTH, &MIRU_Dlg_GCLR_Truss4::OnSizeEditChange)
    ON_EN_CHANGE(IDC_GCLR4_HEIGHT, &MIRU_Dlg_GCLR_Truss4::OnSizeEditChange)
    ON_BN_CLICKED(IDC_GCLR4_CHORDSECTIONS, &MIRU_Dlg_GCLR_Truss4::OnChordSections)
    ON_BN_CLICKED(IDC_GCLR4_WEBSECTIONS, &MIRU_Dlg_GCLR_Truss4::OnWebSections)
    ON_BN_CLICKED(IDC_GCLR4_WIND, &MIRU_Dlg_GCLR_Truss4::OnWindLoad)
    ON_BN_CLICKED(IDC_GCLR4_FRONTBACKREVERSE, &MIRU_Dlg_GCLR_Truss4::OnFrontBackReverse)
    ON_BN_CLICKED(IDC_GCLR4_LEFTRIGHTREVERSE, &MIRU_Dlg_GCLR_Truss4::OnLeftRightReverse)
    ON_BN_CLICKED(IDC_GCLR4_ADD, &MIRU_Dlg_GCLR_Truss4::OnAddSegment)
    ON_BN_CLICKED(IDC_GCLR4_INSERT, &MIRU_Dlg_GCLR_Truss4::OnInsertSegment)
    ON_BN_CLICKED(IDC_GCLR4_DELETE, &MIRU_Dlg_GCLR_Truss4::OnDeleteSegment)
    ON_NOTIFY(NM_CLICK, IDC_GCLR4_GRID, &MIRU_Dlg_GCLR_Truss4::OnGridClick)
    ON_NOTIFY(NM_DBLCLK, IDC_GCLR4_GRID, &MIRU_Dlg_GCLR_Truss4::OnGridDblClk)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GCLR4_GRID, &MIRU_Dlg_GCLR_Truss4::OnGridEndEdit)
    ON_NOTIFY(GVN_SELCHANGED, IDC_GCLR4_GRID, &MIRU_Dlg_GCLR_Truss4::OnGridSelChanged)
    ON_MESSAGE(WM_ARRAYCOLMODIFY, &MIRU_Dlg_GCLR_Truss4::OnArrayColModify)
    ON_NOTIFY(NM_CLICK, IDC_GCLR4_HANGGRID, &MIRU_Dlg_GCLR_Truss4::OnHangGridClick)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_GCLR4_HANGGRID, &MIRU_Dlg_GCLR_Truss4::OnHangGridEndEdit)
    ON_CBN_SELCHANGE(IDC_GCLR4_PIPECOUNT, &MIRU_Dlg_GCLR_Truss4::OnSegmentCountChange)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_GCLR4_PIPELIST, &MIRU_Dlg_GCLR_Truss4::OnPipeLengthEdited)
    ON_BN_CLICKED(IDC_GCLR4_PIPETOP, &MIRU_Dlg_GCLR_Truss4::OnPipeTop)
    ON_BN_CLICKED(IDC_GCLR4_DIRECTTIP, &MIRU_Dlg_GCLR_Truss4::OnDirectTip)
    ON_BN_CLICKED(IDC_GCLR4_PIPESECTIONS, &MIRU_Dlg_GCLR_Truss4::OnPipeSections)
    ON_BN_CLICKED(IDC_GCLR4_PANELTOGGLE, &MIRU_Dlg_GCLR_Truss4::OnToggleProgramPanel)
    ON_BN_CLICKED(IDC_GCLR4_ADDPROGRAM, &MIRU_Dlg_GCLR_Truss4::OnAddProgram)
    ON_BN_CLICKED(IDC_GCLR4_MODIFYPROGRAM, &MIRU_Dlg_GCLR_Truss4::OnModifyProgram)
    ON_BN_CLICKED(IDC_GCLR4_DELETEPROGRAM, &MIRU_Dlg_GCLR_Truss4::OnDeleteProgram)
    ON_LBN_SELCHANGE(IDC_GCLR4_PROGRAMS, &MIRU_Dlg_GCLR_Truss4::OnProgramSelChange)
    ON_BN_CLICKED(IDC_GCLR4_IMPORT, &MIRU_Dlg_GCLR_Truss4::OnImport)
    ON_BN_CLICKED(IDC_GCLR4_EXPORT, &MIRU_Dlg_GCLR_Truss4::OnExport)
    ON_BN_CLICKED(IDOK, &MIRU_Dlg_GCLR_Truss4::OnOK)
    ON_BN_CLICKED(IDCANCEL, &MIRU_Dlg_GCLR_Truss4::OnCancel)
END_MESSAGE_MAP()

INT_PTR MIRU_RunGCLRTruss4Editor(KX_ID& id, bool single) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_GCLR_Truss4 dialog(id, single, nullptr);
    const INT_PTR result = dialog.DoModal();
    if (result == IDOK) id = dialog.GetObjectID();
    return result;
}

MIRU_Dlg_GCLR_Truss4::MIRU_Dlg_GCLR_Truss4(KX_ID id, bool single, CWnd* parent)
    : MIRU_EditorBase(KindFor(single), id, parent), m_singleAtOpen(single) {
    m_params.single = single;
    m_ledger.Note(GetObjectID());
}

MIRU_Dlg_GCLR_Truss4::~MIRU_Dlg_GCLR_Truss4() = default;

void MIRU_Dlg_GCLR_Truss4::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_GCLR4_GRID, m_grid);
    DDX_Control(dx, IDC_GCLR4_HANGGRID, m_hangGrid);
    DDX_Control(dx, IDC_GCLR4_PIPELIST, m_pipeList);
    DDX_Control(dx, IDC_GCLR4_PROGRAMS, m_programList);
}

bool MIRU_Dlg_GCLR_Truss4::NamesColumn() const { return MIRU_ObjPtr<MIRU_GCLR_Truss4>(GetObjectID()).Ptr() != nullptr; }

BOOL MIRU_Dlg_GCLR_Truss4::OnInitDialog() {
    if (!MIRU_EditorBase::OnInitDialog()) return FALSE;
    InitProgramPanel({.toggleId = IDC_GCLR4_PANELTOGGLE, .panelId = IDC_GCLR4_PANEL,
                      .parametersId = IDC_GCLR4_PARAMS, .hiddenMargin = kHiddenMargin,
                      .previewBesideParameters = true});
    return TRUE;
}

void MIRU_Dlg_GCLR_Truss4::SetUpControls() {
    m_controlsSetUp = true;
    UpdateData(FALSE);
    for (int id : {IDC_GCLR4_INSERT, IDC_GCLR4_DELETE})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(FALSE);
    for (int id : {IDC_GCLR4_EQUALSIDES, IDC_GCLR4_FRONTBACKREVERSE, IDC_GCLR4_LEFTRIGHTREVERSE})
        CheckDlgButton(id, BST_UNCHECKED);
    m_faceBitmapIds = miru::gclr4::FaceBitmapIds();
    m_diaphragmBitmapIds = miru::gclr4::DiaphragmBitmapIds();
    for (auto [list, ids] : {std::pair{&m_faceImages, &m_faceBitmapIds}, std::pair{&m_diaphragmImages, &m_diaphragmBitmapIds}}) {
        list->Create(static_cast<UINT>(ids->front()), static_cast<int>(m_imageWidth), 0, RGB(255, 255, 255));
        for (std::size_t i = 1; i < ids->size(); ++i) {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(static_cast<UINT>((*ids)[i]))) list->Add(&bitmap, RGB(255, 255, 255));
            bitmap.DeleteObject();
        }
    }
    for (CGridCtrl* grid : {&m_grid, &m_hangGrid}) {
        grid->SetGridBkColor(RGB(255, 255, 255));
        if (CGridCellBase* cell = grid->GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(RGB(255, 255, 224));
        grid->SetListMode(TRUE);
        grid->SetSingleRowSelection(TRUE);
        grid->SetFixedRowSelection(FALSE);
        grid->SetEndEditNotify(TRUE);
    }
    m_grid.SetColumnImageLists(
        {{kColFrontBack, &m_faceImages}, {kColLeftRight, &m_faceImages}, {kColDiaphragm, &m_diaphragmImages}});
}

// --- object and controls --------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::LoadFromObject() {
    if (!m_controlsSetUp) SetUpControls();
    MIRU_ObjPtr<MIRU_GCLR_Truss4> column(GetObjectID());
    if (!column.Ptr()) return;
    const bool single = m_params.single;
    m_params = MIRU_GCLR_Truss4Params::FromObject(*column.Ptr());
    m_params.single = single;
    m_params.sameWidth = IsItemChecked(IDC_GCLR4_EQUALSIDES);
    m_params.frontBackReverse = IsItemChecked(IDC_GCLR4_FRONTBACKREVERSE);
    m_params.leftRightReverse = IsItemChecked(IDC_GCLR4_LEFTRIGHTREVERSE);
    if (!IsNewObject() && OpeningName().empty()) RememberOpeningName(m_params.name);

    const MIRU_GCLR_Truss4Params shown = m_params;
    ShowPipes();
    SetItemText(IDC_GCLR4_NAME, shown.name);
    SetItemText(IDC_GCLR4_WIDTH, strFmt("%.0f", shown.bottomWidth));
    SetItemText(IDC_GCLR4_HEIGHT, strFmt("%.0f", shown.bottomHeight));
    m_params.bottomWidth = shown.bottomWidth;
    m_params.bottomHeight = shown.bottomHeight;
    CheckRadioButton(IDC_GCLR4_LIGHTNINGROD, IDC_GCLR4_GROUNDCOLUMN,
                     shown.groundMode ? IDC_GCLR4_GROUNDCOLUMN : IDC_GCLR4_LIGHTNINGROD);
    CheckDlgButton(IDC_GCLR4_PIPETOP, shown.tipDirect ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_GCLR4_DIRECTTIP, shown.tipDirect ? BST_CHECKED : BST_UNCHECKED);
    ShowKindControls();
    CheckDlgButton(IDC_GCLR4_SINGLE, shown.single ? BST_CHECKED : BST_UNCHECKED);
    EnableSingle();
    ShowPrograms(std::string());
    FillGrid();
    FillHangLineGrid();
}

void MIRU_Dlg_GCLR_Truss4::ShowPipes() {
    m_pipeList.ResetColumns();
    m_pipeList.FillRows(m_params.rodLengths);
    if (auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_GCLR4_PIPECOUNT))) {
        count->ResetContent();
        for (int n = 1; n <= miru::gclr4::kMostPipePieces; ++n) count->AddString(Wide(strFmt("%d", n)));
        const int pieces = static_cast<int>(m_params.rodLengths.size());
        count->SetCurSel(pieces >= 1 && pieces <= miru::gclr4::kMostPipePieces ? pieces - 1 : -1);
    }
    for (int id : {IDC_GCLR4_PIPECOUNT, IDC_GCLR4_PIPESECTIONS})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_params.tipDirect ? FALSE : TRUE);
}

void MIRU_Dlg_GCLR_Truss4::ShowKindControls() {
    if (m_params.groundMode)
        ShowGroundColumnControls();
    else
        ShowLightningRodControls();
}

void MIRU_Dlg_GCLR_Truss4::ShowGroundColumnControls() {
    for (int id : {IDC_GCLR4_PIPETOP, IDC_GCLR4_DIRECTTIP, IDC_GCLR4_PIPECOUNT, IDC_GCLR4_PIPESECTIONS, IDC_GCLR4_PIPELIST})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    for (int id : {IDC_GCLR4_HANGGRID, IDC_GCLR4_PANELTOGGLE})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_SHOW);
    for (int id : {IDC_GCLR4_PROGRAMS, IDC_GCLR4_ADDPROGRAM, IDC_GCLR4_MODIFYPROGRAM, IDC_GCLR4_DELETEPROGRAM})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(TRUE);
}

void MIRU_Dlg_GCLR_Truss4::ShowLightningRodControls() {
    for (int id : {IDC_GCLR4_PIPETOP, IDC_GCLR4_DIRECTTIP, IDC_GCLR4_PIPECOUNT, IDC_GCLR4_PIPESECTIONS, IDC_GCLR4_PIPELIST})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_SHOW);
    for (int id : {IDC_GCLR4_HANGGRID, IDC_GCLR4_PANELTOGGLE})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    for (int id : {IDC_GCLR4_PROGRAMS, IDC_GCLR4_ADDPROGRAM, IDC_GCLR4_MODIFYPROGRAM, IDC_GCLR4_DELETEPROGRAM})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
}

void MIRU_Dlg_GCLR_Truss4::EnableSingle() {
    // A column opens with the box enabled only when made here, from the ground-wire column pane.
    if (CWnd* box = GetDlgItem(IDC_GCLR4_SINGLE)) box->EnableWindow(IsNewObject() && m_singleAtOpen ? TRUE : FALSE);
}

void MIRU_Dlg_GCLR_Truss4::EnableSingleAfterSwitch() {
    // After the kind choices, 独立式 and 重置 (which re-initialise the column) an editor opened for a
    // standalone column offers the box, as the triangular editor does.
    if (!m_singleAtOpen) return;
    if (CWnd* box = GetDlgItem(IDC_GCLR4_SINGLE)) box->EnableWindow(TRUE);
}

void MIRU_Dlg_GCLR_Truss4::ReadEdits() {
    m_params.name = ItemText(IDC_GCLR4_NAME);
    CString text;
    GetDlgItemText(IDC_GCLR4_WIDTH, text);
    m_params.bottomWidth = ShownNumber(text, m_params.bottomWidth, "%.0f");
    GetDlgItemText(IDC_GCLR4_HEIGHT, text);
    m_params.bottomHeight = ShownNumber(text, m_params.bottomHeight, "%.0f");
    m_params.sameWidth = IsItemChecked(IDC_GCLR4_EQUALSIDES);
}

void MIRU_Dlg_GCLR_Truss4::SaveToObject() {
    MIRU_ObjPtr<MIRU_GCLR_Truss4> column(GetObjectID());
    if (!column.Ptr()) return;
    ReadEdits();
    if (m_params.groundMode) ReadHangLineGrid();
    m_params.SaveToObject(*column.Ptr());
    // Programs the column no longer lists (deleted here, or dropped by a switch) go with their rows.
    m_ledger.Close(GetObjectID());
}

bool MIRU_Dlg_GCLR_Truss4::CheckBeforeSave() {
    MIRU_ObjPtr<MIRU_GCLR_Truss4> column(GetObjectID());
    if (!column.Ptr()) return false;
    ReadEdits();
    const std::wstring refusal = m_params.Refusal(*column.Ptr());
    if (refusal.empty()) return true;
    Warn(refusal);
    return false;
}

void MIRU_Dlg_GCLR_Truss4::OnCancel() {
    MIRU_EditorBase::OnCancel();
    // The column is back as it was (or gone): programs made for it since are not left behind.
    m_ledger.Close(GetObjectID());
}

void MIRU_Dlg_GCLR_Truss4::DestroyCreated() {
    MIRU_ObjPtr<MIRU_GCLR_Truss4> column(GetObjectID());
    if (column.Ptr()) column->DestroyHangLinePrograms();
    MIRU_EditorBase::DestroyCreated();
}

void MIRU_Dlg_GCLR_Truss4::PrepareRestore(KX_Object& object) {
    auto* column = dynamic_cast<MIRU_GCLR_Truss4*>(&object);
    if (!column) return;
    // The readers refuse empty lists, which the opened column may have had.
    column->ClearLengthZs();
    column->ClearLightningRodsSec();
    column->ClearGJHangLineProgram();
}

void MIRU_Dlg_GCLR_Truss4::DrawPreview() {
    if (!NamesColumn()) return;
    m_params.DrawPreview();
}

// --- kind, standalone, reset ----------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::ReinitialiseColumn(bool single, bool groundMode) {
    MIRU_ObjPtr<MIRU_GCLR_Truss4> column(GetObjectID());
    if (!column.Ptr()) return;
    const std::string name = ItemText(IDC_GCLR4_NAME);
    column->InitDefault(single, groundMode);
    column->SetLightningRodExist(!groundMode);
    column->SetFrameName(name);
    if (groundMode) {
        column->ClearLengthZs();
        column->ClearLightningRodsSec();
    }
    m_ledger.Note(GetObjectID());
}

void MIRU_Dlg_GCLR_Truss4::OnGroundColumn() {
    m_params.groundMode = true;
    ReinitialiseColumn(m_params.single, true);
    LoadFromObject();
    ShowGroundColumnControls();
    RedrawPreview();
    EnableSingleAfterSwitch();
}

void MIRU_Dlg_GCLR_Truss4::SwitchToLightningRod() {
    ReinitialiseColumn(m_params.single, false);
    LoadFromObject();
    RedrawPreview();
    ShowLightningRodControls();
    HideProgramPanel();
    EnableSingleAfterSwitch();
}

void MIRU_Dlg_GCLR_Truss4::OnLightningRod() {
    m_params.groundMode = false;
    SwitchToLightningRod();
}

void MIRU_Dlg_GCLR_Truss4::OnSingle() {
    m_params.single = IsItemChecked(IDC_GCLR4_SINGLE);
    MIRU_ObjPtr<MIRU_GCLR_Truss4> column(GetObjectID());
    if (column.Ptr()) {
        // A new default name comes with the new defaults.
        column->InitDefault(m_params.single, m_params.groundMode);
        if (m_params.groundMode) column->SetLightningRodExist(false);
        m_ledger.Note(GetObjectID());
    }
    LoadFromObject();
    RedrawPreviewKeepingCamera();
    EnableSingleAfterSwitch();
}

void MIRU_Dlg_GCLR_Truss4::OnReset() {
    MIRU_ObjPtr<MIRU_GCLR_Truss4> column(GetObjectID());
    if (column.Ptr()) {
        // The column stays standalone or on a column top as chosen: the pane could not place it else.
        column->InitDefault(m_params.single, false);
        m_ledger.Note(GetObjectID());
    }
    LoadFromObject();
    RedrawPreviewKeepingCamera();
    EnableSingleAfterSwitch();
}

// --- bottom size, sections, wind ------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::OnEqualSides() {
    const bool equal = IsItemChecked(IDC_GCLR4_EQUALSIDES);
    if (equal) {
        CString width;
        GetDlgItemText(IDC_GCLR4_WIDTH, width);
        SetDlgItemText(IDC_GCLR4_HEIGHT, width);
        m_params.bottomHeight = m_params.bottomWidth;
        ReadEdits();
    }
    if (CWnd* height = GetDlgItem(IDC_GCLR4_HEIGHT)) height->EnableWindow(equal ? FALSE : TRUE);
    m_params.sameWidth = equal;
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnSizeEditChange() {
    ReadEdits();
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnChordSections() {
    const bool ground = IsItemChecked(IDC_GCLR4_GROUNDCOLUMN);
    MIRU_Dlg_TrussColumnChordSectionAssign dialog(ground ? L"矩形格构地线柱主杆截面" : L"矩形格构避雷针主杆截面",
                                                  m_params.chords, nullptr);
    if (RunNested(dialog, false) == IDOK) m_params.chords = dialog.GetResult();
}

void MIRU_Dlg_GCLR_Truss4::OnWebSections() {
    m_params.FitSectionLists();
    const bool ground = IsItemChecked(IDC_GCLR4_GROUNDCOLUMN);
    MIRU_Dlg_TrussColumnSectionAssign dialog(ground ? L"矩形格构地线柱腹杆截面" : L"矩形格构避雷针腹杆截面",
                                             m_params.frontBackWeb, m_params.leftRightWeb, m_params.horizontal,
                                             m_params.insideWeb, nullptr);
    // Only an accepted choice changes the working sections.
    if (RunNested(dialog, false) == IDOK)
        dialog.GetResult(m_params.frontBackWeb, m_params.leftRightWeb, m_params.horizontal, m_params.insideWeb);
}

void MIRU_Dlg_GCLR_Truss4::OnWindLoad() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    ReadEdits();
    const bool ground = IsItemChecked(IDC_GCLR4_GROUNDCOLUMN);
    const TrussColumnLoadWind reference = m_params.WindReference();
    TrussColumnLoadWind values = m_params.wind;
    bool accepted = false;
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        accepted = MIRU_EditTrussColumnWind(ground ? L"矩形格构地线柱风荷载参数设置" : L"矩形格构避雷针风荷载参数设置",
                                            values, reference, 1);
    }
    if (accepted) m_params.wind = values;
}

// --- steel-pipe top -------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::OnSegmentCountChange() {
    auto* count = static_cast<CComboBox*>(GetDlgItem(IDC_GCLR4_PIPECOUNT));
    const int selected = count ? count->GetCurSel() : -1;
    if (selected < 0 || !NamesColumn()) return;
    m_params.SetPipeCount(selected + 1);
    m_pipeList.FillRows(m_params.rodLengths);
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnPipeLengthEdited(NMHDR*, LRESULT* result) {
    const std::vector<double> shown = m_pipeList.ColumnValues();
    std::vector<double> lengths;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const double old = i < m_params.rodLengths.size() ? m_params.rodLengths[i] : NAN;
        const CString text = m_pipeList.GetItemText(static_cast<int>(i), 1);
        lengths.push_back(ShownNumber(text, old, "%.0f"));
    }
    m_params.rodLengths = lengths;
    m_params.FitPipeSections();
    RedrawPreviewKeepingCamera();
    if (result) *result = 0;
}

void MIRU_Dlg_GCLR_Truss4::OnPipeTop() {
    if (NamesColumn()) {
        m_params.UsePipeTop();
        ShowPipes();
    }
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnDirectTip() {
    if (NamesColumn()) {
        m_params.UseRodTip();
        ShowPipes();
    }
    RedrawPreviewKeepingCamera();
}

void MIRU_Dlg_GCLR_Truss4::OnPipeSections() {
    if (!NamesColumn()) return;
    m_params.FitPipeSections();
    MIRU_Dlg_GCLR_Truss4_CP_SectionAssign dialog(m_params.rodSections, nullptr);
    if (RunNested(dialog, false) == IDOK) (void)dialog.GetResult(m_params.rodSections);
}

// --- program panel --------------------------------------------------------------------------------------

// --- template file --------------------------------------------------------------------------------------

void MIRU_Dlg_GCLR_Truss4::WriteTemplate(Json::Value& value) {
    ReadEdits();
    if (m_params.groundMode) ReadHangLineGrid();
    m_params.frontBackReverse = IsItemChecked(IDC_GCLR4_FRONTBACKREVERSE);
    m_params.leftRightReverse = IsItemChecked(IDC_GCLR4_LEFTRIGHTREVERSE);
    m_params.WriteTemplate(value);
}

bool MIRU_Dlg_GCLR_Truss4::ReadTemplate(const Json::Value& value) {
    miru::gclrtpl::Read parsed;
    if (!miru::gclrtpl::Parse(value, miru::gclrtpl::kRectangle, parsed)) return false;
    ReadEdits();
    ReadGrid();
    if (m_params.groundMode) ReadHangLineGrid();
    if (!parsed.values.groundMode) {
        // A lightning-rod template takes the column to the lightning-rod kind first, as the choice does.
        m_params.groundMode = false;
        SwitchToLightningRod();
    }
    m_params.TakeTemplate(parsed);
    const MIRU_GCLR_Truss4Params shown = m_params;
    SetItemText(IDC_GCLR4_NAME, shown.name);
    SetItemText(IDC_GCLR4_WIDTH, qToAStr(shown.bottomWidth));
    SetItemText(IDC_GCLR4_HEIGHT, qToAStr(shown.bottomHeight));
    m_params.bottomWidth = shown.bottomWidth;
    m_params.bottomHeight = shown.bottomHeight;
    CheckDlgButton(IDC_GCLR4_EQUALSIDES, shown.sameWidth ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GCLR4_FRONTBACKREVERSE, shown.frontBackReverse ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GCLR4_LEFTRIGHTREVERSE, shown.leftRightReverse ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(IDC_GCLR4_LIGHTNINGROD, IDC_GCLR4_GROUNDCOLUMN,
                     shown.groundMode ? IDC_GCLR4_GROUNDCOLUMN : IDC_GCLR4_LIGHTNINGROD);
    CheckDlgButton(IDC_GCLR4_PIPETOP, shown.tipDirect ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(IDC_GCLR4_DIRECTTIP, shown.tipDirect ? BST_CHECKED : BST_UNCHECKED);
    ShowPipes();
    if (shown.groundMode) {
        ShowGroundColumnControls();
        ShowPrograms(std::string());
        FillHangLineGrid();
    }
    FillGrid();
    RedrawPreviewKeepingCamera();
    return true;
}
