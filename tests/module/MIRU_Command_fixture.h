// A test with a fresh host and a project folder of its own, driven through the module's entry.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "module/MIRU_Command.h"
#include "module/MIRU_PaneMgr.h"
#include "generation/MIRU_ToolsHelper.h"
#include "testing.h"

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        EndEverything();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::path(::testing::TempDir()) / "miru_entry" /
                   (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        SetProject();
    }

    void TearDown() override {
        for (const std::string& v : host::testing::violations())
            ADD_FAILURE() << "platform call in a forbidden state: " << v;
        EXPECT_FALSE(host::testing::hasAnswer()) << "a scripted answer was left unused";
        EndEverything();
        std::filesystem::remove_all(m_folder);
    }

    // Ends any activation, releases what outlives it, then brings the host back to a fresh process.
    static void EndEverything() {
        PlugInMessageProc(19, nullptr, nullptr);
        MIRU_PaneMgr::Release();
        MIRU_ToolsHelper::Release();
        host::testing::resetHost();
    }

    // A fresh host (a new run of it) on the same project folder.
    void Restart() {
        EndEverything();
        SetProject();
    }
    void SetProject() { host::testing::setProject(m_folder.string() + "/", "P1"); }

    static long long Send(int msg, const wchar_t* p = nullptr, const wchar_t* q = nullptr) {
        std::wstring pp = p ? p : L"", qq = q ? q : L"";
        return PlugInMessageProc(msg, p ? pp.data() : nullptr, q ? qq.data() : nullptr);
    }
    static void Activate() { Send(82, nullptr, kModuleId); }
    static void Deactivate() { Send(81, kModuleId, nullptr); }

    std::filesystem::path DocumentFile() const { return m_folder / "P1.nadu"; }

    static constexpr const wchar_t* kModuleId = L"IDModule_FALDO";
    static constexpr const wchar_t* kRootId = L"IDTOAM_ROOT";

    std::filesystem::path m_folder;
};
