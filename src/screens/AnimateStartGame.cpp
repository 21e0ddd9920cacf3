#include "screens/AnimateStartGame.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "player/PlayerController.hpp"
#include "screens/GameMenusController.hpp"
#include "screens/PreferencesNotice.hpp"

#include "platform/render/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

AnimateStartGame::AnimateStartGame() {
    callable("Begin", [this] { Begin(); });
    callable("hide", [this] { hide(); });
}

void AnimateStartGame::awake() {
    invoke("Begin", BEGIN_DELAY);
    if (UIText* label = text ? text->getComponent<UIText>() : nullptr)
        label->setText(Catalog::text(StaticStrings::getReadyText) + " " +
                       std::to_string(GameManager::Instance().CurrentLevel));
}

void AnimateStartGame::Begin() {
    // Time may stop only now: the delay before Begin counts game seconds and would not run out at
    // a time scale of 0.
    Time::setTimeScale(0);
    if (loadingCanvas) loadingCanvas->setActive(false);
    if (Animator* animator = gameObject().getComponent<Animator>()) animator->setBool("start", true);
    if (GameMenusController* menus = GameManager::Instance().gameMenusController)
        PreferencesNotice::showOnce(menus->gameObject());
}

void AnimateStartGame::hide() {
    gameObject().setActive(false);
    Time::setTimeScale(1);
    GameManager& game = GameManager::Instance();
    if (!game.gameMenusController) return;
    game.gameMenusController->ShowControlsGUI();
    game.gameStarted = true;
    game.playStartedAt = game.checkpointReached ? -1 : Time::time();
    if (!game.playerController) return;
    game.playerController->startTimer();
    GameMusicManager* music = game.MusicManager;
    if (!music) return;
    if (game.checkpointReached)
        music->PlayAudioClip(game.audioClipCheckpoint);
    else if (game.CurrentLevel % 10 != 0)
        music->PlayMainMusic();
    else
        music->PlayCastleMusic();
}
