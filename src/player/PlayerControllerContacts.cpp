#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "audio/SoundVolumes.hpp"
#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "level/GameBackground.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider2D.hpp"

namespace {
constexpr int DIAMOND_POINTS = 350;
constexpr int MUSHROOM_POINTS = 100;
constexpr int SHIELD_POINTS = 250;
constexpr int COIN_POINTS = 50;

GameMenusController* screens() {
    return GameManager::Instance().gameMenusController;
}

void addScore(int points) {
    if (screens()) screens()->UpdateScoreText(points, false);
}

// The one-shot player has no place in the world: every clip is heard as if at the camera.
void playOnce(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return;
    if (Audio* audio = Engine::instance().services().audio.get())
        audio->playOneShot(clip, SoundVolumes::effects());
}
} // namespace

// Tags are tested in a fixed order and the first match alone is handled.
void PlayerController::TriggerEnter2D(Collider2D& other) {
    // A dead hero collects nothing and meets no enemy, even while Die drops him through the level
    // as a trigger.
    if (isDead) return;
    GameObject& item = other.gameObject();
    if (other.compareTag("Enemy")) {
        // An object tagged Enemy but lacking an EnemyControllerBase is ignored, and the remaining
        // tags are not tried for it.
        if (auto* enemy = item.getComponent<EnemyControllerBase>()) touchEnemy(*enemy);
    } else if (other.compareTag("Diamond")) {
        addScore(DIAMOND_POINTS);
        playOnce(DiamondClip);
        destroy(&item);
    } else if (other.compareTag("Mushroom")) {
        addScore(MUSHROOM_POINTS);
        destroy(&item);
        IncreaseLife();
    } else if (other.compareTag("Shield")) {
        addScore(SHIELD_POINTS);
        destroy(&item);
        StartProtectedByStar(0);
    } else if (other.compareTag("Coin")) {
        collectCoin(item);
    } else if (other.compareTag("Trap")) {
        collidesWithTrap = true;
    } else if (other.compareTag("Checkpoint")) {
        reachCheckpoint(item);
    } else if (other.compareTag("BonusEnter")) {
        collidesWithBonusEnter = true;
        bonusEnterXPos = other.transform().position().x;
    } else if (other.compareTag("BonusExit")) {
        collidesWithBonusExit = true;
        // Entrance and exit write the same field, so it holds the x of whichever was touched last.
        bonusEnterXPos = other.transform().position().x;
    } else if (other.compareTag("BonusCloudsExit")) {
        const Vec2 spawn = GameManager::Instance().bonusCloudsSpawn;
        ExitBonusBase(spawn.x, spawn.y);
    } else if (other.compareTag("BonusBaloon")) {
        rideBaloon(item);
    } else if (other.compareTag("FinishFlag")) {
        touchFinishFlag(item);
    }
}

// There is no isDead test here, unlike in TriggerEnter2D, so a flag raised before death is still
// lowered when the contact ends.
void PlayerController::TriggerExit2D(Collider2D& other) {
    if (other.compareTag("Trap"))
        collidesWithTrap = false;
    else if (other.compareTag("BonusEnter"))
        collidesWithBonusEnter = false;
    else if (other.compareTag("BonusExit"))
        collidesWithBonusExit = false;
}

void PlayerController::collectCoin(GameObject& coin) {
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayCoinSound();
    if (screens()) screens()->UpdateCoinsText(1, false);
    addScore(COIN_POINTS);
    destroy(&coin);
}

// The whole record is taken at once, and the coins are saved with it so that they survive a death.
void PlayerController::reachCheckpoint(GameObject& checkpoint) {
    GameManager& game = GameManager::Instance();
    const Vec3 at = checkpoint.transform().position();
    // Both extras are optional: without a background the list stays empty, without a music manager
    // the clip stays null, and the checkpoint is stored all the same.
    std::vector<const Sprite*> sprites;
    if (backgroundObject)
        if (auto* background = backgroundObject->getComponent<GameBackground>())
            sprites = background->GetSprites();
    std::shared_ptr<const AudioClip> clip;
    if (game.MusicManager) clip = game.MusicManager->GetAudioClip();
    game.storeCheckpoint({at.x, at.y}, exitedBonus, isSwimming, moveVelocity, std::move(sprites),
                         std::move(clip));
    // The position was copied into a local at the start, so nothing below needs the object.
    // Removing it also keeps the same checkpoint from being stored twice.
    destroy(&checkpoint);
    SavedProgress().setCoins(game.coins);
}
