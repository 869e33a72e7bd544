/*
 * Sets up the upright triangular editor, the one with a bottom face, on top of the shared
 * triangular dialog. MakeTriangleKind completes the common record with this dialog's control ids,
 * beam class and wording. UprightKind holds the single copy, which the constructor gives to the
 * base along with TriangleKind::Upright.
 */
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTriangle.h"

#include "editors/trussbeam/MIRU_TrussBeamTriangle_Template.h"
#include "model/MIRU_TrussBeamTriangle.h"

namespace {

using Dlg = MIRU_Dlg_TrussBeamTriangle;

MIRU_TrussEditorKind MakeTriangleKind() {
    MIRU_TrussEditorKind kind = MIRU_TriangularEditorKind();
    // This must stay a reference: the assignments below would be lost in a copy, as only kind is
    // returned.
    MIRU_EditorKind& editor = kind.editor;
    editor.templateId = Dlg::IDD;
    editor.objectClass = &MIRU_TrussBeamTriangle::RTTI;
    editor.create = &MIRU_CreateInDocument<MIRU_TrussBeamTriangle>;
    editor.nameEditId = Dlg::IDC_NAME;
    editor.previewFrameId = Dlg::IDC_PREVIEW_FRAME;
    editor.templateFilterDescription = miru::truss::kTriangleTemplateFilter;
    editor.templateFilterPattern = miru::truss::kTriangleTemplatePattern;
    // The parameter group box spans the grid area: the program panel's geometry starts from it.
    kind.ids = MIRU_TrussEditorIdsOf<Dlg>(0);
    kind.headers = {L"节点",         L"长度",         L"左侧\n\r挂线", L"右侧\n\r挂线", L"附加\n\r重量",
                    L"立面\n\r立杆", L"底面\n\r立杆", L"立面\n\r斜杆", L"底面\n\r斜杆", L"内腹杆"};
    kind.sectionTitle = L"三角形桁架梁";
    kind.sectionHeadings = {L"序号", L"立面立杆", L"底面立杆", L"立面斜杆", L"底面斜杆", L"内腹杆"};
    // Titles exist only for the three diagonal columns, in grid order; the two pole columns have
    // none.
    kind.columnTitles = {L"三角形桁架梁：立面斜杆", L"三角形桁架梁：底面斜杆", L"三角形桁架梁：内腹杆"};
    return kind;
}

const MIRU_TrussEditorKind& UprightKind() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // every dialog opened.
    static const MIRU_TrussEditorKind kind = MakeTriangleKind();
    return kind;
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussBeamTriangle, MIRU_Dlg_TrussBeamTriangular)
MIRU_TRUSS_EDITOR_MESSAGE_ENTRIES(MIRU_Dlg_TrussBeamTriangle)
END_MESSAGE_MAP()

MIRU_Dlg_TrussBeamTriangle::MIRU_Dlg_TrussBeamTriangle(KX_ID id, double targetLength, CWnd* parent)
    : MIRU_Dlg_TrussBeamTriangular(UprightKind(), miru::truss::TriangleKind::Upright, id, targetLength,
                                   parent) {}
