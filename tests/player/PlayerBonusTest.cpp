#include "BonusAreaWorld.hpp"

using namespace playertest;

namespace {

struct SquatCase {
    const char* name;
    Vec2 velocity;
    // Whether the squat starts the descent; all three checks of the test follow from this one
    // value.
    bool descends;
};

class PlayerPipeSquat : public ::testing::TestWithParam<SquatCase> {};

} // namespace

TEST_P(PlayerPipeSquat, OnlyAHeroStandingStillOnTheEntranceGoesDown) {
    BonusAreaWorld world;
    PlayerController& hero = world.heroOnEntrance();
    ASSERT_TRUE(hero.collidesWithBonusEnter);
    // `Squat` is called straight after this, with no frame between, so neither drag nor gravity
    // can change the speed under test.
    hero.rigid->setVelocity(GetParam().velocity);
    hero.Squat();
    EXPECT_EQ(hero.isEnteringBonus, GetParam().descends);
    EXPECT_EQ(isTweening(hero.gameObject(), PlayerController::PipeMoveTween), GetParam().descends);
    EXPECT_EQ(hero.coll->enabled(), !GetParam().descends);
}

// The two refused speeds are tiny on purpose: 0.001 along either axis already counts as moving, so
// a comparison with a tolerance would fail here.
INSTANTIATE_TEST_SUITE_P(Velocities, PlayerPipeSquat,
                         ::testing::Values(SquatCase{"StandingStill", {0, 0}, true},
                                           SquatCase{"BarelySliding", {0.001f, 0}, false},
                                           SquatCase{"BarelyRising", {0, 0.001f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPipe, TheDescentCentresTheHeroOnTheMarkerAndSinksHimFourInASecondAndAHalf) {
    BonusAreaWorld world;
    // Off the marker's centre by 0.3, so that the check of x after the key press proves he is
    // moved onto it.
    PlayerController& hero = world.heroOnEntrance(0.3f);
    const float top = PlayerWorld::at(hero).y;
    // Taken before the key press, so the measured duration includes the frame in which the descent
    // starts.
    const double pressed = Time::time();
    world.press(Key::Down);
    EXPECT_FLOAT_EQ(PlayerWorld::at(hero).x, ENTRANCE.x);
    EXPECT_EQ(hero.render->sprite(), hero.squatFrames[0].array[0]);
    EXPECT_TRUE(hero.isEnteringBonus);
    EXPECT_TRUE(hero.isProtected);
    EXPECT_FALSE(hero.coll->enabled());
    EXPECT_TRUE(drawnInPipe(hero));
    world.release(Key::Down);

    // Linear: equal times, equal distances.
    std::vector<float> heights;
    // Three samples end at 1.2 seconds, still inside the descent. Sinking 4 in 1.5 seconds gives 4
    // * 0.4 / 1.5, about 1.07, between two samples.
    for (int i = 0; i < 3; ++i) {
        world.seconds(0.4f);
        heights.push_back(PlayerWorld::at(hero).y);
    }
    EXPECT_NEAR(heights[0] - heights[1], PIPE_DEPTH * 0.4f / PIPE_SECONDS, 1e-3f);
    EXPECT_NEAR(heights[1] - heights[2], PIPE_DEPTH * 0.4f / PIPE_SECONDS, 1e-3f);
    float lowest = heights.back();
    // The flag is tested before the height is taken: in the frame of the arrival he is already at
    // `FALL`, and that height has nothing to do with the depth of the pipe.
    ASSERT_TRUE(world.runUntil([&] {
        if (!hero.isEnteringBonus) return true;
        lowest = std::min(lowest, PlayerWorld::at(hero).y);
        return false;
    }));
    EXPECT_NEAR(Time::time() - pressed, PIPE_SECONDS, SLACK);
    // The last frame shown before the arrival is one frame's move short of the bottom.
    EXPECT_NEAR(lowest, top - PIPE_DEPTH, PIPE_DEPTH / PIPE_SECONDS * FRAME + 1e-3f);
    EXPECT_EQ(PlayerWorld::at(hero).xy(), FALL) << "the end of the descent takes him into the bonus area";
}

TEST(PlayerPipe, AHeroTouchingAnEntranceAndAnExitGoesDownTheEntrance) {
    BonusAreaWorld world;
    // Half a unit right of the entrance, so a hero standing 0.3 off the entrance's centre overlaps
    // both markers.
    Templates::instantiate("bonusExitPrefab", {ENTRANCE.x + 0.5f, ENTRANCE.y, 0});
    PlayerController& hero = world.heroOnEntrance(0.3f);
    // Both flags are asserted first; if he touched just one marker, the choice between them would
    // not be tested.
    ASSERT_TRUE(hero.collidesWithBonusEnter);
    ASSERT_TRUE(hero.collidesWithBonusExit);
    ASSERT_TRUE(world.enterBonusArea(hero));
    EXPECT_EQ(PlayerWorld::at(hero).xy(), FALL);
    EXPECT_FALSE(hero.exitedBonus);
}

TEST(PlayerPipe, InTheWaterAreaTheHeroSwimsFromTheMomentHeArrives) {
    BonusAreaWorld world;
    PlayerController& hero = world.heroOnEntrance();
    ASSERT_TRUE(world.enterBonusArea(hero));
    EXPECT_TRUE(hero.isSwimming);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocitySwimFast);
    EXPECT_FALSE(hero.swimAnimationinished) << "the swim cycle runs";
    EXPECT_FALSE(hero.isProtected);
    EXPECT_TRUE(hero.coll->enabled());
    EXPECT_EQ(hero.rigid->bodyType(), BodyType::Dynamic);
    EXPECT_TRUE(drawnNormally(hero));
    // He arrives in the open, so no ground contact from the main course may be left in the count;
    // a stale one would let him pass for standing.
    EXPECT_EQ(hero.feetContact, 0);
    EXPECT_EQ(hero.rigid->velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(hero.collidesWithBonusEnter) << "he left the marker on his way down";

    GameManager& game = GameManager::Instance();
    EXPECT_FLOAT_EQ(game.mapBoundsMin, BONUS_AREA + 2);
    EXPECT_FLOAT_EQ(game.mapBoundsMax, MAP_WIDTH);
    // The collider at the view's left edge has to move with the left bound, or it would stay
    // behind on the main course.
    EXPECT_FLOAT_EQ(hero.cameraCollider->transform().position().x, BONUS_AREA + 2);
    EXPECT_EQ(world.picturesShown(),
              (std::vector<const Sprite*>{&world.waterPictures[0], &world.waterPictures[1]}));
    EXPECT_EQ(world.music.savedClip, world.music.WaterMusic);

    // With `feetContact` at 0 a jump from the ground is out of the question, so the upward speed
    // can come only from swimming.
    world.press(Key::Space);
    EXPECT_FLOAT_EQ(hero.GetYVelocity(), hero.jumpDistanceSwim) << "a stroke at once, off the ground";
}

TEST(PlayerPipe, BackFromTheExitPipeTheHeroRisesOntoTheMainCoursePipeAndWalksAtWalkingSpeed) {
    BonusAreaWorld world;
    PlayerController& hero = world.heroOnEntrance();
    ASSERT_TRUE(world.enterBonusArea(hero));
    ASSERT_TRUE(world.takeExitPipe(hero));
    // The rise starts a full pipe depth below the place where he will stand, with the area's
    // swimming, pictures and music already gone.
    EXPECT_EQ(PlayerWorld::at(hero).xy(), (Vec2{SPAWN.x, SPAWN.y - PIPE_DEPTH}));
    EXPECT_FALSE(hero.isSwimming);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocitySlow);
    EXPECT_EQ(hero.render->sprite(), hero.idleFrames[0].array[0]);
    EXPECT_EQ(world.picturesShown(),
              (std::vector<const Sprite*>{&world.mainPictures[0], &world.mainPictures[1]}));
    EXPECT_EQ(world.music.savedClip, world.music.MainMusic);

    // The condition also serves as a check in every frame of the rise. The flag comes first,
    // because in the last frame protection, collider and drawing are back to normal and the checks
    // would fail.
    const float lasted = world.secondsUntil([&] {
        if (!hero.isEnteringBonus) return true;
        EXPECT_TRUE(hero.isProtected);
        EXPECT_FALSE(hero.coll->enabled());
        EXPECT_TRUE(drawnInPipe(hero));
        return false;
    });
    EXPECT_NEAR(lasted, PIPE_SECONDS, SLACK);
    // He is set down 0.04 above his resting height with one contact already counted, before
    // physics has let him touch the pipe.
    EXPECT_FLOAT_EQ(PlayerWorld::at(hero).y, SPAWN.y + 0.04f);
    EXPECT_EQ(hero.feetContact, 1);
    EXPECT_FALSE(hero.isProtected);
    EXPECT_TRUE(hero.coll->enabled());
    EXPECT_TRUE(drawnNormally(hero));

    // Ten frames let him settle. The count has to stay at 1: a second would mean that the real
    // touch was added to the one given at the end of the rise, and leaving the ground would then
    // not bring it back to 0.
    world.frames(10);
    EXPECT_EQ(hero.feetContact, 1) << "he stands on the pipe's top";
    EXPECT_NEAR(PlayerWorld::at(hero).y, SPAWN.y, 0.05f);
    world.press(Key::Right);
    world.seconds(0.5f);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocitySlow);
    // The drag takes a little off in every step; the swim speeds are far below.
    EXPECT_NEAR(hero.GetXVelocity(), hero.moveVelocitySlow, 1);
}

TEST(PlayerPipe, AfterLeavingTheLeftBoundStartsAgainAtZeroAndFollowsTheHero) {
    BonusAreaWorld world;
    PlayerController& hero = world.heroOnEntrance();
    ASSERT_TRUE(world.enterBonusArea(hero));
    ASSERT_TRUE(world.takeExitPipe(hero));
    GameManager& game = GameManager::Instance();
    // Read while he is still rising, so the bounds change at the start of the rise and not at its
    // end.
    EXPECT_FLOAT_EQ(game.mapBoundsMin, 0);
    EXPECT_FLOAT_EQ(game.mapBoundsMax, BONUS_AREA);
    const float half = game.cameraWidth * 0.5f;
    world.runUntil([&] { return !hero.isEnteringBonus; });
    world.press(Key::Right);
    world.seconds(0.5f);
    // The left bound trails him by half a view, so it moves up as he walks right. The half unit of
    // tolerance covers his movement between the updates.
    EXPECT_NEAR(game.mapBoundsMin, PlayerWorld::at(hero).x - half, 0.5f);
    EXPECT_FLOAT_EQ(hero.cameraCollider->transform().position().x, game.mapBoundsMin);
}

TEST(PlayerPipe, AStarEndingDuringTheDescentLeavesItRunning) {
    BonusAreaWorld world;
    world.music.StarMusic = testsupport::madeUpClip("star", 0.5f);
    PlayerController& hero = world.heroOnEntrance();
    // Started before the squat and lasting half a second, so it runs out within the 1.5 seconds of
    // the descent.
    hero.StartProtectedByStar(0);
    world.squat();
    ASSERT_TRUE(world.runUntil([&] { return !hero.isProtectedByStar; }));
    EXPECT_TRUE(hero.isEnteringBonus);
    EXPECT_TRUE(isTweening(hero.gameObject(), PlayerController::PipeMoveTween));
    ASSERT_TRUE(world.runUntil([&] { return !hero.isEnteringBonus; }, PIPE_SECONDS));
    EXPECT_EQ(PlayerWorld::at(hero).xy(), FALL);
    EXPECT_TRUE(hero.coll->enabled());
}

TEST(PlayerCloudsExit, TouchingTheCloudExitPutsTheHeroBackOnTheMainCourseAtOnce) {
    BonusAreaWorld world(Enums::BonusLevelType::Clouds);
    GameManager& game = GameManager::Instance();
    game.bonusCloudsSpawn = {20, GROUND_TOP};
    Templates::instantiate("bonusCloudsExitPrefab", {130, 0, 0});
    // Placed above the exit and slightly to its right, so that he simply falls into it.
    PlayerController& hero = world.hero({131, 3, 0});
    // He was put into the area directly, so its bounds are set by hand. Without them the checks
    // for 0 and `BONUS_AREA` could pass though nothing had been reset.
    game.mapBoundsMin = BONUS_AREA + 2;
    game.mapBoundsMax = MAP_WIDTH;
    ASSERT_TRUE(world.runUntil([&] { return hero.exitedBonus; }, 2));
    EXPECT_EQ(PlayerWorld::at(hero).xy(), game.bonusCloudsSpawn);
    EXPECT_EQ(hero.rigid->velocity(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(game.mapBoundsMin, 0);
    EXPECT_FLOAT_EQ(game.mapBoundsMax, BONUS_AREA);
    EXPECT_FALSE(hero.isEnteringBonus);
    EXPECT_EQ(world.music.savedClip, world.music.MainMusic);
}

TEST(PlayerCloudsExit, AtTheEndOfTheBalloonRideTheHeroFallsIntoTheAreaUnderControl) {
    BonusAreaWorld world(Enums::BonusLevelType::Clouds);
    PlayerController& hero = world.hero({40, 10, 0});
    // Imitates the last moment of a ride: the flag set and the body kinematic, as the balloon
    // leaves them. `MoveToClouds` has to undo both, or he would hang in the air without control.
    hero.isEnteringBonus = true;
    hero.rigid->setBodyType(BodyType::Kinematic);
    hero.MoveToClouds();
    EXPECT_FALSE(hero.isEnteringBonus);
    EXPECT_EQ(hero.rigid->bodyType(), BodyType::Dynamic);
    EXPECT_EQ(PlayerWorld::at(hero).xy(), FALL);
    EXPECT_FALSE(hero.isSwimming);
    EXPECT_EQ(world.music.savedClip, world.music.CloudsMusic);
}

TEST(PlayerBonusMoves, AHeroWhoDiesOnTheWayEndsTheMoveWhereHeIs) {
    struct Case {
        const char* what;
        Enums::BonusLevelType area;
        std::function<bool(BonusAreaWorld&, PlayerController&)> begin;
    };
    const Case cases[] = {
        {"down the entrance pipe", Enums::BonusLevelType::Water,
         [](BonusAreaWorld& w, PlayerController&) {
             w.squat();
             return true;
         }},
        {"up the pipe back", Enums::BonusLevelType::Water,
         [](BonusAreaWorld& w, PlayerController& hero) {
             return w.enterBonusArea(hero) && w.takeExitPipe(hero);
         }},
        {"on the balloon", Enums::BonusLevelType::Clouds,
         [](BonusAreaWorld& w, PlayerController& hero) {
             GameObject* baloon = nullptr;
             return w.grabBaloon(hero, baloon);
         }},
    };
    for (const Case& c : cases) {
        BonusAreaWorld world(c.area);
        PlayerController& hero = world.heroOnEntrance();
        ASSERT_TRUE(c.begin(world, hero)) << c.what;
        world.seconds(0.5f);
        ASSERT_TRUE(hero.isEnteringBonus) << c.what;
        const Vec3 where = PlayerWorld::at(hero);
        const float cameraX = world.cameraX();
        hero.time = 0;
        hero.CountDown();
        ASSERT_TRUE(hero.isDead) << c.what;
        world.seconds(0.5f);
        EXPECT_EQ(PlayerWorld::at(hero), where) << c.what << ": he waits where he died";
        EXPECT_FALSE(hero.isEnteringBonus) << c.what;
        EXPECT_TRUE(drawnNormally(hero)) << c.what;
        world.seconds(3);
        EXPECT_LT(PlayerWorld::at(hero).x, BONUS_AREA) << c.what << ": not carried into the bonus area";
        EXPECT_EQ(world.picturesShown(),
                  (std::vector<const Sprite*>{&world.mainPictures[0], &world.mainPictures[1]}))
            << c.what;
        EXPECT_FLOAT_EQ(world.cameraX(), cameraX) << c.what;
    }
}
