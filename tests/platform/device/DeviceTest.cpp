/*
 * Exercises device settings and the opening of web and store addresses, on two implementations.
 * The headless device records what it would open, so the tests can compare its list and its log
 * with the input. The desktop device starts a launcher program, which is replaced here by a small
 * script that writes down its arguments. Because that script runs as a separate process, the tests
 * wait for its output file before reading it.
 */
#include "platform/device/DesktopDevice.hpp"
#include "platform/core/Engine.hpp"
#include "platform/device/HeadlessDevice.hpp"

#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

using ::testing::HasSubstr;
using testsupport::CapturedLog;
using testsupport::TempDir;
using namespace std::chrono_literals;

TEST(Device, StartsWithTheDesktopDefaults) {
    HeadlessDevice device;
    EXPECT_EQ(device.orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(device.applicationId(), "com.hopland.game");
    EXPECT_FALSE(device.keepAwake());
    EXPECT_FALSE(device.fullScreen());
    EXPECT_EQ(device.targetFrameRate(), -1);
    device.setKeepAwake(true);
    device.setFullScreen(true);
    device.setTargetFrameRate(60);
    EXPECT_TRUE(device.keepAwake());
    EXPECT_TRUE(device.fullScreen());
    EXPECT_EQ(device.targetFrameRate(), 60);
}

TEST(Device, TheApplicationIdentifierIsASetting) {
    // Only the identifier is named in the initialiser; the other settings keep their defaults.
    HeadlessDevice device(DeviceSettings{.applicationId = "org.example.other"});
    EXPECT_EQ(device.applicationId(), "org.example.other");
}

TEST(Device, TheBackKeyIsEscapeInTheFrameItGoesDown) {
    HeadlessDevice device;
    EXPECT_FALSE(device.backKeyPressed()) << "no engine, no key";
    Engine engine;
    // beginFrame clears the previous frame's key edges, so it has to come before setKey. The
    // second call further down ends the press while Escape is still held, which is why the back
    // key then reads false.
    engine.input().beginFrame();
    engine.input().setKey(Key::Escape, true);
    EXPECT_TRUE(device.backKeyPressed());
    engine.input().beginFrame();
    EXPECT_FALSE(device.backKeyPressed()) << "held, not pressed again";
}

TEST(Device, WebAddressesAreCheckedBeforeOpening) {
    struct Case {
        std::string url;
        bool accepted;
    };
    // The scheme is compared without regard to case, and a host must follow it. Spaces, line
    // breaks, bytes outside ASCII and an address of over 3000 characters are refused too.
    const Case cases[] = {
        {"http://example.org", true},
        {"https://example.org/path?q=1#top", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/x", false},
        {"mailto:someone@example.org", false},
        {"http://", false},
        {"https:///path", false},
        {"http://exa mple.org", false},
        {"http://example.org/\nforged line", false},
        {"http://example.org/\xc3\xa9", false},
        {"http://example.org/" + std::string(3000, 'a'), false},
        {"", false},
    };
    // A fresh device and log for each case keep the counts below from including earlier addresses.
    // Accepted and refused addresses both leave exactly one log line.
    for (const Case& c : cases) {
        HeadlessDevice device;
        CapturedLog log;
        EXPECT_EQ(device.openUrl(c.url), c.accepted) << c.url;
        ASSERT_EQ(log.lines().size(), 1u) << c.url;
        if (c.accepted) {
            EXPECT_EQ(device.opened(), std::vector<std::string>{c.url});
            EXPECT_EQ(log.lines()[0], "device: would open " + c.url);
        } else {
            EXPECT_TRUE(device.opened().empty()) << c.url;
            EXPECT_THAT(log.lines()[0], HasSubstr("only http and https addresses are opened")) << c.url;
            // One case contains a line break. It must not reach the log as it is, or one refusal
            // would read as two entries.
            EXPECT_THAT(log.lines()[0], ::testing::Not(HasSubstr("\n")));
        }
    }
}

TEST(Device, StorePagesOpenOnlyForPackageNames) {
    struct Case {
        const char* id;
        bool accepted;
    };
    // An identifier needs at least two parts joined by single dots. Each part starts with a letter
    // and goes on with letters, digits or underscores, so "com.Game_2.x" passes while "app" and
    // "org.1app" do not.
    const Case cases[] = {
        {"org.example.app", true},
        {"com.Game_2.x", true},
        {"app", false},
        {"", false},
        {"org..app", false},
        {".org.app", false},
        {"org.app.", false},
        {"1org.app", false},
        {"org.1app", false},
        {"org.ex-ample.app", false},
        {"org.example.app/../evil", false},
        {"org.example.app&x=1", false},
        {"org.exa mple.app", false},
    };
    for (const Case& c : cases) {
        HeadlessDevice device;
        CapturedLog log;
        EXPECT_EQ(device.openStorePage(c.id), c.accepted) << c.id;
        ASSERT_EQ(log.lines().size(), 1u) << c.id;
        if (c.accepted) {
            EXPECT_EQ(device.opened(),
                      std::vector<std::string>{std::string("https://play.google.com/store/apps/details?id=") +
                                               c.id});
        } else {
            EXPECT_TRUE(device.opened().empty()) << c.id;
            EXPECT_EQ(log.lines()[0], std::string("device: refused to open the store page for \"") + c.id +
                                          "\": not an application identifier such as org.example.app");
        }
    }
}

TEST(Device, HeadlessDeviceCanReportAnotherOrientation) {
    HeadlessDevice device;
    device.setOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(device.orientation(), ScreenOrientation::Portrait);
}

namespace {

/// A launcher that writes its argument count and arguments, one a line, to `args` beside itself.
std::filesystem::path recordingLauncher(const TempDir& dir) {
    auto script = dir / "launcher";
    // The script writes to args.tmp and then renames it. A reader that waits for args to appear
    // therefore finds it complete, not half written.
    testsupport::writeFile(script,
                           "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                           "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    // Without the execute permission the device could not start the script.
    chmod(script.c_str(), 0755);
    return script;
}

// Looks for the file up to 300 times, 10 ms apart, so about 3 s at most, and then reads it whether
// or not it has appeared.
std::string waitForFile(const std::filesystem::path& file) {
    for (int i = 0; i < 300 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(10ms);
    return testsupport::readFile(file);
}

} // namespace

TEST(DesktopDevice, PassesTheAddressAsOneArgumentWithoutAShell) {
    TempDir dir;
    DesktopDevice device({}, recordingLauncher(dir).string());
    // The address is full of characters that a shell would act on: separators, quotes, backquotes
    // and substitutions. If a shell took part, the touch command could create INJECTED, or the
    // address could be split.
    std::string url =
        "http://example.invalid/?q=a;b'c\"d`touch${IFS}" + (dir / "INJECTED").string() + "`&e|f$(id)";
    CapturedLog log;
    EXPECT_TRUE(device.openUrl(url));
    // The first line is the argument count, so "1" shows that the whole address arrived as a
    // single argument.
    EXPECT_EQ(waitForFile(dir / "args"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "INJECTED"));
    // Unlike the headless device, the desktop one logs nothing when the launcher starts.
    EXPECT_EQ(log.text(), "");
}

TEST(DesktopDevice, OpensTheStorePageAddressBuiltFromTheIdentifier) {
    TempDir dir;
    DesktopDevice device({.storePageAddress = "https://store.invalid/app/"}, recordingLauncher(dir).string());
    EXPECT_TRUE(device.openStorePage("org.example.app"));
    // The identifier is appended directly to the configured address, which therefore ends with its
    // own slash.
    EXPECT_EQ(waitForFile(dir / "args"), "1\nhttps://store.invalid/app/org.example.app\n");
}

TEST(DesktopDevice, AMissingLauncherIsLoggedAndReported) {
    DesktopDevice device({}, "/nonexistent/hopland-launcher");
    CapturedLog log;
    // A launcher that cannot be started has to be noticed within the call itself, since both the
    // false result and the log line are checked right after it.
    EXPECT_FALSE(device.openUrl("https://example.org/"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "device: cannot run /nonexistent/hopland-launcher to open https://example.org/: "
              "No such file or directory");
}
