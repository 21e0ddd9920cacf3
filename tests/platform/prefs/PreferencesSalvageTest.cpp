#include "platform/prefs/SqlitePreferences.hpp"

#include "StoreFolder.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using testsupport::CapturedLog;
using testsupport::TempDir;

namespace {

constexpr std::size_t PAGE = 4096;
using Stored = std::map<std::string, std::string>;

/// Keys of every shape a store holds: the game's, a profile's, odd ones; integers and strings.
Stored smallStore(const std::filesystem::path& file) {
    SqlitePreferences prefs(file);
    prefs.setInt("COINS", 42);
    prefs.setInt("LOW", -2147483647 - 1);
    prefs.setString("PLAYER_STATE", "3;12");
    prefs.setString("profile/2/POINTS7", "2;9");
    prefs.setString("", "the empty key");
    prefs.setString("QUOTED", "it's \"odd\"; -- \xc3\xa9");
    const auto entries = prefs.entries();
    return {entries.begin(), entries.end()};
}

/// Enough rows for the table to take several pages.
Stored largeStore(const std::filesystem::path& file) {
    SqlitePreferences prefs(file);
    for (int i = 0; i < 300; ++i)
        prefs.setString("KEY" + std::to_string(i),
                        "value of key " + std::to_string(i) + std::string(30, '.'));
    const auto entries = prefs.entries();
    return {entries.begin(), entries.end()};
}

struct Page {
    std::size_t number;
    std::size_t cells;
};

/// The pages of one table or index, from SQLite's own page statistics.
std::vector<Page> pagesOf(const std::filesystem::path& file, const std::string& name,
                          const std::string& type) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT pageno, ncell FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY pageno",
                       -1, &select, nullptr);
    sqlite3_bind_text(select, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(select, 2, type.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<Page> pages;
    while (sqlite3_step(select) == SQLITE_ROW)
        pages.push_back({static_cast<std::size_t>(sqlite3_column_int(select, 0)),
                         static_cast<std::size_t>(sqlite3_column_int(select, 1))});
    sqlite3_finalize(select);
    sqlite3_close(db);
    return pages;
}

void scramble(std::string& bytes, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
}

void scramblePage(const std::filesystem::path& file, std::size_t page) {
    std::string bytes = testsupport::readFile(file);
    scramble(bytes, (page - 1) * PAGE, page * PAGE);
    testsupport::writeFile(file, bytes);
}

Stored entriesOf(SqlitePreferences& prefs) {
    const auto entries = prefs.entries();
    return {entries.begin(), entries.end()};
}

/// The values of `read` are those of `written` for the same keys.
void expectSubset(const Stored& read, const Stored& written) {
    for (const auto& [key, value] : read) {
        auto it = written.find(key);
        ASSERT_NE(it, written.end()) << key;
        EXPECT_EQ(value, it->second) << key;
    }
}

} // namespace

