// The column editing dialog (template 172): writes one value into many rows of a column of another
// dialog's grid. The user lists rows by node numbers ("1,5-3,8～9") and gives the value beside them: a
// picture (mode 0), a free text (mode 1) or a choice (mode 2).
//
// Hand-over: on OK the dialog fills the two module-wide result maps and sends WM_ARRAYCOLMODIFY
// (wParam = lParam = tag) to its parent synchronously, before it closes; the parent reads the maps in
// that message. The maps are emptied by the constructor, by OK before it fills them and by Cancel, so
// only the most recent editor's results exist.
//
// An opening dialog opens the editor modeless on a double-click of a column heading (MIRU_OpenArrayColModify
// below), keeps it until the next opening or its own end, and stays usable meanwhile.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "grid/GridCtrl.h"
#include "editors/sections/MIRU_Dlg_ArrayColModify_Params.h"
#include "win.h"

inline constexpr UINT WM_ARRAYCOLMODIFY = WM_USER + 100;

enum : int {
    IDD_MIRU_ARRAYCOLMODIFY = 172,
    IDC_ARRAYCOL_GRID = 10237,
    IDC_ARRAYCOL_ADD = 10058,
    IDC_ARRAYCOL_DELETE = 10061,
    IDC_ARRAYCOL_RANGE = 10333,
};

class MIRU_Dlg_ArrayColModify : public CDialogEx {
    DECLARE_DYNAMIC(MIRU_Dlg_ArrayColModify)
public:
    // Mode 0 uses only the bitmap ids, mode 2 only the choices.
    MIRU_Dlg_ArrayColModify(const CString& title, int maxNode, int minNode, int tag, std::vector<int> bitmapIds,
                            std::vector<CString> choices, int mode, CWnd* parent);

    static std::map<int, int> GetIntResults();
    static std::map<int, CString> GetTextResults();
    // The text results read as typed numbers: false, with `numbers` empty, when any text is no number, so
    // that the caller warns and changes nothing.
    static bool GetNumberResults(std::map<int, double>& numbers);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;

    CGridCtrl& Grid() { return m_grid; }
    int Tag() const { return m_tag; }

protected:
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnGridEndEdit(NMHDR* notify, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<MIRU_ArrayColModifyParams::Row> ReadRows() const;
    void CollectResults();

    CGridCtrl m_grid;
    MIRU_ArrayColModifyParams m_params;  // the node range and the mode
    int m_tag;
    std::vector<int> m_bitmapIds;
    std::vector<CString> m_choices;
    CImageList m_images;
    double m_itemWidth = 0.0;
    CString m_title;
};

// The opening side of the hand-over: deletes the editor `slot` holds, then opens a new one with `parent`
// as its parent, created from template 172 and shown. The slot keeps it until the next opening.
void MIRU_OpenArrayColModify(std::unique_ptr<MIRU_Dlg_ArrayColModify>& slot, CWnd* parent, const CString& title,
                             int maxNode, int minNode, int tag, std::vector<int> bitmapIds,
                             std::vector<CString> choices, int mode);
