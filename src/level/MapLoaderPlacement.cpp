#include "level/MapLoader.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "level/MapLimits.hpp"
#include "level/PhysicsColliderObject.hpp"
#include "objects/Block_Bonus.hpp"
#include "objects/Block_Bonus_Hidden.hpp"
#include "objects/DestroyBlock.hpp"
#include "objects/MovingPlatformHorizontal.hpp"
#include "objects/MovingPlatformVertical.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Templates.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "templates/GameLayers.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <charconv>

namespace {

// One row of the enemy table. `prefab` is a pointer to a string member of MapLoader rather than a
// string, so the table can be constexpr while the template name is read from the loader at the
// moment of placing.
struct EnemyKind {
    std::string_view value;
    std::string MapLoader::*prefab;
    // Added to the level's maxScore for each object of this kind; 0 for kinds that add nothing to
    // it.
    int points;
};

// Layer "enemies", property "1". "skeleton" (a boss chosen by property "2") is handled apart.
constexpr std::array<EnemyKind, 22> ENEMY_KINDS{{
    {"cactus", &MapLoader::cactusPrefab, 100},
    {"snowman", &MapLoader::cannonPrefab, 0},
    {"worm", &MapLoader::mushroomPrefab, 100},
    {"snail", &MapLoader::snailPrefab, 100},
    {"turtle", &MapLoader::turtlePrefab, 100},
    {"frog", &MapLoader::frogPrefab, 100},
    {"hedgehog", &MapLoader::hedgehogPrefab, 100},
    {"spider", &MapLoader::spiderPrefab, 100},
    {"bird", &MapLoader::birdPrefab, 100},
    {"vbird", &MapLoader::verticalBirdPrefab, 100},
    {"bee", &MapLoader::beePrefab, 100},
    {"chain", &MapLoader::chainPrefab, 0},
    {"chain2", &MapLoader::chainLongPrefab, 0},
    {"fireball", &MapLoader::fireballPrefab, 0},
    {"saw", &MapLoader::sawPrefab, 0},
    {"ffish", &MapLoader::flyingFishPrefab, 100},
    {"fblock", &MapLoader::fallingBlockPrefab, 0},
    {"sea_bomb", &MapLoader::seaBombPrefab, 100},
    {"sea_fish", &MapLoader::seaFishPrefab, 100},
    {"octopus", &MapLoader::octopusPrefab, 100},
    {"crab", &MapLoader::crabPrefab, 100},
    // Ours: without a kind of its own the ghost could never be placed.
    {"ghost", &MapLoader::ghostPrefab, 100},
}};

constexpr std::string_view SKELETON = "skeleton";
constexpr int SKELETON_POINTS = 7000;
// Indexed by the boss digit minus '1'. Its length must agree with the range isBossNumber accepts,
// because placeEnemy indexes it with no other check.
constexpr std::array<std::string MapLoader::*, 8> BOSSES{
    &MapLoader::boss1Prefab, &MapLoader::boss2Prefab, &MapLoader::boss3Prefab, &MapLoader::boss4Prefab,
    &MapLoader::boss5Prefab, &MapLoader::boss6Prefab, &MapLoader::boss7Prefab, &MapLoader::boss8Prefab,
};

// One bonus word with two scores: `blockPoints` counts for bonus and hidden blocks,
// `destroyablePoints` for destroyable ones. They differ only for "coin", which adds 50 in the
// first case and 500 in the second.
struct Bonus {
    std::string_view value;
    Enums::BonusType type;
    int blockPoints;
    int destroyablePoints;
};

constexpr std::array<Bonus, 5> BONUSES{{
    {"coin", Enums::BonusType::Coin, 50, 500},
    {"star", Enums::BonusType::Star, 250, 250},
    {"diamond", Enums::BonusType::Diamond, 350, 350},
    {"mush", Enums::BonusType::Mushroom, 100, 100},
    {"baloon", Enums::BonusType::Baloon, 0, 0},
}};

// Matched against property "2" of the area's marker. A word without a row leaves GameManager's
// BonusLevelType as it was.
struct BonusAreaKind {
    std::string_view value;
    Enums::BonusLevelType type;
};

constexpr std::array<BonusAreaKind, 3> BONUS_AREA_KINDS{{
    {"under", Enums::BonusLevelType::Underground},
    {"cloud", Enums::BonusLevelType::Clouds},
    {"water", Enums::BonusLevelType::Water},
}};

/// A role of layer "hidden_bonus_level" (property "1") other than the area's marker "isHiddenBonus":
/// either a template created at the anchor (its box fitted when `fit`) or a position stored in the game
/// state.
struct BonusRole {
    std::string_view value;
    std::string MapLoader::*prefab;
    bool fit;
    // Null for the roles that create a template. Each row of the table sets exactly one of
    // `prefab` and `position`.
    Vec2 GameManager::*position;
};

constexpr std::string_view BONUS_AREA_MARKER = "isHiddenBonus";
// "fall" and "clouds_enter" write the same field, so in a map that has both, the object later in
// the layer decides the position.
constexpr std::array<BonusRole, 7> BONUS_ROLES{{
    {"enter", &MapLoader::bonusEnterPrefab, false, nullptr},
    {"fall", nullptr, false, &GameManager::bonusFallPosition},
    {"clouds_enter", nullptr, false, &GameManager::bonusFallPosition},
    {"exit", &MapLoader::bonusExitPrefab, false, nullptr},
    {"spawn", nullptr, false, &GameManager::bonusSpawnPosition},
    {"clouds_exit", &MapLoader::bonusCloudsExitPrefab, true, nullptr},
    {"clouds_finish", nullptr, false, &GameManager::bonusCloudsSpawn},
}};

constexpr int COIN_POINTS = 50;
constexpr int FINISH_POINTS = 2500;
/// The finish stands at this height whatever its map object's y.
constexpr float FINISH_HEIGHT = 0.8f;

// The layers OnMapLoaded reads, in the order it reads them. A new layer has to be added in both
// places: MapRules reports an object layer missing from this list as one whose objects are never
// placed.
constexpr std::array<std::string_view, 21> OBJECT_LAYERS{"physics",
                                                         "enemies_obstacles",
                                                         "player",
                                                         "enemies",
                                                         "bonus_blocks",
                                                         "hidden_blocks",
                                                         "destroyable_blocks",
                                                         "stand_destroy_blocks",
                                                         "coins",
                                                         "trampoline",
                                                         "trap",
                                                         "checkpoint",
                                                         "hidden_bonus_level",
                                                         "finish",
                                                         "platform_motor_big",
                                                         "platform_motor",
                                                         "platform_zigzag",
                                                         "platform_gravity",
                                                         "platform_vertical",
                                                         "platform_vertical_multiple",
                                                         "platform_horizontal"};

/// The world rectangle around `boxes`, or nothing when there is none.
template <class Box> std::optional<Rect> around(const std::vector<Box*>& boxes, bool (*counts)(const Box&)) {
    std::optional<Rect> box;
    for (const Box* one : boxes) {
        if (!counts(*one)) continue;
        Rect r = one->bounds();
        if (!box) {
            box = r;
            continue;
        }
        float right = std::max(box->x + box->width, r.x + r.width);
        float top = std::max(box->y + box->height, r.y + r.height);
        box->x = std::min(box->x, r.x);
        box->y = std::min(box->y, r.y);
        box->width = right - box->x;
        box->height = top - box->y;
    }
    return box;
}

/// What a created object stands on and spans: its solid boxes, else its trigger boxes, else its pictures.
std::optional<Rect> footprint(const GameObject& created) {
    auto colliders = created.getComponentsInChildren<Collider2D>();
    if (auto solid = around<Collider2D>(colliders, [](const Collider2D& c) { return !c.isTrigger(); }))
        return solid;
    if (auto trigger = around<Collider2D>(colliders, [](const Collider2D&) { return true; })) return trigger;
    return around<SpriteRenderer>(created.getComponentsInChildren<SpriteRenderer>(),
                                  [](const SpriteRenderer& s) { return s.bounds().width > 0; });
}

// Linear search through any table whose rows have a `value`. The match is exact and
// case-sensitive, and an empty or unknown word gives null. The result points into the table
// itself, so the table must outlive it, as the constants above do.
template <class Row, std::size_t N>
const Row* findRow(const std::array<Row, N>& table, std::string_view value) {
    for (const Row& row : table)
        if (row.value == value) return &row;
    return nullptr;
}

/// The bonus named by property "1" of a bonus or hidden block; its points count towards the level's.
const Bonus* blockBonus(const TmxObject& object) {
    const Bonus* bonus = findRow(BONUSES, object.property("1"));
    // The points are added on every call, so call this exactly once for each placed object.
    if (bonus) GameManager::Instance().maxScore += bonus->blockPoints;
    return bonus;
}

// `Block` names the component that holds the `type` field. With no block, no known bonus or no
// such component nothing is changed, and the block keeps the type its template gave it.
template <class Block> void setBonusType(GameObject* block, const Bonus* bonus) {
    if (!block || !bonus) return;
    if (auto* behaviour = block->getComponent<Block>()) behaviour->type = bonus->type;
}

} // namespace

