/*
 * Draws the load arrows of a condition picked in a tree, after removing those of the previous
 * pick. The constructor prepares eleven labels, FillTree turns them into tree items, and a
 * selection change runs through OnTreeSelChanged into ShowCondition. Program and condition travel
 * as item texts, so the tree and the comparisons must use the same strings. What is drawn is
 * collected in m_drawnLoads, which ClearDrawnLoads uses to remove it before the next drawing and
 * at destruction.
 */
#include "editors/loads/MIRU_Dlg_ConductorLoadView.h"

#include "bek.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "editors/common/MIRU_PaneShell.h"
#include "editors/loads/MIRU_ConductorLoadDrawing.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GCLR.h"
#include "p4k.h"
#include "platform.h"

BEGIN_MESSAGE_MAP(MIRU_Dlg_ConductorLoadView, MIRU_PaneShell)
    ON_NOTIFY(TVN_SELCHANGED, MIRU_Dlg_ConductorLoadView::IDC_TREE, &MIRU_Dlg_ConductorLoadView::OnTreeSelChanged)
    ON_BN_CLICKED(MIRU_Dlg_ConductorLoadView::IDC_CLOSE, &MIRU_Dlg_ConductorLoadView::OnCloseButton)
    ON_NOTIFY(NM_KILLFOCUS, MIRU_Dlg_ConductorLoadView::IDC_TREE, &MIRU_Dlg_ConductorLoadView::OnTreeKillFocus)
    ON_NOTIFY(NM_SETFOCUS, MIRU_Dlg_ConductorLoadView::IDC_TREE, &MIRU_Dlg_ConductorLoadView::OnTreeSetFocus)
END_MESSAGE_MAP()

MIRU_Dlg_ConductorLoadView::MIRU_Dlg_ConductorLoadView(CWnd* parent) : MIRU_PaneShell(IDD, IDC_CLOSE, parent, true) {
    // This pane highlights nothing; its drawing goes with it.
    m_ClearHighlightOnClose = 0;
    (void)MIRU_ConductorLoadMgr::Instance();
    const std::vector<std::string> labels = MIRU_ConductorLoadMgr::GetConditionNames();
    // Sized before the count is checked, so FillTree can read m_labels[0] even when the manager
    // does not deliver ten names. The texts then stay empty and m_labelsValid stays false, which
    // keeps OnTreeSelChanged from drawing.
    m_labels.assign(11, std::wstring());
    if (labels.size() != 10) return;
    m_labels[0] = L"模型";
    // Names 0 to 9 land at indices 1 to 10, behind "模型".
    for (std::size_t i = 0; i < labels.size(); ++i) m_labels[i + 1] = AStrToWStr(labels[i]);
    m_labelsValid = true;
}

MIRU_Dlg_ConductorLoadView::~MIRU_Dlg_ConductorLoadView() {
    if (m_labelsValid) ClearDrawnLoads();
}

void MIRU_Dlg_ConductorLoadView::DoDataExchange(CDataExchange* dx) {
    MIRU_PaneShell::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE, m_tree);
}

BOOL MIRU_Dlg_ConductorLoadView::OnInitDialog() {
    // Binds m_tree through DoDataExchange, so it must run before InitPane fills the tree.
    CDialogEx::OnInitDialog();
    InitPane();
    UpdateData(FALSE);
    m_tree.SetFocus();
    return TRUE;
}

void MIRU_Dlg_ConductorLoadView::InitPane() { FillTree(); }
void MIRU_Dlg_ConductorLoadView::FillList() { FillTree(); }

void MIRU_Dlg_ConductorLoadView::FillTree() {
    // Until the control has a window there is nothing to fill, and the call does nothing.
    if (!m_tree.GetSafeHwnd()) return;
    m_tree.DeleteAllItems();
    HTREEITEM model = m_tree.InsertItem(m_labels[0].c_str(), TVI_ROOT, TVI_LAST);
    for (const std::string& name : MIRU_HangLineProgramMgr::Instance()->GetProgramNames()) {
        HTREEITEM program = m_tree.InsertItem(StdStringToCString(name), TVI_ROOT, TVI_LAST);
        for (std::size_t i = 1; i < m_labels.size(); ++i) m_tree.InsertItem(m_labels[i].c_str(), program, TVI_LAST);
        m_tree.Expand(program, TVE_EXPAND);
    }
    m_tree.SetItemState(model, TVIS_SELECTED, TVIS_SELECTED);
}

