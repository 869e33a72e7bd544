/*
 * Creates, edits and deletes orthogonal axis grids, with a dialog that previews the grid while its
 * spacings are typed. The dialog works on the stored grid itself: accepted spacings reach it at
 * once and the preview draws from it, while the angle and origin follow only on OK or the origin
 * pick. Cancelling an edit therefore writes back a snapshot, and cancelling a creation destroys
 * the new object. The final drawing happens after the dialog has closed, in RunAndPlace, whose
 * outcome tells the create and edit commands what to undo.
 */
#include "module/MIRU_Dlg_OrthGrids.h"

#include <vector>

#include "bek.h"
#include "model/MIRU_GJMgr.h"
#include "model/MIRU_GridDraw.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "dock.h"
#include "p4k.h"
#include "platform.h"

namespace {

constexpr DWORD kPreviewStyle = 0x5001004E;
constexpr const char* kPickOriginPrompt = "请点取插入点(网格左下角点)：";
constexpr const char* kPickLinePrompt = "....";
constexpr unsigned char kPreviewColour = 1;

CString Wide(const std::string& text) { return CString(AStrToWStr(text).c_str()); }

// The first listed grid (derived classes included) that drew the entity. A null handle (a cancelled
// pick) names no grid, even when a stored handle text could not be read.
KX_ID FindGridByEntity(const qDataBlock32& entity) {
    if (entity.IsNull()) return KX_ID();
    std::vector<KX_ID> grids;
    MIRU_GJMgr::Instance()->Filter(grids, MIRU_OrthGrids::RTTI(), true);
    for (const KX_ID& id : grids) {
        MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
        if (!grid.Ptr()) continue;
        for (const qDataBlock32& handle : grid->GetEntities())
            if (handle == entity) return id;
    }
    return KX_ID();
}

// sums[i] is the sum of the first i values.
std::vector<double> PrefixSums(const std::vector<double>& values) {
    // One entry longer than the input, so the last one is the total: {3000, 4500} gives {0, 3000,
    // 7500}, and an empty input gives {0}.
    std::vector<double> sums(values.size() + 1, 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) sums[i + 1] = sums[i] + values[i];
    return sums;
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_OrthGrids, CDialogEx)
    ON_EN_CHANGE(IDC_ORTHGRIDS_XDISTANCES, &MIRU_Dlg_OrthGrids::OnXDistancesChange)
    ON_EN_CHANGE(IDC_ORTHGRIDS_YDISTANCES, &MIRU_Dlg_OrthGrids::OnYDistancesChange)
    ON_EN_CHANGE(IDC_ORTHGRIDS_ORIGIN, &MIRU_Dlg_OrthGrids::OnOriginChange)
    ON_BN_CLICKED(IDC_ORTHGRIDS_PICK, &MIRU_Dlg_OrthGrids::OnPickOrigin)
END_MESSAGE_MAP()

MIRU_Dlg_OrthGrids::MIRU_Dlg_OrthGrids(KX_ID& grid, CWnd* parent) : CDialogEx(IDD_MIRU_ORTHGRIDS, parent) {
    // A valid id means an edit. Otherwise a grid is created here and its id goes back through the
    // reference, which lets CmdOrthoGrids place or destroy it.
    if (grid.IsValid()) {
        m_grid = grid;
        MIRU_ObjPtr<MIRU_OrthGrids> existing(m_grid);
        if (existing.Ptr()) {
            m_editing = true;
            // Taken before any change handler can run, because typing a spacing alters the grid
            // directly.
            m_before = miru::SnapshotMembers(*existing.Ptr());
        }
    } else {
        MIRU_NewObject<MIRU_OrthGrids> created(cur_rq_doc().Ptr());
        if (created.Ptr()) m_grid = created->GetID();
        grid = m_grid;
    }
    m_preview = libP4K::CreateWindowPreview();
}

MIRU_Dlg_OrthGrids::~MIRU_Dlg_OrthGrids() { libP4K::DestroyWindowPreview(m_preview); }

BOOL MIRU_Dlg_OrthGrids::OnInitDialog() {
    CDialogEx::OnInitDialog();
    // FALSE only tells MFC not to set the default focus; it does not close the dialog.
    if (!m_grid.IsValid()) return FALSE;
    LoadFromObject();
    CRect frame;
    if (CWnd* place = GetDlgItem(IDC_ORTHGRIDS_PREVIEW_FRAME)) {
        place->GetWindowRect(&frame);
        // GetWindowRect gives screen coordinates, while the preview is created as a child and
        // needs them relative to the dialog.
        ScreenToClient(&frame);
    }
    if (m_preview) m_preview->Create(nullptr, nullptr, kPreviewStyle, frame, this, IDC_ORTHGRIDS_PREVIEW);
    // RedrawPreview ignores calls unless this flag is 1, so it is set only after the window has
    // been created.
    m_previewCreated = 1;
    RedrawPreview();
    return TRUE;
}

std::string MIRU_Dlg_OrthGrids::FieldText(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return CStringToStdString(text);
}

void MIRU_Dlg_OrthGrids::LoadFromObject() {
    MIRU_ObjPtr<MIRU_OrthGrids> grid(m_grid);
    if (!grid.Ptr()) return;
    // The struct first, so that the change handlers fired by the texts below see the loaded origin.
    m_params = MIRU_OrthGridParams::FromObject(*grid.Ptr());
    // A copy, because each SetDlgItemText runs a change handler that writes to m_params; the later
    // texts must still be the ones loaded from the grid.
    const MIRU_OrthGridParams shown = m_params;
    SetDlgItemText(IDC_ORTHGRIDS_XDISTANCES, Wide(shown.xDistances));
    SetDlgItemText(IDC_ORTHGRIDS_YDISTANCES, Wide(shown.yDistances));
    SetDlgItemText(IDC_ORTHGRIDS_ANGLE, Wide(shown.angle));
    SetDlgItemText(IDC_ORTHGRIDS_ORIGIN, Wide(shown.origin));
}

void MIRU_Dlg_OrthGrids::OnXDistancesChange() { OnSpacingChange(IDC_ORTHGRIDS_XDISTANCES, MIRU_GridAxis::X); }
void MIRU_Dlg_OrthGrids::OnYDistancesChange() { OnSpacingChange(IDC_ORTHGRIDS_YDISTANCES, MIRU_GridAxis::Y); }

// Runs on each change of a spacing field, without waiting for OK. If the grid cannot be opened,
// the text is only parsed, to decide whether to warn, and the values are dropped.
void MIRU_Dlg_OrthGrids::OnSpacingChange(int id, MIRU_GridAxis axis) {
    const std::string text = FieldText(id);
    (axis == MIRU_GridAxis::X ? m_params.xDistances : m_params.yDistances) = text;
    MIRU_ObjPtr<MIRU_OrthGrids> grid(m_grid);
    std::vector<double> values;
    const bool accepted = grid.Ptr() ? MIRU_OrthGridParams::ApplySpacings(*grid.Ptr(), axis, text)
                                     : MIRU_OrthGridParams::ParseSpacings(text, values);
    if (!accepted) {
        MessageBox(L"轴网输入不正确，请更改！", L"警告", MB_ICONEXCLAMATION);
        // Runs this handler again with the default text.
        SetDlgItemText(id, Wide(MIRU_OrthGridParams::DefaultSpacingText(axis)));
    }
    // After a refusal this is a second redraw: the nested run of the handler has already done one.
    RedrawPreview();
}

void MIRU_Dlg_OrthGrids::OnOriginChange() { m_params.SetOriginText(FieldText(IDC_ORTHGRIDS_ORIGIN)); }

// The origin is left out because OnOriginChange passes its text to m_params as it is typed.
void MIRU_Dlg_OrthGrids::ReadFields() {
    m_params.xDistances = FieldText(IDC_ORTHGRIDS_XDISTANCES);
    m_params.yDistances = FieldText(IDC_ORTHGRIDS_YDISTANCES);
    m_params.angle = FieldText(IDC_ORTHGRIDS_ANGLE);
}

void MIRU_Dlg_OrthGrids::SaveToObject() {
    MIRU_ObjPtr<MIRU_OrthGrids> grid(m_grid);
    if (!grid.Ptr()) return;
    ReadFields();
    // OK and the origin pick check the angle and the origin first (FieldsAccepted).
    (void)m_params.SaveToObject(*grid.Ptr());
}

bool MIRU_Dlg_OrthGrids::FieldsAccepted() {
    // Reading first matters most for the angle: it has no change handler, so m_params would still
    // hold the loaded value.
    ReadFields();
    if (m_params.FieldsAcceptable()) return true;
    MessageBox(L"轴网输入不正确，请更改！", L"警告", MB_ICONEXCLAMATION);
    return false;
}

void MIRU_Dlg_OrthGrids::OnOK() {
    if (!FieldsAccepted()) return;
    SaveToObject();
    EndDialog(IDOK);
}

void MIRU_Dlg_OrthGrids::OnPickOrigin() {
    if (!FieldsAccepted()) return;
    SaveToObject();
    // This result makes RunAndPlace ask for a point once the dialog has closed. The fields are
    // already saved by then, so a cancelled pick is left to the calling command to undo.
    EndDialog(kOrthGridsPickResult);
}

void MIRU_Dlg_OrthGrids::OnCancel() {
    RestoreObject();
    EndDialog(IDCANCEL);
}

// Serves both OnCancel and an edit whose origin pick was cancelled. A new grid has no earlier
// state to return to; its command destroys it instead.
void MIRU_Dlg_OrthGrids::RestoreObject() {
    if (!m_editing) return;
    MIRU_ObjPtr<MIRU_OrthGrids> grid(m_grid);
    if (!grid.Ptr()) return;
    // The spacing readers refuse an empty list, which a grid may have had: start from empty lists so
    // that such a list comes back empty instead of keeping what was typed.
    grid->ClearXDistances();
    grid->ClearYDistances();
    (void)miru::RestoreMembers(*grid.Ptr(), m_before);
}

void MIRU_Dlg_OrthGrids::RedrawPreview() {
    if (m_previewCreated != 1) return;
    libP4K::SetCammeraView(1, true);
    libP4K::Clear();
    libP4K::EditBgn();
    DrawPreview();
    libP4K::EditEnd();
    libP4K::ZoomAll();
}

void MIRU_Dlg_OrthGrids::DrawPreview() {
    MIRU_ObjPtr<MIRU_OrthGrids> grid(m_grid);
    if (!grid.Ptr()) return;
    // Always unrotated at the origin, whatever the grid's angle and insertion point.
    const std::vector<double> x = grid->GetXDistances();
    const std::vector<double> y = grid->GetYDistances();
    const std::vector<double> sx = PrefixSums(x);
    const std::vector<double> sy = PrefixSums(y);
    const geVector3d& X = geVector3d::kXAxis;
    const geVector3d& Y = geVector3d::kYAxis;
    // n spacings make n + 1 axes, each drawn in one piece per spacing of the other direction. With
    // 2 x and 3 y spacings this loop draws 3 * 3 = 9 lines and the next one 4 * 2 = 8. With no y
    // spacings this loop draws nothing and the next one draws a single axis.
    for (std::size_t i = 0; i <= x.size(); ++i) {
        for (std::size_t j = 0; j < y.size(); ++j) {
            const gePoint3d p = gePoint3d() + X * sx[i] + Y * sy[j];
            libP4K::AddLineWithPoint1(p, p + Y * y[j], kPreviewColour, "轴线Y");
        }
    }
    for (std::size_t k = 0; k <= y.size(); ++k) {
        for (std::size_t l = 0; l < x.size(); ++l) {
            const gePoint3d p = gePoint3d() + Y * sy[k] + X * sx[l];
            libP4K::AddLineWithPoint1(p, p + X * x[l], kPreviewColour, "轴线X");
        }
    }
    // PrefixSums returns at least one entry, so back() is valid even without x spacings and is
    // then 0.
    const double xLength = sx.back();
    libP4K::AddDimension2(gePoint3d(), geVector3d::kXAxis, x, geVector3d::kYAxis, false, 10);
    libP4K::AddDimension2(gePoint3d() + geVector3d::kXAxis * xLength, geVector3d::kYAxis, y, geVector3d::kNXAxis,
                          false, 10);
}

// --- commands -------------------------------------------------------------------------------------------

namespace {

// Cancelled and PickCancelled are kept apart because OnCancel has already restored an edited grid,
// whereas a cancelled pick comes after the fields were saved. Gone means the grid no longer
// exists, so nothing is left to place or undo.
enum class Outcome { Placed, Cancelled, PickCancelled, Gone };

// Runs the dialog; after OK, or after "<<" and a picked point, draws the grid at its place (its own
// origin, or the picked point, which becomes its origin), replacing the lines it had.
Outcome RunAndPlace(MIRU_Dlg_OrthGrids& dlg, const KX_ID& id, bool addToList) {
    const INT_PTR result = dlg.DoModal();
    libBEK::SetLayerForShowLineOrObject();
    if (result != IDOK && result != kOrthGridsPickResult) return Outcome::Cancelled;
    MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
    if (!grid.Ptr()) return Outcome::Gone;
    gePoint3d at = grid->GetOriginPnt();
    if (result == kOrthGridsPickResult && !libBEK::PickPoint(at, kPickOriginPrompt)) return Outcome::PickCancelled;
    // Listing waits until nothing can be cancelled any more, so a new grid that gets destroyed was
    // not added here.
    if (addToList) MIRU_GJMgr::Instance()->AddUnique(id);
    // The old lines have to go while the grid still holds their handles, before the new ones are
    // drawn.
    grid->EraseEntities();
    MIRU_DrawGridAt(*grid.Ptr(), at);
    grid->SetOriginPnt(at);
    return Outcome::Placed;
}

} // namespace

void CmdOrthoGrids() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // Starts invalid, which makes the dialog's constructor create the grid and fill the id in.
    KX_ID id;
    MIRU_Dlg_OrthGrids dlg(id, nullptr);
    switch (RunAndPlace(dlg, id, true)) {
    case Outcome::Gone: return;
    // Neither case has drawn or listed anything yet, so destroying the object undoes the whole
    // creation.
    case Outcome::Cancelled:
    case Outcome::PickCancelled: id.Destroy(); break;
    case Outcome::Placed: break;
    }
    libP4K::Refresh();
}

