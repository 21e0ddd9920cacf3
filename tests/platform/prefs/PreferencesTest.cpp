/*
 * Tests a key-value store kept in an SQLite file, from plain reads and writes through unusable
 * files and a held write lock to child processes that are killed or write at the same time. Each
 * test works in a temporary folder of its own. Where saving matters, a second store opens the same
 * file, because the writing store may answer from values it keeps in memory. Child processes
 * report through a pipe or their exit status, since a failed expectation inside them would not
 * reach the parent.
 */
#include "platform/prefs/SqlitePreferences.hpp"

#include "ScopedEnv.hpp"
#include "StoreFolder.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ::testing::HasSubstr;
using testsupport::CapturedLog;
using testsupport::TempDir;

TEST(Preferences, FreshStoreReadsZeroAndEmptyOrTheGivenFallback) {
    TempDir dir;
    SqlitePreferences prefs(dir / "prefs.db");
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("COINS"), 0);
    EXPECT_EQ(prefs.getInt("COINS", 7), 7);
    EXPECT_EQ(prefs.getString("PLAYER_STATE"), "");
    EXPECT_EQ(prefs.getString("PLAYER_STATE", "x"), "x");
    // Asked after the reads above, so it also shows that reading a missing key with a fallback
    // does not create it.
    EXPECT_FALSE(prefs.hasKey("COINS"));
    EXPECT_TRUE(prefs.entries().empty());
}

TEST(Preferences, ValuesSurviveReopeningTheFile) {
    TempDir dir;
    {
        // The inner scope destroys this store before the file is opened again, so the values
        // checked below have to come from disk.
        SqlitePreferences prefs(dir / "prefs.db");
        prefs.setInt("COINS", 41);
        prefs.setInt("COINS", 42);
        // The lowest 32-bit int is written as a subtraction because 2147483648 does not fit an
        // int, so putting a minus before it would give a wider type.
        prefs.setInt("LOW", -2147483647 - 1);
        prefs.setString("PLAYER_STATE", "3;12");
        // Quotes, a semicolon, an SQL comment mark and a two-byte UTF-8 letter would break a
        // statement made by joining text, so an exact read back shows that the value is handled as
        // data.
        prefs.setString("QUOTED", "it's \"odd\"; DROP TABLE prefs; -- \xc3\xa9");
    }
    SqlitePreferences prefs(dir / "prefs.db");
    EXPECT_EQ(prefs.getInt("COINS"), 42);
    EXPECT_EQ(prefs.getInt("LOW"), -2147483647 - 1);
    EXPECT_EQ(prefs.getString("PLAYER_STATE"), "3;12");
    EXPECT_EQ(prefs.getString("QUOTED"), "it's \"odd\"; DROP TABLE prefs; -- \xc3\xa9");
}

TEST(Preferences, AKeyHoldsOneKindAndTheOtherKindReadsAsMissing) {
    TempDir dir;
    SqlitePreferences prefs(dir / "prefs.db");
    prefs.setString("K", "12");
    // The text "12" could be converted to a number, yet the fallback 5 comes back: the kind last
    // written decides, not what the text looks like.
    EXPECT_EQ(prefs.getInt("K", 5), 5);
    EXPECT_EQ(prefs.getString("K"), "12");
    // Writing the other kind replaces the value under the same key instead of adding a second one
    // beside it.
    prefs.setInt("K", 9);
    EXPECT_EQ(prefs.getString("K", "none"), "none");
    EXPECT_EQ(prefs.getInt("K"), 9);
    EXPECT_TRUE(prefs.hasKey("K"));
}

TEST(Preferences, EntriesListEveryKeySortedWithItsValueAsText) {
    TempDir dir;
    SqlitePreferences prefs(dir / "prefs.db");
    // The keys go in as STARS7, PLAYER_STATE, COINS, so a list in order of insertion would fail
    // the comparison.
    prefs.setInt("STARS7", 3);
    prefs.setString("PLAYER_STATE", "2;7");
    prefs.setInt("COINS", 120);
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(prefs.entries(), (Entries{{"COINS", "120"}, {"PLAYER_STATE", "2;7"}, {"STARS7", "3"}}));
}

