// The conductor-load definition without a window: reading typed cells, writing one edited value into a
// load, making a load, the guard on loads still in use, and the template file.
#include "editors/loads/MIRU_ConductorLoadDef_Params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/MIRU_TypedNumber.h"
#include "loads/MIRU_ConductorLoad.h"
#include "model/MIRU_HangLineProgram.h"
#include "tests/loads/MIRU_Loads_fixture.h"

namespace {

using namespace miru::cld;

class ConductorLoadDefParams : public LoadsTest {
protected:
    // front() needs a non-empty list, so the tests rely on the document already holding at least
    // one load of each kind.
    static KX_ID FirstOf(const KX_RTTI* record) { return MIRU_ConductorLoadMgr::Instance()->GetLoadIds(record, false).front(); }
    // Dereferences without a check, so the id must name an existing load. The reference outlives
    // the temporary MIRU_ObjPtr and is valid only while the load itself lives.
    static MIRU_ConductorLoad& Load(const KX_ID& id) { return *MIRU_ObjPtr<MIRU_ConductorLoad>(id).Ptr(); }
};

TEST_F(ConductorLoadDefParams, CellsShowOneDecimal) {
    EXPECT_EQ(CellText(23.456), L"23.5");
    EXPECT_EQ(CellText(5.0), L"5.0");
}

TEST_F(ConductorLoadDefParams, ACellShowsEveryDigitOfAHugeValue) {
    // Fixed notation of 1e62 and more is longer than any small text buffer; the cell holds all of it, and
    // the text reads back as the value.
    for (double v : {1e62, -1e62, 1e308, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()}) {
        const std::wstring text = CellText(v);
        // floor(log10) + 1 integer digits, two characters for ".0" and one more for a minus sign:
        // 1e62 gives 62 + 3 = 65 characters, -1e62 gives 66.
        EXPECT_EQ(text.size(), static_cast<std::size_t>(std::floor(std::log10(std::fabs(v)))) + 3 + (v < 0)) << v;
        EXPECT_EQ(text.substr(text.size() - 2), L".0") << v;
        double read = 0.0;
        ASSERT_TRUE(ReadTypedNumber(text, read)) << v;
        EXPECT_EQ(read, v);
    }
}

TEST_F(ConductorLoadDefParams, AnEditedCellWritesOnlyItsOwnValue) {
    const KX_ID beam = FirstOf(MIRU_BeamConductorLoad::RTTI());
    // Values with more decimals than a cell shows: writing the whole row back from its text would
    // turn 23.456 into 23.5, and the exact comparison below would fail.
    Load(beam).SetD11k(ConductorLoadCoef("最大风速D11k", 23.456, 6.789, 1.234));
    (void)Load(beam).SetAddedWeight(2.345);
    // Row 0 is D11k and kV its third number, so 1.234 becomes 3.0 while the other two keep all
    // their digits.
    ASSERT_TRUE(ApplyCell(beam, 0, kV, 3.0));
    EXPECT_EQ(Load(beam).GetD11k(), ConductorLoadCoef("最大风速D11k", 23.456, 6.789, 3.0));
    EXPECT_EQ(Load(beam).GetAddedWeight(), 2.345);
    ASSERT_TRUE(ApplyCell(beam, 4, kR, 8.0)); // D32k
    EXPECT_EQ(dynamic_cast<MIRU_BeamConductorLoad&>(Load(beam)).GetD32k().GetVerticalLoad(), 8.0);
    // kR reaches the vertical load only; the horizontal tension keeps the 30.0 the load already
    // had.
    EXPECT_EQ(dynamic_cast<MIRU_BeamConductorLoad&>(Load(beam)).GetD32k().GetHorizontalTension(), 30.0);
    ASSERT_TRUE(ApplyAngleDegrees(beam, 10.0));
    // The cell takes degrees, the load keeps radians: 10 becomes about 0.1745.
    EXPECT_DOUBLE_EQ(Load(beam).GetLineAngle(), 10.0 * 3.141592653589793 / 180.0);

    // What the kind does not use, and values that are no number, change nothing.
    const KX_ID ground = FirstOf(MIRU_GroundConductorLoad::RTTI());
    // A copy, not a reference, so the comparison after the refused edits is against the old
    // values.
    const ConductorLoadCoef before = Load(ground).GetD12k();
    EXPECT_FALSE(ApplyCell(ground, 3, kH, 5.0)); // D31k: beam loads only
    EXPECT_FALSE(ApplyCell(ground, 1, kV, 5.0)); // V of D12k
    EXPECT_FALSE(ApplyCell(ground, 1, kH, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ApplyWeight(ground, std::nan("")));
    EXPECT_EQ(Load(ground).GetD12k(), before);
    EXPECT_EQ(Load(ground).GetAddedWeight(), 2.0);
}

TEST_F(ConductorLoadDefParams, ANewLoadTakesTheValuesAndTheKindsUniqueName) {
    ConductorLoadValues values;
    values.kind = kBeamLoad;
    values.name = "ignored";
    values.values[0] = {1.5, 2.5, 3.5};
    // The 9.0 must be dropped on the way into the load, which is why D31k is expected below as 4,
    // 5, 0.
    values.values[3] = {4.0, 5.0, 9.0}; // V of D31k is no value of the load
    values.angleDegrees = 5.0;
    values.weight = 1.25;
    const KX_ID first = MakeLoad(values);
    const KX_ID second = MakeLoad(values);
    EXPECT_EQ(Load(first).GetLoadName(), "导线荷载1");
    // A taken name gets a further 1 at its end instead of counting up to 导线荷载2.
    EXPECT_EQ(Load(second).GetLoadName(), "导线荷载11");
    EXPECT_EQ(Load(first).GetD11k(), ConductorLoadCoef("最大风速D11k", 1.5, 2.5, 3.5));
    EXPECT_EQ(dynamic_cast<MIRU_BeamConductorLoad&>(Load(first)).GetD31k(), ConductorLoadCoef("三相上人D31k", 4.0, 5.0, 0.0));
    EXPECT_EQ(Load(first).GetD22k(), ConductorLoadCoef("非紧线相D22k", 0.0, 0.0, 0.0));
    // 5 degrees in radians.
    EXPECT_NEAR(Load(first).GetLineAngle(), 0.0872664626, 1e-10);
    values.kind = kGroundLoad;
    EXPECT_EQ(Load(MakeLoad(values)).GetLoadName(), "地线荷载1");
    // Asking for the base class with true counts both kinds: the three loads made here and the two
    // that were there before.
    EXPECT_EQ(MIRU_ConductorLoadMgr::Instance()->GetLoadIds(MIRU_ConductorLoad::RTTI(), true).size(), 5u);
}

TEST_F(ConductorLoadDefParams, ALoadIsInUseWhileSomeProgramRowNamesIt) {
    const KX_ID beam = FirstOf(MIRU_BeamConductorLoad::RTTI());
    const KX_ID ground = FirstOf(MIRU_GroundConductorLoad::RTTI());
    EXPECT_FALSE(IsLoadUsed(beam));
    MIRU_ObjPtr<MIRU_HangLineProgram> program(MIRU_HangLineProgramMgr::Instance()->GetProgramIds().front());
    // The load stands on the right side only, with the left one empty, so a check of left loads
    // alone would miss it.
    program->SetRows(New<MIRU_BeamConductorLoad>(), {GJHangLineRow{3, KX_ID(), KX_ID(), beam}});
    EXPECT_TRUE(IsLoadUsed(beam));
    EXPECT_FALSE(IsLoadUsed(ground));
    // The row's left load is itself an empty id, so a plain comparison of ids would report the
    // empty id as used.
    EXPECT_FALSE(IsLoadUsed(KX_ID()));
}

TEST_F(ConductorLoadDefParams, ATemplateReadsBackWhatWasWritten) {
    ConductorLoadValues beam;
    beam.kind = kBeamLoad;
    beam.name = "导线A";
    // Row 0 alone gets a third number, because the other rows are stored with two and a V there
    // would be lost on reading.
    for (int row = 0; row < kRowCount; ++row) beam.values[row] = {10.0 + row, 20.0 + row, row == 0 ? 1.5 : 0.0};
    beam.angleDegrees = 7.5;
    beam.weight = 2.25;
    const Json::Value file = WriteTemplate(beam);
    EXPECT_EQ(file["BeamConductorLoad"].size(), 10u);
    EXPECT_EQ(file["BeamConductorLoad"]["BeamConductorLoadD11k"].size(), 3u);
    EXPECT_EQ(file["BeamConductorLoad"]["BeamConductorLoadD32k"].size(), 2u);
    ConductorLoadValues read;
    ASSERT_TRUE(ReadTemplate(file, read));
    EXPECT_EQ(read, beam);

    ConductorLoadValues ground = beam;
    ground.kind = kGroundLoad;
    // A ground template has no D31k and D32k, so these rows can only come back as zeros.
    ground.values[3] = ground.values[4] = {0.0, 0.0, 0.0};
    const Json::Value groundFile = WriteTemplate(ground);
    EXPECT_FALSE(groundFile["GroundConductorLoad"].isMember("GroundConductorLoadD31k"));
    EXPECT_FALSE(groundFile["GroundConductorLoad"].isMember("GroundConductorLoadD32k"));
    // read still holds the beam's values, such as 13 and 23 in row 3, so equality also shows that
    // reading replaces the rows the file lacks.
    ASSERT_TRUE(ReadTemplate(groundFile, read));
    EXPECT_EQ(read, ground);

    // Both kinds in one root: the beam load is read.
    Json::Value both = file;
    both["GroundConductorLoad"] = groundFile["GroundConductorLoad"];
    ASSERT_TRUE(ReadTemplate(both, read));
    EXPECT_EQ(read.kind, kBeamLoad);
}

TEST_F(ConductorLoadDefParams, ABadTemplateIsRefusedAndAnArrayOfAnotherLengthReadsAsZeros) {
    // The kind stays at its default, which has to be the beam load because the edits below go into
    // the BeamConductorLoad section.
    ConductorLoadValues beam;
    beam.values[0] = {1.0, 2.0, 3.0};
    beam.values[1] = {4.0, 5.0, 0.0};
    const Json::Value good = WriteTemplate(beam);
    const std::string k = "BeamConductorLoad";
    // Each call edits a fresh copy of the good template, so every case differs from it by its own
    // edit alone.
    auto edited = [&](const std::function<void(Json::Value&)>& edit) {
        Json::Value v = good;
        edit(v[k]);
        return v;
    };
    // Zeros for the row, and the rest as written.
    ConductorLoadValues read;
    ASSERT_TRUE(ReadTemplate(edited([&](Json::Value& s) { s[k + "D11k"].resize(2); }), read));
    EXPECT_EQ(read.values[0], (std::array<double, 3>{0.0, 0.0, 0.0}));
    EXPECT_EQ(read.values[1], (std::array<double, 3>{4.0, 5.0, 0.0}));
    // Three numbers where D12k takes two: too long is treated like too short, and the extra number
    // is not simply cut off.
    ASSERT_TRUE(ReadTemplate(edited([&](Json::Value& s) { s[k + "D12k"].append(9.0); }), read));
    EXPECT_EQ(read.values[1], (std::array<double, 3>{0.0, 0.0, 0.0}));

    // Unlike a wrong length, a missing member, a wrong type or a number that is not finite refuses
    // the whole template.
    const Json::Value refused[] = {
        Json::Value(Json::arrayValue),
        Json::Value("BeamConductorLoad"),
        Json::Value(Json::objectValue),
        edited([&](Json::Value& s) { s.removeMember(k + "D31k"); }),
        edited([&](Json::Value& s) { s.removeMember(k + "LoadName"); }),
        edited([&](Json::Value& s) { s[k + "Angle"] = "5"; }),
        edited([&](Json::Value& s) { s[k + "Weight"] = Json::Value(Json::arrayValue); }),
        edited([&](Json::Value& s) { s[k + "D12k"][0] = "4"; }),
        edited([&](Json::Value& s) { s[k + "D13k"] = 3.0; }),
        edited([&](Json::Value& s) { s[k + "Angle"] = std::numeric_limits<double>::infinity(); }),
        edited([&](Json::Value& s) { s = Json::Value(Json::arrayValue); }),
        edited([&](Json::Value& s) {  // more numbers than any template list holds
            // Added to the two numbers already there this makes 1003. One number too many only
            // zeroes the row, so the refusal here comes from the sheer size of the list.
            for (int i = 0; i < 1001; ++i) s[k + "D12k"].append(1.0);
        }),
    };
    for (const Json::Value& file : refused) {
        // Made anew for each case, so a value overwritten by one template cannot affect the check
        // of the next.
        ConductorLoadValues untouched;
        untouched.name = "kept";
        EXPECT_FALSE(ReadTemplate(file, untouched)) << file.toStyledString();
        // A refused template must leave the caller's values alone, even when the fault is found
        // after other members were read.
        EXPECT_EQ(untouched.name, "kept");
    }
}

} // namespace
