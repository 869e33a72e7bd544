// What the two triangular truss-beam editors (upright and inverted) share beyond the editor of every
// truss-beam kind (MIRU_Dlg_TrussBeamEditor.h): the values of MIRU_TrussBeamTriangleParams from and into
// the beam of the kind, the triangular preview and the triangular template file of the kind. The dialog
// classes MIRU_Dlg_TrussBeamTriangle and MIRU_Dlg_TrussBeamTri_UpsideDn add their ids, texts and combo.
#pragma once

#include "editors/trussbeam/MIRU_Dlg_TrussBeamEditor.h"
#include "editors/trussbeam/MIRU_TrussBeamTriangle_Params.h"

class MIRU_Dlg_TrussBeamTriangular : public MIRU_Dlg_TrussBeamEditor<MIRU_TrussBeamTriangleParams> {
public:
    MIRU_Dlg_TrussBeamTriangular(const MIRU_TrussEditorKind& kind, miru::truss::TriangleKind shape, KX_ID id,
                                 double targetLength, CWnd* parent);

    // The values as the dialog holds them (tests read them).
    const MIRU_TrussBeamTriangleParams& Params() const { return m_params; }

protected:
    bool LoadValues(double& beamLength) override;
    bool SaveValues() override;
    void DrawKindPreview() override;
    Json::Value WriteKindTemplate() override;
    bool ReadKindTemplate(const Json::Value& value, MIRU_TrussBeamTriangleParams& values,
                          double& fileLength) override;

private:
    miru::truss::TriangleKind m_shape;
};

// The texts and data both triangular kinds give the same: the name scope of all truss beams, the inside-
// web pictures 124 to 126 and their codes, the grid's end rules and the camera; the caller fills in the
// rest.
MIRU_TrussEditorKind MIRU_TriangularEditorKind();
