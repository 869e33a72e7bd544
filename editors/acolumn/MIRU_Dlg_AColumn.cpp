/*
 * Edits one A-frame column through a working copy, m_params, so the column itself is written only
 * on saving or when a new one is reset. LoadFromObject fills the copy and the controls; bound
 * edits and switches then write into it directly, and the handlers keep heights, sections,
 * ground-wire column and fire wall in step. CheckBeforeSave vets the copy before SaveToObject
 * writes it. Name, shape and vibration are not bound, so ReadNameAndWind must fetch them before
 * the copy is checked, saved or exported. Both combos hold names only, which the handlers turn
 * back into ids.
 */
#include "editors/acolumn/MIRU_Dlg_AColumn.h"

#include <json/value.h>

#include <vector>

#include "editors/acolumn/MIRU_Dlg_AColumnSectionAssign.h"
#include "editors/common/MIRU_Dlg_ChooseGCLR.h"
#include "editors/common/MIRU_TopGCLRChoice.h"
#include "editors/firewall/MIRU_Dlg_FireWall_RC.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GJMgr.h"
#include "platform.h"

namespace {

// Limits only what the segment combo offers; the heights list itself may be longer.
constexpr int kMostSegmentsOffered = 5;

const MIRU_EditorKind kAColumnKind{
    IDD_MIRU_ACOLUMN,
    &MIRU_AColumn::RTTI,
    &MIRU_CreateInDocument<MIRU_AColumn>,
    L"人字柱",
    IDC_AC_NAME,
    IDC_AC_PREVIEW_FRAME,
    3,
    L"(miru_ac.config)",
    L"*.miru_ac.config",
};

CString Wide(const std::string& text) {
    return CString(AStrToWStr(text).c_str());
}

// The flag picks both the class asked for and the filter's last argument: true asks for
// MIRU_FireWall, false for MIRU_FireWall_RC.
std::vector<KX_ID> ListedWalls(bool derived) {
    std::vector<KX_ID> ids;
    MIRU_GJMgr::Instance()->Filter(ids, derived ? MIRU_FireWall::RTTI() : MIRU_FireWall_RC::RTTI(), derived);
    return ids;
}

} // namespace

// OnImport, OnExport, OnOK and OnCancel are inherited. They need entries here because this
// template gives its buttons ids of its own: OK is 1027 and cancel 1028, not the standard IDOK and
// IDCANCEL.
BEGIN_MESSAGE_MAP(MIRU_Dlg_AColumn, MIRU_EditorBase)
ON_CBN_SELCHANGE(IDC_AC_SEGMENTS, &MIRU_Dlg_AColumn::OnSegmentCountChange)
ON_NOTIFY(LVN_ENDLABELEDIT, IDC_AC_HEIGHTS, &MIRU_Dlg_AColumn::OnHeightEdited)
ON_CBN_SELCHANGE(IDC_AC_GCLR, &MIRU_Dlg_AColumn::OnGCLRChange)
ON_BN_CLICKED(IDC_AC_ADDGCLR, &MIRU_Dlg_AColumn::OnAddGCLR)
ON_CBN_SELCHANGE(IDC_AC_FIREWALL, &MIRU_Dlg_AColumn::OnFireWallChange)
ON_BN_CLICKED(IDC_AC_ADDFIREWALL, &MIRU_Dlg_AColumn::OnAddFireWall)
ON_BN_CLICKED(IDC_AC_SECTIONS, &MIRU_Dlg_AColumn::OnSections)
ON_BN_CLICKED(IDC_AC_RESET, &MIRU_Dlg_AColumn::OnReset)
ON_BN_CLICKED(IDC_AC_IMPORT, &MIRU_Dlg_AColumn::OnImport)
ON_BN_CLICKED(IDC_AC_EXPORT, &MIRU_Dlg_AColumn::OnExport)
ON_BN_CLICKED(IDC_AC_OK, &MIRU_Dlg_AColumn::OnOK)
ON_BN_CLICKED(IDC_AC_CANCEL, &MIRU_Dlg_AColumn::OnCancel)
END_MESSAGE_MAP()

