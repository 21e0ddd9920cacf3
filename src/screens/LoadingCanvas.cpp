#include "screens/LoadingCanvas.hpp"

#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

void LoadingCanvas::awake() {
    GameManager& game = GameManager::Instance();
    int index = worldIndex(game.CurrentLevel);
    if (index < 0 || index >= static_cast<int>(backgrounds.size())) return;
    UIImage* image = background ? background->getComponent<UIImage>() : nullptr;
    if (!image) return;
    image->setSprite(backgrounds[index]);
    if (UIText* caption = text ? text->getComponent<UIText>() : nullptr)
        caption->setText(Catalog::text(StaticStrings::loadingText));
    game.menusBackSprite = image->sprite();
}

int LoadingCanvas::worldIndex(int level) {
    // Subtracting 1 keeps level 20 in world 0, while 21 starts world 1.
    return (level - 1) / LEVELS_PER_WORLD;
}
