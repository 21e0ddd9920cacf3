#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/tmx/TmxReaderSettings.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class TmxMap;
struct TmxObject;

/// Builds the level of `GameManager::CurrentLevel` from its map when the game scene starts, then
/// places the map's objects (hero, enemies, blocks, coins, markers, finish, platforms) and fills the
/// level fields of the game state. Everything the map builds hangs under the loader's object.
///
/// A level without a map, or a map that cannot be read, is not played: the reason is logged and kept
/// in `loadError()`, and nothing is placed.
class MapLoader : public Behaviour {
public:
    /// The level maps, entry i for level i + 1: paths under `MapsPath` (relative to the assets folder),
    /// e.g. "maps/level01.tmx", or absolute paths.
    std::vector<std::string> Maps;
    int CurrentMap = 0;
    std::shared_ptr<const TmxMap> TiledMap;
    /// Folder, under the assets folder, that the entries of `Maps` are relative to ("": the assets
    /// folder itself). A map's tile sets are found relative to the map file.
    std::string MapsPath;
    int sortingOrder = 0;
    int tileObjectEllipsePrecision = 16;
    bool simpleTileObjectCalculation = false;
    double clipperArcTolerance = 0.25;
    double clipperMiterLimit = 2.0;
    TmxJoinType clipperJoinType = TmxJoinType::Round;
    TmxEndType clipperEndType = TmxEndType::ClosedPolygon;
    float clipperDeltaOffset = 0;
    float cameraSize = 0;

    /// The map vocabulary this loader reads, for the map checker: its object layers in the order it
    /// places them, and whether a property value names something of its tables.
    static std::span<const std::string_view> objectLayers();
    static bool isEnemyKind(std::string_view value);  ///< "enemies" "1", "skeleton" included
    static bool isBossNumber(std::string_view value); ///< "enemies" "2" of a "skeleton"
    static bool isBonus(std::string_view value);
    static bool isBonusAreaMarker(std::string_view value);
    static bool isBonusAreaKind(std::string_view value);
    static bool isBonusRole(std::string_view value); ///< the roles other than the marker
    /// The known values themselves, for suggestions and the designer's drop-downs.
    static std::vector<std::string_view> enemyKinds(); ///< "skeleton" included
    static std::vector<std::string_view> bonuses();
    static std::vector<std::string_view> bonusAreaKinds();
    static std::vector<std::string_view> bonusRoles(); ///< the marker included
    /// Reads a required number property: decimal digits with an optional minus, nothing else.
    static bool parseInteger(std::string_view text, int& value);
    /// True for an object drawn as a rectangle or a tile, false for a point (or a rectangle of no size).
    static bool drawnWithSize(const TmxObject& object);

    // Names of the templates the map's objects are made from.
    std::string playerPrefab = "playerPrefab";
    std::string mushroomPrefab = "mushroomPrefab";
    std::string snailPrefab = "snailPrefab";
    std::string turtlePrefab = "turtlePrefab";
    std::string frogPrefab = "frogPrefab";
    std::string hedgehogPrefab = "hedgehogPrefab";
    std::string crabPrefab = "crabPrefab";
    std::string cactusPrefab = "cactusPrefab";
    std::string spiderPrefab = "spiderPrefab";
    std::string birdPrefab = "birdPrefab";
    std::string verticalBirdPrefab = "verticalBirdPrefab";
    std::string beePrefab = "beePrefab";
    std::string chainPrefab = "chainPrefab";
    std::string chainLongPrefab = "chainLongPrefab";
    std::string fireballPrefab = "fireballPrefab";
    std::string sawPrefab = "sawPrefab";
    std::string flyingFishPrefab = "flyingFishPrefab";
    std::string fallingBlockPrefab = "fallingBlockPrefab";
    std::string seaBombPrefab = "seaBombPrefab";
    std::string seaFishPrefab = "seaFishPrefab";
    std::string octopusPrefab = "octopusPrefab";
    std::string cannonPrefab = "cannonPrefab";
    std::string ghostPrefab = "ghostPrefab";
    std::string boss1Prefab = "boss1Prefab";
    std::string boss2Prefab = "boss2Prefab";
    std::string boss3Prefab = "boss3Prefab";
    std::string boss4Prefab = "boss4Prefab";
    std::string boss5Prefab = "boss5Prefab";
    std::string boss6Prefab = "boss6Prefab";
    std::string boss7Prefab = "boss7Prefab";
    std::string boss8Prefab = "boss8Prefab";
    std::string physicsPrefab = "physicsPrefab";
    std::string enemyObstaclePrefab = "enemyObstaclePrefab";
    std::string bonusBlockPrefab = "bonusBlockPrefab";
    std::string hiddenBlockPrefab = "hiddenBlockPrefab";
    std::string destroyBlockPrefab = "destroyBlockPrefab";
    std::string standBlockPrefab = "standBlockPrefab";
    std::string coinPrefab = "coinPrefab";
    std::string trampolinePrefab = "trampolinePrefab";
    std::string trapPrefab = "trapPrefab";
    std::string checkpointPrefab = "checkpointPrefab";
    std::string bonusEnterPrefab = "bonusEnterPrefab";
    std::string bonusExitPrefab = "bonusExitPrefab";
    std::string bonusCloudsExitPrefab = "bonusCloudsExitPrefab";
    std::string levelFinishPrefab = "levelFinishPrefab";
    std::string verticalPlatofrmPrefab = "verticalPlatofrmPrefab";
    std::string horizontalPlatofrmPrefab = "horizontalPlatofrmPrefab";
    std::string gravityPlatofrmPrefab = "gravityPlatofrmPrefab";
    std::string jointPlatofrmPrefab = "jointPlatofrmPrefab";
    std::string zigZagPlatofrmPrefab = "zigZagPlatofrmPrefab";
    std::string quadPlatofrmPrefab = "quadPlatofrmPrefab";
    std::string verticalMultiplePlatofrmPrefab = "verticalMultiplePlatofrmPrefab";

