// The editor that both lattice-column kinds share (rectangular template 133, triangular 163): name, bottom
// size, soil-cover depth, the top connection, the pipe ground-wire column on the top (with "+" for a new
// one), the segment grid with its picture cells, row buttons, reversal boxes and column edit, the chord and
// web sections, the wind-load values, a live preview and the template files. Opened for a new column it
// creates the column at once with its defaults; OK checks the name among all lattice columns of both kinds
// and refuses values the column would refuse, then writes every value; Cancel takes back the new column
// and the ground-wire columns "+" made for it, or leaves an edited column exactly as it was.
//
// A thin shell over MIRU_TrussColumn_Params on the editor shell MIRU_EditorBase. The kinds differ only in
// data (MIRU_TrussColumnEditorKind: control ids, texts, pictures) and in the class of their values; each
// kind's class routes its control ids to the handlers here (MIRU_TRUSSCOLUMN_MESSAGE_ENTRIES).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/common/MIRU_EditorBase.h"
#include "editors/latticecolumn/MIRU_TrussColumn_Params.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"
#include "win.h"

// What a lattice-column kind tells the shared editor.
struct MIRU_TrussColumnEditorKind {
    MIRU_EditorKind editor;
    int topLinkComboId = 0;
    int widthId = 0;
    int heightId = 0;
    int gridId = 0;
    int insertId = 0;
    // 0: the kind has no "前后反向".
    int frontBackReverseId = 0;
    // Column-edit titles begin with it ("矩形格构柱："); the section and wind dialogs' titles.
    const wchar_t* columnEditPrefix = L"";
    const wchar_t* chordTitle = L"";
    const wchar_t* webTitle = L"";
    const wchar_t* windTitle = L"";
    // The grid's seven headers and the background outside its cells.
    const wchar_t* headers[7] = {};
    COLORREF gridBackground = RGB(255, 255, 255);
};

// The grid's columns.
enum : int {
    kTCColNode = 0,
    kTCColLength = 1,
    kTCColWidth = 2,
    kTCColHeight = 3,
    kTCColFront = 4,
    kTCColLeft = 5,
    kTCColDiaphragm = 6,
    kTCColumnCount = 7,
};

// The control ids both kinds share.
enum : int {
    IDC_TC_GCLR = 10068,
    IDC_TC_ADD_GCLR = 10227,
    IDC_TC_DEPTH = 10226,
    IDC_TC_CHORD_SECTIONS = 10228,
    IDC_TC_WEB_SECTIONS = 10229,
    IDC_TC_WIND = 10076,
    IDC_TC_SAME_SIDES = 10143,
    IDC_TC_LEFT_RIGHT_REVERSE = 10231,
    IDC_TC_ADD_SEGMENT = 10058,
    IDC_TC_DELETE_SEGMENT = 10061,
    IDC_TC_RESET = 10235,
};

// The text of the combo entry for no ground-wire column.
inline constexpr const wchar_t* kTCNoGCLR = L"无";

class MIRU_Dlg_TrussColumn : public MIRU_EditorBase {
public:
    MIRU_Dlg_TrussColumn(const MIRU_TrussColumnEditorKind& kind, const KX_ID& id, CWnd* parent);
    ~MIRU_Dlg_TrussColumn() override;

    // The edited or created column; the pane reads it after IDOK.
    KX_ID GetID() const { return GetObjectID(); }
    // The values as the dialog holds them.
    virtual const MIRU_TrussColumn_Params& Values() const = 0;
    CGridCtrl& Grid() { return m_grid; }

    // The dimension fields as typed (text that is no number reads as 0).
    double GetInputEarthingDepth() const;
    double GetInputBaseWidth() const;
    double GetInputBaseHeight() const;
    // The pipe ground-wire column the combo names; invalid for "无" or a name no pipe ground-wire column has.
    KX_ID GetSelectedGCLR() const;

    // The grid from the segment lists (nothing while sizes and patterns disagree), and back.
    void FillGrid();
    void ReadGrid();
    // Redraws the preview from the values, the camera kept (the first drawing, in OnInitDialog, sets it).
    void UpdatePreview();

    // The reference values of the wind-load dialog, from what the dialog shows now.
    TrussColumnLoadWind CalcWindReference();

protected:
    virtual MIRU_TrussColumn_Params& MutableValues() = 0;
    // The values from the edited object (the kind's class); false when the id names none of it.
    virtual bool LoadValues() = 0;
    virtual void SaveValues() = 0;

    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;
    void DestroyCreated() override;

