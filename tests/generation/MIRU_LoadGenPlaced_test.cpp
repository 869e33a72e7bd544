// Loads on copies placed by the generators themselves: every hang point of a component's default member
// program falls on a node that the generator made, so no node load stands on nothing.
#include <gtest/gtest.h>

#include <numbers>
#include <set>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bek/bek_testing.h"
#include "module/MIRU_Command_fixture.h"
#include "model/MIRU_GJMgr.h"
#include "generation/MIRU_GCLRGen.h"
#include "generation/MIRU_GeometryCreate.h"
#include "generation/MIRU_LoadGen_fixture.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"

using namespace miru::loadgen_testing;

namespace {

class LoadGenPlacedTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        Activate();
    }

    static void Preprocess() { Send(80, kModuleId, kRootId); }

    // The document's default load of the class.
    static KX_ID DefaultLoad(const KX_RTTI* record) {
        const std::vector<KX_ID> ids = MIRU_ConductorLoadMgr::Instance()->GetLoadIds(record, false);
        return ids.empty() ? KX_ID() : ids.front();
    }

    // Lists the copy's row in "方案1" with the component's first member program and the default load.
    static void AddRow(const KX_ID& component, int group, const KX_ID& memberProgram, const KX_ID& load) {
        const KX_ID first = MIRU_HangLineProgramMgr::Instance()->GetProgramIds().at(0);
        MIRU_ObjPtr<MIRU_HangLineProgram>(first)->SetRows(component,
                                                          {GJHangLineRow{group, memberProgram, load, load}});
    }

    // The node loads that stand on no node, as lines.
    static std::string Unattached() {
        std::string text;
        for (const auto& [id, l] : host::bek::model().nodeLoads)
            if (l.node == 0) text += CallText(l.x, l.y, l.z, l.cases, {}) + "\n";
        return text;
    }
};

struct BeamKind {
    const char* name;
    std::function<KX_ID()> make;
};

template <class T> KX_ID NewTrussBeam() {
    MIRU_NewObject<T> beam(cur_rq_doc().Ptr());
    if (!beam.Ptr()) return KX_ID();
    beam->SetDefaults();
    return beam->GetID();
}

// A truss beam without end links: no element ends at its tagged end nodes unless the generator sees to it.
// The programs are taken in node form before the offsets change and stored again after, as the editor does,
// so that the hang points follow the panel points.
template <class T> KX_ID NewTrussBeamWithoutOffsets() {
    const KX_ID id = NewTrussBeam<T>();
    MIRU_ObjPtr<T> beam(id);
    if (!beam.Ptr()) return KX_ID();
    const auto programs = beam->GetHangLinePrograms();
    if (!beam->SetTBeamLeftOffset(0.0) || !beam->SetTBeamRightOffset(0.0)) return KX_ID();
    beam->SetHangLinePrograms(programs);
    return id;
}

TEST_F(LoadGenPlacedTest, EveryBeamKindPlacedWithItsDefaultProgramCarriesAllItsLoadsOnNodes) {
    const std::vector<BeamKind> kinds = {
        {"pipe beam",
         [] {
             MIRU_NewObject<MIRU_CirclePipeBeam> beam(cur_rq_doc().Ptr());
             if (!beam.Ptr()) return KX_ID();
             beam->InitDefault();
             return beam->GetID();
         }},
        {"triangular truss beam", &NewTrussBeam<MIRU_TrussBeamTriangle>},
        {"rectangular truss beam", &NewTrussBeam<MIRU_TrussBeamRectangle>},
        {"inverted triangular truss beam", &NewTrussBeam<MIRU_TrussBeamTri_UpsideDn>},
        {"triangular truss beam without end links", &NewTrussBeamWithoutOffsets<MIRU_TrussBeamTriangle>},
        {"rectangular truss beam without end links", &NewTrussBeamWithoutOffsets<MIRU_TrussBeamRectangle>},
        {"inverted triangular truss beam without end links",
         &NewTrussBeamWithoutOffsets<MIRU_TrussBeamTri_UpsideDn>},
        {"rectangular truss beam linked to lattice columns",
         [] {
             // Linked to lattice columns the beam has no end links; its node block holds four points.
             const KX_ID id = NewTrussBeamWithoutOffsets<MIRU_TrussBeamRectangle>();
             MIRU_ObjPtr<MIRU_TrussBeamRectangle> beam(id);
             if (beam.Ptr()) beam->SetTB4LinkType(2);
             return id;
         }},
    };
    const KX_ID load = DefaultLoad(MIRU_BeamConductorLoad::RTTI());
    ASSERT_TRUE(load.IsValid());
    // Places a new beam of the kind between the two points and lists the copy's row.
    const auto place = [&](const BeamKind& kind, const gePoint3d& start, const gePoint3d& end) {
        const KX_ID beam = kind.make();
        ASSERT_TRUE(beam.IsValid()) << kind.name;
        MIRU_GJMgr::Instance()->AddUnique(beam);
        const std::vector<KX_ID> programs = MIRU_ObjPtr<MIRU_BeamBase>(beam)->GetGJHangLineProgram();
        ASSERT_FALSE(programs.empty()) << kind.name;
        int group = -1;
        GeometryCreateBeam(beam, start, end).Generate(&group);
        ASSERT_GT(group, 0) << kind.name;
        AddRow(beam, group, programs.front(), load);
    };
    // Each kind level along X in a bay of its own, 5 m apart, and once more on a rising diagonal, 15 m apart
    // from x = 30 m.
    const auto levelY = [](std::size_t i) { return 5000.0 * static_cast<double>(i); };
    const auto diagonalX = [](std::size_t i) { return 30000.0 + 15000.0 * static_cast<double>(i); };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        place(kinds[i], gePoint3d(0, levelY(i), 10000), gePoint3d(15000, levelY(i), 10000));
        place(kinds[i], gePoint3d(diagonalX(i), 0, 10000), gePoint3d(diagonalX(i) + 9000, 12000, 12000));
    }

    Preprocess();
    EXPECT_EQ("", Unattached());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        std::size_t level = 0, diagonal = 0;
        for (const auto& [id, l] : host::bek::model().nodeLoads) {
            level += l.x <= 15000.0 && std::fabs(l.y - levelY(i)) < 2500.0 ? 1 : 0;
            diagonal += l.x >= diagonalX(i) && l.x <= diagonalX(i) + 9000.0 ? 1 : 0;
        }
        EXPECT_GT(level, 0u) << kinds[i].name;
        EXPECT_EQ(level, diagonal) << kinds[i].name;
    }
}

