#pragma once

#include "platform/prefs/Preferences.hpp"

#include <filesystem>
#include <memory>

/// The preference store in one SQLite file, one table of key and value.
///
/// Each write is a transaction of its own, durable on the device before the call returns. Several
/// running copies of the game may share one file: a writer waits for another's commit rather than
/// failing. A file that is not a readable store is moved aside under a dated name (for example
/// `prefs.db.corrupt-20261223-105900`), a fresh store is started in its place and the debug log says
/// so. When no file can be used at all the store lives in memory for this run, and the log says that
/// too. Write failures are logged, never thrown. Use from one thread.
class SqlitePreferences final : public Preferences {
public:
    /// Opens or creates the store at `file`, creating its folder when missing.
    explicit SqlitePreferences(const std::filesystem::path& file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    /// `$XDG_DATA_HOME/hopland/prefs.db`; `~/.local/share/hopland/prefs.db` when XDG_DATA_HOME is
    /// unset or not an absolute path (the XDG rule). The folder is not created here.
    static std::filesystem::path defaultPath();

    /// The file the store was asked to use.
    const std::filesystem::path& file() const { return m_file; }
    /// False when the store fell back to memory and nothing will outlive this run.
    bool persistent() const;

    int getInt(std::string_view key, int fallback = 0) override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key, std::string_view fallback = "") override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) override;
    std::vector<std::pair<std::string, std::string>> entries() override;

private:
    class Database;

    /// Runs the bound upsert as its own transaction; a failure is logged with the key.
    void commitUpsert(std::string_view key);

    std::filesystem::path m_file;
    std::unique_ptr<Database> m_db;
};
