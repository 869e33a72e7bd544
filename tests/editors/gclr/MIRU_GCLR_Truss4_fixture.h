// What the rectangular-lattice ground-wire column editor tests share: a host after the module's activation
// with a project folder of its own, scripted answers, and readers of the column, its programs and what the
// user saw.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/MIRU_Member.h"
#include "editors/gclr/MIRU_GCLR_Truss4_Params.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_GJMgr.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"
#include "tests/editors/common/MIRU_EditorHost_fixture.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {

class GCLRTruss4Test : public EditorHostTest {
protected:
    GCLRTruss4Test() : EditorHostTest("miru_gclr4_") {}

    static void Cell(int id, int row, int column, const std::string& text) {
        host::testing::queueAnswer(Answer::cell(Answer::Kind::Cell, id, row, column, text));
    }

    // A listed column of the class defaults, as the pane keeps it after "添加".
    static KX_ID ListedColumn(const std::string& name, bool single, bool groundMode) {
        const KX_ID id = NewInDocument<MIRU_GCLR_Truss4>();
        ObjectOf<MIRU_GCLR_Truss4>(id).InitDefault(single, groundMode);
        if (groundMode) ObjectOf<MIRU_GCLR_Truss4>(id).SetLightningRodExist(false);
        ObjectOf<MIRU_GCLR_Truss4>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    static MIRU_GCLR_Truss4& Column(const KX_ID& id) { return ObjectOf<MIRU_GCLR_Truss4>(id); }
    static std::vector<KX_ID> AllColumns() {
        std::vector<KX_ID> ids;
        for (const auto& [number, id] : MIRU_GCLR_Truss4::RTTI()->GetObjects()) ids.push_back(id);
        return ids;
    }
    static std::vector<KX_ID> AllPrograms() {
        std::vector<KX_ID> ids;
        for (const auto& [number, id] : MIRU_GroundOneHangLineProgram::RTTI()->GetObjects()) ids.push_back(id);
        return ids;
    }
    // The names of a column's programs, each with its points "(x y z)@degrees".
    static std::string ProgramsText(const KX_ID& id) {
        std::string text;
        for (const KX_ID& programId : Column(id).GetGJHangLineProgram()) {
            MIRU_ObjPtr<MIRU_GroundOneHangLineProgram> program(programId);
            if (!program.Ptr()) {
                text += "(gone) ";
                continue;
            }
            text += program->GetHangLineProgramName() + ":";
            const std::vector<gePoint3d> points = program->GetHangLinePoint();
            const std::vector<double> angles = program->GetHangLineAngle();
            for (std::size_t i = 0; i < points.size() && i < angles.size(); ++i)
                text += strFmt(" (%g %g %g)@%g", points[i].x, points[i].y, points[i].z, angles[i] * 180.0 / 3.141592653589793);
            text += "\n";
        }
        return text;
    }
    static std::string RowsText(const std::vector<GCLRHangLineRow>& rows) {
        std::string text;
        for (const GCLRHangLineRow& row : rows) text += strFmt("%g@%g%s ", row.height, row.angle, row.used ? "+" : "-");
        return text;
    }
};

} // namespace miru::testing
