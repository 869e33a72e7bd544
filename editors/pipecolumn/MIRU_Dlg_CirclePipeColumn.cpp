/*
 * Edits one pipe column through the working copy m_params, which LoadFromObject fills, the
 * controls, section dialog and template import change, and SaveToObject writes to the column.
 * Soil, brace widths and the two switches are bound to their members. Name, shape and vibration
 * are not, and enter m_params through ReadNameAndWind, which the check, the save and the export
 * call first. The preview is drawn from the same params, so handlers that change the geometry end
 * with a redraw.
 */
#include "editors/pipecolumn/MIRU_Dlg_CirclePipeColumn.h"

#include <json/value.h>

#include <vector>

#include "model/MIRU_GJMgr.h"
#include "editors/common/MIRU_Dlg_ChooseGCLR.h"
#include "editors/common/MIRU_TopGCLRChoice.h"
#include "editors/pipecolumn/MIRU_Dlg_CPCSectionAssign.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "platform.h"


namespace {

// Limits only the combo, not the column: a template may bring more segments, and the height list
// still shows them all.
constexpr int kMostSegmentsOffered = 5;

// The class and the factory are given as function addresses, so neither is called while this
// constant is set up.
const MIRU_EditorKind kPipeColumnKind{
    IDD_MIRU_CIRCLEPIPECOLUMN,
    &MIRU_CirclePipeColumn::RTTI,
    &MIRU_CreateInDocument<MIRU_CirclePipeColumn>,
    L"圆管柱",
    IDC_CPC_NAME,
    IDC_CPC_PREVIEW_FRAME,
    3,
    L"(miru_cpc.config)",
    L"*.miru_cpc.config",
};

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_CirclePipeColumn, MIRU_EditorBase)
    ON_CBN_SELCHANGE(IDC_CPC_SEGMENTS, &MIRU_Dlg_CirclePipeColumn::OnSegmentCountChange)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_CPC_HEIGHTS, &MIRU_Dlg_CirclePipeColumn::OnHeightEdited)
    ON_CBN_SELCHANGE(IDC_CPC_GCLR, &MIRU_Dlg_CirclePipeColumn::OnGCLRChange)
    ON_BN_CLICKED(IDC_CPC_ADDGCLR, &MIRU_Dlg_CirclePipeColumn::OnAddGCLR)
    ON_BN_CLICKED(IDC_CPC_SECTIONS, &MIRU_Dlg_CirclePipeColumn::OnSections)
    ON_BN_CLICKED(IDC_CPC_RESET, &MIRU_Dlg_CirclePipeColumn::OnReset)
    ON_BN_CLICKED(IDC_CPC_IMPORT, &MIRU_Dlg_CirclePipeColumn::OnImport)
    ON_BN_CLICKED(IDC_CPC_EXPORT, &MIRU_Dlg_CirclePipeColumn::OnExport)
    ON_BN_CLICKED(IDC_CPC_OK, &MIRU_Dlg_CirclePipeColumn::OnOK)
    ON_BN_CLICKED(IDC_CPC_CANCEL, &MIRU_Dlg_CirclePipeColumn::OnCancel)
END_MESSAGE_MAP()

MIRU_Dlg_CirclePipeColumn::MIRU_Dlg_CirclePipeColumn(KX_ID id, CWnd* parent)
    : MIRU_EditorBase(kPipeColumnKind, id, parent) {
    // The bindings refer to the members of m_params itself. Code that works on a copy, such as
    // next in ReadTemplate, has to assign it back to m_params before the bound values change.
    BindFields({
        MIRU_FieldBinding::Number(IDC_CPC_SOIL, m_params.soil),
        MIRU_FieldBinding::Number(IDC_CPC_BRACETOP, m_params.braceTop),
        MIRU_FieldBinding::Number(IDC_CPC_BRACEBOTTOM, m_params.braceBottom),
        MIRU_FieldBinding::Flag(IDC_CPC_HASBRACE, m_params.hasBrace, {IDC_CPC_BRACETOP, IDC_CPC_BRACEBOTTOM}),
        MIRU_FieldBinding::Flag(IDC_CPC_HASGCLR, m_params.hasExtra, {IDC_CPC_GCLR, IDC_CPC_ADDGCLR}),
    });
    // A starting value only: LoadFromObject replaces the whole of m_params, including the sections
    // taken below, with what the column holds.
    m_params.hasBrace = true;
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(GetObjectID());
    if (column.Ptr()) {
        m_params.columnSec = column->GetColumnSec();
        m_params.braceSec = column->GetBraceSec();
        m_params.strutSecs = column->GetBeamSecSub();
    }
}

