#include "screens/LevelButton.hpp"

#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

namespace {
void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

LevelButton::LevelButton() {
    callable("LoadLevel", [this] { LoadLevel(); });
}

void LevelButton::InitButton(int level, Vec2 position) {
    lvl = level;
    text = textObject ? textObject->getComponent<UIText>() : nullptr;
    if (auto* rect = gameObject().getComponent<RectTransform>()) rect->setAnchoredPosition(position);
    SavedProgress progress;
    if (progress.isLevelPlayable(lvl, unlockAllLevels))
        showPlayable(progress.stars(lvl));
    else
        showLocked();
    const int best = locked ? 0 : progress.bestTime(lvl);
    setShown(bestTime, best != 0);
    if (UIText* label = bestTime && best != 0 ? bestTime->getComponent<UIText>() : nullptr)
        label->setText(SavedProgress::timeText(best));
}

void LevelButton::showPlayable(int earnedStars) {
    // Castle levels swap the number for the picture: 10 and 20 do, 11 does not.
    if (lvl % CASTLE_EVERY == 0) {
        setShown(textObject, false);
        setShown(castleImage, true);
    }
    if (text) text->setText(std::to_string(lvl));
    locked = false;
    UIImage* image = stars ? stars->getComponent<UIImage>() : nullptr;
    // Stars count from 1 and pictures from 0, so 2 stars take starsSprites[1]. Zero stars must be
    // excluded first, as the index would wrap round; the star object is hidden then.
    if (earnedStars != 0 && image) image->setSprite(starsSprites[static_cast<std::size_t>(earnedStars - 1)]);
    setShown(stars, earnedStars != 0);
}

void LevelButton::showLocked() {
    setShown(textObject, false);
    if (auto* image = gameObject().getComponent<UIImage>()) image->setSprite(lockedSprite);
    locked = true;
    setShown(stars, false);
}

void LevelButton::LoadLevel() {
    if (locked) return;
    if (GameObject* menu = GameObject::find(MENU_CONTROLLER))
        if (auto* music = menu->getComponent<AudioSource>()) music->stop();
    GameManager& game = GameManager::Instance();
    setShown(game.loadingGUIMenu, true);
    // Must be set before the scene loads, since LoadingCanvas picks its world picture from it on
    // waking.
    game.CurrentLevel = lvl;
    Engine::instance().scenes().loadScene(GAME_SCENE);
}
