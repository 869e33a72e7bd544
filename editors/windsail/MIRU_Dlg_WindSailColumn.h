// The parameter dialog of one wind-sail column (template 174, "风帆柱"): name, base width, soil cover, the
// main and the secondary end brace with their widths, the sections, the pipe ground-wire column on the
// top ("附属构件", "+" for a new one), the segment grid (heights and diagonal patterns) and the wind
// coefficients, with a live preview.
//
// The widths, the soil cover and the brace switches go into the column as they are typed (once the dialog
// is shown); everything else is written at OK, after the name and every shown value has been checked.
// Cancel destroys a new column with what its defaults made and the ground-wire columns made with "+", or
// puts an edited column back exactly as it was. A thin shell over MIRU_WindSailColumnParams on the editor
// shell MIRU_EditorBase.
#pragma once

#include <memory>
#include <vector>

#include "editors/common/MIRU_EditorBase.h"
#include "editors/windsail/MIRU_WindSailColumn_Params.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify.h"
#include "win.h"

class MIRU_WindSailColumn;

class MIRU_Dlg_WindSailColumn : public MIRU_EditorBase {
public:
    enum : int {
        IDD = 174,
        IDC_PREVIEW_FRAME = 10374,
        IDC_NAME = 10245,
        IDC_BASE_WIDTH = 10246,
        IDC_EARTHING_DEPTH = 10247,
        IDC_HAS_MAIN_BRACE = 10143,
        IDC_MAIN_BRACE_WIDTH = 10372,
        IDC_HAS_SEC_BRACE = 10144,
        IDC_SEC_BRACE_WIDTH = 10373,
        IDC_SECTIONS = 1008,
        IDC_GCLR = 10068,
        IDC_ADD_GCLR = 1009,
        IDC_GRID = 10379,
        IDC_ADD_UPPER = 10376,
        IDC_DELETE_SEGMENT = 10377,
        IDC_ADD_LOWER = 10378,
        IDC_DELETE = 1007,
        IDC_VIBRATION = 10249,
        IDC_SHAPE = 10248,
        IDC_IMPORT = 1011,
        IDC_EXPORT = 10346,
        IDC_RESET = 1004,
    };
    // The segment grid's columns.
    enum : int { kColNode = 0, kColHeight = 1, kColPattern = 2, kColumnCount = 3 };
    // The combo item of "no ground-wire column".
    static constexpr const wchar_t* kNoGCLR = L"无";

    // A valid id edits that column; an invalid one creates a new column in the document at once.
    MIRU_Dlg_WindSailColumn(KX_ID id, CWnd* parent);
    ~MIRU_Dlg_WindSailColumn() override;

    // The edited or created column; the pane reads it after IDOK.
    KX_ID GetID() const { return GetObjectID(); }

    // The values that OK writes, as the dialog holds them now (tests read them).
    const MIRU_WindSailColumnParams& Params() const { return m_params; }
    CGridCtrl& Grid() { return m_grid; }
    // The open batch editor of the grid (null when none).
    MIRU_Dlg_ArrayColModify* ColumnEditor() const { return m_arrayColModify.get(); }

    // The pipe ground-wire column whose name the combo shows; invalid for "无" or a name that matches none.
    KX_ID GetSelectedGCLR() const;
    // Segment rows into the grid, and the grid back into the rows.
    void FillGrid();
    void ReadGrid();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    // The wind-sail column has no template file.
    void WriteTemplate(Json::Value&) override {}
    bool ReadTemplate(const Json::Value&) override { return false; }
    void PrepareRestore(KX_Object& object) override;
    void DestroyCreated() override;

    afx_msg void OnBaseWidthChanged();
    afx_msg void OnEarthingDepthChanged();
    afx_msg void OnMainBraceWidthChanged();
    afx_msg void OnSecBraceWidthChanged();
    afx_msg void OnMainBraceClicked();
    afx_msg void OnSecBraceClicked();
    afx_msg void OnGclrChanged();
    afx_msg void OnAddLightningRod();
    afx_msg void OnSectionParams();
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClk(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridSelChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnArrayColModified(WPARAM tag, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    MIRU_WindSailColumn* Column() const;
    // The controls that do not follow the column (once, before the first load).
    void SetUpControls();
    void FillGCLRCombo();
    // The number an edit shows (text that is no number reads as 0).
    // A live edit: the shown number through the column's setter (a refused value changes nothing), then
    // the preview.
    void WriteLive(int id, bool (MIRU_WindSailColumn::*setter)(const double&));

    MIRU_WindSailColumnParams m_params;
    bool m_controlsSetUp = false;
    CGridCtrl m_grid;
    CComboBox m_gclrCombo;
    CImageList m_patternImages;
    std::vector<int> m_patternBitmapIds;
    double m_imageWidth = 20.0;
    std::unique_ptr<MIRU_Dlg_ArrayColModify> m_arrayColModify;
    // The pipe ground-wire columns made with "+" in this dialog.
    std::vector<KX_ID> m_createdGCLRs;
};