void MIRU_Dlg_CirclePipeColumn::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_CPC_HEIGHTS, m_heights);
    DDX_Control(dx, IDC_CPC_GCLR, m_gclrCombo);
}

bool MIRU_Dlg_CirclePipeColumn::NamesPipeColumn() const {
    return MIRU_ObjPtr<MIRU_CirclePipeColumn>(GetObjectID()).Ptr() != nullptr;
}

void MIRU_Dlg_CirclePipeColumn::ReadNameAndWind() {
    m_params.name = ItemText(IDC_CPC_NAME);
    m_params.shape = ItemNumber(IDC_CPC_SHAPE);
    m_params.vibration = ItemNumber(IDC_CPC_VIBRATION);
}

void MIRU_Dlg_CirclePipeColumn::LoadFromObject() {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(GetObjectID());
    if (!column.Ptr()) return;
    m_params = MIRU_CirclePipeColumnParams::FromObject(*column.Ptr());
    // The columns are laid out before ShowValues fills the rows.
    m_heights.ResetColumns();
    FillGCLRCombo();
    if (!IsNewObject()) RememberOpeningName(m_params.name);
    ShowValues();
}

void MIRU_Dlg_CirclePipeColumn::ShowHeights() {
    CComboBox* segments = static_cast<CComboBox*>(GetDlgItem(IDC_CPC_SEGMENTS));
    if (segments) {
        segments->ResetContent();
        // Count n sits at index n - 1, so three heights select index 2; an empty height list gives
        // -1, which selects nothing.
        for (int n = 1; n <= kMostSegmentsOffered; ++n) segments->AddString(Wide(strFmt("%d", n)));
        // More segments than offered (from a template) leave the count unselected.
        segments->SetCurSel(static_cast<int>(m_params.heights.size()) - 1);
    }
    m_heights.FillRows(m_params.heights);
}

void MIRU_Dlg_CirclePipeColumn::ShowValues() {
    // The bound edits write back into m_params while they are being filled, so the values are
    // shown from a copy that cannot change midway. A soil depth of 1200.4 is shown as 1200, and
    // m_params.soil then becomes 1200 as well.
    const MIRU_CirclePipeColumnParams shown = m_params;
    ShowHeights();
    SetItemText(IDC_CPC_NAME, shown.name);
    // Vibration and shape are not bound, but ReadNameAndWind later takes them from the text, so
    // two decimals are what survives: 1.234 is shown, and afterwards saved, as 1.23.
    SetItemText(IDC_CPC_VIBRATION, strFmt("%.2f", shown.vibration));
    SetItemText(IDC_CPC_SHAPE, strFmt("%.2f", shown.shape));
    // Being bound, these edits store what they show, in whole millimetres.
    SetItemText(IDC_CPC_SOIL, strFmt("%.0f", shown.soil));
    SetItemText(IDC_CPC_BRACETOP, strFmt("%.0f", shown.braceTop));
    SetItemText(IDC_CPC_BRACEBOTTOM, strFmt("%.0f", shown.braceBottom));
    ShowFlag(IDC_CPC_HASBRACE, shown.hasBrace);
    ShowFlag(IDC_CPC_HASGCLR, shown.hasExtra);
}

void MIRU_Dlg_CirclePipeColumn::FillGCLRCombo() { MIRU_FillTopGCLRCombo(m_gclrCombo, m_params.gclr); }

void MIRU_Dlg_CirclePipeColumn::SaveToObject() {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(GetObjectID());
    if (!column.Ptr()) return;
    // Read again here, so that the save does not depend on CheckBeforeSave having run just before.
    ReadNameAndWind();
    m_params.SaveToObject(*column.Ptr());
}

