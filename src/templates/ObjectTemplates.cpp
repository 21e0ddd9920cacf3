#include "templates/ObjectTemplates.hpp"

#include "objects/Baloon_Bonus_Block.hpp"
#include "objects/BlockNearDetector.hpp"
#include "objects/BlockTriggerRelay.hpp"
#include "objects/Block_Bonus.hpp"
#include "objects/Block_Bonus_Hidden.hpp"
#include "objects/Coin_Bonus_Block.hpp"
#include "objects/DestroyBlock.hpp"
#include "objects/DestroyBlockTile.hpp"
#include "objects/Diamond_Bonus_Block.hpp"
#include "objects/Flower_Bonus_Block.hpp"
#include "objects/MovingPlatformHorizontal.hpp"
#include "objects/MovingPlatformMotor.hpp"
#include "objects/MovingPlatformVertical.hpp"
#include "objects/MovingPlatformVerticalMultiMain.hpp"
#include "objects/MovingPlatformVerticalMultiSub.hpp"
#include "objects/MovingPlatformZigZag.hpp"
#include "objects/Moving_Platform_Big.hpp"
#include "objects/MushroomBonus.hpp"
#include "objects/Mushroom_Trigger.hpp"
#include "objects/PlatformQuad.hpp"
#include "objects/PlatformQuadLine.hpp"
#include "objects/Platform_Gravity.hpp"
#include "objects/Stand_Destroy_Block.hpp"
#include "objects/Stand_Destroy_Block_Top.hpp"
#include "objects/Trampoline.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Templates.hpp"
#include "templates/GameLayers.hpp"
#include "templates/TemplateParts.hpp"

// Blocks and platforms stand with their middle on their map object's point.

