// The inverted-triangular truss-beam editor (template 136, "倒三角形桁架梁"): the triangular editor with
// the top face between the two upper chords in place of the bottom face, and two inclined side faces down
// to the one lower chord. The beam's end offset has no control: the editor never changes it.
#pragma once

#include "editors/trussbeam/MIRU_Dlg_TrussBeamTriangular.h"
#include "editors/trussbeam/TriangleEdgeTypeComBox1.h"
#include "kx.h"
#include "win.h"

class MIRU_Dlg_TrussBeamTri_UpsideDn : public MIRU_Dlg_TrussBeamTriangular {
public:
    enum : int {
        IDD = 136,
        IDC_PREVIEW_FRAME = 10236,
        IDC_PARAMETERS = 10295,
        IDC_NAME = 10237,
        IDC_EDGE_TYPE = 10241,
        IDC_WIDTH = 10242,
        IDC_HEIGHT = 10243,
        IDC_LEFT_OFFSET = 10244,
        IDC_RIGHT_OFFSET = 10245,
        IDC_EDGE_SHRINK = 10246,
        IDC_SHRINK_NUM = 10247,
        IDC_SHRINK_SPIN = 10248,
        IDC_EDGE_WIDTH = 10249,
        IDC_WIND_LOAD = 10250,
        IDC_SECTION_INFO = 10251,
        IDC_TOTAL = 10238,
        IDC_TARGET_LABEL = 10088,
        IDC_TARGET = 10239,
        IDC_FRONT_BACK_REVERSE = 10240,
        IDC_GRID = 10258,
        IDC_SYMMETRIC = 10253,
        IDC_ADD_ROW = 10254,
        IDC_INSERT_ROW = 10255,
        IDC_DELETE_ROW = 10256,
        IDC_PROGRAM_TOGGLE = 10257,
        IDC_PROGRAM_PANEL = 10294,
        IDC_PROGRAMS = 10290,
        IDC_ADD_PROGRAM = 10291,
        IDC_MODIFY_PROGRAM = 10292,
        IDC_DELETE_PROGRAM = 10293,
        IDC_RESET = 10259,
        IDC_IMPORT = 10343,
        IDC_EXPORT = 10344,
    };

    // An invalid id makes a new beam; a target length below 0 means none.
    MIRU_Dlg_TrussBeamTri_UpsideDn(KX_ID id, double targetLength, CWnd* parent);

protected:
    CComboBox& EdgeTypeCombo() override { return m_edgeTypeCombo; }
    DECLARE_MESSAGE_MAP()

private:
    TriangleEdgeTypeComBox1 m_edgeTypeCombo;
};
