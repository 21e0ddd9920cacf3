#include "platform/prefs/SqlitePreferences.hpp"

#include "platform/core/Log.hpp"
#include "platform/prefs/SqliteDatabase.hpp"
#include "platform/prefs/StoreFile.hpp"
#include "platform/prefs/StoreSalvage.hpp"

#include <cstdlib>
#include <map>
#include <thread>

namespace {

/// How long closing keeps trying to write kept values while another running copy holds the lock.
constexpr std::chrono::milliseconds CLOSE_WAIT{5000};
/// Pause between those tries.
constexpr std::chrono::milliseconds CLOSE_RETRY_PAUSE{5};

// Both endings begin with a semicolon because neverSave() appends them to a story that already
// names the file and the reason.
const char* const IN_MEMORY = "; keeping preferences in memory for this run only";
const char* const READ_ONLY = "; playing with its values, progress will not be saved";

/// "1 value", "2 values".
std::string values(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

std::string asText(const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

/// What the log says about a file that could not be opened for writing.
std::string described(const StoreFailure& failure) {
    // Each text starts with a space and follows the path directly, as in "preferences: prefs.db is
    // read-only (...)". The default covers Damaged and Unusable.
    switch (failure.kind) {
    case StoreFailure::Kind::ReadOnly:
        return " is read-only (" + failure.message + ")";
    case StoreFailure::Kind::Busy:
    case StoreFailure::Kind::Passing:
        return " cannot be written now (" + failure.message + ")";
    default:
        return " is not a usable store (" + failure.message + ")";
    }
}

} // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
    : m_file(file), m_lockWait(lockWait) {
    open();
}

void SqlitePreferences::open() {
    std::string why = StoreFile::examine(m_file);
    if (!why.empty())
        return neverSave("cannot be used",
                         "preferences: " + m_file.string() + " cannot be examined (" + why + ")");
    StoreFailure failure;
    m_db = openForWriting(failure);
    std::string story;
    if (!m_db && failure.kind == StoreFailure::Kind::Damaged) story = mendDamaged(failure);
    if (!m_db) return settleWithoutWriter(failure, story);
    if (!m_db->writable()) neverSave("is read-only", "preferences: " + m_file.string() + " is read-only");
}

// At least one flush is tried, and with nothing kept it succeeds at once. Only a Busy failure is
// repeated, since a lock may be released within moments; a full disk or a read-only file ends the
// loop after the first try.
SqlitePreferences::~SqlitePreferences() {
    auto giveUp = std::chrono::steady_clock::now() + CLOSE_WAIT;
    while (!flush() && m_willSave && m_lastFailure.kind == StoreFailure::Kind::Busy &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(CLOSE_RETRY_PAUSE);
    if (m_willSave && !m_waiting.empty())
        Log::debug("preferences: " + m_file.string() + ": closing with " + values(m_waiting.size()) +
                   " not saved: " + m_lastFailure.message);
}

std::unique_ptr<SqliteDatabase> SqlitePreferences::openForWriting(StoreFailure& failure) const {
    std::error_code error;
    // A bare name such as "prefs.db" has no folder to make, and `error` then stays clear. A folder
    // that already exists is no error either.
    if (m_file.has_parent_path()) std::filesystem::create_directories(m_file.parent_path(), error);
    if (error) {
        // The kind matters to settleWithoutWriter(): a full disk leaves saving possible later,
        // while any other reason met at opening ends it for the run.
        auto kind = error == std::errc::no_space_on_device ? StoreFailure::Kind::Passing
                                                           : StoreFailure::Kind::Unusable;
        failure = {kind, "cannot create its folder: " + error.message()};
        return nullptr;
    }
    return SqliteDatabase::open(m_file, SqliteDatabase::Access::Write, m_lockWait, failure);
}

std::string SqlitePreferences::mendDamaged(StoreFailure& failure) {
    const std::string story = "preferences: " + m_file.string() + described(failure);
    std::string why;
    if (StoreSalvage::rebuildIndex(m_file, why)) {
        m_db = openForWriting(failure);
        if (m_db) {
            Log::debug(story + "; rebuilt its index from its rows, which all read");
            return {};
        }
    }
    return replaceDamaged(story, failure);
}

std::string SqlitePreferences::replaceDamaged(const std::string& story, StoreFailure& failure) {
    std::error_code error;
    std::filesystem::path aside;
    StoreSalvage::Rows rows;
    if (std::filesystem::is_regular_file(m_file, error)) {
        rows = StoreSalvage::read(m_file);
        aside = StoreFile::moveAside(m_file);
    }
    if (aside.empty()) return story + " and could not be moved aside";
    m_db = openForWriting(failure);
    // What could be read waits in memory for a store that takes it.
    const std::size_t lost = rows.lost();
    m_waiting = std::move(rows.values);
    if (!m_db)
        return story + "; moved it to " + aside.string() + " but a fresh store failed too (" +
               failure.message + ")";
    const std::size_t saved = m_waiting.size();
    const bool copied = m_waiting.empty() || m_db->writeAll(m_waiting, m_lastFailure);
    if (copied) m_waiting.clear();
    Log::debug(story + "; moved it to " + aside.string() + " and started a fresh store" +
               salvaged(saved, lost, copied));
    return {};
}

std::string SqlitePreferences::salvaged(std::size_t saved, std::size_t lost, bool copied) const {
    if (saved == 0 && lost == 0) return "; no value could be read from it";
    std::string line = "; " + values(saved) + " could still be read";
    line += copied ? " and were copied into it" : " and wait in memory (" + m_lastFailure.message + ")";
    return line + ", " + std::to_string(lost) + " lost";
}

void SqlitePreferences::settleWithoutWriter(const StoreFailure& failure, std::string story) {
    StoreFailure readFailure;
    // A file that refuses a writer may still allow a reader, so the player's earlier values can be
    // used. Its own failure is not reported; the log gives the reason writing failed.
    m_db = SqliteDatabase::open(m_file, SqliteDatabase::Access::Read, m_lockWait, readFailure);
    if (story.empty()) story = "preferences: " + m_file.string() + described(failure);
    // Writing later over values that could not be read now would lose them.
    if (!failure.passing() || (!m_db && StoreFile::present(m_file))) {
        // "Read-only" is told to the player only when the values could in fact be read. If the
        // reader failed as well, the file counts as unusable.
        bool readOnly = failure.kind == StoreFailure::Kind::ReadOnly && m_db;
        return neverSave(readOnly ? "is read-only" : "cannot be used", story);
    }
    m_lastFailure = failure;
    Log::debug(story + (m_db ? "; playing with its values" : "") +
               "; changes wait in memory until it can be written");
}

// Call it after m_db has its final value, since the log's ending depends on whether there is a
// connection to read from. The player's line reads, for example, "Progress will not be saved:
// prefs.db is read-only".
void SqlitePreferences::neverSave(const std::string& what, const std::string& story) {
    m_willSave = false;
    m_neverSaved = "Progress will not be saved: " + name() + " " + what;
    Log::debug(story + (m_db ? READ_ONLY : IN_MEMORY));
}

std::string SqlitePreferences::name() const {
    // A path ending in a slash has no file name, so the whole path is shown instead.
    return m_file.has_filename() ? m_file.filename().string() : m_file.string();
}

std::filesystem::path SqlitePreferences::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        // Without HOME the path is relative to the working directory:
        // "./.local/share/hopland/prefs.db".
        base = std::filesystem::path(home ? home : ".") / ".local" / "share";
    }
    return base / "hopland" / "prefs.db";
}

std::string SqlitePreferences::problem() const {
    if (!m_willSave) return m_neverSaved;
    // Having nothing waiting is not enough: a connection that only reads is reported before the
    // first write fails. The message goes away once flush() has put a writable connection in place
    // and emptied m_waiting.
    if (m_waiting.empty() && m_db && m_db->writable()) return {};
    return "Progress is not saved yet: " + name() + " cannot be written";
}

int SqlitePreferences::getInt(std::string_view key, int fallback) {
    if (auto kept = m_waiting.find(key); kept != m_waiting.end()) {
        // A kept value of the other type hides the one in the file: after "3" was kept as a
        // string, getInt(key, 7) gives 7 and not an older stored number.
        const int* value = std::get_if<int>(&kept->second);
        return value ? *value : fallback;
    }
    return m_db ? m_db->integer(key).value_or(fallback) : fallback;
}

std::string SqlitePreferences::getString(std::string_view key, std::string_view fallback) {
    if (auto kept = m_waiting.find(key); kept != m_waiting.end()) {
        const std::string* value = std::get_if<std::string>(&kept->second);
        return value ? *value : std::string(fallback);
    }
    if (!m_db) return std::string(fallback);
    return m_db->text(key).value_or(std::string(fallback));
}

bool SqlitePreferences::hasKey(std::string_view key) {
    return m_waiting.contains(key) || (m_db && m_db->has(key));
}

std::vector<std::pair<std::string, std::string>> SqlitePreferences::entries() {
    auto stored = m_db ? m_db->entries() : std::vector<std::pair<std::string, std::string>>();
    if (m_waiting.empty()) return stored;
    // Kept values replace stored ones and the map sorts by key: stored a=1, b=2 with b=5, c=7
    // waiting gives a=1, b=5, c=7.
    std::map<std::string, std::string> merged(stored.begin(), stored.end());
    for (const auto& [key, value] : m_waiting)
        merged[key] = asText(value);
    return {merged.begin(), merged.end()};
}

void SqlitePreferences::setInt(std::string_view key, int value) {
    store(key, value);
}

void SqlitePreferences::setString(std::string_view key, std::string_view value) {
    store(key, std::string(value));
}

// A direct write is allowed only while nothing waits. Otherwise a new value could reach the file
// first and a later flush() would overwrite it with an older kept value of the same key.
void SqlitePreferences::store(std::string_view key, PreferenceValue value) {
    // With nothing kept, the value goes straight to the file as before; a failure keeps it.
    bool direct = m_waiting.empty() && m_db && m_db->writable();
    // The value is passed without a move because a failed write still needs it below.
    if (direct && m_db->write(key, value, m_lastFailure)) return;
    m_waiting.insert_or_assign(std::string(key), std::move(value));
    // The value is already in m_waiting, so flush() writes it together with the older ones. After
    // a failed direct write there is no second try at once, only the log line.
    if (!m_willSave || (!direct && flush())) return;
    Log::debug("preferences: " + m_file.string() + ": cannot save " + std::string(key) + ": " +
               m_lastFailure.message);
}

bool SqlitePreferences::flush() {
    if (m_waiting.empty()) return true;
    // The order matters: connectForWriting() guarantees a writable m_db before writeAll() uses it.
    // Any failure leaves m_waiting whole for the next try.
    if (!m_willSave || !connectForWriting(m_lastFailure) || !m_db->writeAll(m_waiting, m_lastFailure))
        return false;
    Log::debug("preferences: " + m_file.string() + ": saved the " + values(m_waiting.size()) +
               " kept in memory");
    m_waiting.clear();
    return true;
}

// The new connection replaces m_db only once it proves writable, so a failed try does not cost the
// store its reading connection.
bool SqlitePreferences::connectForWriting(StoreFailure& failure) {
    if (m_db && m_db->writable()) return true;
    auto db = openForWriting(failure);
    if (!db) return false;
    if (!db->writable()) {
        // Opening itself succeeded here, so the reason is filled in by hand. Being ReadOnly and
        // not Busy, it also stops the destructor from retrying.
        failure = {StoreFailure::Kind::ReadOnly, "it has become read-only"};
        return false;
    }
    m_db = std::move(db);
    return true;
}
