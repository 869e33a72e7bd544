// The manager pane of the reinforced-concrete fire walls ("防火墙"): lists, adds, modifies, copies, deletes,
// highlights and places them at picked points and the pane's angle. After a modify every placed copy is
// generated anew: a free wall at the midpoint of its stored end points and its own angle, a wall that an
// A-frame column stands on together with that column copy, so that it stays the column's wall.
#pragma once

#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_FireWallMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 129,
        IDC_CLOSE = 10155,
        IDC_PLACE = 10156,
        IDC_LIST = 10154,
        IDC_GROUP = 10339,
        IDC_ANGLE0 = 10145,
        IDC_ANGLE90 = 10146,
        IDC_ANGLE180 = 10147,
        IDC_ANGLE270 = 10148,
        IDC_ANGLE_EDIT = 10149,
        IDC_ADD = 10150,
        IDC_MODIFY = 10151,
        IDC_COPY = 10152,
        IDC_DELETE = 10153,
    };

    explicit MIRU_Dlg_FireWallMgr(CWnd* parent);
    ~MIRU_Dlg_FireWallMgr() override;

    // One placement of a free wall at the point and angle (radians); with refill the list shows the new
    // count at once.
    void PlaceAt(const KX_ID& wall, const gePoint3d& point, double angle, bool refill);

    static const MIRU_PaneLayout& PaneLayout();

protected:
    std::vector<CString> RowTexts(const KX_ID& component) const override;
    bool RunEditor(const KX_ID& component, KX_ID& result) override;
    KX_ID MakeCopy(const KX_ID& source) override;
    bool PlaceOneTurn(const KX_ID& component) override;
    void RememberBeforeEdit(const KX_ID& component) override;
    bool RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                        const std::vector<gePoint3d>& origin) override;

    DECLARE_MESSAGE_MAP()

private:
    // The wall's top level before its editor ran (where the A-frame columns on it stood).
    double m_topBefore = 0.0;
};
