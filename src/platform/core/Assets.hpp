#pragma once

#include <filesystem>
#include <string_view>

/// Where the game's files are read at run time: the `assets` folder beside the program (or one or two
/// folders up, which is where test and benchmark programs of a build find it).
class Assets {
public:
    /// The assets folder in use.
    static std::filesystem::path directory();
    /// Uses another folder from now on (tests with their own files); an empty path restores the default.
    static void setDirectory(std::filesystem::path directory);
    /// A file under the assets folder, e.g. `path("sprites/hero.png")`; absolute paths stay as they are.
    static std::filesystem::path path(std::string_view relative);
};
