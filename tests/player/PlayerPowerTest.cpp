#include "PlayerWorld.hpp"

#include "audio/GameMusicManager.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

using namespace playertest;

namespace {

/// Seconds the grow and shrink animation lasts: five steps of 0.06 s.
constexpr float GROW_SECONDS = 0.3f;
/// A frame's slack on each measured length (a step ends in the frame its time is reached).
constexpr float SLACK = 2 * FRAME;

// Allows float rounding of 0.0001 units, far less than a falling hero covers in a frame.
bool near(Vec3 a, Vec3 b) {
    return distance(a, b) < 1e-4f;
}

} // namespace

TEST(PlayerGrowth, GrowingHangsTheHeroStillForThreeTenthsAndGivesHisSpeedBack) {
    PlayerWorld world;
    PlayerController& hero = world.hero({5, 3, 0});
    // No ground is laid, so after three frames he is falling, and there is a speed to give back.
    world.frames(3);
    const Vec2 falling = hero.rigid->velocity();
    const Vec3 hangsAt = PlayerWorld::at(hero);
    hero.IncreaseLife();
    EXPECT_EQ(hero.lifes, 2);
    EXPECT_TRUE(hero.isProtected);
    const float lasted = world.secondsUntil([&] {
        // The end is tested first: once growingUp clears, the body is dynamic again and the checks
        // below would fail.
        if (!hero.growingUp) return true;
        EXPECT_TRUE(hero.rigid->isKinematic());
        EXPECT_TRUE(near(PlayerWorld::at(hero), hangsAt));
        return false;
    });
    EXPECT_NEAR(lasted, GROW_SECONDS, SLACK);
    EXPECT_EQ(hero.rigid->bodyType(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(hero.GetYVelocity(), falling.y);
    EXPECT_FALSE(hero.isProtected);
    EXPECT_EQ(hero.transform().localScale(), hero.bigScale);
    EXPECT_EQ(hero.spriteObject->transform().localScale(), hero.bigSpriteScale);
}

TEST(PlayerGrowth, WithoutAHeldWalkTheHorizontalSpeedIsZeroAfterwards) {
    PlayerWorld world;
    PlayerController& hero = world.hero({5, 3, 0});
    hero.rigid->setVelocity({6, 0});
    hero.IncreaseLife();
    world.runUntil([&] { return !hero.growingUp; });
    EXPECT_EQ(hero.GetXVelocity(), 0);
}

TEST(PlayerGrowth, TheGrowStepsAlternateBetweenTheTwoSizes) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.IncreaseLife();
    std::vector<bool> bigAtSteps;
    while (hero.growingUp) {
        const bool big = hero.transform().localScale() == hero.bigScale;
        // Stores a size just when it differs from the last one stored, so the frames per step
        // don't matter: big, big, small, big gives true, false, true. With five steps the growth
        // both starts and ends big.
        if (bigAtSteps.empty() || bigAtSteps.back() != big) bigAtSteps.push_back(big);
        world.frames(1);
    }
    EXPECT_EQ(bigAtSteps, (std::vector<bool>{true, false, true, false, true}));
}

TEST(PlayerGrowth, PowerLevelThreeShootsInItsOwnColoursAndStaysThree) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.IncreaseLife();
    world.runUntil([&] { return !hero.growingUp; });
    hero.IncreaseLife();
    EXPECT_TRUE(hero.canShot);
    world.runUntil([&] { return !hero.growingUp; });
    EXPECT_EQ(hero.lifes, 3);
    EXPECT_EQ(hero.playerColor, 1);
    EXPECT_EQ(hero.render->sprite(), hero.idleFrames[1].array[0]);
    // Three is the cap: another power-up must leave level and colours as they are.
    hero.IncreaseLife();
    world.runUntil([&] { return !hero.growingUp; });
    EXPECT_EQ(hero.lifes, 3);
    EXPECT_EQ(hero.playerColor, 1);
}

TEST(PlayerGrowth, AHitAtPowerLevelThreeMakesTheHeroSmall) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.IncreaseLifeTo(3);
    world.runUntil([&] { return !hero.growingUp; });
    hero.DecreaseLife();
    // One hit drops him from 3 straight to 1, not to 2, and takes the shooting and the colours
    // before the shrink has played.
    EXPECT_EQ(hero.lifes, 1);
    EXPECT_FALSE(hero.canShot);
    EXPECT_EQ(hero.playerColor, 0);
    const float lasted = world.secondsUntil([&] { return !hero.growingUp; });
    EXPECT_NEAR(lasted, GROW_SECONDS, SLACK);
    EXPECT_EQ(hero.transform().localScale(), hero.smallScale);
    EXPECT_TRUE(hero.isProtected) << "the blink goes on after the shrink";
    EXPECT_FALSE(hero.GetDead());
}

