#pragma once

#include "app/AutoplayBot.hpp"

#include "platform/core/Engine.hpp"
#include "platform/headless/HeadlessFrontEnd.hpp"

#include <chrono>
#include <string>

/// One game with the services of a headless run (`hopland --headless`), steered by the autoplay bot
/// unless told otherwise, on a fresh preference file in the build folder, before any scene.
class HeadlessGame {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;
    /// Who holds the controls: the autoplay bot, or nobody (the hero stands where he is placed).
    enum class Steering { Bot, Nobody };

    /// Chooses `level`; `prefsName` names the preference file, one per benchmark program.
    HeadlessGame(int level, const std::string& prefsName, Steering steering = Steering::Bot);

    /// Requests the game scene and runs frames until the loader has placed the map's objects; returns
    /// the frames that took, or 0 when the map was never placed.
    int startLevel();
    /// Runs the level-start banner out; false if play never started.
    bool waitForBanner();
    /// True while play runs, the hero lives and has not reached the finish.
    static bool playing();
    /// The hero's x, 0 without a hero.
    static float heroX();

    Engine& engine() { return m_engine; }
    /// Seconds the autoplay bot has spent steering in the frames run so far: the frame figures take
    /// them out and show them on their own.
    double botSeconds() const { return m_timedBot.seconds; }

    static double secondsSince(Clock::time_point start);
    /// The process's peak resident memory so far (VmHWM), in MiB; 0 if it cannot be read.
    static double peakMemoryMiB();

private:
    static bool mapLoaded();

    /// Times the bot's look-ahead, which runs in the front end's event reading.
    struct TimedBot : FrontEnd {
        explicit TimedBot(FrontEnd& bot) : bot(bot) {}
        void pollEvents(Engine& engine) override;
        void render(Engine& engine) override { bot.render(engine); }
        FrontEnd& bot;
        double seconds = 0;
    };

    // Declared first so that they outlive the engine's objects, which they draw.
    HeadlessFrontEnd m_headless;
    // The bot steers only once play has begun, so level loads are not disturbed by it.
    AutoplayBot m_bot{m_headless};
    TimedBot m_timedBot{m_bot};
    Engine m_engine;
};
