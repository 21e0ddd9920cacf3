#pragma once

#include "platform/prefs/Preferences.hpp"
#include "platform/prefs/PreferenceValues.hpp"
#include "platform/prefs/StoreFailure.hpp"

#include <chrono>
#include <filesystem>
#include <memory>

class SqliteDatabase;

/// The preference store in one SQLite file, one table of key and value.
///
/// Each write is a transaction of its own, durable on the device before the call returns. Several
/// running copies of the game may share one file: a writer waits for another's commit. Only a file
/// that is not a database or fails the full integrity check counts as damaged. When its rows all read,
/// its index is rebuilt from them in place; else every row that can still be read (through the table,
/// whatever its key) goes into a fresh store started in its place, and the file is moved aside under a
/// dated name (for example `prefs.db.corrupt-20261223-105900`); the log says how many values were saved
/// and how many lost. Nothing else moves a file: on a full disk, an I/O error or a lock held too long the
/// store reads what it can, keeps failed writes in memory and writes them with the next write, flush() or on
/// close. A read-only file is read and never written. A path that cannot be used at all leaves the values in
/// memory for this run. The debug log says which of these the store met when it opened, and names every write
/// that failed; problem() tells the player. Nothing is thrown. Use from one thread.
class SqlitePreferences final : public Preferences {
public:
    /// How long a write waits for another running copy of the game to finish its commit.
    static constexpr std::chrono::milliseconds DEFAULT_LOCK_WAIT{5000};

    /// Opens or creates the store at `file`, creating its folder when missing. A write waits up to
    /// `lockWait` for the lock before it keeps its value for later.
    explicit SqlitePreferences(const std::filesystem::path& file,
                               std::chrono::milliseconds lockWait = DEFAULT_LOCK_WAIT);
    /// Writes what is still kept in memory, waiting up to 5 s for a lock another copy holds.
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    /// `$XDG_DATA_HOME/hopland/prefs.db`; `~/.local/share/hopland/prefs.db` when XDG_DATA_HOME is
    /// unset or not an absolute path (the XDG rule). The folder is not created here.
    static std::filesystem::path defaultPath();

    /// The file the store was asked to use.
    const std::filesystem::path& file() const { return m_file; }
    /// False when nothing written in this run will outlive it (a read-only or unusable file).
    bool persistent() const { return m_willSave; }
    /// Writes the values that earlier writes had to keep in memory; true when none is waiting.
    bool flush();

    int getInt(std::string_view key, int fallback = 0) override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key, std::string_view fallback = "") override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) override;
    std::vector<std::pair<std::string, std::string>> entries() override;
    std::string problem() const override;

private:
    /// Finds out what the file allows: reading and writing, reading only, or neither.
    void open();
    std::unique_ptr<SqliteDatabase> openForWriting(StoreFailure& failure) const;
    /// Rebuilds a damaged file's index, or else replaces the file; "" once that worked (and was logged),
    /// else the start of the log line that tells what happened.
    std::string mendDamaged(StoreFailure& failure);
    /// Reads what it can from a damaged file, moves the file aside and starts a fresh store with it;
    /// "" once that worked, else the log line's start, which begins with `story`.
    std::string replaceDamaged(const std::string& story, StoreFailure& failure);
    /// The end of the log line about a replaced store: how many values were saved and lost.
    std::string salvaged(std::size_t saved, std::size_t lost, bool copied) const;
    /// Reads what it can when the file cannot be written, and decides whether writes may follow later.
    void settleWithoutWriter(const StoreFailure& failure, std::string story);
    /// Nothing written in this run will reach the file: `what` completes the player's line, `story`
    /// begins the log's.
    void neverSave(const std::string& what, const std::string& story);
    bool connectForWriting(StoreFailure& failure);
    void store(std::string_view key, PreferenceValue value);
    /// The file's name, for the player.
    std::string name() const;

    std::filesystem::path m_file;
    std::chrono::milliseconds m_lockWait;
    /// The connection that reads (and, when writable, writes); nullptr when the file cannot be read.
    std::unique_ptr<SqliteDatabase> m_db;
    /// Written in this run and not yet in the file; reads look here first.
    PreferenceValues m_waiting;
    /// False when the file is read-only or unusable: writes stay in memory without a try.
    bool m_willSave = true;
    /// The player's line while m_willSave is false.
    std::string m_neverSaved;
    /// Why the last write that reached for the file failed.
    StoreFailure m_lastFailure;
};