bool MIRU_Dlg_CirclePipeColumn::CheckBeforeSave() {
    // What the column's setters would refuse is refused here, before anything is written, so that OK never
    // closes over a value that was not taken. The brace widths count only with the brace on.
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(GetObjectID());
    // Without a column there is nothing to refuse, and SaveToObject writes nothing in that case
    // either.
    if (!column.Ptr()) return true;
    ReadNameAndWind();
    // Refuses an infinite or not-a-number value in either of the two before the column's own
    // checks run.
    if (!miru::IsFiniteValue(LoadWindPair{m_params.shape, m_params.vibration})) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    if (!column->CheckLengthZs(m_params.heights)) {
        Warn(L"段高度不正确，请更改！");
        return false;
    }
    const bool widths = !m_params.hasBrace ||
                        (column->CheckLengthYB(m_params.braceBottom) && column->CheckLengthYT(m_params.braceTop));
    if (!column->CheckLengthSoil(m_params.soil) || !widths) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

void MIRU_Dlg_CirclePipeColumn::DrawPreview() {
    if (!NamesPipeColumn()) return;
    // Whether the ground-wire column is drawn follows the check box as it stands on screen; the
    // dimensions and the ground-wire id come from m_params.
    m_params.DrawPreview(IsItemChecked(IDC_CPC_HASGCLR));
}

// Empties the fields that a restore might be unable to set back. If the column had no strut
// sections when it was stored, the reader refuses the empty list, and without this clearing the
// edited sections would remain. An object of another class is left untouched.
void MIRU_Dlg_CirclePipeColumn::PrepareRestore(KX_Object& object) {
    auto* column = dynamic_cast<MIRU_CirclePipeColumn*>(&object);
    if (!column) return;
    // The readers refuse empty lists and invalid ids, which a column may have had.
    column->ClearLengthZs();
    column->ClearBeamSecSub();
    column->ClearGCLR();
    column->ClearColumnSec();
    column->ClearBraceSec();
}

// --- handlers -------------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeColumn::OnSegmentCountChange() {
    CComboBox* segments = static_cast<CComboBox*>(GetDlgItem(IDC_CPC_SEGMENTS));
    // A value of -1 covers both a missing combo and one with no selection, and either leaves the
    // segments alone.
    const int selected = segments ? segments->GetCurSel() : -1;
    if (selected < 0) return;
    // The new count is tried on a copy, so m_params stays unchanged when the id names no pipe
    // column. Index 2 stands for three segments.
    MIRU_CirclePipeColumnParams next = m_params;
    next.SetSegmentCount(selected + 1);
    m_heights.FillRows(next.heights);
    if (NamesPipeColumn()) {
        // Heights are taken back from the list, so m_params holds what the user sees. The strut
        // sections must change in the same step, because their number depends on the number of
        // segments.
        m_params.heights = m_heights.ColumnValues();
        m_params.strutSecs = next.strutSecs;
    }
    RedrawPreview();
}

void MIRU_Dlg_CirclePipeColumn::OnHeightEdited(NMHDR*, LRESULT* result) {
    m_params.heights = m_heights.ColumnValues();
    RedrawPreview();
    // For this notification, zero means that the list view does not set the label from the edit
    // box itself.
    if (result) *result = 0;
}

void MIRU_Dlg_CirclePipeColumn::OnGCLRChange() {
    const int selected = m_gclrCombo.GetCurSel();
    if (selected >= 0) {
        CString text;
        m_gclrCombo.GetLBText(selected, text);
        const KX_ID found = MIRU_FindTopGCLRByName(CStringToStdString(text));
        // A name that is not found keeps the previous ground-wire column instead of clearing it.
        if (found.IsValid()) m_params.gclr = found;
    }
    RedrawPreview();
}