    /// Plays `file` instead of the map of whatever level is chosen, in every game scene from now on
    /// (designers testing a map: `--map FILE`). A relative path is taken from the working folder;
    /// "" goes back to `Maps`.
    static void overrideMapFile(std::string file);
    /// Places one object of an "enemies" layer as placing the map does; the benchmarks make crowds
    /// denser than a map may hold with it once the map is placed.
    void placeEnemy(const TmxObject& object);
    /// The file set by `overrideMapFile`, made absolute; "" when none.
    static const std::string& overriddenMapFile();

    /// Why the level could not be built or placed ("file: what is wrong"); "" while all is well.
    /// Read it after the loader's first frame: a scene shows it and returns to where the player came from.
    const std::string& loadError() const { return m_loadError; }
    /// True once the map was built and its objects placed.
    bool mapLoaded() const { return m_mapLoaded; }
    /// The map file of `CurrentMap` as it is opened ("" when the level has none).
    std::string currentMapFile() const;

    void start() override;
    void LoadMap();
    void UnloadCurrentMap();
    void OnMapLoaded(const std::shared_ptr<const TmxMap>& map);

private:
    using PlaceObject = void (MapLoader::*)(const TmxObject&);

    void fail(std::string message);
    TmxReaderSettings readerSettings() const;
    std::string mapFileName() const;

    // Placement steps, in the order OnMapLoaded runs them.
    void forEachObject(std::string_view layer, PlaceObject place);
    void placeAtAnchor(std::string_view layer, const std::string& prefab);
    void placePhysics(const TmxObject& object);
    void placeEnemyObstacle(const TmxObject& object);
    void placePlayer();
    void placeBonusBlock(const TmxObject& object);
    void placeHiddenBlock(const TmxObject& object);
    void placeDestroyableBlock(const TmxObject& object);
    void placeCoin(const TmxObject& object);
    void placeTrap(const TmxObject& object);
    void placeHiddenBonusLevel();
    void placeBonusRole(const TmxObject& object);
    void placeFinish(const TmxObject& object);
    void placeHorizontalPlatform(const TmxObject& object);
    void placeVerticalPlatform(const TmxObject& object);

    /// Logs one line about an object: "file: layer 'name', object id N: what".
    void logObject(std::string_view layer, const TmxObject& object, const std::string& what) const;
    /// Logs a bonus in `property` that the game does not have.
    void skipUnknownBonus(std::string_view layer, const TmxObject& object, std::string_view property) const;
    Vec3 anchor(const TmxObject& object) const;
    /// Creates a template at the object's anchor; one drawn with a size then stands in its rectangle.
    GameObject* createAtAnchor(const std::string& prefab, const TmxObject& object);
    /// Creates a template at the object's anchor and fits its box to the object's rectangle.
    GameObject* createFitted(const std::string& prefab, const TmxObject& object);
    /// Moves an object created from a sized map object so that its boxes (else its pictures) stand on
    /// the bottom of the rectangle, centred across it. Points stay where the anchor put them.
    void standInRectangle(GameObject& created, const TmxObject& object) const;
    /// The middle of the bottom edge of the object's rectangle, in world units.
    Vec2 rectangleBottom(const TmxObject& object) const;
    static void fitCollider(GameObject& created, const TmxObject& object);
    bool readInteger(const TmxObject& object, std::string_view layer, int& value);

    std::string m_loadError;
    bool m_mapLoaded = false;
};
