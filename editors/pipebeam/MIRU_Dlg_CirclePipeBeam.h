// The pipe-beam editor (template 104, "圆管梁"): name, pipe section, wind coefficients, the segments between
// the beam's nodes in the node grid, symmetry, and the beam's member hang-line programs in the panel that
// "方案指定" shows. Opened for a new beam it creates the beam at once (with the defaults of a picked
// length when it is given one); OK checks the name, meets the target length and writes every value; Cancel
// takes back what the editor made, or leaves an edited beam as it was.
//
// A thin shell over MIRU_CirclePipeBeamParams on the editor shell MIRU_EditorBase: the grid is the authority
// for the segments and is read before every change; the values decide, the dialog shows them. Member
// programs that the beam no longer lists when the editor closes are destroyed with the document rows that
// use them.
#pragma once

#include <string>
#include <vector>

#include "editors/common/MIRU_EditorBase.h"
#include "editors/pipebeam/MIRU_CirclePipeBeam_Params.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "win.h"

// Control ids of template 104.
enum : int {
    IDD_MIRU_CIRCLEPIPEBEAM = 104,
    IDC_CPB_PREVIEW_FRAME = 10027,
    IDC_CPB_PARAMETERS = 10298,
    IDC_CPB_NAME = 1012,
    IDC_CPB_SECTION = 1013,
    IDC_CPB_ADD_SECTION = 1021,
    IDC_CPB_VIBRATION = 1014,
    IDC_CPB_SHAPE = 1015,
    IDC_CPB_TARGET_LABEL = 10047,
    IDC_CPB_TARGET = 1016,
    IDC_CPB_TOTAL_LABEL = 10045,
    IDC_CPB_TOTAL = 1017,
    IDC_CPB_GRID = 10046,
    IDC_CPB_SYMMETRIC = 1019,
    IDC_CPB_APPEND = 1022,
    IDC_CPB_INSERT = 1023,
    IDC_CPB_DELETE = 1020,
    IDC_CPB_PROGRAM_PANEL = 10297,
    IDC_CPB_PROGRAMS = 10296,
    IDC_CPB_ADD_PROGRAM = 10247,
    IDC_CPB_DELETE_PROGRAM = 10249,
    IDC_CPB_MODIFY_PROGRAM = 10248,
    IDC_CPB_PANEL_TOGGLE = 1024,
    IDC_CPB_IMPORT = 10343,
    IDC_CPB_EXPORT = 10344,
    IDC_CPB_RESET = 1032,
    IDC_CPB_OK = 1030,
    IDC_CPB_CANCEL = 1031,
};

class MIRU_Dlg_CirclePipeBeam : public MIRU_EditorBase {
public:
    // An invalid id makes a new beam; a target length below 0 means none.
    MIRU_Dlg_CirclePipeBeam(KX_ID id, double targetLength, CWnd* parent);
    // A new beam whose dialog never ended goes with its programs and default sections.
    ~MIRU_Dlg_CirclePipeBeam() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The values as the dialog holds them (tests read them).
    const MIRU_CirclePipeBeamParams& Params() const { return m_params; }
    CGridCtrl& Grid() { return m_grid; }

    // Node list -> grid, and grid -> node and segment lists.
    void FillNodeGrid();
    void ReadNodeGrid();
    double GetTotalLength() const { return m_params.GetTotalLength(); }
    void ShowTotalLength();
    // Redraws the preview; the camera is reset and fitted only when asked (the first drawing).
    void RedrawPreview(bool resetCamera);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;
    void DestroyCreated() override;

    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnAppendSegment();
    afx_msg void OnInsertSegment();
    afx_msg void OnDeleteSegment();
    afx_msg void OnSymmetric();
    afx_msg void OnAddSection();
    afx_msg void OnReset();
    afx_msg void OnProgramChanged();
    afx_msg void OnAddProgram();
    afx_msg void OnDeleteProgram();
    afx_msg void OnModifyProgram();
    afx_msg void OnImportTemplate();
    afx_msg void OnExportTemplate();
    afx_msg void OnOkButton();
    afx_msg void OnCancelButton();
    DECLARE_MESSAGE_MAP()

private:
    // The controls that do not follow the object: section names, target length shown or hidden, disabled
    // edits and buttons, the grid's look (once, before the first load).
    void SetUpControls();
    // Every value into its control: name, section, coefficients, shown length, symmetry, programs, grid.
    void ShowParams();
    // Name, section, coefficients and symmetry from the controls into the values.
    void ReadFields();
    void FillProgramList(const std::string& select);
    std::string SelectedProgram() const;
    // The selected grid row (the top-left of the selection); -1 when none.
    int SelectedRow() const;
    // After a segment change: grid from the node list, preview, total.
    void AfterSegmentChange();

    double m_targetLength = -1.0;
    bool m_lengthGiven = false;
    bool m_controlsSetUp = false;
    MIRU_CirclePipeBeamParams m_params;
    CGridCtrl m_grid;
    CListBox m_programList;
    miru::MemberProgramLedger m_ledger;
    // Sections that the defaults of a new beam made; Cancel takes back those that nothing uses.
    std::vector<KX_ID> m_defaultSections;
};
