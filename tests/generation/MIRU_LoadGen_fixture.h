// What the load-generation tests share: conductor loads with records that tell every condition apart,
// member hang-line programs, and short texts of planned or written loads for golden comparisons.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "core/MIRU_Object.h"
#include "generation/MIRU_LoadGen.h"
#include "kx.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_GJOneHangLineProgram.h"

namespace miru::loadgen_testing {

// A number as "%.6g", with values within 1e-9 of zero written as 0 (no "-0").
inline std::string Num(double v) {
    if (std::fabs(v) < 1e-9) v = 0.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

inline std::string PointText(double x, double y, double z) {
    return "(" + Num(x) + "," + Num(y) + "," + Num(z) + ")";
}

inline std::string VectorText(const std::vector<double>& v) {
    std::string text = "{";
    for (std::size_t i = 0; i < v.size(); ++i)
        text += (i ? "," : "") + Num(v[i]);
    return text + "}";
}

// "point case{fx,fy,fz,m} case{...}"
inline std::string CallText(double x, double y, double z, const std::vector<std::string>& cases,
                            const std::vector<std::vector<double>>& vectors) {
    std::string text = PointText(x, y, z);
    for (std::size_t i = 0; i < cases.size(); ++i)
        text += " " + cases[i] + (i < vectors.size() ? VectorText(vectors[i]) : std::string("{?}"));
    return text;
}

// One line per call.
inline std::string PlanText(const std::vector<NodeLoadCall>& calls) {
    std::string text;
    for (const NodeLoadCall& c : calls)
        text += CallText(c.point.x, c.point.y, c.point.z, c.cases, c.vectors) + "\n";
    return text;
}

// The records H, R, V of a test load: every condition distinct, so that a wrong record shows.
//   D11k 10,2,3  D12k 11,4,5  D13k 12,6,7  D31k 13,8,0  D32k 14,9,0  D21k 15,10,0  D22k 16,1,0
template <class Load> KX_ID MakeLoad(double lineAngle, double addedWeight) {
    MIRU_NewObject<Load> load(cur_rq_doc().Ptr());
    if (!load.Ptr()) return KX_ID();
    (void)load->SetLineAngle(lineAngle);
    (void)load->SetAddedWeight(addedWeight);
    load->SetD11k(ConductorLoadCoef("最大风速D11k", 10, 2, 3));
    load->SetD12k(ConductorLoadCoef("最大覆冰D12k", 11, 4, 5));
    load->SetD13k(ConductorLoadCoef("最低气温D13k", 12, 6, 7));
    load->SetD21k(ConductorLoadCoef("紧线相D21k", 15, 10, 0));
    load->SetD22k(ConductorLoadCoef("非紧线相D22k", 16, 1, 0));
    if constexpr (std::is_same_v<Load, MIRU_BeamConductorLoad>) {
        load->SetD31k(ConductorLoadCoef("三相上人D31k", 13, 8, 0));
        load->SetD32k(ConductorLoadCoef("单相上人D32k", 14, 9, 0));
    }
    return load->GetID();
}

inline KX_ID MakeBeamProgram(const std::vector<gePoint3d>& left, const std::vector<gePoint3d>& right,
                             const std::vector<gePoint3d>& vertical) {
    MIRU_NewObject<MIRU_BeamOneHangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return KX_ID();
    program->SetHangLineProgramName("GX_1");
    program->SetLeftHangLinePoint(left);
    program->SetRightHangLinePoint(right);
    program->SetVerticalHangLinePoint(vertical);
    return program->GetID();
}

inline KX_ID MakeGroundProgram(const std::vector<gePoint3d>& points, const std::vector<double>& angles) {
    MIRU_NewObject<MIRU_GroundOneHangLineProgram> program(cur_rq_doc().Ptr());
    if (!program.Ptr()) return KX_ID();
    program->SetHangLineProgramName("GX_1");
    program->SetHangLinePoint(points);
    program->SetHangLineAngle(angles);
    return program->GetID();
}

// The thirteen case names of a single program (no suffix).
inline std::vector<std::string> PlainCaseNames() {
    return miru::NameList(ConductorLoadCaseNames);
}

} // namespace miru::loadgen_testing
