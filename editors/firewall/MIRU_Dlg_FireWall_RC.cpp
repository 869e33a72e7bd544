/*
 * Edits one reinforced-concrete fire wall through a working set of values, `m_params`, and its
 * section sizes in a nested dialog. LoadFromObject fills the set and the controls, and the bound
 * fields then carry the user's changes into it. The name and the two wind coefficients are not
 * bound, so ReadNameAndWind fetches them before a check, a save or an export. The grade and the
 * section sizes are written to the wall as soon as they are accepted, while the other values wait
 * for SaveToObject.
 */
#include "editors/firewall/MIRU_Dlg_FireWall_RC.h"

#include <json/value.h>

#include <utility>
#include <vector>

#include "core/MIRU_TypedNumber.h"
#include "model/MIRU_FireWall.h"
#include "platform.h"

namespace {

const MIRU_EditorKind kFireWallKind{
    IDD_MIRU_FIREWALL_RC,
    &MIRU_FireWall_RC::RTTI,
    &MIRU_CreateInDocument<MIRU_FireWall_RC>,
    L"防火墙",
    IDC_FW_NAME,
    IDC_FW_PREVIEW_FRAME,
    0,
    L"(MIRU_FireWall_RC.config)",
    L"*.miru_firewall_rc.config",
};

CString Wide(const std::string& text) {
    return CString(AStrToWStr(text).c_str());
}

// The sections in the order of the size dialog's rows and of the template.
MIRU_WallSection SectionAt(std::size_t i) {
    // The loops run from 0 to kWallSectionCount - 1 and cast the index, so the enum must number
    // its sections from 0 without gaps. A new order would also change which edits and which
    // template sizes belong to a section.
    return static_cast<MIRU_WallSection>(i);
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_FireWall_RC, MIRU_EditorBase)
ON_CBN_SELCHANGE(IDC_FW_GRADE, &MIRU_Dlg_FireWall_RC::OnGradeChange)
ON_BN_CLICKED(IDC_FW_SECTIONS, &MIRU_Dlg_FireWall_RC::OnSections)
ON_BN_CLICKED(IDC_FW_RESET, &MIRU_Dlg_FireWall_RC::OnReset)
ON_BN_CLICKED(IDC_FW_IMPORT, &MIRU_Dlg_FireWall_RC::OnImport)
ON_BN_CLICKED(IDC_FW_EXPORT, &MIRU_Dlg_FireWall_RC::OnExport)
ON_BN_CLICKED(IDC_FW_OK, &MIRU_Dlg_FireWall_RC::OnOK)
ON_BN_CLICKED(IDC_FW_CANCEL, &MIRU_Dlg_FireWall_RC::OnCancel)
END_MESSAGE_MAP()

MIRU_Dlg_FireWall_RC::MIRU_Dlg_FireWall_RC(KX_ID id, CWnd* parent)
    : MIRU_EditorBase(kFireWallKind, id, parent) {
    // The elevation keeps the view the user turned it to while the values change.
    BindFields(
        {
            MIRU_FieldBinding::Text(IDC_FW_SPACINGS,
                                    [this](const std::string& text) { m_params.SetSpacingText(text); }),
            MIRU_FieldBinding::Text(IDC_FW_STOREYS,
                                    [this](const std::string& text) { m_params.SetStoreyText(text); }),
            MIRU_FieldBinding::Number(IDC_FW_SOIL, m_params.soil),
            MIRU_FieldBinding::Number(IDC_FW_TIELEVEL, m_params.tieLevel),
            MIRU_FieldBinding::Flag(IDC_FW_HASTIEBEAM, m_params.hasTieBeam, {IDC_FW_TIELEVEL}),
        },
        MIRU_FieldRedraw::KeepCamera);
}

// Each caller needs this first: without it `m_params` would still hold the name and coefficients
// from the last load or read.
void MIRU_Dlg_FireWall_RC::ReadNameAndWind() {
    m_params.name = ItemText(IDC_FW_NAME);
    m_params.shape = ItemNumber(IDC_FW_SHAPE);
    m_params.vibration = ItemNumber(IDC_FW_VIBRATION);
}

void MIRU_Dlg_FireWall_RC::ShowGrade(const std::string& grade) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FW_GRADE));
    if (!combo) return;
    // FindStringExact gives -1 when no item matches, and SetCurSel(-1) clears the choice, so an
    // empty grade and one that is not listed both leave the combo blank.
    combo->SetCurSel(grade.empty() ? -1 : combo->FindStringExact(-1, Wide(grade)));
}

