// The class records and the registered members (names and order) of the beams, ground-wire columns and
// member hang-line programs, as the document file sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_HangLine_fixture.h"

namespace {

using HangLineClasses = HangLineTest;

// Each row pairs a class record with its expected name, id, parent record and concreteness.
// Parents are compared as pointers, so a parent's RTTI() has to hand out the very record that the
// child refers to.
TEST_F(HangLineClasses, Records) {
    struct Row {
        const KX_RTTI* record;
        const char* name;
        std::uint64_t id;
        const KX_RTTI* parent;
        bool concrete;
    };
    const Row rows[] = {
        {MIRU_BeamBase::RTTI(), "MIRU_BeamBase", 1003, MIRU_GJBase::RTTI(), false},
        {MIRU_CirclePipeBeam::RTTI(), "MIRU_CirclePipeBeam", 1005, MIRU_BeamBase::RTTI(), true},
        {MIRU_GCLR::RTTI(), "MIRU_GCLR", 1012, MIRU_GJBase::RTTI(), false},
        {MIRU_GCLR_CP::RTTI(), "MIRU_GCLR_CP", 1013, MIRU_GCLR::RTTI(), true},
        {MIRU_GJOneHangLineProgram::RTTI(), "MIRU_GJOneHangLineProgram", 1301, MIRU_Object::RTTI(), false},
        {MIRU_BeamOneHangLineProgram::RTTI(), "MIRU_BeamOneHangLineProgram", 1302,
         MIRU_GJOneHangLineProgram::RTTI(), true},
        {MIRU_GroundOneHangLineProgram::RTTI(), "MIRU_GroundOneHangLineProgram", 1303,
         MIRU_GJOneHangLineProgram::RTTI(), true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.record->GetName(), row.name);
        EXPECT_EQ(row.record->GetClassID(), row.id) << row.name;
        EXPECT_EQ(row.record->GetParent(), row.parent) << row.name;
        EXPECT_EQ(row.record->IsConcrete(), row.concrete) << row.name;
        EXPECT_EQ(row.record->GetReserved(), 8u) << row.name;
        // CreateObject is called on the abstract rows as well, where it must give null. An object
        // made from a concrete row is deleted through the same record before the next row starts.
        KX_Object* object = row.record->CreateObject();
        EXPECT_EQ(object != nullptr, row.concrete) << row.name;
        if (object) row.record->DeleteObject(object);
    }
    // The document may own the programs.
    MIRU_NewObject<MIRU_GroundOneHangLineProgram> program(cur_rq_doc().Ptr());
    ASSERT_NE(program.Ptr(), nullptr);
    // The new program takes the document's own id as its owner; no beam or column has to exist
    // first.
    EXPECT_EQ(program->GetOwner(), cur_rq_doc()->GetID());
}

TEST_F(HangLineClasses, RegisteredMembersInOrder) {
    // Keeps the names of a member snapshot and drops the texts. The snapshot's order is what the
    // test is about, so the names are not sorted. The id must have an object behind it, because
    // GetObj() is dereferenced here.
    const auto names = [](const KX_ID& id) {
        std::vector<std::string> out;
        for (const auto& [name, text] : miru::SnapshotMembers(*id.GetObj()))
            out.push_back(name);
        return out;
    };
    // Vectors compare position by position, so a moved member fails just like a missing one. The
    // two frame members come first, then GJHangLineProgram directly for the beam, but only after
    // Single and GroundColumnExist for the column.
    EXPECT_EQ(names(Make<MIRU_CirclePipeBeam>()),
              (std::vector<std::string>{"FrameName", "FrameID", "GJHangLineProgram", "BeamLength", "LoadWind",
                                        "BeSymmetric", "Section", "BeamSecLength"}));
    EXPECT_EQ(names(Make<MIRU_GCLR_CP>()),
              (std::vector<std::string>{"FrameName", "FrameID", "Single", "GroundColumnExist",
                                        "GJHangLineProgram", "GroundColumnSec", "LightningRodsSec",
                                        "GCHeight", "LRLengthZs", "LightningRodSegCount", "LoadWind"}));
    // The member programs carry no frame members; both kinds start with HangLineProgramName and
    // then list their own points.
    EXPECT_EQ(names(Make<MIRU_BeamOneHangLineProgram>()),
              (std::vector<std::string>{"HangLineProgramName", "LeftHangLinePoint", "RightHangLinePoint",
                                        "VerticalHangLinePoint"}));
    EXPECT_EQ(names(Make<MIRU_GroundOneHangLineProgram>()),
              (std::vector<std::string>{"HangLineProgramName", "HangLinePoint", "HangLineAngle"}));
}

TEST_F(HangLineClasses, FreshTexts) {
    const KX_ID beam = Make<MIRU_CirclePipeBeam>();
    // A fresh double is written with a bare point, "0.", an integer as "0", and an empty list as
    // an empty text. LoadWind differs: two numbers with six decimals each.
    EXPECT_EQ(MemberText(beam, "BeamLength"), "0.");
    EXPECT_EQ(MemberText(beam, "BeSymmetric"), "false");
    EXPECT_EQ(MemberText(beam, "BeamSecLength"), "");
    EXPECT_EQ(MemberText(beam, "GJHangLineProgram"), "");
    const KX_ID column = Make<MIRU_GCLR_CP>();
    EXPECT_EQ(MemberText(column, "LightningRodSegCount"), "0");
    EXPECT_EQ(MemberText(column, "GCHeight"), "0.");
    EXPECT_EQ(MemberText(column, "LoadWind"), "0.000000,0.000000");
}

} // namespace
