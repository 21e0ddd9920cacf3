#include "platform/prefs/StoreSalvage.hpp"

#include "platform/prefs/SqliteStatement.hpp"
#include "platform/prefs/StoreDurability.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>

namespace {

/// The name SQLite gives the index of the table's primary key.
constexpr const char* KEY_INDEX = "sqlite_autoindex_prefs_1";

/// The largest file read into memory for a second look.
constexpr std::uintmax_t MAX_COPIED_BYTES = 64 * 1024 * 1024;
/// Where the header keeps the page size, the file format (2 for a write-ahead log) and the page count.
constexpr std::size_t PAGE_SIZE_AT = 16, FORMAT_AT = 18, PAGE_COUNT_AT = 28, HEADER_BYTES = 100;

/// A connection of its own, closed with it; none is shared with the store's.
class Connection {
public:
    Connection(const std::filesystem::path& file, int flags) {
        if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK) close();
    }
    /// A private copy of the file's bytes in memory, read-only.
    explicit Connection(std::string bytes) {
        auto* copy = bytes.empty() ? nullptr : static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        if (!copy) return;
        std::copy(bytes.begin(), bytes.end(), copy);
        if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_free(copy);
            close();
        } else if (sqlite3_deserialize(m_db, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                                       static_cast<sqlite3_int64>(bytes.size()),
                                       SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
                   SQLITE_OK)
            close();
    }
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* get() const { return m_db; }
    std::string error() const { return m_db ? sqlite3_errmsg(m_db) : "cannot be opened"; }

private:
    void close() {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    sqlite3* m_db = nullptr;
};

/// One row of the table as it was stored: typeof() tells integers from text.
struct Row {
    std::string key;
    PreferenceValue value;
};

Row rowOf(const SqliteStatement& select) {
    PreferenceValue value = select.columnText(2) == "integer"
                                ? PreferenceValue(static_cast<int>(select.columnInteger(1)))
                                : PreferenceValue(select.columnText(1));
    return {select.columnText(0), std::move(value)};
}

/// Rows by row number, read in table order until the end or the first damaged page.
std::map<long long, Row> scanTable(sqlite3* db, bool& whole) {
    std::map<long long, Row> rows;
    SqliteStatement scan(db, "SELECT key, value, typeof(value), rowid FROM prefs NOT INDEXED");
    int code = scan.valid() ? scan.step() : SQLITE_ERROR;
    for (; code == SQLITE_ROW; code = scan.step())
        rows.emplace(scan.columnInteger(3), rowOf(scan));
    whole = code == SQLITE_DONE;
    return rows;
}

/// Row numbers by key, as far as the index can be read.
std::map<std::string, long long> readIndex(sqlite3* db) {
    std::map<std::string, long long> keys;
    const std::string sql = std::string("SELECT key, rowid FROM prefs INDEXED BY ") + KEY_INDEX;
    SqliteStatement index(db, sql.c_str());
    while (index.valid() && index.step() == SQLITE_ROW)
        keys.emplace(index.columnText(0), index.columnInteger(1));
    return keys;
}

/// What one connection reads: the rows by number and the keys the index names.
struct Reading {
    std::map<long long, Row> rows;
    std::map<std::string, long long> indexed;
};

Reading readThrough(sqlite3* db) {
    Reading reading;
    if (!db) return reading;
    bool whole = false;
    reading.rows = scanTable(db, whole);
    reading.indexed = readIndex(db);
    if (whole) return reading;
    // Rows beyond a damaged page are still found by their numbers, which the index keeps.
    SqliteStatement lookUp(db, "SELECT key, value, typeof(value) FROM prefs NOT INDEXED WHERE rowid = ?1");
    for (const auto& [key, rowid] : reading.indexed) {
        if (reading.rows.contains(rowid) || !lookUp.valid()) continue;
        if (lookUp.integer(1, rowid).step() == SQLITE_ROW) reading.rows.emplace(rowid, rowOf(lookUp));
        lookUp.reset();
    }
    return reading;
}

/// The file's bytes with a header that matches them: as many pages as the file holds (a cut file
/// claims more, and SQLite then reads none), and no write-ahead log, which a copy in memory cannot
/// have. Empty when the file is too large or cannot be read.
std::string mendedCopy(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size < HEADER_BYTES || size > MAX_COPIED_BYTES) return {};
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    auto byte = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    std::uint32_t pageSize = byte(PAGE_SIZE_AT) << 8 | byte(PAGE_SIZE_AT + 1);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return bytes;
    bytes.resize(static_cast<std::size_t>(size / pageSize * pageSize));
    const std::uint32_t pages = static_cast<std::uint32_t>(bytes.size() / pageSize);
    for (int i = 0; i < 4; ++i)
        bytes[PAGE_COUNT_AT + i] = static_cast<char>(pages >> (24 - 8 * i));
    bytes[FORMAT_AT] = bytes[FORMAT_AT + 1] = 1;
    return bytes;
}

} // namespace

StoreSalvage::Rows StoreSalvage::read(const std::filesystem::path& file) {
    // The file as it is first, its log included; then a mended copy for what that could not read.
    Connection onDisk(file, SQLITE_OPEN_READONLY);
    Reading first = readThrough(onDisk.get());
    Connection inMemory(mendedCopy(file));
    Reading second = readThrough(inMemory.get());
    Rows found;
    std::set<std::string> named;
    for (const Reading* reading : {&second, &first})
        for (const auto& [rowid, row] : reading->rows) {
            named.insert(row.key);
            found.values.insert_or_assign(row.key, row.value);
        }
    for (const Reading* reading : {&first, &second})
        for (const auto& [key, rowid] : reading->indexed)
            named.insert(key);
    found.named = named.size();
    return found;
}

bool StoreSalvage::rebuildIndex(const std::filesystem::path& file, std::string& why) {
    Connection db(file, SQLITE_OPEN_READWRITE);
    if (!db.get() ||
        sqlite3_exec(db.get(), StoreDurability::openPragmas(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = db.error();
        return false;
    }
    bool whole = false;
    scanTable(db.get(), whole);
    if (!whole) {
        why = "its table cannot be read whole";
        return false;
    }
    if (sqlite3_exec(db.get(), "REINDEX prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = db.error();
        return false;
    }
    StoreDurability::committed();
    SqliteStatement check(db.get(), "PRAGMA integrity_check(1)");
    if (check.valid() && check.step() == SQLITE_ROW && check.columnText(0) == "ok") return true;
    why = "it still fails the check";
    return false;
}
