// The editor that the three truss-beam dialogs share (rectangular, triangular and inverted triangular):
// name, edge type, width, height, offsets, end shrinking, the panel grid with its face and inside-web
// pictures, symmetry, the member hang-line programs in the panel that "方案指定" shows, the sections per
// node, the wind-load values, a live preview and templates. Opened for a new beam it creates the beam at
// once (with the defaults of a picked length when it is given one); OK checks the name among all truss
// beams, meets the target length, refuses values the beam would refuse and writes every value; Cancel
// takes back what the editor made, or leaves an edited beam exactly as it was.
//
// A thin shell over the kind's values (a MIRU_TrussPanelParams) on the editor shell MIRU_EditorBase: the
// grid is read into the values before every change that starts from it, and refilled after every change
// of the lists. What differs between the kinds is data (MIRU_TrussEditorKind: control ids, headings,
// pictures, the grid's end rules) and a few hooks (the beam class the values come from and go to, the
// preview, the template file, the controls only one kind has). Each kind's dialog class declares its
// control ids under the same names and lists MIRU_TRUSS_EDITOR_MESSAGE_ENTRIES in its message map.
#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editors/common/MIRU_EditorBase.h"
#include "editors/common/MIRU_MemberPrograms.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "model/MIRU_TrussBeamRecords.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"
#include "win.h"

// The control ids of one kind's dialog, under the names every kind uses. `gridArea` is 0 when the
// parameter group box spans the grid area as well.
struct MIRU_TrussEditorIds {
    int previewFrame, parameters, gridArea, name, edgeType, width, height, leftOffset, rightOffset,
        edgeShrink, shrinkNum, shrinkSpin, edgeWidth, windLoad, sectionInfo, total, targetLabel, target,
        frontBackReverse, grid, symmetric, addRow, insertRow, deleteRow, programToggle, programPanel,
        programs, addProgram, modifyProgram, deleteProgram, reset;
};

// The ids of a dialog class that declares them as IDC_... constants; the grid area as given.
template <class Dlg> constexpr MIRU_TrussEditorIds MIRU_TrussEditorIdsOf(int gridArea) {
    return {Dlg::IDC_PREVIEW_FRAME,
            Dlg::IDC_PARAMETERS,
            gridArea,
            Dlg::IDC_NAME,
            Dlg::IDC_EDGE_TYPE,
            Dlg::IDC_WIDTH,
            Dlg::IDC_HEIGHT,
            Dlg::IDC_LEFT_OFFSET,
            Dlg::IDC_RIGHT_OFFSET,
            Dlg::IDC_EDGE_SHRINK,
            Dlg::IDC_SHRINK_NUM,
            Dlg::IDC_SHRINK_SPIN,
            Dlg::IDC_EDGE_WIDTH,
            Dlg::IDC_WIND_LOAD,
            Dlg::IDC_SECTION_INFO,
            Dlg::IDC_TOTAL,
            Dlg::IDC_TARGET_LABEL,
            Dlg::IDC_TARGET,
            Dlg::IDC_FRONT_BACK_REVERSE,
            Dlg::IDC_GRID,
            Dlg::IDC_SYMMETRIC,
            Dlg::IDC_ADD_ROW,
            Dlg::IDC_INSERT_ROW,
            Dlg::IDC_DELETE_ROW,
            Dlg::IDC_PROGRAM_TOGGLE,
            Dlg::IDC_PROGRAM_PANEL,
            Dlg::IDC_PROGRAMS,
            Dlg::IDC_ADD_PROGRAM,
            Dlg::IDC_MODIFY_PROGRAM,
            Dlg::IDC_DELETE_PROGRAM,
            Dlg::IDC_RESET};
}

