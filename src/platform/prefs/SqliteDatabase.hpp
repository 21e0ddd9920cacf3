#pragma once

#include "platform/prefs/PreferenceValues.hpp"
#include "platform/prefs/StoreFailure.hpp"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SqliteStatement;
struct sqlite3;

/// One SQLite connection to the preference store's file, with the statements the store runs.
class SqliteDatabase {
public:
    enum class Access {
        Write, ///< creates the file, switches it to WAL and the table; may still turn out read-only
        Read,  ///< never writes; reads a WAL file that cannot get its shared-memory file from the main file
    };

    /// Opens and checks the store at `file`; nullptr and `failure` when it cannot serve. Tries again
    /// for up to 5 s while another running copy of the game holds the file. A write waits up to
    /// `lockWait` for another copy's commit.
    static std::unique_ptr<SqliteDatabase> open(const std::filesystem::path& file, Access access,
                                                std::chrono::milliseconds lockWait, StoreFailure& failure);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// False when this connection can only read.
    bool writable() const;

    /// The integer stored for `key`, none when it holds no integer or the read failed (logged).
    std::optional<int> integer(std::string_view key);
    /// The string stored for `key`, none when it holds no string or the read failed (logged).
    std::optional<std::string> text(std::string_view key);
    bool has(std::string_view key);
    /// Every key with its value as text, sorted by key.
    std::vector<std::pair<std::string, std::string>> entries();

    /// Stores one value as a transaction of its own, on the device when it returns true.
    bool write(std::string_view key, const PreferenceValue& value, StoreFailure& failure);
    /// Stores every value in one transaction: all of them or none.
    bool writeAll(const PreferenceValues& values, StoreFailure& failure);

private:
    struct Statements;

    SqliteDatabase(sqlite3* handle, const std::filesystem::path& file, Access access);

    static std::unique_ptr<SqliteDatabase> tryOpen(const std::filesystem::path& file, Access access,
                                                   std::chrono::milliseconds lockWait, StoreFailure& failure);
    static std::unique_ptr<SqliteDatabase> connect(const std::filesystem::path& file, const std::string& name,
                                                   Access access, std::chrono::milliseconds lockWait,
                                                   StoreFailure& failure);
    bool setUp(StoreFailure& failure);
    bool passesCheck(StoreFailure& failure);
    bool exec(const char* sql, StoreFailure& failure);
    StoreFailure failureFor(int code) const;
    bool rollBack();
    /// Steps a lookup of `key`: true on a row, false when there is none or the read failed (logged).
    bool found(SqliteStatement& select, std::string_view key);

    sqlite3* m_handle;
    std::filesystem::path m_file;
    Access m_access;
    std::unique_ptr<Statements> m_statements;
};
