// The manager pane of the wind-sail columns ("风帆柱"): lists, adds, modifies, copies, deletes, highlights
// and places them at picked points and the pane's angle. The column generator builds no host model for a
// wind-sail column, so a placing records no copy; the pane says so on the command line each time, and the
// regeneration and highlighting below act only on copies that a generator has recorded.
#pragma once

#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_WindSailColumnMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 175,
        IDC_GROUP = 10359,
        IDC_ANGLE0 = 10360,
        IDC_ANGLE90 = 10361,
        IDC_ANGLE180 = 10362,
        IDC_ANGLE270 = 10363,
        IDC_ANGLE_EDIT = 10364,
        IDC_ADD = 10365,
        IDC_MODIFY = 10366,
        IDC_COPY = 10367,
        IDC_DELETE = 10368,
        IDC_LIST = 10369,
        IDC_CLOSE = 10370,
        IDC_PLACE = 10371,
    };

    explicit MIRU_Dlg_WindSailColumnMgr(CWnd* parent);
    ~MIRU_Dlg_WindSailColumnMgr() override;

    static const MIRU_PaneLayout& PaneLayout();

protected:
    std::vector<CString> RowTexts(const KX_ID& component) const override;
    bool RunEditor(const KX_ID& component, KX_ID& result) override;
    KX_ID MakeCopy(const KX_ID& source) override;
    bool PlaceOneTurn(const KX_ID& component) override { return PlaceColumnTurn(component); }
    // When a placing records no copy, the command line says that nothing was built.
    void ColumnPlaced(const KX_ID& column, bool built) override;
    void RememberBeforeEdit(const KX_ID& component) override;
    bool RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                        const std::vector<gePoint3d>& origin) override;
    void HighlightCopies(const KX_ID& component, bool on) override;

    DECLARE_MESSAGE_MAP()

private:
    // The upper part's height and the ground-wire column before the editor ran.
    double m_upperHeightBefore = 0.0;
    KX_ID m_groundWireBefore;
};

// The command-line line of a placing that built nothing: "\n风帆柱 NAME 不生成模型构件，本次布置未记录".
CString MIRU_WindSailNotBuiltText(const std::string& name);
