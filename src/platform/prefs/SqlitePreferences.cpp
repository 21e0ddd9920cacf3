#include "platform/prefs/SqlitePreferences.hpp"

#include "platform/core/Log.hpp"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <string>

namespace {

/// How long a write waits for another running copy of the game to finish its commit, in ms.
constexpr int BUSY_TIMEOUT_MS = 5000;
/// Pause between attempts to open a store that another copy holds, in ms.
constexpr int BUSY_RETRY_MS = 5;

// WAL: a commit appends to the log and never rewrites the main file in place, so a kill or power loss
// mid-write leaves the last committed state readable; readers and the writer of a second running copy
// do not block each other. synchronous=FULL: the log is synced at every commit, so a write is on the
// device before setInt/setString return (NORMAL would only promise that after the next checkpoint).
// A few fsyncs per level are nothing next to losing a player's coins.
constexpr const char* OPEN_PRAGMAS = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";

// No declared type on `value`: SQLite keeps each value as the integer or text it was given, and
// typeof() tells them apart.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";

/// Result of a failed step: the error text and whether the file itself is at fault.
struct Failure {
    std::string message;
    bool fileIsBad;
};

bool isBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

/// One prepared statement; reset after every use so that it holds no read lock.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return m_stmt != nullptr; }
    Statement& text(int index, std::string_view value) {
        sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& integer(int index, long long value) {
        sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }
    /// Steps once; SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(m_stmt); }
    std::string columnText(int column) const {
        auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_stmt, column)) : std::string();
    }
    long long columnInteger(int column) const { return sqlite3_column_int64(m_stmt, column); }
    void reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

/// "20261223-105900" for the local time now.
std::string dateStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + twoDigits(local.tm_mon + 1) + twoDigits(local.tm_mday) +
           "-" + twoDigits(local.tm_hour) + twoDigits(local.tm_min) + twoDigits(local.tm_sec);
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

/// Moves `file` and its WAL companions to a dated name that is not taken yet; returns the new name,
/// or "" when the file could not be moved.
std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::string base = ".corrupt-" + dateStamp();
    std::filesystem::path aside = withSuffix(file, base);
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = withSuffix(file, base + "-" + std::to_string(n));
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) return {};
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(withSuffix(file, companion), withSuffix(aside, companion), ignored);
    }
    return aside;
}

} // namespace