namespace {

/// Breakable blocks come in this many looks (the map's `spriteType`).
constexpr int BREAKABLE_LOOKS = 5;
/// The crumble trigger sits just on top of a block.
constexpr Vec2 EDGE_TRIGGER_SIZE{0.8f, 0.2f};
/// The strike trigger reaches 0.5 under a block: an overlap is reported a physics step late, so a
/// head that met the block only at its underside would already be falling by then. Half a unit is
/// more than the fastest jump climbs in one step (0.4).
constexpr Vec2 STRIKE_TRIGGER_SIZE{0.8f, 0.6f};
constexpr float STRIKE_TRIGGER_Y = -0.7f;
/// The struck block's sprite child, which bounces, knocks off what stands on the block: its trigger
/// stays inside the block at rest and reaches above it only while the block bounces.
constexpr Vec2 BOUNCE_TRIGGER_SIZE{0.9f, 0.8f};
constexpr int CRUMBLE_FRAMES = 4;
constexpr int TRAMPOLINE_FRAMES = 4;
/// Pieces of a shattered block fall faster than the hero, so the shower is brief.
constexpr float PIECE_GRAVITY = 4;
constexpr Vec2 NEAR_DETECTOR_SIZE{0.5f, 0.5f};
constexpr Vec2 ITEM_SIZE{0.9f, 0.9f};
constexpr Vec2 BALOON_SIZE{1.4f, 2.8f};
/// The balloon's picture and box hang this far from its origin, so that the end of its string meets the
/// raised hand of the hero, who hangs at a fixed place under the origin.
constexpr Vec3 BALOON_LOOK{-0.25f, -0.42f, 0};
constexpr float PLATFORM_HEIGHT = 0.75f;
constexpr float PLATFORM_WIDTH = 3.0f;
/// Distance of the ring's platforms from its hub. A rider sweeps twice this along x, and the left
/// edge of the view trails his farthest x by half a view (12.09): from 5.8 on, the edge would push
/// a standing rider along the plank on every lap until he fell off.
constexpr float RING_RADIUS = 5.5f;
/// Spacing of the sinking column's platforms.
constexpr float COLUMN_SPACING = 7.8f;
/// Three platforms 7.8 apart span more than the 21 units from the bottom edge (-14) to the top of
/// the view (7), so the column never shows a gap wider than its spacing.
constexpr int COLUMN_PLATFORMS = 3;
/// The ring's arms: a steel-grey band behind the platforms.
constexpr float RING_ARM_WIDTH = 0.25f;
constexpr Color RING_ARM_COLOUR{0.67f, 0.70f, 0.80f, 1};
/// The motor platform's wheel hangs under the plank's middle.
constexpr Vec3 MOTOR_WHEEL_AT{0, -0.6f, 0};

void blockBody(GameObject& root, std::string_view look, std::string triggerName) {
    root.setLayer(GameLayer::Ground);
    GameObject& sprite = addSpriteChild(root, "Bonus_Block_Object", {}, look, "Default", 2);
    sprite.setTag("BlockTrigger");
    sprite.setLayer(GameLayer::Ground);
    sprite.addComponent<Rigidbody2D>(BodyType::Kinematic);
    addBox(sprite, BOUNCE_TRIGGER_SIZE, {}, true);
    addSolidChild(root, "Edges", {}, {1, 1});
    GameObject& trigger =
        addTriggerChild(root, std::move(triggerName), {0, STRIKE_TRIGGER_Y, 0}, STRIKE_TRIGGER_SIZE);
    trigger.addComponent<BlockTriggerRelay>().parent = &root;
}

void bonusBlockPrefab(GameObject& root) {
    blockBody(root, "block_bonus", "BonusBlockTrigger");
    root.addComponent<Block_Bonus>().emptySprite = SpriteAtlas::find("block_empty");
}

/// A detector beside the block at `side` (-1 left, 1 right), feeling for a neighbour at the block's
/// height, with the turn marker on the block's top edge above it.
BlockNearDetector& nearDetector(GameObject& detectors, std::string name, float side) {
    GameObject& detector = GameObject::create(std::move(name), &detectors);
    detector.transform().setLocalPosition({side, 0, 0});
    detector.setLayer(GameLayer::Ground);
    detector.addComponent<Rigidbody2D>(BodyType::Kinematic);
    addBox(detector, NEAR_DETECTOR_SIZE, {}, true);
    GameObject& marker = GameObject::create("EnemyObstacle", &detector);
    marker.transform().setLocalPosition({0, 1, 0});
    marker.setTag("EnemyObstacle");
    marker.setLayer(GameLayer::Enemy);
    marker.addComponent<Rigidbody2D>(BodyType::Kinematic);
    addBox(marker, {1, 1}, {}, true);
    auto& near = detector.addComponent<BlockNearDetector>();
    near.enemyObstacle = &marker;
    return near;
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
    GameObject& detectors = GameObject::create("NearDetectors", &root);
    auto& left = nearDetector(detectors, "LeftDetector", -1);
    auto& right = nearDetector(detectors, "RightDetector", 1);
    left.otherTrigger = &right.gameObject();
    right.otherTrigger = &left.gameObject();
    detectors.setActive(false);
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

void destroyTilePrefab(GameObject& root) {
    root.setLayer(GameLayer::Items);
    addSprite(root, "block_break_piece_0", "Foreground");
    root.addComponent<Rigidbody2D>(BodyType::Dynamic).setGravityScale(PIECE_GRAVITY);
    root.addComponent<DestroyBlockTile>();
}

void standBlockPrefab(GameObject& root) {
    root.setLayer(GameLayer::Ground);
    GameObject& sprite = addSpriteChild(root, "Sprite", {}, "block_crumble_0", "Default", 2);
    addSolidChild(root, "Edges", {}, {1, 1});
    GameObject& top = addTriggerChild(root, "Top", {0, 0.5f, 0}, EDGE_TRIGGER_SIZE);
    top.addComponent<Stand_Destroy_Block_Top>().parent = &root;
    auto& block = root.addComponent<Stand_Destroy_Block>();
    block.spriteObject = &sprite;
    block.sprites = spriteFrames("block_crumble", CRUMBLE_FRAMES);
}

void trampolinePrefab(GameObject& root) {
    root.setTag("Physics");
    root.setLayer(GameLayer::Ground);
    addSprite(root, "trampoline_0", "Default", 2);
    addBox(root, {1.8f, 1.2f}, {0, 0.6f});
    root.addComponent<Trampoline>().sprites = spriteFrames("trampoline", TRAMPOLINE_FRAMES);
}

/// A collectable item: its tag, its look and a trigger box on a kinematic body that tweens carry.
BoxCollider2D& itemBody(GameObject& root, std::string tag, std::string_view look, Vec2 size) {
    root.setTag(std::move(tag));
    root.setLayer(GameLayer::Items);
    addSprite(root, look, "Items");
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    return addBox(root, size, {}, true);
}

/// The coin out of a block pays at once; with no collider the hero cannot collect it a second time.
void coinItemPrefab(GameObject& root) {
    root.setLayer(GameLayer::Items);
    addSprite(root, "item_coin_0", "Items");
    addSpriteLoop(root, spriteFrames("item_coin", 4), 0.12f);
    root.addComponent<Coin_Bonus_Block>();
}

void diamondPrefab(GameObject& root) {
    itemBody(root, "Diamond", "item_diamond_0", ITEM_SIZE);
    addSpriteLoop(root, spriteFrames("item_diamond", 2), 0.2f);
    root.addComponent<Diamond_Bonus_Block>();
}

/// The star has no behaviour: it waits on top of its block, twinkling, until collected.
void starPrefab(GameObject& root) {
    root.setTag("Shield");
    root.setLayer(GameLayer::Items);
    GameObject& look = addSpriteChild(root, "Star", {0, 1, 0}, "item_star_0", "Items");
    addSpriteLoop(look, spriteFrames("item_star", 2), 0.2f);
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    addBox(root, ITEM_SIZE, {0, 1}, true);
}

void flowerPrefab(GameObject& root) {
    itemBody(root, "Mushroom", "item_flower_0", ITEM_SIZE);
    addSpriteLoop(root, spriteFrames("item_flower", 2), 0.2f);
    root.addComponent<Flower_Bonus_Block>();
}

void baloonPrefab(GameObject& root) {
    root.setTag("BonusBaloon");
    root.setLayer(GameLayer::Items);
    addSpriteChild(root, "Look", BALOON_LOOK, "item_balloon", "Items");
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    addBox(root, BALOON_SIZE, BALOON_LOOK.xy(), true).setEnabled(false);
    root.addComponent<Baloon_Bonus_Block>();
}

/// Drawn behind its block while it rises out of it; a kinematic body while the tween carries it.
void mushroomPrefab(GameObject& root) {
    root.setTag("Mushroom");
    root.setLayer(GameLayer::Items);
    addSprite(root, "item_mushroom", "Default");
    root.addComponent<Rigidbody2D>(BodyType::Kinematic).setFixedRotation(true);
    // Without friction it keeps its walking speed; friction would slow it until it counts as stuck.
    BoxCollider2D& box = addBox(root, ITEM_SIZE);
    box.setFriction(0);
    box.setEnabled(false);
    GameObject& side = GameObject::create("SideTrigger", &root);
    side.setLayer(GameLayer::Items);
    addBox(side, ITEM_SIZE, {}, true).setEnabled(false);
    side.addComponent<Mushroom_Trigger>().parent = &root;
    root.addComponent<MushroomBonus>().child = &side;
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

void verticalPlatofrmPrefab(GameObject& root) {
    platformBody(root, "platform_vertical", BodyType::Kinematic);
    root.addComponent<MovingPlatformVertical>();
}

void zigZagPlatofrmPrefab(GameObject& root) {
    platformBody(root, "platform_zigzag", BodyType::Kinematic);
    root.addComponent<MovingPlatformZigZag>();
}

/// Static until the hero lands on it; then it falls level, without turning over.
void gravityPlatofrmPrefab(GameObject& root) {
    platformBody(root, "platform_gravity", BodyType::Static);
    root.getComponent<Rigidbody2D>()->setFixedRotation(true);
    root.addComponent<Platform_Gravity>();
}

void jointPlatofrmPrefab(GameObject& root) {
    platformBody(root, "platform_motor", BodyType::Kinematic);
    GameObject& wheel = addSpriteChild(root, "Wheel", MOTOR_WHEEL_AT, "platform_motor_wheel", "Default", 1);
    root.addComponent<MovingPlatformMotor>().wheel = &wheel;
}

/// An arm of the ring from its centre to `platform`.
void ringArm(GameObject& root, GameObject& platform) {
    GameObject& arm = GameObject::create("Arm" + platform.name(), &root);
    auto& line = arm.addComponent<LineRenderer>();
    line.setWidth(RING_ARM_WIDTH);
    line.setTint(RING_ARM_COLOUR);
    auto& quadLine = arm.addComponent<PlatformQuadLine>();
    quadLine.platform = &platform;
    quadLine.parent = &root;
}

/// The ring: the hub at the centre and the four platforms at the corners where their first legs
/// begin (left, top, right, bottom), each with its arm.
void quadPlatofrmPrefab(GameObject& root) {
    addSprite(root, "platform_ring_hub", "Default", 1);
    auto& quad = root.addComponent<PlatformQuad>();
    const Vec3 corners[] = {
        {-RING_RADIUS, 0, 0}, {0, RING_RADIUS, 0}, {RING_RADIUS, 0, 0}, {0, -RING_RADIUS, 0}};
    for (int index = 0; index < 4; ++index) {
        GameObject& child =
            platformChild(root, "Platform" + std::to_string(index), corners[index], "platform_ring");
        auto& platform = child.addComponent<Moving_Platform_Big>();
        platform.parent = &root;
        platform.distance = RING_RADIUS;
        platform.index = index;
        quad.smalls.push_back(&platform);
        ringArm(root, child);
    }
}

void verticalMultiplePlatofrmPrefab(GameObject& root) {
    auto& column = root.addComponent<MovingPlatformVerticalMultiMain>();
    for (int index = 0; index < COLUMN_PLATFORMS; ++index) {
        GameObject& child = platformChild(root, "Platform" + std::to_string(index),
                                          {0, -COLUMN_SPACING * index, 0}, "platform_vertical_multiple");
        auto& sub = child.addComponent<MovingPlatformVerticalMultiSub>();
        sub.mainPar = &root;
        sub.main = &column;
        sub.index = index;
        sub.spacing = COLUMN_SPACING;
        column.smalls.push_back(&sub);
    }
    column.last = column.smalls.front();
}

} // namespace

void defineObjectTemplates() {
    Templates::define("bonusBlockPrefab", bonusBlockPrefab);
    Templates::define("hiddenBlockPrefab", hiddenBlockPrefab);
    Templates::define("destroyBlockPrefab", destroyBlockPrefab);
    Templates::define("destroyTile", destroyTilePrefab);
    Templates::define("standBlockPrefab", standBlockPrefab);
    Templates::define("coin", coinItemPrefab);
    Templates::define("diamond", diamondPrefab);
    Templates::define("star", starPrefab);
    Templates::define("flower", flowerPrefab);
    Templates::define("baloon", baloonPrefab);
    Templates::define("mushroom", mushroomPrefab);
    Templates::define("trampolinePrefab", trampolinePrefab);
    Templates::define("horizontalPlatofrmPrefab", horizontalPlatofrmPrefab);
    Templates::define("verticalPlatofrmPrefab", verticalPlatofrmPrefab);
    Templates::define("zigZagPlatofrmPrefab", zigZagPlatofrmPrefab);
    Templates::define("gravityPlatofrmPrefab", gravityPlatofrmPrefab);
    Templates::define("jointPlatofrmPrefab", jointPlatofrmPrefab);
    Templates::define("quadPlatofrmPrefab", quadPlatofrmPrefab);
    Templates::define("verticalMultiplePlatofrmPrefab", verticalMultiplePlatofrmPrefab);
}