TEST(PreferencesSalvage, EveryRowThatStillReadsIsCopiedIntoTheFreshStoreAndTheLogCountsSavedAndLost) {
    struct Case {
        const char* damage;
        bool large;
        /// Damages the file the store was written to; returns how many rows it destroys (-1: unknown).
        std::function<int(const std::filesystem::path&)> damageFile;
        std::string logged;
    };
    const std::vector<Case> cases{
        {"the index page", false,
         [](const std::filesystem::path& file) {
             scramblePage(file, pagesOf(file, "sqlite_autoindex_prefs_1", "leaf").at(0).number);
             return 0;
         },
         "6 values could still be read and were copied into it, 0 lost"},
        {"a table page", true,
         [](const std::filesystem::path& file) {
             const Page leaf = pagesOf(file, "prefs", "leaf").at(1);
             scramblePage(file, leaf.number);
             return static_cast<int>(leaf.cells);
         },
         "could still be read and were copied into it"},
        {"the header", false,
         [](const std::filesystem::path& file) {
             std::string bytes = testsupport::readFile(file);
             scramble(bytes, 0, 100);
             testsupport::writeFile(file, bytes);
             return 6;
         },
         "file is not a database); moved it to"},
        {"the end cut off", true,
         [](const std::filesystem::path& file) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) - PAGE);
             return -1;
         },
         "could still be read and were copied into it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        TempDir dir;
        const auto file = dir / "prefs.db";
        const Stored written = c.large ? largeStore(file) : smallStore(file);
        const int destroyed = c.damageFile(file);
        const std::string damaged = testsupport::readFile(file);

        CapturedLog log;
        SqlitePreferences prefs(file);
        const Stored read = entriesOf(prefs);
        expectSubset(read, written);
        if (destroyed >= 0) {
            EXPECT_EQ(read.size(), written.size() - static_cast<std::size_t>(destroyed));
        } else {
            EXPECT_LT(read.size(), written.size()) << "a cut file loses the rows of its last page";
            EXPECT_GT(read.size(), written.size() / 2) << "and no more";
        }
        ASSERT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_THAT(log.lines()[0], HasSubstr(c.logged));
        const std::size_t lost = written.size() - read.size();
        if (!read.empty()) {
            EXPECT_THAT(log.lines()[0], HasSubstr(std::to_string(read.size()) +
                                                  " values could still be read and were copied "
                                                  "into it, " +
                                                  std::to_string(lost) + " lost"));
        } else {
            EXPECT_THAT(log.lines()[0], HasSubstr("no value could be read from it"));
        }
        // The damaged file is kept beside the fresh store as it was.
        std::vector<std::filesystem::path> aside = movedAsideIn(dir.path());
        std::erase_if(aside, [](const auto& path) {
            return path.string().ends_with("-wal") || path.string().ends_with("-shm");
        });
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(testsupport::readFile(aside[0]), damaged);
        prefs.setInt("AFTER", 1);
        EXPECT_TRUE(prefs.problem().empty()) << prefs.problem();
    }
}

TEST(PreferencesSalvage, AZeroLengthFileIsAnEmptyStoreAndNothingIsMovedAside) {
    TempDir dir;
    testsupport::writeFile(dir / "prefs.db", "");
    CapturedLog log;
    SqlitePreferences prefs(dir / "prefs.db");
    prefs.setInt("COINS", 3);
    EXPECT_EQ(prefs.getInt("COINS"), 3);
    EXPECT_TRUE(log.lines().empty()) << log.text();
    EXPECT_TRUE(movedAsideIn(dir.path()).empty());
}

TEST(PreferencesSalvage, AKeyChangedOnTheDiskPassesTheQuickCheckButNotTheFullOneAndTheIndexIsRebuilt) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    Stored written = smallStore(file);
    std::string bytes = testsupport::readFile(file);
    const std::size_t table = (pagesOf(file, "prefs", "leaf").at(0).number - 1) * PAGE;
    const std::size_t at = bytes.find("PLAYER_STATE", table);
    ASSERT_LT(at, table + PAGE);
    bytes[at] = 'Q';
    testsupport::writeFile(file, bytes);

    CapturedLog log;
    SqlitePreferences prefs(file);
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_THAT(log.lines()[0], HasSubstr("missing from index"));
    EXPECT_THAT(log.lines()[0], HasSubstr("rebuilt its index from its rows, which all read"));
    EXPECT_TRUE(movedAsideIn(dir.path()).empty());
    EXPECT_EQ(prefs.getString("QLAYER_STATE"), "3;12") << "the row as the disk now holds it";
    EXPECT_FALSE(prefs.hasKey("PLAYER_STATE"));
    EXPECT_EQ(prefs.getInt("COINS"), 42);
    EXPECT_EQ(prefs.entries().size(), written.size());
    prefs.setString("PLAYER_STATE", "4;1");
    EXPECT_EQ(prefs.getString("PLAYER_STATE"), "4;1");
}
