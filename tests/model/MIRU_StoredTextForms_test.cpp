// Every kind of stored member text reads back to itself: for each value kind and record type, values at the
// edges of their forms are written, read by the strict reader and written again, alone and as a list.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MIRU_Member.h"
#include "core/MIRU_Object.h"
#include "loads/MIRU_ConductorLoad.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_ConcreteGrade.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussBeamRecords.h"
#include "model/MIRU_TrussColumnRecords.h"
#include "testing.h"

namespace {

// Resets the host around each test, so that a test starts without leftovers and leaves none. The
// tests need a current document after the reset, because they use its id as an example of an id
// that is not empty.
class StoredTextForms : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }
};

// The largest finite double and the smallest positive one, which is subnormal. They are the values
// most easily lost when a number is written with too few digits or read with a range check that is
// too narrow.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

// The codec is chosen by the argument's type, so the same helper writes a single value through
// Codec<T> and a whole vector through the codec of the vector.
template <class T>
std::string Written(const T& value) {
    std::string text;
    miru::Codec<T>::Write(value, text);
    return text;
}

// Each value's text is taken by the reader and written again unchanged; so is the list of all of them.
template <class T>
void ExpectTextsReadBack(const std::vector<T>& values, bool asList = true) {
    // Texts are compared, not values. This needs no equality operator on the records, and it tells
    // -0.0 from 0.0, which compare equal as doubles. A form that rounds passes too, provided the
    // rounded value writes the same text again. The ASSERT leaves only this helper, so the caller
    // goes on with its next type.
    for (const T& value : values) {
        const std::string text = Written(value);
        T back{};
        ASSERT_TRUE(miru::Codec<T>::Read(text, back)) << '"' << text << '"';
        EXPECT_EQ(Written(back), text);
    }
    if (!asList) return;
    const std::string text = Written(values);
    std::vector<T> back;
    ASSERT_TRUE(miru::Codec<std::vector<T>>::Read(text, back)) << '"' << text << '"';
    // An element lost or added by the list reader shows here as a plain count, for example the
    // empty text at the front of {"", "GZ_1", "人字柱"}.
    EXPECT_EQ(back.size(), values.size());
    EXPECT_EQ(Written(back), text);
}

TEST_F(StoredTextForms, EveryValueKindReadsBackToItsText) {
    // The type is named in each call because it cannot be deduced from a braced list. The doubles
    // cover both zeros, magnitudes from 1e-5 to 1e17, the limits of the type and
    // 2.2250738585072014e-308, the smallest normal value.
    ExpectTextsReadBack<double>({0.0, -0.0, 0.1, -2.5, 1e16, 1e17, 1e-5, kTiny, -kTiny, kMax, -kMax,
                                 2.2250738585072014e-308, 123456.7890125});
    ExpectTextsReadBack<std::int32_t>({0, -1, 12, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()});
    ExpectTextsReadBack<std::uint64_t>({0u, 1004u, std::numeric_limits<std::uint64_t>::max()});
    ExpectTextsReadBack<bool>({true, false});
    // A text member holds any text; as list elements texts never hold ";".
    ExpectTextsReadBack<std::string>({"", "GZ_1;a,b 人字柱", "nan", " 1 "}, false);
    ExpectTextsReadBack<std::string>({"", "GZ_1", "人字柱"});
    ExpectTextsReadBack<KX_ID>({KX_ID(), cur_rq_doc()->GetID()});
    ExpectTextsReadBack<gePoint3d>({gePoint3d(), gePoint3d(1, 2.5, -3), gePoint3d(kMax, -0.0, kTiny)});
    ExpectTextsReadBack<qDataBlock32>({qDataBlock32(), qDataBlock32(0x1a, 7),
                                       qDataBlock32(0xffffffffu, std::numeric_limits<std::uint64_t>::max())});
}

TEST_F(StoredTextForms, EveryRecordReadsBackToItsText) {
    const KX_ID doc = cur_rq_doc()->GetID();
    ExpectTextsReadBack<LoadWindPair>({{}, {2.0, 1.3}, {-kMax, kMax}, {kTiny, -0.0}});
    // The record holds a list of its own. An empty inner list must come back empty, also when the
    // record stands between others in an outer list, where the end of one record has to be told
    // from the end of its inner list.
    ExpectTextsReadBack<FrameRecord>({FrameRecord(), FrameRecord(12, {301, 302}), FrameRecord(-7, {}),
                                      FrameRecord(std::numeric_limits<int>::min(), {std::numeric_limits<int>::max()})});
    ExpectTextsReadBack<LatticeWebTypes>({LatticeWebTypes(), LatticeWebTypes(290, 28),
                                          LatticeWebTypes(std::numeric_limits<std::int64_t>::min(),
                                                          std::numeric_limits<std::int64_t>::max())});
    ExpectTextsReadBack<ChordSectionRecord>({ChordSectionRecord(), ChordSectionRecord(doc, {1200.0, 600.5}),
                                             ChordSectionRecord(KX_ID(), {-kMax, kMax, 0.0})});
    ExpectTextsReadBack<TrussColumnLoadWind>({TrussColumnLoadWind(), TrussColumnLoadWind::Defaults(),
                                              TrussColumnLoadWind{kMax, -kMax, 0.5, -0.5, 1e-7, 3, 4}});
    ExpectTextsReadBack<TrussBeamNodeInfo>({TrussBeamNodeInfo(), TrussBeamNodeInfo(true, false, false, true, true, 2),
                                            TrussBeamNodeInfo(true, true, true, true, true, 255),
                                            TrussBeamNodeInfo(false, true, false, true, false, -2147483648LL)});
    ExpectTextsReadBack<TrussBeamLoadWind>({TrussBeamLoadWind(), TrussBeamLoadWind(1, 1, 1, 1, 1.5),
                                            TrussBeamLoadWind(-kMax, kMax, 0, 0, 0)});
    // The fields are tried beyond 255 and below zero, so a reader that squeezes them into a byte
    // would write another text.
    ExpectTextsReadBack<TrussBeamTriSectionInfo>(
        {TrussBeamTriSectionInfo(), TrussBeamTriSectionInfo(6, 1, 255), TrussBeamTriSectionInfo(300, -1, 2147483647)});
    ExpectTextsReadBack<TrussBeamRectSectionInfo>(
        {TrussBeamRectSectionInfo(), TrussBeamRectSectionInfo(6, 6, 1, 1), TrussBeamRectSectionInfo(255, 0, 255, 0)});
    // The deepest nesting in this test: a list of entries, each with an id and a list of
    // four-field items. Empty ids and an empty item list are mixed in, since missing parts are
    // where separators are most easily misread.
    ExpectTextsReadBack<GJHangLineEntry>({GJHangLineEntry(), GJHangLineEntry(doc, {}),
                                          GJHangLineEntry(doc, {{7, doc, doc, KX_ID()}, {-3, KX_ID(), KX_ID(), doc}}),
                                          GJHangLineEntry(KX_ID(), {{1, doc, KX_ID(), KX_ID()}})});
    ExpectTextsReadBack<ConductorLoadCoef>({ConductorLoadCoef(), ConductorLoadCoef("最大风速D11k", 23.5, 6, 1.2),
                                            ConductorLoadCoef("", -kMax, kMax, -0.0)});
    // Only the single form is checked for this type, so the list step is switched off.
    ExpectTextsReadBack<MIRU_ConcreteGrade>({MIRU_ConcreteGrade(), MIRU_ConcreteGrade(15), MIRU_ConcreteGrade(100)},
                                            false);
}

} // namespace
