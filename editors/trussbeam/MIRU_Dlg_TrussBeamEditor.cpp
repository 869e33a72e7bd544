// The truss-beam editor shared by the three kinds: construction, controls and values, lengths, the
// preview and the wind-load button, the member programs, reset, sections, the program panel, templates,
// OK and Cancel. The panel grid is in MIRU_Dlg_TrussBeamEditor_Grid.cpp.
#include "editors/trussbeam/MIRU_Dlg_TrussBeamEditor.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>

#include "core/MIRU_Object.h"
#include "core/MIRU_TypedNumber.h"
#include "dock.h"
#include "editors/common/MIRU_WindLoadEdit.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Wind.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Wind.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_TrussBeam.h"
#include "p4k.h"
#include "platform.h"
#include "editors/sections/MIRU_Dlg_TrussBeamSectionAssign.h"
#include "sections/MIRU_SectionMgr.h"

namespace {

// What the hidden program panel leaves beside the parameters (pixels).
constexpr int kHiddenMargin = 28;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCellBackground = RGB(255, 255, 224);

CString Wide(const std::string& text) {
    return CString(AStrToWStr(text).c_str());
}

// The format must contain exactly one conversion for a double, because the value goes through a
// variable argument list that is not type-checked.
CString Format(const wchar_t* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

CString FormatInt(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

// Raises no message, since it also runs while the user is still typing. Whether the values can be
// used is decided in CheckBeforeSave.
double EditNumber(const CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return TypedNumberOrNaN(text);
}

// The sections of the document now, to see afterwards which a call made.
std::vector<KX_ID> NewSectionsSince(const std::vector<KX_ID>& before) {
    // With sections A and B before and A, B and C now, the result is C. The caller must take the
    // earlier list before the call that may create sections.
    std::vector<KX_ID> made;
    for (const KX_ID& section : MIRU_SectionMgr::Instance()->GetSectionIDs())
        if (std::find(before.begin(), before.end(), section) == before.end()) made.push_back(section);
    return made;
}

} // namespace

// For a new beam the defaults are applied here, before any control exists, and the sections they
// create are remembered so that DestroyCreated can remove them. An existing beam is left
// unchanged.
template <class Params>
MIRU_Dlg_TrussBeamEditor<Params>::MIRU_Dlg_TrussBeamEditor(const MIRU_TrussEditorKind& kind, KX_ID id,
                                                           double targetLength, CWnd* parent)
    : MIRU_EditorBase(kind.editor, id, parent), m_truss(kind), m_targetLength(targetLength) {
    if (IsNewObject()) {
        const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
        // The kind's own defaults (the beam classes override them).
        if (MIRU_ObjPtr<MIRU_TrussBeam> beam(GetObjectID()); beam.Ptr()) {
            // A negative length means that no target was given; 0 and above count as one. Only in
            // that second case does m_hasTargetLength become true, which later shows the target
            // controls and makes CheckBeforeSave compare the lengths.
            if (targetLength < 0.0) {
                beam->SetDefaults();
            } else {
                beam->SetDefaultsForLength(targetLength);
                m_hasTargetLength = true;
            }
        }
        m_defaultSections = NewSectionsSince(before);
    }
    // Done for new and existing beams alike, and after the defaults, so that the ledger knows the
    // programs the beam has when editing begins.
    m_ledger.Note(GetObjectID());
}

template <class Params> MIRU_Dlg_TrussBeamEditor<Params>::~MIRU_Dlg_TrussBeamEditor() {
    m_arrayColModify.reset();
    // Covers a new beam whose dialog goes away without having ended through OK or Cancel. Existing
    // beams need no removal, and after a regular end the work is already done.
    if (!IsNewObject() || HasEnded()) return;
    // In a destructor this virtual call reaches the version of this class, not one overridden
    // further down. A derived editor that creates more objects has to remove them itself.
    DestroyCreated();
    m_ledger.Close(KX_ID());
}

// The control ids come from the kind, not from constants, so one class serves dialog templates
// with different ids.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, m_truss.ids.grid, m_grid);
    DDX_Control(dx, m_truss.ids.edgeType, EdgeTypeCombo());
    DDX_Control(dx, m_truss.ids.programs, m_programList);
}

template <class Params> BOOL MIRU_Dlg_TrussBeamEditor<Params>::OnInitDialog() {
    // The shell binds the controls, loads the object and draws the preview with a camera reset.
    if (!MIRU_EditorBase::OnInitDialog()) return FALSE;
    InitProgramPanel({.toggleId = m_truss.ids.programToggle, .panelId = m_truss.ids.programPanel,
                      .parametersId = m_truss.ids.parameters, .gridAreaId = m_truss.ids.gridArea,
                      .hiddenMargin = kHiddenMargin});
    return TRUE;
}

// --- controls <-> values -----------------------------------------------------------------------------------

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::SetUpControls() {
    const MIRU_TrussEditorIds& ids = m_truss.ids;
    // LoadFromObject tests this flag. It runs again at each reset, when the combo items and image
    // lists must not be built a second time.
    m_controlsSetUp = true;
    // Only a new beam without a target length hides the target controls; an existing beam shows
    // them too.
    const int shown = IsNewObject() && !m_hasTargetLength ? SW_HIDE : SW_SHOW;
    for (int id : {ids.targetLabel, ids.target})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(ids.shrinkSpin))) spin->SetRange(0, 100);
    // The total and the target are for display only. The two row commands start disabled as well,
    // since no panel row is selected yet.
    for (int id : {ids.total, ids.target, ids.insertRow, ids.deleteRow})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
    CComboBox& combo = EdgeTypeCombo();
    combo.ResetContent();
    // The item strings are the indices; the combo draws each item's own text and shape ("类型1" ..).
    for (const wchar_t* item : {L"0", L"1", L"2"})
        combo.AddString(item);
    CheckDlgButton(ids.frontBackReverse, BST_UNCHECKED);
    SetUpKindControls();

    m_imageWidth = 20.0;
    m_webBitmapIds.clear();
    for (int id = 116; id <= 123; ++id)
        m_webBitmapIds.push_back(id);
    m_insideWebBitmapIds = m_truss.insideWebBitmapIds;
    // Builds both image lists in the same way: Create takes the first bitmap and the loop adds the
    // others from index 1. An image's index is therefore the position of its bitmap id in the
    // vector, as long as the bitmaps load. The first vector holds the eight ids 116 to 123.
    for (auto [list, bitmaps] :
         {std::pair{&m_webImages, &m_webBitmapIds}, std::pair{&m_insideWebImages, &m_insideWebBitmapIds}}) {
        // A kind without inside-web bitmaps leaves that image list uncreated; front() on the empty
        // vector would be undefined.
        if (bitmaps->empty()) continue;
        list->Create(static_cast<UINT>(bitmaps->front()), static_cast<int>(m_imageWidth), 0, kWhite);
        for (std::size_t i = 1; i < bitmaps->size(); ++i) {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(static_cast<UINT>((*bitmaps)[i]))) list->Add(&bitmap, kWhite);
            // The image list has copied the bitmap by now, so the bitmap can be released before
            // the next one is loaded.
            bitmap.DeleteObject();
        }
    }
    m_grid.SetColumnImageLists(
        {{kColVertWeb, &m_webImages}, {kColHoriWeb, &m_webImages}, {kColInsideWeb, &m_insideWebImages}});
    m_grid.SetGridBkColor(kWhite);
    m_grid.EnableDragAndDrop(FALSE);
    if (CGridCellBase* cell = m_grid.GetDefaultCell(FALSE, FALSE)) cell->SetBackClr(kCellBackground);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetFixedColumnSelection(FALSE);
    m_grid.SetEndEditNotify(TRUE);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::LoadFromObject() {
    if (!m_controlsSetUp) SetUpControls();
    double length = 0.0;
    // When the values cannot be loaded, the controls and the remembered name stay as they are.
    if (!LoadValues(length)) return;
    if (!IsNewObject()) RememberOpeningName(m_params.name);
    ShowParams();
    // Must follow ShowParams, whose last step writes the computed length into the same control;
    // here the length loaded with the beam replaces it.
    SetDlgItemText(m_truss.ids.total, Format(L"%.1f", length));
    SetDlgItemText(m_truss.ids.target, Format(L"%.1f", length));
    UpdateData(FALSE);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::ShowParams() {
    // The boxes the edits' handlers read come first.
    ShowBoxes();
    // The values are copied first: each text raises its change handler, which reads the edits back.
    const Params shown = m_params;
    ShowEdits(shown);
    // Undoes what the change handlers did meanwhile. Setting the width, for example, makes a
    // handler run ReadFields while the height edit still holds the old text, and that old height
    // lands in m_params.
    m_params = shown;
    FillProgramList();
    FillPanelGrid();
    ShowTotalLength();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::ShowBoxes() {
    const MIRU_TrussEditorIds& ids = m_truss.ids;
    CheckDlgButton(ids.symmetric, m_params.symmetric ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(ids.frontBackReverse, m_params.frontBackReverse ? BST_CHECKED : BST_UNCHECKED);
    ShowKindFields();
}

// The argument must be a copy and not m_params itself, because the handlers raised by these texts
// overwrite m_params halfway through.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::ShowEdits(const Params& shown) {
    const MIRU_TrussEditorIds& ids = m_truss.ids;
    SetItemText(ids.name, shown.name);
    EdgeTypeCombo().SetCurSel(shown.edgeTypeIndex);
    // The check box has no value of its own in the parameters: it is derived from the count, so a
    // count of 0 shows it cleared and a count of 2 shows it set.
    SetCheckAndEnable(ids.edgeShrink, shown.shrinkNum > 0, {ids.shrinkNum, ids.edgeWidth});
    SetDlgItemText(ids.width, Format(L"%.0f", shown.width));
    SetDlgItemText(ids.height, Format(L"%.0f", shown.height));
    SetDlgItemText(ids.leftOffset, Format(L"%.0f", shown.leftOffset));
    SetDlgItemText(ids.rightOffset, Format(L"%.0f", shown.rightOffset));
    SetDlgItemText(ids.shrinkNum, FormatInt(shown.shrinkNum));
    SetDlgItemText(ids.edgeWidth, Format(L"%.0f", shown.edgeWidth));
}

// Takes the controls as the current truth and copies them into m_params. Functions that use the
// parameters call it first. The panel grid is not included; that needs ReadPanelGrid.
template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::ReadFields() {
    const MIRU_TrussEditorIds& ids = m_truss.ids;
    m_params.name = ItemText(ids.name);
    m_params.edgeTypeIndex = EdgeTypeCombo().GetCurSel();
    m_params.width = GetBeamWidth();
    m_params.height = GetBeamHeight();
    m_params.leftOffset = GetLeftOffset();
    m_params.rightOffset = GetRightOffset();
    m_params.shrinkNum = GetEdgeShrinkNum();
    m_params.edgeWidth = GetEdgeWidth();
    m_params.symmetric = IsItemChecked(ids.symmetric);
    m_params.frontBackReverse = IsItemChecked(ids.frontBackReverse);
    ReadKindFields();
}

template <class Params> double MIRU_Dlg_TrussBeamEditor<Params>::GetBeamWidth() const {
    return EditNumber(*this, m_truss.ids.width);
}
template <class Params> double MIRU_Dlg_TrussBeamEditor<Params>::GetBeamHeight() const {
    return EditNumber(*this, m_truss.ids.height);
}
template <class Params> double MIRU_Dlg_TrussBeamEditor<Params>::GetLeftOffset() const {
    return EditNumber(*this, m_truss.ids.leftOffset);
}
template <class Params> double MIRU_Dlg_TrussBeamEditor<Params>::GetRightOffset() const {
    return EditNumber(*this, m_truss.ids.rightOffset);
}
template <class Params> double MIRU_Dlg_TrussBeamEditor<Params>::GetEdgeWidth() const {
    return EditNumber(*this, m_truss.ids.edgeWidth);
}

template <class Params> int MIRU_Dlg_TrussBeamEditor<Params>::GetEdgeShrinkNum() const {
    CString text;
    GetDlgItemText(m_truss.ids.shrinkNum, text);
    // A text that is no whole number reads as -1, which no beam takes: OK refuses it.
    int count = -1;
    return ReadTypedInteger(text, count) ? count : -1;
}

// Not const, because it refreshes m_params from the controls before computing. Callers must expect
// values set only in m_params to be replaced by what the edits show.
template <class Params> double MIRU_Dlg_TrussBeamEditor<Params>::GetTotalLength() {
    ReadFields();
    return m_params.GetTotalLength();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::ShowTotalLength() {
    SetDlgItemText(m_truss.ids.total, Format(L"%.1f", GetTotalLength()));
}

// --- parameter edits -------------------------------------------------------------------------------------

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnDimensionChanged() {
    ShowTotalLength();
    UpdatePreview(false);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnEdgeShrinkNumChanged() {
    ReadFields();
    const int count = static_cast<int>(m_params.nodes.size());
    const int symmetric = m_truss.ids.symmetric;
    // The limit depends on the symmetric box: with nine nodes it is 8 when the box is checked and
    // 4 otherwise, by integer division. A kind whose dialog lacks the box gets the second limit. A
    // count of -1, from an unreadable text, raises no warning here while there are nodes.
    const int limit = GetDlgItem(symmetric) && IsItemChecked(symmetric) ? count - 1 : count / 2;
    if (GetEdgeShrinkNum() <= limit) {
        UpdatePreview(false);
        return;
    }
    if (MessageBox(L"收缩节数不能超过梁总节数的一半!", L"警告", MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        UpdatePreview(false);
}

// --- preview and wind ------------------------------------------------------------------------------------

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::UpdatePreview(bool resetCamera) {
    // Change handlers can call this while the dialog is still being filled, so nothing is drawn
    // until the preview reports itself ready.
    if (PreviewReady() != 1) return;
    if (resetCamera) {
        MIRU_EditorBase::RedrawPreview();
        return;
    }
    // Redraws the content alone and leaves the camera as the user set it, which is why ordinary
    // edits pass false. The old drawing has to be cleared first, and the new one goes between the
    // begin and end calls.
    libP4K::Clear();
    libP4K::EditBgn();
    DrawPreview();
    libP4K::EditEnd();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::DrawPreview() {
    // Reads the controls itself, so the drawing follows the edits no matter who asks for it.
    ReadFields();
    DrawKindPreview();
}

template <class Params> TrussBeamLoadWind MIRU_Dlg_TrussBeamEditor<Params>::CalcWindLoadReference() {
    ReadFields();
    // The overload is chosen by the type of Params, one for each kind of beam.
    return miru::truss::CalcWindLoadReference(m_params);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnWindLoad() {
    // Computed first, so that the reference belongs to the dimensions now in the edits and not to
    // those last saved.
    const TrussBeamLoadWind reference = CalcWindLoadReference();
    MIRU_EditTrussBeamWind(m_params.loadWind, reference);
}

// --- programs --------------------------------------------------------------------------------------------

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::FillProgramList() {
    m_programList.ResetContent();
    for (const std::string& name : m_params.ProgramNames())
        m_programList.AddString(Wide(name));
    // Selecting by code sends no selection message, so OnProgramSelChanged does not run. The
    // callers fill the panel grid themselves.
    if (m_programList.GetCount() > 0) m_programList.SetCurSel(0);
}

template <class Params> std::string MIRU_Dlg_TrussBeamEditor<Params>::SelectedProgram() const {
    const int index = m_programList.GetCurSel();
    // No selection gives index -1 and an empty name, which the program commands treat as no
    // program.
    if (index < 0) return {};
    CString text;
    m_programList.GetText(index, text);
    return CStringToStdString(text);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnProgramSelChanged() {
    // The program is selected in the parameters before the grid is filled, since the grid shows
    // the nodes of the selected one. An empty list passes an empty name.
    m_params.SelectProgram(m_programList.GetCount() > 0 ? SelectedProgram() : std::string());
    FillPanelGrid();
    UpdatePreview(false);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnAddProgram() {
    // The grid goes into the parameters first; otherwise the new program would miss cells changed
    // since the last read.
    ReadPanelGrid();
    const std::string name = miru::programs::Add(m_params.programs, m_params.BuildNodesFromGrid());
    m_programList.ResetContent();
    for (const std::string& listed : m_params.ProgramNames())
        m_programList.AddString(Wide(listed));
    // The new program may stand anywhere in the list, so it is found by its exact name, searching
    // from the top. The grid already shows its nodes and is not filled again.
    m_programList.SetCurSel(m_programList.FindStringExact(-1, Wide(name)));
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnModifyProgram() {
    const std::string name = m_programList.GetCount() > 0 ? SelectedProgram() : std::string();
    // Read before the test for an empty name, so the changes in the grid reach the parameters even
    // when there is no program to store them in.
    ReadPanelGrid();
    // An empty name stores nothing (there is no program to store into).
    if (name.empty()) return;
    miru::programs::Store(m_params.programs, name, m_params.BuildNodesFromGrid());
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnDeleteProgram() {
    const std::string name = SelectedProgram();
    if (name.empty()) return;
    // A program that a hang-line program of this beam still refers to must stay, so this is asked
    // before anything is removed.
    if (MIRU_HangLineProgramMgr::Instance()->IsMemberProgramUsed(GetObjectID(), name)) {
        Warn(L"改挂线方案已使用，不允许删除！");
        return;
    }
    if (!miru::programs::Delete(m_params.programs, name)) return;
    m_programList.ResetContent();
    for (const std::string& listed : m_params.ProgramNames())
        m_programList.AddString(Wide(listed));
    const int count = m_programList.GetCount();
    // The last remaining program becomes the selected one: with three left, that is index 2. As
    // this sends no message, the handler is called directly to show its nodes; with none left it
    // selects the empty name.
    m_programList.SetCurSel(count > 0 ? count - 1 : 0);
    OnProgramSelChanged();
}

// --- reset, sections, panel ------------------------------------------------------------------------------

template <class Params>
void MIRU_Dlg_TrussBeamEditor<Params>::NoteDefaultsSince(const std::vector<KX_ID>& sectionsBefore) {
    // Appends instead of replacing, because the sections made by earlier defaults still exist and
    // have to be removed too if the beam is given up.
    for (const KX_ID& made : NewSectionsSince(sectionsBefore))
        m_defaultSections.push_back(made);
    // The programs of the earlier defaults are no longer listed; the ledger takes them back at the end.
    m_ledger.Note(GetObjectID());
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnReset() {
    // A new beam gets its defaults afresh. For an existing one this block is skipped, and the
    // reset only loads the stored values again, dropping what was changed in the dialog.
    if (IsNewObject()) {
        // Only a beam of the kind takes its defaults.
        if (!GetObjectID().IsExactly(m_truss.editor.objectClass())) return;
        MIRU_ObjPtr<MIRU_TrussBeam> beam(GetObjectID());
        if (!beam.Ptr()) return;
        // Taken anew at each reset, so that only the sections of this call are added to the list.
        const std::vector<KX_ID> before = MIRU_SectionMgr::Instance()->GetSectionIDs();
        beam->SetDefaults();
        NoteDefaultsSince(before);
    }
    LoadFromObject();
    UpdatePreview(false);
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnSectionInfo() {
    // The grid is read before the section dialog opens, so the sections passed to it go with the
    // panels as they are now shown.
    ReadPanelGrid();
    std::vector<CString> headings;
    for (const wchar_t* heading : m_truss.sectionHeadings)
        headings.emplace_back(heading);
    MIRU_Dlg_TrussBeamSectionAssign dialog(m_truss.sectionTitle, m_params.upChordSec, m_params.downChordSec,
                                           m_params.horiPoleSec, m_params.vertPoleSec, m_params.horiWebSec,
                                           m_params.vertWebSec, m_params.insideWebSec, headings, nullptr);
    // Only a confirmed choice replaces the sections; the dialog keeps what it was not given.
    if (RunNested(dialog, true) != IDOK) return;
    dialog.GetResult(m_params.upChordSec, m_params.downChordSec, m_params.horiPoleSec, m_params.vertPoleSec,
                     m_params.horiWebSec, m_params.vertWebSec, m_params.insideWebSec);
}

// --- templates, OK, Cancel -------------------------------------------------------------------------------

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnImportTemplate() {
    OnImport();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnExportTemplate() {
    // The file holds what the grid shows; the grid is read also when the file dialog is then cancelled.
    ReadPanelGrid();
    OnExport();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::WriteTemplate(Json::Value& value) {
    // Covers the fields only. The panel grid has already been read in OnExportTemplate, before the
    // file dialog.
    ReadFields();
    value = WriteKindTemplate();
}

template <class Params> bool MIRU_Dlg_TrussBeamEditor<Params>::ReadTemplate(const Json::Value& value) {
    ReadFields();
    // Starts from the current values, so a value that the template does not set keeps what the
    // dialog shows. Reading into a copy also means that a template that fails leaves m_params and
    // the controls without any of its values.
    Params read = m_params;
    double fileLength = 0.0;
    if (!ReadKindTemplate(value, read, fileLength)) return false;
    // The name, the edge type and the edits first: their change handlers run while the editor still holds
    // its nodes and boxes of before the import, so the shrink check may warn during an import. Then the
    // boxes, the programs and the grid; the computed length shows the file's length.
    ShowEdits(read);
    // Put back after ShowEdits for the same reason as in ShowParams: the change handlers have
    // written partly old values into m_params.
    m_params = read;
    ShowBoxes();
    FillProgramList();
    FillPanelGrid();
    SetDlgItemText(m_truss.ids.total, Format(L"%.1f", fileLength));
    UpdatePreview(false);
    return true;
}

// Brings m_params fully up to date, fits a new beam to its target length and only then tests the
// values, so that the test sees the adjusted ones. False keeps the dialog open.
template <class Params> bool MIRU_Dlg_TrussBeamEditor<Params>::CheckBeforeSave() {
    ReadFields();
    ReadPanelGrid();
    // Only a beam created for a given length is held to it; a later edit may change the length
    // freely.
    if (IsNewObject() && m_hasTargetLength) {
        CString text;
        GetDlgItemText(m_truss.ids.target, text);
        double target = 0.0;
        if (!ReadTypedNumber(text, target)) {
            Warn(L"参数不正确，请更改！");
            return false;
        }
        // After a successful adjustment the grid is filled again to show the adjusted panels.
        // Otherwise the user decides: OK goes on with the length as defined, and any other answer
        // returns to the dialog.
        if (m_params.AdjustToTarget(target)) {
            FillPanelGrid();
        } else if (MessageBox(L"定义的梁长与目标长度不一致(容差1mm)，是否创建梁？", L"警告",
                              MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) {
            return false;
        }
    }
    // The beam refuses some values (a width of 0, a length of 0, a list without sections, ...): the dialog
    // stays open instead of saving some values and keeping others.
    if (!m_params.IsAcceptable()) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::SaveToObject() {
    // Only the fields of the kind are read again; the common fields and the panels are expected in
    // m_params from CheckBeforeSave.
    ReadKindFields();
    if (!SaveValues()) return;
    // Noted after the save and before closing, so that the ledger also knows the programs the save
    // has given the beam. After a failed save it stays open, and Cancel can still settle it.
    m_ledger.Note(GetObjectID());
    m_ledger.Close(GetObjectID());
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::DestroyCreated() {
    // The beam goes first, so that it no longer counts as a user of its own default sections. A
    // section that something else uses by now is kept. Clearing the list afterwards makes a second
    // call harmless for the sections.
    MIRU_EditorBase::DestroyCreated();
    for (const KX_ID& section : m_defaultSections)
        if (section.IsValid() && !MIRU_GJMgr::Instance()->IsSectionUsed(section))
            MIRU_SectionMgr::Instance()->Delete(section);
    m_defaultSections.clear();
}

template <class Params> void MIRU_Dlg_TrussBeamEditor<Params>::OnCancel() {
    MIRU_EditorBase::OnCancel();
    // A new beam is gone, an edited one lists its programs of the opening again.
    m_ledger.Close(GetObjectID());
}

// The member functions are defined in a source file and not in the header, so each kind of beam
// must be instantiated here, or its editor would not link. This covers the members defined in this
// file; the grid functions need the same where they are defined.
template class MIRU_Dlg_TrussBeamEditor<MIRU_TrussBeamRectangleParams>;
template class MIRU_Dlg_TrussBeamEditor<MIRU_TrussBeamTriangleParams>;
