// Shared by the tests of the section dialogs: a fresh host and section manager, sections made and used,
// and the message boxes the user saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "tests/sections/MIRU_Section_fixture.h"
#include "testing.h"

class SectionDialogTest : public SectionTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        for (const std::string& v : host::testing::violations()) ADD_FAILURE() << v;
        MIRU_GJMgr::Release();
        SectionTest::TearDown();
    }

    static MIRU_SectionCirclePipe& UserPipe(const std::string& name, double d, double t) {
        auto& pipe = MakeUser<MIRU_SectionCirclePipe>(SectionType_CirclePipe, name);
        EXPECT_TRUE(pipe.SetDiameter(d));
        EXPECT_TRUE(pipe.SetThickness(t));
        return pipe;
    }
    // Lists a pipe beam that uses the section, so that the section counts as used.
    static void UseInBeam(const KX_ID& section) {
        MIRU_NewObject<MIRU_CirclePipeBeam> beam(cur_rq_doc().Ptr());
        ASSERT_NE(beam.Ptr(), nullptr);
        beam->SetSection(section);
        MIRU_GJMgr::Instance()->AddUnique(beam->GetID());
    }
    static KX_ID Library(const std::string& name) {
        return Mgr().CreateLibrarySection(MIRU_SectionMgr::TypeOfLibraryName(name), name);
    }

    // The message boxes shown, each as its transcript line and the answer line after it.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        const std::vector<std::string>& lines = host::testing::transcriptLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("box ", 0) == 0) boxes.push_back(lines[i] + "\n" + (i + 1 < lines.size() ? lines[i + 1] : ""));
        return boxes;
    }
    static std::string Box(const std::string& text) { return "box \"警告\" \"" + text + "\"\n> box ok (default)"; }
};