    afx_msg void OnEqualSides();
    afx_msg void OnChordSections();
    afx_msg void OnWebSections();
    afx_msg void OnWindLoad();
    afx_msg void OnGCLRChange();
    afx_msg void OnTopLinkChange();
    afx_msg void OnAddLightningRod();
    afx_msg void OnSizeEditChange();
    afx_msg void OnReset();
    afx_msg void OnAddSegment();
    afx_msg void OnInsertSegment();
    afx_msg void OnDeleteSegment();
    afx_msg void OnFrontBackReverse();
    afx_msg void OnLeftRightReverse();
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClk(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnArrayColModify(WPARAM tag, LPARAM);

    const MIRU_TrussColumnEditorKind& TCKind() const { return m_tcKind; }

private:
    // The controls that do not follow the object (once, before the first load): combos, pictures, grid.
    void SetUpControls();
    // The ground-wire column combo: every pipe ground-wire column, then "无"; the working one selected.
    void FillGCLRCombo();
    // Every value into its control, then the grid.
    void ShowValues();
    // The name, dimension fields and boxes into the values (not the grid).
    void ReadFields();
    void SelectTopLink();
    // The body row of the grid's selection (1 = top), or -1.
    int SelectedRow() const;
    // After a change of the lists: the grid, then the preview.
    void AfterListChange();

    const MIRU_TrussColumnEditorKind& m_tcKind;
    bool m_controlsSetUp = false;
    CGridCtrl m_grid;
    CComboBox m_gclrCombo;
    CComboBox m_topLinkCombo;
    CImageList m_faceImages;
    CImageList m_diaphragmImages;
    std::vector<int> m_faceBitmapIds;
    std::vector<int> m_diaphragmBitmapIds;
    double m_pictureWidth = 0.0;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_arrayColModify;
    // The pipe ground-wire columns "+" made while the editor is open.
    std::vector<KX_ID> m_createdGCLRs;
};

// The message-map rows that route a kind's control ids to the shared handlers. The kind's class names its
// own ids IDC_NAME, IDC_TOP_LINK, IDC_WIDTH, IDC_HEIGHT, IDC_GRID, IDC_INSERT, IDC_IMPORT and IDC_EXPORT.
#define MIRU_TRUSSCOLUMN_MESSAGE_ENTRIES(Class)                                                              \
    ON_BN_CLICKED(IDC_TC_SAME_SIDES, &Class::OnEqualSides)                                                   \
    ON_BN_CLICKED(IDC_TC_CHORD_SECTIONS, &Class::OnChordSections)                                            \
    ON_BN_CLICKED(IDC_TC_WEB_SECTIONS, &Class::OnWebSections)                                                \
    ON_BN_CLICKED(IDC_TC_WIND, &Class::OnWindLoad)                                                           \
    ON_CBN_SELCHANGE(IDC_TC_GCLR, &Class::OnGCLRChange)                                                      \
    ON_CBN_SELCHANGE(Class::IDC_TOP_LINK, &Class::OnTopLinkChange)                                           \
    ON_BN_CLICKED(IDC_TC_ADD_GCLR, &Class::OnAddLightningRod)                                                \
    ON_EN_CHANGE(IDC_TC_DEPTH, &Class::OnSizeEditChange)                                                     \
    ON_EN_CHANGE(Class::IDC_WIDTH, &Class::OnSizeEditChange)                                                 \
    ON_EN_CHANGE(Class::IDC_HEIGHT, &Class::OnSizeEditChange)                                                \
    ON_BN_CLICKED(IDC_TC_RESET, &Class::OnReset)                                                             \
    ON_BN_CLICKED(IDC_TC_ADD_SEGMENT, &Class::OnAddSegment)                                                  \
    ON_BN_CLICKED(Class::IDC_INSERT, &Class::OnInsertSegment)                                                \
    ON_BN_CLICKED(IDC_TC_DELETE_SEGMENT, &Class::OnDeleteSegment)                                            \
    ON_BN_CLICKED(IDC_TC_LEFT_RIGHT_REVERSE, &Class::OnLeftRightReverse)                                     \
    ON_NOTIFY(NM_CLICK, Class::IDC_GRID, &Class::OnGridClick)                                                \
    ON_NOTIFY(GVN_ENDLABELEDIT, Class::IDC_GRID, &Class::OnGridEndEdit)                                      \
    ON_NOTIFY(GVN_SELCHANGED, Class::IDC_GRID, &Class::OnGridSelChanged)                                     \
    ON_NOTIFY(NM_DBLCLK, Class::IDC_GRID, &Class::OnGridDblClk)                                              \
    ON_MESSAGE(WM_ARRAYCOLMODIFY, &Class::OnArrayColModify)                                                  \
    ON_BN_CLICKED(Class::IDC_IMPORT, &Class::OnImport)                                                       \
    ON_BN_CLICKED(Class::IDC_EXPORT, &Class::OnExport)
