/*
 * Guards the layering of the source tree by reading its include lines as text. One test follows
 * includes from the core, physics and tween folders through the project's own headers and reports
 * any that lead to drawing code. The other checks that platform files name no header from a game
 * folder. Offending includes are collected first, so that a failure lists them all.
 */
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// One `#include` line of a source file.
struct Include {
    fs::path file;
    int line;
    // The path as written between the quotes or brackets.
    std::string name;
};

fs::path sources() {
    return testsupport::sourceDir() / "src";
}

// Gives for example "platform/core/Engine.cpp:7 includes SDL.h". The first test also uses this
// text as its key for dropping duplicates.
std::string describe(const Include& include) {
    return fs::relative(include.file, sources()).string() + ":" + std::to_string(include.line) +
           " includes " + include.name;
}

std::vector<Include> includesOf(const fs::path& file) {
    // Static, so the pattern is compiled once for all files. It works line by line and ignores
    // preprocessor conditions, so an include in a disabled branch counts as well.
    static const std::regex directive(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line)
        if (std::smatch match; std::regex_search(text, match, directive))
            found.push_back({file, line, match[1]});
    return found;
}

// Searches subfolders too. The iterator throws if the folder does not exist.
std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".hpp" || entry.path().extension() == ".cpp")
            files.push_back(entry.path());
    return files;
}

/// Every include `file` reaches, following the project's own headers.
std::vector<Include> reachedFrom(const fs::path& file) {
    std::vector<Include> reached;
    std::set<std::string> seen;
    std::vector<fs::path> pending{file};
    while (!pending.empty()) {
        const fs::path next = pending.back();
        pending.pop_back();
        for (const Include& include : includesOf(next)) {
            // Each name is followed once per starting file, which also ends the walk when headers
            // include each other.
            if (!seen.insert(include.name).second) continue;
            reached.push_back(include);
            // Names are looked up from src. System and library headers are not found there, so
            // they are recorded but not followed.
            if (fs::exists(sources() / include.name)) pending.push_back(sources() / include.name);
        }
    }
    return reached;
}

bool startsWithAny(const std::string& name, const std::vector<std::string>& prefixes) {
    for (const std::string& prefix : prefixes)
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string lines(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& entry : list)
        text += entry + "\n";
    return text;
}

} // namespace

TEST(RuntimeFolders, CorePhysicsAndTweenReachNoRenderingUiOrSdl) {
    const std::vector<std::string> drawing = {"platform/render/", "platform/ui/", "platform/sdl/",
                                              "platform/headless/", "SDL"};
    // Each offending include once, with the first file that reaches it.
    std::map<std::string, fs::path> found;
    for (const char* folder : {"core", "physics", "tween"}) {
        const std::vector<fs::path> files = filesUnder(sources() / "platform" / folder);
        // An empty folder would let the check pass without having looked at anything.
        ASSERT_FALSE(files.empty()) << folder;
        for (const fs::path& file : files)
            for (const Include& include : reachedFrom(file))
                if (startsWithAny(include.name, drawing)) found.emplace(describe(include), file);
    }
    std::vector<std::string> report;
    for (const auto& [include, from] : found)
        report.push_back(include + " (reached from " + fs::relative(from, sources()).string() + ")");
    EXPECT_TRUE(report.empty()) << lines(report);
}

TEST(RuntimeFolders, NothingInThePlatformIncludesGameCode) {
    // Taken from the disk, so a new game folder is covered without a change here. The trailing
    // slash keeps a folder "menu" from matching a header "menubar.hpp".
    std::vector<std::string> gameFolders;
    for (const auto& entry : fs::directory_iterator(sources()))
        if (entry.is_directory() && entry.path().filename() != "platform")
            gameFolders.push_back(entry.path().filename().string() + "/");
    ASSERT_FALSE(gameFolders.empty());
    std::vector<std::string> found;
    // Direct includes are enough, because every platform file is scanned itself.
    for (const fs::path& file : filesUnder(sources() / "platform"))
        for (const Include& include : includesOf(file))
            if (startsWithAny(include.name, gameFolders)) found.push_back(describe(include));
    EXPECT_TRUE(found.empty()) << lines(found);
}
