/*
 * Owns one prepared SQLite statement from construction to destruction. Parameters are bound by
 * chained calls, step() runs it, the column methods read the current row, and reset() makes it
 * ready for the next use.
 */
#include "platform/prefs/SqliteStatement.hpp"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
}

SqliteStatement::~SqliteStatement() {
    // Finalizing a null statement does nothing, so a failed prepare needs no special case.
    sqlite3_finalize(m_stmt);
}

SqliteStatement& SqliteStatement::text(int index, std::string_view value) {
    // The length is passed because a string_view need not end in a zero byte.
    sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::integer(int index, long long value) {
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::value(int index, const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) return integer(index, *number);
    return text(index, std::get<std::string>(value));
}

int SqliteStatement::step() {
    return sqlite3_step(m_stmt);
}

std::string SqliteStatement::columnText(int column) const {
    auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // SQL NULL becomes "". The byte count is asked for after the text, so it matches the UTF-8
    // form.
    return bytes ? std::string(bytes, sqlite3_column_bytes(m_stmt, column)) : std::string();
}

long long SqliteStatement::columnInteger(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

void SqliteStatement::reset() {
    sqlite3_reset(m_stmt);
    // sqlite3_reset() alone keeps the old bindings.
    sqlite3_clear_bindings(m_stmt);
}
