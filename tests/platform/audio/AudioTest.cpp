#include "platform/audio/HeadlessAudio.hpp"
#include "platform/sdl/SdlAudio.hpp"

#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

using ::testing::HasSubstr;
using testsupport::CapturedLog;
using testsupport::TempDir;

namespace {

// Lowest byte first, cut to the given width: 22050 is 0x5622 and gives 22 56 00 00 in four bytes.
std::string littleEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
    return out;
}

/// A 16-bit PCM WAV file of `frames` silent frames.
std::string wavFile(int rate, int channels, int frames) {
    // Two bytes for each channel's sample, so a stereo frame takes 4 bytes.
    int blockAlign = 2 * channels;
    std::string data(std::size_t(frames) * blockAlign, '\0');
    // Sixteen bytes in the order of the WAV format: PCM tag, channels, rate, byte rate, block
    // size, bits per sample. The zero rate and truncation cases below depend on these positions.
    std::string fmt = littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                      littleEndian(rate * blockAlign, 4) + littleEndian(blockAlign, 2) + littleEndian(16, 2);
    std::string list = "LIST" + littleEndian(3, 4) + "abc" + std::string(1, '\0'); // odd size, padded
    // The extra chunk stands before the format on purpose: a reader that skips its 3 bytes but not
    // the padding lands one byte early and misses "fmt ".
    std::string body = "WAVE" + list + "fmt " + littleEndian(fmt.size(), 4) + fmt + "data" +
                       littleEndian(data.size(), 4) + data;
    return "RIFF" + littleEndian(body.size(), 4) + body;
}

// One page with one packet. Its length sits in a single byte, so the packet must stay below 255
// bytes. Sequence number and checksum are 0, which suits only a reader that checks neither.
std::string oggPage(int type, std::uint64_t granule, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + static_cast<char>(type) + littleEndian(granule, 8) +
           littleEndian(1, 4) + littleEndian(0, 4) + littleEndian(0, 4) + static_cast<char>(1) +
           static_cast<char>(packet.size()) + packet;
}

/// An Ogg Vorbis file reduced to what gives its length: the identification header and a last page.
std::string oggFile(int rate, std::uint64_t samples) {
    std::string id = "\x01vorbis" + littleEndian(0, 4) + static_cast<char>(2) + littleEndian(rate, 4) +
                     std::string(13, '\0');
    // Type 2 marks the first page and 4 the last. The middle page counts half the samples, so a
    // reader that stops there would give 1.5 s for a track of 3 s.
    return oggPage(2, 0, id) + oggPage(0, samples / 2, std::string(40, 'x')) + oggPage(4, samples, "end");
}

/// A plain 16-bit mono PCM WAV file (format and data chunks only) of a sine tone of `cycles` whole
/// periods of `period` samples each.
std::string toneFile(int rate, int period, int cycles, int amplitude) {
    std::string data;
    for (int i = 0; i < period * cycles; ++i) {
        const auto sample = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * M_PI * i / period)));
        data += littleEndian(static_cast<std::uint16_t>(sample), 2);
    }
    std::string fmt = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(rate, 4) + littleEndian(rate * 2, 4) +
                      littleEndian(2, 2) + littleEndian(16, 2);
    std::string body = "WAVE" + ("fmt " + littleEndian(fmt.size(), 4) + fmt) + "data" + littleEndian(data.size(), 4) + data;
    return "RIFF" + littleEndian(body.size(), 4) + body;
}

/// Sets an environment variable for its lifetime and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

/// SDL's disk sound device: what the mixer sends to the device lands in a file, 16-bit stereo at the
/// mixer's rate, and the device runs many times faster than real time.
class DiskDevice {
public:
    static constexpr int RATE = 22050;

    explicit DiskDevice(const std::filesystem::path& file)
        : m_file(file), m_driver("SDL_AUDIODRIVER", "disk"), m_out("SDL_DISKAUDIOFILE", file.string()),
          m_delay("SDL_DISKAUDIODELAY", "1") {}

    /// Waits until the device has written `seconds` of sound (false after ten seconds of real time).
    bool waitFor(double seconds) const {
        const auto bytes = static_cast<std::uintmax_t>(seconds * RATE * 4);
        for (int tries = 0; tries < 1000; ++tries) {
            std::error_code error;
            if (std::filesystem::file_size(m_file, error) >= bytes && !error) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    /// The left channel of what was heard; the right is checked to be the same (the sounds are mono).
    std::vector<int> heard() const {
        std::ifstream in(m_file, std::ios::binary);
        std::vector<int> left;
        for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);) {
            EXPECT_EQ(frame[0], frame[1]);
            if (frame[0] != frame[1]) break;
            left.push_back(frame[0]);
        }
        return left;
    }

private:
    std::filesystem::path m_file;
    ScopedEnv m_driver, m_out, m_delay;
};

