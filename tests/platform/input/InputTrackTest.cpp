#include "platform/input/InputTrack.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/FrontEnd.hpp"
#include "platform/input/TrackedFrontEnd.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include <sys/stat.h>

TEST(InputTrack, EventsOfAFrameApplyInFileOrder) {
    std::string error;
    // A # starts a comment, on its own line or after an event, and blank lines are skipped.
    // Several events may share a frame.
    auto track = InputTrack::parse("# hopland input v1\n"
                                   "3 down right   # start walking\n"
                                   "3 press 100 600 1\n"
                                   "\n"
                                   "5 up right\n"
                                   "5 down right\n",
                                   "t.txt", error);
    ASSERT_TRUE(track) << error;
    Input input;
    for (unsigned long long frame = 0; frame <= 5; ++frame) {
        // beginFrame must come before apply, because it clears the old edges and pointer events;
        // the other way round it would wipe what the track has just set.
        input.beginFrame();
        track->apply(frame, input);
        if (frame == 3) {
            EXPECT_TRUE(input.pressed(Key::Right));
            ASSERT_EQ(input.pointerEvents().size(), 1u);
            EXPECT_EQ(input.pointerEvents()[0].finger, 1);
            EXPECT_EQ(input.pointerEvents()[0].x, 100);
        }
    }
    // Released and pressed again in frame 5: held, with both edges seen.
    EXPECT_TRUE(input.held(Key::Right));
    EXPECT_TRUE(input.released(Key::Right));
    EXPECT_TRUE(input.pressed(Key::Right));
}

TEST(InputTrack, KeysAreNamedByTheirActionAndTracksOfTheDefaultKeysNamesStillRead) {
    std::string error;
    auto track = InputTrack::parse("# hopland input v1\n0 down space\n0 down z\n0 down down\n0 down escape\n"
                                   "1 down jump\n1 down run\n1 down squat\n1 down pause\n1 down confirm\n"
                                   "1 down back\n",
                                   "t.txt", error);
    ASSERT_TRUE(track) << error;
    std::vector<Key> keys;
    for (const InputTrack::Event& e : track->events())
        keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Space, Key::Z, Key::Down, Key::Escape, Key::Space, Key::Z,
                                      Key::Down, Key::Escape, Key::Return, Key::Back}));
    const std::string written = track->toText();
    EXPECT_EQ(written.rfind("# hopland input v2\n0 down jump\n0 down run\n0 down squat\n0 down pause\n", 0),
              0u)
        << written;
}

TEST(InputTrack, MistakesNameTheSourceAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 down hop\n", "t.txt:1: unknown key 'hop'"},
        {"# c\nx down z\n", "t.txt:2: expected a frame number"},
        {"-1 down z\n", "t.txt:1: frame numbers start at 0"},
        {"2 press 10 20\n", "t.txt:1: expected <x> <y> <finger> after 'press'"},
        {"2 hold z\n", "t.txt:1: unknown event 'hold'"},
        {"2 down z z\n", "t.txt:1: unexpected 'z' at the end of the line"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputTrack::parse(c.text, "t.txt", error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(InputTrack, TextRoundTrips) {
    std::string error;
    auto track = InputTrack::parse("0 down space\n4 drag 1215.3717 333.33334 0\n9 up space\n", "t", error);
    ASSERT_TRUE(track);
    // Every digit a float holds is kept, or a replayed drag lands a little off.
    EXPECT_NE(track->toText().find("4 drag 1215.3717 333.33334 0\n"), std::string::npos) << track->toText();
    // The text written by toText has to parse again and give the same text a second time.
    auto again = InputTrack::parse(track->toText(), "again", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->toText(), track->toText());
    EXPECT_EQ(again->lastFrame(), 9u);
}

TEST(InputTrack, ATrackFileIsReadWhole) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "track.txt", "# hopland input v1\n0 down space\n7 up space\n");
    std::string error;
    auto track = InputTrack::load((dir / "track.txt").string(), error);
    ASSERT_TRUE(track) << error;
    // The header line is a comment, so three lines give two events.
    EXPECT_EQ(track->events().size(), 2u);
    EXPECT_EQ(track->lastFrame(), 7u);
}

TEST(InputTrack, ATrackThatIsNotARegularFileIsRefusedByNameWithoutReadingIt) {
    testsupport::TempDir dir;
    // Opening a named pipe for reading normally blocks until a writer appears, and none does here.
    // /dev/zero never ends. The load must therefore find out the kind of file before reading, or
    // this test would hang.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string reason;
    };
    for (const Case& c :
         {Case{(dir / "absent.txt").string(), "not found"}, Case{dir.path().string(), "is a folder"},
          Case{"/dev/zero", "is a device"}, Case{(dir / "pipe").string(), "is a named pipe"}}) {
        std::string error;
        EXPECT_FALSE(InputTrack::load(c.path, error)) << c.path;
        EXPECT_EQ(error, c.path + ": input track " + c.reason);
    }
}

namespace {
/// Presses keys as a scripted player would: per frame, key edges in order.
class ScriptedKeys : public FrontEnd {
public:
    explicit ScriptedKeys(std::vector<std::vector<std::pair<Key, bool>>> frames)
        : m_frames(std::move(frames)) {}
    void pollEvents(Engine& engine) override {
        if (m_frame < m_frames.size())
            for (auto [key, down] : m_frames[m_frame])
                engine.input().setKey(key, down);
        ++m_frame;
    }
    void render(Engine&) override {}

private:
    std::vector<std::vector<std::pair<Key, bool>>> m_frames;
    std::size_t m_frame = 0;
};

/// Held, pressed and released of `key` after each frame of running `frontEnd`.
std::vector<std::array<bool, 3>> keyStates(FrontEnd& frontEnd, Key key, int frames) {
    Engine engine;
    engine.setFrontEnd(&frontEnd);
    std::vector<std::array<bool, 3>> states;
    for (int i = 0; i < frames; ++i) {
        engine.runFrame(1.0f / 60.0f);
        states.push_back(
            {engine.input().held(key), engine.input().pressed(key), engine.input().released(key)});
    }
    return states;
}
} // namespace

// A bot lets go of jump and presses it again within one frame; the track must replay that as a new
// press that stays held, not as a tap.
TEST(TrackedFrontEnd, ARecordedRunReplaysItsKeysFrameForFrame) {
    const std::vector<std::vector<std::pair<Key, bool>>> script = {
        {{Key::Space, true}},
        {},
        {{Key::Space, false}, {Key::Space, true}},
        {},
        {{Key::Right, true}, {Key::Right, false}, {Key::Space, false}},
        {}};
    ScriptedKeys player(script);
    TrackedFrontEnd recorder(player);
    recorder.record();
    const auto played = keyStates(recorder, Key::Space, 6);
    ScriptedKeys nobody({});
    TrackedFrontEnd replay(nobody);
    std::string error;
    auto track = InputTrack::parse(recorder.recorded().toText(), "recorded", error);
    ASSERT_TRUE(track) << error;
    replay.play(std::move(*track));
    EXPECT_EQ(keyStates(replay, Key::Space, 6), played);
    EXPECT_TRUE(played[2][0]) << "the re-press leaves jump held";
}
