// The parameter dialog of one circular-pipe column (template 114, "圆管柱"): name, one to five segments
// with their heights, soil depth, the optional end brace with its two widths, the sections, the optional
// ground-wire column on the top and the wind coefficients, with a live preview and the template file
// ".miru_cpc.config". The values live in MIRU_CirclePipeColumnParams; the shell does the rest.
#pragma once

#include "editors/common/MIRU_EditorBase.h"
#include "editors/sections/ListCtrlACLengths.h"
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"

// Control ids of template 114.
enum : int {
    IDD_MIRU_CIRCLEPIPECOLUMN = 114,
    IDC_CPC_PREVIEW_FRAME = 10090,
    IDC_CPC_NAME = 10091,
    IDC_CPC_HEIGHTS = 10092,
    IDC_CPC_SEGMENTS = 10093,
    IDC_CPC_SOIL = 10094,
    IDC_CPC_SECTIONS = 10095,
    IDC_CPC_HASBRACE = 10096,
    IDC_CPC_BRACETOP = 10097,
    IDC_CPC_BRACEBOTTOM = 10098,
    IDC_CPC_HASGCLR = 10099,
    IDC_CPC_VIBRATION = 10101,
    IDC_CPC_SHAPE = 10102,
    IDC_CPC_RESET = 10103,
    IDC_CPC_OK = 10104,
    IDC_CPC_CANCEL = 10105,
    IDC_CPC_GCLR = 10129,
    IDC_CPC_ADDGCLR = 10130,
    IDC_CPC_IMPORT = 10347,
    IDC_CPC_EXPORT = 10348,
};

class MIRU_Dlg_CirclePipeColumn : public MIRU_EditorBase {
public:
    // A valid id edits that column; an invalid one creates a new column in the document at once.
    MIRU_Dlg_CirclePipeColumn(KX_ID id, CWnd* parent);
    ~MIRU_Dlg_CirclePipeColumn() override = default;

    // The working values as the dialog holds them now.
    const MIRU_CirclePipeColumnParams& Params() const { return m_params; }
    // The segment-height list, whose cells the user edits in place.
    ListCtrlACLengths& HeightList() { return m_heights; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;
    void PrepareRestore(KX_Object& object) override;

    afx_msg void OnSegmentCountChange();
    afx_msg void OnHeightEdited(NMHDR* header, LRESULT* result);
    afx_msg void OnGCLRChange();
    afx_msg void OnAddGCLR();
    afx_msg void OnSections();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    bool NamesPipeColumn() const;
    // Name and wind coefficients from their edits (they are read only on OK and on export).
    void ReadNameAndWind();
    // The controls from the working values: segment combo and height rows, soil and width edits (being
    // bound, they then store the shown whole millimetres), wind edits, both switches.
    void ShowValues();
    void ShowHeights();
    // Fills the ground-wire column combo with the attached pipe and four-chord lattice columns and
    // selects the working one.
    void FillGCLRCombo();

    MIRU_CirclePipeColumnParams m_params;
    ListCtrlACLengths m_heights;
    CComboBox m_gclrCombo;
};
