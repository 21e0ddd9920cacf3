/*
 * Instantiates enemy and level-object templates by name and checks what comes out: tags, physics
 * set-up, standing height and whether the sprites resolve to real art. Each test builds its own
 * TemplateWorld, whose constructor must have defined the layers and templates before make() can
 * find a name. The enemy checks walk a shared list of names and compare each object with small
 * rule functions, while the tag checks walk a table of prefab, child and tag. The two tests that
 * walk these lists in full also require the captured log to be empty at the end.
 */
#include "enemies/EnemyControllerBase.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Templates.hpp"
#include "support/CapturedLog.hpp"
#include "templates/EnemyTemplates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/LevelTemplates.hpp"
#include "templates/ObjectTemplates.hpp"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the log exists before the engine and outlives it. The
// definitions run in the constructor body with both in place, so a message logged while templates
// are being defined lands in the same log that the tests read at their end.
struct TemplateWorld {
    testsupport::CapturedLog log;
    Engine engine;
    TemplateWorld() {
        defineGameLayers();
        defineLevelTemplates();
        defineEnemyTemplates();
        defineObjectTemplates();
    }
    GameObject& make(const std::string& name) {
        GameObject* object = Templates::instantiate(name, {0, 0, 0});
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
};

/// Every sprite of the tree is a picture of the art, not the stand-in for a missing name.
void expectRealPictures(const GameObject& root, const std::string& name) {
    // An ASSERT leaves only this helper, not the test that called it: after a null sprite the rest
    // of this tree is skipped, but the caller goes on to its next check.
    for (const SpriteRenderer* renderer : root.getComponentsInChildren<SpriteRenderer>(true)) {
        ASSERT_NE(renderer->sprite(), nullptr) << name;
        EXPECT_FALSE(renderer->sprite()->missing) << name << ": " << renderer->sprite()->name;
    }
}

// Covers the frame lists an enemy holds besides the sprite its renderer shows at the start. An
// empty list passes, so a list that an ability depends on needs its own check for emptiness.
void expectRealPictures(const std::vector<const Sprite*>& sprites, const std::string& name) {
    for (const Sprite* sprite : sprites) {
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_FALSE(sprite->missing) << name << ": " << sprite->name;
    }
}

// An enemy added here gets all the common checks. If its box is a trigger, or its origin is not
// half a box above the map point, passThrough or standingHeight needs an entry for it too.
const char* const ENEMIES[] = {
    "mushroomPrefab",   "snailPrefab",        "turtlePrefab",    "frogPrefab",     "hedgehogPrefab",
    "crabPrefab",       "cactusPrefab",       "spiderPrefab",    "birdPrefab",     "verticalBirdPrefab",
    "beePrefab",        "chainPrefab",        "chainLongPrefab", "fireballPrefab", "sawPrefab",
    "flyingFishPrefab", "fallingBlockPrefab", "seaBombPrefab",   "seaFishPrefab",  "octopusPrefab",
    "cannonPrefab",     "boss1Prefab",        "boss2Prefab",     "boss3Prefab",    "boss4Prefab",
    "boss5Prefab",      "boss6Prefab",        "boss7Prefab",     "boss8Prefab",    "cannonBallPrefab",
    "stonePrefab",
};

/// Hazards that the hero and the other enemies pass into: their box is a trigger area.
bool passThrough(std::string_view name) {
    // The result is compared for equality with the box's trigger flag, so a name left out must
    // have a solid box. "beePrefab" gives false here although its body is kinematic: the two
    // properties are independent.
    for (std::string_view hazard : {"chainPrefab", "chainLongPrefab", "fireballPrefab", "sawPrefab",
                                    "flyingFishPrefab", "cannonBallPrefab", "stonePrefab"})
        if (name == hazard) return true;
    return false;
}

/// How far above its map point the enemy's origin is: half its box, but for the chains, whose pivot
/// block stands there, and the saw, whose teeth touch it.
float standingHeight(std::string_view name, const BoxCollider2D& box) {
    if (name == "chainPrefab" || name == "chainLongPrefab") return 0.5f;
    if (name == "sawPrefab") return 1;
    // A box 1.5 units high gives 0.75, which puts its lower edge on the map point when the box is
    // centred on the origin.
    return box.size().y / 2;
}

} // namespace

TEST(EnemyTemplates, EveryEnemyIsATaggedBodyWithABoxAndTheCommonBehaviour) {
    TemplateWorld w;
    for (const char* name : ENEMIES) {
        GameObject& enemy = w.make(name);
        EXPECT_EQ(enemy.tag(), "Enemy") << name;
        EXPECT_EQ(enemy.layer(), GameLayer::Enemy) << name;
        auto* base = enemy.getComponent<EnemyControllerBase>();
        auto* body = enemy.getComponent<Rigidbody2D>();
        auto* box = enemy.getComponent<BoxCollider2D>();
        // The pointers are dereferenced below, so the whole test stops at the first enemy that
        // lacks one of the three.
        ASSERT_TRUE(base && body && box) << name;
        EXPECT_EQ(box->isTrigger(), passThrough(name)) << name;
        EXPECT_EQ(body->isKinematic(), base->isKinematic) << name;
        EXPECT_FLOAT_EQ(base->adjustYPos, standingHeight(name, *box)) << name << " stands on its map point";
        expectRealPictures(enemy, name);
        expectRealPictures(base->walkSprites, name);
        expectRealPictures(base->dieSprites, name);
        expectRealPictures(base->ShotSprites, name);
        // Reads as "canShot implies a non-empty ShotSprites"; an enemy that cannot shoot may leave
        // the list empty. The next check ties canSlide to dieSprites in the same way.
        EXPECT_TRUE(!base->canShot || !base->ShotSprites.empty()) << name;
        EXPECT_TRUE(!base->canSlide || !base->dieSprites.empty()) << name;
    }
    EXPECT_TRUE(w.log.lines().empty()) << w.log.text();
}

