// The manager pane of the circular-pipe beams ("圆管梁"): lists, adds, modifies, copies, deletes,
// highlights and places them between picked start and end points. Adding can first take the beam's
// target length from two picked points. A modified beam is generated anew between each placed copy's
// stored points, and the copy's hang-line program rows follow the new group.
#pragma once

#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_CPBMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 107,
        IDC_CLOSE = 10335,
        IDC_PLACE = 10334,
        IDC_LIST = 10051,
        IDC_GROUP = IDC_STATIC, // the group box carries the static id (65535)
        IDC_WITH_LENGTH = 10040,
        IDC_ADD = 10041,
        IDC_MODIFY = 10042,
        IDC_COPY = 10043,
        IDC_DELETE = 10044,
    };

    explicit MIRU_Dlg_CPBMgr(CWnd* parent);
    ~MIRU_Dlg_CPBMgr() override;

    // Sets "添加圆管梁时指定长度" off, FillList, UpdateData(FALSE).
    void InitPane() override;
    // One placement: the beam generator between the points; outGroup receives the new beam's group. With
    // refill the list shows the new count at once.
    void PlaceAt(const KX_ID& beam, const gePoint3d& start, const gePoint3d& end, int* outGroup, bool refill);

    // The target length the next editor of a new beam gets (-1: none).
    double TargetLength() const { return m_targetLength; }

    static const MIRU_PaneLayout& PaneLayout();

protected:
    // Esc closes the whole bar, as "关闭" does.
    void OnCancel() override;

    std::vector<CString> RowTexts(const KX_ID& component) const override;
    bool PrepareAdd() override;
    bool RunEditor(const KX_ID& component, KX_ID& result) override;
    KX_ID MakeCopy(const KX_ID& source) override;
    bool PlaceOneTurn(const KX_ID& component) override;
    bool RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                        const std::vector<gePoint3d>& origin) override;

    DECLARE_MESSAGE_MAP()

private:
    double m_targetLength = -1.0;
};
