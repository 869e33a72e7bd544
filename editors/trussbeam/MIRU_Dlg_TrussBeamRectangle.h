// The rectangular truss-beam editor (template 134, "矩形桁架梁"): the truss-beam editor that every kind
// shares (MIRU_Dlg_TrussBeamEditor.h) with four faces, the link to A-frame or lattice columns (a new beam
// only), the mid-span hang line and the top/bottom reverse box.
#pragma once

#include <cstdint>

#include "editors/trussbeam/MIRU_Dlg_TrussBeamEditor.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "editors/trussbeam/TB4EdgeTypeComBox.h"
#include "kx.h"
#include "win.h"

class MIRU_Dlg_TrussBeamRectangle : public MIRU_Dlg_TrussBeamEditor<MIRU_TrussBeamRectangleParams> {
public:
    enum : int {
        IDD = 134,
        IDC_PREVIEW_FRAME = 10193,
        IDC_PARAMETERS = 10289,
        IDC_LINK_AFRAME = 10219,
        IDC_LINK_LATTICE = 10220,
        IDC_NAME = 10194,
        IDC_EDGE_TYPE = 10198,
        IDC_WIDTH = 10199,
        IDC_HEIGHT = 10200,
        IDC_LEFT_OFFSET = 10201,
        IDC_RIGHT_OFFSET = 10202,
        IDC_EDGE_SHRINK = 10203,
        IDC_SHRINK_NUM = 10204,
        IDC_SHRINK_SPIN = 10216,
        IDC_EDGE_WIDTH = 10205,
        IDC_WIND_LOAD = 10212,
        IDC_SECTION_INFO = 10213,
        IDC_GRID_AREA = 10342,
        IDC_TOTAL = 10195,
        IDC_TARGET_LABEL = 10088,
        IDC_TARGET = 10196,
        IDC_FRONT_BACK_REVERSE = 10197,
        IDC_TOP_BOTTOM_REVERSE = 10215,
        IDC_GRID = 10206,
        IDC_SYMMETRIC = 10207,
        IDC_HANG_LINE_MID = 10214,
        IDC_ADD_ROW = 10208,
        IDC_INSERT_ROW = 10209,
        IDC_DELETE_ROW = 10210,
        IDC_PROGRAM_TOGGLE = 10211,
        IDC_PROGRAM_PANEL = 10288,
        IDC_PROGRAMS = 10287,
        IDC_ADD_PROGRAM = 10284,
        IDC_MODIFY_PROGRAM = 10285,
        IDC_DELETE_PROGRAM = 10286,
        IDC_RESET = 10218,
        IDC_IMPORT = 10343,
        IDC_EXPORT = 10344,
    };

    // An invalid id makes a new beam; a target length below 0 means none.
    MIRU_Dlg_TrussBeamRectangle(KX_ID id, double targetLength, CWnd* parent);

    // The values as the dialog holds them (tests read them).
    const MIRU_TrussBeamRectangleParams& Params() const { return m_params; }

protected:
    CComboBox& EdgeTypeCombo() override { return m_edgeTypeCombo; }
    bool LoadValues(double& beamLength) override;
    bool SaveValues() override;
    void DrawKindPreview() override;
    Json::Value WriteKindTemplate() override;
    bool ReadKindTemplate(const Json::Value& value, MIRU_TrussBeamRectangleParams& values,
                          double& fileLength) override;
    void SetUpKindControls() override;
    void ShowKindFields() override;
    void ReadKindFields() override;
    void ClearKindReverseBoxes() override;

    afx_msg void OnHangLineMidClicked();
    afx_msg void OnTopBottomReverse();
    afx_msg void OnLinkAFrameColumn();
    afx_msg void OnLinkLatticeColumn();
    DECLARE_MESSAGE_MAP()

private:
    // The link radios: the beam is rebuilt for the link type and the dialog loaded again.
    void ChangeLinkType(std::uint64_t linkType);

    TB4EdgeTypeComBox m_edgeTypeCombo;
};
