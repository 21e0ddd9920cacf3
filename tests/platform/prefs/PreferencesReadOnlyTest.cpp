/*
 * Checks that a valid store which refuses writes is still played with its values and is left
 * unchanged. A Refusal stands for one way of refusing: the file's permissions, the folder's, or a
 * read-only mount. The test writes a store, applies the refusal, opens the store again (as an
 * unprivileged user where permission bits are the means) and changes values. It then undoes the
 * refusal and reopens the store to see that the old values are still there.
 */
#include "platform/prefs/SqlitePreferences.hpp"

#include "ScratchMount.hpp"
#include "StoreFolder.hpp"
#include "UnprivilegedUser.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testsupport::CapturedLog;
using testsupport::TempDir;
using Entries = std::vector<std::pair<std::string, std::string>>;
namespace fs = std::filesystem;

namespace {

/// One way a valid store refuses writes. Root ignores permission bits, so the ways made of them
/// open the store as an unprivileged user; a read-only file system refuses root too.
class Refusal {
public:
    virtual ~Refusal() = default;
    /// "" when the refusal can be set up here, else why not.
    virtual std::string whyNot() const { return {}; }
    // Called once the store exists and is closed. undo() has to give back enough rights for the
    // store to be opened and the folder removed.
    virtual void apply(const fs::path& file) = 0;
    virtual void undo(const fs::path& file) = 0;
    virtual bool asUnprivilegedUser() const { return true; }
};

class FileWithoutWritePermission final : public Refusal {
public:
    void apply(const fs::path& file) override {
        // The folder is open to all, so the file's own mode is the one thing in the way.
        fs::permissions(file.parent_path(), fs::perms::all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    void undo(const fs::path& file) override {
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    }
};

/// The file itself may be written; its folder cannot take the WAL's companion files.
class FolderWithoutWritePermission final : public Refusal {
public:
    void apply(const fs::path& file) override {
        // 0777 without the execute bits is 0666: anyone may read and write the file.
        fs::permissions(file, fs::perms::all &
                                  ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
        // 0777 without the write bits is 0555: the folder can be entered and listed, but no file
        // can be created in it.
        fs::permissions(file.parent_path(),
                        fs::perms::all &
                            ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
    }
    void undo(const fs::path& file) override {
        fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    }
};

class ReadOnlyFileSystem final : public Refusal {
public:
    // Mounted writable, as the test has to create its store first; apply() makes it read-only
    // later.
    explicit ReadOnlyFileSystem(const fs::path& folder) : m_mount(folder, 512 * 1024) {}
    std::string whyNot() const override {
        return m_mount.mounted() ? "" : "cannot mount a small file system here (" + m_mount.whyNot() + ")";
    }
    void apply(const fs::path&) override { ASSERT_TRUE(m_mount.setReadOnly(true)); }
    void undo(const fs::path&) override { ASSERT_TRUE(m_mount.setReadOnly(false)); }
    // Keeps the test's own user, as the mount refuses writes whoever asks.
    bool asUnprivilegedUser() const override { return false; }

private:
    ScratchMount m_mount;
};

struct RefusalKind {
    const char* name;
    std::unique_ptr<Refusal> (*make)(const fs::path& folder);
};

void PrintTo(const RefusalKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferencesReadOnly : public ::testing::TestWithParam<RefusalKind> {
protected:
    void SetUp() override {
        // Comes before any store is written, because the read-only kind mounts a file system over
        // the folder.
        refusal = GetParam().make(dir.path());
        if (!refusal->whyNot().empty()) GTEST_SKIP() << refusal->whyNot();
    }

    // Declared before refusal so that it is destroyed after it: a mount is gone by the time the
    // folder is removed.
    TempDir dir;
    fs::path file = dir / "prefs.db";
    std::unique_ptr<Refusal> refusal;
};

} // namespace

TEST_P(PreferencesReadOnly, AValidStoreIsPlayedWithItsValuesAndLeftAsItWas) {
    {
        SqlitePreferences prefs(file);
        prefs.setInt("COINS", 120);
        prefs.setString("PLAYER_STATE", "3;12");
    }
    refusal->apply(file);
    {
        // Lives in this inner scope so that the rights are back before undo() changes permissions
        // below.
        std::optional<UnprivilegedUser> user;
        if (refusal->asUnprivilegedUser() && !user.emplace().active()) GTEST_SKIP() << user->whyNot();
        CapturedLog log;
        SqlitePreferences prefs(file);
        EXPECT_EQ(prefs.getInt("COINS"), 120);
        EXPECT_EQ(prefs.getString("PLAYER_STATE"), "3;12");
        // Unlike a full disk, a read-only store is given up for the whole run, so nothing is kept
        // waiting for a later save.
        EXPECT_FALSE(prefs.persistent());
        EXPECT_EQ(prefs.problem(), "Progress will not be saved: prefs.db is read-only");

        prefs.setInt("COINS", 130);
        prefs.setString("PLAYER_STATE", "1;0");
        prefs.setInt("STARS1", 2);
        EXPECT_EQ(prefs.getInt("COINS"), 130);
        // The new values hold for this run, both the changed keys and the added one, though none
        // reaches the file.
        EXPECT_EQ(prefs.entries(), (Entries{{"COINS", "130"}, {"PLAYER_STATE", "1;0"}, {"STARS1", "2"}}));
        EXPECT_FALSE(prefs.flush());
        // The three sets and the failed flush add nothing to the line logged at opening.
        ASSERT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_THAT(log.lines()[0], HasSubstr(file.string() + " is read-only"));
        EXPECT_THAT(log.lines()[0], HasSubstr("progress will not be saved"));
    }
    refusal->undo(file);
    EXPECT_THAT(movedAsideIn(dir.path()), IsEmpty());
    SqlitePreferences reopened(file);
    // The values from before the refusal: 130, "1;0" and STARS1 were in memory alone and went with
    // the store object.
    EXPECT_EQ(reopened.entries(), (Entries{{"COINS", "120"}, {"PLAYER_STATE", "3;12"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PreferencesReadOnly,
    ::testing::Values(RefusalKind{"FileWithoutWritePermission",
                                  [](const fs::path&) -> std::unique_ptr<Refusal> {
                                      return std::make_unique<FileWithoutWritePermission>();
                                  }},
                      RefusalKind{"FolderWithoutWritePermission",
                                  [](const fs::path&) -> std::unique_ptr<Refusal> {
                                      return std::make_unique<FolderWithoutWritePermission>();
                                  }},
                      RefusalKind{"ReadOnlyFileSystem",
                                  [](const fs::path& folder) -> std::unique_ptr<Refusal> {
                                      // The one kind that needs the folder when it is made; the
                                      // other two get their path in apply().
                                      return std::make_unique<ReadOnlyFileSystem>(folder);
                                  }}),
    [](const ::testing::TestParamInfo<RefusalKind>& info) { return std::string(info.param.name); });