void MapLoader::OnMapLoaded(const std::shared_ptr<const TmxMap>& map) {
    GameManager& game = GameManager::Instance();
    game.maxScore = 0;
    TiledMap = map;
    Log::debug(map->description());
    // A map the game cannot place within a frame's time, or at all, is not placed.
    const std::vector<std::string> broken = MapLimits::check(*map);
    for (const std::string& line : broken)
        fail(line);
    if (!broken.empty()) return;
    // The map's own solid tiles are ground like the solid boxes.
    if (Transform* tiles = transform().find("Collision")) tiles->gameObject().setLayer(GameLayer::Ground);
    forEachObject("physics", &MapLoader::placePhysics);
    forEachObject("enemies_obstacles", &MapLoader::placeEnemyObstacle);
    placePlayer();
    forEachObject("enemies", &MapLoader::placeEnemy);
    forEachObject("bonus_blocks", &MapLoader::placeBonusBlock);
    forEachObject("hidden_blocks", &MapLoader::placeHiddenBlock);
    forEachObject("destroyable_blocks", &MapLoader::placeDestroyableBlock);
    placeAtAnchor("stand_destroy_blocks", standBlockPrefab);
    forEachObject("coins", &MapLoader::placeCoin);
    placeAtAnchor("trampoline", trampolinePrefab);
    forEachObject("trap", &MapLoader::placeTrap);
    placeAtAnchor("checkpoint", checkpointPrefab);
    placeHiddenBonusLevel();
    forEachObject("finish", &MapLoader::placeFinish);
    placeAtAnchor("platform_motor_big", quadPlatofrmPrefab);
    placeAtAnchor("platform_motor", jointPlatofrmPrefab);
    placeAtAnchor("platform_zigzag", zigZagPlatofrmPrefab);
    placeAtAnchor("platform_gravity", gravityPlatofrmPrefab);
    forEachObject("platform_vertical", &MapLoader::placeVerticalPlatform);
    placeAtAnchor("platform_vertical_multiple", verticalMultiplePlatofrmPrefab);
    forEachObject("platform_horizontal", &MapLoader::placeHorizontalPlatform);
    game.mapWidth = static_cast<float>(map->width());
    m_mapLoaded = true;
}