/// The index of the first sample louder than `level`, or the size when there is none.
std::size_t firstAbove(const std::vector<int>& samples, int level, std::size_t from = 0) {
    while (from < samples.size() && std::abs(samples[from]) <= level)
        ++from;
    return from;
}

int peakIn(const std::vector<int>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Has a name and a length but no file behind it, which is enough for the headless service.
std::shared_ptr<AudioClip> clip(const char* name, float length) {
    return std::make_shared<AudioClip>(name, length);
}

} // namespace

TEST(AudioClipLoading, LengthComesFromTheFileHeaders) {
    struct Case {
        const char* file;
        std::string bytes;
        float length;
    };
    // Length is data size over byte rate: the stereo file has 88200 * 4 = 352800 bytes at 176400 a
    // second, so 2 s. For Ogg it is the last page's sample count over the rate, 144000 / 48000 = 3
    // s.
    const Case cases[] = {
        {"mono.wav", wavFile(22050, 1, 11025), 0.5f},
        {"stereo.wav", wavFile(44100, 2, 88200), 2.0f},
        {"track.ogg", oggFile(48000, 48000 * 3), 3.0f},
    };
    TempDir dir;
    HeadlessAudio audio;
    for (const Case& c : cases) {
        testsupport::writeFile(dir / c.file, c.bytes);
        std::shared_ptr<AudioClip> loaded = audio.loadClip(dir / c.file);
        ASSERT_TRUE(loaded) << c.file;
        EXPECT_EQ(loaded->name(), c.file);
        EXPECT_FLOAT_EQ(loaded->length(), c.length) << c.file;
    }
}

TEST(AudioClipLoading, UnreadableFilesGiveNoClipAndALogLineNamingFileAndFault) {
    struct Case {
        const char* file;
        std::string bytes;
        const char* fault;
    };
    std::string noData = wavFile(8000, 1, 10);
    // The new name is as long as the old one, so the sizes stay right and the missing data chunk
    // is the sole fault.
    noData.replace(noData.find("data"), 4, "junk");
    std::string zeroRate = wavFile(8000, 1, 10);
    // The byte rate lies 16 bytes after the start of "fmt ": 4 for the name, 4 for the size, 2 for
    // the tag, 2 for the channels and 4 for the rate.
    zeroRate.replace(zeroRate.find("fmt ") + 16, 4, littleEndian(0, 4));
    // The truncated file is cut at byte 40. Its format data starts at 8 + 4 + 12 + 8 = 32, so 8 of
    // the 16 bytes remain.
    const Case cases[] = {
        {"text.wav", "hello, not a sound", "not a WAV or Ogg Vorbis file"},
        {"nodata.wav", noData, "WAV file has no data chunk"},
        {"zerorate.wav", zeroRate, "byte rate of 0"},
        {"truncated.wav", wavFile(8000, 1, 10).substr(0, 40), "WAV format chunk is truncated"},
        {"opus.ogg", oggPage(2, 0, "OpusHead" + std::string(30, '\0')), "Vorbis identification header"},
        {"missing.wav", "", "cannot open the file"},
    };
    TempDir dir;
    HeadlessAudio audio;
    for (const Case& c : cases) {
        // The missing file is never written, so opening it has to fail.
        if (!std::string(c.file).starts_with("missing")) testsupport::writeFile(dir / c.file, c.bytes);
        CapturedLog log;
        EXPECT_EQ(audio.loadClip(dir / c.file), nullptr) << c.file;
        ASSERT_EQ(log.lines().size(), 1u) << c.file;
        EXPECT_THAT(log.lines()[0], HasSubstr((dir / c.file).string())) << c.file;
        EXPECT_THAT(log.lines()[0], HasSubstr(c.fault)) << c.file;
    }
}

TEST(AudioPlayer, LoopingMusicWrapsAndPlaysUntilStopped) {
    HeadlessAudio audio;
    auto music = audio.createPlayer();
    music->setClip(clip("main", 2.0f));
    music->setLoop(true);
    music->setVolume(0.5f);
    EXPECT_FALSE(music->isPlaying());
    music->play();
    for (int frame = 0; frame < 150; ++frame)
        audio.update(1.0f / 60.0f); // 2.5 s
    EXPECT_TRUE(music->isPlaying());
    // 2.5 s in a clip of 2 s is 0.5 s into the second round; the tolerance absorbs the error of
    // adding 150 frame times.
    EXPECT_NEAR(music->time(), 0.5f, 1e-3f);
    ASSERT_EQ(audio.playing().size(), 1u);
    EXPECT_EQ(audio.playing()[0].clip, "main");
    EXPECT_FLOAT_EQ(audio.playing()[0].volume, 0.5f);
    EXPECT_TRUE(audio.playing()[0].loop);
    music->stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(audio.playing().empty());
}

