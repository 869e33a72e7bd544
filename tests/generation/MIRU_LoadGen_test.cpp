// The loads that the host's preprocessing message (80 with the module and "IDTOAM_ROOT") writes into the
// host model: load cases, node loads at the hang points of placed copies, and parameter 2106.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bek.h"
#include "bek/bek_testing.h"
#include "module/MIRU_Command_fixture.h"
#include "generation/MIRU_LoadGen_fixture.h"
#include "generation/MIRU_ToolsHelper.h"
#include "loads/MIRU_ConductorLoadMgr.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "loads/MIRU_LoadCombinationParaMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_GCLR_CP.h"
#include "pelmar/pelmar_testing.h"
#include "platform/platform_testing.h"

using namespace miru::loadgen_testing;

namespace {

// Sends the preprocessing message through the module's entry and reads the result back from the
// host model, its parameters and its saved templates. A test first builds the document: Place()
// makes a copy and returns its group, and a row in the hang-line program ties that group to a
// member program and its loads. Only then does Preprocess() run, since it works from the rows and
// copies present at that moment. ResultText() collects what it leaves behind into one text, so
// that two hand-overs can be compared as a whole.
class LoadGenTest : public EntryTest {
protected:
    // After this the document already holds a hang-line program; FirstProgram() relies on it and
    // no test here creates the first one.
    void SetUp() override {
        EntryTest::SetUp();
        Activate();
    }

    // The tests read the host model directly after this call, so the hand-over has to be finished
    // when Send() returns.
    static void Preprocess() { Send(80, kModuleId, kRootId); }

    // The object is used as created, without its defaults, so hang points and loads come just from
    // the rows a test sets. A failed creation gives an invalid id.
    template <class T> static KX_ID NewComponent() {
        MIRU_NewObject<T> object(cur_rq_doc().Ptr());
        return object.Ptr() ? object->GetID() : KX_ID();
    }

    // One placed copy as the generators leave it: a chain of braces through the points, the node block of
    // a new group (with the insertion points) on the first and last node, and the copy's record in the
    // component. Gives the group.
    static int Place(const KX_ID& component, const std::vector<gePoint3d>& chain,
                     const std::vector<gePoint3d>& insertion) {
        // Section, braces and nodes are all added between OpenCADDB() and CloseCADDB(); a new host
        // call that adds geometry belongs inside this pair.
        libBEK::OpenCADDB();
        int section = 0;
        (void)libBEK::AddBraceDef_CirclePipe(100, 90, 5, section);
        // One number serves three times: as the text tag on braces and end nodes, as the key of
        // the component's record, and as the return value for the row. The three must agree for a
        // row to find its copy.
        const int group = libBEK::GetId();
        const std::string groupText = std::to_string(group);
        std::vector<int> elements;
        // A chain of n points gives n - 1 braces. A point in the middle of the chain gets its node
        // from the braces meeting there, which is how a test puts a node under a hang point at
        // mid-span.
        for (std::size_t i = 1; i < chain.size(); ++i)
            elements.push_back(
                libBEK::AddBrace1(chain[i - 1], chain[i], section, 0.0, {{"TELO_ID", groupText}}, nullptr));
        // AddNode() at an end gives the node the brace already has there: in the small bay the
        // beam has nodes 1 to 3, so the column's top is node 5. The insertion points are passed
        // separately from the chain, so that a test can store a block that doesn't fit the
        // geometry.
        for (const gePoint3d& end : {chain.front(), chain.back()})
            MIRU_ToolsHelper::Instance()->SetNodeOriginAndConfig(libBEK::AddNode(end), groupText, insertion);
        libBEK::CloseCADDB();
        // This record makes the group a copy of the component; a row with a group that has no such
        // record is skipped.
        MIRU_ObjPtr<MIRU_GJBase>(component)->AddFrame(FrameRecord(group, elements));
        return group;
    }