// Calls `place` on this loader for each object, in the order the layer holds them. A layer the map
// lacks is no error: nothing is called.
void MapLoader::forEachObject(std::string_view layer, PlaceObject place) {
    if (const TmxObjectLayer* objects = TiledMap->objectLayer(layer))
        for (const TmxObject& object : objects->objects)
            (this->*place)(object);
}

// For layers whose objects need nothing beyond a template at their anchor. The created object is
// not looked at again, so a layer that needs properties read or a collider fitted belongs in
// forEachObject with a place method of its own.
void MapLoader::placeAtAnchor(std::string_view layer, const std::string& prefab) {
    if (const TmxObjectLayer* objects = TiledMap->objectLayer(layer))
        for (const TmxObject& object : objects->objects)
            createAtAnchor(prefab, object);
}

Vec3 MapLoader::anchor(const TmxObject& object) const {
    // Map y grows downwards and world y upwards, so y is mirrored about cameraSize while x stays
    // the same. Were cameraSize 15, an object at map y 12 would stand at height 3.
    return {object.bounds.x, cameraSize - object.bounds.y, 0};
}

GameObject* MapLoader::createAtAnchor(const std::string& prefab, const TmxObject& object) {
    GameObject* created = Templates::instantiate(prefab, anchor(object));
    if (created) standInRectangle(*created, object);
    return created;
}

