// The manager pane of the truss beams ("桁架梁"): lists the beams of all three kinds (triangular,
// inverted triangular, rectangular), adds one of the kind chosen by the radios (optionally with a target
// length measured between two picked points), modifies, copies, deletes, highlights and places them
// between picked start and end points. A modified beam is generated anew between each placed copy's stored
// points; the copy's hang-line program rows follow the new group.
#pragma once

#include "editors/common/MIRU_PaneBase.h"

class MIRU_Dlg_TrussBeamMgr : public MIRU_PaneBase {
public:
    enum : int {
        IDD = 131,
        IDC_GROUP = 10338,
        IDC_TRIANGLE = 10174,
        IDC_UPSIDE_DOWN = 10181,
        IDC_RECTANGLE = 10175,
        IDC_WITH_LENGTH = 10143,
        IDC_ADD = 10176,
        IDC_MODIFY = 10177,
        IDC_COPY = 10178,
        IDC_DELETE = 10179,
        IDC_LIST = 10180,
        IDC_CLOSE = 10337,
        IDC_PLACE = 1011,
    };

    // The kinds of truss beam the radios choose.
    enum class Kind { None, Triangle, UpsideDown, Rectangle };

    explicit MIRU_Dlg_TrussBeamMgr(CWnd* parent);
    ~MIRU_Dlg_TrussBeamMgr() override;

    // "三角形" checked, the other kinds and "添加桁架梁时指定长度" off, FillList, UpdateData(FALSE).
    void InitPane() override;
    // One placement: the beam generator between the points; outGroup receives the new copy's group (-1 when
    // nothing was built). With refill the list shows the new count at once.
    void GenerateBeam(const KX_ID& beam, const gePoint3d& start, const gePoint3d& end, int* outGroup,
                      bool refill);

    // The target length the next editor of a new beam gets (-1: none).
    double TargetLength() const { return m_targetLength; }
    // The kind the radios choose now.
    Kind CheckedKind() const;

    // The ends a placed copy is generated between anew, from its stored origin points: two points for a
    // triangular beam and a rectangular one on A-frame columns (link type 1); four for a rectangular one on
    // lattice columns (link type 2), which are the lower chord ends, so that the supports lie the beam's
    // offsets beyond their midpoints. False when the points do not fit the beam.
    static bool EndsFromOrigin(const KX_ID& beam, const std::vector<gePoint3d>& origin, gePoint3d& start,
                               gePoint3d& end);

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
    Kind m_addKind = Kind::None;
};
