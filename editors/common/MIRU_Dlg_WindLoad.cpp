/*
 * Moves coefficient texts between the dialog's edits and the parameter object the dialog holds by
 * value. A field index ties the two together: two parallel tables turn it into the current and the
 * reference edit of that field. Opening fills both columns of edits, the button pairs rewrite the
 * current column, and OK hands the typed texts back in field order. The two entry functions at the
 * end run a dialog modally and write the caller's record only after IDOK.
 */
#include "editors/common/MIRU_Dlg_WindLoad.h"

#include "editors/common/MIRU_WindLoadEdit.h"

using miru::wind::MIRU_WindLoadParams;

namespace {

// Per record field: the current edit and the reference edit.
constexpr int kCurrentEdits[miru::wind::kColumnFieldCount] = {
    IDC_WIND_SHIELD_X,  IDC_WIND_SHIELD_Y,        IDC_WIND_SHAPE_X,        IDC_WIND_SHAPE_Y,
    IDC_WIND_VIBRATION, IDC_WIND_DIAGONAL_SINGLE, IDC_WIND_DIAGONAL_DOUBLE};
// Must keep the field order of kCurrentEdits, since one index reads both tables: 4 is the
// vibration pair, 5 and 6 are the diagonal pairs.
constexpr int kReferenceEdits[miru::wind::kColumnFieldCount] = {
    IDC_WIND_REF_SHIELD_X,  IDC_WIND_REF_SHIELD_Y,        IDC_WIND_REF_SHAPE_X,        IDC_WIND_REF_SHAPE_Y,
    IDC_WIND_REF_VIBRATION, IDC_WIND_REF_DIAGONAL_SINGLE, IDC_WIND_REF_DIAGONAL_DOUBLE};

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_WindLoadBase, CDialogEx)
    ON_BN_CLICKED(IDC_WIND_SHAPE_RESET, &MIRU_Dlg_WindLoadBase::OnResetShape)
    ON_BN_CLICKED(IDC_WIND_SHAPE_FROM_REFERENCE, &MIRU_Dlg_WindLoadBase::OnShapeFromReference)
    ON_BN_CLICKED(IDC_WIND_VIBRATION_RESET, &MIRU_Dlg_WindLoadBase::OnResetVibration)
    ON_BN_CLICKED(IDC_WIND_VIBRATION_FROM_REFERENCE, &MIRU_Dlg_WindLoadBase::OnVibrationFromReference)
END_MESSAGE_MAP()

MIRU_Dlg_WindLoadBase::MIRU_Dlg_WindLoadBase(UINT templateId, MIRU_WindLoadParams params, CWnd* parent)
    : CDialogEx(templateId, parent), m_params(std::move(params)) {}

int MIRU_Dlg_WindLoadBase::CurrentEditOf(int field) {
    // Field 4 gives IDC_WIND_VIBRATION; an index outside the table, such as -1, gives 0 instead of
    // a read past its ends.
    return field >= 0 && field < miru::wind::kColumnFieldCount ? kCurrentEdits[field] : 0;
}

int MIRU_Dlg_WindLoadBase::ReferenceEditOf(int field) {
    return field >= 0 && field < miru::wind::kColumnFieldCount ? kReferenceEdits[field] : 0;
}

BOOL MIRU_Dlg_WindLoadBase::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // Has to come before the loop, which reads the shown texts of the opened parameters.
    m_params.Open();
    for (int f = 0; f < m_params.FieldCount(); ++f) {
        SetDlgItemText(CurrentEditOf(f), m_params.shown[f].text.c_str());
        SetDlgItemText(ReferenceEditOf(f), m_params.OpeningReferenceText(f).c_str());
    }
    return TRUE;
}

void MIRU_Dlg_WindLoadBase::ShowCurrent(const std::vector<int>& fields) {
    for (int f : fields)
        SetDlgItemText(CurrentEditOf(f), m_params.ShowCurrent(f).c_str());
}

// The reference text goes into the current edit; the reference edit keeps the text it got on
// opening.
void MIRU_Dlg_WindLoadBase::ShowReference(const std::vector<int>& fields) {
    for (int f : fields)
        SetDlgItemText(CurrentEditOf(f), m_params.ShowReference(f).c_str());
}