GameObject* MapLoader::createFitted(const std::string& prefab, const TmxObject& object) {
    GameObject* created = Templates::instantiate(prefab, anchor(object));
    if (created) fitCollider(*created, object);
    return created;
}

bool MapLoader::drawnWithSize(const TmxObject& object) {
    return object.shape != TmxShape::Point && (object.bounds.width > 0 || object.bounds.height > 0);
}

Vec2 MapLoader::rectangleBottom(const TmxObject& object) const {
    return {object.bounds.x + object.bounds.width / 2, cameraSize - object.bounds.y - object.bounds.height};
}

void MapLoader::standInRectangle(GameObject& created, const TmxObject& object) const {
    if (!drawnWithSize(object)) return;
    std::optional<Rect> box = footprint(created);
    if (!box) return;
    Vec2 feet = rectangleBottom(object);
    Vec3 at = created.transform().position();
    created.transform().setPosition({at.x + feet.x - box->center().x, at.y + feet.y - box->y, at.z});
}

void MapLoader::fitCollider(GameObject& created, const TmxObject& object) {
    auto* box = created.getComponent<BoxCollider2D>();
    if (!box) return;
    Vec2 size{object.bounds.width, object.bounds.height};
    box->setSize(size);
    // The anchor is the object's top left corner, so the middle of the box lies half a width to
    // the right and half a height down, and down is negative in the world. A box 4 wide and 2 high
    // gets the offset (2, -1).
    box->setOffset({size.x / 2, -size.y / 2});
}

// Reads property "1" and reports text that is not a whole integer, naming the map, object and
// layer. Use `value` only after true: "12px" stores 12 before the leftover letters make the call
// return false.
bool MapLoader::readInteger(const TmxObject& object, std::string_view layer, int& value) {
    std::string text = object.property("1");
    if (parseInteger(text, value)) return true;
    fail(TiledMap->path() + ": object " + std::to_string(object.id) + " of layer \"" + std::string(layer) +
         "\": property \"1\" must be a decimal integer, not \"" + text + "\"");
    return false;
}

void MapLoader::placePhysics(const TmxObject& object) {
    GameObject* box = createFitted(physicsPrefab, object);
    if (!box) return;
    if (auto* solid = box->getComponent<PhysicsColliderObject>()) solid->setEnemyObstaclesPositions();
}

void MapLoader::placeEnemyObstacle(const TmxObject& object) {
    createFitted(enemyObstaclePrefab, object);
}

// A map with no "player" layer is passed over silently, while a layer that exists but is empty is
// reported. Only the first object becomes the hero, and any others are ignored.
void MapLoader::placePlayer() {
    const TmxObjectLayer* layer = TiledMap->objectLayer("player");
    if (!layer) return;
    if (layer->objects.empty()) {
        fail(TiledMap->path() + ": the \"player\" layer has no object, so the level has no hero");
        return;
    }
    GameManager::Instance().player = createAtAnchor(playerPrefab, layer->objects.front());
}

void MapLoader::logObject(std::string_view layer, const TmxObject& object, const std::string& what) const {
    Log::debug(TiledMap->path() + ": layer '" + std::string(layer) + "', object id " +
               std::to_string(object.id) + ": " + what);
}

// A block without a bonus is a plain block; one naming no bonus the game has gets none.
void MapLoader::skipUnknownBonus(std::string_view layer, const TmxObject& object,
                                 std::string_view property) const {
    const std::string value = object.property(property);
    if (!value.empty() && !isBonus(value))
        logObject(layer, object,
                  "unknown bonus \"" + value + "\" in property \"" + std::string(property) +
                      "\"; the block keeps its default bonus, a coin");
}