void MIRU_Dlg_FireWall_RC::ShowValues(const MIRU_FireWallParams& shown) {
    SetItemText(IDC_FW_NAME, shown.name);
    SetItemText(IDC_FW_SPACINGS, shown.spacingText);
    SetItemText(IDC_FW_STOREYS, shown.storeyText);
    SetItemText(IDC_FW_SOIL, strFmt("%.0f", shown.soil));
    ShowFlag(IDC_FW_HASTIEBEAM, shown.hasTieBeam);
    // Setting a check box from code sends no click message, so the flag is copied by hand.
    // ReadTemplate depends on this, as it passes in values that it does not assign to `m_params`
    // itself.
    m_params.hasTieBeam = shown.hasTieBeam;
    SetItemText(IDC_FW_TIELEVEL, strFmt("%.0f", shown.tieLevel));
    SetItemText(IDC_FW_VIBRATION, strFmt("%.2f", shown.vibration));
    SetItemText(IDC_FW_SHAPE, strFmt("%.2f", shown.shape));
}

void MIRU_Dlg_FireWall_RC::LoadFromObject() {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(GetObjectID());
    if (!wall.Ptr()) return;
    // A separate copy is shown because the bound fields write into `m_params`; filling one control
    // can then not alter a value that is still to be shown.
    const MIRU_FireWallParams loaded = MIRU_FireWallParams::FromObject(*wall.Ptr());
    m_params = loaded;
    if (!IsNewObject()) RememberOpeningName(loaded.name);
    ShowValues(loaded);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FW_GRADE))) {
        // OnReset comes through here again, and without emptying the list first every grade would
        // be added a second time. The list must also be complete before ShowGrade looks for its
        // item.
        combo->ResetContent();
        for (int g : miru::firewall::OfferedGrades())
            combo->AddString(Wide(strFmt("C%d", g)));
    }
    ShowGrade(loaded.grade);
}

void MIRU_Dlg_FireWall_RC::SaveToObject() {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(GetObjectID());
    if (!wall.Ptr()) return;
    ReadNameAndWind();
    m_params.SaveToObject(*wall.Ptr());
}

bool MIRU_Dlg_FireWall_RC::CheckBeforeSave() {
    // What the wall's setters would refuse is refused here, before anything is written, so that OK never
    // closes over a value that was not taken. The tie-beam level counts only with the tie beam: without it
    // the level edit is greyed out and cannot be mended, and the stored level stays.
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(GetObjectID());
    // With no wall there is nothing to refuse, and SaveToObject then writes nothing either.
    if (!wall.Ptr()) return true;
    // Has to come before the test below, which would otherwise judge the coefficients last loaded
    // and not the ones in the edits.
    ReadNameAndWind();
    const bool accepted = wall->CheckLengthXs(m_params.spacings) && wall->CheckLengthZs(m_params.storeys) &&
                          wall->CheckLengthZSoil(m_params.soil) &&
                          (!m_params.hasTieBeam || wall->CheckL0BOffsetZ(m_params.tieLevel)) &&
                          miru::IsFiniteValue(LoadWindPair{m_params.shape, m_params.vibration});
    if (!accepted) {
        Warn(L"参数不正确，请更改！");
        return false;
    }
    return true;
}

// Draws from `m_params` and not from the wall, so values that are not saved yet are visible. The
// wall is opened only to see that it still exists.
void MIRU_Dlg_FireWall_RC::DrawPreview() {
    if (!MIRU_ObjPtr<MIRU_FireWall_RC>(GetObjectID()).Ptr()) return;
    m_params.DrawPreview();
}

void MIRU_Dlg_FireWall_RC::PrepareRestore(KX_Object& object) {
    auto* wall = dynamic_cast<MIRU_FireWall_RC*>(&object);
    // If the wall had empty lists when the editor opened, reading its old state back would skip
    // them and leave the lists written since. Clearing first lets the empty state come back, so
    // this must happen before the old state is read.
    if (!wall) return;
    // The readers refuse empty lists, which a wall may have had.
    wall->ClearLengthXs();
    wall->ClearLengthZs();
}