MIRU_Dlg_AColumn::MIRU_Dlg_AColumn(KX_ID id, CWnd* parent) : MIRU_EditorBase(kAColumnKind, id, parent) {
    // The bindings refer to the members of m_params, so the object must stay in place for the life
    // of the dialog. Code that takes over new values assigns to it and never replaces the object.
    // A flag also lists the controls that go with its switch.
    BindFields({
        MIRU_FieldBinding::Number(IDC_AC_TOPWIDTH, m_params.topWidth),
        MIRU_FieldBinding::Number(IDC_AC_ROOTOPENING, m_params.rootOpening),
        MIRU_FieldBinding::Number(IDC_AC_SOIL, m_params.soil),
        MIRU_FieldBinding::Number(IDC_AC_BRACETOP, m_params.braceTop),
        MIRU_FieldBinding::Number(IDC_AC_BRACEBOTTOM, m_params.braceBottom),
        MIRU_FieldBinding::Flag(IDC_AC_HASBRACE, m_params.hasBrace, {IDC_AC_BRACETOP, IDC_AC_BRACEBOTTOM}),
        MIRU_FieldBinding::Flag(IDC_AC_HASGCLR, m_params.hasExtra, {IDC_AC_GCLR, IDC_AC_ADDGCLR}),
    });
    // This and the sections below are only starting values: LoadFromObject later replaces m_params
    // as a whole.
    m_params.hasBrace = true;
    MIRU_ObjPtr<MIRU_AColumn> column(GetObjectID());
    if (column.Ptr()) {
        m_params.columnSec = column->GetColumnSec();
        m_params.braceSec = column->GetBraceSec();
        m_params.mainSecs = column->GetBeamSecMain();
        m_params.subSecs = column->GetBeamSecSub();
    }
}

// Attaches the list and both combos to their windows. LoadFromObject fills these three, so it can
// work only after this exchange has run.
void MIRU_Dlg_AColumn::DoDataExchange(CDataExchange* dx) {
    MIRU_EditorBase::DoDataExchange(dx);
    DDX_Control(dx, IDC_AC_HEIGHTS, m_heights);
    DDX_Control(dx, IDC_AC_GCLR, m_gclrCombo);
    DDX_Control(dx, IDC_AC_FIREWALL, m_wallCombo);
}

// Looks the id up afresh on each call instead of keeping a pointer, so the answer holds for the
// moment of asking.
bool MIRU_Dlg_AColumn::NamesAColumn() const {
    return MIRU_ObjPtr<MIRU_AColumn>(GetObjectID()).Ptr() != nullptr;
}

// Takes the three unbound values from their controls. Until this runs, m_params still has the name
// and wind coefficients of the last load, import or read.
void MIRU_Dlg_AColumn::ReadNameAndWind() {
    m_params.name = ItemText(IDC_AC_NAME);
    m_params.shape = ItemNumber(IDC_AC_SHAPE);
    m_params.vibration = ItemNumber(IDC_AC_VIBRATION);
}

// The order counts: m_params is replaced first, because both combos select their item from it, and
// ShowValues comes last. OnReset runs this again on the open dialog, so each step must also work
// on controls that are already filled.
void MIRU_Dlg_AColumn::LoadFromObject() {
    MIRU_ObjPtr<MIRU_AColumn> column(GetObjectID());
    if (!column.Ptr()) return;
    m_params = MIRU_AColumnParams::FromObject(*column.Ptr());
    m_heights.ResetColumns();
    MIRU_FillTopGCLRCombo(m_gclrCombo, m_params.gclr);
    FillFireWallCombo(false);
    // Only a column that existed before has an opening name to remember.
    if (!IsNewObject()) RememberOpeningName(m_params.name);
    ShowValues();
}

void MIRU_Dlg_AColumn::FillFireWallCombo(bool noneLast) {
    m_wallCombo.ResetContent();
    if (!noneLast) m_wallCombo.AddString(kNoFireWall);
    for (const KX_ID& id : ListedWalls(!noneLast)) {
        // A wall that can't be opened is left out, so an item's position in the combo says nothing
        // about its position in ListedWalls.
        MIRU_ObjPtr<MIRU_GJBase> wall(id);
        if (wall.Ptr()) m_wallCombo.AddString(Wide(wall->GetFrameName()));
    }
    if (noneLast) m_wallCombo.AddString(kNoFireWall);
    MIRU_ObjPtr<MIRU_GJBase> chosen(m_params.fireWall);
    const CString name = chosen.Ptr() ? Wide(chosen->GetFrameName()) : CString(kNoFireWall);
    // The search starts at the top and compares whole names, so the first of two equal names is
    // selected. If the name is not listed, the search gives CB_ERR, which is -1, and SetCurSel
    // then clears the selection.
    m_wallCombo.SetCurSel(m_wallCombo.FindStringExact(-1, name));
}

