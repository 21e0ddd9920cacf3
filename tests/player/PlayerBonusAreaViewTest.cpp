/*
 * Follows the hero into each kind of bonus area and back, and checks that camera bounds,
 * background pictures, music and swimming change with him. `enter` and `leave` hide how a kind is
 * reached and left, so one parameterised test covers pipes and balloon alike. They learn the kind
 * from the shared GameManager, so the world has to be built before they are called. A last test
 * lets a star run out while the hero rises from the main course's pipe.
 */
#include "BonusAreaWorld.hpp"

using namespace playertest;

namespace {

struct AreaCase {
    const char* name;
    Enums::BonusLevelType type;
    // A pointer to member, because the cases are made before there is a world; the test applies it
    // to its own world to get that area's two pictures.
    Sprite (BonusAreaWorld::*pictures)[2];
    const char* music;
    bool swims;
};

class PlayerBonusAreaView : public ::testing::TestWithParam<AreaCase> {};

Vec3 at(const PlayerController& hero) {
    return PlayerWorld::at(hero);
}

bool isClouds() {
    return GameManager::Instance().BonusLevelType == Enums::BonusLevelType::Clouds;
}

/// Into the area the way its kind is reached: on a balloon into the clouds, else down the entrance.
bool enter(BonusAreaWorld& world, PlayerController*& hero) {
    if (!isClouds()) {
        hero = &world.heroOnEntrance();
        return world.enterBonusArea(*hero);
    }
    hero = &world.hero({40, GROUND_TOP + 0.5f, 0});
    GameObject* baloon = nullptr;
    // The order matters: he has to be at rest before the balloon is grabbed, and the ride has to
    // end before the area is looked at. A step that fails skips the ones after it.
    return world.runUntil([&] { return BonusAreaWorld::standsStill(*hero); }) &&
           world.grabBaloon(*hero, baloon) && world.runUntil([&] { return !hero->isEnteringBonus; });
}

/// Out of the area the way its kind is left: into a cloud exit just right of the exit pipe he stands on,
/// else down that pipe and up out of the main course's pipe.
bool leave(BonusAreaWorld& world, PlayerController& hero) {
    // `takeExitPipe` returns with the hero still rising out of the main course's pipe, so the rise
    // is waited for as well.
    if (!isClouds()) return world.takeExitPipe(hero) && world.runUntil([&] { return !hero.isEnteringBonus; });
    Templates::instantiate("bonusCloudsExitPrefab", {EXIT.x + 2, GROUND_TOP + 2, 0});
    world.press(Key::Right);
    return world.runUntil([&] { return hero.exitedBonus; });
}

// Moves him at once and leaves his height and speed alone, which tests the view's limits without a
// long walk.
void moveHeroTo(PlayerController& hero, float x) {
    hero.transform().setPositionX(x);
}

} // namespace

TEST_P(PlayerBonusAreaView, InsideTheViewKeepsToTheAreaAndAfterItToTheMainCourse) {
    const AreaCase& area = GetParam();
    BonusAreaWorld world(area.type);
    GameManager& game = GameManager::Instance();
    // He arrives near the area's left end, where the view stops short of the main course.
    game.bonusFallPosition = {BONUS_AREA + 4, 2};
    PlayerController* hero = nullptr;
    ASSERT_TRUE(enter(world, hero));
    const float half = game.cameraWidth * 0.5f;
    world.frames(1);
    EXPECT_FLOAT_EQ(game.mapBoundsMin, BONUS_AREA + 2);
    EXPECT_FLOAT_EQ(game.mapBoundsMax, MAP_WIDTH);
    // The centre of the view can't come closer to a bound than half its width. Centred on him at
    // `BONUS_AREA` + 4 it would reach past the bound at + 2, so it is held at the bound plus
    // `half`.
    EXPECT_FLOAT_EQ(world.cameraX(), BONUS_AREA + 2 + half);
    EXPECT_EQ(world.picturesShown(),
              (std::vector<const Sprite*>{&(world.*area.pictures)[0], &(world.*area.pictures)[1]}));
    EXPECT_EQ(world.musicPlaying(), area.music);
    EXPECT_EQ(hero->isSwimming, area.swims);
    moveHeroTo(*hero, MAP_WIDTH - 1);
    world.frames(1);
    EXPECT_FLOAT_EQ(world.cameraX(), MAP_WIDTH - half) << "the view ends with the map";

    // `leave` expects him on the exit pipe, so he is brought back from the map's end first.
    moveHeroTo(*hero, EXIT.x);
    ASSERT_TRUE(leave(world, *hero));
    world.frames(1);
    EXPECT_FLOAT_EQ(game.mapBoundsMax, BONUS_AREA);
    EXPECT_FLOAT_EQ(world.cameraX(), at(*hero).x) << "the view follows him on the main course";
    EXPECT_EQ(world.picturesShown(),
              (std::vector<const Sprite*>{&world.mainPictures[0], &world.mainPictures[1]}));
    EXPECT_EQ(world.musicPlaying(), "main");
    EXPECT_FALSE(hero->isSwimming);
    EXPECT_FLOAT_EQ(hero->moveVelocity, hero->moveVelocitySlow);
    // Ten units inside the area, but the main course's bounds still apply, so the view stops with
    // its right edge at `BONUS_AREA`.
    moveHeroTo(*hero, BONUS_AREA + 10);
    world.frames(1);
    EXPECT_FLOAT_EQ(world.cameraX(), BONUS_AREA - half) << "from the main course the area is out of view";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerBonusAreaView,
                         ::testing::Values(AreaCase{"Underground", Enums::BonusLevelType::Underground,
                                                    &BonusAreaWorld::undergroundPictures, "underground",
                                                    false},
                                           AreaCase{"Water", Enums::BonusLevelType::Water,
                                                    &BonusAreaWorld::waterPictures, "water", true},
                                           AreaCase{"Clouds", Enums::BonusLevelType::Clouds,
                                                    &BonusAreaWorld::cloudsPictures, "clouds", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerBonusAreaMoves, AStarEndingDuringTheRiseOutOfTheMainCoursePipeLeavesItRunning) {
    BonusAreaWorld world;
    // Shorter than the rise, so the star ends in the middle of it.
    world.music.StarMusic = testsupport::madeUpClip("star", 0.5f);
    PlayerController& hero = world.heroOnEntrance();
    ASSERT_TRUE(world.enterBonusArea(hero));
    ASSERT_TRUE(world.takeExitPipe(hero));
    // Started only after the exit pipe was taken; begun earlier, so short a star could be over
    // before the rise.
    hero.StartProtectedByStar(0);
    ASSERT_TRUE(world.runUntil([&] { return !hero.isProtectedByStar; }));
    EXPECT_TRUE(hero.isEnteringBonus);
    EXPECT_TRUE(isTweening(hero.gameObject(), PlayerController::PipeMoveTween));
    ASSERT_TRUE(world.runUntil([&] { return !hero.isEnteringBonus; }, PIPE_SECONDS));
    // The full end state is checked, as the star's end must not cut the rise short or leave him
    // without his collider or drawn as in a pipe.
    EXPECT_FLOAT_EQ(at(hero).y, SPAWN.y + 0.04f);
    EXPECT_TRUE(hero.coll->enabled());
    EXPECT_TRUE(drawnNormally(hero));
}