TEST(AudioPlayer, ANonLoopingPlayerEndsWithItsClipAndPlayRestartsIt) {
    HeadlessAudio audio;
    auto player = audio.createPlayer();
    player->setClip(clip("click", 0.25f));
    player->play();
    audio.update(0.2f);
    EXPECT_TRUE(player->isPlaying());
    player->play();
    EXPECT_FLOAT_EQ(player->time(), 0.0f);
    // Without the restart 0.4 s would have passed and the clip of 0.25 s would be over.
    audio.update(0.2f);
    EXPECT_TRUE(player->isPlaying());
    audio.update(0.1f);
    EXPECT_FALSE(player->isPlaying());
}

TEST(AudioPlayer, ChangingTheClipStopsThePlayer) {
    HeadlessAudio audio;
    auto music = audio.createPlayer();
    music->setClip(clip("main", 10));
    music->play();
    music->setClip(clip("star", 10));
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), "star");
    music->play();
    EXPECT_EQ(audio.playing()[0].clip, "star");
}

TEST(AudioPlayer, PlayWithoutAClipDoesNothing) {
    HeadlessAudio audio;
    auto player = audio.createPlayer();
    player->play();
    EXPECT_FALSE(player->isPlaying());
}

TEST(AudioPlayer, DestroyingAPlayerSilencesItAndAPlayerMayOutliveTheService) {
    auto audio = std::make_unique<HeadlessAudio>();
    auto kept = audio->createPlayer();
    {
        auto gone = audio->createPlayer();
        gone->setClip(clip("a", 5));
        gone->play();
    }
    EXPECT_TRUE(audio->playing().empty());
    kept->setClip(clip("b", 5));
    kept->play();
    // The player is still playing when its service goes; its setters must keep working on its own
    // state.
    audio.reset();
    kept->setVolume(0.3f);
    kept->stop();
    EXPECT_FLOAT_EQ(kept->volume(), 0.3f);
}

TEST(AudioOneShots, OverlapAndEachEndsWithItsOwnClip) {
    HeadlessAudio audio;
    auto coin = clip("coin", 0.5f);
    audio.playOneShot(coin);
    audio.update(0.25f);
    audio.playOneShot(coin, 0.8f);
    audio.playOneShot(clip("stomp", 1.0f));
    // Listed in the order they were started, which the indices below rely on.
    ASSERT_EQ(audio.playing().size(), 3u);
    EXPECT_TRUE(audio.playing()[0].oneShot);
    EXPECT_FLOAT_EQ(audio.playing()[0].time, 0.25f);
    EXPECT_FLOAT_EQ(audio.playing()[1].volume, 0.8f);

    audio.update(0.3f); // first coin ends at 0.5 s
    ASSERT_EQ(audio.playing().size(), 2u);
    EXPECT_EQ(audio.playing()[0].clip, "coin");
    EXPECT_FLOAT_EQ(audio.playing()[0].time, 0.3f);
    audio.update(0.3f); // second coin ends
    ASSERT_EQ(audio.playing().size(), 1u);
    EXPECT_EQ(audio.playing()[0].clip, "stomp");
    // The stomp has now played 0.3 + 0.3 + 0.5 = 1.1 s of its 1 s.
    audio.update(0.5f);
    EXPECT_TRUE(audio.playing().empty());
}

TEST(AudioOneShots, ANullClipPlaysNothing) {
    HeadlessAudio audio;
    audio.playOneShot(nullptr);
    EXPECT_TRUE(audio.playing().empty());
}

