#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "level/GameBackground.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

namespace {
/// A pipe move goes this far down (into a pipe) or up (out of one), in this many seconds.
constexpr float PIPE_DEPTH = 4;
constexpr float PIPE_MOVE_TIME = 1.5f;
/// Out of the main-course pipe he ends a little above its top, so that his feet rest on it.
constexpr float PIPE_TOP_CLEARANCE = 0.04f;
/// The map's tiles are drawn in the "Default" sorting layer: only there does the lowest order put the
/// hero behind the pipe, so that he seems to sink into it.
constexpr const char* IN_PIPE_SORTING_LAYER = "Default";
constexpr int IN_PIPE_ORDER = -1000;
constexpr const char* HERO_SORTING_LAYER = "Player";
constexpr int HERO_ORDER = 1;
/// The balloon ride ends at this height, above the view of every map, in this many seconds.
constexpr float BALOON_RIDE_HEIGHT = 14;
constexpr float BALOON_RIDE_TIME = 2;
/// Where the hero hangs from the balloon's origin: the small hero closer under it than the big one.
constexpr Vec2 SMALL_HANG{-0.9f, -2.48f};
constexpr Vec2 BIG_HANG{-1.16f, -2.8f};

GameMusicManager* music() {
    return GameManager::Instance().MusicManager;
}

GameBackground* background(GameObject* backgroundObject) {
    return backgroundObject ? backgroundObject->getComponent<GameBackground>() : nullptr;
}

void playBonusMusic(Enums::BonusLevelType type) {
    GameMusicManager* manager = music();
    if (!manager) return;
    switch (type) {
    case Enums::BonusLevelType::Clouds:
        manager->PlayCloudsMusic();
        break;
    case Enums::BonusLevelType::Underground:
        manager->PlayUndergroundMusic();
        break;
    case Enums::BonusLevelType::Water:
        manager->PlayWaterMusic();
        break;
    }
}
} // namespace

// The squat frame is already shown; an entrance wins over an exit touched at the same time.
void PlayerController::goDownPipe() {
    const char* arrival = nullptr;
    if (collidesWithBonusEnter)
        arrival = "MoveToBonus";
    else if (collidesWithBonusExit)
        arrival = "ExitBonus";
    else
        return;
    transform().setPositionX(bonusEnterXPos);
    startPipeMove();
    Tween::moveY(gameObject(), transform().position().y - PIPE_DEPTH, PIPE_MOVE_TIME)
        .ease(Ease::linear)
        .named(PipeMoveTween)
        .onComplete(arrival);
    if (music()) music()->PlayEnterPipeSound();
}

// The tween alone moves him: kinematic, he neither falls nor gathers speed on the way.
void PlayerController::startPipeMove() {
    isEnteringBonus = true;
    if (coll) coll->setEnabled(false);
    drawInPipe(true);
    isProtected = true;
    if (rigid) rigid->setBodyType(BodyType::Kinematic);
}

void PlayerController::endPipeMove() {
    isEnteringBonus = false;
    if (coll) coll->setEnabled(true);
    if (rigid && !isDead) rigid->setBodyType(BodyType::Dynamic);
}

// The end of a pipe move or balloon ride would carry the dead hero into the bonus area or back.
void PlayerController::stopBonusMove() {
    if (!isEnteringBonus) return;
    stopTweens(gameObject(), PipeMoveTween);
    stopTweens(gameObject(), BaloonRideTween);
    drawInPipe(false);
    endPipeMove();
}

void PlayerController::drawInPipe(bool inPipe) {
    if (!render) return;
    render->setSortingLayerName(inPipe ? IN_PIPE_SORTING_LAYER : HERO_SORTING_LAYER);
    render->setSortingOrder(inPipe ? IN_PIPE_ORDER : HERO_ORDER);
}

// The left-edge barrier stands at the left bound, wherever the bound is switched to.
void PlayerController::setMapBounds(float min, float max) {
    GameManager& game = GameManager::Instance();
    game.mapBoundsMin = min;
    game.mapBoundsMax = max;
    if (cameraCollider) cameraCollider->transform().setPositionX(min);
}

void PlayerController::MoveToBonus() {
    GameManager& game = GameManager::Instance();
    if (game.BonusLevelType == Enums::BonusLevelType::Water) {
        isSwimming = true;
        moveVelocity = moveVelocitySwimFast;
        SetJumpFrame();
    }
    exitedBonus = false;
    if (GameBackground* back = background(backgroundObject)) back->setBonusBackground(game.BonusLevelType);
    isProtected = false;
    drawInPipe(false);
    setMapBounds(game.bonusMapPosition + 2, game.mapWidth);
    const float z = transform().position().z;
    transform().setPosition({game.bonusFallPosition.x, game.bonusFallPosition.y, z});
    feetContact = 0;
    if (rigid) rigid->setVelocity({0, 0});
    endPipeMove();
    playBonusMusic(game.BonusLevelType);
}

void PlayerController::ExitBonus() {
    const Vec2 spawn = GameManager::Instance().bonusSpawnPosition;
    ExitBonusBase(spawn.x, spawn.y - PIPE_DEPTH);
    Tween::moveY(gameObject(), spawn.y + PIPE_TOP_CLEARANCE, PIPE_MOVE_TIME)
        .ease(Ease::linear)
        .named(PipeMoveTween)
        .onComplete("ExitBonusFinish");
    if (!isDead) setRendererSprite(idleFrames, 0);
}

void PlayerController::ExitBonusFinish() {
    isProtected = false;
    drawInPipe(false);
    feetContact = 1;
    if (rigid) rigid->setVelocity({0, 0});
    endPipeMove();
}

void PlayerController::ExitBonusBase(float x, float y) {
    isSwimming = false;
    exitedBonus = true;
    moveVelocity = moveVelocitySlow;
    if (rigid) rigid->setVelocity({0, 0});
    walkActivated = false;
    const float z = transform().position().z;
    transform().setPosition({x, y, z});
    setMapBounds(0, GameManager::Instance().bonusMapPosition);
    if (GameBackground* back = background(backgroundObject)) back->resetBackground();
    if (music()) music()->PlayMainClip();
}

// The two tweens start together and share time and easing, so the hero and the balloon rise as one.
void PlayerController::rideBaloon(GameObject& baloon) {
    Flip(false);
    SetJumpFrame();
    if (rigid) rigid->setVelocity({0, 0});
    walkActivated = false;
    isEnteringBonus = true;
    if (rigid) rigid->setBodyType(BodyType::Kinematic);
    const Vec3 top = baloon.transform().position();
    const Vec2 hang = lifes == 1 ? SMALL_HANG : BIG_HANG;
    transform().setPosition({top.x + hang.x, top.y + hang.y, transform().position().z});
    if (music()) music()->PlayBaloonSound();
    Tween::moveY(gameObject(), BALOON_RIDE_HEIGHT, BALOON_RIDE_TIME)
        .ease(Ease::linear)
        .named(BaloonRideTween)
        .onComplete("MoveToClouds");
    Tween::moveY(baloon, BALOON_RIDE_HEIGHT - hang.y, BALOON_RIDE_TIME).ease(Ease::linear);
}

void PlayerController::MoveToClouds() {
    isEnteringBonus = false;
    if (rigid) rigid->setBodyType(BodyType::Dynamic);
    MoveToBonus();
}
