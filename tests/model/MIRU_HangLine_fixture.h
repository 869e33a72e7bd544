// Tests of the beams, ground-wire columns and their member hang-line programs: a fresh host and fresh
// managers for every test, and a few helpers to make and read objects of the document.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "geo/point.h"
#include "kx.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "core/MIRU_Member.h"
#include "sections/MIRU_Section.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"

class HangLineTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Fresh(); }

    static void Fresh() {
        MIRU_GJMgr::Release();
        MIRU_SectionMgr::Release();
        host::testing::resetHost();
    }

    template <class T>
    static KX_ID Make() {
        MIRU_NewObject<T> object(cur_rq_doc().Ptr());
        EXPECT_NE(object.Ptr(), nullptr);
        return object.Ptr() ? object->GetID() : KX_ID();
    }
    template <class T>
    static T& Obj(const KX_ID& id) {
        T* p = MIRU_ObjPtr<T>(id).Ptr();
        if (!p) throw std::runtime_error("no object of the class behind the id");
        return *p;
    }

    static KX_ID BeamProgram(const std::string& name, std::vector<gePoint3d> left = {},
                             std::vector<gePoint3d> right = {}, std::vector<gePoint3d> vertical = {}) {
        const KX_ID id = Make<MIRU_BeamOneHangLineProgram>();
        auto& p = Obj<MIRU_BeamOneHangLineProgram>(id);
        p.SetHangLineProgramName(name);
        p.SetLeftHangLinePoint(left);
        p.SetRightHangLinePoint(right);
        p.SetVerticalHangLinePoint(vertical);
        return id;
    }
    static KX_ID GroundProgram(const std::string& name, std::vector<gePoint3d> points = {},
                               std::vector<double> angles = {}) {
        const KX_ID id = Make<MIRU_GroundOneHangLineProgram>();
        auto& p = Obj<MIRU_GroundOneHangLineProgram>(id);
        p.SetHangLineProgramName(name);
        p.SetHangLinePoint(points);
        p.SetHangLineAngle(angles);
        return id;
    }

    // The stored text of one registered member; "?" when the object has no such member.
    static std::string MemberText(const KX_ID& id, const std::string& member) {
        if (!id.GetObj()) return "?";
        for (const auto& [name, text] : miru::SnapshotMembers(*id.GetObj()))
            if (name == member) return text;
        return "?";
    }
    // Feeds one text to the member's reader; the reader's result.
    static bool ReadMember(const KX_ID& id, const std::string& member, const std::string& text) {
        return id.GetObj() && miru::RestoreMembers(*id.GetObj(), {{member, text}});
    }

    static std::vector<double> Xs(const std::vector<gePoint3d>& points) {
        std::vector<double> xs;
        for (const gePoint3d& p : points) xs.push_back(p.x);
        return xs;
    }
    // The name of the section behind the id; "?" when it names no section.
    static std::string SectionName(const KX_ID& id) {
        MIRU_ObjPtr<MIRU_SectionBase> section(id);
        return section.Ptr() ? section->GetSectionName() : "?";
    }
};
