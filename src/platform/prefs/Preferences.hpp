#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The key-value preference store: integers and strings by key. Every write is committed to the
/// device before the call returns, unless the device refuses it (a full disk, a read-only file,
/// another copy holding the lock): then the value is kept in memory, reads see it, and problem()
/// says what is wrong. A missing integer reads 0 and a missing string "". There is no deletion.
class Preferences {
public:
    virtual ~Preferences() = default;

    /// Stored integer for `key`, or `fallback` (0) when the key has no integer.
    virtual int getInt(std::string_view key, int fallback = 0) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    /// Stored string for `key`, or `fallback` ("") when the key has no string.
    virtual std::string getString(std::string_view key, std::string_view fallback = "") = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    /// True when the key holds a value of either kind.
    virtual bool hasKey(std::string_view key) = 0;
    /// Every stored key with its value as text, sorted by key (for `--dump-prefs`).
    virtual std::vector<std::pair<std::string, std::string>> entries() = 0;
    /// One short line for the player when progress is not being saved, for example "Progress will
    /// not be saved: prefs.db is read-only"; "" while every write reaches the device. The reason in
    /// the system's words goes to the log.
    virtual std::string problem() const { return {}; }
};
