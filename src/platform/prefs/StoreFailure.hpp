#pragma once

#include <string>

/// Why the preference store's file could not be opened, read or written, and what that means.
struct StoreFailure {
    enum class Kind {
        Damaged,  ///< not a database, or it fails the integrity check: the only kind that moves a file aside
        ReadOnly, ///< the file, its folder or its file system refuses writes
        Unusable, ///< cannot be opened at all (a folder in its place, a path that cannot be made)
        Busy,     ///< another running copy of the game holds the lock
        Passing,  ///< a full disk, an I/O error and the like: worth another try later
    };

    Kind kind = Kind::Passing;
    /// SQLite's or the system's own words, for the log.
    std::string message;

    /// True when trying again later may succeed.
    bool passing() const { return kind == Kind::Busy || kind == Kind::Passing; }
};
