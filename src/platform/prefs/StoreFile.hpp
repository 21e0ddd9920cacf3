#pragma once

#include <filesystem>
#include <string>

/// What the preference store does with its file besides SQLite: checks that the path can be used at
/// all and moves a damaged file aside. Nothing here throws.
namespace StoreFile {

/// "" when `file` can be examined (it may not exist yet), else why not, for example "File name too
/// long" or "Permission denied" for a folder on the way that cannot be searched.
std::string examine(const std::filesystem::path& file);

/// False only when `path` surely does not exist; a path that cannot be examined counts as present.
bool present(const std::filesystem::path& path);

/// Moves `file` and its WAL companions (-wal, -shm) to a dated name that is not taken yet, for example
/// `prefs.db.corrupt-20261223-105900`; returns the new name, or "" when the file could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file);

/// True when `file` has no write-ahead log with content: its main file alone holds every commit.
bool hasNoPendingLog(const std::filesystem::path& file);

} // namespace StoreFile
