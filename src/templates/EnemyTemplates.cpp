#include "templates/EnemyTemplates.hpp"

#include "audio/GameAudio.hpp"
#include "enemies/EnemyBee.hpp"
#include "enemies/EnemyBird.hpp"
#include "enemies/EnemyCactus.hpp"
#include "enemies/EnemyCannonBall.hpp"
#include "enemies/EnemyChain.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "enemies/EnemyFallingBlock.hpp"
#include "enemies/EnemyFireball.hpp"
#include "enemies/EnemyFish.hpp"
#include "enemies/EnemyFlyingFish.hpp"
#include "enemies/EnemyFrog.hpp"
#include "enemies/EnemyFrogTrigger.hpp"
#include "enemies/EnemyGhost.hpp"
#include "enemies/EnemyOctopus.hpp"
#include "enemies/EnemySaw.hpp"
#include "enemies/EnemySeaBomb.hpp"
#include "enemies/EnemySpider.hpp"
#include "enemies/EnemySpiderWeb.hpp"
#include "enemies/EnemyStone.hpp"
#include "enemies/EnemyTriggerController.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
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

/// A stomp leaves one life: the walker rests as a shell, a kick sends it sliding, and after its rest
/// it walks again with both lives.
void shell(EnemyControllerBase& e) {
    e.canSlide = true;
    e.lifes = 2;
    e.pauseEnemyWhenLifesCount = 1;
}

// The five plain walkers: each asks the player for something different.

/// The first enemy of the game: slow and soft, one stomp ends it.
void worm(EnemyControllerBase& e) {
    e.movementVelocity = 1.8f; // easy to time a jump against
    e.animationSpeed = 0.12f;  // four frames: a slow crawl
}

/// The patient shell: creeps, and lies in its shell long enough to be kicked at leisure.
void snail(EnemyControllerBase& e) {
    shell(e);
    e.movementVelocity = 1.2f; // the slowest walker
    e.animationSpeed = 0.25f;  // two lazy frames
    e.increaseLifeTime = 6;    // rests longest
    e.slideVelocity = 16;      // a heavy house slides a little slower
}

/// The lively shell: walks briskly, comes out again soon, and slides faster than the snail when
/// kicked.
void turtle(EnemyControllerBase& e) {
    shell(e);
    e.movementVelocity = 2.5f; // brisk
    e.animationSpeed = 0.15f;
    e.increaseLifeTime = 3.5f; // a kick must come quickly
    e.slideVelocity = 20;      // fastest shell
}

/// Spines: a stomp hurts the hero, so it is jumped over, shot or hit by a shell.
void hedgehog(EnemyControllerBase& e) {
    e.isKillableByStomp = false; // stomping it hurts the hero
    e.movementVelocity = 2.2f;
    e.animationSpeed = 0.1f;
}