// What one truss-beam kind's dialog shows differently: its editor shell data, ids, texts and pictures.
struct MIRU_TrussEditorKind {
    MIRU_EditorKind editor;
    MIRU_TrussEditorIds ids{};
    // The grid's ten headings, the section dialog's title and six headings, and the column editor's
    // titles for the front-face, horizontal-face and inside-web columns.
    std::vector<const wchar_t*> headers;
    const wchar_t* sectionTitle = L"";
    std::vector<const wchar_t*> sectionHeadings;
    std::vector<const wchar_t*> columnTitles;
    // The inside-web pictures and their codes.
    std::vector<int> insideWebBitmapIds;
    int (*insideWebTypeToImage)(std::int64_t code) = nullptr;
    std::int64_t (*imageToInsideWebType)(int image) = nullptr;
    // Whether a grid cell is the read-only "—": `row` the grid row (1 = node 0), `count` the node count,
    // `edgeType` the combo index.
    bool (*cellIsDash)(int row, int col, int count, int edgeType, bool symmetric) = nullptr;
    // A new beam of edge type 3 shows the rising diagonal in the first panel's front face.
    bool newFirstPanelRises = false;
};

template <class Params> class MIRU_Dlg_TrussBeamEditor : public MIRU_EditorBase {
public:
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

    // An invalid id makes a new beam (with the defaults of the target length when it is not below 0).
    MIRU_Dlg_TrussBeamEditor(const MIRU_TrussEditorKind& kind, KX_ID id, double targetLength, CWnd* parent);
    // A new beam whose dialog never ended goes with its programs and default sections.
    ~MIRU_Dlg_TrussBeamEditor() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The values as the dialog holds them (tests read them).
    const Params& GetParams() const { return m_params; }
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
    // --- handlers (each kind's message map lists them through MIRU_TRUSS_EDITOR_MESSAGE_ENTRIES) ------
    afx_msg void OnDimensionChanged();
    afx_msg void OnEdgeShrinkNumChanged();
    afx_msg void OnEdgeTypeChanged();
    afx_msg void OnEdgeShrinkClicked();
    afx_msg void OnFrontBackReverse();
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
    afx_msg void OnSectionInfo();
    afx_msg void OnWindLoad();
    afx_msg void OnImportTemplate();
    afx_msg void OnExportTemplate();

    // --- what each kind gives ---------------------------------------------------------------------------
    // The kind's owner-drawn edge-type combo box.
    virtual CComboBox& EdgeTypeCombo() = 0;
    // The beam's values into m_params, with its stored length; false when the id is no beam of the kind.
    virtual bool LoadValues(double& beamLength) = 0;
    // m_params into the beam through its setters; false when the id is no beam of the kind.
    virtual bool SaveValues() = 0;
    // The kind's preview of m_params (the fields are read).
    virtual void DrawKindPreview() = 0;
    virtual Json::Value WriteKindTemplate() = 0;
    // The template into `values`, with the file's total length: false, with them unchanged, when it is
    // refused.
    virtual bool ReadKindTemplate(const Json::Value& value, Params& values, double& fileLength) = 0;
    // The controls only one kind has: set up once, shown, read back, and cleared with the front/back box
    // when the edge type changes.
    virtual void SetUpKindControls() {}
    virtual void ShowKindFields() {}
    virtual void ReadKindFields() {}
    virtual void ClearKindReverseBoxes() {}

    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;
    void DestroyCreated() override;

    // Every value into its control: the edits, boxes, combo, the program list and the grid.
    void ShowParams();
    // The boxes ("对称", the reverse boxes and the kind's own controls) of m_params.
    void ShowBoxes();
    // Name, edge type, end shrinking and the edits of `shown`; each edit's text raises its change
    // handler, which reads the fields back into m_params.
    void ShowEdits(const Params& shown);
    // The edits, boxes and combo into the values (not the grid).
    void ReadFields();
    // Sections the beam's defaults make now are the editor's to take back on Cancel, and so are programs.
    void NoteDefaultsSince(const std::vector<KX_ID>& sectionsBefore);
    bool HasTargetLength() const { return m_hasTargetLength; }
    double TargetLength() const { return m_targetLength; }

    const MIRU_TrussEditorKind& m_truss;
    Params m_params;

private:
    // The controls that do not follow the object (once, before the first load).
    void SetUpControls();
    void FillProgramList();
    std::string SelectedProgram() const;
    // The top row of the grid's selection; -1 when none.
    int SelectedRow() const;
    // After a change of the lists: grid, preview, total.
    void AfterListChange();
    void SetRowReadOnly(int row, int col);
    void SetDash(int row, int col);

    double m_targetLength = -1.0;
    bool m_hasTargetLength = false;
    bool m_controlsSetUp = false;
    CGridCtrl m_grid;
    CListBox m_programList;
    CImageList m_webImages;
    CImageList m_insideWebImages;
    std::vector<int> m_webBitmapIds;
    std::vector<int> m_insideWebBitmapIds;
    double m_imageWidth = 0.0;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_arrayColModify;
    miru::MemberProgramLedger m_ledger;
    // Sections that the defaults of a new beam made (also those of a reset or a link change); Cancel takes
    // back those that nothing uses.
    std::vector<KX_ID> m_defaultSections;
};

