/*
 * Checks that SqlitePreferences falls back to memory when the system cannot even look at its path.
 * One test walks a table of places with names too long or a folder closed to the user, given
 * directly or through XDG_DATA_HOME. Each case sets up the folder, the environment and the user in
 * that order, then opens the store and checks its values, its problem() and the single line it
 * logs.
 */
#include "platform/prefs/SqlitePreferences.hpp"

#include "ScopedEnv.hpp"
#include "UnprivilegedUser.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using ::testing::HasSubstr;
using testsupport::CapturedLog;
using testsupport::TempDir;
using Entries = std::vector<std::pair<std::string, std::string>>;

namespace {

/// A folder name longer than any file system takes.
const std::string LONG_NAME(300, 'n');

/// Twenty names of 250 characters: past the longest path the system takes.
std::string longPath() {
    // Each name stays below the usual limit of 255, so it is the total, 20 x 251 = 5020
    // characters, that exceeds Linux's 4096.
    std::string path;
    for (int i = 0; i < 20; ++i)
        path += std::string(250, 'd') + "/";
    return path;
}

/// A folder nobody but root may enter, opened again when it goes so that it can be removed.
class ClosedFolder {
public:
    explicit ClosedFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
        std::filesystem::create_directory(m_folder);
        std::filesystem::permissions(m_folder, std::filesystem::perms::none);
    }
    ~ClosedFolder() {
        // The overload with an error code does not throw for a failed change, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

private:
    std::filesystem::path m_folder;
};

} // namespace

TEST(PreferencesAtAPathThatCannotBeExamined, PlaysOnWithTheValuesInMemoryAndSaysSoOnce) {
    struct Case {
        const char* what;
        std::string place;  ///< under the temp folder
        bool viaDataHome;   ///< `place` is $XDG_DATA_HOME rather than the store's path
        bool needsNoRights; ///< run as the unprivileged user, for whom the folder is closed
        const char* why;
    };
    const Case cases[] = {
        {"a folder name longer than allowed", LONG_NAME + "/prefs.db", false, false, "File name too long"},
        {"a path longer than allowed", longPath() + "prefs.db", false, false, "File name too long"},
        {"a folder without permission", "closed/prefs.db", false, true, "Permission denied"},
        {"XDG_DATA_HOME with a name too long", LONG_NAME, true, false, "File name too long"},
        {"XDG_DATA_HOME in a folder without permission", "closed/data", true, true, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Declared after dir, so it is opened again before the temp folder is removed.
        ClosedFolder closed(dir / "closed");
        std::optional<ScopedEnv> dataHome;
        if (c.viaDataHome) dataHome.emplace("XDG_DATA_HOME", (dir / c.place).c_str());
        // defaultPath() is asked after the variable is set, so that it can take it into account.
        const std::filesystem::path file = c.viaDataHome ? SqlitePreferences::defaultPath() : dir / c.place;
        std::optional<UnprivilegedUser> user;
        // Rights are dropped after the closed folder is made. As user is declared last of these,
        // they come back before closed and dir clean up.
        if (c.needsNoRights && !user.emplace().active()) GTEST_SKIP() << user->whyNot();

        CapturedLog log;
        SqlitePreferences prefs(file);
        EXPECT_FALSE(prefs.persistent());
        EXPECT_EQ(prefs.problem(), "Progress will not be saved: prefs.db cannot be used");
        prefs.setInt("COINS", 7);
        prefs.setString("PLAYER_STATE", "2;1");
        EXPECT_EQ(prefs.getInt("COINS"), 7);
        EXPECT_EQ(prefs.entries(), (Entries{{"COINS", "7"}, {"PLAYER_STATE", "2;1"}}));
        EXPECT_TRUE(prefs.hasKey("COINS"));
        // One line in all: the two sets above must not repeat the complaint.
        ASSERT_EQ(log.lines().size(), 1u) << log.text();
        EXPECT_THAT(log.lines()[0], HasSubstr(file.string() + " cannot be examined (" + c.why + ")"));
        EXPECT_THAT(log.lines()[0], HasSubstr("in memory for this run only"));
    }
}