/// Hard-shelled and quick sideways: two stomps, with a blink between them while it cannot be hurt.
void crab(EnemyControllerBase& e) {
    e.lifes = 2;                      // two stomps
    e.animateWhenDecreaseLife = true; // blinks, untouchable, between them
    e.movementVelocity = 3;           // the quickest walker
    e.animationSpeed = 0.1f;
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

// The kinds that move by a behaviour of their own: each adds it to the enemy's object with its numbers.

/// Sits puffing its throat and hops every 3 s: short, quick hops that a hero can pass beneath.
void frog(EnemyControllerBase& e) {
    standing(e);              // it moves only by its hops
    e.animationSpeed = 0.35f; // a slow puff while it sits
    GameObject& root = e.gameObject();
    auto& hop = root.addComponent<EnemyFrog>();
    hop.xVel = 4; // about three tiles a hop
    hop.yVel = 9; // with the heavier fall below, a hop of about one and a half tiles
    hop.jumpSprites = spriteFrames("enemy_frog_jump", 2);
    root.getComponent<Rigidbody2D>()->setGravityScale(2.5f); // a quick, springy hop of under a second
    // Its feet: a thin strip under the box that meets the ground it lands on.
    Vec2 box = root.getComponent<BoxCollider2D>()->size();
    GameObject& feet = addTriggerChild(root, "FrogFeet", {0, -box.y / 2, 0}, {box.x * 0.8f, 0.2f});
    feet.addComponent<EnemyFrogTrigger>().mainEnemy = &root;
}

/// Hides in the ground or a pipe and rises its own height out of it, spines first.
void cactus(EnemyControllerBase& e) {
    standing(e);
    e.isKillableByStomp = false; // spines: stomping it hurts
    auto& rise = e.gameObject().addComponent<EnemyCactus>();
    float height = e.gameObject().getComponent<BoxCollider2D>()->size().y;
    // Its map point is its foot while it hides, two tiles down in the ground or pipe it comes out of.
    rise.moveYDistance = height + 0.2f; // out of the ground to stand a little above it
    rise.moveTime = 1.2f;               // a rise the hero can see coming
    rise.moveDelay = 3;                 // three seconds up, three seconds down
    // Drawn behind the ground it comes out of.
    SpriteRenderer* look = e.gameObject().getComponent<SpriteRenderer>();
    look->setSortingLayerName("Default");
    look->setSortingOrder(-1);
}

/// Up and down on a thread that reaches above the view; a shot through the thread or a stomp drops it.
void spider(EnemyControllerBase& e) {
    standing(e);
    e.lifes = 2; // the first life is its hold on the thread
    e.animationSpeed = 0.2f;
    GameObject& root = e.gameObject();
    auto& climb = root.addComponent<EnemySpider>();
    climb.delay = 2;                 // two seconds at the bottom between climbs
    constexpr int THREAD_TILES = 16; // from its lowest point to beyond the top of the view
    GameObject& web = GameObject::create("SpiderWeb", &root);
    web.setLayer(root.layer());
    for (int i = 0; i < THREAD_TILES; ++i)
        addSpriteChild(web, "Thread", {0, 0.5f + static_cast<float>(i), 0}, "enemy_spider_web", "Enemies",
                       -1);
    addBox(web, {0.25f, THREAD_TILES}, {0, THREAD_TILES / 2.0f}, true);
    web.addComponent<EnemySpiderWeb>().mainSpider = &root;
    climb.spiderWeb = &web;
}

/// Bobs up and down in place: a small, steady obstacle in the air.
void bee(EnemyControllerBase& e) {
    standing(e);
    e.fallDownAfterDie = true;
    auto& fly = e.gameObject().addComponent<EnemyBee>();
    fly.moveDistance = 1.5f; // up and down by a tile and a half
    fly.delay = 1;           // a second each way
}

/// The vertical bird flies as a bee does, over a taller span and a little faster.
void verticalBird(EnemyControllerBase& e) {
    standing(e);
    e.fallDownAfterDie = true;
    e.animationSpeed = 0.08f; // beating wings
    auto& fly = e.gameObject().addComponent<EnemyBee>();
    fly.moveDistance = 4; // a climb the hero has to time a run under
    fly.delay = 1.2f;
}

/// Patrols five tiles in the air and drops stones now and then.
void bird(EnemyControllerBase& e) {
    e.movementVelocity = 2; // the patrol takes two and a half seconds each way
    e.fallDownAfterDie = true;
    shooter(e, "stonePrefab", 3, {0, -0.6f});
    e.gameObject().addComponent<EnemyBird>();
}

/// A mine that bobs gently and explodes on touch.
void seaBomb(EnemyControllerBase& e) {
    standing(e);
    e.isKillableByStomp = false;
    e.decreaseLifeWhenCollidedWithPlayer = true; // a touch sets it off
    e.animationSpeed = 0.15f;                    // a slow blink, and an explosion the hero can see
    auto& bob = e.gameObject().addComponent<EnemySeaBomb>();
    bob.moveDistance = 0.6f; // a gentle bob
    bob.delayInit = 0.5f;    // half a second at the bottom
}

/// Swims left through the underwater area and vanishes near its end.
void seaFish(EnemyControllerBase& e) {
    e.movementVelocity = 2;
    e.fallDownAfterDie = true;
    e.gameObject().addComponent<EnemyFish>();
}

/// Sinks and leaps at the hero; water-heavy, so that a leap of speed 21 rises about four tiles.
void octopus(EnemyControllerBase& e) {
    e.fallDownAfterDie = true;
    GameObject& root = e.gameObject();
    auto& swim = root.addComponent<EnemyOctopus>();
    swim.spr1 = SpriteAtlas::find("enemy_octopus_sink");
    swim.spr2 = SpriteAtlas::find("enemy_octopus_jump");
    auto* body = root.getComponent<Rigidbody2D>();
    body->setGravityScale(2); // a leap of about four tiles with the drag below
    body->setDrag(3);         // the water: leaps slow down, sinks are gentle
}

/// Drops in from above the view and sweeps across it once.
void ghost(EnemyControllerBase& e) {
    standing(e);
    e.isKillableByStomp = false; // nothing to stand on: touching it hurts
    e.animationSpeed = 0.2f;
    // Starts once it is inside the view's right edge (half a view width is about twelve units).
    e.gameObject().addComponent<EnemyGhost>().startWhenDistance = 10;
}

// The hazards that do not walk.

/// Passes through whatever it meets, and neither turns other enemies nor is turned by them.
void hazard(EnemyControllerBase& e) {
    e.collidesWithOtherEnemies = false;
    if (auto* box = e.gameObject().getComponent<BoxCollider2D>()) box->setIsTrigger(true);
}

/// Drawn behind the ground, so that one passing through it seems to come out of it or sink into it.
void behindGround(EnemyControllerBase& e) {
    SpriteRenderer* look = e.gameObject().getComponent<SpriteRenderer>();
    look->setSortingLayerName("Default");
    look->setSortingOrder(-1);
}

/// Nothing hurts it, not even the star: the hero can only keep away from it.
void unbreakable(EnemyControllerBase& e) {
    harmless(e);
    e.isKillableWhenPlayerProtectedByStar = false;
}

/// A fire ball of the chain's arm is 16 px; the pivot block is one tile.
constexpr float CHAIN_BALL = 0.5f;
constexpr float CHAIN_PIVOT = 1;

/// A pivot block and an arm of fire balls as long as the box, turning about the pivot.
void fireChain(EnemyControllerBase& e) {
    unbreakable(e);
    hazard(e);
    GameObject& root = e.gameObject();
    // The turning object draws nothing itself: its pivot block stays upright while the arm turns.
    root.getComponent<SpriteRenderer>()->setEnabled(false);
    addSpriteChild(root, "ChainPivot", {0, 0, 0}, "enemy_chain_pivot", "Enemies");
    auto* box = root.getComponent<BoxCollider2D>();
    float arm = box->size().y;
    // The arm starts at the pivot's middle, its first ball half over the block.
    box->setOffset({0, CHAIN_BALL / 2 + arm / 2});
    int balls = static_cast<int>(arm / CHAIN_BALL + 0.5f);
    for (int i = 0; i < balls; ++i)
        addSpriteChild(root, "ChainBall", {0, CHAIN_BALL * static_cast<float>(i + 1), 0},
                       "enemy_chain_ball_" + std::to_string(i % 2), "Enemies", 1);
    e.adjustYPos = CHAIN_PIVOT / 2; // the pivot block stands on the map point
    root.addComponent<EnemyChain>();
}

/// The saw picture's radius, teeth included.
constexpr float SAW_RADIUS = 1;

void saw(EnemyControllerBase& e) {
    unbreakable(e);
    hazard(e);
    e.animationSpeed = 0.08f;  // its two pictures flicker like a blade in motion
    e.adjustYPos = SAW_RADIUS; // its teeth touch the map point
    e.gameObject().addComponent<EnemySaw>().rotateAngle = 6; // degrees a frame: a full turn each second
}

void fallingBlock(EnemyControllerBase& e) {
    unbreakable(e);
    e.startWalkAfterCreate = false;
    GameObject& root = e.gameObject();
    // Light, so that the push that starts the drop sends it down at 20 units per second at once.
    if (auto* body = root.getComponent<Rigidbody2D>()) body->setMass(1);
    auto& block = root.addComponent<EnemyFallingBlock>();
    block.activateOnDistance = 3; // the hero is nearly under it: one step back still saves him
    block.fallDownSprite = SpriteAtlas::find("enemy_fblock_fall");
    if (Transform* trigger = root.transform().find("EnemyTrigger")) block.trigger = &trigger->gameObject();
}

void fireball(EnemyControllerBase& e) {
    harmless(e); // fire: stomping hurts and shots go out on it; only the star puts it out
    hazard(e);
    behindGround(e);          // it leaps up out of the ground or the lava
    e.animationSpeed = 0.08f; // three flickering flames
    e.gameObject().addComponent<EnemyFireball>();
}

void flyingFish(EnemyControllerBase& e) {
    standing(e);
    hazard(e);
    e.fallDownAfterDie = true; // a stomped or shot fish drops out of its leap
    e.animationSpeed = 0.12f;  // flapping fins
    auto& leap = e.gameObject().addComponent<EnemyFlyingFish>();
    leap.moveSpeedUp = 0.1f;    // from the bottom of the view to its top in about a second
    leap.moveSpeedDown = 0.12f; // and back a little slower
    leap.delayGoDown = 0.4f;    // a short hang at the top, to be passed under or stomped
}

void cannonBall(EnemyControllerBase& e) {
    hazard(e);
    e.movementVelocity = 0;
    e.fallDownAfterDie = true; // a stomped ball drops out of the level
    e.gameObject().addComponent<EnemyCannonBall>().audioClip = GameAudio::loadClip("cannonBallClip");
}

void stone(EnemyControllerBase& e) {
    hazard(e);
    e.movementVelocity = 0;
    e.isKillableByStomp = false;         // landing on a falling stone hurts
    e.DestroyImmediatelyAfterDie = true; // a shot breaks it, for no points
    behindGround(e);                     // it sinks into the ground it falls on
    e.gameObject().addComponent<EnemyStone>();
}

const std::array<EnemyKind, 24> ENEMY_KINDS{{
    {"mushroomPrefab", "enemy_worm", "enemy_worm_walk_0", 4, 0, 0, {0.9f, 0.8f}, false, worm},
    {"snailPrefab", "enemy_snail", "enemy_snail_walk_0", 2, 0, 0, {0.9f, 0.9f}, false, snail},
    {"turtlePrefab", "enemy_turtle", "enemy_turtle_walk_0", 2, 0, 0, {0.9f, 1.1f}, false, turtle},
    {"frogPrefab", "enemy_frog", "enemy_frog_walk_0", 2, 0, 0, {0.9f, 0.9f}, false, frog},
    {"hedgehogPrefab", "enemy_hedgehog", "enemy_hedgehog_walk_0", 2, 0, 0, {0.9f, 0.9f}, false, hedgehog},
    {"crabPrefab", "enemy_crab", "enemy_crab_walk_0", 2, 0, 0, {1.2f, 0.9f}, false, crab},
    {"cactusPrefab", "enemy_cactus", "enemy_cactus_walk_0", 2, 0, 0, {0.9f, 1.9f}, true, cactus},
    {"spiderPrefab", "enemy_spider", "enemy_spider_walk_0", 2, 0, 0, {0.9f, 0.9f}, true, spider},
    {"birdPrefab", "enemy_bird", "enemy_bird_walk_0", 3, 0, 2, {1.2f, 0.9f}, true, bird},
    {"verticalBirdPrefab", "enemy_vbird", "enemy_vbird_walk_0", 3, 0, 0, {1.2f, 0.9f}, true, verticalBird},
    {"beePrefab", "enemy_bee", "enemy_bee_walk_0", 2, 0, 0, {0.9f, 0.9f}, true, bee},
    // Boxes of the arms: four balls, and seven for the long chain.
    {"chainPrefab", "enemy_chain", "enemy_chain_pivot", 0, -1, 0, {0.4f, 2.0f}, true, fireChain},
    {"chainLongPrefab", "enemy_chain2", "enemy_chain_pivot", 0, -1, 0, {0.4f, 3.5f}, true, fireChain},
    {"fireballPrefab", "enemy_fireball", "enemy_fireball_walk_0", 3, -1, 0, {0.6f, 0.9f}, true, fireball},
    // A square that stays inside the teeth however it is turned.
    {"sawPrefab", "enemy_saw", "enemy_saw_walk_0", 2, -1, 0, {1.4f, 1.4f}, true, saw},
    {"flyingFishPrefab", "enemy_ffish", "enemy_ffish_walk_0", 2, 0, 0, {0.9f, 0.9f}, true, flyingFish},
    {"fallingBlockPrefab", "enemy_fblock", "enemy_fblock_landed", 0, -1, 0, {1.9f, 1.9f}, true, fallingBlock},
    {"seaBombPrefab", "enemy_sea_bomb", "enemy_sea_bomb_walk_0", 2, 3, 0, {1.1f, 1.1f}, true, seaBomb},
    {"seaFishPrefab", "enemy_sea_fish", "enemy_sea_fish_walk_0", 2, 0, 0, {1.2f, 0.9f}, true, seaFish},
    {"octopusPrefab", "enemy_octopus", "enemy_octopus_sink", 0, 0, 0, {1.1f, 1.4f}, true, octopus},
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
         e.isKillableByStomp = false;      // its hat is no place to land
         e.lifes = 2;                      // two shots,
         e.firstBulletKill = false;        // each taking one life,
         e.animateWhenDecreaseLife = true; // with a blink between them
         e.animationSpeed = 0.25f;         // four loops of two frames between shots: a ball every 2 s
         shooter(e, "cannonBallPrefab", 4, {-0.9f, 0}); // out of the barrel's mouth
     }},
    {"cannonBallPrefab", "enemy_cannon_ball", "enemy_cannon_ball", 0, -1, 0, {0.7f, 0.7f}, true, cannonBall},
    {"stonePrefab", "enemy_stone", "enemy_stone", 0, -1, 0, {0.55f, 0.55f}, true, stone},
    {"ghostPrefab", "enemy_ghost", "enemy_ghost_walk_0", 2, 0, 0, {1.1f, 1.1f}, true, ghost},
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
/// Kilograms; the hero's shot weighs 1.
constexpr float ENEMY_MASS = 50;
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
    // Heavy, so that a shot or the hero hardly shoves a walker that keeps whatever speed it is given.
    body.setMass(ENEMY_MASS);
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
