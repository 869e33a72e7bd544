// The triangular lattice ground-wire column editor (template 164, "三角形格构地线柱避雷针"): the two modes
// 地线柱 (hang-line grid and program panel) and 避雷针 (the rod on top: pipe segments or a plain tip),
// standalone, name and bottom size, the segment grid with its web and cross-section pictures, the chord,
// web and rod sections, the wind-load values, a live preview and templates. Opened for a new column it
// creates the column at once; OK checks the name among the triangular lattice columns, refuses values
// the column would refuse and writes every value; Cancel takes back what the editor made, or leaves an
// edited column exactly as it was (also after the mode, standalone and reset switches, which re-initialise
// the live column).
//
// A thin shell over MIRU_GCLR_Truss3Params on the editor shell MIRU_EditorBase: the grids are read into
// the values before every change that starts from them, and refilled after every change of the lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/common/MIRU_EditorBase.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "editors/gclr/MIRU_GCLR_Truss3_Params.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "editors/sections/ListCtrlACLengths.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"
#include "win.h"

class MIRU_Dlg_GCLR_Truss3 : public MIRU_EditorBase {
public:
    enum : int {
        IDD = 164,
        IDC_PREVIEW_FRAME = 10306,
        IDC_PARAMETERS = 10330,
        IDC_GROUND = 10305,
        IDC_ROD = 10304,
        IDC_SINGLE = 10287,
        IDC_NAME = 10288,
        IDC_WIDTH = 10292,
        IDC_HEIGHT = 10293,
        IDC_SAME_WIDTH = 10294,
        IDC_CHORD_SECTIONS = 10291,
        IDC_WEB_SECTIONS = 10289,
        IDC_WIND_LOAD = 10290,
        IDC_ROD_LIST = 10309,
        IDC_PIPE = 10307,
        IDC_TIP = 10313,
        IDC_ROD_COUNT = 10314,
        IDC_ROD_SECTIONS = 10310,
        IDC_HANG_GRID = 10331,
        IDC_GRID = 10301,
        IDC_LR_REVERSE = 10296,
        IDC_ADD_ROW = 10297,
        IDC_INSERT_ROW = 10298,
        IDC_DELETE_ROW = 10299,
        IDC_PROGRAM_TOGGLE = 10324,
        IDC_PROGRAM_PANEL = 10325,
        IDC_PROGRAMS = 10326,
        IDC_ADD_PROGRAM = 10327,
        IDC_MODIFY_PROGRAM = 10328,
        IDC_DELETE_PROGRAM = 10329,
        IDC_IMPORT = 10353,
        IDC_EXPORT = 10354,
        IDC_RESET = 10300,
    };

    // The segment grid's columns.
    enum : int {
        kColNode = 0,
        kColLength = 1,
        kColWidth = 2,
        kColHeight = 3,
        kColFront = 4,
        kColSides = 5,
        kColCrossSection = 6,
        kColumnCount = 7,
    };

    // An invalid id makes a new column (defaults for a standalone one when `single`).
    MIRU_Dlg_GCLR_Truss3(KX_ID id, bool single, CWnd* parent);
    // A new column whose dialog never ended goes with its programs.
    ~MIRU_Dlg_GCLR_Truss3() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The values as the dialog holds them (tests read them).
    const MIRU_GCLR_Truss3Params& Params() const { return m_params; }
    CGridCtrl& Grid() { return m_grid; }
    CGridCtrl& HangGrid() { return m_hangGrid; }
    ListCtrlACLengths& RodList() { return m_rodList; }

    // The edits' values as typed (text that is no number reads as 0).
    double GetBottomWidth() const;
    double GetBottomHeight() const;

    // Lists -> grids and grids -> lists.
    void FillSegmentGrid();
    void ReadSegmentGrid();
    void FillHangLineGrid();
    void ReadHangLineGrid();
    // Clears and redraws the preview; the camera is reset and fitted only when asked.
    void UpdatePreview(bool resetCamera);
    // The reference values of the wind-load dialog, from what the dialog shows now.
    TrussColumnLoadWind ComputeWindCoefficients();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;

    afx_msg void OnGroundClicked();
    afx_msg void OnRodClicked();
    afx_msg void OnSingleClicked();
    afx_msg void OnReset();
    afx_msg void OnSameWidthClicked();
    afx_msg void OnSizeChanged();
    afx_msg void OnPipeClicked();
    afx_msg void OnTipClicked();
    afx_msg void OnRodCountChanged();
    afx_msg void OnRodListEdited(NMHDR* header, LRESULT* result);
    afx_msg void OnRodSections();
    afx_msg void OnChordSections();
    afx_msg void OnWebSections();
    afx_msg void OnWindLoad();
    afx_msg void OnLeftRightReverse();
    afx_msg void OnAddRow();
    afx_msg void OnInsertRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnArrayColModified(WPARAM tag, LPARAM);
    afx_msg void OnHangGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnHangGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnProgramSelChanged();
    afx_msg void OnAddProgram();
    afx_msg void OnModifyProgram();
    afx_msg void OnDeleteProgram();
    afx_msg void OnImportTemplate();
    afx_msg void OnExportTemplate();
    DECLARE_MESSAGE_MAP()

private:
    // The controls that do not follow the column (once, before the first load).
    void SetUpControls();
    // Every value into its control: edits, boxes, radios, the rod list and combo, the program list and
    // both grids, and which controls the mode shows.
    void ShowParams();
    // The edits and boxes into the values (not the grids).
    void ReadFields();
    void ShowModeControls();
    void FillProgramList(const std::string& select);
    std::string SelectedProgram() const;
    // The top row of the segment grid's selection; -1 when none.
    int SelectedRow() const;
    // The live column re-initialised by its defaults (standalone choice, ground-wire part), keeping the
    // name shown when `keepName`; then the dialog loaded from it.
    void Reinitialise(bool groundColumn, bool keepName);
    // The body of the 避雷针 choice (also run by a lightning-rod template).
    void SwitchToLightningRod();
    void EnableSingleBox();
    void AfterSegmentChange();
    CString Title(const wchar_t* stem) const;

    // The standalone flag given by the opener: whether 独立式 may be enabled again.
    bool m_singleFlag = false;
    bool m_controlsSetUp = false;
    bool m_loadedOnce = false;
    // Set while the controls are being filled: their change handlers do not read them back.
    bool m_showing = false;
    MIRU_GCLR_Truss3Params m_params;
    CGridCtrl m_grid;
    CGridCtrl m_hangGrid;
    ListCtrlACLengths m_rodList;
    CListBox m_programList;
    CImageList m_webImages;
    CImageList m_crossSectionImages;
    std::vector<int> m_webBitmapIds;
    std::vector<int> m_crossSectionBitmapIds;
    double m_imageWidth = 20.0;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_arrayColModify;
    miru::MemberProgramLedger m_ledger;
};
