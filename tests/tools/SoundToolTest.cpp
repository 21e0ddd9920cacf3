/*
 * Runs the sound generator script in temporary folders and inspects the WAV files it writes, then
 * inspects the audio already built into the assets folder. The script tests go through
 * runSoundTool, which returns the exit status and the captured text, and wavNames, which lists
 * what was written. The asset tests loop over the two name lists and decode files with readWav,
 * whose samples feed the peak, silence and loop checks. They generate nothing themselves, so the
 * assets must have been built before they run.
 */
#include "platform/audio/AudioFileLength.hpp"

#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// Every clip the music manager, the menu button and the object templates play.
const std::vector<std::string> kEffectClips = {
    "coin_clip",
    "enemy_stomp_clip",
    "jump_normal_clip",
    "jump_water_clip",
    "hit_block_clip",
    "destroy_block_clip",
    "mushroom_appear_clip",
    "player_growup_clip",
    "player_decrease_life_clip",
    "shot_clip",
    "enemy_dead_clip",
    "enter_pipe_clip",
    "ice_block_clip",
    "running_time_clip",
    "trampoline1_clip",
    "trampoline2_clip",
    "sliding_enemy_bounce_clip",
    "baloon_clip",
    "enemy_stone_clip",
    "explosion_clip",
    "falling_block_clip",
    "flying_fish_clip",
    "ghost_clip",
    "game_over_clip",
    "flag_down_clip",
    "level_clear_clip",
    "highscore_clip",
    "button_click",
    "diamond_clip",
    "cannon_ball_clip",
    "boss_jump_clip",
    "boss_fight_clip",
    "boss_ground_clip",
    "boss_swoop_clip",
};

// Kept apart from the clips because the two lists face different checks: clips must begin and end
// near silence, while tracks must join end to start. A name in either list must also exist as a
// built file and pass the format and peak checks.
const std::vector<std::string> kTracks = {
    "main_music", "castle_music", "underground_music", "water_music",  "clouds_music", "boss_music",
    "star_music", "menu_music",   "world2_music",      "world3_music", "world4_music",
};

constexpr int kFullScale = 32767;
constexpr int kPeakLimit = 29204;          // -1 dBFS
constexpr int kSilence = kFullScale / 100; // a step below this is no audible click

// The zero defaults double as the failure value, so a test that expects format 1 fails on a file
// that could not be parsed.
struct Wav {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Builds the number from the last byte down to the first, so the bytes 0x22 0x56 give 0x5622,
// which is 22050. The caller must keep at + count within the string, and count at most 4 to fit
// the result. The cast to unsigned char stops bytes of 0x80 and above from being sign-extended
// over the higher bits.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Reads a WAV file's format and 16-bit samples; an unreadable file gives format 0.
Wav readWav(const fs::path& path) {
    std::string bytes = testsupport::readFile(path);
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wav;
    // Walks the chunks by their declared sizes, so chunks other than the two wanted ones are
    // skipped wherever they stand.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::size_t size = littleEndian(bytes, at + 4, 4);
        std::size_t body = at + 8;
        // A chunk that claims more bytes than remain marks a cut-off file; fields already read are
        // dropped so that it counts as unreadable.
        if (body + size > bytes.size()) return Wav{};
        // The last field read ends at byte 16 of the chunk body, hence the minimum size.
        if (id == "fmt " && size >= 16) {
            wav.format = int(littleEndian(bytes, body, 2));
            wav.channels = int(littleEndian(bytes, body + 2, 2));
            wav.sampleRate = int(littleEndian(bytes, body + 4, 4));
            wav.bits = int(littleEndian(bytes, body + 14, 2));
        } else if (id == "data") {
            // Takes two bytes per sample whatever wav.bits says; an odd byte at the end is left
            // out.
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, i, 2)));
        }
        // RIFF chunks are padded to an even length, but the padding is not part of the size: a
        // 5-byte body moves on by 6. Without this, the next chunk id would be read one byte early.
        at = body + size + (size & 1);
    }
    return wav;
}

int peak(const Wav& wav) {
    int highest = 0;
    for (std::int16_t s : wav.samples)
        highest = std::max(highest, std::abs(int(s)));
    return highest;
}

struct ToolRun {
    int status = -1;
    std::string output;
};

// The arguments go to the shell as they are, so callers wrap paths with quoted(). The status is
// the raw result of std::system, whose encoding depends on the platform, so tests only compare it
// with zero.
ToolRun runSoundTool(const std::string& arguments, const TempDir& logDir) {
    fs::path tool = testsupport::sourceDir() / "tools" / "sound" / "hopland_sound.py";
    fs::path log = logDir / "tool.log";
    // The log redirect comes before 2>&1 so that error output lands in the same file and can be
    // searched by the tests.
    std::string command = "python3 '" + tool.string() + "' " + arguments + " > '" + log.string() + "' 2>&1";
    ToolRun run;
    run.status = std::system(command.c_str());
    run.output = testsupport::readFile(log);
    return run;
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Returns names without their extension, in a sorted set, so comparing two folders does not depend
// on directory order. The iterator throws if the folder does not exist, which is why callers first
// assert that the tool succeeded.
std::set<std::string> wavNames(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".wav") names.insert(entry.path().stem().string());
    return names;
}

fs::path builtAudio() {
    return testsupport::assetsDir() / "audio";
}

std::vector<std::string> allNames() {
    std::vector<std::string> names = kEffectClips;
    names.insert(names.end(), kTracks.begin(), kTracks.end());
    return names;
}

