#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "level/CameraFollowPlayer.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
/// Seconds the hero stays still after a hit that kills him, before he is thrown.
constexpr float KNOCK_BACK_PAUSE = 0.8f;
/// Seconds he falls after being thrown, before the screen opens.
constexpr float KNOCK_BACK_FALL = 2.0f;
/// Seconds between a fall out of the level and the screen.
constexpr float FALL_OUT_PAUSE = 1.5f;
/// Impulse that throws the dead hero up and backwards (x against his facing).
constexpr Vec2 KNOCK_BACK{30, 40};
} // namespace

Routine PlayerController::Die(bool addForce) {
    GameManager& game = GameManager::Instance();
    if (game.MusicManager) {
        game.MusicManager->PlayGameOverSound();
        game.MusicManager->MuteMusic(true);
    }
    SavedProgress().clearPlayerState();
    cancelInvoke("CountDown");
    lifes = 0;
    if (Camera* camera = Camera::main())
        if (auto* follow = camera->gameObject().getComponent<CameraFollowPlayer>())
            follow->followedObject = nullptr;
    if (game.GameGUICanvas) game.GameGUICanvas->setActive(false);
    isDead = true;
    stopBonusMove();
    walkActivated = false;
    setRendererSprite(dieFrames, 0);
    if (rigid) {
        rigid->setBodyType(BodyType::Kinematic);
        rigid->setVelocity({0, 0});
    }
    // One wait on both ways of dying: clang 14 crashes splitting this routine when each way has its own.
    co_await WaitSeconds{addForce ? KNOCK_BACK_PAUSE : FALL_OUT_PAUSE};
    if (addForce) {
        // He falls through the ground and out of the view.
        if (coll) coll->setIsTrigger(true);
        if (rigid) {
            rigid->setBodyType(BodyType::Dynamic);
            rigid->addForce({isFlipped() ? KNOCK_BACK.x : -KNOCK_BACK.x, KNOCK_BACK.y}, ForceMode2D::Impulse);
        }
        co_await WaitSeconds{KNOCK_BACK_FALL};
    }
    showScreenAfterDeath();
}

void PlayerController::showScreenAfterDeath() {
    GameMenusController* screens = GameManager::Instance().gameMenusController;
    if (!screens) return;
    if (time < 1)
        screens->TimeoutShow();
    else
        screens->GameOverShow();
}