void MapLoader::placeEnemy(const TmxObject& object) {
    GameManager& game = GameManager::Instance();
    std::string kind = object.property("1");
    const std::string* prefab = nullptr;
    if (kind == SKELETON) {
        game.maxScore += SKELETON_POINTS;
        std::string boss = object.property("2");
        if (isBossNumber(boss))
            prefab = &(this->*BOSSES[static_cast<std::size_t>(boss[0] - '1')]);
        else
            logObject("enemies", object,
                      "boss number \"" + boss + "\" is not one of 1 to 8; no boss is placed");
    } else if (const EnemyKind* row = findRow(ENEMY_KINDS, kind)) {
        game.maxScore += row->points;
        prefab = &(this->*row->prefab);
    } else {
        logObject("enemies", object, "unknown enemy kind \"" + kind + "\"; nothing is placed");
    }
    if (!prefab) return;
    GameObject* enemy = Templates::instantiate(*prefab, anchor(object));
    if (!enemy) return;
    auto* base = enemy->getComponent<EnemyControllerBase>();
    float heroZ = game.player ? game.player->transform().position().z : 0;
    Vec3 at = anchor(object);
    enemy->transform().setPosition({at.x, at.y + (base ? base->adjustYPos : 0), heroZ});
    standInRectangle(*enemy, object);
}

void MapLoader::placeBonusBlock(const TmxObject& object) {
    GameObject* block = createAtAnchor(bonusBlockPrefab, object);
    setBonusType<Block_Bonus>(block, blockBonus(object));
    skipUnknownBonus("bonus_blocks", object, "1");
}

void MapLoader::placeHiddenBlock(const TmxObject& object) {
    GameObject* block = createAtAnchor(hiddenBlockPrefab, object);
    setBonusType<Block_Bonus_Hidden>(block, blockBonus(object));
    skipUnknownBonus("hidden_blocks", object, "1");
}

void MapLoader::placeDestroyableBlock(const TmxObject& object) {
    GameObject* block = createAtAnchor(destroyBlockPrefab, object);
    auto* behaviour = block ? block->getComponent<DestroyBlock>() : nullptr;
    int spriteType = 0;
    if (readInteger(object, "destroyable_blocks", spriteType) && behaviour)
        behaviour->spriteType = spriteType;
    std::string second = object.property("2");
    if (second.empty()) return;
    const Bonus* bonus = findRow(BONUSES, second);
    if (bonus) GameManager::Instance().maxScore += bonus->destroyablePoints;
    skipUnknownBonus("destroyable_blocks", object, "2");
    if (!behaviour) return;
    behaviour->hasBonus = true;
    if (bonus) behaviour->type = bonus->type;
}

void MapLoader::placeCoin(const TmxObject& object) {
    GameManager::Instance().maxScore += COIN_POINTS;
    createAtAnchor(coinPrefab, object);
}

void MapLoader::placeTrap(const TmxObject& object) {
    createFitted(trapPrefab, object);
}

void MapLoader::placeHiddenBonusLevel() {
    const TmxObjectLayer* layer = TiledMap->objectLayer("hidden_bonus_level");
    if (!layer || layer->objects.empty()) {
        // Without a bonus area the main course fills the whole map, so the bound is its full
        // width. Otherwise the marker sets the bound in placeBonusRole.
        GameManager::Instance().mapBoundsMax = static_cast<float>(TiledMap->width());
        return;
    }
    for (const TmxObject& object : layer->objects)
        placeBonusRole(object);
}

void MapLoader::placeBonusRole(const TmxObject& object) {
    GameManager& game = GameManager::Instance();
    std::string value = object.property("1");
    if (value == BONUS_AREA_MARKER) {
        game.bonusMapPosition = object.bounds.x;
        game.mapBoundsMax = object.bounds.x;
        if (auto kind = findRow(BONUS_AREA_KINDS, object.property("2"))) game.BonusLevelType = kind->type;
        return;
    }
    const BonusRole* role = findRow(BONUS_ROLES, value);
    if (!role) {
        logObject("hidden_bonus_level", object, "unknown bonus-area role \"" + value + "\"; nothing is placed");
        return;
    }
    if (role->position)
        game.*(role->position) = drawnWithSize(object) ? rectangleBottom(object) : anchor(object).xy();
    if (!role->prefab) return;
    if (role->fit)
        createFitted(this->*(role->prefab), object);
    else
        createAtAnchor(this->*(role->prefab), object);
}

