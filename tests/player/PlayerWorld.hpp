#pragma once

#include "config/GameManager.hpp"
#include "level/CameraFollowPlayer.hpp"
#include "player/PlayerController.hpp"
#include "screens/GameMenusController.hpp"
#include "support/CapturedLog.hpp"
#include "support/FrameSteps.hpp"
#include "support/TestPaths.hpp"
#include "templates/GameLayers.hpp"
#include "templates/LevelTemplates.hpp"
#include "templates/PlayerTemplates.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FrontEnd.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "platform/core/Templates.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/UIText.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace playertest {

constexpr float FRAME = testsupport::FRAME_SECONDS;
/// Top of the ground that `PlayerWorld::flatGround` lays.
constexpr float GROUND_TOP = -5;

/// Feeds scripted key edges into the engine at the input step of the next frame.
class ScriptedKeys : public FrontEnd {
public:
    void queue(Key key, bool down) { m_pending.emplace_back(key, down); }
    void pollEvents(Engine& engine) override {
        for (auto [key, down] : m_pending)
            engine.input().setKey(key, down);
        m_pending.clear();
    }
    void render(Engine&) override {}

private:
    std::vector<std::pair<Key, bool>> m_pending;
};

/// The level screens with only what the hero's death and timer touch: the time-out screen with its
/// title, the hurry-up banner and the time label.
struct Screens {
    GameObject& root = GameObject::create("GameMenus");
    GameObject& timeoutGUI = GameObject::create("TimeoutGUI", &root);
    GameObject& timeoutText = GameObject::create("TimeoutText", &timeoutGUI);
    GameObject& hurryUpGUI = GameObject::create("HurryUpGUI", &root);
    GameObject& timeText = GameObject::create("TimeText", &root);
    GameMenusController* menus = nullptr;

    Screens() {
        timeoutText.addComponent<UIText>();
        timeText.addComponent<UIText>();
        timeoutGUI.setActive(false);
        GameObject& controller = GameObject::create("Screens");
        // The fields must be set before the controller's setup runs, as in the scene.
        controller.setActive(false);
        menus = &controller.addComponent<GameMenusController>();
        menus->TimeoutGUI = &timeoutGUI;
        menus->TimeoutText = &timeoutText;
        menus->HurryUpGUI = &hurryUpGUI;
        menus->TimeText = &timeText;
        controller.setActive(true);
    }
    const std::string& timeoutTitle() const { return timeoutText.getComponent<UIText>()->text(); }
    const std::string& timeLabel() const { return timeText.getComponent<UIText>()->text(); }
};

/// A headless world with the hero's templates, a following camera of half height 7, a preference store
/// in a temp folder and scripted keys.
struct PlayerWorld {
    testsupport::CapturedLog log;
    testsupport::TempDir dir;
    Engine engine;
    ScriptedKeys keys;
    GameObject& cameraObject = GameObject::create("Main Camera");
    Camera& camera = cameraObject.addComponent<Camera>();
    CameraFollowPlayer& follow = cameraObject.addComponent<CameraFollowPlayer>();

    PlayerWorld() {
        GameManager::restoreDefaults();
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        engine.setFrontEnd(&keys);
        cameraObject.setTag("MainCamera");
        camera.setOrthographicSize(7);
        follow.followObject = true;
        defineGameLayers();
        defineLevelTemplates();
        definePlayerTemplates();
        GameManager::Instance().mapBoundsMax = 1000;
    }
    ~PlayerWorld() {
        engine.setFrontEnd(nullptr);
        GameManager::restoreDefaults();
    }

    /// A solid box tagged as ground, its top-left corner at (left, top).
    GameObject& solid(float left, float top, float width, float height) {
        GameObject& box = GameObject::create("Ground");
        box.setTag("Physics");
        box.setLayer(GameLayer::Ground);
        box.transform().setPosition({left + width / 2, top - height / 2, 0});
        box.addComponent<BoxCollider2D>(Vec2{width, height});
        return box;
    }
    GameObject& flatGround(float left = -50, float width = 200) { return solid(left, GROUND_TOP, width, 2); }

    /// The hero from his template at `at`, after his first frame.
    PlayerController& hero(Vec3 at = {5, GROUND_TOP, 0}) {
        GameObject* object = Templates::instantiate("playerPrefab", at);
        frames(1);
        return *object->getComponent<PlayerController>();
    }
    /// The hero standing on flat ground.
    PlayerController& standingHero(float x = 5) {
        flatGround();
        PlayerController& player = hero({x, GROUND_TOP + 0.5f, 0});
        runUntil([&] { return player.feetContact > 0 && player.GetYVelocity() == 0; });
        return player;
    }

    void frames(int count) { testsupport::runFrames(engine, count); }
    void seconds(float s) { testsupport::runSeconds(engine, s); }
    /// Runs frames until `done` holds (at most `limit` seconds); true when it did.
    bool runUntil(const std::function<bool()>& done, float limit = 10) {
        return testsupport::runUntil(engine, done, limit);
    }
    /// Seconds of game time until `done` holds, frame by frame; -1 when it never did within `limit`.
    float secondsUntil(const std::function<bool()>& done, float limit = 10) {
        const double begin = Time::time();
        return runUntil(done, limit) ? static_cast<float>(Time::time() - begin) : -1;
    }

    /// Presses or releases a key in the next frame, and runs that frame.
    void press(Key key) {
        keys.queue(key, true);
        frames(1);
    }
    void release(Key key) {
        keys.queue(key, false);
        frames(1);
    }

    static std::vector<GameObject*> shots() { return GameObject::findGameObjectsWithTag("Bullet"); }
    static Vec3 at(const PlayerController& hero) { return hero.transform().position(); }
};

} // namespace playertest
