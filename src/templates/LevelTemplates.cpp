#include "templates/LevelTemplates.hpp"

#include "enemies/EnemyObstacle.hpp"
#include "level/PhysicsColliderObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/core/Templates.hpp"
#include "platform/render/TextMesh.hpp"
#include "templates/GameLayers.hpp"
#include "templates/TemplateParts.hpp"

// Boxes fitted to their map object (solid boxes, turn markers, traps, the cloud exit) hang from the
// object's top-left corner; everything else stands with its origin on the object's point.

namespace {

/// Turn markers of a solid box are a little wider than a tile, so that the markers of two boxes
/// side by side overlap and switch each other off.
constexpr Vec2 TURN_MARKER_SIZE{1.2f, 1.0f};

/// The floor at the finish, at the bottom of the view: the pole and the castle stand on it, and the
/// hero's slide down the pole ends just above it (at -6.92).
constexpr float FINISH_GROUND = -7.0f;
/// The finish object itself stands at this height (see the level loader).
constexpr float FINISH_Y = 0.8f;
constexpr float POLE_HEIGHT = 11.0f;
/// Where the flag hangs on the pole, above the finish object: dropped by 8.75 at the finish, it comes
/// to rest just above the pole's foot.
constexpr float FLAG_Y = 1.5f;
/// The castle door, to the right of the pole, is where the hero walks at the end.
constexpr float CASTLE_X = 14.6f;

/// A trigger marker at which walking enemies turn. A kinematic body lets markers report each other.
void makeTurnMarker(GameObject& marker, Vec2 size, Vec2 offset) {
    marker.setTag("EnemyObstacle");
    marker.setLayer(GameLayer::Enemy);
    marker.addComponent<Rigidbody2D>(BodyType::Kinematic);
    addBox(marker, size, offset, true);
    marker.addComponent<EnemyObstacle>();
}

GameObject& addTurnMarkerChild(GameObject& parent, std::string name) {
    GameObject& marker = GameObject::create(std::move(name), &parent);
    makeTurnMarker(marker, TURN_MARKER_SIZE, {});
    return marker;
}

void physicsPrefab(GameObject& root) {
    root.setTag("Physics");
    root.setLayer(GameLayer::Ground);
    addBox(root, {1, 1}, {0.5f, -0.5f});
    auto& solid = root.addComponent<PhysicsColliderObject>();
    solid.leftEnemyObstacle = &addTurnMarkerChild(root, "LeftEnemyObstacle");
    solid.rightEnemyObstacle = &addTurnMarkerChild(root, "RightEnemyObstacle");
}

void enemyObstaclePrefab(GameObject& root) {
    makeTurnMarker(root, {1, 1}, {0.5f, -0.5f});
}

void coinPrefab(GameObject& root) {
    root.setTag("Coin");
    root.setLayer(GameLayer::Items);
    addSprite(root, "item_coin_0", "Items");
    addSpriteLoop(root, spriteFrames("item_coin", 4), 0.12f);
    addBox(root, {0.6f, 0.8f}, {}, true);
}

void trapPrefab(GameObject& root) {
    root.setTag("Trap");
    addBox(root, {1, 1}, {0.5f, -0.5f}, true);
}

void checkpointPrefab(GameObject& root) {
    root.setTag("Checkpoint");
    root.setLayer(GameLayer::Items);
    addSprite(root, "checkpoint_off", "Items");
    addBox(root, {1, 2}, {0, 1}, true);
}

/// The pipe markers stand on a pipe's top, at its middle; the hero touches them standing there.
void pipeMarker(GameObject& root, std::string tag) {
    root.setTag(std::move(tag));
    root.setLayer(GameLayer::Items);
    addBox(root, {1.2f, 0.5f}, {0, 0.25f}, true);
}

void bonusCloudsExitPrefab(GameObject& root) {
    root.setTag("BonusCloudsExit");
    root.setLayer(GameLayer::Items);
    addBox(root, {2, 2}, {1, -1}, true);
    GameObject& look = addSpriteChild(root, "Look", {1, -1, 0}, "bonus_cloud_exit_0", "Items");
    addSpriteLoop(look, spriteFrames("bonus_cloud_exit", 2), 0.3f);
}

void levelFinishPrefab(GameObject& root) {
    float ground = FINISH_GROUND - FINISH_Y;
    addSpriteChild(root, "Pole", {0, ground, 0}, "finish_pole", "Default", 1);
    addSpriteChild(root, "Castle", {CASTLE_X, ground, 0}, "castle", "Default", -1);
    GameObject& flag = addSpriteChild(root, "WavingFlag", {0, FLAG_Y, 0}, "finish_flag_0", "Items");
    flag.setTag("FinishFlag");
    flag.setLayer(GameLayer::Items);
    addSpriteLoop(flag, spriteFrames("finish_flag", 4), 0.15f);
    // The flag reports every touch of the pole, from its foot to its top.
    float poleMiddle = ground + POLE_HEIGHT / 2 - FLAG_Y;
    addBox(flag, {0.5f, POLE_HEIGHT}, {0, poleMiddle}, true);
    GameObject& label = GameObject::create("FinishScoreText", &root);
    auto& text = label.addComponent<TextMesh>();
    text.setSortingLayerName("Foreground");
    text.setOutline(0.05f);
}

} // namespace

void defineLevelTemplates() {
    Templates::define("physicsPrefab", physicsPrefab);
    Templates::define("enemyObstaclePrefab", enemyObstaclePrefab);
    Templates::define("coinPrefab", coinPrefab);
    Templates::define("trapPrefab", trapPrefab);
    Templates::define("checkpointPrefab", checkpointPrefab);
    Templates::define("bonusEnterPrefab", [](GameObject& root) { pipeMarker(root, "BonusEnter"); });
    Templates::define("bonusExitPrefab", [](GameObject& root) { pipeMarker(root, "BonusExit"); });
    Templates::define("bonusCloudsExitPrefab", bonusCloudsExitPrefab);
    Templates::define("levelFinishPrefab", levelFinishPrefab);
}
