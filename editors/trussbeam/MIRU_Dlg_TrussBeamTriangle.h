// The triangular truss-beam editor (template 111, "三角形桁架梁"): the truss-beam editor of every kind
// (MIRU_Dlg_TrussBeamEditor.h) for a beam with one upper and two lower chords, whose panels have a
// bottom face and two inclined elevation faces, front and back; the back face follows the front one.
#pragma once

#include "editors/trussbeam/MIRU_Dlg_TrussBeamTriangular.h"
#include "editors/trussbeam/TriangleEdgeTypeComBox.h"
#include "kx.h"
#include "win.h"

class MIRU_Dlg_TrussBeamTriangle : public MIRU_Dlg_TrussBeamTriangular {
public:
    enum : int {
        IDD = 111,
        IDC_PREVIEW_FRAME = 10067,
        IDC_PARAMETERS = 10267,
        IDC_NAME = 10048,
        IDC_EDGE_TYPE = 10068,
        IDC_WIDTH = 10069,
        IDC_HEIGHT = 10070,
        IDC_LEFT_OFFSET = 10071,
        IDC_RIGHT_OFFSET = 10072,
        IDC_EDGE_SHRINK = 10089,
        IDC_SHRINK_NUM = 10074,
        IDC_SHRINK_SPIN = 10217,
        IDC_EDGE_WIDTH = 10075,
        IDC_WIND_LOAD = 10076,
        IDC_SECTION_INFO = 10077,
        IDC_GRID_AREA = 10270,
        IDC_TOTAL = 10079,
        IDC_TARGET_LABEL = 10088,
        IDC_TARGET = 10080,
        IDC_FRONT_BACK_REVERSE = 10087,
        IDC_GRID = 10081,
        IDC_SYMMETRIC = 10082,
        IDC_ADD_ROW = 10083,
        IDC_INSERT_ROW = 10084,
        IDC_DELETE_ROW = 10085,
        IDC_PROGRAM_TOGGLE = 10086,
        IDC_PROGRAM_PANEL = 10272,
        IDC_PROGRAMS = 10054,
        IDC_ADD_PROGRAM = 10268,
        IDC_MODIFY_PROGRAM = 10271,
        IDC_DELETE_PROGRAM = 10269,
        IDC_RESET = 10219,
        IDC_IMPORT = 10343,
        IDC_EXPORT = 10344,
    };

    // An invalid id makes a new beam; a target length below 0 means none.
    MIRU_Dlg_TrussBeamTriangle(KX_ID id, double targetLength, CWnd* parent);

protected:
    CComboBox& EdgeTypeCombo() override { return m_edgeTypeCombo; }
    DECLARE_MESSAGE_MAP()

private:
    TriangleEdgeTypeComBox m_edgeTypeCombo;
};
