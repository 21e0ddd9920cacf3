#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
/// The height on the pole is measured from this far below the flag.
constexpr float POLE_HEIGHT_BASE = 7;
/// Lowest heights (exclusive) of each flag bonus, from the top of the pole down.
struct FlagBonus {
    float above;
    int points;
};
constexpr FlagBonus FLAG_BONUSES[] = {{8.5f, 2500}, {7, 2000}, {5.5f, 1500}, {4, 1000}};
constexpr int FLAG_BONUS_AT_FOOT = 500;

/// The bonus label appears this far above the hero, rises this far in a second, then fades.
constexpr float LABEL_ABOVE_HERO = 3;
constexpr float LABEL_RISE = 4;
constexpr float LABEL_RISE_TIME = 1;
constexpr float LABEL_FADE_DELAY = 1;
constexpr float LABEL_FADE_TIME = 0.3f;

/// The small hero holds the pole closer than the big one.
constexpr float POLE_GRIP_SMALL = 0.75f;
constexpr float POLE_GRIP_BIG = 1.0f;
/// He grips the pole no higher than this, slides down to its foot, and the flag comes down with him.
constexpr float POLE_TOP = 3.25f;
constexpr float POLE_FOOT = -6.92f;
constexpr float SLIDE_TIME = 1.017f;
constexpr float FLAG_DROP = 8.75f;
constexpr float FLAG_DROP_TIME = 2;
/// The castle door lies this far right of the flag.
constexpr float CASTLE_DOOR = 14.6f;
constexpr float WALK_TO_CASTLE_TIME = 2;
constexpr float FADE_OUT_TIME = 1;

/// The count-up shows the score in this many steps of this many real seconds.
constexpr int COUNT_UP_STEPS = 40;
constexpr float COUNT_UP_STEP_TIME = 0.05f;

GameMenusController* screens() {
    return GameManager::Instance().gameMenusController;
}

GameMusicManager* music() {
    return GameManager::Instance().MusicManager;
}
} // namespace

// Returns the points of the first threshold exceeded, so the table must stay sorted from high to
// low. A hero level with the flag has height 7, which is not above 7, and gets 1500; half a unit
// higher gives 7.5 and 2000.
int PlayerController::flagBonusForHeight(float height) {
    for (const FlagBonus& bonus : FLAG_BONUSES)
        if (height > bonus.above) return bonus.points;
    return FLAG_BONUS_AT_FOOT;
}

void PlayerController::touchFinishFlag(GameObject& flag) {
    if (levelFinished) return;
    if (music()) {
        music()->MuteMusic(true);
        music()->PlayFlagDownSound();
    }
    flagTouchedAt = Time::time();
    const Vec3 flagAt = flag.transform().position();
    const int bonus = flagBonusForHeight(transform().position().y - flagAt.y + POLE_HEIGHT_BASE);
    GameManager::Instance().score += bonus;
    ScoreText = GameObject::find("FinishScoreText");
    if (!ScoreText) return;
    showFlagBonus(bonus);
    flagObject = GameObject::find("WavingFlag");
    if (!flagObject) return;
    LevelFinish(flagAt.x);
}

void PlayerController::showFlagBonus(int bonus) {
    if (auto* text = ScoreText->getComponent<TextMesh>()) text->setText(std::to_string(bonus));
    const float y = transform().position().y + LABEL_ABOVE_HERO;
    ScoreText->transform().setPositionY(y);
    Tween::moveY(*ScoreText, y + LABEL_RISE, LABEL_RISE_TIME).ease(Ease::linear);
    // Runs from opaque to clear through UpdateScoreTextAlpha. The delay equals the rise time, so
    // the label first climbs for 1 second and is gone after about 1.3.
    Tween::value(gameObject(), 1, 0, LABEL_FADE_TIME)
        .ease(Ease::linear)
        .delay(LABEL_FADE_DELAY)
        .onUpdate("UpdateScoreTextAlpha");
}

void PlayerController::UpdateScoreTextAlpha(float val) {
    if (!ScoreText) return;
    if (auto* text = ScoreText->getComponent<TextMesh>()) text->setTint(Color::white().withAlpha(val));
}

void PlayerController::LevelFinish(float x) {
    StopTimer();
    if (screens()) screens()->HideMainGUI();
    walkActivated = false;
    levelFinished = true;
    // StartWalk, Jump, Squat and Shot all return while this is set; none of them looks at
    // levelFinished.
    isEnteringBonus = true;
    isProtected = true;
    SetJumpFrame();
    // Kinematic and at rest, so that gravity and leftover speed do not work against the tweens
    // that move him from here on.
    if (rigid) {
        rigid->setBodyType(BodyType::Kinematic);
        rigid->setVelocity({0, 0});
    }
    // A hero who arrived running would otherwise keep the fast frame rate on his walk to the
    // castle.
    animationSpeed = animationSpeedSlow;
    const Vec3 at = transform().position();
    const float grip = lifes == 1 ? POLE_GRIP_SMALL : POLE_GRIP_BIG;
    // With the flag at x 100 the small hero hangs at 99.25 and the big one at 99. Arriving at y 5
    // he is lowered to 3.25; arriving at y 1 he stays there.
    transform().setPosition({x - grip, std::min(at.y, POLE_TOP), at.z});
    if (coll) coll->setEnabled(false);
    Tween::moveY(gameObject(), POLE_FOOT, SLIDE_TIME)
        .ease(Ease::linear)
        .named(FinishTween)
        .onComplete("MoveToCastle", x);
    if (flagObject)
        Tween::moveY(*flagObject, flagObject->transform().position().y - FLAG_DROP, FLAG_DROP_TIME)
            .ease(Ease::linear);
}

