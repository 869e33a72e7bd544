// The rectangular truss-beam editor (template 134, "矩形桁架梁"): name, edge type, width, height, offsets,
// end shrinking, the link to A-frame or lattice columns, the panel grid with its face and inside-web
// pictures, symmetry, the member hang-line programs in the panel that "方案指定" shows, the sections per
// node, the wind-load values, a live preview and templates. Opened for a new beam it creates the beam at
// once (with the defaults of a picked length when it is given one); OK checks the name among all truss
// beams, meets the target length, refuses values the beam would refuse and writes every value; Cancel
// takes back what the editor made, or leaves an edited beam exactly as it was.
//
// A thin shell over MIRU_TrussBeamRectangleParams on the editor shell MIRU_EditorBase: the grid is read
// into the values before every change that starts from it, and refilled after every change of the lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/common/MIRU_EditorBase.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "editors/trussbeam/MIRU_TrussBeamRectangle_Params.h"
#include "editors/trussbeam/TB4EdgeTypeComBox.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "sections/MIRU_Dlg_ArrayColModify.h"
#include "win.h"

class MIRU_Dlg_TrussBeamRectangle : public MIRU_EditorBase {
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

    // The panel grid's columns.
    enum : int {
        kColNode = 0,
        kColLength = 1,
        kColLeftHang = 2,
        kColRightHang = 3,
        kColVerticalHang = 4,
        kColVertPole = 5,
        kColHoriPole = 6,
        kColVertWeb = 7,
        kColHoriWeb = 8,
        kColInsideWeb = 9,
        kColumnCount = 10,
    };

    // An invalid id makes a new beam; a target length below 0 means none.
    MIRU_Dlg_TrussBeamRectangle(KX_ID id, double targetLength, CWnd* parent);
    // A new beam whose dialog never ended goes with its programs and default sections.
    ~MIRU_Dlg_TrussBeamRectangle() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The values as the dialog holds them (tests read them).
    const MIRU_TrussBeamRectangleParams& Params() const { return m_params; }
    CGridCtrl& Grid() { return m_grid; }

    // The edits' values as typed (text that is no number reads as 0).
    double GetBeamWidth() const;
    double GetBeamHeight() const;
    double GetLeftOffset() const;
    double GetRightOffset() const;
    double GetEdgeWidth() const;
    int GetEdgeShrinkNum() const;
    // Sum of the node lengths (doubled when "对称" is checked) plus both offsets.
    double GetTotalLength();
    void ShowTotalLength();

    // Lists -> grid, by the edge type's end rules; and grid -> lists.
    void FillPanelGrid();
    void ReadPanelGrid();
    // Clears and redraws the preview; the camera is reset and fitted only when asked (the first drawing).
    void UpdatePreview(bool resetCamera);
    // The reference values of the wind-load dialog, from what the dialog shows now.
    TrussBeamLoadWind CalcWindLoadReference();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;
    void DestroyCreated() override;

    afx_msg void OnDimensionChanged();
    afx_msg void OnEdgeShrinkNumChanged();
    afx_msg void OnHangLineMidClicked();
    afx_msg void OnEdgeTypeChanged();
    afx_msg void OnEdgeShrinkClicked();
    afx_msg void OnFrontBackReverse();
    afx_msg void OnTopBottomReverse();
    afx_msg void OnSymmetricClicked();
    afx_msg void OnAddRow();
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnArrayColModified(WPARAM tag, LPARAM);
    afx_msg void OnProgramSelChanged();
    afx_msg void OnAddProgram();
    afx_msg void OnModifyProgram();
    afx_msg void OnDeleteProgram();
    afx_msg void OnReset();
    afx_msg void OnLinkAFrameColumn();
    afx_msg void OnLinkLatticeColumn();
    afx_msg void OnSectionInfo();
    afx_msg void OnToggleProgramPanel();
    afx_msg void OnWindLoad();
    afx_msg void OnImportTemplate();
    afx_msg void OnExportTemplate();
    DECLARE_MESSAGE_MAP()

private:
    // The controls that do not follow the object (once, before the first load).
    void SetUpControls();
    // Every value into its control: the edits, boxes, combo, radios, the program list and the grid.
    void ShowParams();
    // The edits, boxes and combo into the values (not the grid).
    void ReadFields();
    void FillProgramList();
    std::string SelectedProgram() const;
    // The top row of the grid's selection; -1 when none.
    int SelectedRow() const;
    // After a change of the lists: grid, preview, total.
    void AfterListChange();
    // The link radios: the beam is rebuilt for the link type and the dialog loaded again.
    void ChangeLinkType(std::uint64_t linkType);
    void SetRowReadOnly(int row, int col);
    void SetDash(int row, int col);

    double m_targetLength = -1.0;
    bool m_hasTargetLength = false;
    bool m_controlsSetUp = false;
    MIRU_TrussBeamRectangleParams m_params;
    CGridCtrl m_grid;
    TB4EdgeTypeComBox m_edgeTypeCombo;
    CListBox m_programList;
    CImageList m_webImages;
    CImageList m_insideWebImages;
    std::vector<int> m_webBitmapIds;
    std::vector<int> m_insideWebBitmapIds;
    double m_imageWidth = 0.0;
    CRect m_initWindowRect;
    CRect m_initParamGroupRect;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_arrayColModify;
    miru::MemberProgramLedger m_ledger;
    // Sections that the defaults of a new beam made (also those of a reset or a link change); Cancel takes
    // back those that nothing uses.
    std::vector<KX_ID> m_defaultSections;
};
