#pragma once

#include "platform/prefs/PreferenceValues.hpp"

#include <cstddef>
#include <filesystem>
#include <string>

/// What the preference store does with a file that fails the integrity check before it gives the
/// file up: mends an index the table can rebuild, and reads every row that can still be read. Nothing
/// here throws; neither changes the file's rows.
namespace StoreSalvage {

/// The rows read from a damaged file, whatever their keys.
struct Rows {
    PreferenceValues values;
    /// Keys the table and its index name in all, read or not.
    std::size_t named = 0;

    std::size_t lost() const { return named - values.size(); }
};

/// Every row that can still be read through the table rather than its index: the table in order
/// until damage stops the scan, then each row the index still points at, looked up in the table.
Rows read(const std::filesystem::path& file);

/// Rebuilds the table's index from the rows when the table reads whole; true when the file then
/// passes the integrity check. `why` says what stopped it otherwise.
bool rebuildIndex(const std::filesystem::path& file, std::string& why);

} // namespace StoreSalvage
