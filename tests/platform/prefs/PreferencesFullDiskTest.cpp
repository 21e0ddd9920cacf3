#include "platform/prefs/SqlitePreferences.hpp"

#include "FullDiskVfs.hpp"
#include "ScratchMount.hpp"
#include "StoreFolder.hpp"
#include "support/CapturedLog.hpp"
#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using testsupport::CapturedLog;
using testsupport::TempDir;
using Entries = std::vector<std::pair<std::string, std::string>>;

namespace {

/// Room for the store and a little more; the filler takes the rest.
constexpr std::size_t SMALL_FILE_SYSTEM_BYTES = 512 * 1024;

/// A disk under the store's folder that can be filled up and given room again.
class Disk {
public:
    virtual ~Disk() = default;
    /// "" when the disk is ready, else why the test cannot run here.
    virtual std::string whyNot() const { return {}; }
    virtual void fill() = 0;
    virtual void makeRoom() = 0;
};

/// A real file system, filled by a file that takes every free byte.
class SmallFileSystem final : public Disk {
public:
    // Mounts over the folder at once, so it must run before the store is created there. The filler
    // is just a path until fill() writes it.
    explicit SmallFileSystem(const std::filesystem::path& folder)
        : m_mount(folder, SMALL_FILE_SYSTEM_BYTES), m_filler(folder / "filler") {}
    std::string whyNot() const override {
        return m_mount.mounted() ? "" : "cannot mount a small file system here (" + m_mount.whyNot() + ")";
    }
    void fill() override { m_mount.fill(m_filler); }
    void makeRoom() override { std::filesystem::remove(m_filler); }

private:
    ScratchMount m_mount;
    std::filesystem::path m_filler;
};

/// The system's disk behind a VFS that refuses writes on command.
class RefusingVfs final : public Disk {
public:
    void fill() override { m_vfs.fill(); }
    void makeRoom() override { m_vfs.makeRoom(); }

private:
    // Becomes SQLite's default VFS on construction, so this object has to exist before a store is
    // opened and outlive it.
    FullDiskVfs m_vfs;
};

struct DiskKind {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    std::unique_ptr<Disk> (*make)(const std::filesystem::path& folder);
};

// GoogleTest prints the parameter with this instead of showing the bytes of its two pointers.
void PrintTo(const DiskKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferencesOnAFullDisk : public ::testing::TestWithParam<DiskKind> {
protected:
    void SetUp() override {
        disk = GetParam().make(dir.path());
        // A skip in SetUp also keeps the test body from running.
        if (!disk->whyNot().empty()) GTEST_SKIP() << disk->whyNot();
    }
    /// The store of a player who has played: coins and a power level.
    void playedStore() {
        // Closed on return, so both values are in the store before the disk is filled.
        SqlitePreferences prefs(file);
        prefs.setInt("COINS", 120);
        prefs.setString("PLAYER_STATE", "3;12");
    }

    // Members go in reverse order, so the disk is released before the folder under it is removed.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    std::unique_ptr<Disk> disk;
};

} // namespace

TEST_P(PreferencesOnAFullDisk, AValidStoreIsReadNeverMovedAsideAndSavedOnceThereIsRoom) {
    playedStore();
    disk->fill();
    {
        // Starts before the store is opened, as the first expected line is logged by the opening
        // itself.
        CapturedLog log;
        SqlitePreferences prefs(file);
        EXPECT_EQ(prefs.getInt("COINS"), 120);
        EXPECT_EQ(prefs.getString("PLAYER_STATE"), "3;12");
        // A full disk counts as a passing trouble: the store stays persistent and the problem
        // reads "not saved yet".
        EXPECT_TRUE(prefs.persistent());
        EXPECT_EQ(prefs.problem(), "Progress is not saved yet: prefs.db cannot be written");
        prefs.setInt("COINS", 125);
        EXPECT_EQ(prefs.getInt("COINS"), 125);
        ASSERT_EQ(log.lines().size(), 2u) << log.text();
        EXPECT_THAT(log.lines()[0], HasSubstr(file.string() + " cannot be written now ("));
        EXPECT_THAT(log.lines()[0], HasSubstr("playing with its values"));
        EXPECT_THAT(log.lines()[1], StartsWith("preferences: " + file.string() + ": cannot save COINS: "));

        disk->makeRoom();
        // Setting another key is enough to save the waiting COINS as well; the reopened store
        // below shows 125 without a flush.
        prefs.setInt("STARS1", 3);
        EXPECT_EQ(prefs.problem(), "");
    }
    // The store is valid, so failing to write it must not get it set aside like a damaged one.
    EXPECT_THAT(movedAsideIn(dir.path()), IsEmpty());
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.entries(), (Entries{{"COINS", "125"}, {"PLAYER_STATE", "3;12"}, {"STARS1", "3"}}));
}

