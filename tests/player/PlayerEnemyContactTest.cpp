/*
 * Checks what happens when the hero touches an enemy, from a table of contacts and one real fall.
 * For each table row the first test builds a new world, sets up the enemy with makeEnemy() and
 * shapeShell(), places it against the hero and calls his trigger handler itself, then compares
 * lifes, bounce, shell movement and removal with the row. The second test lets the physics produce
 * the contact, which shows that the handler is reached in play.
 */
#include "PlayerWorld.hpp"

#include "enemies/EnemyControllerBase.hpp"

using namespace playertest;

namespace {

enum class Shell { None, Still, Sliding };

/// One enemy contact: how the hero meets the enemy, what the enemy is, and what follows.
struct EnemyCase {
    const char* name;
    // The hero: falling onto it (else standing beside it), his x against the enemy's, his protections.
    bool falling;
    // Added to the hero's x to place the enemy, so a positive value puts the enemy on his right.
    // With 0.3 he comes down left of its centre and a still shell slides right; with exactly 0 it
    // slides left.
    float enemyDx;
    bool star = false;
    // Sets the hero's isProtected alone, while star sets both isProtected and isProtectedByStar.
    bool blinking = false;
    // The enemy.
    Shell shell = Shell::None;
    bool stompable = true;
    bool hurtByContact = false;
    bool removedAtOnce = false;
    bool killableByStar = true;
    bool boss = false;
    bool enemyProtected = false;
    // Two lifes let a row tell the loss of one life (1 left) from being turned over by the star (0
    // left).
    int enemyLifes = 2;
    // What follows.
    int heroLifes = 2;
    bool bounced = false;
    int enemyLifesAfter = 2;
    /// -1: kicked to the left, 1: to the right, 0: not sliding.
    int slide = 0;
    bool stopped = false;
    bool removed = false;
};

constexpr float ABOVE = 0;
constexpr float SIDE = 0.8f;

// A row names just what differs from the defaults in EnemyCase, so changing a default there
// changes the meaning of the rows that leave it out. The designators have to keep the order in
// which the fields are declared.
const EnemyCase CASES[] = {
    {.name = "a stomp bounces and takes a life",
     .falling = true,
     .enemyDx = ABOVE,
     .bounced = true,
     .enemyLifesAfter = 1},
    {.name = "a side contact costs the hero a power level",
     .falling = false,
     .enemyDx = SIDE,
     .heroLifes = 1},
    {.name = "a still shell stomped from exactly above goes left",
     .falling = true,
     .enemyDx = ABOVE,
     .shell = Shell::Still,
     .bounced = true,
     .slide = -1},
    {.name = "a still shell stomped from its left goes right",
     .falling = true,
     .enemyDx = 0.3f,
     .shell = Shell::Still,
     .bounced = true,
     .slide = 1},
    {.name = "a still shell walked into is kicked without a bounce",
     .falling = false,
     .enemyDx = -SIDE,
     .shell = Shell::Still,
     .slide = -1},
    {.name = "a sliding shell stomped stops",
     .falling = true,
     .enemyDx = ABOVE,
     .shell = Shell::Sliding,
     .bounced = true,
     .stopped = true},
    {.name = "an unstompable enemy hurts the blinking hero",
     .falling = true,
     .enemyDx = ABOVE,
     .blinking = true,
     .stompable = false,
     .heroLifes = 1},
    {.name = "an unstompable enemy that loses on contact loses and hurts",
     .falling = true,
     .enemyDx = ABOVE,
     .stompable = false,
     .hurtByContact = true,
     .heroLifes = 1,
     .enemyLifesAfter = 1},
    {.name = "walking into an enemy while blinking does nothing",
     .falling = false,
     .enemyDx = SIDE,
     .blinking = true},
    {.name = "a side contact removes an enemy that goes at once",
     .falling = false,
     .enemyDx = SIDE,
     .hurtByContact = true,
     .removedAtOnce = true,
     .heroLifes = 1,
     .removed = true},
    {.name = "a blinking enemy is ignored", .falling = true, .enemyDx = ABOVE, .enemyProtected = true},
    {.name = "a dead enemy is ignored",
     .falling = false,
     .enemyDx = SIDE,
     .enemyLifes = 0,
     .enemyLifesAfter = 0},
    {.name = "the star turns an enemy over",
     .falling = false,
     .enemyDx = SIDE,
     .star = true,
     .enemyLifesAfter = 0},
    {.name = "the star takes one life from a boss",
     .falling = true,
     .enemyDx = ABOVE,
     .star = true,
     .boss = true,
     .enemyLifes = 3,
     .enemyLifesAfter = 2},
    {.name = "the star leaves an enemy it cannot kill",
     .falling = false,
     .enemyDx = SIDE,
     .star = true,
     .killableByStar = false},
    {.name = "the star still costs a contact life",
     .falling = false,
     .enemyDx = SIDE,
     .star = true,
     .hurtByContact = true,
     .killableByStar = false,
     .enemyLifesAfter = 1},
    {.name = "the star removes an enemy that goes at once",
     .falling = false,
     .enemyDx = SIDE,
     .star = true,
     .hurtByContact = true,
     .removedAtOnce = true,
     .enemyLifesAfter = 0,
     .removed = true},
    {.name = "the star ignores a dead enemy",
     .falling = false,
     .enemyDx = SIDE,
     .star = true,
     .enemyLifes = 0,
     .enemyLifesAfter = 0},
};

/// A still enemy with one box, parked away from the hero until the contact.
EnemyControllerBase& makeEnemy(const EnemyCase& c) {
    GameObject& object = GameObject::create("Enemy");
    object.setTag("Enemy");
    object.setLayer(GameLayer::Enemy);
    // Far from the hero, so that no contact happens in the frame that runs before the test moves
    // the enemy into place.
    object.transform().setPosition({50, GROUND_TOP + 0.5f, 0});
    object.addComponent<Rigidbody2D>(BodyType::Kinematic);
    object.addComponent<BoxCollider2D>(Vec2{1, 1});
    auto& e = object.addComponent<EnemyControllerBase>();
    e.isKinematic = true;
    e.startWalkAfterCreate = false;
    e.lifes = c.enemyLifes;
    e.canSlide = c.shell != Shell::None;
    e.isKillableByStomp = c.stompable;
    e.decreaseLifeWhenCollidedWithPlayer = c.hurtByContact;
    e.DestroyImmediatelyAfterDie = c.removedAtOnce;
    e.isKillableWhenPlayerProtectedByStar = c.killableByStar;
    e.isBoss = c.boss;
    // Keeps a beaten enemy in the world so that its lifes can still be compared. It does not hold
    // back DestroyImmediatelyAfterDie: rows that set both still expect the enemy to be removed.
    e.dontDestroyWhenDie = true;
    return e;
}

// Brings the enemy into its shell state through its own methods, so that its flags and speed
// agree. Shell::None leaves it untouched.
void shapeShell(EnemyControllerBase& e, Shell shell) {
    if (shell == Shell::Still) e.StopMovement();
    if (shell == Shell::Sliding) e.Slide(true);
}

} // namespace

