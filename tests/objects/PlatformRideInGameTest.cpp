#include "config/GameManager.hpp"
#include "level/MapLoader.hpp"
#include "objects/MovingPlatformHorizontal.hpp"
#include "player/PlayerController.hpp"
#include "scenes/Scenes.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"
#include "templates/AllTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FrontEnd.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Half the height of the shuttle's plank.
constexpr float PLANK_HALF_HEIGHT = 0.375f;
/// The hero stands on the plank while his feet (0.8 wide) overlap it.
constexpr float FEET_ON_PLANK = 1.5f + 0.4f;

/// How far past the shuttle's middle the steering turns the hero.
constexpr float TURN_DISTANCE = 0.25f;

/// Steers like a player who walks to and fro on the shuttle, turning whenever the hero is a little
/// past its middle. It sees the hero once a frame, so at lower frame rates he overshoots further.
class RunToAndFro : public FrontEnd {
public:
    bool running = false;
    const GameObject* hero = nullptr;
    const GameObject* shuttle = nullptr;

    void pollEvents(Engine& engine) override {
        if (!running || !hero || !shuttle) return;
        Input& input = engine.input();
        if (!m_started) {
            turn(input, true);
            m_started = true;
            return;
        }
        const float ahead = hero->transform().position().x - shuttle->transform().position().x;
        if (ahead > TURN_DISTANCE && m_right) turn(input, false);
        if (ahead < -TURN_DISTANCE && !m_right) turn(input, true);
    }
    void render(Engine&) override {}

private:
    void turn(Input& input, bool right) {
        input.setKey(right ? Key::Left : Key::Right, false);
        input.setKey(right ? Key::Right : Key::Left, true);
        m_right = right;
    }
    bool m_started = false;
    bool m_right = false;
};

/// The game scene playing the shuttle fixture map, run with frames of a chosen length.
struct RideGame {
    testsupport::CapturedLog log;
    testsupport::TempDir dir;
    Engine engine;
    RunToAndFro player;

    RideGame() {
        Random::seed(3);
        engine.services().audio = std::make_unique<HeadlessAudio>();
        engine.services().device = std::make_unique<HeadlessDevice>();
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        engine.setFrontEnd(&player);
        defineAllTemplates();
        Scenes::registerAll(engine.scenes());
        GameManager::restoreDefaults();
        MapLoader::overrideMapFile((testsupport::fixturesDir() / "maps" / "platform_ride.tmx").string());
        engine.scenes().loadScene(Scenes::first(true));
        engine.runFrame(0);
    }
    ~RideGame() {
        engine.setFrontEnd(nullptr);
        MapLoader::overrideMapFile("");
        GameManager::restoreDefaults();
    }
    static MovingPlatformHorizontal* shuttle() {
        for (GameObject* ground : GameObject::findGameObjectsWithTag("Physics"))
            if (auto* found = ground->getComponent<MovingPlatformHorizontal>()) return found;
        return nullptr;
    }
};

struct Stray {
    float along = 0;
    float height = 0;
    bool died = false;
    bool walked = false;
    bool lostFeet = false;
};

/// Plays the fixture at `fps` until the game has started, then for the shuttle's whole cycle and a
/// half, measuring how far the hero strayed from his place on the shuttle.
Stray rideInGame(float fps, bool walk) {
    RideGame game;
    const float frame = 1 / fps;
    for (int i = 0; i < static_cast<int>(10 / frame) && !GameManager::Instance().gameStarted; ++i)
        game.engine.runFrame(frame);
    EXPECT_TRUE(GameManager::Instance().gameStarted);
    MovingPlatformHorizontal* shuttle = RideGame::shuttle();
    PlayerController* hero = GameManager::Instance().playerController;
    if (!shuttle || !hero) {
        ADD_FAILURE() << "the fixture has no shuttle or no hero";
        return {};
    }
    game.player.hero = &hero->gameObject();
    game.player.shuttle = &shuttle->gameObject();
    game.player.running = walk;
    const float offset = hero->transform().position().x - shuttle->transform().position().x;
    const float cycle = 1.5f * 2 * static_cast<float>(shuttle->distance) / shuttle->HorizontalVelocity;
    Stray stray;
    for (int i = 0; i < static_cast<int>(cycle / frame); ++i) {
        game.engine.runFrame(frame);
        const Vec3 at = hero->transform().position();
        const float ahead = at.x - shuttle->transform().position().x;
        stray.along = std::max(stray.along, std::fabs(walk ? ahead : ahead - offset));
        stray.height =
            std::max(stray.height, std::fabs(at.y - shuttle->transform().position().y - PLANK_HALF_HEIGHT));
        stray.died |= hero->GetDead();
        stray.walked |= hero->isWalkActivated();
        stray.lostFeet |= hero->feetContact == 0;
    }
    return stray;
}

} // namespace

TEST(PlatformRideInGame,
     TheHeroStaysOnTheShuttleForACycleAndAHalfStandingOrWalkingToAndFroAtThirtySixtyAndOneFortyFourFps) {
    for (bool walk : {false, true})
        for (float fps : {30.0f, 60.0f, 144.0f}) {
            SCOPED_TRACE(testing::Message() << (walk ? "walking" : "standing") << " at " << fps << " fps");
            const Stray stray = rideInGame(fps, walk);
            EXPECT_FALSE(stray.died);
            EXPECT_FALSE(stray.lostFeet);
            EXPECT_EQ(stray.walked, walk);
            // He rests 0.015 above the plank: the bodies' contact skin.
            EXPECT_LT(stray.height, 0.02f);
            // Standing, he keeps his place to the thousandth; walking, the steering lets him overshoot.
            EXPECT_LT(stray.along, walk ? FEET_ON_PLANK : 0.001f);
        }
}
