#include "objects/DestroyBlock.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <string>

namespace {

const Sprite* lookOf(const std::vector<const Sprite*>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

} // namespace

void DestroyBlock::start() {
    Transform* sprite = transform().find("Bonus_Block_Object");
    if (!sprite) return;
    child = &sprite->gameObject();
    render = child->getComponent<SpriteRenderer>();
    emptySprite = lookOf(bonusSprites, spriteType);
    const Sprite* look = lookOf(normalSprites, spriteType);
    if (!look) {
        Log::debug("breakable block: no look " + std::to_string(spriteType) + ", the first one is shown");
        look = lookOf(normalSprites, 0);
    }
    if (render && look) render->setSprite(look);
}