TEST(PlayerEnemyContact, EachContactIsAStarAStompOrASideContactWithItsOwnOutcome) {
    for (const EnemyCase& c : CASES) {
        SCOPED_TRACE(c.name);
        PlayerWorld world;
        Screens screens;
        PlayerController& hero = world.standingHero();
        hero.lifes = 2;
        EnemyControllerBase& e = makeEnemy(c);
        // Gives the new enemy one frame in the world before its shell state is set.
        world.frames(1);
        shapeShell(e, c.shell);
        e.isProtected = c.enemyProtected;
        hero.isProtected = c.blinking || c.star;
        hero.isProtectedByStar = c.star;
        const Vec3 heroAt = PlayerWorld::at(hero);
        // The enemy is 0.3 below the hero in falling and side rows alike, so the height cannot
        // tell a stomp from a side contact; the downward speed set next can.
        e.transform().setPosition({heroAt.x + c.enemyDx, heroAt.y - 0.3f, 0});
        hero.rigid->setVelocity({0, c.falling ? -5.0f : 0.0f});

        // Called directly, with no world step before the checks. Gravity therefore takes nothing
        // off the bounce, and the speed can be compared with jumpDistance exactly.
        hero.TriggerEnter2D(*e.gameObject().getComponent<BoxCollider2D>());

        EXPECT_EQ(hero.lifes, c.heroLifes);
        EXPECT_FALSE(hero.isDead);
        EXPECT_EQ(hero.GetYVelocity() == hero.jumpDistance, c.bounced);
        EXPECT_EQ(e.lifes, c.enemyLifesAfter);
        EXPECT_EQ(e.gameObject().isDestroyed(), c.removed);
        // An enemy without a body counts as standing still.
        const float vx = e.rigid ? e.rigid->velocity().x : 0;
        // Folds the shell's motion into the row's -1, 0 or 1: a sliding shell with vx below 0
        // gives -1, any other sliding shell 1, and one that is not sliding 0 whatever its speed.
        EXPECT_EQ(e.GetSliding() ? (vx < 0 ? -1 : 1) : 0, c.slide);
        // Counts as stopped only if the row began with a sliding shell, so a shell that was still
        // from the start does not pass for one that the stomp stopped.
        EXPECT_EQ(e.isPaused() && !e.GetSliding() && c.shell == Shell::Sliding, c.stopped);
    }
}

TEST(PlayerEnemyContact, LandingOnAWalkingEnemyBouncesTheHeroAtFullJumpSpeed) {
    PlayerWorld world;
    Screens screens;
    world.flatGround();
    EnemyCase walker{.name = "walker", .falling = true, .enemyDx = ABOVE};
    EnemyControllerBase& e = makeEnemy(walker);
    e.transform().setPosition({5, GROUND_TOP + 0.5f, 0});
    PlayerController& hero = world.hero({5, GROUND_TOP + 3, 0});
    float bounce = 0;
    world.runUntil(
        [&] {
            // The speed is recorded before the life is looked at, so the frame in which the stomp
            // lands is included. Gravity lowers the speed afterwards, which is why the highest
            // value is kept.
            bounce = std::max(bounce, hero.GetYVelocity());
            return e.lifes < 2;
        },
        2);
    EXPECT_EQ(e.lifes, 1);
    EXPECT_FLOAT_EQ(bounce, hero.jumpDistance);
    EXPECT_EQ(hero.lifes, 1) << "the small hero is unhurt";
    EXPECT_FALSE(hero.isDead);
}