void MIRU_Dlg_ConductorLoadView::ClearDrawnLoads() { MIRU_RemoveDrawnEntities(m_drawnLoads); }

void MIRU_Dlg_ConductorLoadView::ShowCondition(const std::string& programName, const std::string& label) {
    const KX_ID programId = MIRU_HangLineProgramMgr::Instance()->FindByName(programName);
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    // The database stays open while the old arrows are removed and the new ones drawn; each way
    // out below has to close it again.
    libBEK::OpenCADDB();
    ClearDrawnLoads();
    const std::string model = CStringToStdString(CString(m_labels[0].c_str()));
    MIRU_ObjPtr<MIRU_HangLineProgram> program(programId);
    if (label != model) {
        if (!program.Ptr()) {
            // A program item, or a program gone since the tree was filled: the old drawing is gone and
            // nothing is drawn.
            libBEK::CloseCADDB();
            return;
        }
        // This list has no "模型" entry, so its indices are one lower than in m_labels: labels[0] is
        // m_labels[1].
        const std::vector<std::string> labels = MIRU_ConductorLoadMgr::GetConditionNames();
        const std::string& maxWind = labels[1];
        for (const GJHangLineEntry& entry : program->GetGJHangLineProgram()) {
            const KX_ID component = entry.GetGJId();
            if (!component.IsValid()) continue;
            const bool beam = component.IsDerived(MIRU_BeamBase::RTTI());
            const bool ground = !beam && component.IsDerived(MIRU_GCLR::RTTI());
            for (const GJHangLineRow& row : entry.GetRows()) {
                // Condition 0 is drawn for beams alone. Conditions 8 and 9 share one drawing and
                // differ in alongX, with the name of condition 1 passed along; conditions 1 to 7
                // pass their own label.
                if (label == labels[0]) {
                    if (beam) miru::loadview::DrawBeamAddedWeight(m_drawnLoads, component, row);
                } else if (label == labels[8] || label == labels[9]) {
                    const bool alongX = label == labels[8];
                    if (beam) miru::loadview::DrawBeamLateralWind(m_drawnLoads, component, row, maxWind, alongX);
                    else if (ground) miru::loadview::DrawGroundWireLateralWind(m_drawnLoads, component, row, maxWind, alongX);
                } else {
                    if (beam) miru::loadview::DrawBeamCaseLoads(m_drawnLoads, component, row, label);
                    else if (ground) miru::loadview::DrawGroundWireCaseLoads(m_drawnLoads, component, row, label);
                }
            }
        }
    }
    libP4K::Refresh();
    libBEK::CloseCADDB();
}

void MIRU_Dlg_ConductorLoadView::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    HTREEITEM item = m_tree.GetSelectedItem();
    if (!item || !m_labelsValid) return;
    HTREEITEM parent = m_tree.GetParentItem(item);
    // A condition under "方案1" gives "方案1" and its label. A root item has no parent, so clicking
    // "方案1" itself gives an empty program name and "方案1" as the label.
    const std::string program = parent ? CStringToStdString(m_tree.GetItemText(parent)) : std::string();
    ShowCondition(program, CStringToStdString(m_tree.GetItemText(item)));
    if (result) *result = 0;
}

void MIRU_Dlg_ConductorLoadView::OnTreeKillFocus(NMHDR*, LRESULT* result) {
    // The drop highlight keeps the picked item marked while the focus is elsewhere; OnTreeSetFocus
    // takes it off again.
    if (HTREEITEM item = m_tree.GetSelectedItem()) m_tree.SetItemState(item, TVIS_DROPHILITED, TVIS_DROPHILITED);
    if (result) *result = 0;
}

void MIRU_Dlg_ConductorLoadView::OnTreeSetFocus(NMHDR*, LRESULT* result) {
    if (HTREEITEM item = m_tree.GetSelectedItem()) m_tree.SetItemState(item, 0, TVIS_DROPHILITED);
    if (result) *result = 0;
}