TEST(Preferences, OpeningCreatesTheMissingFolder) {
    TempDir dir;
    SqlitePreferences prefs(dir / "a" / "b" / "prefs.db");
    prefs.setInt("COINS", 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "a" / "b" / "prefs.db"));
}

TEST(Preferences, DefaultPathFollowsTheXdgDataHomeRule) {
    // A relative data folder is treated like an unset one (null here): both lead to .local/share
    // under HOME. Only an absolute path is taken as given.
    struct Case {
        const char* dataHome;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/hopland/prefs.db"},
        {"relative/xdg", "/home/player/.local/share/hopland/prefs.db"},
        {nullptr, "/home/player/.local/share/hopland/prefs.db"},
    };
    // HOME is fixed as well, so the expected paths do not depend on who runs the tests.
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(SqlitePreferences::defaultPath(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    }
}

TEST(Preferences, GarbageFileIsMovedAsideAndAFreshStoreIsUsed) {
    TempDir dir;
    std::string garbage(4096, '\0');
    // A fixed seed makes the same bytes in each run. They lack the text that SQLite expects at the
    // start of a database, which leads to the message checked below.
    std::mt19937 bytes(7);
    for (char& c : garbage)
        c = static_cast<char>(bytes());
    testsupport::writeFile(dir / "prefs.db", garbage);

    CapturedLog log;
    SqlitePreferences prefs(dir / "prefs.db");
    prefs.setInt("COINS", 5);

    // The replacement is a real file and not the in-memory fallback, so the store still counts as
    // persistent.
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("COINS"), 5);
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    const std::string& line = log.lines()[0];
    EXPECT_THAT(line, HasSubstr((dir / "prefs.db").string()));
    EXPECT_THAT(line, HasSubstr("file is not a database"));
    EXPECT_THAT(line, HasSubstr("started a fresh store"));

    std::vector<std::filesystem::path> aside = movedAsideIn(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(aside[0].filename().string(),
                ::testing::MatchesRegex("prefs\\.db\\.corrupt-[0-9]{8}-[0-9]{6}"));
    EXPECT_THAT(line, HasSubstr(aside[0].string()));
    // The file set aside must keep its bytes unchanged, so that replacing the store destroys
    // nothing.
    EXPECT_EQ(testsupport::readFile(aside[0]), garbage);
}

TEST(Preferences, DamagedPagesFailTheCheckAndAreMovedAside) {
    TempDir dir;
    {
        SqlitePreferences prefs(dir / "prefs.db");
        // 400 values of 100 characters come to at least 40,000 bytes, which spreads them over far
        // more than three pages of 4096 bytes.
        for (int i = 0; i < 400; ++i)
            prefs.setString("KEY" + std::to_string(i), std::string(100, 'x'));
    }
    std::string file = testsupport::readFile(dir / "prefs.db");
    // The damage starts at offset 4196, inside the second page, and hits every seventh byte from
    // there. A file of one page would stay whole and the test would prove nothing.
    ASSERT_GT(file.size(), 3 * 4096u);
    // Keep the header page intact so that only the check can tell.
    for (size_t i = 4096 + 100; i < file.size(); i += 7)
        file[i] = static_cast<char>(i * 31);
    testsupport::writeFile(dir / "prefs.db", file);

    CapturedLog log;
    SqlitePreferences prefs(dir / "prefs.db");
    // KEY1 held 100 characters in the damaged file, so an empty answer shows that a fresh store is
    // in use.
    EXPECT_EQ(prefs.getString("KEY1"), "");
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_THAT(log.lines()[0], HasSubstr((dir / "prefs.db").string() + " is not a usable store"));
    EXPECT_THAT(log.lines()[0], HasSubstr("moved it to"));
}

TEST(Preferences, AnUnusableLocationKeepsValuesInMemoryForTheRun) {
    TempDir dir;
    // A folder in the file's place cannot be opened as a database even by root, so this works
    // whatever rights the tests run with.
    std::filesystem::create_directory(dir / "prefs.db");
    CapturedLog log;
    SqlitePreferences prefs(dir / "prefs.db");
    prefs.setInt("COINS", 3);
    EXPECT_FALSE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("COINS"), 3);
    // Unlike a corrupt file, the folder must stay where it is.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.db"));
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_THAT(log.lines()[0], HasSubstr((dir / "prefs.db").string()));
    EXPECT_THAT(log.lines()[0], HasSubstr("in memory for this run only"));
    EXPECT_EQ(prefs.problem(), "Progress will not be saved: prefs.db cannot be used");
}