// A new ground-wire column of class T with the defaults InitDefault(single, groundColumn), placed on its
// own at the base and angle, its row listed with its first member program and the load; adds the
// program's hang-point count.
template <class T>
void PlaceGroundWireColumn(bool single, bool groundColumn, bool onColumnTop, const gePoint3d& base,
                           double angle, const KX_ID& load, std::size_t& hangPoints) {
    MIRU_NewObject<T> column(cur_rq_doc().Ptr());
    ASSERT_TRUE(column.Ptr());
    column->InitDefault(single, groundColumn);
    MIRU_GJMgr::Instance()->AddUnique(column->GetID());
    const std::vector<KX_ID> programs = column->GetGJHangLineProgram();
    ASSERT_FALSE(programs.empty());
    hangPoints += MIRU_ObjPtr<MIRU_GroundOneHangLineProgram>(programs.front())->GetHangLinePoint().size();
    int group = -1;
    GeometryCreateGCLR(column->GetID(), base, angle, true, onColumnTop).Generate(&group);
    ASSERT_GT(group, 0);
    const KX_ID first = MIRU_HangLineProgramMgr::Instance()->GetProgramIds().at(0);
    MIRU_ObjPtr<MIRU_HangLineProgram>(first)->SetRows(
        column->GetID(), {GJHangLineRow{group, programs.front(), load, KX_ID()}});
}

// A pipe ground-wire column of a column top, its ground column carrying the hang point, placed on its own.
TEST_F(LoadGenPlacedTest, APipeGroundWireColumnCarriesItsLoadsOnNodes) {
    std::size_t hangPoints = 0;
    PlaceGroundWireColumn<MIRU_GCLR_CP>(false, false, true, gePoint3d(8000, 2000, 10000), 0.0,
                                        DefaultLoad(MIRU_GroundConductorLoad::RTTI()), hangPoints);
    Preprocess();
    EXPECT_EQ(1u, hangPoints);
    EXPECT_EQ(hangPoints, host::bek::model().nodeLoads.size());
    EXPECT_EQ("", Unattached());
}

// A lattice ground-wire column has its hang points off its axis, at the faces; placed at an angle, its
// loads must turn with it to reach its nodes.
TEST_F(LoadGenPlacedTest, LatticeGroundWireColumnsPlacedAtAnAngleCarryTheirLoadsOnNodes) {
    const KX_ID load = DefaultLoad(MIRU_GroundConductorLoad::RTTI());
    const double angles[] = {0.0, 0.5235987755982988, 2.0};
    std::size_t hangPoints = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = 10000.0 * static_cast<double>(i);
        PlaceGroundWireColumn<MIRU_GCLR_Truss4>(true, true, false, gePoint3d(x, 0, 0), angles[i], load,
                                                hangPoints);
        PlaceGroundWireColumn<MIRU_GCLR_Truss3>(true, true, false, gePoint3d(x, 10000, 0), angles[i], load,
                                                hangPoints);
    }
    Preprocess();
    EXPECT_LT(0u, hangPoints);
    EXPECT_EQ(hangPoints, host::bek::model().nodeLoads.size());
    EXPECT_EQ("", Unattached());
}

// Placed at an angle, a column's wires still run where the program says in the world: the loads move to
// the turned hang points of a lattice kind, their vectors stay those of the copy at 0.
TEST_F(LoadGenPlacedTest, GroundWireLoadVectorsDoNotTurnWithThePlacingAngle) {
    const KX_ID load = DefaultLoad(MIRU_GroundConductorLoad::RTTI());
    std::size_t hangPoints = 0;
    PlaceGroundWireColumn<MIRU_GCLR_Truss4>(true, true, false, gePoint3d(0, 0, 0), 0.0, load, hangPoints);
    PlaceGroundWireColumn<MIRU_GCLR_Truss4>(true, true, false, gePoint3d(20000, 0, 0), std::numbers::pi / 2, load,
                                            hangPoints);
    PlaceGroundWireColumn<MIRU_GCLR_CP>(false, false, true, gePoint3d(0, 20000, 0), 0.0, load, hangPoints);
    PlaceGroundWireColumn<MIRU_GCLR_CP>(false, false, true, gePoint3d(20000, 20000, 0), std::numbers::pi / 2, load,
                                        hangPoints);
    Preprocess();
    EXPECT_EQ(hangPoints, host::bek::model().nodeLoads.size());
    EXPECT_EQ("", Unattached());
    // The vectors of each copy, by the quarter of the plan it stands in.
    std::multiset<std::vector<std::vector<double>>> vectors[2][2];
    for (const auto& [id, nodeLoad] : host::bek::model().nodeLoads)
        vectors[nodeLoad.y > 10000][nodeLoad.x > 10000].insert(nodeLoad.vectors);
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "lattice" : "pipe");
        EXPECT_FALSE(vectors[kind][0].empty());
        EXPECT_EQ(vectors[kind][1], vectors[kind][0]);
    }
}

} // namespace