void MIRU_Dlg_CirclePipeColumn::OnAddGCLR() {
    MIRU_Dlg_ChooseGCLR chooser(nullptr);
    const INT_PTR kind = RunNested(chooser, false);
    // Stays invalid when the chooser is cancelled or the nested editor makes nothing; the combo
    // and the current choice are then left as they were.
    KX_ID created;
    if (kind == kChoosePipeGCLR || kind == kChooseLatticeGCLR) created = MIRU_RunNewTopGCLREditor(static_cast<int>(kind));
    RestorePreview();
    if (created.IsValid()) {
        MIRU_GJMgr::Instance()->AddUnique(created);
        // Set before the refill, because FillGCLRCombo hands this id on together with the combo.
        m_params.gclr = created;
        FillGCLRCombo();
    }
    RedrawPreview();
}

void MIRU_Dlg_CirclePipeColumn::OnSections() {
    // The dialog works on copies of the ids, so cancelling it leaves the working sections
    // untouched, and GetResult replaces all three together.
    MIRU_Dlg_CPCSectionAssign dialog(m_params.columnSec, m_params.braceSec, m_params.strutSecs, nullptr);
    // Only an accepted choice changes the working sections; the preview shows no sections.
    if (RunNested(dialog, false) == IDOK) dialog.GetResult(m_params.columnSec, m_params.braceSec, m_params.strutSecs);
}

void MIRU_Dlg_CirclePipeColumn::OnReset() {
    MIRU_ObjPtr<MIRU_CirclePipeColumn> column(GetObjectID());
    if (column.Ptr()) {
        // A new column takes its defaults again; an edited one goes back to what is stored.
        if (IsNewObject()) column->OnCreatePost();
        // Both cases reload through the column, which discards every working change, including
        // sections and the ground-wire choice that were not saved.
        LoadFromObject();
    }
    RedrawPreview();
}

// --- template file --------------------------------------------------------------------------------------

void MIRU_Dlg_CirclePipeColumn::WriteTemplate(Json::Value& value) {
    // Only the name and the two wind values enter m_params here; the other controls are read into
    // a copy, so an export does not alter the rest of the working values.
    ReadNameAndWind();
    // What the controls show: the heights of the list, the sizes and switches of their controls.
    MIRU_CirclePipeColumnParams shown = m_params;
    shown.heights = m_heights.ColumnValues();
    shown.soil = ItemNumber(IDC_CPC_SOIL);
    shown.braceTop = ItemNumber(IDC_CPC_BRACETOP);
    shown.braceBottom = ItemNumber(IDC_CPC_BRACEBOTTOM);
    shown.hasBrace = IsItemChecked(IDC_CPC_HASBRACE);
    shown.hasExtra = IsItemChecked(IDC_CPC_HASGCLR);
    shown.WriteTemplate(value);
}

bool MIRU_Dlg_CirclePipeColumn::ReadTemplate(const Json::Value& value) {
    // Reading into a copy leaves m_params and the controls untouched when the file is refused. The
    // copy starts from m_params because a template carries no ground-wire id: the present choice
    // stays, while the switch for it comes from the file.
    MIRU_CirclePipeColumnParams next = m_params;
    if (!next.ReadTemplate(value)) return false;
    // Assigned before ShowHeights, which reads the segment count and heights from m_params and not
    // from next.
    m_params = next;
    ShowHeights();
    // The controls are filled from next, which the write-back of the bound edits cannot change,
    // for the same reason that ShowValues uses a copy.
    SetItemText(IDC_CPC_NAME, next.name);
    // Being bound, the edits put the values back into the working members.
    SetItemText(IDC_CPC_SOIL, qToAStr(next.soil));
    SetItemText(IDC_CPC_BRACETOP, qToAStr(next.braceTop));
    SetItemText(IDC_CPC_BRACEBOTTOM, qToAStr(next.braceBottom));
    SetItemText(IDC_CPC_VIBRATION, strFmt("%.2f", next.vibration));
    SetItemText(IDC_CPC_SHAPE, strFmt("%.2f", next.shape));
    ShowFlag(IDC_CPC_HASBRACE, next.hasBrace);
    ShowFlag(IDC_CPC_HASGCLR, next.hasExtra);
    RedrawPreview();
    return true;
}