// --- handlers -------------------------------------------------------------------------------------------

void MIRU_Dlg_FireWall_RC::OnGradeChange() {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(GetObjectID());
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FW_GRADE));
    if (!wall.Ptr() || !combo || combo->GetCurSel() < 0) return;
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    // The item text goes back to a number: "C30" gives 30 when 30 is an offered grade. A name that
    // is not offered gives 0 and changes nothing.
    const int grade = miru::firewall::GradeOfName(CStringToStdString(text));
    if (grade == 0) return;
    // The text for the preview set and the grade on the wall are changed together. ReadTemplate
    // does the same, and the two must not drift apart.
    m_params.grade = CStringToStdString(text);
    wall->SetConcreteGrade(MIRU_ConcreteGrade(static_cast<std::uint64_t>(grade)));
}

void MIRU_Dlg_FireWall_RC::OnSections() {
    if (!MIRU_ObjPtr<MIRU_FireWall_RC>(GetObjectID()).Ptr()) return;
    const KX_ID id = GetObjectID();
    // The nested dialog works on the same wall and writes the sizes itself in its OnOK, so its
    // result is not needed here.
    MIRU_Dlg_FireWallRC_SectionAssign dialog(id, nullptr);
    (void)RunNested(dialog, false);
}

void MIRU_Dlg_FireWall_RC::OnReset() {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(GetObjectID());
    if (wall.Ptr()) {
        // A new wall takes its defaults again; an edited one goes back to what is stored.
        if (IsNewObject()) wall->OnCreatePost();
        // Reads from the wall, so for an existing wall the bound values, name and coefficients go
        // back to the last save. A grade or section size changed meanwhile is already on the wall
        // and stays.
        LoadFromObject();
    }
    RedrawPreviewKeepingCamera();
}

// --- template file --------------------------------------------------------------------------------------

void MIRU_Dlg_FireWall_RC::WriteTemplate(Json::Value& value) {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(GetObjectID());
    if (!wall.Ptr()) return;
    ReadNameAndWind();
    // What the controls show.
    MIRU_FireWallParams shown = m_params;
    // The bound values are taken from the controls into a copy, so that the file matches what the
    // user sees and `m_params` keeps its own values.
    shown.spacingText = ItemText(IDC_FW_SPACINGS);
    shown.storeyText = ItemText(IDC_FW_STOREYS);
    shown.soil = ItemNumber(IDC_FW_SOIL);
    shown.tieLevel = ItemNumber(IDC_FW_TIELEVEL);
    shown.hasTieBeam = IsItemChecked(IDC_FW_HASTIEBEAM);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FW_GRADE));
    // Without a selection the template gets an empty grade rather than the last one chosen.
    shown.grade.clear();
    if (combo && combo->GetCurSel() >= 0) {
        CString text;
        combo->GetLBText(combo->GetCurSel(), text);
        shown.grade = CStringToStdString(text);
    }
    shown.WriteTemplate(value, *wall.Ptr());
}

bool MIRU_Dlg_FireWall_RC::ReadTemplate(const Json::Value& value) {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(GetObjectID());
    if (!wall.Ptr()) return false;
    // The file is read into a copy and a local size array, so a refused template returns before a
    // control, `m_params` or the wall has been touched.
    MIRU_FireWallParams next = m_params;
    std::array<MIRU_WallSectionSize, kWallSectionCount> sizes{};
    if (!next.ReadTemplate(value, sizes)) return false;
    ShowValues(next);
    // A grade that is offered is chosen and written as a choice in the combo is; another one leaves the
    // combo without a choice and the wall's grade as it is.
    ShowGrade(miru::firewall::GradeOfName(next.grade) != 0 ? next.grade : std::string());
    if (const int grade = miru::firewall::GradeOfName(next.grade); grade != 0) {
        m_params.grade = next.grade;
        wall->SetConcreteGrade(MIRU_ConcreteGrade(static_cast<std::uint64_t>(grade)));
    }
    // The sizes belong to the wall and not to `m_params`, so an import puts them on the wall at
    // once, as the section dialog does.
    for (std::size_t i = 0; i < kWallSectionCount; ++i)
        (void)miru::firewall::SetSectionSize(*wall.Ptr(), SectionAt(i), sizes[i]);
    RedrawPreviewKeepingCamera();
    return true;
}

