// The manager pane of the A-frame columns ("人字柱"): lists, adds, modifies, copies, deletes, highlights and
// places them at picked points and the pane's angle. A modified column is generated anew at each placed
// copy's insertion point and angle, with the fire wall it stands on and the ground-wire column on its top.
#pragma once

#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_AColumnMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 102,
        IDC_CLOSE = 10055,
        IDC_PLACE = 10049,
        IDC_LIST = 1018,
        IDC_GROUP = 10332,
        IDC_ANGLE0 = 1002,
        IDC_ANGLE90 = 1003,
        IDC_ANGLE180 = 1005,
        IDC_ANGLE270 = 1004,
        IDC_ANGLE_EDIT = 10048,
        IDC_ADD = 1019,
        IDC_MODIFY = 1021,
        IDC_COPY = 1020,
        IDC_DELETE = 1014,
    };

    explicit MIRU_Dlg_AColumnMgr(CWnd* parent);
    ~MIRU_Dlg_AColumnMgr() override;

    static const MIRU_PaneLayout& PaneLayout();

protected:
    std::vector<CString> RowTexts(const KX_ID& component) const override;
    bool RunEditor(const KX_ID& component, KX_ID& result) override;
    KX_ID MakeCopy(const KX_ID& source) override;
    bool PlaceOneTurn(const KX_ID& component) override { return PlaceColumnTurn(component); }
    void RememberBeforeEdit(const KX_ID& component) override;
    bool RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                        const std::vector<gePoint3d>& origin) override;
    void HighlightCopies(const KX_ID& component, bool on) override;

    DECLARE_MESSAGE_MAP()

private:
    miru::panes::ColumnCopyBefore m_before;
};