TEST_P(PreferencesOnAFullDisk, WritesRefusedDuringPlayWaitInMemoryForAFlushOrTheClose) {
    {
        SqlitePreferences prefs(file);
        // Written while there is room, so the store on disk holds 1 when the later values are
        // refused.
        prefs.setInt("COINS", 1);
        disk->fill();
        CapturedLog log;
        prefs.setInt("COINS", 2);
        prefs.setString("PLAYER_STATE", "2;5");
        EXPECT_EQ(prefs.getInt("COINS"), 2);
        EXPECT_EQ(prefs.entries(), (Entries{{"COINS", "2"}, {"PLAYER_STATE", "2;5"}}));
        EXPECT_EQ(prefs.problem(), "Progress is not saved yet: prefs.db cannot be written");
        // Reports failure while values are still waiting, and adds no line to the log: the two
        // below come from the two sets.
        EXPECT_FALSE(prefs.flush());
        ASSERT_EQ(log.lines().size(), 2u) << log.text();
        EXPECT_THAT(log.lines()[0], StartsWith("preferences: " + file.string() + ": cannot save COINS: "));
        EXPECT_THAT(log.lines()[1],
                    StartsWith("preferences: " + file.string() + ": cannot save PLAYER_STATE: "));

        disk->makeRoom();
        EXPECT_TRUE(prefs.flush());
        EXPECT_THAT(log.lines().back(), HasSubstr("saved the 2 values kept in memory"));
        EXPECT_EQ(prefs.problem(), "");

        // The value 3 is refused, then room returns with no set or flush after it. That leaves the
        // closing of the store as the one chance to save it.
        disk->fill();
        prefs.setInt("COINS", 3);
        disk->makeRoom();
    }
    SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.entries(), (Entries{{"COINS", "3"}, {"PLAYER_STATE", "2;5"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Disks, PreferencesOnAFullDisk,
    ::testing::Values(DiskKind{"SmallFileSystem",
                               [](const std::filesystem::path& folder) -> std::unique_ptr<Disk> {
                                   return std::make_unique<SmallFileSystem>(folder);
                               }},
                      DiskKind{"RefusingVfs",
                               [](const std::filesystem::path&) -> std::unique_ptr<Disk> {
                                   // The folder is not needed, as the VFS stands in front of any
                                   // file SQLite opens in this process.
                                   return std::make_unique<RefusingVfs>();
                               }}),
    [](const ::testing::TestParamInfo<DiskKind>& info) { return std::string(info.param.name); });

TEST(PreferencesOnAFullDisk, DumpPrefsListsAValidStoreAndMovesNothing) {
    TempDir dir;
    ScratchMount disk(dir.path(), SMALL_FILE_SYSTEM_BYTES);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (" << disk.whyNot() << ")";
    {
        SqlitePreferences prefs(dir / "prefs.db");
        prefs.setInt("COINS", 120);
        prefs.setString("PLAYER_STATE", "3;12");
    }
    disk.fill(dir / "filler");
    auto run = testsupport::runProgram("hopland", {"--dump-prefs", "--prefs", (dir / "prefs.db").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "# profile 1\nCOINS=120\nPLAYER_STATE=3;12\n");
    EXPECT_THAT(run.err, HasSubstr("cannot be written now"));
    EXPECT_THAT(movedAsideIn(dir.path()), IsEmpty());
}
