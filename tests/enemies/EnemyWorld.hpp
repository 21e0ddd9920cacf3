#pragma once

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "screens/GameMenusController.hpp"
#include "support/CapturedLog.hpp"
#include "support/FrameSteps.hpp"
#include "support/MusicTestKit.hpp"
#include "templates/EnemyTemplates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/LevelTemplates.hpp"
#include "templates/PlayerTemplates.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Templates.hpp"
#include "platform/core/Time.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace enemytest {

constexpr float FRAME = testsupport::FRAME_SECONDS;
/// Top of the ground that `EnemyWorld::flatGround` lays.
constexpr float GROUND_TOP = -5;
/// The view's width for a half height of 7 at the game's aspect.
constexpr float VIEW_WIDTH = 14 * Camera::DEFAULT_ASPECT;
/// Points for an enemy that is not a boss.
constexpr int KILL_SCORE = 100;

/// True once no object of template `prefab` is left.
inline bool removed(const std::string& prefab) {
    return GameObject::find(prefab) == nullptr;
}

/// A headless world with the enemy, level and hero templates, a still camera at x 0, the score display
/// and a music manager whose enemy effects are named "dead" and "bounce".
struct EnemyWorld {
    testsupport::CapturedLog log;
    Engine engine;
    GameObject& cameraObject = GameObject::create("Main Camera");
    Camera& camera = cameraObject.addComponent<Camera>();
    GameMenusController* menus = nullptr;
    GameMusicManager* music = nullptr;

    EnemyWorld() {
        GameManager::restoreDefaults();
        engine.services().audio = std::make_unique<HeadlessAudio>();
        cameraObject.setTag("MainCamera");
        camera.setOrthographicSize(7);
        GameManager::Instance().cameraWidth = VIEW_WIDTH;
        defineGameLayers();
        defineLevelTemplates();
        defineEnemyTemplates();
        definePlayerTemplates();
        menus = &GameObject::create("Screens").addComponent<GameMenusController>();
        music = &testsupport::makeMusicManager();
        music->enemyDeadClip = testsupport::madeUpClip("dead", 0.5f);
        music->slidingEnemyBounceClip = testsupport::madeUpClip("bounce", 0.5f);
        Time::setTimeScale(1);
    }
    ~EnemyWorld() { GameManager::restoreDefaults(); }

    /// A solid box tagged as ground, its top-left corner at (left, top).
    GameObject& solid(float left, float top, float width, float height) {
        GameObject& box = GameObject::create("Ground");
        box.setTag("Physics");
        box.setLayer(GameLayer::Ground);
        box.transform().setPosition({left + width / 2, top - height / 2, 0});
        box.addComponent<BoxCollider2D>(Vec2{width, height});
        return box;
    }
    GameObject& flatGround(float left = -30, float width = 60) { return solid(left, GROUND_TOP, width, 2); }
    /// A wall standing on the ground, its left side at `left`.
    GameObject& wall(float left) { return solid(left, GROUND_TOP + 3, 1, 3); }
    /// A turn marker of one tile on the ground, its left side at `left`.
    GameObject& marker(float left) {
        return *Templates::instantiate("enemyObstaclePrefab", {left, GROUND_TOP + 1, 0});
    }
    /// A trigger area tagged `tag` of one tile on the ground, its left side at `left`.
    GameObject& area(const std::string& tag, float left) {
        GameObject& object = GameObject::create(tag);
        object.setTag(tag);
        object.transform().setPosition({left + 0.5f, GROUND_TOP + 0.5f, 0});
        object.addComponent<BoxCollider2D>(Vec2{1, 1}).setIsTrigger(true);
        return object;
    }

    /// The enemy of template `prefab` standing on the ground at `x`, as the level loader places it.
    EnemyControllerBase& enemy(const std::string& prefab, float x) {
        GameObject* object = Templates::instantiate(prefab, {x, GROUND_TOP, 0});
        auto* base = object->getComponent<EnemyControllerBase>();
        object->transform().setPosition({x, GROUND_TOP + base->adjustYPos, 0});
        return *base;
    }
    /// The enemy after it has started walking.
    EnemyControllerBase& walking(const std::string& prefab, float x) {
        EnemyControllerBase& base = enemy(prefab, x);
        runUntil([&] { return base.started; });
        return base;
    }

    void frames(int count) { testsupport::runFrames(engine, count); }
    void seconds(float s) { testsupport::runSeconds(engine, s); }
    /// Runs frames until `done` holds (at most `limit` seconds); true when it did.
    bool runUntil(const std::function<bool()>& done, float limit = 10) {
        return testsupport::runUntil(engine, done, limit);
    }

    int score() const { return GameManager::Instance().score; }
    int effectsNamed(const std::string& name) {
        auto effects = testsupport::playingEffects(*engine.services().audio);
        return static_cast<int>(std::count(effects.begin(), effects.end(), name));
    }
    static float x(const EnemyControllerBase& e) { return e.transform().position().x; }
    static float vx(const EnemyControllerBase& e) { return e.rigid->velocity().x; }
};

} // namespace enemytest