TEST(EnemyTemplates, BossesAreBossesAndTweenedHazardsAreKinematic) {
    TemplateWorld w;
    for (int n = 1; n <= 8; ++n) {
        std::string name = "boss" + std::to_string(n) + "Prefab";
        auto* boss = w.make(name).getComponent<EnemyControllerBase>();
        EXPECT_TRUE(boss->isBoss) << name;
        EXPECT_GT(boss->lifes, 1) << name;
    }
    for (const char* name : {"beePrefab", "fireballPrefab", "spiderPrefab", "seaBombPrefab",
                             "flyingFishPrefab", "cactusPrefab", "chainPrefab", "sawPrefab"})
        EXPECT_TRUE(w.make(name).getComponent<Rigidbody2D>()->isKinematic()) << name;
    for (const char* name : {"snailPrefab", "turtlePrefab", "mushroomPrefab"})
        EXPECT_FALSE(w.make(name).getComponent<Rigidbody2D>()->isKinematic()) << name;
    EXPECT_TRUE(w.make("snailPrefab").getComponent<EnemyControllerBase>()->canSlide);
}

struct Tagged {
    const char* prefab;
    /// The object of the tree that carries the tag: "" the root, else a child's name.
    const char* object;
    const char* tag;
};

TEST(LevelTemplates, EachTemplateCarriesTheTagsThatContactsLookFor) {
    const Tagged cases[] = {
        {"physicsPrefab", "", "Physics"},
        {"physicsPrefab", "LeftEnemyObstacle", "EnemyObstacle"},
        {"physicsPrefab", "RightEnemyObstacle", "EnemyObstacle"},
        {"enemyObstaclePrefab", "", "EnemyObstacle"},
        {"coinPrefab", "", "Coin"},
        {"trapPrefab", "", "Trap"},
        {"checkpointPrefab", "", "Checkpoint"},
        {"bonusEnterPrefab", "", "BonusEnter"},
        {"bonusExitPrefab", "", "BonusExit"},
        {"bonusCloudsExitPrefab", "", "BonusCloudsExit"},
        {"levelFinishPrefab", "WavingFlag", "FinishFlag"},
        {"hiddenBlockPrefab", "", "Bonus_Block_Hidden"},
        {"hiddenBlockPrefab", "Edges", "Physics"},
        {"bonusBlockPrefab", "Edges", "Physics"},
        {"bonusBlockPrefab", "Bonus_Block_Object", "BlockTrigger"},
        {"destroyBlockPrefab", "Edges", "Physics"},
        {"standBlockPrefab", "Edges", "Physics"},
        {"trampolinePrefab", "", "Physics"},
        {"horizontalPlatofrmPrefab", "", "Physics"},
        {"verticalPlatofrmPrefab", "", "Physics"},
        {"gravityPlatofrmPrefab", "", "Physics"},
        {"jointPlatofrmPrefab", "", "Physics"},
        {"zigZagPlatofrmPrefab", "", "Physics"},
        {"quadPlatofrmPrefab", "Platform0", "Physics"},
        {"verticalMultiplePlatofrmPrefab", "Platform2", "Physics"},
    };
    TemplateWorld w;
    for (const Tagged& c : cases) {
        GameObject& root = w.make(c.prefab);
        // An empty string starts with its terminating zero, so "" selects the root itself; "Edges"
        // is looked up among the children and gives null when no such child exists.
        Transform* carrier = *c.object ? root.transform().find(c.object) : &root.transform();
        ASSERT_NE(carrier, nullptr) << c.prefab << "/" << c.object;
        EXPECT_EQ(carrier->gameObject().tag(), c.tag) << c.prefab << "/" << c.object;
        expectRealPictures(root, c.prefab);
    }
    EXPECT_TRUE(w.log.lines().empty()) << w.log.text();
}

TEST(LevelTemplates, AHiddenBlockStartsUnseenAndNotSolid) {
    TemplateWorld w;
    GameObject& block = w.make("hiddenBlockPrefab");
    GameObject& sprite = block.transform().find("Bonus_Block_Object")->gameObject();
    // The picture is hidden by switching off its renderer, whereas the "Edges" child, which
    // carries the "Physics" tag, is inactive as a whole object.
    EXPECT_FALSE(sprite.getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(block.transform().find("Edges")->gameObject().activeSelf());
    EXPECT_FALSE(block.transform().find("NearDetectors")->gameObject().activeSelf());
}
