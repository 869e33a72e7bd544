// The two lattice-column kinds on the shared editor: their data, the class of their values and their
// preview drawing.
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnRectangle.h"
#include "editors/latticecolumn/MIRU_Dlg_TrussColumnTriangle.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Preview.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Template.h"
#include "model/MIRU_TrussColumn.h"

namespace {

// Both kinds derive from this base class, so rectangular and triangular columns share one name
// scope.
const KX_RTTI* LatticeColumnScope() { return MIRU_TrussColumn::RTTI(); }

// A new column of the kind in the document, with its defaults.
template <class T>
KX_ID CreateColumn() {
    // The id is returned even when no column can be opened from it. In that case the defaults are
    // skipped and the caller has to test the id itself.
    const KX_ID id = MIRU_CreateInDocument<T>();
    if (MIRU_ObjPtr<T> column(id); column.Ptr()) column->SetDefaults();
    return id;
}

// Fills the part of the editor description that both kinds share. It compiles only for dialogs
// that name their enumerators IDD, IDC_NAME and IDC_PREVIEW_FRAME. The numbers behind those names
// differ, for example IDC_NAME is 10222 in the rectangular dialog and 10242 in the triangular one.
template <class Dialog, class Column>
MIRU_EditorKind EditorKind(const wchar_t* filter, const wchar_t* pattern) {
    MIRU_EditorKind kind;
    kind.templateId = Dialog::IDD;
    // The class, the name scope and the creator are stored as function addresses. Nothing is
    // looked up or created while the description is being built.
    kind.objectClass = &Column::RTTI;
    kind.nameScope = &LatticeColumnScope;
    kind.create = &CreateColumn<Column>;
    // The name messages: "柱名称不允许为空，请更改！", "柱名称已存在，请更改！".
    kind.kindName = L"柱";
    kind.nameEditId = Dialog::IDC_NAME;
    kind.previewFrameId = Dialog::IDC_PREVIEW_FRAME;
    kind.cameraView = 0;
    kind.templateFilterDescription = filter;
    kind.templateFilterPattern = pattern;
    return kind;
}

const MIRU_TrussColumnEditorKind& RectangleKind() {
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // constructor stays valid for every dialog of this kind.
    static const MIRU_TrussColumnEditorKind kind = [] {
        using D = MIRU_Dlg_TrussColumnRectangle;
        MIRU_TrussColumnEditorKind k;
        k.editor = EditorKind<D, MIRU_TrussColumnRectangle>(miru::lattice::kRectTemplateFilter,
                                                            miru::lattice::kRectTemplatePattern);
        k.topLinkComboId = D::IDC_TOP_LINK;
        k.widthId = D::IDC_WIDTH;
        k.heightId = D::IDC_HEIGHT;
        k.gridId = D::IDC_GRID;
        k.insertId = D::IDC_INSERT;
        // Only the rectangular kind sets this id. The triangular dialog has no such button, and
        // its description leaves the field at its initial value.
        k.frontBackReverseId = D::IDC_FRONT_BACK_REVERSE;
        k.columnEditPrefix = L"矩形格构柱：";
        k.chordTitle = L"矩形格构柱主杆截面";
        k.webTitle = L"矩形格构柱腹杆截面";
        k.windTitle = L"矩形格构柱风荷载参数设置";
        // The texts are in grid column order: node, height, the two widths, the two diagonals, the
        // diaphragm. The copy loop runs to a fixed 7, so a new column needs the array size and the
        // loop bound changed together, here and in TriangleKind.
        const wchar_t* headers[7] = {L"节点", L"高度", L"前后面宽", L"左右面宽", L"前后斜杆", L"左右斜杆", L"横隔段"};
        for (int i = 0; i < 7; ++i) k.headers[i] = headers[i];
        k.gridBackground = RGB(255, 255, 255);
        return k;
    }();
    return kind;
}

const MIRU_TrussColumnEditorKind& TriangleKind() {
    static const MIRU_TrussColumnEditorKind kind = [] {
        using D = MIRU_Dlg_TrussColumnTriangle;
        MIRU_TrussColumnEditorKind k;
        k.editor = EditorKind<D, MIRU_TrussColumnTriangle>(miru::lattice::kTriTemplateFilter,
                                                           miru::lattice::kTriTemplatePattern);
        k.topLinkComboId = D::IDC_TOP_LINK;
        k.widthId = D::IDC_WIDTH;
        k.heightId = D::IDC_HEIGHT;
        k.gridId = D::IDC_GRID;
        k.insertId = D::IDC_INSERT;
        k.columnEditPrefix = L"三角形格构柱：";
        k.chordTitle = L"三角形格构柱主杆截面";
        k.webTitle = L"三角形格构柱腹杆截面";
        k.windTitle = L"三角形格构柱风荷载参数设置";
        // Same column order as the rectangle, but the third and fifth headings name a single front
        // face instead of a front and back pair.
        const wchar_t* headers[7] = {L"节点", L"高度", L"正面宽度", L"左右面宽", L"正面斜杆", L"左右斜杆", L"横隔段"};
        for (int i = 0; i < 7; ++i) k.headers[i] = headers[i];
        k.gridBackground = RGB(0xEE, 0xEE, 0xEE);
        return k;
    }();
    return kind;
}

// Joins two sources. The base sizes, earthing depth and ground-wire column come from the dialog's
// own getters, while the segments and patterns come from Values(). A change to the segments must
// therefore have reached Values() before the preview is drawn.
miru::lattice::LatticePreviewInput PreviewInput(const MIRU_Dlg_TrussColumn& dialog) {
    miru::lattice::LatticePreviewInput input;
    input.baseWidth = dialog.GetInputBaseWidth();
    input.baseHeight = dialog.GetInputBaseHeight();
    input.earthingDepth = dialog.GetInputEarthingDepth();
    input.groundWireColumn = dialog.GetSelectedGCLR();
    input.segments = dialog.Values().sizes;
    input.patterns = dialog.Values().patterns;
    return input;
}

} // namespace