void PlayerController::MoveToCastle(float x) {
    // This works although walkActivated was cleared, because WalkAnimation lets levelFinished
    // override its usual conditions.
    WalkAnimation();
    Tween::moveX(gameObject(), x + CASTLE_DOOR, WALK_TO_CASTLE_TIME)
        .ease(Ease::linear)
        .named(FinishTween)
        .onComplete("FinishCastle");
}

void PlayerController::FinishCastle() {
    // WalkAnimation keeps rescheduling itself once the level is finished, so a step still pending
    // would replace the idle frame.
    CancelWalkAnimation();
    if (!isDead) setRendererSprite(idleFrames, 0);
    Tween::alpha(gameObject(), 0, FADE_OUT_TIME)
        .ease(Ease::linear)
        .named(FinishTween)
        .onComplete("LevelFinished", false);
}

void PlayerController::LevelFinished(bool gameComplete) {
    GameManager& game = GameManager::Instance();
    game.checkpointReached = false;
    if (screens()) screens()->LevelFinishShow(gameComplete);
    const LevelFinishResult result = SavedProgress().saveLevelFinish(game, lifes);
    saveBestTime();
    Log::debug("PlayerController: level " + std::to_string(game.CurrentLevel) + " finished with " +
               std::to_string(game.score) + " points, " + std::to_string(result.stars) + " stars");
    startRoutine(CountDownCoins(result.newHighScore, result.previousBest));
}

void PlayerController::saveBestTime() {
    GameManager& game = GameManager::Instance();
    if (game.playStartedAt < 0) return;
    // A boss level ends at the boss, without a flag.
    const double endedAt = flagTouchedAt >= 0 ? flagTouchedAt : Time::time();
    const int milliseconds = static_cast<int>(std::lround((endedAt - game.playStartedAt) * 1000));
    SavedProgress progress;
    const bool newBest = progress.saveBestTime(game.CurrentLevel, milliseconds);
    if (GameMenusController* menus = screens())
        menus->UpdateLevelFinishBestTimeText(
            Catalog::text(newBest ? StaticStrings::newBestTimeText : StaticStrings::bestTimeText) + "\n" +
            SavedProgress::timeText(progress.bestTime(game.CurrentLevel)));
}

// A score under COUNT_UP_STEPS would make a step of 0 and the count would never end: it counts by one.
Routine PlayerController::CountDownCoins(bool newHighScore, int highScore) {
    GameManager& game = GameManager::Instance();
    // A score of 4210 gives a step of 105: after 40 steps the counter stands at 4200, and the next
    // takes it to 4305, which is cut back to 4210 before it is shown.
    const int step = std::max(1, game.score / COUNT_UP_STEPS);
    const float secondStar = static_cast<float>(game.maxScore) * 6 / 10;
    const float thirdStar = static_cast<float>(game.maxScore) * 7.5f / 10;
    int counter = 0;
    while (true) {
        co_await WaitForRealSeconds(COUNT_UP_STEP_TIME);
        counter += step;
        // Looked up again after every wait, so that no pointer to the screens is held while the
        // routine sleeps.
        GameMenusController* menus = screens();
        if (menus && static_cast<float>(counter) >= secondStar) {
            menus->UpdateLevelFinishStars(1);
            if (static_cast<float>(counter) >= thirdStar) menus->UpdateLevelFinishStars(2);
        }
        if (counter >= game.score) {
            counter = game.score;
            showHighScoreLine(newHighScore, highScore);
            if (menus) {
                menus->UpdateLevelFinishScoreText(counter);
                menus->EnableLevelFinishButtons();
            }
            co_return;
        }
        if (menus) menus->UpdateLevelFinishScoreText(counter);
    }
}

void PlayerController::showHighScoreLine(bool newHighScore, int highScore) {
    GameMenusController* menus = screens();
    if (!menus) return;
    menus->ShowLevelFinishHighScoreText();
    if (newHighScore) {
        menus->UpdateLevelFinishHighScoreText(Catalog::text(StaticStrings::newHighscoreText));
        if (music()) music()->PlayHighscoreSound();
    } else {
        menus->UpdateLevelFinishHighScoreText(Catalog::text(StaticStrings::highscoreText) + " " +
                                              std::to_string(highScore));
    }
}

WaitRealSeconds PlayerController::WaitForRealSeconds(float seconds) const {
    return WaitRealSeconds{seconds};
}