void MIRU_Dlg_AColumn::ShowHeights() {
    CComboBox* segments = static_cast<CComboBox*>(GetDlgItem(IDC_AC_SEGMENTS));
    if (segments) {
        segments->ResetContent();
        // Item n - 1 stands for n segments: three heights select index 2, which reads "3". An
        // empty list gives -1 and selects nothing.
        for (int n = 1; n <= kMostSegmentsOffered; ++n)
            segments->AddString(Wide(strFmt("%d", n)));
        // More segments than offered (from a template) leave the count unselected.
        segments->SetCurSel(static_cast<int>(m_params.heights.size()) - 1);
    }
    m_heights.FillRows(m_params.heights);
}

void MIRU_Dlg_AColumn::ShowValues() {
    // A copy is needed because filling a bound edit writes into m_params while this method is
    // still running. With a top width of 1234.6 the edit shows "1235" and m_params.topWidth
    // becomes 1235, while the copy keeps the loaded values for the lines that follow.
    const MIRU_AColumnParams shown = m_params;
    ShowHeights();
    SetItemText(IDC_AC_NAME, shown.name);
    // The wind edits are not bound, so the two decimals shown reach m_params only through
    // ReadNameAndWind: 1.234 shows as 1.23 and is read back as 1.23.
    SetItemText(IDC_AC_VIBRATION, strFmt("%.2f", shown.vibration));
    SetItemText(IDC_AC_SHAPE, strFmt("%.2f", shown.shape));
    // Being bound, these edits store what they show, in whole millimetres.
    SetItemText(IDC_AC_TOPWIDTH, strFmt("%.0f", shown.topWidth));
    SetItemText(IDC_AC_ROOTOPENING, strFmt("%.0f", shown.rootOpening));
    SetItemText(IDC_AC_SOIL, strFmt("%.0f", shown.soil));
    SetItemText(IDC_AC_BRACETOP, strFmt("%.0f", shown.braceTop));
    SetItemText(IDC_AC_BRACEBOTTOM, strFmt("%.0f", shown.braceBottom));
    ShowFlag(IDC_AC_HASBRACE, shown.hasBrace);
    ShowFlag(IDC_AC_HASGCLR, shown.hasExtra);
}

void MIRU_Dlg_AColumn::SaveToObject() {
    MIRU_ObjPtr<MIRU_AColumn> column(GetObjectID());
    // Without a column there is nothing to write; CheckBeforeSave passes in that case for the same
    // reason.
    if (!column.Ptr()) return;
    ReadNameAndWind();
    m_params.SaveToObject(*column.Ptr());
}

