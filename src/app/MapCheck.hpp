#pragma once

#include <filesystem>
#include <string>

/// `--check-maps`: loads and places every map of a folder the way the game scene does, one line per map
/// ("ok FILE: description" or "error FILE: what is wrong").
class MapCheck {
public:
    /// Checks every `.tmx` file of `folder` (sorted by name); returns the process exit code: 0 when all
    /// maps load and place, 1 otherwise (also for a missing or empty folder).
    static int run(const std::filesystem::path& folder);
    /// Loads and places one map in a fresh headless engine; "" when it works, else what is wrong.
    static std::string check(const std::filesystem::path& map, std::string& description);
};