namespace {

/// Another running copy of the game in the middle of a commit: holds the store's write lock until
/// released.
class LockHolder {
public:
    // Uses a connection of its own because SQLite's locks work between connections. BEGIN
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would take it only at the first
    // write. Create it while nobody else is writing: no wait for a busy lock is set here.
    explicit LockHolder(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &m_db);
        sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~LockHolder() {
        release();
        sqlite3_close(m_db);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    void release() {
        // Autocommit is off only while a transaction is open, so a second call, such as the
        // destructor's after an explicit release, does nothing.
        if (!sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* m_db = nullptr;
};

/// Short enough that a test is not slowed by waiting for a lock it holds on purpose.
constexpr std::chrono::milliseconds SHORT_LOCK_WAIT{20};

using Entries = std::vector<std::pair<std::string, std::string>>;

} // namespace

TEST(Preferences, AWriteThatCannotGetTheLockIsKeptAndSavedWithTheNextWrite) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    SqlitePreferences prefs(file, SHORT_LOCK_WAIT);
    // Committed before the lock is taken, so the file holds 1 while the 2 written below exists
    // only in memory.
    prefs.setInt("COINS", 1);
    CapturedLog log;
    {
        LockHolder otherCopy(file);
        // Each of these writes gives up after 20 ms, logs one line and keeps its value. The reads
        // that follow must return the kept value and not the older one on disk.
        prefs.setInt("COINS", 2);
        prefs.setString("PLAYER_STATE", "2;5");
        EXPECT_EQ(prefs.getInt("COINS"), 2);
        EXPECT_EQ(prefs.getString("PLAYER_STATE"), "2;5");
        EXPECT_EQ(prefs.problem(), "Progress is not saved yet: prefs.db cannot be written");
        ASSERT_EQ(log.lines().size(), 2u) << log.text();
        EXPECT_EQ(log.lines()[0],
                  "preferences: " + file.string() + ": cannot save COINS: database is locked");
        EXPECT_EQ(log.lines()[1],
                  "preferences: " + file.string() + ": cannot save PLAYER_STATE: database is locked");
    }
    // The lock is free again, so this write takes the kept ones with it: COINS, PLAYER_STATE and
    // STARS1 itself make the 3 values named in the log.
    prefs.setInt("STARS1", 3);
    EXPECT_EQ(prefs.problem(), "");
    EXPECT_THAT(log.lines().back(), HasSubstr("saved the 3 values kept in memory"));
    SqlitePreferences reader(file);
    EXPECT_EQ(reader.entries(), (Entries{{"COINS", "2"}, {"PLAYER_STATE", "2;5"}, {"STARS1", "3"}}));
}

TEST(Preferences, ClosingWaitsForTheLockToSaveWhatWasKept) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    // Held by pointer so that the test can destroy the store at a chosen moment, while the lock is
    // still taken.
    auto prefs = std::make_unique<SqlitePreferences>(file, SHORT_LOCK_WAIT);
    prefs->setInt("COINS", 1);
    LockHolder otherCopy(file);
    CapturedLog log;
    prefs->setInt("COINS", 2);
    std::thread otherCopyCommits([&] {
        // The lock stays for 200 ms, ten times the 20 ms an ordinary write waits here, so closing
        // has to be more patient than a write to save the 2.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        otherCopy.release();
    });
    prefs.reset();
    // The store may finish closing as soon as the commit is through, while the thread is still
    // inside release(). Joining keeps the lock holder alive until that call has returned.
    otherCopyCommits.join();
    EXPECT_THAT(log.lines().back(), HasSubstr("saved the 1 value kept in memory"));
    SqlitePreferences reader(file);
    EXPECT_EQ(reader.getInt("COINS"), 2);
}

namespace {

/// Runs `work` in a child process whose standard error is silenced; the child never returns.
template <class Work> pid_t runChild(Work work) {
    pid_t pid = fork();
    if (pid == 0) {
        Log::setQuiet(true);
        work();
        // Leaving with _exit skips exit handlers, buffered output copied from the parent and the
        // destructors of the parent's locals. A normal return would go on running the test in the
        // child and remove the shared temp folder.
        _exit(0);
    }
    return pid;
}

/// The child's loop: writes one key per step and reports each committed step on `report`; reports
/// -1 and stops when a write was logged as failed.
void writeUntilKilled(const std::filesystem::path& file, int round, int report) {
    bool failed = false;
    // Set before the store is opened, so that a line logged while opening counts as a failure too.
    Log::setSink([&](std::string_view) { failed = true; });
    SqlitePreferences prefs(file);
    for (int step = 0;; ++step) {
        // The value follows from the key, so the parent can check each step without being told
        // what was written.
        prefs.setInt("R" + std::to_string(round) + "-" + std::to_string(step), step * 7);
        prefs.setString("LATEST" + std::to_string(round), std::to_string(step));
        int message = failed ? -1 : step;
        // The step is reported only after both writes have returned, so a reported step must be
        // found on disk. An int is small enough for a pipe to take whole or not at all.
        if (write(report, &message, sizeof message) != sizeof message || failed) return;
    }
}

/// Reads reported steps until `wanted` arrived or the pipe closed; the last step read, or -1.
int readReports(int report, int wanted, bool& sawFailure) {
    int last = -1;
    for (int got = 0; got < wanted; ++got) {
        int step = 0;
        // A short read means that each write end is closed, which happens once the child is dead
        // and the parent has closed its own.
        if (read(report, &step, sizeof step) != sizeof step) break;
        if (step < 0) sawFailure = true;
        last = std::max(last, step);
    }
    return last;
}

} // namespace

TEST(Preferences, EveryCommittedValueSurvivesTheWriterBeingKilled) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    std::mt19937 random(20261223);
    const int rounds = 100;
    std::vector<int> lastReported(rounds, -1);
    bool sawFailure = false;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = runChild([&] { writeUntilKilled(file, round, fds[1]); });
        // The parent's copy of the write end must go, or the second readReports would wait forever
        // after the child's death.
        close(fds[1]);
        // Waits for 1 to 100 steps, so that the kill comes at a different age of the file in each
        // round. The extra delay of under 3 ms then lets it fall at any point within a write.
        lastReported[round] = readReports(fds[0], 1 + random() % 100, sawFailure);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        // Once the child is reaped, its file locks are gone too and the next round can open the
        // store.
        waitpid(child, nullptr, 0);
        // Collects the steps that were reported between the first reading and the kill. The count
        // is only an upper limit: the closed pipe ends the loop.
        lastReported[round] = std::max(lastReported[round], readReports(fds[0], 1 << 20, sawFailure));
        close(fds[0]);
    }

    CapturedLog log;
    SqlitePreferences prefs(file);
    EXPECT_FALSE(sawFailure);
    // Silence means that the file opened as a sound store after 100 kills, without being moved
    // aside.
    EXPECT_EQ(log.text(), "");
    for (int round = 0; round < rounds; ++round) {
        ASSERT_GE(lastReported[round], 0) << "round " << round;
        // Step 0 stores 0, which is also what a missing key reads as by default. The fallback of
        // -1 tells the two apart.
        for (int step = 0; step <= lastReported[round]; ++step)
            ASSERT_EQ(prefs.getInt("R" + std::to_string(round) + "-" + std::to_string(step), -1), step * 7)
                << "round " << round << " step " << step;
        // The child may have committed one more step than it managed to report.
        int latest = std::stoi(prefs.getString("LATEST" + std::to_string(round), "-1"));
        EXPECT_GE(latest, lastReported[round]);
        EXPECT_LE(latest, lastReported[round] + 1);
    }
}

