#include "platform/prefs/SqliteDatabase.hpp"

#include "platform/core/Log.hpp"
#include "platform/prefs/SqliteStatement.hpp"
#include "platform/prefs/StoreDurability.hpp"
#include "platform/prefs/StoreFile.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

/// How long opening keeps trying while another running copy of the game holds the file.
constexpr std::chrono::milliseconds OPEN_WAIT{5000};
/// Pause between attempts to open a store that another copy holds.
constexpr std::chrono::milliseconds OPEN_RETRY_PAUSE{5};

// No declared type on `value`: SQLite keeps each value as the integer or text it was given, and
// typeof() tells them apart.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";

StoreFailure::Kind kindOf(int code) {
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return StoreFailure::Kind::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StoreFailure::Kind::ReadOnly;
    case SQLITE_CANTOPEN:
        return StoreFailure::Kind::Unusable;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreFailure::Kind::Busy;
    default:
        return StoreFailure::Kind::Passing;
    }
}

/// A read-only URI for `file` with `query`; '%', '?' and '#' in the path are escaped.
std::string readOnlyUri(const std::filesystem::path& file, const char* query) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    std::string uri = "file://";
    for (char c : (error ? file : absolute).string()) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri + "?" + query;
}

} // namespace

struct SqliteDatabase::Statements {
    explicit Statements(sqlite3* db)
        : selectInt(db, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'integer'"),
          selectText(db, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'text'"),
          selectKey(db, "SELECT 1 FROM prefs WHERE key = ?1"),
          upsert(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"),
          selectAll(db, "SELECT key, CAST(value AS TEXT) FROM prefs ORDER BY key") {}
    bool valid() const {
        return selectInt.valid() && selectText.valid() && selectKey.valid() && selectAll.valid();
    }
    SqliteStatement selectInt, selectText, selectKey, upsert, selectAll;
};

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::filesystem::path& file, Access access,
                                                     std::chrono::milliseconds lockWait,
                                                     StoreFailure& failure) {
    // Switching a new file to WAL, and reading a log that another process is starting, can report
    // busy without waiting for the busy timeout.
    auto giveUp = std::chrono::steady_clock::now() + OPEN_WAIT;
    for (;;) {
        auto db = tryOpen(file, access, lockWait, failure);
        if (db || failure.kind != StoreFailure::Kind::Busy || std::chrono::steady_clock::now() > giveUp)
            return db;
        std::this_thread::sleep_for(OPEN_RETRY_PAUSE);
    }
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::tryOpen(const std::filesystem::path& file, Access access,
                                                        std::chrono::milliseconds lockWait,
                                                        StoreFailure& failure) {
    if (access == Access::Write) return connect(file, file.string(), access, lockWait, failure);
    auto db = connect(file, readOnlyUri(file, "mode=ro"), access, lockWait, failure);
    // A WAL file needs its shared-memory file even to be read; on a full disk or in a read-only
    // folder that cannot be made. With no log to replay the main file alone holds every commit.
    if (db || failure.kind == StoreFailure::Kind::Damaged || !StoreFile::hasNoPendingLog(file)) return db;
    return connect(file, readOnlyUri(file, "immutable=1"), access, lockWait, failure);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::connect(const std::filesystem::path& file,
                                                        const std::string& name, Access access,
                                                        std::chrono::milliseconds lockWait,
                                                        StoreFailure& failure) {
    sqlite3* handle = nullptr;
    int flags = access == Access::Write ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                        : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int code = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    auto db = std::unique_ptr<SqliteDatabase>(new SqliteDatabase(handle, file, access));
    if (code != SQLITE_OK) {
        failure = db->failureFor(code);
        return nullptr;
    }
    sqlite3_busy_timeout(handle, static_cast<int>(lockWait.count()));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (db->setUp(failure)) return db;
    // SQLite falls back to reading a file it may not write; what fails then is the file refusing
    // writes (a read-only file system cannot even take the WAL's companion files).
    bool refused = access == Access::Write && sqlite3_db_readonly(handle, "main") == 1;
    if (refused &&
        (failure.kind == StoreFailure::Kind::Unusable || failure.kind == StoreFailure::Kind::Passing))
        failure.kind = StoreFailure::Kind::ReadOnly;
    return nullptr;
}

SqliteDatabase::SqliteDatabase(sqlite3* handle, const std::filesystem::path& file, Access access)
    : m_handle(handle), m_file(file), m_access(access) {}

SqliteDatabase::~SqliteDatabase() {
    m_statements.reset();
    sqlite3_close_v2(m_handle);
}

bool SqliteDatabase::setUp(StoreFailure& failure) {
    if (m_access == Access::Write && !exec(StoreDurability::openPragmas(), failure)) return false;
    if (!passesCheck(failure)) return false;
    if (m_access == Access::Write && !exec(CREATE_TABLE, failure)) return false;
    m_statements = std::make_unique<Statements>(m_handle);
    if (m_statements->valid()) return true;
    failure = {StoreFailure::Kind::Unusable, "it holds no preferences table"};
    return false;
}

// The full check, not the quick one: only it finds a row its index lost (a key changed on the disk), and
// on a store of a few hundred keys it takes well under a millisecond (bench/PreferencesBench).
bool SqliteDatabase::passesCheck(StoreFailure& failure) {
    SqliteStatement check(m_handle, "PRAGMA integrity_check(1)");
    int code = check.valid() ? check.step() : sqlite3_errcode(m_handle);
    if (code != SQLITE_ROW) {
        failure = failureFor(code);
        return false;
    }
    std::string verdict = check.columnText(0);
    if (verdict == "ok") return true;
    // One line in the log: SQLite puts its heading on a line of its own.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    failure = {StoreFailure::Kind::Damaged, "integrity check failed: " + verdict};
    return false;
}

bool SqliteDatabase::exec(const char* sql, StoreFailure& failure) {
    int code = sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    failure = failureFor(code);
    return false;
}

StoreFailure SqliteDatabase::failureFor(int code) const {
    StoreFailure failure{kindOf(code), m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(code)};
    // "disk I/O error" alone does not tell a full disk from a broken one.
    int systemError = m_handle ? sqlite3_system_errno(m_handle) : 0;
    if ((code & 0xff) == SQLITE_IOERR && systemError != 0)
        failure.message += std::string(" (") + std::strerror(systemError) + ")";
    return failure;
}

bool SqliteDatabase::writable() const {
    return m_access == Access::Write && !sqlite3_db_readonly(m_handle, "main");
}

bool SqliteDatabase::found(SqliteStatement& select, std::string_view key) {
    int code = select.text(1, key).step();
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Log::debug("preferences: could not read " + std::string(key) + " from " + m_file.string() + ": " +
                   sqlite3_errmsg(m_handle));
    return code == SQLITE_ROW;
}

std::optional<int> SqliteDatabase::integer(std::string_view key) {
    SqliteStatement& select = m_statements->selectInt;
    std::optional<int> value;
    if (found(select, key)) value = static_cast<int>(select.columnInteger(0));
    select.reset();
    return value;
}

std::optional<std::string> SqliteDatabase::text(std::string_view key) {
    SqliteStatement& select = m_statements->selectText;
    std::optional<std::string> value;
    if (found(select, key)) value = select.columnText(0);
    select.reset();
    return value;
}

bool SqliteDatabase::has(std::string_view key) {
    SqliteStatement& select = m_statements->selectKey;
    bool any = found(select, key);
    select.reset();
    return any;
}

std::vector<std::pair<std::string, std::string>> SqliteDatabase::entries() {
    SqliteStatement& select = m_statements->selectAll;
    std::vector<std::pair<std::string, std::string>> all;
    while (select.step() == SQLITE_ROW)
        all.emplace_back(select.columnText(0), select.columnText(1));
    select.reset();
    return all;
}

bool SqliteDatabase::write(std::string_view key, const PreferenceValue& value, StoreFailure& failure) {
    SqliteStatement& upsert = m_statements->upsert;
    int code = upsert.text(1, key).value(2, value).step();
    if (code != SQLITE_DONE) failure = failureFor(code);
    upsert.reset();
    // Outside a transaction the statement was its own commit.
    if (code == SQLITE_DONE && sqlite3_get_autocommit(m_handle)) StoreDurability::committed();
    return code == SQLITE_DONE;
}

bool SqliteDatabase::writeAll(const PreferenceValues& values, StoreFailure& failure) {
    if (!exec("BEGIN IMMEDIATE", failure)) return false;
    for (const auto& [key, value] : values)
        if (!write(key, value, failure)) return rollBack();
    if (!exec("COMMIT", failure)) return rollBack();
    StoreDurability::committed();
    return true;
}

bool SqliteDatabase::rollBack() {
    // A full disk or an I/O error may already have rolled the transaction back.
    if (!sqlite3_get_autocommit(m_handle)) sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}