TEST(AudioGlobalVolume, ScalesWhatEveryPlayerIsHeardAt) {
    HeadlessAudio audio;
    auto music = audio.createPlayer();
    music->setClip(clip("main", 10));
    music->setVolume(0.5f);
    music->play();
    audio.playOneShot(clip("coin", 1));
    audio.setGlobalVolume(0);
    // What is heard is the player's own volume times the global one, and both are held between 0
    // and 1: 2 becomes 1 and -1 becomes 0.
    EXPECT_FLOAT_EQ(audio.playing()[0].heardVolume, 0.0f);
    EXPECT_FLOAT_EQ(audio.playing()[1].heardVolume, 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "muting keeps the music running";
    audio.setGlobalVolume(2);
    EXPECT_FLOAT_EQ(audio.globalVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.playing()[0].heardVolume, 0.5f);
    music->setVolume(-1);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

TEST(SdlAudio, PlaysOnTheDummyDriverWithTheSameState) {
    // Must be set before the service opens its device. The last argument, 0, leaves a driver
    // chosen by the caller in place.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempDir dir;
    // Integer division gives 5512 frames, a little under 0.25 s, hence the tolerance on the length
    // below.
    testsupport::writeFile(dir / "tone.wav", wavFile(22050, 1, 22050 / 4));
    CapturedLog log;
    SdlAudio audio;
    if (!audio.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    std::shared_ptr<AudioClip> tone = audio.loadClip(dir / "tone.wav");
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->length(), 0.25f, 1e-3f);
    auto music = audio.createPlayer();
    music->setClip(tone);
    music->setLoop(true);
    music->play();
    for (int i = 0; i < 40; ++i)
        audio.playOneShot(tone, 0.5f); // more than the first channels
    // Forty one-shots and the looping music; 0.3 s later the one-shots of 0.25 s have ended and
    // the music has wrapped.
    EXPECT_EQ(audio.playing().size(), 41u);
    audio.update(0.3f);
    EXPECT_EQ(audio.playing().size(), 1u);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(log.text(), "") << "every one-shot found a channel";

    EXPECT_EQ(audio.loadClip(dir / "missing.ogg"), nullptr);
    // The log was empty up to here, so this one line must come from the failed load.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_THAT(log.lines()[0], HasSubstr((dir / "missing.ogg").string()));
}

TEST(SdlAudio, ALongClipStreamsAndLoopsWithoutAGapAtItsVolume) {
    constexpr int PERIOD = 50, CYCLES = 2700, AMPLITUDE = 8000; // 6.1 s: longer than a clip that is kept
    constexpr std::size_t LENGTH = std::size_t(PERIOD) * CYCLES;
    TempDir dir;
    testsupport::writeFile(dir / "track.wav", toneFile(DiskDevice::RATE, PERIOD, CYCLES, AMPLITUDE));
    DiskDevice device(dir / "heard.raw");
    {
        SdlAudio audio;
        if (!audio.hasDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
        std::shared_ptr<AudioClip> track = audio.loadClip(dir / "track.wav");
        ASSERT_TRUE(track);
        ASSERT_GT(track->length(), SdlAudio::STREAM_SECONDS);
        auto music = audio.createPlayer();
        music->setClip(track);
        music->setLoop(true);
        music->setVolume(0.5f);
        music->play();
        ASSERT_TRUE(device.waitFor(3.5 * track->length()));
    }
    const std::vector<int> heard = device.heard();
    const std::size_t start = firstAbove(heard, 0);
    ASSERT_GT(heard.size(), start + 2 * LENGTH + PERIOD);
    // Every period of two passes and the seam between them is heard at half the tone's amplitude.
    for (std::size_t at = start; at < start + 2 * LENGTH; at += PERIOD)
        ASSERT_NEAR(peakIn(heard, at, at + PERIOD), AMPLITUDE / 2, AMPLITUDE / 50) << "at sample " << at - start;
    // The second pass is the first, sample for sample, from right where the first ends.
    for (std::size_t i = 0; i < LENGTH; ++i)
        ASSERT_EQ(heard[start + LENGTH + i], heard[start + i]) << "sample " << i << " of the second pass";
}

TEST(SdlAudio, AShortClipIsHeardOnceForItsLengthAtItsVolume) {
    constexpr int PERIOD = 25, CYCLES = 441, AMPLITUDE = 12000; // half a second
    constexpr std::size_t LENGTH = std::size_t(PERIOD) * CYCLES;
    TempDir dir;
    testsupport::writeFile(dir / "coin.wav", toneFile(DiskDevice::RATE, PERIOD, CYCLES, AMPLITUDE));
    DiskDevice device(dir / "heard.raw");
    {
        SdlAudio audio;
        if (!audio.hasDevice()) GTEST_SKIP() << "SDL has no disk audio driver here";
        audio.setGlobalVolume(0.5f);
        audio.playOneShot(audio.loadClip(dir / "coin.wav"), 0.5f);
        ASSERT_TRUE(device.waitFor(3 * 0.5));
    }
    const std::vector<int> heard = device.heard();
    const std::size_t start = firstAbove(heard, 0);
    ASSERT_GT(heard.size(), start + 2 * LENGTH);
    EXPECT_NEAR(peakIn(heard, start, start + LENGTH), AMPLITUDE / 4, AMPLITUDE / 50);
    EXPECT_EQ(firstAbove(heard, 0, start + LENGTH), heard.size()) << "the clip played once and ended";
}
