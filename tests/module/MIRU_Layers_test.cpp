// The module's folders include one way only: each folder includes its own headers and those of the folders
// below it (module, editors, generation, model, then sections and loads side by side, grid, core), never one
// above it. A section or load class that included a component, or the object framework that included a
// section, would close a loop that the folders exist to prevent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

const std::map<std::string, std::set<std::string>>& AllowedFolders() {
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"core", {"core"}},
        {"grid", {"grid", "core"}},
        {"loads", {"loads", "core"}},
        {"sections", {"sections", "core"}},
        {"model", {"model", "sections", "loads", "grid", "core"}},
        {"generation", {"generation", "model", "sections", "loads", "grid", "core"}},
        {"editors", {"editors", "generation", "model", "sections", "loads", "grid", "core", "resources"}},
        {"module", {"module", "editors", "generation", "model", "sections", "loads", "grid", "core", "resources"}},
        {"resources", {"resources"}},
    };
    return allowed;
}

// "file:line: #include ..." for every include of a module folder that the folder may not include.
std::string WrongIncludes(const std::filesystem::path& root, const std::string& folder,
                          const std::set<std::string>& allowed) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([A-Za-z_]+)/)re");
    std::string wrong;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            if (AllowedFolders().count(target) && !allowed.count(target))
                wrong += std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(number) +
                         ": " + line + "\n";
        }
    }
    return wrong;
}

TEST(ModuleLayers, EveryFolderIncludesOnlyItselfAndTheFoldersBelowIt) {
    const std::filesystem::path root = std::filesystem::path(MIRU_TEST_DATA).parent_path();
    for (const auto& [folder, allowed] : AllowedFolders()) {
        ASSERT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
        EXPECT_EQ("", WrongIncludes(root, folder, allowed)) << folder;
    }
}

} // namespace
