/*
 * Tests the blocks that the hero strikes with his head or stands on. Most tests place a block,
 * hand the collider of the hero's head or feet directly to TriggerEnter2D, and then let time pass
 * to see the bounce, the item or the removal. Coins and score are read from the shared
 * GameManager, sounds from the world's list of effects. The tests that use standingHero or hero on
 * real ground leave the contact to the running world instead.
 */
#include "ObjectsWorld.hpp"

#include "objects/Block_Bonus.hpp"
#include "objects/Block_Bonus_Hidden.hpp"
#include "objects/Coin_Bonus_Block.hpp"
#include "objects/DestroyBlock.hpp"
#include "objects/DestroyBlockTile.hpp"
#include "objects/Flower_Bonus_Block.hpp"
#include "objects/MushroomBonus.hpp"
#include "objects/Stand_Destroy_Block.hpp"

#include "audio/GameMusicManager.hpp"

#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>

using objectstest::ObjectsWorld;
using testsupport::madeUpClip;

namespace {
// Sprites are compared by address, so this relies on SpriteAtlas::find giving the same pointer for
// the same name.
const Sprite* look(const StrikeBlock& block) {
    return block.render->sprite();
}
} // namespace

TEST(BonusBlocks, MushroomBlockYieldsTheMushroomToTheSmallHeroAndTheFlowerToAGrownOne) {
    struct Case {
        int lifes;
        bool mushroom;
    };
    // One life is the small hero, two and three are the grown one.
    for (Case c : {Case{1, true}, Case{2, false}, Case{3, false}}) {
        SCOPED_TRACE(c.lifes);
        ObjectsWorld world;
        world.heroWith(c.lifes);
        auto& block = world.place<Block_Bonus>("bonusBlockPrefab", {0, 0, 0});
        block.type = Enums::BonusType::Mushroom;
        block.TriggerEnter2D(world.head());
        EXPECT_EQ(ObjectsWorld::count("Mushroom"), 1);
        // The flower carries the tag "Mushroom" as well, so only the component tells which item
        // came out.
        GameObject* item = GameObject::findWithTag("Mushroom");
        EXPECT_EQ(item->getComponent<MushroomBonus>() != nullptr, c.mushroom);
        EXPECT_EQ(item->getComponent<Flower_Bonus_Block>() != nullptr, !c.mushroom);
        EXPECT_FALSE(block.active);
        EXPECT_EQ(look(block), SpriteAtlas::find("block_empty"));
    }
}

TEST(BonusBlocks, StrikeNeedsTheLivingHerosHeadNotFallingAndForAHiddenBlockRising) {
    struct Case {
        const char* what;
        float up;
        bool dead;
        const char* part;
        bool bonusStruck;
        bool hiddenStruck;
    };
    // The second number is the hero's vertical speed. An ordinary block accepts 2 and 0 but not
    // -2, while a hidden one needs him to be really rising and so refuses 0. The last two cases
    // rise at 2 and are refused for another reason, first because he is dead, then because the
    // feet touched.
    for (Case c : {Case{"rising", 2, false, "PlayerHead", true, true},
                   Case{"at rest", 0, false, "PlayerHead", true, false},
                   Case{"falling", -2, false, "PlayerHead", false, false},
                   Case{"dead", 2, true, "PlayerHead", false, false},
                   Case{"feet", 2, false, "PlayerFeet", false, false}}) {
        SCOPED_TRACE(c.what);
        ObjectsWorld world;
        world.heroWith(1, c.up).isDead = c.dead;
        auto& bonus = world.place<Block_Bonus>("bonusBlockPrefab", {0, 0, 0});
        auto& hidden = world.place<Block_Bonus_Hidden>("hiddenBlockPrefab", {3, 0, 0});
        world.head();
        bonus.TriggerEnter2D(ObjectsWorld::heroPart(c.part));
        hidden.TriggerEnter2D(ObjectsWorld::heroPart(c.part));
        EXPECT_EQ(!bonus.active, c.bonusStruck);
        EXPECT_EQ(!hidden.active, c.hiddenStruck);
    }
}

