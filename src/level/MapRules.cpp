#include "level/MapRules.hpp"

#include "level/MapLimits.hpp"
#include "level/MapLoader.hpp"
#include "level/NearestName.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace {

/// Enemies whose place is a block or the ground itself: the fire chains turn about the block they are
/// fixed to, and a cactus waits in the ground until it rises.
constexpr std::string_view FIXED_IN_BLOCKS[] = {"chain", "chain2", "cactus"};
/// How far either side of its anchor a moving platform other than the horizontal one may carry the
/// hero, in tiles.
constexpr float PLATFORM_REACH = 2;
/// How far above something to stand on the jumping hero reaches with his head, in tiles: a held jump
/// lifts his feet 5.1 tiles, and he is 2 tiles tall.
constexpr float HERO_REACH = 7;
/// How far either side of an object the hero may take off to reach it at the top of a jump, in tiles.
constexpr int TAKE_OFF_REACH = 3;
/// The layers whose objects wait in the air for the hero to reach them.
constexpr std::string_view HANGING_LAYERS[] = {"coins", "bonus_blocks", "hidden_blocks",
                                               "destroyable_blocks"};
/// The layers whose objects stand on their anchor and must stand in free cells to be met.
constexpr std::string_view STANDING_FREE_LAYERS[] = {"checkpoint", "trampoline"};
/// The bonus-area roles through which the hero enters the area.
constexpr std::string_view BONUS_DOORS[] = {"enter", "clouds_enter"};
/// The layers whose objects are something to stand on.
constexpr std::string_view STANDING_LAYERS[] = {"bonus_blocks", "hidden_blocks", "destroyable_blocks",
                                                "stand_destroy_blocks", "trampoline"};