// --- section sizes --------------------------------------------------------------------------------------

MIRU_Dlg_FireWallRC_SectionAssign::MIRU_Dlg_FireWallRC_SectionAssign(const KX_ID& wall, CWnd* parent)
    : CDialogEx(IDD_MIRU_FIREWALLRC_SECTIONASSIGN, parent), m_wall(wall) {}

// The edits are numbered in pairs, width then height, in enum order. The section with value 3 has
// its width at IDC_FWSEC_FIRST + 6 and its height at IDC_FWSEC_FIRST + 7, so the resource ids must
// stay consecutive.
int MIRU_Dlg_FireWallRC_SectionAssign::WidthEditId(MIRU_WallSection which) {
    return IDC_FWSEC_FIRST + 2 * static_cast<int>(which);
}

int MIRU_Dlg_FireWallRC_SectionAssign::HeightEditId(MIRU_WallSection which) {
    return WidthEditId(which) + 1;
}

BOOL MIRU_Dlg_FireWallRC_SectionAssign::OnInitDialog() {
    CDialogEx::OnInitDialog();
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(m_wall);
    if (!wall.Ptr()) return TRUE;
    // OnOK stops at the same section, so the edits left blank here are not read there.
    for (std::size_t i = 0; i < kWallSectionCount; ++i) {
        // The first member that names no rectangle ends the fill.
        if (!MIRU_ObjPtr<MIRU_SectionRectangle>(miru::firewall::SectionOf(*wall.Ptr(), SectionAt(i))).Ptr())
            break;
        const MIRU_WallSectionSize size = miru::firewall::SizeOf(*wall.Ptr(), SectionAt(i));
        SetDlgItemText(WidthEditId(SectionAt(i)), Wide(strFmt("%.0f", size.width)));
        SetDlgItemText(HeightEditId(SectionAt(i)), Wide(strFmt("%.0f", size.height)));
    }
    UpdateData(FALSE);
    return TRUE;
}

// Works in two passes over the wall's sections, first collecting the sizes and then writing them.
// If the wall is gone, the dialog just closes.
void MIRU_Dlg_FireWallRC_SectionAssign::OnOK() {
    UpdateData(TRUE);
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(m_wall);
    if (wall.Ptr()) {
        // Every size is read before any is written: a text that is no number, or a size no section can
        // have, keeps the dialog open and changes nothing. A text still showing its size keeps its digits.
        std::vector<std::pair<MIRU_WallSection, MIRU_WallSectionSize>> sizes;
        for (std::size_t i = 0; i < kWallSectionCount; ++i) {
            if (!MIRU_ObjPtr<MIRU_SectionRectangle>(miru::firewall::SectionOf(*wall.Ptr(), SectionAt(i)))
                     .Ptr())
                break;
            // Starts from the size the wall has now, so an edit that is skipped below leaves its
            // stored dimension in place.
            MIRU_WallSectionSize size = miru::firewall::SizeOf(*wall.Ptr(), SectionAt(i));
            bool taken = true;
            for (auto [id, value] : {std::pair{WidthEditId(SectionAt(i)), &size.width},
                                     std::pair{HeightEditId(SectionAt(i)), &size.height}}) {
                CString text;
                GetDlgItemText(id, text);
                // Example: a width of 240.4 is shown as "240". While the edit still says "240" the
                // loop moves on and 240.4 is kept; reading the text would cut it to 240.
                if (text == Wide(strFmt("%.0f", *value))) continue;
                // `taken` stands last so that a good height cannot cover up a bad width: with
                // "abc" and "300" the first pass gives false, and the second gives true && false,
                // which is false.
                taken = ReadTypedNumber(text, *value) && IsSectionDimensionValid(*value) && taken;
            }
            if (!taken) {
                MessageBox(L"参数不正确，请更改！", L"警告", MB_ICONEXCLAMATION);
                // Returning without the base class's OnOK keeps the dialog open. Sizes collected
                // from earlier sections are dropped with the local list.
                return;
            }
            sizes.emplace_back(SectionAt(i), size);
        }
        // Reached only when every text has passed, so a bad entry in the last row cannot leave the
        // first rows already changed.
        for (const auto& [which, size] : sizes) (void)miru::firewall::SetSectionSize(*wall.Ptr(), which, size);
    }
    CDialogEx::OnOK();
}