TEST(BonusBlocks, HiddenBlockStruckAppearsSolidWithItsNearDetectorsAndItsItem) {
    ObjectsWorld world;
    world.heroWith(1, 3);
    auto& block = world.place<Block_Bonus_Hidden>("hiddenBlockPrefab", {0, 0, 0});
    EXPECT_EQ(block.gameObject().tag(), "Bonus_Block_Hidden");
    // Until it is struck, the block is invisible and its edges are switched off, so the hero
    // passes through it.
    EXPECT_FALSE(block.render->enabled());
    EXPECT_FALSE(block.edges->activeSelf());
    block.TriggerEnter2D(world.head());
    EXPECT_TRUE(block.render->enabled());
    EXPECT_EQ(look(block), SpriteAtlas::find("block_empty"));
    EXPECT_TRUE(block.edges->activeSelf());
    EXPECT_TRUE(block.nearDetectors->activeSelf());
    EXPECT_EQ(block.edges->name(), "Edges");
    EXPECT_EQ(block.nearDetectors->name(), "NearDetectors");
    EXPECT_EQ(block.child->name(), "Bonus_Block_Object");
    // No type was set here, and the item is then a coin.
    EXPECT_EQ(GameManager::Instance().coins, 1);
    world.seconds(0.1f);
    EXPECT_NEAR(block.child->transform().position().y, 0, 1e-5f) << "one not shown appears without a bounce";
}

TEST(BonusBlocks, HiddenBlockAlreadyShownByTheStoreBouncesWhenStruck) {
    ObjectsWorld world;
    world.heroWith(1, 3);
    auto& block = world.place<Block_Bonus_Hidden>("hiddenBlockPrefab", {0, 0, 0});
    // The enabled renderer is what marks the block as shown already. The strike then has to take
    // the bouncing path, unlike in the test above.
    block.render->setEnabled(true);
    block.TriggerEnter2D(world.head());
    // Samples the middle of the bounce, when the sprite's child object is more than 0.1 above its
    // place.
    world.seconds(0.15f);
    EXPECT_GT(block.child->transform().position().y, 0.1f);
    EXPECT_FALSE(block.active);
}

TEST(BonusBlocks, BonusBlockStruckBouncesItsSpriteAndPaysItsCoin) {
    ObjectsWorld world;
    world.heroWith(1, 3);
    auto& block = world.place<Block_Bonus>("bonusBlockPrefab", {0, 0, 0});
    block.TriggerEnter2D(world.head());
    world.seconds(0.15f);
    EXPECT_GT(block.child->transform().position().y, 0.1f);
    // By 0.35 seconds after the strike the bounce is over and the child is back at exactly its old
    // height, so repeated bounces would not make it drift.
    world.seconds(0.2f);
    EXPECT_NEAR(block.child->transform().position().y, 0, 1e-5f);
    EXPECT_EQ(GameManager::Instance().score, 50);
    // The block went inactive with the first strike, so this one must pay nothing.
    block.TriggerEnter2D(world.head());
    EXPECT_EQ(GameManager::Instance().coins, 1) << "one strike only";
}

TEST(BreakableBlocks, SmallHeroBouncesTheBlockAndTheGrownHeroShattersItIntoFourPieces) {
    struct Case {
        int lifes;
        int pieces;
        bool remains;
        const char* sound;
    };
    // With one life the block stays and sounds "hit". With two or three it breaks into four pieces
    // and sounds "break".
    for (Case c : {Case{1, 0, true, "hit"}, Case{2, 4, false, "break"}, Case{3, 4, false, "break"}}) {
        SCOPED_TRACE(c.lifes);
        ObjectsWorld world;
        GameMusicManager& music = testsupport::makeMusicManager();
        // The clips have made-up names, so the list of effects can be compared as plain words.
        music.hitBlockClip = madeUpClip("hit");
        music.destroyBlockClip = madeUpClip("break");
        world.heroWith(c.lifes);
        auto& block = world.place<DestroyBlock>("destroyBlockPrefab", {0, 0, 0});
        // Taken before the strike, because the block may be gone afterwards. From then on the
        // pointer is only compared, never followed.
        GameObject* object = &block.gameObject();
        block.TriggerEnter2D(world.head());
        EXPECT_EQ(ObjectsWorld::countOf<DestroyBlockTile>(), c.pieces);
        world.seconds(0.25f);
        // For a shattered block find returns null, which differs from the old address.
        EXPECT_EQ(GameObject::find("destroyBlockPrefab") == object, c.remains);
        // Only in this branch does the block still exist, so only here may the reference be used
        // again.
        if (c.remains) {
            EXPECT_TRUE(block.active);
            block.TriggerEnter2D(world.head());
            EXPECT_EQ(ObjectsWorld::countOf<DestroyBlockTile>(), 0) << "struck again, it only bounces";
            world.frames(1);
            EXPECT_EQ(world.effects(), (std::vector<std::string>{"hit", "hit"})) << "each bounce sounds";
        } else {
            EXPECT_EQ(world.effects(), std::vector<std::string>{c.sound});
        }
    }
}