TEST(PlayerGrowth, KeyPressesAreIgnoredWhileGrowingButReleasesAreNot) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    world.press(Key::Left);
    ASSERT_TRUE(hero.walkActivated);
    hero.IncreaseLife();
    // A release that got lost here would leave him walking with no key held once the growth ends.
    world.release(Key::Left);
    EXPECT_FALSE(hero.walkActivated);
    world.press(Key::Right);
    EXPECT_FALSE(hero.walkActivated);
}

TEST(PlayerProtection, TheBlinkAfterAHitLastsSixteenTenthsAndEndsFullyVisible) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.IncreaseLife();
    world.runUntil([&] { return !hero.growingUp; });
    hero.DecreaseLife();
    int fades = 0;
    float lastAlpha = hero.render->tint().a;
    const float lasted = world.secondsUntil([&] {
        const float alpha = hero.render->tint().a;
        if ((alpha < lastAlpha) != (fades % 2 == 1) && alpha != lastAlpha) ++fades;
        lastAlpha = alpha;
        return !hero.isProtected;
    });
    // Sixteen fades of 0.1 s; each starts in the frame after the one before ends.
    EXPECT_GE(lasted, 1.6f - SLACK);
    EXPECT_LE(lasted, 1.6f + 16 * FRAME + SLACK);
    EXPECT_FLOAT_EQ(hero.render->tint().a, 1);
    // A fade still running could lower the alpha again after the flag has cleared.
    EXPECT_FALSE(isTweening(hero.gameObject(), PlayerController::ProtectionTween));
}

namespace {

/// A music manager whose star track lasts `starSeconds`, so that the star protection ends by itself.
GameMusicManager& musicWithStar(float starSeconds) {
    GameObject& object = GameObject::create("Music");
    auto& music = object.addComponent<GameMusicManager>();
    music.StarMusic = std::make_shared<AudioClip>("star_music", starSeconds);
    return music;
}

} // namespace

TEST(PlayerProtection, StarProtectionFlashesForTheLengthOfTheStarTrack) {
    PlayerWorld world;
    musicWithStar(2.0f);
    PlayerController& hero = world.standingHero();
    hero.StartProtectedByStar(0);
    EXPECT_TRUE(hero.isProtected);
    EXPECT_TRUE(hero.isProtectedByStar);
    bool sawMagenta = false;
    const float lasted = world.secondsUntil([&] {
        // Magenta has hardly any green and white has it in full, so a low green part marks a
        // flash.
        sawMagenta = sawMagenta || hero.render->tint().g < 0.2f;
        return !hero.isProtectedByStar;
    });
    EXPECT_NEAR(lasted, 2.0f, SLACK);
    EXPECT_TRUE(sawMagenta);
    EXPECT_FALSE(hero.isProtected);
    EXPECT_EQ(hero.render->tint(), Color::white());
    world.seconds(0.5f);
    EXPECT_EQ(hero.render->tint(), Color::white()) << "the flashing chain has ended";
}

TEST(PlayerProtection, TheEndOfTheStarLeavesTheHerosOtherMovesRunning) {
    PlayerWorld world;
    musicWithStar(0.5f);
    PlayerController& hero = world.hero({5, 0, 0});
    // There is no ground here; as a kinematic body he is not pulled down by gravity while the
    // tween moves him.
    hero.rigid->setBodyType(BodyType::Kinematic);
    hero.StartProtectedByStar(0);
    Tween::moveY(hero.gameObject(), 4, 1.0f).ease(Ease::linear).named(PlayerController::PipeMoveTween);
    // At 0.7 s the 0.5 s star is over and the 1 s move has 0.3 s to go, so an ending that stopped
    // every tween on him would show. The next 0.5 s lets the move arrive.
    world.seconds(0.7f);
    ASSERT_FALSE(hero.isProtectedByStar);
    EXPECT_TRUE(isTweening(hero.gameObject(), PlayerController::PipeMoveTween));
    world.seconds(0.5f);
    EXPECT_FLOAT_EQ(PlayerWorld::at(hero).y, 4);
}

TEST(PlayerGrowth, UnderTheKeepPowerAssistAHitTakesOnlyTheFireAndTheHeroBlinksAsIfShrunk) {
    PlayerWorld world;
    world.engine.services().preferences->setInt("KEEP_POWER", 1);
    PlayerController& hero = world.standingHero();
    hero.IncreaseLifeTo(3);
    world.runUntil([&] { return !hero.growingUp; });
    hero.DecreaseLife();
    EXPECT_EQ(hero.lifes, 2) << "fiery becomes big";
    EXPECT_FALSE(hero.canShot);
    EXPECT_EQ(hero.playerColor, 0);
    EXPECT_TRUE(hero.isProtected);
    world.runUntil([&] { return !hero.isProtected; });
    hero.DecreaseLife();
    EXPECT_EQ(hero.lifes, 2) << "big stays big";
    EXPECT_TRUE(hero.isProtected) << "and blinks";
    EXPECT_EQ(hero.transform().localScale(), hero.bigScale);
    world.runUntil([&] { return !hero.isProtected; });
    EXPECT_FLOAT_EQ(hero.render->tint().a, 1);
    EXPECT_FALSE(hero.GetDead());
}
