/*
 * Sets up the shared manager pane for fire walls and builds their placed copies again after an
 * edit. The base class calls the overrides here: RowTexts for the list, RunEditor and MakeCopy for
 * the buttons, PlaceOneTurn for placing. RememberBeforeEdit has to run before the wall changes,
 * because RegenerateCopy needs the old top level for copies that carry an A-frame column.
 */
#include "editors/firewall/MIRU_Dlg_FireWallMgr.h"

#include "bek.h"
#include "core/MIRU_Object.h"
#include "editors/common/MIRU_ColumnCopies.h"
#include "editors/firewall/MIRU_Dlg_FireWall_RC.h"
#include "generation/MIRU_FireWallGen.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GJMgr.h"
#include "platform.h"

using namespace miru::panes;

namespace {

const KX_RTTI* FireWallClass() {
    return MIRU_FireWall_RC::RTTI();
}

} // namespace

const MIRU_PaneLayout& MIRU_Dlg_FireWallMgr::PaneLayout() {
    // Built on the first call and shared from then on. The constructor hands it to the base class
    // before the pane itself exists, so it must not depend on any member.
    static const MIRU_PaneLayout layout = [] {
        MIRU_PaneLayout l;
        l.templateId = IDD;
        l.objectClass = &FireWallClass;
        l.listId = IDC_LIST;
        l.groupBoxId = IDC_GROUP;
        l.placeButtonId = IDC_PLACE;
        l.closeButtonId = IDC_CLOSE;
        l.columns = {{L"序号", 40}, {L"名称", 70}, {L"个数", 70}, {L"宽×高(mm)", 105}, {L"KX_ID", 0}};
        // Counted from 0, this is the third column, the number of placed copies.
        l.countSubItem = 2;
        l.angleRadioIds[0] = IDC_ANGLE0;
        l.angleRadioIds[1] = IDC_ANGLE90;
        l.angleRadioIds[2] = IDC_ANGLE180;
        l.angleRadioIds[3] = IDC_ANGLE270;
        l.angleEditId = IDC_ANGLE_EDIT;
        l.listHeightMargin = 200;
        l.buttonFactor = 0.5;
        l.deletePlacedText = L"该防火墙已布置,不允许删除！";
        l.placeWithoutRowText = L"请先选中需要布置的防火墙！";
        return l;
    }();
    return layout;
}

BEGIN_MESSAGE_MAP(MIRU_Dlg_FireWallMgr, MIRU_PaneBase)
MIRU_PANE_MESSAGE_ENTRIES(MIRU_Dlg_FireWallMgr)
MIRU_PANE_ANGLE_MESSAGE_ENTRIES(MIRU_Dlg_FireWallMgr)
ON_BN_CLICKED(IDC_CLOSE, &MIRU_Dlg_FireWallMgr::OnCloseButton)
END_MESSAGE_MAP()

MIRU_Dlg_FireWallMgr::MIRU_Dlg_FireWallMgr(CWnd* parent) : MIRU_PaneBase(PaneLayout(), parent) {}

MIRU_Dlg_FireWallMgr::~MIRU_Dlg_FireWallMgr() {
    ClearHighlightOnDestroy();
}

// Gives only the name and the size, not the number, count and id columns. The size is the sum of
// the spacings by the sum of the storeys: 3000 and 3000 with 4000 and 4500 show as "6000×8500".
std::vector<CString> MIRU_Dlg_FireWallMgr::RowTexts(const KX_ID& component) const {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(component);
    if (!wall.Ptr()) return {};
    CString size;
    size.Format(L"%.0f×%.0f", f64VectorSum(wall->GetLengthXs()), f64VectorSum(wall->GetLengthZs()));
    return {StdStringToCString(wall->GetFrameName()), size};
}

bool MIRU_Dlg_FireWallMgr::RunEditor(const KX_ID& component, KX_ID& result) {
    MIRU_Dlg_FireWall_RC editor(component, nullptr);
    // Without OK `result` is left as the caller had it.
    if (editor.DoModal() != IDOK) return false;
    result = editor.GetObjectID();
    return true;
}

KX_ID MIRU_Dlg_FireWallMgr::MakeCopy(const KX_ID& source) {
    return NewCopyOf<MIRU_FireWall_RC>(source);
}

void MIRU_Dlg_FireWallMgr::PlaceAt(const KX_ID& wall, const gePoint3d& point, double angle, bool refill) {
    GeometryCreateFireWall generator(wall, point, angle);
    int group = -1;
    generator.Generate(&group);
    // RegenerateCopy passes false, so the list is not filled anew for each copy it builds.
    if (refill) {
        FillList();
        UpdateData(FALSE);
    }
}

bool MIRU_Dlg_FireWallMgr::PlaceOneTurn(const KX_ID& component) {
    gePoint3d point;
    if (!libBEK::PickPoint(point, kPanePickInsertionPoint)) return false;
    PlaceAt(component, point, PlacingAngle(), true);
    return true;
}

void MIRU_Dlg_FireWallMgr::RememberBeforeEdit(const KX_ID& component) {
    m_topBefore = FireWallTopLevel(component);
}

bool MIRU_Dlg_FireWallMgr::RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                          const std::vector<gePoint3d>& origin) {
    MIRU_ObjPtr<MIRU_FireWall_RC> wall(component);
    // Only the first two points are used below, and this test makes sure that they exist.
    if (!wall.Ptr() || (origin.size() != 2 && origin.size() != 4)) return false;

    // A wall that an A-frame column stands on is built again with that column copy, turned and levelled
    // as the column has it; the column's legs then stand on the new wall top.
    KX_ID column;
    FrameRecord columnCopy;
    if (FindAColumnOnWallCopy(component, copy, column, columnCopy)) {
        gePoint3d base;
        if (!AColumnBase(columnCopy, base)) return false;
        ColumnCopyBefore before = AColumnBefore(column);
        // The column's height is read after the wall was edited, so the wall's present top level
        // is taken off and the one before the edit put in its place. With 12000 read, a present
        // top of 9000 and an earlier one of 8000, the result is 11000.
        before.topHeight = before.topHeight - FireWallTopLevel(component) + m_topBefore;
        return RegenerateColumnCopy(column, columnCopy, base, before);
    }

    // A free wall: the new copy first, at the midpoint of its end points and its own angle.
    const gePoint3d mid((origin[0].x + origin[1].x) / 2, (origin[0].y + origin[1].y) / 2,
                        (origin[0].z + origin[1].z) / 2);
    // The angle is taken from the elements of the old copy, so it has to be read before they are
    // removed.
    const double angle = MIRU_ToolsHelper::Instance()->GetFireWallAngle(copy.GetElementIds());
    const std::size_t before = wall->ViewFrameID().size();
    PlaceAt(component, mid, angle, false);
    // PlaceAt returns nothing, so a longer frame list is the sign that the new copy was made. If
    // it did not grow, the old copy stays in place; removing that one first would lose the wall
    // when generation fails.
    if (wall->ViewFrameID().size() <= before) return false;
    MIRU_GJMgr::Instance()->RemoveFrame(component, copy.GetGroupId());
    MIRU_ToolsHelper::Instance()->RemoveHostElements(copy.GetElementIds());
    return true;
}