// --- rectangular ---------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussColumnRectangle, MIRU_Dlg_TrussColumn)
MIRU_TRUSSCOLUMN_MESSAGE_ENTRIES(MIRU_Dlg_TrussColumnRectangle)
ON_BN_CLICKED(IDC_FRONT_BACK_REVERSE, &MIRU_Dlg_TrussColumnRectangle::OnFrontBackReverse)
END_MESSAGE_MAP()

MIRU_Dlg_TrussColumnRectangle::MIRU_Dlg_TrussColumnRectangle(KX_ID id, CWnd* parent)
    : MIRU_Dlg_TrussColumn(RectangleKind(), id, parent) {}

// Returns false and leaves m_values untouched when the dialog's id does not open as a rectangular
// column.
bool MIRU_Dlg_TrussColumnRectangle::LoadValues() {
    MIRU_ObjPtr<MIRU_TrussColumnRectangle> column(GetObjectID());
    if (!column.Ptr()) return false;
    m_values.LoadFromObject(*column.Ptr());
    return true;
}

// Writes nothing when the column cannot be opened, and the caller is not told, since there is no
// return value.
void MIRU_Dlg_TrussColumnRectangle::SaveValues() {
    if (MIRU_ObjPtr<MIRU_TrussColumnRectangle> column(GetObjectID()); column.Ptr()) m_values.SaveToObject(*column.Ptr());
}

void MIRU_Dlg_TrussColumnRectangle::DrawPreview() {
    // The column is only tested for existence. The temporary pointer is gone before drawing
    // starts, and the picture is made from the dialog's values, so edits that are not yet saved
    // are shown too.
    if (!MIRU_ObjPtr<MIRU_TrussColumnRectangle>(GetObjectID()).Ptr()) return;
    miru::lattice::DrawRectangleLatticePreview(PreviewInput(*this));
}

// --- triangular ----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussColumnTriangle, MIRU_Dlg_TrussColumn)
MIRU_TRUSSCOLUMN_MESSAGE_ENTRIES(MIRU_Dlg_TrussColumnTriangle)
END_MESSAGE_MAP()

MIRU_Dlg_TrussColumnTriangle::MIRU_Dlg_TrussColumnTriangle(KX_ID id, CWnd* parent)
    : MIRU_Dlg_TrussColumn(TriangleKind(), id, parent) {}

// Works as in the rectangular dialog, but opens the id as a triangular column, so an id of the
// other kind is not loaded here.
bool MIRU_Dlg_TrussColumnTriangle::LoadValues() {
    MIRU_ObjPtr<MIRU_TrussColumnTriangle> column(GetObjectID());
    if (!column.Ptr()) return false;
    m_values.LoadFromObject(*column.Ptr());
    return true;
}

void MIRU_Dlg_TrussColumnTriangle::SaveValues() {
    if (MIRU_ObjPtr<MIRU_TrussColumnTriangle> column(GetObjectID()); column.Ptr()) m_values.SaveToObject(*column.Ptr());
}

// Needs an existing triangular column, yet draws the dialog's current values rather than the
// stored ones.
void MIRU_Dlg_TrussColumnTriangle::DrawPreview() {
    if (!MIRU_ObjPtr<MIRU_TrussColumnTriangle>(GetObjectID()).Ptr()) return;
    miru::lattice::DrawTriangleLatticePreview(PreviewInput(*this));
}