TEST(BreakableBlocks, PiecesFlyUpAndAreRemovedOnceFallenOutOfTheLevel) {
    ObjectsWorld world;
    world.heroWith(2);
    auto& block = world.place<DestroyBlock>("destroyBlockPrefab", {0, 0, 0});
    block.TriggerEnter2D(world.head());
    world.frames(2);
    // The pieces have no tag of their own, so all untagged objects are searched and the component
    // picks out the pieces.
    for (GameObject* object : GameObject::findGameObjectsWithTag("Untagged")) {
        if (object->getComponent<DestroyBlockTile>()) {
            EXPECT_GT(object->getComponent<Rigidbody2D>()->velocity().y, 10);
        }
    }
    // Without this removal the pieces would go on falling and pile up as objects for the rest of
    // the level.
    EXPECT_TRUE(world.runUntil([] { return ObjectsWorld::countOf<DestroyBlockTile>() == 0; }));
}

TEST(BreakableBlocks, CoinBlockPaysFiveCoinsWithinThreeSecondsAndASixthThatEmptiesIt) {
    ObjectsWorld world;
    // A hero with two lives would shatter a plain block, so it is the bonus alone that holds this
    // one together.
    world.heroWith(2);
    auto& block = world.place<DestroyBlock>("destroyBlockPrefab", {0, 0, 0});
    block.hasBonus = true;
    // The strikes fall at 0, 0.5, 1, 1.5 and 2 seconds, all inside the three seconds, and the loop
    // ends at 2.5.
    for (int strike = 0; strike < 5; ++strike) {
        block.TriggerEnter2D(world.head());
        world.seconds(0.5f);
    }
    EXPECT_EQ(GameManager::Instance().coins, 5);
    EXPECT_TRUE(block.active);
    EXPECT_EQ(ObjectsWorld::countOf<DestroyBlockTile>(), 0) << "a block with a bonus never shatters";
    // Brings the time to 3.1 seconds, just past the limit. The next strike still pays its coin but
    // is the last to do so.
    world.seconds(0.6f);
    block.TriggerEnter2D(world.head());
    EXPECT_EQ(GameManager::Instance().coins, 6);
    // Six coins at 50 points each.
    EXPECT_EQ(GameManager::Instance().score, 300);
    EXPECT_FALSE(block.active);
    EXPECT_EQ(look(block), block.emptySprite);
    // A seventh strike on the emptied block changes nothing.
    block.TriggerEnter2D(world.head());
    EXPECT_EQ(GameManager::Instance().coins, 6);
}

