/*
 * Connects the shared truss-beam editor to the two triangular beam classes. The shape fixed at
 * construction selects the beam class for loading and saving, and also goes to the preview and the
 * template functions. Edited values live in m_params between LoadValues and SaveValues, so the
 * preview and an exported template show them before they reach the beam.
 */
#include "editors/trussbeam/MIRU_Dlg_TrussBeamTriangular.h"

#include <json/value.h>

#include "core/MIRU_Object.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Preview.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Template.h"
#include "model/MIRU_TrussBeam.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"

using miru::truss::TriangleKind;

namespace {

const KX_RTTI* TrussBeamScope() {
    return MIRU_TrussBeam::RTTI();
}

// When the id opens no Beam, returns false with values and beamLength untouched. The length is the
// beam's own, not values.GetTotalLength().
template <class Beam>
bool LoadFrom(const KX_ID& id, MIRU_TrussBeamTriangleParams& values, double& beamLength) {
    MIRU_ObjPtr<Beam> beam(id);
    if (!beam.Ptr()) return false;
    values.LoadFromObject(*beam.Ptr());
    beamLength = beam->GetBeamLength();
    return true;
}

// True means only that the beam was found; the values must have passed IsAcceptable beforehand.
template <class Beam> bool SaveInto(const KX_ID& id, const MIRU_TrussBeamTriangleParams& values) {
    MIRU_ObjPtr<Beam> beam(id);
    if (!beam.Ptr()) return false;
    values.SaveToObject(*beam.Ptr());
    return true;
}

} // namespace

// Each call returns a fresh record, so one editor's changes never reach the other. Template id,
// object class, create function, control ids and texts are left for the caller to set.
MIRU_TrussEditorKind MIRU_TriangularEditorKind() {
    MIRU_TrussEditorKind kind;
    kind.editor.nameScope = &TrussBeamScope;
    kind.editor.kindName = L"梁";
    kind.editor.cameraView = 0;
    kind.insideWebBitmapIds = {124, 125, 126};
    kind.insideWebTypeToImage = &miru::truss::TriInsideWebTypeToImage;
    kind.imageToInsideWebType = &miru::truss::ImageToTriInsideWebType;
    kind.cellIsDash = &miru::truss::TriCellIsDash;
    kind.newFirstPanelRises = false;
    return kind;
}

MIRU_Dlg_TrussBeamTriangular::MIRU_Dlg_TrussBeamTriangular(const MIRU_TrussEditorKind& kind,
                                                           TriangleKind shape, KX_ID id, double targetLength,
                                                           CWnd* parent)
    : MIRU_Dlg_TrussBeamEditor(kind, id, targetLength, parent), m_shape(shape) {}

// Any shape other than Upright is taken as inverted, here and in SaveValues, so a third shape
// would need its own branch in both.
bool MIRU_Dlg_TrussBeamTriangular::LoadValues(double& beamLength) {
    return m_shape == TriangleKind::Upright
               ? LoadFrom<MIRU_TrussBeamTriangle>(GetObjectID(), m_params, beamLength)
               : LoadFrom<MIRU_TrussBeamTri_UpsideDn>(GetObjectID(), m_params, beamLength);
}

bool MIRU_Dlg_TrussBeamTriangular::SaveValues() {
    return m_shape == TriangleKind::Upright ? SaveInto<MIRU_TrussBeamTriangle>(GetObjectID(), m_params)
                                            : SaveInto<MIRU_TrussBeamTri_UpsideDn>(GetObjectID(), m_params);
}

void MIRU_Dlg_TrussBeamTriangular::DrawKindPreview() {
    // The picture comes from the dialog's values only; nothing while the id names no beam of the kind.
    if (!GetObjectID().IsExactly(Kind().objectClass())) return;
    miru::truss::DrawTrianglePreview(m_params, m_shape);
}

Json::Value MIRU_Dlg_TrussBeamTriangular::WriteKindTemplate() {
    return miru::truss::WriteTriangleTemplate(m_shape, m_params);
}

// Fills the caller's values, not m_params, so the caller decides whether to adopt what was read.
bool MIRU_Dlg_TrussBeamTriangular::ReadKindTemplate(const Json::Value& value,
                                                    MIRU_TrussBeamTriangleParams& values,
                                                    double& fileLength) {
    return miru::truss::ReadTriangleTemplate(m_shape, value, values, &fileLength);
}
