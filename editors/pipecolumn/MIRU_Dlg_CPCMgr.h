// The manager pane of the circular-pipe columns ("圆管柱"): lists, adds, modifies, copies, deletes,
// highlights and places them at picked points and the pane's angle. A modified column is generated anew
// at each placed copy's insertion point and angle, with the pipe ground-wire column on its top.
#pragma once

#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_CPCMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 115,
        IDC_CLOSE = 10116,
        IDC_PLACE = 10115,
        IDC_LIST = 10117,
        IDC_GROUP = 10333,
        IDC_ANGLE0 = 10106,
        IDC_ANGLE90 = 10107,
        IDC_ANGLE180 = 10109,
        IDC_ANGLE270 = 10108,
        IDC_ANGLE_EDIT = 10118,
        IDC_ADD = 10112,
        IDC_MODIFY = 10114,
        IDC_COPY = 10113,
        IDC_DELETE = 10111,
    };

    explicit MIRU_Dlg_CPCMgr(CWnd* parent);
    ~MIRU_Dlg_CPCMgr() override;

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
    // The column's height and ground-wire column before its editor ran.
    double m_heightBefore = 0.0;
    KX_ID m_groundWireBefore;
};