TEST(CrumblingBlocks, StepsItsLookUnderTheHeroKeepsTheFrameReachedAndVanishesAfterTheLast) {
    ObjectsWorld world;
    testsupport::makeMusicManager().iceBlockClip = madeUpClip("ice");
    world.heroWith(1);
    auto& block = world.place<Stand_Destroy_Block>("standBlockPrefab", {0, 0, 0});
    Collider2D& feet = ObjectsWorld::heroPart("PlayerFeet");
    const auto frames = block.sprites;
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(block.render->sprite(), frames[0]);
    block.TriggerEnter2D(feet);
    EXPECT_NEAR(world.secondsUntil([&] { return block.render->sprite() == frames[1]; }), 0.3f, 0.02f);
    // A step is already under way when the hero leaves. It still happens and takes the look from
    // frame 1 to frame 2, then the block stops. Without that stop, a full second would carry it
    // well past frame 2.
    block.TriggerExit2D(feet);
    world.seconds(1);
    EXPECT_EQ(block.render->sprite(), frames[2]) << "the step due after leaving is the last one";
    // Stepping on again continues from frame 2 and does not start over at frame 0.
    block.TriggerEnter2D(feet);
    EXPECT_NEAR(world.secondsUntil([&] { return block.render->sprite() == frames[3]; }), 0.3f, 0.02f);
    GameObject* object = &block.gameObject();
    // Set by hand, so that the fall back to 0 when the block vanishes can be seen. A contact left
    // standing would let the hero count as grounded in the air.
    world.player->feetContact = 1;
    EXPECT_NEAR(world.secondsUntil([&] { return GameObject::find("standBlockPrefab") != object; }), 0.3f,
                0.05f);
    EXPECT_EQ(world.player->feetContact, 0) << "the hero loses the ground under him";
    const auto effects = world.effects();
    // Four frames make three changes, and each of them sounds once. The vanishing itself adds no
    // sound.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "ice"), 3) << "one sound per step";
}

TEST(BonusBlocks, RevealedHiddenBlockOpensTheTurnMarkerOnlyOnTheSideWithoutANeighbour) {
    ObjectsWorld world;
    world.heroWith(1, 3);
    auto& block = world.place<Block_Bonus_Hidden>("hiddenBlockPrefab", {0, 0, 0});
    // Fills the space directly to the left of the block and leaves the right side free.
    GameObject& neighbour = world.solid(-1.5f, 0.5f, 1, 1);
    Transform& detectors = *block.nearDetectors->transform().find("LeftDetector")->parent();
    GameObject& left = detectors.find("LeftDetector")->find("EnemyObstacle")->gameObject();
    GameObject& right = detectors.find("RightDetector")->find("EnemyObstacle")->gameObject();
    block.TriggerEnter2D(world.head());
    // The detectors come into play only with the strike and need a few frames to notice what is
    // beside them.
    world.frames(3);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_TRUE(right.activeSelf());
    destroy(&neighbour);
    world.frames(2);
    EXPECT_FALSE(left.activeSelf());
    // With the neighbour gone both sides are free, and the right marker closes although nothing
    // changed on its own side. A marker therefore needs a neighbour on the opposite side to be
    // open.
    EXPECT_FALSE(right.activeSelf());
}

TEST(BonusBlocks, HeroJumpingUnderABonusBlockStrikesItWithHisHead) {
    ObjectsWorld world;
    world.player = &world.standingHero(5);
    auto& block = world.place<Block_Bonus>("bonusBlockPrefab", {5, -2, 0});
    world.press(Key::Space);
    // Here the strike comes from a real jump, and runUntil gives up after two seconds if the head
    // never reaches the block.
    EXPECT_TRUE(world.runUntil([&] { return !block.active; }, 2));
    // The head may touch the block over several frames, but it must pay only once.
    EXPECT_EQ(GameManager::Instance().coins, 1);
    EXPECT_EQ(GameManager::Instance().score, 50);
}

TEST(CrumblingBlocks, BlockVanishingUnderTheStandingHeroLetsHimFall) {
    ObjectsWorld world;
    world.flatGround();
    world.place<Stand_Destroy_Block>("standBlockPrefab", {5, 0, 0});
    // He is put one unit above the block and no key is pressed, so his own weight brings the
    // contact that makes it crumble.
    PlayerController& hero = world.hero({5, 1, 0});
    // The block needs about 0.3 seconds for each step, so three seconds leave ample room for all
    // of them and for the landing.
    EXPECT_TRUE(world.runUntil([] { return GameObject::find("standBlockPrefab") == nullptr; }, 3));
    EXPECT_TRUE(world.runUntil([&] { return world.at(hero).y < -4; }, 2)) << "he falls to the ground";
}