TEST(SoundTool, GivesTheSameBytesOnEveryRun) {
    TempDir first, second;
    ToolRun firstRun = runSoundTool("--out " + quoted(first / "audio"), first);
    ToolRun secondRun = runSoundTool("--out " + quoted(second / "audio"), second);
    ASSERT_EQ(firstRun.status, 0) << firstRun.output;
    ASSERT_EQ(secondRun.status, 0) << secondRun.output;
    std::set<std::string> names = wavNames(first / "audio");
    ASSERT_EQ(names, wavNames(second / "audio"));
    // Two empty folders would compare equal and the loop below would then check nothing.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_EQ(testsupport::readFile(first / "audio" / (name + ".wav")),
                  testsupport::readFile(second / "audio" / (name + ".wav")))
            << name;
}

TEST(SoundTool, ReportsThePeakLevelOfEveryFile) {
    TempDir dir;
    ToolRun run = runSoundTool("--report --out " + quoted(dir / "audio"), dir);
    ASSERT_EQ(run.status, 0) << run.output;
    // Only the heading and the file names are looked for; the level figures themselves are not
    // compared.
    EXPECT_THAT(run.output, HasSubstr("peak dBFS"));
    for (const std::string& name : wavNames(dir / "audio"))
        EXPECT_THAT(run.output, HasSubstr(name + ".wav"));
}

// The build runs the tool into the assets folder; these read what the game plays.
TEST(BuiltSounds, HoldEveryClipAndTrackTheGamePlays) {
    for (const std::string& name : allNames())
        EXPECT_TRUE(fs::exists(builtAudio() / (name + ".wav"))) << name << ".wav is missing";
}

TEST(BuiltSounds, AreMonoSixteenBitPcmWhosePeakStaysBelowFullScale) {
    for (const std::string& name : allNames()) {
        Wav wav = readWav(builtAudio() / (name + ".wav"));
        EXPECT_EQ(wav.format, 1) << name;
        EXPECT_EQ(wav.channels, 1) << name;
        EXPECT_EQ(wav.bits, 16) << name;
        EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << name << ": " << wav.sampleRate;
        // The floor is 32767 / 20 = 1638, which catches a file that is valid but holds almost no
        // sound.
        EXPECT_GT(peak(wav), kFullScale / 20) << name << " is nearly silent";
        EXPECT_LE(peak(wav), kPeakLimit) << name;
    }
}

TEST(BuiltSounds, StarTrackLastsAboutTenSecondsAsTheRuntimeReadsIt) {
    std::string error;
    // Measured with audioFileLength instead of readWav, so the runtime's own reader is tested too.
    // Lengths from 9.5 to 10.5 seconds pass.
    std::optional<float> length = audioFileLength(builtAudio() / "star_music.wav", error);
    ASSERT_TRUE(length) << error;
    EXPECT_NEAR(*length, 10.0f, 0.5f);
}

TEST(BuiltSounds, EffectsStartAndEndInSilence) {
    for (const std::string& name : kEffectClips) {
        Wav wav = readWav(builtAudio() / (name + ".wav"));
        // front() and back() are undefined on an empty vector, so the test must stop here if
        // nothing was read.
        ASSERT_FALSE(wav.samples.empty()) << name;
        EXPECT_LE(std::abs(int(wav.samples.front())), kSilence) << name;
        EXPECT_LE(std::abs(int(wav.samples.back())), kSilence) << name;
    }
}

/// The largest change between neighbouring samples in [from, to).
int largestStep(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        largest = std::max(largest, std::abs(int(samples[i]) - int(samples[i - 1])));
    return largest;
}

TEST(BuiltSounds, TracksLoopWithoutAStepLargerThanTheMusicAroundTheSeam) {
    constexpr std::size_t kAround = 32;
    for (const std::string& name : kTracks) {
        Wav wav = readWav(builtAudio() / (name + ".wav"));
        const std::vector<std::int16_t>& s = wav.samples;
        // More than 64 samples keeps the two windows from overlapping and s.size() - kAround from
        // wrapping below zero.
        ASSERT_GT(s.size(), 2 * kAround) << name;
        // When the track repeats, the last sample is followed by the first, so their difference is
        // the jump heard at the loop.
        int seam = std::abs(int(s.back()) - int(s.front()));
        int around = std::max(largestStep(s, 0, kAround), largestStep(s, s.size() - kAround, s.size()));
        // The limit scales with how lively the music is near the seam: neighbours that move by 100
        // allow a jump of 216. The fixed 16 leaves some room where both ends are almost flat.
        EXPECT_LE(seam, 2 * around + 16)
            << name << ": a step of " << seam << " where the music moves by " << around;
    }
}

TEST(SoundToolErrors, MalformedTuneFailsNamingFileAndLine) {
    TempDir dir;
    // The fifth line is the faulty one: its bar holds three steps, C5 and two dots, where the tool
    // expects eight. Adding or removing a line above it changes the line number expected below.
    testsupport::writeFile(dir / "music" / "broken.txt", "tempo 120\n"
                                                         "instrument lead square\n"
                                                         "channel lead lead\n"
                                                         "section A\n"
                                                         "lead | C5 . . |\n"
                                                         "song A\n");
    ToolRun run = runSoundTool("--music " + quoted(dir / "music") + " --out " + quoted(dir / "audio"), dir);
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("broken.txt:5:"));
    EXPECT_THAT(run.output, HasSubstr("has 3 steps, expected 8"));
}

TEST(SoundToolErrors, MissingOutputFolderArgumentFails) {
    TempDir dir;
    ToolRun run = runSoundTool("", dir);
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("--out"));
}

} // namespace