void MIRU_Dlg_WindLoadBase::OnResetShape() {
    ShowCurrent(m_params.ShapeFields());
}
void MIRU_Dlg_WindLoadBase::OnShapeFromReference() {
    ShowReference(m_params.ShapeFields());
}
void MIRU_Dlg_WindLoadBase::OnResetVibration() {
    ShowCurrent(MIRU_WindLoadParams::VibrationFields());
}
void MIRU_Dlg_WindLoadBase::OnVibrationFromReference() {
    ShowReference(MIRU_WindLoadParams::VibrationFields());
}

void MIRU_Dlg_WindLoadBase::OnOK() {
    std::vector<std::wstring> texts;
    // Collected in field order, so that a field index reported by ReadTexts leads back to the edit
    // it came from.
    for (int f = 0; f < m_params.FieldCount(); ++f) {
        CString text;
        GetDlgItemText(CurrentEditOf(f), text);
        texts.emplace_back(text.GetString());
    }
    int bad = -1;
    if (!m_params.ReadTexts(texts, bad)) {
        MessageBox(miru::wind::kBadCoefficient, L"警告", MB_ICONEXCLAMATION);
        // `bad` is a field index, not a control id: 2 puts the focus on IDC_WIND_SHAPE_X. The
        // focus moves after the message box has closed.
        if (CWnd* edit = GetDlgItem(CurrentEditOf(bad))) GotoDlgCtrl(edit);
        return;
    }
    EndDialog(IDOK);
}

void MIRU_Dlg_WindLoadBase::OnCancel() {
    EndDialog(IDCANCEL);
}

MIRU_Dlg_TrussBeamWindLoad::MIRU_Dlg_TrussBeamWindLoad(TrussBeamLoadWind current, TrussBeamLoadWind reference,
                                                       CWnd* parent)
    : MIRU_Dlg_WindLoadBase(IDD, MIRU_WindLoadParams::ForBeam(current, reference), parent) {}

// The title and the flag are kept as members because the window and its edits do not exist before
// OnInitDialog.
MIRU_Dlg_TrussColumnWindLoad::MIRU_Dlg_TrussColumnWindLoad(CString title, TrussColumnLoadWind current,
                                                           TrussColumnLoadWind reference, int rectangular,
                                                           CWnd* parent)
    : MIRU_Dlg_WindLoadBase(IDD, MIRU_WindLoadParams::ForColumn(current, reference, rectangular), parent),
      m_title(std::move(title)), m_rectangular(rectangular) {}

BOOL MIRU_Dlg_TrussColumnWindLoad::OnInitDialog() {
    MIRU_Dlg_WindLoadBase::OnInitDialog();
    SetWindowText(m_title);
    // Compared with 0 rather than passed on, so that any nonzero value enables the two edits.
    const BOOL diagonal = m_rectangular != 0;
    for (int id : {IDC_WIND_DIAGONAL_SINGLE, IDC_WIND_DIAGONAL_DOUBLE})
        if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(diagonal);
    return TRUE;
}

// --- the entry points every editor's "风荷载" button calls
// ---------------------------------------------------------------------------------------------------

bool MIRU_EditTrussBeamWind(TrussBeamLoadWind& current, const TrussBeamLoadWind& reference) {
    // Stands before the dialog is made, so that its template is looked up in this module's
    // resources and not in the host's.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_TrussBeamWindLoad dialog(current, reference, nullptr);
    // A cancel and a dialog that could not be created (-1) both count as no change.
    if (dialog.DoModal() != IDOK) return false;
    current = dialog.GetValues();
    return true;
}

bool MIRU_EditTrussColumnWind(const std::wstring& title, TrussColumnLoadWind& current,
                              const TrussColumnLoadWind& reference, int rectangular) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    MIRU_Dlg_TrussColumnWindLoad dialog(CString(title.c_str()), current, reference, rectangular, nullptr);
    if (dialog.DoModal() != IDOK) return false;
    current = dialog.GetValues();
    return true;
}
