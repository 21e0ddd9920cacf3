#include "templates/PlayerTemplates.hpp"

#include "audio/GameAudio.hpp"
#include "objects/SwimBubble.hpp"
#include "player/BulletController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFeetController.hpp"
#include "player/PlayerTriggerController.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Templates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/TemplateParts.hpp"

// The hero's origin is at his feet: he stands on the ground at his own y, and everything placed
// relative to him (shots, bubbles, the balloon's grip) is measured from there.

namespace {

/// With the take-off speed of 20, the held extension to 5.1 above take-off, 1.5 more fall speed per
/// 0.02 s step and drag 3 while not falling, this gives (measured by the hero's jump tests):
/// held jump 7.7 tiles, tapped jump (let go in the frame after the press) 3.3 tiles, swim stroke
/// 2.3 tiles.
constexpr float HERO_GRAVITY_SCALE = 3;
/// Halves the knock-back impulse of a death: thrown up at 20 and back at 15 units per second.
constexpr float HERO_MASS = 2;
/// The body before the hero's scale: 0.9 wide, 1.8 tall when big, 1.1 tall when small, so that he
/// fits through one-tile gaps in every power level.
constexpr Vec2 HERO_BODY{1.0f, 2.0f};
/// The sprite's centre above the feet (64 px frames are two units tall).
constexpr float HERO_SPRITE_Y = 1.0f;
/// Feet and head triggers: thin strips a little narrower than the body, so that walls beside the
/// hero do not count as ground; the feet strip reaches a little below his soles.
constexpr Vec2 HERO_FOOT_STRIP{0.8f, 0.2f};
/// Drawing order of the hero's sprite while he is not in a pipe.
constexpr int HERO_SORTING_ORDER = 1;

constexpr Vec2 SHOT_SIZE{0.4f, 0.4f};
/// Bounces of 8 units per second rise about one tile under this gravity.
constexpr float SHOT_GRAVITY_SCALE = 3;
constexpr float SHOT_FRAME_TIME = 0.05f;
constexpr Color SHOT_SPARK{1.0f, 0.75f, 0.2f, 1};

/// The left-edge barrier: a wall from far below the level to far above it, whose right face stands
/// at the barrier's x (the left edge of the view).
constexpr Vec2 BARRIER_SIZE{1, 60};

FrameSet frameSet(const std::string& look, int count) {
    return {ArraySprite2D{spriteFrames("hero_big_" + look, count)},
            ArraySprite2D{spriteFrames("hero_fire_" + look, count)}};
}

void setHeroFrames(PlayerController& hero) {
    hero.idleFrames = frameSet("idle", 1);
    hero.jumpFrames = frameSet("jump", 1);
    hero.squatFrames = frameSet("squat", 1);
    hero.shotFrames = frameSet("shot", 1);
    hero.dieFrames = frameSet("die", 1);
    hero.walkFrames = frameSet("walk", 5);
    hero.swimFrames = frameSet("swim", 4);
}

GameObject& addHeroTrigger(GameObject& root, std::string name, Vec3 at, Vec2 size) {
    return addTriggerChild(root, std::move(name), at, size);
}

void playerPrefab(GameObject& root) {
    root.setTag("Player");
    root.setLayer(GameLayer::Player);
    auto& body = root.addComponent<Rigidbody2D>();
    body.setGravityScale(HERO_GRAVITY_SCALE);
    body.setMass(HERO_MASS);
    body.setFixedRotation(true);
    // No friction, so that a hero pressed against a wall in the air still falls.
    addBox(root, HERO_BODY, {0, HERO_BODY.y / 2}).setFriction(0);

    auto& hero = root.addComponent<PlayerController>();
    setHeroFrames(hero);
    hero.BulletPrefab = "BulletPrefab";
    hero.cameraColliderPrefab = "cameraColliderPrefab";
    hero.bubble = "bubble";
    hero.DiamondClip = GameAudio::loadClip("DiamondClip");
    hero.spriteObject = &addSpriteChild(root, "spriteObject", {0, HERO_SPRITE_Y, 0}, "hero_big_idle_0",
                                        "Player", HERO_SORTING_ORDER);

    auto& feet = addHeroTrigger(root, "PlayerFeet", {0, 0, 0}, HERO_FOOT_STRIP);
    feet.setTag("PlayerFeet");
    feet.addComponent<PlayerFeetController>().player = &root;
    // Fitted over the body box when the hero starts.
    auto& bodyTrigger = addHeroTrigger(root, "PlayerBody", {0, 0, 0}, HERO_BODY);
    bodyTrigger.addComponent<PlayerTriggerController>().player = &root;
    addHeroTrigger(root, "PlayerHead", {0, HERO_BODY.y, 0}, HERO_FOOT_STRIP).setTag("PlayerHead");
}

void bulletPrefab(GameObject& root) {
    root.setTag("Bullet");
    root.setLayer(GameLayer::Bullet);
    auto& body = root.addComponent<Rigidbody2D>();
    body.setGravityScale(SHOT_GRAVITY_SCALE);
    body.setFixedRotation(true);
    // Without friction only a real obstacle slows the shot, and a slowed shot bursts.
    addBox(root, SHOT_SIZE).setFriction(0);
    addSprite(root, "hero_shot_0", "Player", HERO_SORTING_ORDER);
    addSpriteLoop(root, spriteFrames("hero_shot", 4), SHOT_FRAME_TIME);
    auto& burst = root.addComponent<ParticleSystem>();
    burst.setColor(SHOT_SPARK);
    burst.setSortingLayerName("Player");
    root.addComponent<BulletController>();
}

void cameraColliderPrefab(GameObject& root) {
    root.setLayer(GameLayer::Barrier);
    root.addComponent<Rigidbody2D>(BodyType::Static);
    addBox(root, BARRIER_SIZE, {-BARRIER_SIZE.x / 2, 0}).setFriction(0);
}

void bubblePrefab(GameObject& root) {
    addSprite(root, "item_bubble", "Player");
    root.addComponent<SwimBubble>();
}

} // namespace

void definePlayerTemplates() {
    Templates::define("playerPrefab", playerPrefab);
    Templates::define("BulletPrefab", bulletPrefab);
    Templates::define("cameraColliderPrefab", cameraColliderPrefab);
    Templates::define("bubble", bubblePrefab);
}
