// The parameter dialog of one pipe ground-wire column with lightning rod (template 118, "圆管地线柱避雷针"):
// name, the ground-wire part with its height and hang-line programs, the lightning rod's segments, the
// sections, the wind coefficients and the standalone flag, with a live preview and the template file
// ".miru_gclr_cp.config". The values live in MIRU_GCLR_CP_Params; the shell does the rest.
#pragma once

#include "editors/common/MIRU_EditorBase.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "editors/gclr/MIRU_GCLR_CP_Params.h"
#include "grid/GridCtrl.h"
#include "editors/sections/ListCtrlACLengths.h"

// Control ids of template 118.
enum : int {
    IDD_MIRU_GCLR_CP = 118,
    IDC_GCLRCP_PREVIEW_FRAME = 10107,
    IDC_GCLRCP_PARAMETERS = 10304,
    IDC_GCLRCP_NAME = 10109,
    IDC_GCLRCP_SECTIONS = 10113,
    IDC_GCLRCP_HASGC = 10087,
    IDC_GCLRCP_HEIGHT = 10029,
    IDC_GCLRCP_GRID = 10237,
    IDC_GCLRCP_PANEL_TOGGLE = 10305,
    IDC_GCLRCP_SINGLE = 10265,
    IDC_GCLRCP_SEGMENTS = 10111,
    IDC_GCLRCP_LENGTHS = 10112,
    IDC_GCLRCP_VIBRATION = 10115,
    IDC_GCLRCP_SHAPE = 10116,
    IDC_GCLRCP_PROGRAM_PANEL = 10303,
    IDC_GCLRCP_PROGRAMS = 10299,
    IDC_GCLRCP_ADD_PROGRAM = 10300,
    IDC_GCLRCP_MODIFY_PROGRAM = 10301,
    IDC_GCLRCP_DELETE_PROGRAM = 10302,
    IDC_GCLRCP_RESET = 10114,
    IDC_GCLRCP_OK = 10117,
    IDC_GCLRCP_CANCEL = 10118,
    IDC_GCLRCP_IMPORT = 10349,
    IDC_GCLRCP_EXPORT = 10350,
};

class MIRU_Dlg_GCLR_CP : public MIRU_EditorBase {
public:
    // A valid id edits that column; an invalid one creates a new column in the document at once, with the
    // defaults of `single` (standalone) and `rodOnly` (a column-top column without a ground-wire part).
    // `single` also decides whether "独立式避雷针" can be changed (for a new standalone column only).
    MIRU_Dlg_GCLR_CP(KX_ID id, bool single, bool rodOnly, CWnd* parent);
    ~MIRU_Dlg_GCLR_CP() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    const MIRU_GCLR_CP_Params& Params() const { return m_params; }
    ListCtrlACLengths& LengthList() { return m_lengths; }
    CGridCtrl& Grid() { return m_grid; }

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

    afx_msg void OnGroundColumnClick();
    afx_msg void OnHeightChange();
    afx_msg void OnSingleClick();
    afx_msg void OnSegmentCountChange();
    afx_msg void OnLengthEdited(NMHDR* header, LRESULT* result);
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnProgramChanged();
    afx_msg void OnAddProgram();
    afx_msg void OnModifyProgram();
    afx_msg void OnDeleteProgram();
    afx_msg void OnSections();
    afx_msg void OnReset();
    afx_msg void OnOkButton();
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()

private:
    // Every control from the working values (no change handler acts meanwhile).
    void ShowValues();
    // The segment count and the rod segment rows.
    void ShowLengths();
    // The program list box; the item of that name selected (none for "").
    void FillProgramList(const std::string& select);
    std::string SelectedProgram() const;
    // The ground-wire switch, its height edit and what it governs.
    void ShowGroundColumn();
    void FillHangLineGrid();
    void ReadHangLineGrid();
    // Name, wind coefficients and rod lengths from their controls.
    void ReadFields();

    MIRU_GCLR_CP_Params m_params;
    ListCtrlACLengths m_lengths;
    CGridCtrl m_grid;
    CListBox m_programList;
    bool m_single;
    bool m_rodOnly;
    // ShowValues is filling the controls.
    bool m_showing = false;
    miru::MemberProgramLedger m_ledger;
    std::vector<KX_ID> m_defaultSections;
};
