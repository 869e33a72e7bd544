/*
 * Turns assignment rows into arrows and name texts in the 3D view and remembers in the caller's
 * state what has to be undone. Each draw function first records the placed copy for highlighting,
 * then gets the hang points of the row's program in local coordinates, builds a frame from the
 * copy's stored points and draws through that frame. Entity handles and highlighted copies are
 * separate lists, removed by separate calls. Drawing does not switch highlighting on;
 * HighlightMembers does that afterwards for the copies collected so far.
 */
#include "editors/loads/MIRU_HangLineLoadPreview.h"

#include <json/value.h>

#include "bek.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "generation/MIRU_ToolsHelper.h"
#include "geo.h"
#include "loads/MIRU_ConductorLoad.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_GJMgr.h"
#include "p4k.h"

namespace miru::preview {

namespace {

constexpr double kQuarterPi = 0.7853981633974483;

geVector3d Turned(geVector3d v, double angle) {
    v.RotateBy(xAngle(angle));
    return v;
}

gePoint3d Moved(const gePoint3d& p, const geVector3d& v, double length) { return p + v * length; }

// Each entity drawn here has to pass through this function, because ClearDrawnLoads removes only
// the handles in the list.
void Keep(HangLinePreviewState& state, qDataBlock32 handle) { state.drawn.push_back(handle); }

// Callers tell the member's form from the number of points returned; the configuration is required
// by the call but not used.
std::vector<gePoint3d> StoredPoints(int frame, const FrameRecord& copy) {
    Json::Value config;
    return MIRU_ToolsHelper::Instance()->GetElementsOriginAndConfig(frame, copy.GetElementIds(), config);
}

// The arrow of one beam side at one hang point: the sideways line, the load line turned by the line angle
// with its head, and the load's name.
void DrawBeamSidePoint(HangLinePreviewState& state, const gePoint3d& t, const geVector3d& n, const geVector3d& m,
                       const geVector3d& a, const geVector3d& b, const geVector3d& z, const std::string& name) {
    Keep(state, libP4K::AddLine1(t, Moved(t, n, 1000.0), 2));
    const gePoint3d e = Moved(t, m, 1000.0);
    Keep(state, libP4K::AddLine4(t, e, 100, 2));
    // Both head strokes start at the tip e and run back 100 against a and b, which were turned by
    // the same line angle as m, so the head keeps its shape at any angle.
    Keep(state, libP4K::AddLine4(e, Moved(e, a, -100.0), 100, 2));
    Keep(state, libP4K::AddLine4(e, Moved(e, b, -100.0), 100, 2));
    const gePoint3d end = Moved(t, n, 1000.0);
    geVector3d perp = n.PerpVector();
    // The name is anchored on the sideways line, not on the turned one: 1000 + 320 = 1320 from t
    // when n points towards negative y, otherwise 1020 with the text direction reversed.
    if (n.y < 0.0) {
        Keep(state, libP4K::AddText(name, Moved(end, n, 320.0), 2, z, perp, 300.0, 30));
    } else {
        perp.Negate();
        Keep(state, libP4K::AddText(name, Moved(end, n, 20.0), 2, z, perp, 300.0, 30));
    }
}

} // namespace

void DrawBeamLoads(HangLinePreviewState& state, const KX_ID& member, const HangLineAssignRow& row) {
    MIRU_ObjPtr<MIRU_BeamBase> beam(member);
    if (!beam.Ptr()) return;
    const FrameRecord copy = beam->FindFrame(row.frame);
    // Recorded before the checks below, so a copy without loads or with unusable points is still
    // highlighted.
    state.highlighted.push_back(copy);
    const BeamHangLinePoints points = beam->GetHangLinePoints(row.programName);
    if (!row.leftLoad.IsValid() && !row.rightLoad.IsValid()) return;
    const std::vector<gePoint3d> origins = StoredPoints(row.frame, copy);
    gePoint3d o;
    geVector3d axis;
    // Four points are two end pairs whose midpoints give the axis: (0,0,0), (0,400,0), (6000,0,0),
    // (6000,400,0) lead to origin (0,200,0) and axis (6000,0,0). Two points are the axis ends
    // themselves. With any other count nothing is drawn.
    if (origins.size() == 4) {
        o = gePoint3d::MidPoint(origins[0], origins[1]);
        axis = gePoint3d::MidPoint(origins[2], origins[3]) - o;
    } else if (origins.size() == 2) {
        o = origins[0];
        axis = origins[1] - origins[0];
    } else {
        return;
    }
    geMatrix3d frame;
    (void)geCoordSys3Util::BuildByAxisX(o, axis, frame, 0);
    const geVector3d y = frame.AxisY();
    const geVector3d z = frame.AxisZ();
    const geVector3d q = Turned(y, kQuarterPi);
    geVector3d h = q.PerpVector();
    h.Negate();
    libBEK::SetLayerForShowLineOrObject();
    for (int side = 0; side < 2; ++side) {
        const KX_ID& loadId = side == 0 ? row.leftLoad : row.rightLoad;
        MIRU_ObjPtr<MIRU_ConductorLoad> load(loadId);
        // A side without a load is skipped alone; the other side and the vertical arrows are still
        // drawn.
        if (!loadId.IsValid() || !load.Ptr()) continue;
        const double theta = load->GetLineAngle();
        // The right side uses the negated vectors before the turn, so with equal line angles its
        // arrow points exactly opposite to the left one.
        const double sign = side == 0 ? 1.0 : -1.0;
        const geVector3d n = y * sign, qs = q * sign, hs = h * sign;
        const geVector3d m = Turned(n, theta), a = Turned(qs, theta), b = Turned(hs, theta);
        // The point is taken by value because TransformBy changes it in place from the beam's
        // frame to the view's coordinates.
        for (gePoint3d p : side == 0 ? points.left : points.right) {
            p.TransformBy(frame);
            DrawBeamSidePoint(state, p, n, m, a, b, z, load->GetLoadName());
        }
    }
    // Vertical points belong to neither side, so they stand outside the side loop and are drawn
    // once, without a name, 500 against the frame's z axis.
    for (gePoint3d p : points.vertical) {
        p.TransformBy(frame);
        const gePoint3d l = Moved(p, z, -500.0);
        Keep(state, libP4K::AddLine1(p, l, 2));
        Keep(state, libP4K::AddLine4(l, l + geVector3d(100.0, 0.0, 100.0), 100, 2));
        Keep(state, libP4K::AddLine4(l, l + geVector3d(-100.0, 0.0, 100.0), 100, 2));
    }
    libP4K::Refresh();
}

void DrawGroundWireLoads(HangLinePreviewState& state, const KX_ID& member, const HangLineAssignRow& row) {
    MIRU_ObjPtr<MIRU_GCLR> column(member);
    if (!column.Ptr()) return;
    const FrameRecord copy = column->FindFrame(row.frame);
    state.highlighted.push_back(copy);
    const std::vector<GroundHangPoint> points = column->GetHangPointsByProgramName(row.programName);
    MIRU_ObjPtr<MIRU_ConductorLoad> load(row.leftLoad);
    if (points.empty() || !row.leftLoad.IsValid() || !load.Ptr()) return;
    const std::vector<gePoint3d> origins = StoredPoints(row.frame, copy);
    if (origins.size() != 1 && origins.size() != 2) return;
    // The last stored point is the origin, that is the second of two or the only one, and the
    // frame's z axis is the world's.
    geMatrix3d frame;
    (void)geCoordSys3Util::BuildByAxisZ(origins.back(), geVector3d::kZAxis, frame, 0);
    libBEK::SetLayerForShowLineOrObject();
    for (const GroundHangPoint& point : points) {
        // The direction comes from the hang point's own angle and the world x axis; the load
        // supplies only its name. At angle 0 the line ends 1000 along x from t, v.y is 0, and the
        // name is therefore anchored 1020 from t.
        const geVector3d v = Turned(geVector3d::kXAxis, point.angle);
        geVector3d w = v.PerpVector();
        const geVector3d a = Turned(v, kQuarterPi);
        geVector3d b = a.PerpVector();
        b.Negate();
        gePoint3d t = point.point;
        t.TransformBy(frame);
        const gePoint3d e = Moved(t, v, 1000.0);
        Keep(state, libP4K::AddLine4(t, e, 100, 2));
        Keep(state, libP4K::AddLine4(e, Moved(e, a, -100.0), 100, 2));
        Keep(state, libP4K::AddLine4(e, Moved(e, b, -100.0), 100, 2));
        if (v.y < 0.0) {
            Keep(state, libP4K::AddText(load->GetLoadName(), Moved(e, v, 320.0), 2, geVector3d::kZAxis, w, 300.0, 30));
        } else {
            w.Negate();
            Keep(state, libP4K::AddText(load->GetLoadName(), Moved(e, v, 20.0), 2, geVector3d::kZAxis, w, 300.0, 30));
        }
    }
    libP4K::Refresh();
}

void ClearDrawnLoads(HangLinePreviewState& state) {
    for (const qDataBlock32& handle : state.drawn) libP4K::RemoveEntity(handle);
    // Emptied only after the removal, which needs the handles; a second call then finds nothing to
    // remove.
    state.drawn.clear();
}

namespace {

// The database is opened once around the whole loop, so callers pass all copies together instead
// of calling once per copy.
void Highlight(const std::vector<FrameRecord>& copies, bool on) {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    libBEK::OpenCADDB();
    for (const FrameRecord& copy : copies) MIRU_ToolsHelper::Instance()->HighlightElements(copy.GetElementIds(), on);
    libBEK::CloseCADDB();
}

} // namespace

// The list is kept here, because UnhighlightMembers needs the same copies to switch them off
// again.
void HighlightMembers(const HangLinePreviewState& state) { Highlight(state.highlighted, true); }

void UnhighlightMembers(HangLinePreviewState& state) {
    Highlight(state.highlighted, false);
    state.highlighted.clear();
}

// Works from the component manager and not from a preview state, so it also reaches copies that no
// state lists; a state's own list is left as it is.
void ClearAllHighlights() {
    std::vector<FrameRecord> copies;
    for (const KX_RTTI* record : {MIRU_BeamBase::RTTI(), MIRU_GCLR::RTTI()}) {
        // A new vector for each kind, so that the beams' ids are not walked again with the
        // ground-wire columns.
        std::vector<KX_ID> ids;
        MIRU_GJMgr::Instance()->Filter(ids, record, true);
        for (const KX_ID& id : ids)
            if (MIRU_ObjPtr<MIRU_GJBase> component(id); component.Ptr())
                for (const FrameRecord& copy : component->ViewFrameID()) copies.push_back(copy);
    }
    Highlight(copies, false);
}

} // namespace miru::preview
