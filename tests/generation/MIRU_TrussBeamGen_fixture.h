// What the truss-beam generator tests share: a beam's values built from a few panel lengths, section slots
// that tell which list entry a member uses, and short texts of member records.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generation/MIRU_TrussBeamGenFrame.h"
#include "testing.h"

namespace miru::testing {

// Values of a beam of that kind with the given panel lengths (mm): 1200 wide, 1800 high, no offsets, no
// shrinking, no node flags, every panel with the codes given, sections all unset (one per node).
inline TrussBeamGenInput TrussInput(TrussBeamKind kind, const std::vector<double>& panels, std::uint64_t type,
                                    TrussPanelCodes codes = {0, 0, 0, 0}) {
    TrussBeamGenInput in;
    in.kind = kind;
    in.type = type;
    in.width = 1200.0;
    in.height = 1800.0;
    in.edgeWidth = 800.0;
    in.edgeHeight = 1800.0;
    in.nodes.emplace_back(0.0, TrussBeamNodeInfo());
    double total = 0.0;
    for (double len : panels) {
        in.nodes.emplace_back(len, TrussBeamNodeInfo());
        in.panels.push_back(codes);
        total += len;
    }
    in.length = total;
    const std::size_t n = in.nodes.size();
    in.horiPole.assign(n, KX_ID());
    in.vertPole.assign(n, KX_ID());
    in.insideWeb.assign(n, KX_ID());
    in.horiWeb.assign(n, KX_ID());
    in.vertWeb.assign(n, KX_ID());
    return in;
}

// Sets the pole flags and the inside-web code of every node.
inline void SetAllNodes(TrussBeamGenInput& in, bool horiPole, bool vertPole, std::int64_t insideWeb) {
    for (TrussBeamSecLengthNodeInfo& node : in.nodes) {
        node.NodeInfo.BeHoriPole = horiPole;
        node.NodeInfo.BeVertPole = vertPole;
        node.NodeInfo.InsideWebType = insideWeb;
    }
}

// A slot that names its list entry: "u" and "d" for the chords, then the list letter and the index:
// V vertical pole, H horizontal pole, I inside web, v vertical web, h horizontal web (e.g. V2).
inline int SlotOf(const TrussSectionRef& ref) { return static_cast<int>(ref.list) * 100 + static_cast<int>(ref.index); }
inline std::string SlotName(int slot) {
    static const char* lists[] = {"u", "d", "H", "V", "h", "v", "I"};
    const int list = slot / 100;
    if (list < 0 || list > 6) return "?";
    if (list <= 1) return lists[list];
    return lists[list] + std::to_string(slot % 100);
}

inline std::string Num(double v) {
    if (std::fabs(v) < 5e-7) v = 0.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
inline std::string PointText(const gePoint3d& p) { return Num(p.x) + "," + Num(p.y) + "," + Num(p.z); }

// "x,y,z>x,y,z 01 a90 L2 V1": ends, flags, angle, L0 factors, section.
inline std::string MemberText(const TrussMemberInfo& m) {
    std::string text = PointText(m.start) + ">" + PointText(m.end) + " " + (m.startFlag ? "1" : "0") +
                       (m.endFlag ? "1" : "0") + " a" + Num(m.angle) + " L" + Num(m.L0CSI);
    if (m.L0CSO != m.L0CSI) text += "/" + Num(m.L0CSO);
    return text + " " + SlotName(m.section);
}
inline std::string MembersText(const std::vector<TrussMemberInfo>& members) {
    std::string text;
    for (const TrussMemberInfo& m : members) text += MemberText(m) + "\n";
    return text;
}

// The whole beam laid out with naming slots (the input unfolded when symmetric).
inline std::vector<TrussMemberInfo> LayOut(TrussBeamGenInput in) {
    if (in.symmetric) UnfoldSymmetric(in);
    return LayOutTrussBeam(in, SlotOf);
}

// Layout tests on a fresh host (the crossing points and direction rules read the host tolerance), with
// counts and texts of the members of one section slot.
class TrussLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { host::testing::resetHost(); }
    void TearDown() override { host::testing::resetHost(); }

    static std::size_t Count(const std::vector<TrussMemberInfo>& m, int section) {
        std::size_t n = 0;
        for (const TrussMemberInfo& r : m) n += r.section == section;
        return n;
    }
    static std::string Of(const std::vector<TrussMemberInfo>& m, int section) {
        std::string text;
        for (const TrussMemberInfo& r : m)
            if (r.section == section) text += MemberText(r) + "\n";
        return text;
    }
};

} // namespace miru::testing
