// The docked pane (template 165) in which the user fills the document's hang-line programs ("方案1", ...):
// for every placed copy of every beam and ground-wire column, which of the member's own hang-line programs
// hangs there and which conductor loads hang at it (a left and a right load for a beam, one ground-wire
// load for a ground-wire column). The combo lists the programs with add, copy and delete; the list shows
// the placed beams and ground-wire columns; the grid one row per placed copy of the member picked in the
// list; "确定" stores the grid's rows into the selected program for that member. While the user works the
// pane draws the assigned loads as arrows with the load names and highlights the copies concerned.
#pragma once

#include <string>
#include <vector>

#include "editors/common/MIRU_PaneShell.h"
#include "editors/loads/MIRU_HangLineLoadPreview.h"
#include "grid/GridCtrl.h"
#include "kx.h"
#include "model/MIRU_HangLineProgram.h"
#include "win.h"

namespace miru::assign {

// The first listed conductor load of exactly that class whose name is the text; invalid when none (also
// for "无"). A beam row resolves among beam loads and a ground-wire row among ground-wire loads only, so
// a name that a load of the other kind shares never stores the wrong kind.
KX_ID FindLoadInClass(const std::string& name, const KX_RTTI* record);
// The stored form of the grid's rows of a member: the row's frame, the member's program of the row's name
// (invalid when it has none), and the loads.
std::vector<GJHangLineRow> RowsToStore(const KX_ID& member, const std::vector<HangLineAssignRow>& rows);
// The placed (at least once) beams, then ground-wire columns, among all components, or only those with an
// entry in the program when `programOnly`.
std::vector<KX_ID> ListedMembers(bool programOnly, const KX_ID& program);
// Every listed program gets the name "方案%d" with 1, 2, 3, ... in the manager's order.
void RenumberPrograms();

} // namespace miru::assign

class MIRU_Dlg_HangLineProgramAssign : public MIRU_PaneShell {
public:
    enum : int {
        IDD = 165,
        IDC_CLOSE = IDOK,
        IDC_PROGRAMS = 10068,
        IDC_PROGRAM_ONLY = 10284,
        IDC_ADD_PROGRAM = 10253,
        IDC_COPY_PROGRAM = 10254,
        IDC_DELETE_PROGRAM = 10249,
        IDC_LIST = 10054,
        IDC_GRID_GROUP = 10250,
        IDC_GRID = 10237,
        IDC_COLUMN_MODIFY = 10143,
        IDC_PREVIEW = 10252,
        IDC_APPLY = 10251,
        IDC_MEMBER_GROUP = 10341,
    };

    explicit MIRU_Dlg_HangLineProgramAssign(CWnd* parent);
    ~MIRU_Dlg_HangLineProgramAssign() override;

    BOOL OnInitDialog() override;
    void InitPane() override;  // RefreshLists(true, true, true)
    void FillList() override;  // RefreshLists(true, true, true)
    void ClearState() override;

    void RefreshLists(bool refillPrograms, bool drawFirstMember, bool redrawView);
    KX_ID GetCurrentProgramID() const;
    KX_ID GetSelectedMemberID() const;
    bool IsCurrentProgramOnly() const;
    // The member whose copies the grid shows; invalid when it shows none.
    KX_ID GridMember() const { return m_gridMember; }

    void FillBeamGrid(const KX_ID& member, bool currentProgramOnly);
    void FillGroundWireGrid(const KX_ID& member, bool currentProgramOnly);
    std::vector<HangLineAssignRow> ReadBeamGrid() const;
    std::vector<HangLineAssignRow> ReadGroundWireGrid() const;
    HangLineAssignRow ReadBeamRow(int row) const;
    HangLineAssignRow ReadGroundWireRow(int row) const;

    void DrawProgramLoads();
    void ClearDrawnLoads();
    void ClearAllHighlights();
    void HighlightMembers();
    void UnhighlightMembers();

    CGridCtrl& Grid() { return m_grid; }
    CListCtrl& List() { return m_list; }
    const HangLinePreviewState& Preview() const { return m_preview; }

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnGridClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridCellChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnProgramChanged();
    afx_msg void OnAddProgram();
    afx_msg void OnCopyProgram();
    afx_msg void OnDeleteProgram();
    afx_msg void OnListKillFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnListClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListSetFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnPreview();
    afx_msg void OnApply();
    afx_msg void OnColumnModify();
    afx_msg void OnCurrentProgramMembers();

    DECLARE_MESSAGE_MAP()

private:
    // The clear, refill, draw-the-program sequence after a program change, add, copy or delete.
    void RefreshSequence();
    // Fills the program combo from the manager; selects the item of the name, else index 0.
    void FillPrograms(const std::string& select);
    // The grid for the member of its kind; the empty layout for anything else.
    void FillGridFor(const KX_ID& member);
    void EmptyLayout();
    // Draws the rows of the current program's entry for the member whose program is of the member's kind.
    void DrawMemberRows(const KX_ID& member);
    void DrawRow(const KX_ID& member, const HangLineAssignRow& row);
    // Rows and columns common to both grid kinds.
    void FillGrid(const KX_ID& member, bool currentProgramOnly, bool beam);
    std::vector<HangLineAssignRow> ReadGrid(bool beam) const;
    HangLineAssignRow ReadRow(int row, bool beam, bool stopAtNone) const;

    CGridCtrl m_grid;
    CListCtrl m_list;
    HangLinePreviewState m_preview;
    KX_ID m_gridMember;
};