/// The open SQLite connection and the statements the store runs.
class SqlitePreferences::Database {
public:
    /// Opens and checks the store at `location` (":memory:" for none); nullptr and `failure` when the
    /// file cannot serve as a store. Tries again while another copy of the game holds the file:
    /// switching a new file to WAL, and reading a log that another process is starting, can report
    /// busy without waiting for the busy timeout.
    static std::unique_ptr<Database> open(const std::string& location, Failure& failure) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(BUSY_TIMEOUT_MS);
        for (;;) {
            auto db = tryOpen(location, failure);
            if (db || failure.fileIsBad || std::chrono::steady_clock::now() > giveUp) return db;
            std::this_thread::sleep_for(std::chrono::milliseconds(BUSY_RETRY_MS));
        }
    }

    ~Database() {
        m_statements.reset();
        sqlite3_close_v2(m_handle);
    }

    bool memory() const { return m_memory; }
    const char* error() const { return sqlite3_errmsg(m_handle); }

    /// Steps a lookup of `key`: true on a row, false when there is none or the read failed (logged).
    bool found(Statement& select, std::string_view key, const std::filesystem::path& file) {
        int code = select.text(1, key).step();
        if (code != SQLITE_ROW && code != SQLITE_DONE)
            Log::debug("preferences: could not read " + std::string(key) + " from " + file.string() + ": " +
                       error());
        return code == SQLITE_ROW;
    }

    struct Statements {
        explicit Statements(sqlite3* db)
            : selectInt(db, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'integer'"),
              selectText(db, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'text'"),
              selectKey(db, "SELECT 1 FROM prefs WHERE key = ?1"),
              upsert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"),
              selectAll(db, "SELECT key, CAST(value AS TEXT) FROM prefs ORDER BY key") {}
        Statement selectInt, selectText, selectKey, upsert, selectAll;
    };
    Statements& statements() { return *m_statements; }

private:
    Database(sqlite3* handle, bool memory) : m_handle(handle), m_memory(memory) {}

    static std::unique_ptr<Database> tryOpen(const std::string& location, Failure& failure) {
        sqlite3* handle = nullptr;
        int code =
            sqlite3_open_v2(location.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        auto db = std::unique_ptr<Database>(new Database(handle, location == ":memory:"));
        if (code != SQLITE_OK) return db->fail(failure, code);
        sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
        sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        if (!db->m_memory && !db->exec(OPEN_PRAGMAS, failure)) return nullptr;
        if (!db->passesQuickCheck(failure)) return nullptr;
        if (!db->exec(CREATE_TABLE, failure)) return nullptr;
        db->prepare();
        return db;
    }

    std::unique_ptr<Database> fail(Failure& failure, int code) {
        failure = {m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(code), !isBusy(code)};
        return nullptr;
    }

    bool exec(const char* sql, Failure& failure) {
        int code = sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) return true;
        fail(failure, code);
        return false;
    }

    bool passesQuickCheck(Failure& failure) {
        Statement check(m_handle, "PRAGMA quick_check(1)");
        int code = check.valid() ? check.step() : sqlite3_errcode(m_handle);
        if (code != SQLITE_ROW) {
            fail(failure, code);
            return false;
        }
        std::string verdict = check.columnText(0);
        if (verdict == "ok") return true;
        failure = {"integrity check failed: " + verdict, true};
        return false;
    }

    void prepare() { m_statements = std::make_unique<Statements>(m_handle); }

    sqlite3* m_handle;
    bool m_memory;
    std::unique_ptr<Statements> m_statements;
};

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file) : m_file(file) {
    std::error_code folderError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
    Failure failure;
    m_db = Database::open(file.string(), failure);
    if (m_db) return;
    std::string what = "preferences: " + file.string() + " is not a usable store (" + failure.message + ")";
    if (failure.fileIsBad && std::filesystem::is_regular_file(file)) {
        std::filesystem::path aside = moveAside(file);
        if (!aside.empty()) {
            m_db = Database::open(file.string(), failure);
            if (m_db) {
                Log::debug(what + "; moved it to " + aside.string() + " and started a fresh store");
                return;
            }
            what +=
                "; moved it to " + aside.string() + " but a fresh store failed too (" + failure.message + ")";
        }
    }
    Log::debug(what + "; keeping preferences in memory for this run only");
    m_db = Database::open(":memory:", failure);
}

SqlitePreferences::~SqlitePreferences() = default;

std::filesystem::path SqlitePreferences::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home ? home : ".") / ".local" / "share";
    }
    return base / "hopland" / "prefs.db";
}

bool SqlitePreferences::persistent() const {
    return !m_db->memory();
}

int SqlitePreferences::getInt(std::string_view key, int fallback) {
    Statement& select = m_db->statements().selectInt;
    int value = m_db->found(select, key, m_file) ? static_cast<int>(select.columnInteger(0)) : fallback;
    select.reset();
    return value;
}

std::string SqlitePreferences::getString(std::string_view key, std::string_view fallback) {
    Statement& select = m_db->statements().selectText;
    std::string value = m_db->found(select, key, m_file) ? select.columnText(0) : std::string(fallback);
    select.reset();
    return value;
}

bool SqlitePreferences::hasKey(std::string_view key) {
    Statement& select = m_db->statements().selectKey;
    bool found = m_db->found(select, key, m_file);
    select.reset();
    return found;
}

void SqlitePreferences::setInt(std::string_view key, int value) {
    m_db->statements().upsert.text(1, key).integer(2, value);
    commitUpsert(key);
}

void SqlitePreferences::setString(std::string_view key, std::string_view value) {
    m_db->statements().upsert.text(1, key).text(2, value);
    commitUpsert(key);
}

void SqlitePreferences::commitUpsert(std::string_view key) {
    Statement& upsert = m_db->statements().upsert;
    if (upsert.step() != SQLITE_DONE)
        Log::debug("preferences: could not store " + std::string(key) + " in " + m_file.string() + ": " +
                   m_db->error());
    upsert.reset();
}

std::vector<std::pair<std::string, std::string>> SqlitePreferences::entries() {
    Statement& select = m_db->statements().selectAll;
    std::vector<std::pair<std::string, std::string>> all;
    while (select.step() == SQLITE_ROW)
        all.emplace_back(select.columnText(0), select.columnText(1));
    select.reset();
    return all;
}
