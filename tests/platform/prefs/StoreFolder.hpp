#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

/// Every file in `folder`, sorted.
inline std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// The files in `folder` that a store was moved aside to (`prefs.db.corrupt-…`).
inline std::vector<std::filesystem::path> movedAsideIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> aside;
    for (const auto& file : filesIn(folder))
        if (file.filename().string().find(".corrupt-") != std::string::npos) aside.push_back(file);
    return aside;
}
