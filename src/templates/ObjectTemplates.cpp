#include "templates/ObjectTemplates.hpp"

#include "objects/Block_Bonus.hpp"
#include "objects/Block_Bonus_Hidden.hpp"
#include "objects/DestroyBlock.hpp"
#include "objects/MovingPlatformHorizontal.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Templates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/TemplateParts.hpp"

// Blocks and platforms stand with their middle on their map object's point.

namespace {

/// Breakable blocks come in this many looks (the map's `spriteType`).
constexpr int BREAKABLE_LOOKS = 5;
/// The strike trigger sits just under a block; the crumble trigger just on top.
constexpr Vec2 EDGE_TRIGGER_SIZE{0.8f, 0.2f};
/// The struck block's sprite child, which bounces, knocks off what stands on the block: its trigger
/// stays inside the block at rest and reaches above it only while the block bounces.
constexpr Vec2 BOUNCE_TRIGGER_SIZE{0.9f, 0.8f};
constexpr float PLATFORM_HEIGHT = 0.75f;
constexpr float PLATFORM_WIDTH = 3.0f;
/// Distance of the ring's platforms from its hub.
constexpr float RING_RADIUS = 6.25f;
/// Spacing of the sinking column's platforms.
constexpr float COLUMN_SPACING = 7.8f;
constexpr int COLUMN_PLATFORMS = 3;

void blockBody(GameObject& root, std::string_view look, std::string triggerName) {
    root.setLayer(GameLayer::Ground);
    GameObject& sprite = addSpriteChild(root, "Bonus_Block_Object", {}, look, "Default", 2);
    sprite.setTag("BlockTrigger");
    sprite.setLayer(GameLayer::Ground);
    sprite.addComponent<Rigidbody2D>(BodyType::Kinematic);
    addBox(sprite, BOUNCE_TRIGGER_SIZE, {}, true);
    addSolidChild(root, "Edges", {}, {1, 1});
    addTriggerChild(root, std::move(triggerName), {0, -0.5f, 0}, EDGE_TRIGGER_SIZE);
}

void bonusBlockPrefab(GameObject& root) {
    blockBody(root, "block_bonus", "BonusBlockTrigger");
    root.addComponent<Block_Bonus>().emptySprite = SpriteAtlas::find("block_empty");
}

void hiddenBlockPrefab(GameObject& root) {
    root.setTag("Bonus_Block_Hidden");
    blockBody(root, "block_hidden", "BonusBlockHiddenTrigger");
    root.transform()
        .find("Bonus_Block_Object")
        ->gameObject()
        .getComponent<SpriteRenderer>()
        ->setEnabled(false);
    root.transform().find("Edges")->gameObject().setActive(false);
    GameObject::create("NearDetectors", &root).setActive(false);
    root.addComponent<Block_Bonus_Hidden>().emptySprite = SpriteAtlas::find("block_empty");
}

void destroyBlockPrefab(GameObject& root) {
    blockBody(root, "block_break_0", "DestroyBlockTrigger");
    auto& block = root.addComponent<DestroyBlock>();
    for (int look = 0; look < BREAKABLE_LOOKS; ++look) {
        std::string n = std::to_string(look);
        block.normalSprites.push_back(SpriteAtlas::find("block_break_" + n));
        block.bonusSprites.push_back(SpriteAtlas::find("block_break_empty_" + n));
        block.destroyedSprites.push_back(SpriteAtlas::find("block_break_piece_" + n));
    }
}

void standBlockPrefab(GameObject& root) {
    root.setLayer(GameLayer::Ground);
    addSpriteChild(root, "Sprite", {}, "block_crumble_0", "Default", 2);
    addSolidChild(root, "Edges", {}, {1, 1});
    addTriggerChild(root, "Top", {0, 0.5f, 0}, EDGE_TRIGGER_SIZE);
}

void trampolinePrefab(GameObject& root) {
    root.setTag("Physics");
    root.setLayer(GameLayer::Ground);
    addSprite(root, "trampoline_0", "Default", 2);
    addBox(root, {1.8f, 1.2f}, {0, 0.6f});
}

/// A platform to stand on: its look, a solid box, a body of `type` and a trigger on top for the feet.
GameObject& platformBody(GameObject& object, std::string_view look, BodyType type) {
    object.setTag("Physics");
    object.setLayer(GameLayer::Ground);
    addSprite(object, look, "Default", 2);
    object.addComponent<Rigidbody2D>(type);
    addBox(object, {PLATFORM_WIDTH, PLATFORM_HEIGHT});
    addTriggerChild(object, "Top", {0, PLATFORM_HEIGHT / 2, 0}, {PLATFORM_WIDTH - 0.2f, 0.2f});
    return object;
}

GameObject& platformChild(GameObject& parent, std::string name, Vec3 at, std::string_view look) {
    GameObject& child = GameObject::create(std::move(name), &parent);
    child.transform().setLocalPosition(at);
    return platformBody(child, look, BodyType::Kinematic);
}

void horizontalPlatofrmPrefab(GameObject& root) {
    platformBody(root, "platform_horizontal", BodyType::Kinematic);
    root.addComponent<MovingPlatformHorizontal>();
}

void jointPlatofrmPrefab(GameObject& root) {
    platformBody(root, "platform_motor", BodyType::Kinematic);
    addSpriteChild(root, "Wheel", {0, -0.6f, 0}, "platform_motor_wheel", "Default", 1);
}

void quadPlatofrmPrefab(GameObject& root) {
    addSprite(root, "platform_ring_hub", "Default", 1);
    const Vec3 corners[] = {
        {-RING_RADIUS, 0, 0}, {0, RING_RADIUS, 0}, {RING_RADIUS, 0, 0}, {0, -RING_RADIUS, 0}};
    for (int index = 0; index < 4; ++index)
        platformChild(root, "Platform" + std::to_string(index), corners[index], "platform_ring");
}

void verticalMultiplePlatofrmPrefab(GameObject& root) {
    for (int index = 0; index < COLUMN_PLATFORMS; ++index)
        platformChild(root, "Platform" + std::to_string(index), {0, -COLUMN_SPACING * index, 0},
                      "platform_vertical_multiple");
}

} // namespace

void defineObjectTemplates() {
    Templates::define("bonusBlockPrefab", bonusBlockPrefab);
    Templates::define("hiddenBlockPrefab", hiddenBlockPrefab);
    Templates::define("destroyBlockPrefab", destroyBlockPrefab);
    Templates::define("standBlockPrefab", standBlockPrefab);
    Templates::define("trampolinePrefab", trampolinePrefab);
    Templates::define("horizontalPlatofrmPrefab", horizontalPlatofrmPrefab);
    Templates::define("verticalPlatofrmPrefab",
                      [](GameObject& root) { platformBody(root, "platform_vertical", BodyType::Kinematic); });
    Templates::define("zigZagPlatofrmPrefab",
                      [](GameObject& root) { platformBody(root, "platform_zigzag", BodyType::Kinematic); });
    Templates::define("gravityPlatofrmPrefab",
                      [](GameObject& root) { platformBody(root, "platform_gravity", BodyType::Static); });
    Templates::define("jointPlatofrmPrefab", jointPlatofrmPrefab);
    Templates::define("quadPlatofrmPrefab", quadPlatofrmPrefab);
    Templates::define("verticalMultiplePlatofrmPrefab", verticalMultiplePlatofrmPrefab);
}
