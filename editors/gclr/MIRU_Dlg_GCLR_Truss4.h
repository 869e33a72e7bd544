// The parameter dialog of one rectangular-lattice ground-wire column (template 119, "矩形格构地线柱避雷针"):
// the kind ("地线柱" with hang-line programs, or "避雷针" with a steel-pipe top or a direct tip), name,
// bottom size, the segment grid with its web pictures, chord and web sections, wind coefficients, the
// pipe pieces and their sections, the hang-line grid and program panel, with a live preview and the
// template file ".miru_gclr_rec.config". The values live in MIRU_GCLR_Truss4Params; the shell does the
// rest (new object at once, name checks, Cancel).
//
// The kind switch, "独立式" and "重置" re-initialise the live column at once; Cancel of an edited column
// puts it back as it was opened, and the hang-line program objects that it then no longer lists go.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/common/MIRU_EditorBase.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"
#include "grid/GridCtrl.h"
#include "editors/sections/ListCtrlACLengths.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"

// Control ids of template 119.
enum : int {
    IDD_MIRU_GCLR_TRUSS4 = 119,
    IDC_GCLR4_PREVIEW_FRAME = 10108,
    IDC_GCLR4_PARAMS = 10321,
    IDC_GCLR4_GROUNDCOLUMN = 10286,
    IDC_GCLR4_LIGHTNINGROD = 10285,
    IDC_GCLR4_SINGLE = 10266,
    IDC_GCLR4_NAME = 10269,
    IDC_GCLR4_WIDTH = 10273,
    IDC_GCLR4_HEIGHT = 10274,
    IDC_GCLR4_EQUALSIDES = 10275,
    IDC_GCLR4_CHORDSECTIONS = 10272,
    IDC_GCLR4_WEBSECTIONS = 10270,
    IDC_GCLR4_WIND = 10271,
    IDC_GCLR4_GRID = 10282,
    IDC_GCLR4_FRONTBACKREVERSE = 10276,
    IDC_GCLR4_LEFTRIGHTREVERSE = 10277,
    IDC_GCLR4_ADD = 10278,
    IDC_GCLR4_INSERT = 10279,
    IDC_GCLR4_DELETE = 10280,
    IDC_GCLR4_PANELTOGGLE = 10315,
    IDC_GCLR4_PIPELIST = 10307,
    IDC_GCLR4_HANGGRID = 10322,
    IDC_GCLR4_PIPETOP = 10306,
    IDC_GCLR4_DIRECTTIP = 10220,
    IDC_GCLR4_PIPECOUNT = 10308,
    IDC_GCLR4_PIPESECTIONS = 10309,
    IDC_GCLR4_PANEL = 10320,
    IDC_GCLR4_PROGRAMS = 10316,
    IDC_GCLR4_ADDPROGRAM = 10317,
    IDC_GCLR4_MODIFYPROGRAM = 10318,
    IDC_GCLR4_DELETEPROGRAM = 10319,
    IDC_GCLR4_RESET = 10281,
    IDC_GCLR4_IMPORT = 10283,
    IDC_GCLR4_EXPORT = 10284,
};

class MIRU_Dlg_GCLR_Truss4 : public MIRU_EditorBase {
public:
    // A valid id edits that column; an invalid one creates a new lightning rod of the column's defaults
    // for `single` in the document at once.
    MIRU_Dlg_GCLR_Truss4(KX_ID id, bool single, CWnd* parent);
    ~MIRU_Dlg_GCLR_Truss4() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    const MIRU_GCLR_Truss4Params& Params() const { return m_params; }
    CGridCtrl& Grid() { return m_grid; }
    CGridCtrl& HangGrid() { return m_hangGrid; }
    ListCtrlACLengths& PipeList() { return m_pipeList; }

    // The grid columns.
    static constexpr int kColNode = 0;
    static constexpr int kColLength = 1;
    static constexpr int kColWidth = 2;
    static constexpr int kColHeight = 3;
    static constexpr int kColFrontBack = 4;
    static constexpr int kColLeftRight = 5;
    static constexpr int kColDiaphragm = 6;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;
    void PrepareRestore(KX_Object& object) override;
    void DestroyCreated() override;

    afx_msg void OnGroundColumn();
    afx_msg void OnLightningRod();
    afx_msg void OnSingle();
    afx_msg void OnReset();
    afx_msg void OnEqualSides();
    afx_msg void OnSizeEditChange();
    afx_msg void OnChordSections();
    afx_msg void OnWebSections();
    afx_msg void OnWindLoad();
    afx_msg void OnFrontBackReverse();
    afx_msg void OnLeftRightReverse();
    afx_msg void OnAddSegment();
    afx_msg void OnInsertSegment();
    afx_msg void OnDeleteSegment();
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnArrayColModify(WPARAM tag, LPARAM);
    afx_msg void OnHangGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnHangGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnSegmentCountChange();
    afx_msg void OnPipeLengthEdited(NMHDR* header, LRESULT* result);
    afx_msg void OnPipeTop();
    afx_msg void OnDirectTip();
    afx_msg void OnPipeSections();
    afx_msg void OnAddProgram();
    afx_msg void OnModifyProgram();
    afx_msg void OnDeleteProgram();
    afx_msg void OnProgramSelChange();
    DECLARE_MESSAGE_MAP()

private:
    bool NamesColumn() const;
    void SetUpControls();
    // The segment grid from the segments and webs, and back (values whose text is unchanged keep their
    // exact value).
    void FillGrid();
    void ReadGrid();
    // The hang-line grid from the current rows, and back.
    void FillHangLineGrid();
    void ReadHangLineGrid();
    // The name and bottom-size edits into the values (an unchanged text keeps the exact value).
    void ReadEdits();
    void ShowPipes();
    void ShowPrograms(const std::string& select);
    std::string SelectedProgram() const;
    void ShowKindControls();
    void ShowGroundColumnControls();
    void ShowLightningRodControls();
    void EnableSingle();
    void EnableSingleAfterSwitch();
    // The kind switches re-initialise the column keeping the name typed.
    void ReinitialiseColumn(bool single, bool groundMode);
    void SwitchToLightningRod();
    void AfterSegmentChange();
    int SelectedRow() const;

    MIRU_GCLR_Truss4Params m_params;
    bool m_singleAtOpen = false;
    bool m_controlsSetUp = false;
    CGridCtrl m_grid;
    CGridCtrl m_hangGrid;
    ListCtrlACLengths m_pipeList;
    CListBox m_programList;
    CImageList m_faceImages;
    CImageList m_diaphragmImages;
    std::vector<int> m_faceBitmapIds;
    std::vector<int> m_diaphragmBitmapIds;
    double m_imageWidth = 20.0;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_arrayColModify;
    // The program objects this editor is answerable for (listed at open or made since).
    miru::MemberProgramLedger m_ledger;
};