void CmdEditOrthoGrids() {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    const KX_ID id = FindGridByEntity(libP4K::PicklqeEntity1(kPickLinePrompt));
    if (!id.IsValid()) return;
    // The constructor takes a non-const reference, so it gets a copy; being valid, the id is not
    // replaced.
    KX_ID edited = id;
    MIRU_Dlg_OrthGrids dlg(edited, nullptr);
    switch (RunAndPlace(dlg, id, false)) {
    case Outcome::Gone: return;
    // No new position: the grid goes back to what it was, and its lines stay as drawn.
    case Outcome::PickCancelled: dlg.RestoreObject(); break;
    case Outcome::Cancelled:
    case Outcome::Placed: break;
    }
    libP4K::Refresh();
}

void CmdDelOrthoGrids() {
    const KX_ID id = FindGridByEntity(libP4K::PicklqeEntity1(kPickLinePrompt));
    MIRU_ObjPtr<MIRU_OrthGrids> grid(id);
    // A cancelled pick, or an entity that belongs to no listed grid, ends here with nothing
    // changed.
    if (!grid.Ptr()) return;
    // Erasing relies on the handles the grid holds, so it comes before the grid is removed from
    // the manager.
    grid->EraseEntities();
    MIRU_GJMgr::Instance()->Remove(id);
    libP4K::Refresh();
}