bool MIRU_Dlg_AColumn::CheckBeforeSave() {
    // What the column's setters would refuse is refused here, before anything is written, so that OK never
    // closes over a value that was not taken. The brace widths count only with the brace on.
    MIRU_ObjPtr<MIRU_AColumn> column(GetObjectID());
    if (!column.Ptr()) return true;
    // Must come before the tests below, since the finite check on the wind pair uses these values.
    ReadNameAndWind();
    // The heights are tested first and have their own message, so the user sees which part to
    // correct; everything after them shares one message.
    if (!column->CheckLengthZs(m_params.heights)) {
        Warn(L"段高度不正确，请更改！");
        return false;
    }
    // True when the brace widths are acceptable or the brace is off. With it off, the widths are
    // not tested at all, so leftover values can't block OK.
    const bool brace = !m_params.hasBrace || (column->CheckLengthYB(m_params.braceBottom) &&
                                              column->CheckLengthYT(m_params.braceTop));
    // Legs that would cross are refused too: the generation would build nothing of such a column.
    const bool crosses = miru::AFrameCrosses(m_params.rootOpening, m_params.topWidth, m_params.hasBrace,
                                             m_params.braceBottom, m_params.braceTop);
    if (!column->CheckLengthSoil(m_params.soil) || !column->CheckLengthXB(m_params.rootOpening) ||
        !column->CheckLengthXT(m_params.topWidth) || !brace || crosses ||
        !miru::IsFiniteValue(LoadWindPair{m_params.shape, m_params.vibration})) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

void MIRU_Dlg_AColumn::DrawPreview() {
    if (!NamesAColumn()) return;
    // The ground-wire switch is read from its control, while the rest is drawn from m_params.
    m_params.DrawPreview(IsItemChecked(IDC_AC_HASGCLR));
}

// Empties the lists and references before earlier values are put back. A column that had no fire
// wall, for example, would otherwise keep one given to it since, because the invalid id is refused
// on reading.
void MIRU_Dlg_AColumn::PrepareRestore(KX_Object& object) {
    auto* column = dynamic_cast<MIRU_AColumn*>(&object);
    if (!column) return;
    // The readers refuse empty lists and invalid ids, which a column may have had.
    column->ClearLengthZs();
    column->ClearBeamSecMain();
    column->ClearBeamSecSub();
    column->ClearGCLR();
    column->ClearFireWall_RC();
    column->ClearColumnSec();
    column->ClearBraceSec();
}

// --- handlers -------------------------------------------------------------------------------------------

void MIRU_Dlg_AColumn::OnSegmentCountChange() {
    CComboBox* segments = static_cast<CComboBox*>(GetDlgItem(IDC_AC_SEGMENTS));
    const int selected = segments ? segments->GetCurSel() : -1;
    // No selection, or no combo, leaves heights and sections as they are.
    if (selected < 0) return;
    // The new count is tried on a copy: index 2 asks for three segments, and the list is filled
    // from the copy's heights. m_params changes only if the id still names a column.
    MIRU_AColumnParams next = m_params;
    next.SetSegmentCount(selected + 1);
    m_heights.FillRows(next.heights);
    if (NamesAColumn()) {
        // Read back from the list instead of copied from next, so the working heights are what the
        // rows show, just as after an edit by hand. The section lists come from the same copy, so
        // that they match the new count.
        m_params.heights = m_heights.ColumnValues();
        m_params.mainSecs = next.mainSecs;
        m_params.subSecs = next.subSecs;
    }
    RedrawPreview();
}

void MIRU_Dlg_AColumn::OnHeightEdited(NMHDR*, LRESULT* result) {
    m_params.heights = m_heights.ColumnValues();
    RedrawPreview();
    // For LVN_ENDLABELEDIT a zero result keeps the list view from storing the edited label itself.
    if (result) *result = 0;
}

void MIRU_Dlg_AColumn::OnGCLRChange() {
    const int selected = m_gclrCombo.GetCurSel();
    if (selected >= 0) {
        CString text;
        m_gclrCombo.GetLBText(selected, text);
        const KX_ID found = MIRU_FindTopGCLRByName(CStringToStdString(text));
        // A name that leads to no ground-wire column leaves the earlier choice in place.
        if (found.IsValid()) m_params.gclr = found;
    }
    RedrawPreview();
}

void MIRU_Dlg_AColumn::OnAddGCLR() {
    MIRU_Dlg_ChooseGCLR chooser(nullptr);
    const INT_PTR kind = RunNested(chooser, false);
    KX_ID created;
    // The chooser's result doubles as the kind handed to the editor. Any other result, such as
    // cancel, leaves created invalid, and the working choice stays.
    if (kind == kChoosePipeGCLR || kind == kChooseLatticeGCLR)
        created = MIRU_RunNewTopGCLREditor(static_cast<int>(kind));
    // Runs whether or not a column was made, so a cancelled chooser passes through here too.
    RestorePreview();
    if (created.IsValid()) {
        MIRU_GJMgr::Instance()->AddUnique(created);
        m_params.gclr = created;
        MIRU_FillTopGCLRCombo(m_gclrCombo, m_params.gclr);
    }
    RedrawPreview();
}

void MIRU_Dlg_AColumn::OnFireWallChange() {
    const int selected = m_wallCombo.GetCurSel();
    if (selected >= 0) {
        CString text;
        m_wallCombo.GetLBText(selected, text);
        // The item for no wall is recognised by its text, since it may stand first or last in the
        // combo.
        if (text == kNoFireWall) {
            m_params.fireWall = KX_ID();
        } else {
            const std::string name = CStringToStdString(text);
            // Matched by name, not by position, because the combo has the extra item and skips
            // walls that can't be opened. The first wall of that name wins.
            for (const KX_ID& id : ListedWalls(false)) {
                MIRU_ObjPtr<MIRU_GJBase> wall(id);
                if (wall.Ptr() && wall->GetFrameName() == name) {
                    m_params.fireWall = id;
                    break;
                }
            }
        }
    }
    RedrawPreview();
}

void MIRU_Dlg_AColumn::OnAddFireWall() {
    MIRU_Dlg_FireWall_RC editor(KX_ID(), nullptr);
    KX_ID created;
    if (RunNested(editor, true) == IDOK) created = editor.GetObjectID();
    // After a cancel created is still invalid, so this lookup fails and the working wall stays.
    if (MIRU_ObjPtr<MIRU_FireWall_RC>(created).Ptr()) {
        // Must come before the refill: the combo lists what the manager returns, and the new wall
        // has to be among it to be selected.
        MIRU_GJMgr::Instance()->AddUnique(created);
        m_params.fireWall = created;
        FillFireWallCombo(true);
    }
    RedrawPreview();
}

void MIRU_Dlg_AColumn::OnSections() {
    MIRU_Dlg_AColumnSectionAssign dialog(m_params.columnSec, m_params.braceSec, m_params.mainSecs,
                                         m_params.subSecs, nullptr);
    // Only an accepted choice changes the working sections; the preview shows no sections.
    if (RunNested(dialog, false) == IDOK)
        dialog.GetResult(m_params.columnSec, m_params.braceSec, m_params.mainSecs, m_params.subSecs);
}

void MIRU_Dlg_AColumn::OnReset() {
    MIRU_ObjPtr<MIRU_AColumn> column(GetObjectID());
    if (column.Ptr()) {
        // A new column takes its defaults again; an edited one goes back to what is stored.
        if (IsNewObject()) column->OnCreatePost();
        // Rereads the whole column, so every change not yet saved is dropped.
        LoadFromObject();
    }
    RedrawPreview();
}

// --- template file --------------------------------------------------------------------------------------

void MIRU_Dlg_AColumn::WriteTemplate(Json::Value& value) {
    // Must precede the copy below, which takes name and wind from m_params.
    ReadNameAndWind();
    // What the controls show: the heights of the list, the sizes and switches of their controls.
    MIRU_AColumnParams shown = m_params;
    // Only the copy takes these control values, so an export leaves the working heights, sizes and
    // switches alone.
    shown.heights = m_heights.ColumnValues();
    shown.topWidth = ItemNumber(IDC_AC_TOPWIDTH);
    shown.rootOpening = ItemNumber(IDC_AC_ROOTOPENING);
    shown.soil = ItemNumber(IDC_AC_SOIL);
    shown.braceTop = ItemNumber(IDC_AC_BRACETOP);
    shown.braceBottom = ItemNumber(IDC_AC_BRACEBOTTOM);
    shown.hasBrace = IsItemChecked(IDC_AC_HASBRACE);
    shown.hasExtra = IsItemChecked(IDC_AC_HASGCLR);
    shown.WriteTemplate(value);
}

bool MIRU_Dlg_AColumn::ReadTemplate(const Json::Value& value) {
    // Read into a copy first: a refused template leaves both m_params and the controls untouched.
    MIRU_AColumnParams next = m_params;
    if (!next.ReadTemplate(value)) return false;
    m_params = next;
    // Reads m_params, so it must follow the assignment. The edits below are filled from next,
    // which stays fixed while the bound ones write into m_params.
    ShowHeights();
    SetItemText(IDC_AC_NAME, next.name);
    // Being bound, the edits put the values back into the working members.
    SetItemText(IDC_AC_TOPWIDTH, qToAStr(next.topWidth));
    SetItemText(IDC_AC_ROOTOPENING, qToAStr(next.rootOpening));
    SetItemText(IDC_AC_SOIL, qToAStr(next.soil));
    SetItemText(IDC_AC_BRACETOP, qToAStr(next.braceTop));
    SetItemText(IDC_AC_BRACEBOTTOM, qToAStr(next.braceBottom));
    SetItemText(IDC_AC_VIBRATION, strFmt("%.2f", next.vibration));
    SetItemText(IDC_AC_SHAPE, strFmt("%.2f", next.shape));
    ShowFlag(IDC_AC_HASBRACE, next.hasBrace);
    ShowFlag(IDC_AC_HASGCLR, next.hasExtra);
    RedrawPreview();
    return true;
}
