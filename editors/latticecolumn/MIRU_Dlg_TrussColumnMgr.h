// The manager pane of the lattice columns ("格构柱", template 132): lists the rectangular and triangular
// lattice columns, adds one of the kind the radios choose, modifies, copies, deletes, highlights and places
// them at picked points and the pane's angle. A modified column is generated anew at each placed copy's
// insertion point and angle, with the pipe ground-wire column on its top; the hang-line rows of the old
// top copy follow the new one when the same ground-wire column stands there again.
#pragma once

#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_TrussColumnMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 132,
        IDC_GROUP = 10336,
        IDC_ANGLE0 = 10181,
        IDC_ANGLE90 = 10182,
        IDC_ANGLE180 = 10183,
        IDC_ANGLE270 = 10184,
        IDC_ANGLE_EDIT = 10185,
        IDC_RECTANGLE = 10239,
        IDC_TRIANGLE = 10220,
        IDC_ADD = 10186,
        IDC_MODIFY = 10187,
        IDC_COPY = 10188,
        IDC_DELETE = 10189,
        IDC_LIST = 10190,
        IDC_CLOSE = 10191,
        IDC_PLACE = 10192,
    };

    explicit MIRU_Dlg_TrussColumnMgr(CWnd* parent);
    ~MIRU_Dlg_TrussColumnMgr() override;

    BOOL OnInitDialog() override;
    // "0°" and "矩形" checked, the other radios unchecked, FillList, UpdateData(FALSE).
    void InitPane() override;
    void SetClearOnClose(bool flag) { SetClearOnDestroy(flag); }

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