    // at(0) throws when there is no program, so this can't be used after the programs have been
    // deleted.
    static MIRU_HangLineProgram& FirstProgram() {
        return *MIRU_ObjPtr<MIRU_HangLineProgram>(MIRU_HangLineProgramMgr::Instance()->GetProgramIds().at(0))
                    .Ptr();
    }

    // A node load's vectors as the module passed them: the host model keeps z up, so the vertical load
    // (third entry, positive downward) is its fz negated.
    static std::vector<std::vector<double>> Passed(const host::bek::NodeLoad& load) {
        // Changes a copy, so the host model keeps its values and can be turned into text again. A
        // vertical load of 2 stands in the model as -2 and reads 2 here; at() throws on a vector
        // with fewer than three entries.
        std::vector<std::vector<double>> vectors = load.vectors;
        for (std::vector<double>& v : vectors)
            v.at(2) = -v.at(2);
        return vectors;
    }

    // Everything the hand-over leaves in the host: the load cases with kind, numbers and factors, the node
    // loads (as passed) with the node they stand on, and parameter 2106.
    static std::string ResultText() {
        // The lines follow the order of the host's containers, so a golden text fixes the order of
        // cases and loads along with their values.
        const host::bek::Model& m = host::bek::model();
        std::string text;
        for (const auto& [id, c] : m.loadCases) {
            // " repeated" is written only for a flagged case, so a golden without the word also
            // asserts that no case was repeated.
            text += "case " + c.name + " kind " + std::to_string(c.kind) + " " + Num(c.a) + "," + Num(c.b) +
                    "," + Num(c.c) + " " + VectorText(c.factors) + (c.repeated ? " repeated" : "") + "\n";
        }
        for (const auto& [id, l] : m.nodeLoads)
            text +=
                "load n" + std::to_string(l.node) + " " + CallText(l.x, l.y, l.z, l.cases, Passed(l)) + "\n";
        // The parameter is optional: "none" stands for one that was not written, as distinct from
        // an empty list.
        const auto season = host::platform::paramVector(2106);
        text += "2106 " +
                (season ? VectorText(std::vector<double>(season->begin(), season->end())) : "none") + "\n";
        // The combination templates follow in the same hand-over: one per program, a row per case.
        for (const host::pelmar::SavedTemplate& t : host::pelmar::savedTemplates()) {
            // Only the names of the rows are compared, not their contents.
            text += "template " + t.name + ":";
            for (const host::pelmar::SavedRow& row : t.rows)
                text += " " + row.name;
            text += "\n";
        }
        return text;
    }
};

// The small bay: a pipe beam at 10 m from x = 0 to 6000 with its left, right and vertical hang point at
// mid-span, and a ground-wire column at x = 8000 with one hang point on its 15 m top, the wire along +X.
TEST_F(LoadGenTest, PreprocessingOfASmallBayGolden) {
    const KX_ID beam = NewComponent<MIRU_CirclePipeBeam>();
    const KX_ID column = NewComponent<MIRU_GCLR_CP>();
    // mid is in the chain so that the beam has a node under its mid-span hang points; it isn't an
    // insertion point, as the beam's frame runs from s to e.
    const gePoint3d s(0, 0, 10000), mid(3000, 0, 10000), e(6000, 0, 10000);
    const int beamGroup = Place(beam, {s, mid, e}, {s, e});
    const gePoint3d base(8000, 0, 0), top(8000, 0, 15000);
    const int columnGroup = Place(column, {base, top}, {base});

    const KX_ID beamLoad = MakeLoad<MIRU_BeamConductorLoad>(0.0, 2.5);
    const KX_ID groundLoad = MakeLoad<MIRU_GroundConductorLoad>(0.0, 2.0);
    // Points are local to the copy: (3000,0,0) along the beam from s is world (3000,0,10000), and
    // (0,0,15000) above the column's base is world (8000,0,15000). The left, right and vertical
    // points coincide, so all seven beam loads stand on node 2.
    const KX_ID beamProgram =
        MakeBeamProgram({gePoint3d(3000, 0, 0)}, {gePoint3d(3000, 0, 0)}, {gePoint3d(3000, 0, 0)});
    const KX_ID groundProgram = MakeGroundProgram({gePoint3d(0, 0, 15000)}, {0.0});
    FirstProgram().SetRows(beam, {GJHangLineRow{beamGroup, beamProgram, beamLoad, beamLoad}});
    // A ground-wire row uses the first load only; the second stays an invalid id.
    FirstProgram().SetRows(column, {GJHangLineRow{columnGroup, groundProgram, groundLoad, KX_ID()}});

    Preprocess();
    const std::string once = ResultText();
    // Fifteen cases: eleven plain ones, and D32k and D21k once each for LP1 and RP1. The column's
    // hang point adds no case. Seven loads belong to the beam, three left, three right and one
    // vertical, and one to the column, whose wire along +X has its lateral wind in the Y cases.
    // The template lists nine other rows first and then the same fifteen cases in the same order.
    EXPECT_EQ(
        "case 附加重量 kind 0 0,0,0 {1,1.3,1,1.2,1,1,1,1,1}\n"
        "case D11k kind 1 1,1,1 {0.7,1.3,1.3,1.3,1.3,1,1,1,1}\n"
        "case D12k kind 1 1,1,1 {0.7,1.3,1.3,1.3,1.3,1,1,1,1}\n"
        "case D13k kind 1 1,1,1 {0.7,1.3,1.3,1.3,1.3,1,0,1,1}\n"
        "case D14k kind 1 1,1,1 {0.7,1.3,1.3,1.3,1.3,1,0,1,1}\n"
        "case D31k kind 1 1,1,1 {0,1.2,1.2,1.2,1.2,1,0,1,1}\n"
        "case D32k(LP1) kind 1 1,1,1 {0,1.2,1.2,1.2,1.2,1,0,1,1}\n"
        "case D32k(RP1) kind 1 1,1,1 {0,1.2,1.2,1.2,1.2,1,0,1,1}\n"
        "case D21k(LP1) kind 1 1,1,1 {0,1.2,1.2,1.2,1.2,1,0,1,1}\n"
        "case D21k(RP1) kind 1 1,1,1 {0,1.2,1.2,1.2,1.2,1,0,1,1}\n"
        "case D22k kind 1 1,1,1 {0,1.2,1.2,1.2,1.2,1,0,1,1}\n"
        "case +X侧向风压 kind 3 0,0,0 {0,1.4,1.4,1.4,1.4,1,0,1,1}\n"
        "case -X侧向风压 kind 4 0,0,0 {0,1.4,1.4,1.4,1.4,1,0,1,1}\n"
        "case +Y侧向风压 kind 5 0,0,0 {0,1.4,1.4,1.4,1.4,1,0,1,1}\n"
        "case -Y侧向风压 kind 6 0,0,0 {0,1.4,1.4,1.4,1.4,1,0,1,1}\n"
        "load n2 (3000,0,10000) D11k{0,10,2,0} D12k{0,11,4,0} D13k{0,12,6,0} D14k{0,12,6,0} D31k{0,13,8,0} "
        "D22k{0,16,1,0} +X侧向风压{3,0,0,0} -X侧向风压{-3,0,0,0} +Y侧向风压{0,0,0,0} -Y侧向风压{0,0,0,0}\n"
        "load n2 (3000,0,10000) D21k(LP1){0,-1,9,0}\n"
        "load n2 (3000,0,10000) D32k(LP1){0,-2,8,0}\n"
        "load n2 (3000,0,10000) D11k{0,-10,2,0} D12k{0,-11,4,0} D13k{0,-12,6,0} D14k{0,-12,6,0} "
        "D31k{0,-13,8,0} D22k{0,-16,1,0} +X侧向风压{3,0,0,0} -X侧向风压{-3,0,0,0} +Y侧向风压{0,0,0,0} "
        "-Y侧向风压{0,0,0,0}\n"
        "load n2 (3000,0,10000) D21k(RP1){0,1,9,0}\n"
        "load n2 (3000,0,10000) D32k(RP1){0,2,8,0}\n"
        "load n2 (3000,0,10000) 附加重量{0,0,2.5,0}\n"
        "load n5 (8000,0,15000) D11k{10,0,2,0} D12k{11,0,4,0} D13k{12,0,6,0} D14k{12,0,6,0} D22k{16,0,1,0} "
        "+X侧向风压{0,0,0,0} -X侧向风压{0,0,0,0} +Y侧向风压{0,3,0,0} -Y侧向风压{0,-3,0,0}\n"
        "2106 {2,-40,30}\n"
        "template 变电构架方案1: 恒载 +X风 -X风 +Y风 -Y风 降温 升温 X地震 Y地震 附加重量 D11k D12k D13k D14k "
        "D31k "
        "D32k(LP1) D32k(RP1) D21k(LP1) D21k(RP1) D22k +X侧向风压 -X侧向风压 +Y侧向风压 -Y侧向风压\n",
        once);
    // Every load found a node, as the node numbers in the text show too.
    EXPECT_EQ(0u, host::bek::unattachedLoads());
    EXPECT_EQ(1, host::platform::paramSaveCount());

    // A second hand-over rebuilds the same loads instead of adding to them.
    Preprocess();
    // Loads merely added to the old ones would double the lines of the text.
    EXPECT_EQ(once, ResultText());
    // The parameter is saved again even though its value hasn't changed.
    EXPECT_EQ(2, host::platform::paramSaveCount());
}

TEST_F(LoadGenTest, ADocumentWithoutPlacedCopiesGetsTheCasesOfItsProgramAndNoLoads) {
    // Taken before the message, so that the comparison at the end covers only what preprocessing
    // itself writes to the transcript: nothing.
    const std::string seen = host::testing::transcriptText();
    Preprocess();
    const host::bek::Model& m = host::bek::model();
    // "方案1" without rows has no hang points, so neither D32k nor D21k becomes a case.
    std::string names;
    for (const auto& [id, c] : m.loadCases)
        names += c.name + " ";
    EXPECT_EQ("附加重量 D11k D12k D13k D14k D31k D22k +X侧向风压 -X侧向风压 +Y侧向风压 -Y侧向风压 ", names);
    EXPECT_TRUE(m.nodeLoads.empty());
    // The parameter doesn't depend on there being any load.
    EXPECT_EQ((std::vector<float>{2, -40, 30}), host::platform::paramVector(2106));
    EXPECT_EQ(seen, host::testing::transcriptText());
}

TEST_F(LoadGenTest, OnlyThePreprocessingMessageGeneratesLoads) {
    // Opened before the first message, so the counts below cover all three sends.
    host::testing::CallLogScope recordCalls;
    // Each of the first two messages has one part wrong: the root id is missing, then the module
    // id is another's. Neither may clear the host's loads or write the parameter; the third, with
    // both right, clears once.
    Send(80, kModuleId, nullptr);
    Send(80, L"IDModule_OTHER", kRootId);
    EXPECT_EQ(0u, host::testing::countCalls("libBEK::ClearAllPMAndLoad"));
    EXPECT_FALSE(host::platform::paramVector(2106).has_value());
    Preprocess();
    EXPECT_EQ(1u, host::testing::countCalls("libBEK::ClearAllPMAndLoad"));
}

TEST_F(LoadGenTest, WithoutProgramsThereAreNoCasesButTheSeasonIsWritten) {
    // Cases are planned per program, so without a program not even the eleven plain ones come.
    for (const KX_ID& id : MIRU_HangLineProgramMgr::Instance()->GetProgramIds())
        MIRU_HangLineProgramMgr::Instance()->Delete(id);
    Preprocess();
    EXPECT_TRUE(host::bek::model().loadCases.empty());
    EXPECT_TRUE(host::bek::model().nodeLoads.empty());
    EXPECT_EQ((std::vector<float>{2, -40, 30}), host::platform::paramVector(2106));
}

TEST_F(LoadGenTest, WithoutConductorLoadsOnlyTheVerticalPointsGetAZeroAddedWeight) {
    const KX_ID beam = NewComponent<MIRU_CirclePipeBeam>();
    const gePoint3d s(0, 0, 0), e(6000, 0, 0);
    const int group = Place(beam, {s, e}, {s, e});
    const KX_ID load = MakeLoad<MIRU_BeamConductorLoad>(0.0, 2.5);
    // The right and the vertical point share the far end e. With the loads gone the left and right
    // sides give nothing, so the one load expected at e can only be the vertical point's.
    FirstProgram().SetRows(beam, {GJHangLineRow{group, MakeBeamProgram({s}, {e}, {e}), load, load}});
    for (const KX_ID& id : MIRU_ConductorLoadMgr::Instance()->GetLoadIds(MIRU_ConductorLoad::RTTI(), true))
        MIRU_ConductorLoadMgr::Instance()->Delete(id);
    // MakeLoad() doesn't list its load with the manager, so this one is destroyed by hand. The
    // ASSERT after it makes sure that no conductor load remains, while the row still names the
    // destroyed one.
    load.Destroy();
    ASSERT_TRUE(MIRU_ConductorLoad::RTTI()->GetObjects().empty());

    Preprocess();
    ASSERT_EQ(1u, host::bek::model().nodeLoads.size());
    const host::bek::NodeLoad& only = host::bek::model().nodeLoads.begin()->second;
    EXPECT_EQ("(6000,0,0) 附加重量{0,0,0,0}", CallText(only.x, only.y, only.z, only.cases, Passed(only)));
}

TEST_F(LoadGenTest, WithTwoProgramsEveryCaseCarriesTheSuffixOfItsProgram) {
    const KX_ID beam = NewComponent<MIRU_CirclePipeBeam>();
    const int group =
        Place(beam, {gePoint3d(0, 0, 0), gePoint3d(6000, 0, 0)}, {gePoint3d(0, 0, 0), gePoint3d(6000, 0, 0)});
    const KX_ID load = MakeLoad<MIRU_BeamConductorLoad>(0.0, 2.5);
    // One left point and no right or vertical one: the row gives three loads, and its program two
    // per-point cases, D32k and D21k for LP1.
    FirstProgram().SetRows(beam,
                           {GJHangLineRow{group, MakeBeamProgram({gePoint3d()}, {}, {}), load, KX_ID()}});
    MIRU_NewObject<MIRU_HangLineProgram> second(cur_rq_doc().Ptr());
    second->SetProgramName("方案2");
    // The second program has no rows but counts as soon as it is listed here, and that alone
    // brings the suffix, which a single program does without.
    MIRU_HangLineProgramMgr::Instance()->Add(second->GetID());

    Preprocess();
    const host::bek::Model& m = host::bek::model();
    std::vector<std::string> names;
    for (const auto& [id, c] : m.loadCases)
        names.push_back(c.name);
    // The first program has 11 + 2 cases, the second only the 11 plain ones. The first thus fills
    // 0 to 12, with its D32k at 6 and D21k at 7, and the second starts at 13.
    ASSERT_EQ(13u + 11u, names.size());
    EXPECT_EQ("附加重量(F1)", names.front());
    EXPECT_EQ("D32k(F1_LP1)", names[6]);
    EXPECT_EQ("D21k(F1_LP1)", names[7]);
    EXPECT_EQ("D22k(F1)", names[8]);
    EXPECT_EQ("附加重量(F2)", names[13]);
    EXPECT_EQ("-Y侧向风压(F2)", names.back());
    // The suffix keeps the names of the two programs apart, so the host flags none as a repeat.
    for (const auto& [id, c] : m.loadCases)
        EXPECT_FALSE(c.repeated) << c.name;
    ASSERT_EQ(3u, m.nodeLoads.size());
    EXPECT_EQ("D11k(F1)", m.nodeLoads.begin()->second.cases.at(0));
    EXPECT_EQ("D21k(F1_LP1)", std::next(m.nodeLoads.begin())->second.cases.at(0));
    // The suffix does not change which record a case takes.
    EXPECT_EQ("{0,10,2,0}", VectorText(Passed(m.nodeLoads.begin()->second).at(0)));
}

TEST_F(LoadGenTest, AWinterInstallationSetsTheWinterTemperatures) {
    MIRU_ObjPtr<MIRU_LoadCombinationPara>(MIRU_LoadCombinationParaMgr::Instance()->GetParaId())
        ->SetBeCombineWinter(true);
    Preprocess();
    // Compared with {2,-40,30} in the tests above, the flag changes the second and third value and
    // leaves the first.
    EXPECT_EQ((std::vector<float>{2, 50, -35}), host::platform::paramVector(2106));
}

TEST_F(LoadGenTest, RowsThatDoNotFitAreSkippedSilently) {
    const KX_ID beam = NewComponent<MIRU_CirclePipeBeam>();
    const KX_ID column = NewComponent<MIRU_GCLR_CP>();
    const KX_ID gone = NewComponent<MIRU_CirclePipeBeam>();
    const gePoint3d s(0, 0, 0), e(6000, 0, 0);
    const int beamGroup = Place(beam, {s, e}, {s, e});
    const int columnGroup = Place(column, {gePoint3d(0, 0, 0), gePoint3d(0, 0, 9000)}, {gePoint3d(0, 0, 0)});
    // The chain is an ordinary beam, but its node block holds three insertion points, from which
    // no beam frame can be made.
    const int badBlockGroup = Place(beam, {gePoint3d(0, 5000, 0), gePoint3d(6000, 5000, 0)}, {s, e, s});
    const int goneGroup = Place(gone, {gePoint3d(0, 9000, 0), gePoint3d(6000, 9000, 0)}, {s, e});
    const KX_ID beamLoad = MakeLoad<MIRU_BeamConductorLoad>(0.0, 2.5);
    const KX_ID groundLoad = MakeLoad<MIRU_GroundConductorLoad>(0.0, 2.0);
    const KX_ID beamProgram = MakeBeamProgram({s}, {}, {e});
    const KX_ID groundProgram = MakeGroundProgram({gePoint3d(0, 0, 9000)}, {0.0});
    // One point without an angle: the counts must match for a ground-wire row to give loads.
    const KX_ID unevenGround = MakeGroundProgram({gePoint3d(0, 0, 9000)}, {});

    FirstProgram().SetRows(
        beam, {
                  GJHangLineRow{beamGroup + 100, beamProgram, beamLoad, beamLoad}, // no such copy
                  GJHangLineRow{badBlockGroup, beamProgram, beamLoad, beamLoad},   // 3 points
                  GJHangLineRow{beamGroup, groundProgram, beamLoad, beamLoad},     // wrong kind
              });
    FirstProgram().SetRows(column, {
                                       GJHangLineRow{columnGroup, groundProgram, KX_ID(), KX_ID()}, // no load
                                       GJHangLineRow{columnGroup, unevenGround, groundLoad, KX_ID()},
                                       GJHangLineRow{columnGroup, beamProgram, groundLoad, KX_ID()},
                                   });
    // The row is set while the component still exists and is left pointing at nothing by
    // Destroy(), so the hand-over meets a row whose component is gone.
    FirstProgram().SetRows(gone, {GJHangLineRow{goneGroup, beamProgram, beamLoad, beamLoad}});
    gone.Destroy();

    const std::string seen = host::testing::transcriptText();
    Preprocess();
    EXPECT_TRUE(host::bek::model().nodeLoads.empty());
    // Skipping a row's loads doesn't take away its cases: beamProgram's single left point still
    // yields the two LP1 cases, though no row puts a load on a node.
    EXPECT_EQ(13u, host::bek::model().loadCases.size()); // the 11 plain cases and D32k(LP1), D21k(LP1)
    EXPECT_EQ(seen, host::testing::transcriptText());
}

} // namespace
