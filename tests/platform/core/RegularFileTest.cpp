/*
 * Tests whole-file reading and writing with a reason text for each failure. A read returns an
 * object that converts to true on success and hands over its text, or else holds the reason and an
 * empty text. The cases use temporary folders as well as special files of a Linux system, such as
 * those under /proc and /dev.
 */
#include "platform/core/RegularFile.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(RegularFile, ReadsAWholeFileByItsNameOrThroughALink) {
    testsupport::TempDir dir;
    // The length is given because the literal holds a zero byte, at which a plain string
    // constructor would stop: 9 + 1 + 1 + 9 = 20 bytes.
    std::string bytes("line one\n\0\xff line two", 20);
    testsupport::writeFile(dir / "track.txt", bytes);
    std::filesystem::create_symlink(dir / "track.txt", dir / "link.txt");
    for (const char* name : {"track.txt", "link.txt"}) {
        RegularFile file = RegularFile::read(dir / name);
        ASSERT_TRUE(file) << file.reason();
        EXPECT_EQ(file.reason(), "");
        EXPECT_EQ(file.takeText(), bytes) << name;
    }
}

TEST(RegularFile, RefusesFoldersDevicesAndPipesWithoutOpeningThem) {
    testsupport::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The target is never created, so the link itself exists but leads nowhere, and counts as not
    // found.
    std::filesystem::create_symlink(dir / "gone", dir / "dangling");
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    // Opening the pipe would wait for a writer that never comes: the test would hang.
    for (const Case& c : {Case{dir / "absent.tmx", "not found"}, Case{dir / "dangling", "not found"},
                          Case{dir.path(), "is a folder"}, Case{"/dev/zero", "is a device"},
                          Case{dir / "pipe", "is a named pipe"}}) {
        RegularFile file = RegularFile::read(c.path);
        EXPECT_FALSE(file) << c.path;
        EXPECT_EQ(file.reason(), c.reason) << c.path;
        EXPECT_EQ(file.takeText(), "") << c.path;
    }
}

TEST(RegularFile, RefusesAFileLargerThanTheLimit) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "ten", "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9.
    EXPECT_TRUE(RegularFile::read(dir / "ten", 10));
    RegularFile over = RegularFile::read(dir / "ten", 9);
    EXPECT_FALSE(over);
    EXPECT_EQ(over.reason(), "is larger than 9 bytes");
    // A sparse file is as large as it says without 64 MiB being written.
    testsupport::writeFile(dir / "huge.tmx", "");
    // One byte over the default limit. The reason names the limit in MiB here, but in bytes for
    // the small limit above.
    std::filesystem::resize_file(dir / "huge.tmx", RegularFile::DEFAULT_SIZE_LIMIT + 1);
    EXPECT_EQ(RegularFile::read(dir / "huge.tmx").reason(), "is larger than 64 MiB");
    std::filesystem::resize_file(dir / "huge.tmx", RegularFile::DEFAULT_SIZE_LIMIT);
    EXPECT_TRUE(RegularFile::read(dir / "huge.tmx"));
}

TEST(RegularFile, AFileThatGivesNoSizeIsStillReadOnlyUpToTheLimit) {
    // Files under /proc report a size of 0 and hold more.
    RegularFile status = RegularFile::read("/proc/self/status");
    ASSERT_TRUE(status) << status.reason();
    EXPECT_NE(status.takeText().find("Name:"), std::string::npos);
    // The reported size of 0 would pass any limit, so the refusal has to come from the bytes
    // actually read.
    EXPECT_EQ(RegularFile::read("/proc/self/status", 16).reason(), "is larger than 16 bytes");
}

} // namespace

// Writes to /dev/full fail as if the disk had no space left, although opening it works. The second
// path fails earlier, because its folder does not exist. Both reasons end with the system's own
// error text.
TEST(RegularFile, AWriteThatCannotReachTheDiskIsReportedWithItsReason) {
    EXPECT_EQ(RegularFile::write("/dev/full", std::string(100000, 'x')),
              "cannot be written (No space left on device)");
    EXPECT_EQ(RegularFile::write("/no/such/folder/file", "x"),
              "cannot be written (No such file or directory)");
}
