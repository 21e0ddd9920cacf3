#pragma once

#include "platform/prefs/PreferenceValues.hpp"

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// One prepared statement of the preference store. Reset it after every use so that it holds no
/// read lock between calls.
class SqliteStatement {
public:
    /// Prepares `sql` on `db`; valid() is false when that failed (for example a missing table).
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return m_stmt != nullptr; }
    /// Binds parameter `index` (from 1); the text is copied.
    SqliteStatement& text(int index, std::string_view value);
    SqliteStatement& integer(int index, long long value);
    /// Binds an integer or a string, whichever `value` holds.
    SqliteStatement& value(int index, const PreferenceValue& value);
    /// Steps once: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    std::string columnText(int column) const;
    long long columnInteger(int column) const;
    /// Ends the current use: the statement can be bound and stepped again.
    void reset();

private:
    sqlite3_stmt* m_stmt = nullptr;
};
