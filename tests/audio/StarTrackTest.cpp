/*
 * Follows the star track to its end with a hero in the scene. Two things happen there: the saved
 * track of the place returns, and the star protection is taken away. The tests check them
 * separately, because a dead hero or a finished level stops the first, and the hero's other tweens
 * must outlive the second.
 */
#include "audio/MusicFixture.hpp"

#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/tween/Tween.hpp"

#include <gmock/gmock.h>

/// The star track hands back to the place's track and ends the hero's star protection.
class StarTrack : public MusicFixture {
protected:
    // The hero exists before makeManager runs its one frame, so both are started when a test
    // begins. The main track is then the saved clip to return to.
    StarTrack() {
        hero = &GameObject::create("Hero").addComponent<PlayerController>();
        manager = &makeManager();
        manager->PlayMainMusic();
    }
    void runPastTheStar() { runSeconds(testsupport::MADE_UP_STAR_SECONDS + 0.1f); }

    PlayerController* hero = nullptr;
    GameMusicManager* manager = nullptr;
};

TEST_F(StarTrack, WhenItEndsTheTrackOfThePlaceTheHeroIsInThenStarts) {
    manager->PlayStarMusic();
    runSeconds(3);
    manager->PlayWaterMusic();
    EXPECT_EQ(music(), "star");
    // With the 3 seconds above, this stops 0.1 seconds before the star's end. The next 0.2 seconds
    // cross it, and the water track saved on the way is heard.
    runSeconds(testsupport::MADE_UP_STAR_SECONDS - 3.1f);
    EXPECT_EQ(music(), "star");
    runSeconds(0.2f);
    EXPECT_EQ(music(), "water");
}

TEST_F(StarTrack, EndsTheProtectionTogetherWithTheTrack) {
    // This one call starts both the protection and the star track.
    hero->StartProtectedByStar(0);
    EXPECT_EQ(music(), "star");
    runSeconds(testsupport::MADE_UP_STAR_SECONDS - 0.1f);
    EXPECT_TRUE(hero->isProtectedByStar);
    runSeconds(0.2f);
    EXPECT_FALSE(hero->isProtectedByStar);
    EXPECT_FALSE(hero->isProtected);
    EXPECT_EQ(music(), "main");
}

TEST_F(StarTrack, ASecondStarLastsItsWholeTrack) {
    hero->StartProtectedByStar(0);
    runSeconds(5);
    hero->StartProtectedByStar(0);
    // Now 0.1 seconds past the end of the first star, but 4.9 before that of the second. The end
    // scheduled by the first must no longer fire.
    runSeconds(testsupport::MADE_UP_STAR_SECONDS - 5 + 0.1f);
    EXPECT_EQ(music(), "star") << "the second track started over";
    EXPECT_TRUE(hero->isProtectedByStar);
    runSeconds(5);
    EXPECT_EQ(music(), "main");
    EXPECT_FALSE(hero->isProtectedByStar);
}

TEST_F(StarTrack, ADeadHeroKeepsTheMusicAloneButStillLosesTheProtection) {
    hero->StartProtectedByStar(0);
    // Death blocks the return of the saved track but not the end of the protection, so the two
    // calls must not share one condition.
    hero->isDead = true;
    runPastTheStar();
    EXPECT_EQ(music(), "star");
    EXPECT_FALSE(hero->isProtectedByStar);
}

TEST_F(StarTrack, AFinishedLevelKeepsTheMusicAlone) {
    manager->PlayStarMusic();
    hero->levelFinished = true;
    runPastTheStar();
    EXPECT_EQ(music(), "star");
}

TEST_F(StarTrack, ItsEndLeavesAScriptedMoveOfTheHeroRunning) {
    hero->StartProtectedByStar(0);
    // The move lasts five seconds longer than the star. Stopping all the hero's tweens with the
    // protection, instead of those marked ProtectionTween, would leave him short of 30.
    Tween::moveX(hero->gameObject(), 30, testsupport::MADE_UP_STAR_SECONDS + 5).ease(Ease::linear);
    runPastTheStar();
    EXPECT_FALSE(hero->isProtectedByStar);
    EXPECT_TRUE(isTweening(hero->gameObject())) << "a pipe, balloon or finish move goes on";
    EXPECT_FALSE(isTweening(hero->gameObject(), PlayerController::ProtectionTween));
    runSeconds(5);
    EXPECT_FLOAT_EQ(hero->transform().position().x, 30);
}
