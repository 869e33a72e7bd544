// The parameter dialog of one reinforced-concrete fire wall (template 128, "防火墙"): name, concrete grade,
// the sizes of its five sections, wind coefficients, column spacings along the wall, storey heights,
// buried depth and the optional tie beam with its level, with a live elevation and the template file
// ".miru_firewall_rc.config". The values live in MIRU_FireWallParams; the shell does the rest. The grade
// and the section sizes are written into the wall as they are chosen; Cancel puts them back.
#pragma once

#include "editors/common/MIRU_EditorBase.h"
#include "editors/firewall/MIRU_FireWall_RC_Params.h"

// Control ids of template 128.
enum : int {
    IDD_MIRU_FIREWALL_RC = 128,
    IDC_FW_PREVIEW_FRAME = 10132,
    IDC_FW_NAME = 10133,
    IDC_FW_VIBRATION = 10134,
    IDC_FW_SHAPE = 10135,
    IDC_FW_OK = 10136,
    IDC_FW_CANCEL = 10137,
    IDC_FW_SPACINGS = 10138,
    IDC_FW_STOREYS = 10139,
    IDC_FW_SECTIONS = 10140,
    IDC_FW_SOIL = 10141,
    IDC_FW_TIELEVEL = 10142,
    IDC_FW_HASTIEBEAM = 10143,
    IDC_FW_GRADE = 10144,
    IDC_FW_RESET = 10145,
    IDC_FW_IMPORT = 10151,
    IDC_FW_EXPORT = 10152,
};

class MIRU_Dlg_FireWall_RC : public MIRU_EditorBase {
public:
    // A valid id edits that wall; an invalid one creates a new wall in the document at once.
    MIRU_Dlg_FireWall_RC(KX_ID id, CWnd* parent);
    ~MIRU_Dlg_FireWall_RC() override = default;

    const MIRU_FireWallParams& Params() const { return m_params; }

protected:
    void LoadFromObject() override;
    void SaveToObject() override;
    bool CheckBeforeSave() override;
    void DrawPreview() override;
    void WriteTemplate(Json::Value& value) override;
    bool ReadTemplate(const Json::Value& value) override;
    void PrepareRestore(KX_Object& object) override;

    afx_msg void OnGradeChange();
    afx_msg void OnSections();
    afx_msg void OnReset();
    DECLARE_MESSAGE_MAP()

private:
    // Name and wind coefficients from their edits (read only on OK and on export).
    void ReadNameAndWind();
    // The controls from the working values (the bound edits then store what they show).
    void ShowValues(const MIRU_FireWallParams& shown);
    // Chooses the combo item of the grade name; none when it is not offered.
    void ShowGrade(const std::string& grade);

    MIRU_FireWallParams m_params;
};

// The section-size dialog of a fire wall (template 130, "防火墙截面"): width and height of the wall's five
// rectangle sections. OK gives each member the rectangle of the typed size (found by its name "<W>X<H>"
// or made), so that no shared section is resized; Cancel writes nothing.
enum : int {
    IDD_MIRU_FIREWALLRC_SECTIONASSIGN = 130,
    IDC_FWSEC_FIRST = 10157, // width of the edge columns; then height, and so on in pairs up to 10166
};

class MIRU_Dlg_FireWallRC_SectionAssign : public CDialogEx {
public:
    MIRU_Dlg_FireWallRC_SectionAssign(const KX_ID& wall, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The edit ids of one section's width and height.
    static int WidthEditId(MIRU_WallSection which);
    static int HeightEditId(MIRU_WallSection which);

private:
    const KX_ID& m_wall;
};
