// The section definition dialog (template 108, "截面"): browse the sections of the kinds a mask allows,
// define, copy, modify and delete user sections. Every change goes to the document at once; the only
// closing button "关闭" undoes nothing. The rules live in MIRU_SectionDefParams; the dialog moves texts
// between its controls and the struct and shows what the struct refuses.
#pragma once

#include <string>
#include <vector>

#include "editors/sections/ColorListBox.h"
#include "editors/sections/ListCtrlEdit.h"
#include "editors/sections/MIRU_Dlg_SectionDef_Params.h"
#include "win.h"

// Control ids of template 108.
enum : int {
    IDD_MIRU_SECTIONDEF = 108,
    IDC_SECTIONDEF_NAMES = 10054,
    IDC_SECTIONDEF_KIND = 10056,
    IDC_SECTIONDEF_PARAMS = 10057,
    IDC_SECTIONDEF_ADD = 10058,
    IDC_SECTIONDEF_COPY = 10059,
    IDC_SECTIONDEF_MODIFY = 10060,
    IDC_SECTIONDEF_DELETE = 10061,
    IDC_SECTIONDEF_ADDMODE = 10062,
};

// Item data of the name list: library names black, user sections blue.
inline constexpr COLORREF kLibrarySectionColour = 0;
inline constexpr COLORREF kUserSectionColour = 0xFF0000;

class MIRU_Dlg_SectionDef : public CDialogEx {
    DECLARE_DYNAMIC(MIRU_Dlg_SectionDef)
public:
    MIRU_Dlg_SectionDef(int typeMask, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CColorListBox& NameList() { return m_names; }
    CListCtrlEdit& ParamList() { return m_params; }

protected:
    afx_msg void OnTypeChanged();
    afx_msg void OnSectionSelChanged();
    afx_msg void OnAddSection();
    afx_msg void OnCopySection();
    afx_msg void OnModifySection();
    afx_msg void OnDeleteSection();
    afx_msg void OnAddModeClicked();
    DECLARE_MESSAGE_MAP()

private:
    std::wstring SelectedKind() const;
    std::string SelectedName() const;
    bool AddMode() const;
    // Refills the names of the kind and selects entry `index` (none past the end).
    void FillSectionList(const std::wstring& kind, int index);
    // Shows the selected entry's name and dimensions; the values are editable for a user section.
    void ShowSectionParams(const std::wstring& kind);
    // "修改" and "删除" follow the selected entry: off for a library section, "删除" off for a used one.
    void UpdateButtons();
    std::vector<SectionDefRow> ReadRows() const;
    void SetRowName(const std::string& name);
    void SetValuesEditable(bool editable);
    void Warn(const wchar_t* text);
    // After a change: the list refilled at the position of `name`, its values shown.
    void ShowChanged(const std::wstring& kind, const std::string& name);
    // Reports a refused outcome; true when the action was done.
    bool Report(const SectionDefOutcome& outcome);
    void Enable(int id, bool enable);

    int m_typeMask;
    CColorListBox m_names;
    CListCtrlEdit m_params;
    MIRU_SectionDefParams m_state;
};

// Body of the command "OpenSectionDefDlg": the dialog for every kind, without a parent.
void CmdSectionDef();
