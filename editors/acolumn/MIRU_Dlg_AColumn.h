// The parameter dialog of one A-frame column (template 105, "人字柱"): name, one to five segments with
// their heights, top width, root opening, soil depth, the optional end brace with its two widths, the
// sections, the optional ground-wire column on the top, the fire wall it stands on and the wind
// coefficients, with a live preview and the template file ".miru_ac.config". The values live in
// MIRU_AColumnParams; the shell does the rest.
#pragma once

#include "editors/acolumn/MIRU_AColumn_Params.h"
#include "editors/common/MIRU_EditorBase.h"
#include "editors/sections/ListCtrlACLengths.h"

// Control ids of template 105.
enum : int {
    IDD_MIRU_ACOLUMN = 105,
    IDC_AC_PREVIEW_FRAME = 10050,
    IDC_AC_NAME = 10028,
    IDC_AC_SEGMENTS = 10110,
    IDC_AC_HEIGHTS = 1018,
    IDC_AC_TOPWIDTH = 10029,
    IDC_AC_ROOTOPENING = 10030,
    IDC_AC_SOIL = 10031,
    IDC_AC_BRACETOP = 10032,
    IDC_AC_BRACEBOTTOM = 10033,
    IDC_AC_HASBRACE = 10034,
    IDC_AC_HASGCLR = 10035,
    IDC_AC_SECTIONS = 10036,
    IDC_AC_VIBRATION = 10038,
    IDC_AC_SHAPE = 10039,
    IDC_AC_ADDGCLR = 10125,
    IDC_AC_GCLR = 10126,
    IDC_AC_FIREWALL = 10127,
    IDC_AC_ADDFIREWALL = 10128,
    IDC_AC_RESET = 1029,
    IDC_AC_OK = 1027,
    IDC_AC_CANCEL = 1028,
    IDC_AC_IMPORT = 10345,
    IDC_AC_EXPORT = 10346,
};

// The fire-wall combo's item for no wall.
inline constexpr const wchar_t* kNoFireWall = L"无";

class MIRU_Dlg_AColumn : public MIRU_EditorBase {
public:
    // A valid id edits that column; an invalid one creates a new column in the document at once.
    MIRU_Dlg_AColumn(KX_ID id, CWnd* parent);
    ~MIRU_Dlg_AColumn() override = default;

    const MIRU_AColumnParams& Params() const { return m_params; }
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
    afx_msg void OnFireWallChange();
    afx_msg void OnAddFireWall();
    afx_msg void OnSections();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    bool NamesAColumn() const;
    void ReadNameAndWind();
    // The controls from the working values: segment combo and height rows, size edits (being bound, they
    // then store the shown whole millimetres), wind edits, both switches.
    void ShowValues();
    void ShowHeights();
    // "无" and every listed fire wall (`noneLast`: the walls first, as after "+"); the working wall, or
    // "无" without one, selected.
    void FillFireWallCombo(bool noneLast);

    MIRU_AColumnParams m_params;
    ListCtrlACLengths m_heights;
    CComboBox m_gclrCombo;
    CComboBox m_wallCombo;
};
