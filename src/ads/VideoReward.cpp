#include "ads/VideoReward.hpp"

#include "config/Catalog.hpp"
#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UIText.hpp"

#include <string>

namespace {
void refresh(GameObject* object, const char* name, const std::string& text) {
    UIText* label = object ? object->getComponent<UIText>() : nullptr;
    if (!label) {
        Log::debug(std::string("VideoReward: no ") + name + " in this scene; the coins are saved");
        return;
    }
    label->setText(text);
}
} // namespace

void VideoReward::pay() {
    GameManager& game = GameManager::Instance();
    SavedProgress saved;
    // Outside a level the game state's coins may be stale; the stored count is the player's.
    if (!game.playerController) game.coins = saved.coins();
    game.coins += StaticStrings::StorePriceCoinsRewardForWatchVideo;
    saved.setCoins(game.coins);
    const std::string coins = std::to_string(game.coins);
    refresh(game.gameCoinsObject, "in-level coin label",
            Catalog::text(StaticStrings::coinsText) + "\n" + coins);
    refresh(game.storeCoinsObject, "store coin label", Catalog::text(StaticStrings::coinsText) + " " + coins);
}