TEST(Preferences, TwoRunningCopiesWritingAtOnceLoseNothing) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    const int writes = 150;
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        children.push_back(runChild([&] {
            SqlitePreferences prefs(file);
            for (int i = 0; i < writes; ++i) {
                prefs.setInt("C" + std::to_string(copy) + "-" + std::to_string(i), i);
                prefs.setInt("SHARED", copy * 1000 + i);
                // Reads its own key back at once. Exit status 2 tells the parent that a write was
                // not visible to the copy that made it.
                if (prefs.getInt("C" + std::to_string(copy) + "-" + std::to_string(i), -1) != i) _exit(2);
            }
        }));
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    CapturedLog log;
    SqlitePreferences prefs(file);
    EXPECT_EQ(log.text(), "");
    // 150 keys from each of the two copies and the one shared key make 301.
    EXPECT_EQ(prefs.entries().size(), 2u * writes + 1);
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < writes; ++i)
            EXPECT_EQ(prefs.getInt("C" + std::to_string(copy) + "-" + std::to_string(i), -1), i);
    // Each copy writes SHARED with rising values, so whichever commits last leaves its final one:
    // 149 from copy 0 or 1149 from copy 1.
    EXPECT_THAT(prefs.getInt("SHARED"), ::testing::AnyOf(writes - 1, 1000 + writes - 1));
}

