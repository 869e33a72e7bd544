// The orthogonal axis-grid dialog (template 110, "正交网格") and the three grid commands.
//
// The dialog is a thin shell over MIRU_OrthGridParams: it moves texts between its edits and the struct
// and reports what the struct refuses. The spacing fields write the grid at once, as the user types.
// Opened on an existing grid, the dialog keeps the grid's member texts from the start, so that Cancel
// (and a cancelled pick after "<<") puts the grid back exactly as it was.
#pragma once

#include "module/MIRU_Dlg_OrthGrids_Params.h"
#include "geo/point.h"
#include "kx.h"
#include "core/MIRU_Member.h"
#include "win.h"

// Control ids of template 110.
enum : int {
    IDD_MIRU_ORTHGRIDS = 110,
    IDC_ORTHGRIDS_PREVIEW_FRAME = 10067,
    IDC_ORTHGRIDS_XDISTANCES = 10048,
    IDC_ORTHGRIDS_YDISTANCES = 10049,
    IDC_ORTHGRIDS_ANGLE = 10078,
    IDC_ORTHGRIDS_ORIGIN = 10079,
    IDC_ORTHGRIDS_PICK = 10080,
    IDC_ORTHGRIDS_PREVIEW = 3028,
};

// The modal result of the "<<" button: write, then pick the insertion point in the view.
inline constexpr int kOrthGridsPickResult = 10080;

class MIRU_Dlg_OrthGrids : public CDialogEx {
public:
    // Edits the grid named by `grid`; when that id is not valid, creates a new grid in the document at
    // once and writes its id back into `grid`.
    MIRU_Dlg_OrthGrids(KX_ID& grid, CWnd* parent);
    ~MIRU_Dlg_OrthGrids() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void LoadFromObject();
    void SaveToObject();
    void RedrawPreview();
    void DrawPreview();

    // Puts an edited grid back to its state at construction (nothing for a new grid).
    void RestoreObject();

    KX_ID GridId() const { return m_grid; }

protected:
    afx_msg void OnXDistancesChange();
    afx_msg void OnYDistancesChange();
    afx_msg void OnOriginChange();
    afx_msg void OnPickOrigin();
    DECLARE_MESSAGE_MAP()

private:
    void OnSpacingChange(int id, MIRU_GridAxis axis);
    std::string FieldText(int id) const;
    void ReadFields();
    // The angle and origin texts checked as OK checks them; false (warned) when one is refused.
    bool FieldsAccepted();

    KX_ID m_grid;
    MIRU_OrthGridParams m_params;
    CWnd* m_preview = nullptr;
    int m_previewCreated = 0;
    bool m_editing = false;
    miru::MemberTexts m_before;
};

// Bodies of the command-table entries "OrthoGrids1", "EditOrthoGrids1" and "DelOrthoGrids1".
void CmdOrthoGrids();
void CmdEditOrthoGrids();
void CmdDelOrthoGrids();
