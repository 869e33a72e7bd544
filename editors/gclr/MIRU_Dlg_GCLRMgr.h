// The manager pane of the ground-wire columns with lightning rods ("地线柱避雷针"): lists the pipe,
// rectangular-lattice and triangular-lattice kinds together, adds one of the kind chosen by the kind
// radios, modifies, copies and deletes them, highlights their placed copies and places standalone ones at
// picked points and the typed angle. A modified column is generated anew at every placed copy's stored
// base point and angle, the copies on column tops as well, and the document's hang-line rows follow each
// new copy. The editors are reached only through the entries of editors/gclr/MIRU_GCLREditors.h.
#pragma once

#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_GCLRMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 117,
        IDC_GROUP = 10340,
        IDC_KIND_PIPE = 10123,
        IDC_KIND_RECT = 10124,
        IDC_KIND_TRI = 10132,
        IDC_ANGLE_LABEL = 10246,
        IDC_ANGLE_EDIT = 10245,
        IDC_ADD = 10126,
        IDC_MODIFY = 10128,
        IDC_COPY = 10127,
        IDC_DELETE = 10125,
        IDC_LIST = 10131,
        IDC_CLOSE = 10130,
        IDC_PLACE = 10129,
    };
    // The kinds that "添加" makes.
    enum Kind : int { kPipe = 0, kRectangle = 1, kTriangle = 2 };

    explicit MIRU_Dlg_GCLRMgr(CWnd* parent);
    ~MIRU_Dlg_GCLRMgr() override;

    BOOL OnInitDialog() override;
    // Checks "圆管" (the stored kind stays), refills the list, updates the controls.
    void InitPane() override;
    // One standalone placement at the point and angle (radians); `group` receives the new copy's group.
    // With refill the list shows the new count at once.
    void PlaceAt(const KX_ID& id, const gePoint3d& point, double angle, int& group, bool refill);
    // With a selected row: marks it and enables "布置" exactly for a standalone column. Nothing without one.
    void UpdatePlaceButton();

    int AddKind() const { return m_kind; }

    static const MIRU_PaneLayout& PaneLayout();

protected:
    std::vector<CString> RowTexts(const KX_ID& component) const override;
    bool RunEditor(const KX_ID& component, KX_ID& result) override;
    KX_ID MakeCopy(const KX_ID& source) override;
    bool PlaceOneTurn(const KX_ID& component) override;
    bool RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                        const std::vector<gePoint3d>& origin) override;

    afx_msg void OnKindPipe();
    afx_msg void OnKindRectangle();
    afx_msg void OnKindTriangle();
    // The shell's row buttons and list click, each followed by the place-button update.
    afx_msg void OnAddColumn();
    afx_msg void OnModifyColumn();
    afx_msg void OnCopyColumn();
    afx_msg void OnDeleteColumn();
    afx_msg void OnClickList(NMHDR* header, LRESULT* result);
    afx_msg void OnDblClkList(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    int m_kind = kPipe;
};