TEST(Preferences, FourRunningCopiesWritingAtOnceLoseNothingThoughTheLockIsOftenTaken) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    const int copies = 4;
    const int writes = 200;
    // So short that a copy often gives up waiting for another's commit and keeps its write for later.
    const std::chrono::milliseconds lockWait{1};
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        children.push_back(runChild([&] {
            int kept = 0;
            // The comparison adds 1 for a line about a write that was kept and 0 for other lines.
            Log::setSink([&](std::string_view line) { kept += line.find("cannot save") != line.npos; });
            {
                // The inner scope closes the store before the count is sent, so that writes still
                // kept are saved and lines logged on closing are counted.
                SqlitePreferences prefs(file, lockWait);
                for (int i = 0; i < writes; ++i) {
                    std::string key = "C" + std::to_string(copy) + "-" + std::to_string(i);
                    prefs.setInt(key, i);
                    prefs.setString("LAST" + std::to_string(copy), std::to_string(i));
                    if (prefs.getInt(key, -1) != i) _exit(2);
                }
            }
            if (write(fds[1], &kept, sizeof kept) != sizeof kept) _exit(3);
        }));
    }
    close(fds[1]);
    // The children can be waited for before the pipe is read, because four ints fit its buffer and
    // no child blocks on writing.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    int keptInAll = 0;
    for (int kept = 0; read(fds[0], &kept, sizeof kept) == sizeof kept;)
        keptInAll += kept;
    close(fds[0]);
    // Recorded and not checked, since how often a copy misses the lock depends on timing.
    RecordProperty("writesKeptForLater", keptInAll);

    CapturedLog log;
    SqlitePreferences prefs(file);
    EXPECT_EQ(log.text(), "");
    // 4 copies with 200 keys each and one LAST key each make 804.
    EXPECT_EQ(prefs.entries().size(), static_cast<size_t>(copies * writes + copies));
    for (int copy = 0; copy < copies; ++copy) {
        // LAST is overwritten in every step, so 199 also shows that no older kept value was saved
        // over a newer one.
        EXPECT_EQ(prefs.getString("LAST" + std::to_string(copy)), std::to_string(writes - 1));
        for (int i = 0; i < writes; ++i)
            ASSERT_EQ(prefs.getInt("C" + std::to_string(copy) + "-" + std::to_string(i), -1), i)
                << "copy " << copy << " write " << i;
    }
}
