/*
 * Describes the inverted editor as data and leaves all behaviour to the shared triangular dialog.
 * MakeInvertedKind takes the defaults common to both triangular kinds and fills in this kind's
 * ids, beam class, template filter and texts. The constructor passes the finished record to the
 * base together with TriangleKind::Inverted, and the two must name the same beam class.
 */
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTri_UpsideDn.h"

#include "editors/trussbeam/MIRU_TrussBeamTriangle_Template.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"

namespace {

using Dlg = MIRU_Dlg_TrussBeamTri_UpsideDn;

MIRU_TrussEditorKind MakeInvertedKind() {
    MIRU_TrussEditorKind kind = MIRU_TriangularEditorKind();
    MIRU_EditorKind& editor = kind.editor;
    editor.templateId = Dlg::IDD;
    // The function is stored, not its result: DrawKindPreview calls it and draws only when the id
    // is exactly of this class.
    editor.objectClass = &MIRU_TrussBeamTri_UpsideDn::RTTI;
    editor.create = &MIRU_CreateInDocument<MIRU_TrussBeamTri_UpsideDn>;
    editor.nameEditId = Dlg::IDC_NAME;
    editor.previewFrameId = Dlg::IDC_PREVIEW_FRAME;
    editor.templateFilterDescription = miru::truss::kInvertedTemplateFilter;
    editor.templateFilterPattern = miru::truss::kInvertedTemplatePattern;
    // The parameter group box spans the grid area (whose frame has no id).
    kind.ids = MIRU_TrussEditorIdsOf<Dlg>(0);
    // The last five headings recur in sectionHeadings after the row number, in the same order.
    kind.headers = {L"节点",         L"长度",         L"左侧\n\r挂线", L"右侧\n\r挂线", L"附加\n\r重量",
                    L"立面\n\r立杆", L"顶面\n\r立杆", L"立面\n\r斜杆", L"顶面\n\r斜杆", L"内腹杆"};
    kind.sectionTitle = L"倒三角形桁架梁";
    kind.sectionHeadings = {L"序号", L"立面立杆", L"顶面立杆", L"立面斜杆", L"顶面斜杆", L"内腹杆"};
    kind.columnTitles = {L"倒三角形桁架梁：立面斜杆", L"倒三角形桁架梁：顶面斜杆", L"倒三角形桁架梁：内腹杆"};
    return kind;
}

const MIRU_TrussEditorKind& InvertedKind() {
    static const MIRU_TrussEditorKind kind = MakeInvertedKind();
    return kind;
}

} // namespace

BEGIN_MESSAGE_MAP(MIRU_Dlg_TrussBeamTri_UpsideDn, MIRU_Dlg_TrussBeamTriangular)
MIRU_TRUSS_EDITOR_MESSAGE_ENTRIES(MIRU_Dlg_TrussBeamTri_UpsideDn)
END_MESSAGE_MAP()

MIRU_Dlg_TrussBeamTri_UpsideDn::MIRU_Dlg_TrussBeamTri_UpsideDn(KX_ID id, double targetLength, CWnd* parent)
    : MIRU_Dlg_TrussBeamTriangular(InvertedKind(), miru::truss::TriangleKind::Inverted, id, targetLength,
                                   parent) {}
