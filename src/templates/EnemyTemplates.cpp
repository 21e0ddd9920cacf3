#include "templates/EnemyTemplates.hpp"

#include "enemies/EnemyControllerBase.hpp"
#include "enemies/EnemyTriggerController.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/core/Templates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/TemplateParts.hpp"

#include <array>
#include <functional>

// An enemy's origin is the middle of its box; `adjustYPos` lifts it by half the box, so that the map
// object's point is where the enemy stands (or, for those that fly, its lowest point).

namespace {

struct EnemyKind {
    const char* prefab;
    /// Atlas names start with this: `<sprites>_walk_<n>`, `<sprites>_die`, ...
    const char* sprites;
    /// The picture shown before any animation runs.
    const char* look;
    int walkFrames;
    /// 0: one picture `<sprites>_die`; otherwise frames `<sprites>_die_<n>`.
    int dieFrames;
    int shotFrames;
    Vec2 box;
    /// Moved by tweens and its own rules rather than by gravity.
    bool kinematic;
    std::function<void(EnemyControllerBase&)> tune;
};

void shell(EnemyControllerBase& e) {
    e.canSlide = true;
    e.lifes = 2;
    e.pauseEnemyWhenLifesCount = 1;
}

void harmless(EnemyControllerBase& e) {
    e.isKillable = false;
    e.isKillableByStomp = false;
    e.isKillableByBullet = false;
    e.movementVelocity = 0;
}

void standing(EnemyControllerBase& e) {
    e.movementVelocity = 0;
}

void shooter(EnemyControllerBase& e, const char* bullet, int everyLoops, Vec2 from) {
    e.canShot = true;
    e.shotEveryLoopCount = everyLoops;
    e.BulletPrefab = bullet;
    e.spawnBulletAtPosition = from;
}

const std::array<EnemyKind, 21> ENEMY_KINDS{{
    {"mushroomPrefab",
     "enemy_worm",
     "enemy_worm_walk_0",
     4,
     0,
     0,
     {0.9f, 0.8f},
     false,
     [](EnemyControllerBase& e) { e.movementVelocity = 2; }},
    {"snailPrefab",
     "enemy_snail",
     "enemy_snail_walk_0",
     2,
     0,
     0,
     {0.9f, 0.9f},
     false,
     [](EnemyControllerBase& e) {
         shell(e);
         e.movementVelocity = 1.5f;
     }},
    {"turtlePrefab",
     "enemy_turtle",
     "enemy_turtle_walk_0",
     2,
     0,
     0,
     {0.9f, 1.1f},
     false,
     [](EnemyControllerBase& e) {
         shell(e);
         e.movementVelocity = 2;
     }},
    {"frogPrefab", "enemy_frog", "enemy_frog_walk_0", 2, 0, 0, {0.9f, 0.9f}, false, standing},
    {"hedgehogPrefab",
     "enemy_hedgehog",
     "enemy_hedgehog_walk_0",
     2,
     0,
     0,
     {0.9f, 0.9f},
     false,
     [](EnemyControllerBase& e) {
         e.isKillableByStomp = false;
         e.movementVelocity = 2;
     }},
    {"crabPrefab",
     "enemy_crab",
     "enemy_crab_walk_0",
     2,
     0,
     0,
     {1.2f, 0.9f},
     false,
     [](EnemyControllerBase& e) { e.movementVelocity = 2.5f; }},
    {"cactusPrefab",
     "enemy_cactus",
     "enemy_cactus_walk_0",
     2,
     0,
     0,
     {0.9f, 1.9f},
     true,
     [](EnemyControllerBase& e) {
         standing(e);
         e.isKillableByStomp = false;
     }},
    {"spiderPrefab",
     "enemy_spider",
     "enemy_spider_walk_0",
     2,
     0,
     0,
     {0.9f, 0.9f},
     true,
     [](EnemyControllerBase& e) {
         standing(e);
         e.lifes = 2;
     }},
    {"birdPrefab",
     "enemy_bird",
     "enemy_bird_walk_0",
     3,
     0,
     2,
     {1.2f, 0.9f},
     true,
     [](EnemyControllerBase& e) {
         e.movementVelocity = 2;
         e.fallDownAfterDie = true;
         shooter(e, "stonePrefab", 3, {0, -0.6f});
     }},
    {"verticalBirdPrefab",
     "enemy_vbird",
     "enemy_vbird_walk_0",
     3,
     0,
     0,
     {1.2f, 0.9f},
     true,
     [](EnemyControllerBase& e) {
         standing(e);
         e.fallDownAfterDie = true;
     }},
    {"beePrefab",
     "enemy_bee",
     "enemy_bee_walk_0",
     2,
     0,
     0,
     {0.9f, 0.9f},
     true,
     [](EnemyControllerBase& e) {
         standing(e);
         e.fallDownAfterDie = true;
     }},
    {"chainPrefab", "enemy_chain", "enemy_chain", 0, -1, 0, {0.5f, 2.5f}, true, harmless},
    {"chainLongPrefab", "enemy_chain2", "enemy_chain2", 0, -1, 0, {0.5f, 4.0f}, true, harmless},
    {"fireballPrefab", "enemy_fireball", "enemy_fireball_walk_0", 3, -1, 0, {0.6f, 0.9f}, true, harmless},
    {"sawPrefab", "enemy_saw", "enemy_saw_walk_0", 2, -1, 0, {1.8f, 1.8f}, true, harmless},
    {"flyingFishPrefab",
     "enemy_ffish",
     "enemy_ffish_walk_0",
     2,
     0,
     0,
     {0.9f, 0.9f},
     true,
     [](EnemyControllerBase& e) {
         standing(e);
         e.fallDownAfterDie = true;
     }},
    {"fallingBlockPrefab",
     "enemy_fblock",
     "enemy_fblock_landed",
     0,
     -1,
     0,
     {1.9f, 1.9f},
     true,
     [](EnemyControllerBase& e) {
         harmless(e);
         e.startWalkAfterCreate = false;
     }},
    {"seaBombPrefab",
     "enemy_sea_bomb",
     "enemy_sea_bomb_walk_0",
     2,
     3,
     0,
     {1.1f, 1.1f},
     true,
     [](EnemyControllerBase& e) {
         standing(e);
         e.isKillableByStomp = false;
         e.decreaseLifeWhenCollidedWithPlayer = true;
     }},
    {"seaFishPrefab",
     "enemy_sea_fish",
     "enemy_sea_fish_walk_0",
     2,
     0,
     0,
     {1.2f, 0.9f},
     true,
     [](EnemyControllerBase& e) {
         e.movementVelocity = 2;
         e.fallDownAfterDie = true;
     }},
    {"octopusPrefab",
     "enemy_octopus",
     "enemy_octopus_sink",
     0,
     0,
     0,
     {1.1f, 1.4f},
     true,
     [](EnemyControllerBase& e) { e.fallDownAfterDie = true; }},
    {"cannonPrefab",
     "enemy_snowman",
     "enemy_snowman_walk_0",
     2,
     0,
     3,
     {1.1f, 1.7f},
     false,
     [](EnemyControllerBase& e) {
         standing(e);
         e.isKillableByStomp = false;
         e.lifes = 2;
         e.animationSpeed = 0.2f;
         shooter(e, "cannonBallPrefab", 2, {-0.8f, 0.3f});
     }},
}};

struct BossKind {
    int lifes;
    /// Template of its projectile; "" for a boss that does not shoot.
    const char* bullet;
    bool flies;
    Vec2 box;
    int walkFrames;
};

const std::array<BossKind, 8> BOSS_KINDS{{
    {5, "", false, {2.6f, 2.6f}, 2},
    {6, "", false, {2.6f, 2.6f}, 2},
    {6, "bossOrbPrefab", false, {2.6f, 2.6f}, 2},
    {7, "bossSnowballPrefab", false, {2.6f, 2.6f}, 2},
    {7, "bossFirePrefab", false, {2.6f, 2.6f}, 2},
    {8, "", true, {2.6f, 1.9f}, 3},
    {8, "bossOrbPrefab", false, {2.6f, 2.6f}, 2},
    {10, "bossFirePrefab", false, {2.6f, 2.6f}, 2},
}};

constexpr int BOSS_DIE_FRAMES = 3;
constexpr int BOSS_SHOT_FRAMES = 2;

std::vector<const Sprite*> dieSprites(const std::string& prefix, int frames) {
    if (frames < 0) return {};
    if (frames == 0) return {SpriteAtlas::find(prefix + "_die")};
    return spriteFrames(prefix + "_die", frames);
}

/// The parts every enemy has: tag, layer, look, box, body and the common behaviour with its pictures.
EnemyControllerBase& enemyBody(GameObject& root, const std::string& look, Vec2 box, bool kinematic) {
    root.setTag("Enemy");
    root.setLayer(GameLayer::Enemy);
    addSprite(root, look, "Enemies");
    auto& body = root.addComponent<Rigidbody2D>(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    body.setFixedRotation(true);
    // Walkers keep the speed they are given: no friction drags them to a halt.
    addBox(root, box).setFriction(0);
    auto& enemy = root.addComponent<EnemyControllerBase>();
    enemy.isKinematic = kinematic;
    // The contacts the enemy reacts to arrive through this area; it takes the box's size when it starts.
    GameObject& trigger = addTriggerChild(root, "EnemyTrigger", {0, 0, 0}, box);
    auto& relay = trigger.addComponent<EnemyTriggerController>();
    relay.enemy = &root;
    relay.collider = trigger.getComponent<BoxCollider2D>();
    enemy.adjustYPos = box.y / 2;
    return enemy;
}

void enemyPrefab(GameObject& root, const EnemyKind& kind) {
    EnemyControllerBase& enemy = enemyBody(root, kind.look, kind.box, kind.kinematic);
    std::string prefix = kind.sprites;
    if (kind.walkFrames > 0) enemy.walkSprites = spriteFrames(prefix + "_walk", kind.walkFrames);
    enemy.dieSprites = dieSprites(prefix, kind.dieFrames);
    if (kind.shotFrames > 0) enemy.ShotSprites = spriteFrames(prefix + "_shot", kind.shotFrames);
    kind.tune(enemy);
    // A shell's resting picture is its first die sprite.
    if (enemy.canSlide) enemy.dieSprites = {SpriteAtlas::find(prefix + "_shell")};
}

void bossPrefab(GameObject& root, int number, const BossKind& kind) {
    std::string prefix = "boss" + std::to_string(number);
    EnemyControllerBase& boss = enemyBody(root, prefix + "_walk_0", kind.box, kind.flies);
    boss.isBoss = true;
    boss.lifes = kind.lifes;
    boss.movementVelocity = 2;
    boss.animationSpeed = 0.15f;
    boss.firstBulletKill = false;
    boss.animateWhenDecreaseLife = true;
    boss.flipAfterDieByBullet = false;
    boss.dontDestroyWhenDie = true;
    boss.walkSprites = spriteFrames(prefix + "_walk", kind.walkFrames);
    boss.dieSprites = spriteFrames(prefix + "_die", BOSS_DIE_FRAMES);
    if (*kind.bullet) {
        boss.ShotSprites = spriteFrames(prefix + "_shot", BOSS_SHOT_FRAMES);
        shooter(boss, kind.bullet, 2, {-1.5f, 0});
    }
}

} // namespace

void defineEnemyTemplates() {
    for (const EnemyKind& kind : ENEMY_KINDS)
        Templates::define(kind.prefab, [&kind](GameObject& root) { enemyPrefab(root, kind); });
    for (int number = 1; number <= static_cast<int>(BOSS_KINDS.size()); ++number) {
        const BossKind& kind = BOSS_KINDS[static_cast<std::size_t>(number - 1)];
        Templates::define("boss" + std::to_string(number) + "Prefab",
                          [number, &kind](GameObject& root) { bossPrefab(root, number, kind); });
    }
}
