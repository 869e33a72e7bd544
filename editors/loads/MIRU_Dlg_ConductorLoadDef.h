// The modal dialog "导线荷载定义" (template 166) in which the user keeps the document's conductor loads:
// the beam conductor loads (导线) and the ground-wire loads (地线). The list shows the loads of both
// kinds; the load picked in it is shown in the value table, and every change of a value cell, of the
// deflection angle or of the added weight goes into that load at once, and only that value: the values the
// user did not touch keep every digit. 增加, 复制 and 删除 make, copy and delete loads (a load that a
// hang-line program row names is not deleted); 导入 and 导出 exchange one load with a template file. Closing
// the dialog in any way keeps everything.
#pragma once

#include <json/value.h>

#include <set>
#include <string>

#include "editors/loads/MIRU_ConductorLoadDef_Params.h"
#include "kx.h"
#include "win.h"

class MIRU_Dlg_ConductorLoadDef : public CDialogEx {
public:
    enum : int {
        IDD = 166,
        IDC_LIST = 10257,
        IDC_NAME = 10245,
        IDC_BEAM_RADIO = 10256,
        IDC_GROUND_RADIO = 10220,
        IDC_ADD = 10259,
        IDC_COPY = 10260,
        IDC_DELETE = 10261,
        IDC_IMPORT = 10343,
        IDC_EXPORT = 10344,
        IDC_FIRST_CELL = 10307,
        IDC_LAST_CELL = 10327,
    };

    explicit MIRU_Dlg_ConductorLoadDef(CWnd* parent);

    BOOL OnInitDialog() override;

    // Shows the first load of the manager's list and selects its row.
    void ShowFirstLoad();
    // Rebuilds the list from all loads; the (last) row whose load bears the name is selected, else row 0.
    void FillList(const std::string& name);
    // Shows the load's values in the cells and its kind in the radio buttons; nothing for another id.
    void ShowLoad(const KX_ID& load);

    // What the cells, the kind buttons and the name edit show, read as the template export reads them; a
    // cell whose text is no number gives the selected load's value (0 without one).
    miru::cld::ConductorLoadValues ShownValues() const;
    // The file's load, made as 增加 makes one and shown; false, nothing made, for a refused file.
    bool ReadTemplate(const Json::Value& root);
    // The template of what the dialog shows.
    Json::Value WriteTemplate() const;

    // The load of the selected row; invalid when none.
    KX_ID SelectedLoad() const;
    int LoadKind() const { return m_LoadKind; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnListClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKillFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnListSetFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnAdd();
    afx_msg void OnCopy();
    afx_msg void OnDelete();
    afx_msg void OnKindRadio();
    afx_msg void OnImport();
    afx_msg void OnExport();
    afx_msg void OnBnClickedClose();
    afx_msg void OnValueChange(UINT id);
    afx_msg void OnValueLeave(UINT id);
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()

private:
    // The load of a row, found by the row's id text among all loads.
    KX_ID RowLoad(int row) const;
    int SelectedRow() const;
    std::wstring CellString(int id) const;
    // The cell's number, or `kept` when its text is none.
    double CellNumber(int id, double kept) const;
    void SetCell(int id, const std::wstring& text, bool enabled);
    void Warn(const wchar_t* text);
    // Tells the user once about the cells whose text was refused (no number), which changed nothing.
    void TellRefused();

    long long m_LoadKind = miru::cld::kBeamLoad;
    CListCtrl m_LoadList;
    int m_KindRadio = 0;
    bool m_ValuesShown = false;
    // The value cells whose text is no number: the load kept its value, and the user is told when the
    // cell is left or the dialog closes.
    std::set<int> m_RefusedCells;
};

// The command ConductorLoad: the dialog, modal and without a parent.
void ShowConductorLoadDefDialog();