// The message-map rows of the shared handlers, for a dialog class with the shared control id names.
#define MIRU_TRUSS_EDITOR_MESSAGE_ENTRIES(Class)                                                             \
    ON_EN_CHANGE(Class::IDC_WIDTH, &Class::OnDimensionChanged)                                               \
    ON_EN_CHANGE(Class::IDC_HEIGHT, &Class::OnDimensionChanged)                                              \
    ON_EN_CHANGE(Class::IDC_LEFT_OFFSET, &Class::OnDimensionChanged)                                         \
    ON_EN_CHANGE(Class::IDC_RIGHT_OFFSET, &Class::OnDimensionChanged)                                        \
    ON_EN_CHANGE(Class::IDC_EDGE_WIDTH, &Class::OnDimensionChanged)                                          \
    ON_EN_CHANGE(Class::IDC_SHRINK_NUM, &Class::OnEdgeShrinkNumChanged)                                      \
    ON_CBN_SELCHANGE(Class::IDC_EDGE_TYPE, &Class::OnEdgeTypeChanged)                                        \
    ON_BN_CLICKED(Class::IDC_EDGE_SHRINK, &Class::OnEdgeShrinkClicked)                                       \
    ON_BN_CLICKED(Class::IDC_FRONT_BACK_REVERSE, &Class::OnFrontBackReverse)                                 \
    ON_BN_CLICKED(Class::IDC_SYMMETRIC, &Class::OnSymmetricClicked)                                          \
    ON_BN_CLICKED(Class::IDC_ADD_ROW, &Class::OnAddRow)                                                      \
    ON_BN_CLICKED(Class::IDC_INSERT_ROW, &Class::OnInsertRow)                                                \
    ON_BN_CLICKED(Class::IDC_DELETE_ROW, &Class::OnDeleteRow)                                                \
    ON_NOTIFY(NM_CLICK, Class::IDC_GRID, &Class::OnGridClick)                                                \
    ON_NOTIFY(NM_DBLCLK, Class::IDC_GRID, &Class::OnGridDblClk)                                              \
    ON_NOTIFY(GVN_ENDLABELEDIT, Class::IDC_GRID, &Class::OnGridEndEdit)                                      \
    ON_NOTIFY(GVN_SELCHANGED, Class::IDC_GRID, &Class::OnGridSelChanged)                                     \
    ON_MESSAGE(WM_ARRAYCOLMODIFY, &Class::OnArrayColModified)                                                \
    ON_LBN_SELCHANGE(Class::IDC_PROGRAMS, &Class::OnProgramSelChanged)                                       \
    ON_BN_CLICKED(Class::IDC_ADD_PROGRAM, &Class::OnAddProgram)                                              \
    ON_BN_CLICKED(Class::IDC_MODIFY_PROGRAM, &Class::OnModifyProgram)                                        \
    ON_BN_CLICKED(Class::IDC_DELETE_PROGRAM, &Class::OnDeleteProgram)                                        \
    ON_BN_CLICKED(Class::IDC_RESET, &Class::OnReset)                                                         \
    ON_BN_CLICKED(Class::IDC_SECTION_INFO, &Class::OnSectionInfo)                                            \
    ON_BN_CLICKED(Class::IDC_PROGRAM_TOGGLE, &Class::OnToggleProgramPanel)                                   \
    ON_BN_CLICKED(Class::IDC_WIND_LOAD, &Class::OnWindLoad)                                                  \
    ON_BN_CLICKED(Class::IDC_IMPORT, &Class::OnImportTemplate)                                               \
    ON_BN_CLICKED(Class::IDC_EXPORT, &Class::OnExportTemplate)