bool contains(auto&& list, std::string_view value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The map's cells that the game makes solid: tiles with collision shapes and the "physics" boxes.
class SolidCells {
public:
    explicit SolidCells(const TmxMap& map) : m_width(map.width()), m_height(map.height()) {
        // One flag per cell, row after row: in a map 100 wide, column 5 of row 2 is at index 205.
        // The cast makes the product a size_t, so it is not computed in int.
        m_solid.assign(static_cast<std::size_t>(m_width) * m_height, false);
        m_boxColumns.assign(static_cast<std::size_t>(m_width), false);
        for (const TmxLayer* layer : map.allLayers())
            if (layer->kind == TmxLayer::Kind::Tiles) addTiles(map, static_cast<const TmxTileLayer&>(*layer));
        if (const TmxObjectLayer* physics = map.objectLayer("physics"))
            for (const TmxObject& box : physics->objects)
                addBox(box.bounds);
    }

    // Cells outside the map count as free, so an object placed beyond the edge is not reported as
    // being inside ground.
    bool at(int column, int row) const {
        return column >= 0 && row >= 0 && column < m_width && row < m_height &&
               m_solid[static_cast<std::size_t>(row) * m_width + column];
    }

    /// True when some row of the column is solid, or a box covers it above or below the map.
    /// The highest row at or below `row` in the column whose cell is solid with a free cell above: a
    /// floor the hero can stand on; -1 when there is none.
    int floorBelow(int column, int row) const {
        for (int r = std::max(row, 1); r < m_height; ++r)
            if (at(column, r) && !at(column, r - 1)) return r;
        return -1;
    }

    /// True when some row of the column is solid, or a box covers it above or below the map.
    bool anyIn(int column) const {
        if (column >= 0 && column < m_width && m_boxColumns[column]) return true;
        for (int row = 0; row < m_height; ++row)
            if (at(column, row)) return true;
        return false;
    }

private:
    void addTiles(const TmxMap& map, const TmxTileLayer& layer) {
        layer.forEachCell(TmxRenderOrder::RightDown, [&](int column, int row, std::uint32_t gid) {
            TmxTileRef tile = map.tile(gid);
            const TmxTile* own = tile ? tile.tileset->tile(tile.id) : nullptr;
            // One collision shape of any size makes the whole cell solid, so a tile whose shape
            // fills only its lower half still blocks all of it here. Empty cells and tiles without
            // an entry of their own in the tileset stay free.
            if (own && !own->collision.empty()) set(column, row);
        });
    }

    /// The cells whose middles lie inside the box, and its columns whatever its rows.
    void addBox(const Rect& box) {
        // A column belongs to the box when its middle, column + 0.5, lies from box.x up to but not
        // including the right edge. For x 2.6 and width 2 the loop starts at ceil(2.1) = 3 and
        // takes 3.5 and 4.5, both below 4.6, so columns 3 and 4. A box that reaches no middle
        // covers nothing.
        for (int column = static_cast<int>(std::ceil(box.x - 0.5f)); column + 0.5f < box.x + box.width;
             ++column)
            if (column >= 0 && column < m_width) m_boxColumns[column] = true;
        for (int row = static_cast<int>(std::ceil(box.y - 0.5f)); row + 0.5f < box.y + box.height; ++row)
            for (int column = static_cast<int>(std::ceil(box.x - 0.5f)); column + 0.5f < box.x + box.width;
                 ++column)
                set(column, row);
    }

    void set(int column, int row) {
        // Boxes may stretch past the map's edges; the cells out there are dropped instead of being
        // written outside the grid.
        if (column >= 0 && row >= 0 && column < m_width && row < m_height)
            m_solid[static_cast<std::size_t>(row) * m_width + column] = true;
    }

    int m_width;
    int m_height;
    std::vector<bool> m_solid;
    // Kept apart from m_solid because a box wholly above or below the map has no cell in the grid,
    // yet its columns still count as having ground.
    std::vector<bool> m_boxColumns;
};

/// Collects the broken rules of one map.
class Checker {
public:
    explicit Checker(const TmxMap& map) : m_map(map), m_solid(map) {}

    std::vector<std::string> run() {
        checkLayerNames();
        checkRepeatedLayers();
        checkPlayer();
        checkEnemies();
        checkBonuses();
        checkNumbers();
        checkFreeCells();
        checkBonusArea();
        checkReach();
        checkGaps();
        return std::move(m_problems);
    }

private:
    // Pass a null `object` for a problem of the layer as a whole; the line then has no object id.
    void report(std::string_view layer, const TmxObject* object, const std::string& what) {
        std::string line = m_map.path() + ": layer '" + std::string(layer) + "'";
        if (object) line += ", object id " + std::to_string(object->id);
        m_problems.push_back(line + ": " + what);
    }

    template <class Visit> void forEach(std::string_view layer, Visit visit) {
        if (const TmxObjectLayer* objects = m_map.objectLayer(layer))
            for (const TmxObject& object : objects->objects)
                visit(object);
    }

    void checkLayerNames() {
        for (const TmxLayer* layer : m_map.allLayers())
            if (layer->kind == TmxLayer::Kind::Objects && !contains(MapLoader::objectLayers(), layer->name))
                report(layer->name, nullptr,
                       "not a layer of the level format; its objects are never placed" +
                           suggestion(layer->name, MapLoader::objectLayers()));
    }

    static std::string suggestion(std::string_view typed, std::span<const std::string_view> known) {
        std::string_view near = NearestName::of(typed, known);
        return near.empty() ? "" : " (did you mean '" + std::string(near) + "'?)";
    }

    void checkRepeatedLayers() {
        std::map<std::string, int> first;
        for (const TmxLayer* layer : m_map.allLayers()) {
            if (layer->kind != TmxLayer::Kind::Objects) continue;
            auto [seen, fresh] = first.emplace(layer->name, layer->id);
            if (!fresh)
                report(layer->name, nullptr,
                       "a second object layer of this name (layer id " + std::to_string(layer->id) +
                           "); the game reads only the first one (layer id " + std::to_string(seen->second) +
                           "), so this one's objects are never placed");
        }
    }

    void checkPlayer() {
        const TmxObjectLayer* player = m_map.objectLayer("player");
        if (!player || player->objects.empty()) {
            report("player", nullptr, "the level has no hero");
            return;
        }
        // Starts at 1 because the loader places the first object, so each later one is a surplus
        // hero.
        for (std::size_t i = 1; i < player->objects.size(); ++i)
            report("player", &player->objects[i], "a second hero; only the first one is placed");
    }

    void checkEnemies() {
        forEach("enemies", [&](const TmxObject& enemy) {
            const std::string kind = enemy.property("1");
            if (!MapLoader::isEnemyKind(kind)) {
                report("enemies", &enemy,
                       "unknown enemy kind " + NearestName::quoted(kind, MapLoader::enemyKinds()));
                return;
            }
            const std::string boss = enemy.property("2");
            if (kind == "skeleton" && !MapLoader::isBossNumber(boss))
                report("enemies", &enemy, "boss number \"" + boss + "\" is not one of 1 to 8");
            // An enemy stands on its anchor: the cell just above it must be free.
            if (!contains(FIXED_IN_BLOCKS, kind)) checkFree("enemies", enemy, enemy.bounds.y - 0.25f);
        });
    }

    void checkFreeCells() {
        forEach("coins", [&](const TmxObject& coin) { checkFree("coins", coin, coin.bounds.y); });
        // These stand on their anchor: the cell above a point on a tile's top edge is the one to be free.
        for (std::string_view layer : STANDING_FREE_LAYERS)
            forEach(layer,
                    [&](const TmxObject& object) { checkFree(layer, object, object.bounds.y - 0.25f); });
    }

    /// The cell that holds the object's middle column at row `y`; a sized object is checked where it
    /// stands: its rectangle's middle, one quarter tile above the bottom.
    void checkFree(std::string_view layer, const TmxObject& object, float y) {
        const bool sized = MapLoader::drawnWithSize(object);
        const float x = sized ? object.bounds.x + object.bounds.width / 2 : object.bounds.x;
        if (sized) y = object.bounds.y + object.bounds.height - 0.25f;
        const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
        if (m_solid.at(column, row))
            report(layer, &object,
                   "inside solid ground at cell (" + std::to_string(column) + ", " + std::to_string(row) +
                       ")");
    }

    void checkBonuses() {
        // These two layers name the bonus in property "1"; destroyable blocks keep their sprite
        // number there and name it in property "2".
        for (std::string_view layer : {"bonus_blocks", "hidden_blocks"})
            forEach(layer, [&](const TmxObject& block) { checkBonus(layer, block, "1"); });
        forEach("destroyable_blocks",
                [&](const TmxObject& block) { checkBonus("destroyable_blocks", block, "2"); });
    }

    void checkBonus(std::string_view layer, const TmxObject& block, std::string_view property) {
        const std::string bonus = block.property(property);
        if (!bonus.empty() && !MapLoader::isBonus(bonus))
            report(layer, &block,
                   "unknown bonus in property \"" + std::string(property) +
                       "\": " + NearestName::quoted(bonus, MapLoader::bonuses()));
    }

    void checkNumbers() {
        forEach("destroyable_blocks", [&](const TmxObject& block) { number("destroyable_blocks", block); });
        forEach("platform_horizontal", [&](const TmxObject& platform) {
            int distance = 0;
            // The && keeps it to one report per platform: a text that is not a number has already
            // been reported by number(), and its distance is not looked at.
            if (number("platform_horizontal", platform, &distance) && distance <= 0)
                report("platform_horizontal", &platform,
                       "a horizontal platform needs a positive distance, not " + std::to_string(distance));
        });
    }

    // Reports a bad property "1" itself. `value` is written only on success and may be left null
    // when only the check matters.
    bool number(std::string_view layer, const TmxObject& object, int* value = nullptr) {
        int read = 0;
        const std::string text = object.property("1");
        if (!MapLoader::parseInteger(text, read)) {
            report(layer, &object, "property \"1\" must be a decimal integer, not \"" + text + "\"");
            return false;
        }
        if (value) *value = read;
        return true;
    }

    void checkBonusArea() {
        const TmxObjectLayer* area = m_map.objectLayer("hidden_bonus_level");
        if (!area || area->objects.empty()) return;
        const TmxObject* marker = nullptr;
        const TmxObject* door = nullptr;
        for (const TmxObject& object : area->objects) {
            const std::string role = object.property("1");
            if (contains(BONUS_DOORS, role) && !door) door = &object;
            if (MapLoader::isBonusAreaMarker(role)) {
                if (!marker) marker = &object;
                m_mainCourseEnd = std::min(m_mainCourseEnd, static_cast<int>(std::floor(object.bounds.x)));
                const std::string kind = object.property("2");
                if (!MapLoader::isBonusAreaKind(kind))
                    report("hidden_bonus_level", &object,
                           "unknown bonus area kind " +
                               NearestName::quoted(kind, MapLoader::bonusAreaKinds()) +
                               "; the kinds are 'under', 'cloud', 'water'");
            } else if (!MapLoader::isBonusRole(role)) {
                report("hidden_bonus_level", &object,
                       "unknown bonus-area role " + NearestName::quoted(role, MapLoader::bonusRoles()));
            }
        }
        if (!marker)
            report("hidden_bonus_level", door,
                   door ? "a bonus-area door ('" + door->property("1") +
                              "') without its area: no object has the role 'isHiddenBonus'"
                        : "a bonus area without its \"isHiddenBonus\" marker");
        if (marker && !door)
            report("hidden_bonus_level", marker,
                   "a bonus area without a door: no object has the role 'enter' or 'clouds_enter', so the "
                   "hero never gets in");
    }

    /// Objects of the main course that wait in the air with nothing to stand on below them, near enough
    /// for the jumping hero to reach them.
    void checkReach() {
        for (std::string_view layer : HANGING_LAYERS)
            forEach(layer, [&](const TmxObject& object) {
                const bool sized = MapLoader::drawnWithSize(object);
                const float x = sized ? object.bounds.x + object.bounds.width / 2 : object.bounds.x;
                const float bottom = sized ? object.bounds.y + object.bounds.height : object.bounds.y + 0.5f;
                // One inside the ground is reported as such.
                const bool buried =
                    m_solid.at(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(bottom - 0.5f)));
                if (x >= m_mainCourseEnd || buried || reachable(x, bottom)) return;
                report(layer, &object,
                       "hanging where no jump reaches it: nothing to stand on within " +
                           std::to_string(static_cast<int>(HERO_REACH)) + " tiles below it");
            });
    }

    bool reachable(float x, float bottom) const {
        const int column = static_cast<int>(std::floor(x));
        const int row = std::max(0, static_cast<int>(std::floor(bottom)));
        for (int c = column - TAKE_OFF_REACH; c <= column + TAKE_OFF_REACH; ++c) {
            const int floor = m_solid.floorBelow(c, row);
            if (floor >= 0 && floor - bottom <= HERO_REACH) return true;
        }
        return standingNear(x, bottom);
    }

    /// Blocks, trampolines and moving platforms give the hero footing too.
    bool standingNear(float x, float bottom) const {
        for (std::string_view layer : MapLoader::objectLayers()) {
            if (!contains(STANDING_LAYERS, layer) && !layer.starts_with("platform_")) continue;
            if (const TmxObjectLayer* objects = m_map.objectLayer(layer))
                for (const TmxObject& object : objects->objects) {
                    const float reach =
                        layer.starts_with("platform_") ? TAKE_OFF_REACH + PLATFORM_REACH : TAKE_OFF_REACH;
                    const float top = object.bounds.y;
                    if (std::abs(object.bounds.x - x) <= reach + 1 && top > bottom &&
                        top - bottom <= HERO_REACH)
                        return true;
                }
        }
        return false;
    }

    /// Runs of columns of the main course with nothing to stand on in any row, wider than a jump.
    void checkGaps() {
        // Without a marker m_mainCourseEnd keeps its huge starting value, and the map's width
        // decides. A marker left of the map makes `end` negative, hence the max with 0 when sizing
        // the vector.
        const int end = std::min(m_mainCourseEnd, m_map.width());
        std::vector<bool> standing(static_cast<std::size_t>(std::max(end, 0)), false);
        for (int column = 0; column < end; ++column)
            standing[column] = m_solid.anyIn(column);
        // Marks every column from `from` to `to`, both ends included, and cuts the range to the
        // main course.
        auto cover = [&](float from, float to) {
            for (int column = std::max(0, static_cast<int>(std::floor(from)));
                 column < end && column <= static_cast<int>(std::floor(to)); ++column)
                standing[column] = true;
        };
        for (std::string_view layer : STANDING_LAYERS)
            forEach(layer, [&](const TmxObject& object) { cover(object.bounds.x, object.bounds.x); });
        for (std::string_view layer : MapLoader::objectLayers()) {
            // Platform layers are picked by the prefix of their name, so a new layer called
            // "platform_..." in MapLoader's list is counted here without further change.
            if (!layer.starts_with("platform_")) continue;
            forEach(layer, [&](const TmxObject& platform) {
                int distance = 0;
                float reach = PLATFORM_REACH;
                if (layer == "platform_horizontal" &&
                    MapLoader::parseInteger(platform.property("1"), distance))
                    reach += static_cast<float>(std::max(distance, 0));
                // Only the right side grows with the distance. A horizontal platform at x 30.5
                // with distance 6 has a reach of 8 and covers 28.5 to 38.5, that is columns 28 to
                // 38. An unreadable or negative distance leaves the plain reach of 2.
                cover(platform.bounds.x - PLATFORM_REACH, platform.bounds.x + reach);
            });
        }
        for (int column = 0; column < end;) {
            int last = column;
            while (last < end && !standing[last])
                ++last;
            // `last` is the first column past the gap, so the difference is its width. Open
            // columns 40 to 59 give 60 - 40 = 20 and are reported, while a gap of exactly 19
            // passes. A gap that runs to the end of the course counts too.
            if (last - column > MapRules::LONGEST_JUMP)
                m_problems.push_back(m_map.path() + ": columns " + std::to_string(column) + " to " +
                                     std::to_string(last - 1) + ": a gap of " +
                                     std::to_string(last - column) +
                                     " tiles with nothing to stand on, wider than the hero's longest jump (" +
                                     std::to_string(MapRules::LONGEST_JUMP) + " tiles)");
            // On a column with footing `last` equals `column`, so the step of one is what keeps
            // the loop moving; after a gap it jumps straight to the gap's end.
            column = std::max(last, column + 1);
        }
    }

    // Held by reference, so the map must outlive the checker.
    const TmxMap& m_map;
    SolidCells m_solid;
    int m_mainCourseEnd = 1 << 30;
    std::vector<std::string> m_problems;
};

} // namespace

std::vector<std::string> MapRules::check(const TmxMap& map) {
    // The other rules read the objects' places; a map over the limits is reported for them alone.
    std::vector<std::string> broken = MapLimits::check(map);
    if (!broken.empty()) return broken;
    return Checker(map).run();
}