void MapLoader::placeFinish(const TmxObject& object) {
    GameManager::Instance().maxScore += FINISH_POINTS;
    float x = drawnWithSize(object) ? rectangleBottom(object).x : object.bounds.x;
    Templates::instantiate(levelFinishPrefab, {x, FINISH_HEIGHT, 0});
}

void MapLoader::placeHorizontalPlatform(const TmxObject& object) {
    // Created before the distance is read, so a platform with a bad number still stands in the
    // level and runs the distance its template set.
    GameObject* platform = createAtAnchor(horizontalPlatofrmPrefab, object);
    int distance = 0;
    // The number is read first, so that it is checked and reported even when no platform was
    // created.
    if (!readInteger(object, "platform_horizontal", distance) || !platform) return;
    auto* behaviour = platform->getComponent<MovingPlatformHorizontal>();
    if (!behaviour) return;
    // A shuttle without room to run would turn on the spot in every step.
    if (distance <= 0) {
        fail(TiledMap->path() + ": object " + std::to_string(object.id) +
             " of layer \"platform_horizontal\": property \"1\" must be a positive distance, not " +
             std::to_string(distance) + "; the shuttle runs its default " +
             std::to_string(behaviour->distance));
        return;
    }
    behaviour->distance = distance;
}

// A vertical shuttle turns down at a fixed height; one placed at or above it would rise for ever.
void MapLoader::placeVerticalPlatform(const TmxObject& object) {
    const float y = anchor(object).y;
    if (y < MovingPlatformVertical::TopHeight) {
        createAtAnchor(verticalPlatofrmPrefab, object);
        return;
    }
    fail(TiledMap->path() + ": object " + std::to_string(object.id) +
         " of layer \"platform_vertical\": it starts at height " + NumberText::shortestText(y) +
         ", not below " + NumberText::shortestText(MovingPlatformVertical::TopHeight) +
         " where vertical platforms turn; it is left out");
}

// The span views a constant with static storage, so callers may keep it as long as they like.
std::span<const std::string_view> MapLoader::objectLayers() {
    return OBJECT_LAYERS;
}

bool MapLoader::isEnemyKind(std::string_view value) {
    // The skeleton has to be asked for by name, because it has no row in the table.
    return value == SKELETON || findRow(ENEMY_KINDS, value);
}

bool MapLoader::isBossNumber(std::string_view value) {
    // The length is tested first, so an empty text is refused without reading value[0]. "0", "9",
    // "10" and "03" are refused as well.
    return value.size() == 1 && value[0] >= '1' && value[0] <= '8';
}

bool MapLoader::isBonus(std::string_view value) {
    return findRow(BONUSES, value);
}

bool MapLoader::isBonusAreaMarker(std::string_view value) {
    return value == BONUS_AREA_MARKER;
}

bool MapLoader::isBonusAreaKind(std::string_view value) {
    return findRow(BONUS_AREA_KINDS, value);
}

bool MapLoader::isBonusRole(std::string_view value) {
    // The area marker has no row in this table and gives false here, so callers must ask
    // isBonusAreaMarker first.
    return findRow(BONUS_ROLES, value);
}

template <class Row, std::size_t N> std::vector<std::string_view> valuesOf(const std::array<Row, N>& table) {
    std::vector<std::string_view> values;
    for (const Row& row : table)
        values.push_back(row.value);
    return values;
}

std::vector<std::string_view> MapLoader::enemyKinds() {
    std::vector<std::string_view> kinds = valuesOf(ENEMY_KINDS);
    kinds.push_back(SKELETON);
    return kinds;
}

std::vector<std::string_view> MapLoader::bonuses() {
    return valuesOf(BONUSES);
}

std::vector<std::string_view> MapLoader::bonusAreaKinds() {
    return valuesOf(BONUS_AREA_KINDS);
}

std::vector<std::string_view> MapLoader::bonusRoles() {
    std::vector<std::string_view> roles{BONUS_AREA_MARKER};
    for (std::string_view role : valuesOf(BONUS_ROLES))
        roles.push_back(role);
    return roles;
}

bool MapLoader::parseInteger(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up. "12" and "-3" pass; an empty text, "+5", " 7", "7.0" and a
    // number too large for int are refused.
    return error == std::errc() && stop == end;
}
