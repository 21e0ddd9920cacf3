#include "level/MapLimits.hpp"

#include "level/MapLoader.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <cmath>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

constexpr std::string_view BLOCK_LAYERS[] = {"bonus_blocks", "hidden_blocks", "destroyable_blocks",
                                             "stand_destroy_blocks"};

/// Collects the broken limits of one map.
class Limits {
public:
    explicit Limits(const TmxMap& map) : m_map(map) {}

    std::vector<std::string> run() {
        if (!checkSize()) return finish();
        for (std::string_view layer : MapLoader::objectLayers())
            if (const TmxObjectLayer* objects = m_map.objectLayer(layer))
                for (const TmxObject& object : objects->objects)
                    checkPlace(layer, object);
        if (m_problems.empty()) checkCrowds();
        return finish();
    }

private:
    void report(std::string line) {
        ++m_broken;
        if (m_problems.size() < MapLimits::MAX_REPORTED) m_problems.push_back(std::move(line));
    }

    void report(std::string_view layer, const TmxObject& object, const std::string& what) {
        report(m_map.path() + ": layer '" + std::string(layer) + "', object id " + std::to_string(object.id) +
               ": " + what);
    }

    std::vector<std::string> finish() {
        if (m_broken > m_problems.size())
            m_problems.push_back(m_map.path() + ": " + std::to_string(m_broken - m_problems.size()) +
                                 " more like these");
        return std::move(m_problems);
    }

    bool checkSize() {
        const long long cells = static_cast<long long>(m_map.width()) * m_map.height();
        if (m_map.width() > 0 && m_map.height() > 0 && cells <= MapLimits::MAX_CELLS) return true;
        report(m_map.path() + ": the map's size " + std::to_string(m_map.width()) + " x " +
               std::to_string(m_map.height()) + " tiles is not a level's (1 to " +
               std::to_string(MapLimits::MAX_CELLS) + " cells)");
        return false;
    }

    void checkPlace(std::string_view layer, const TmxObject& object) {
        const Rect& box = object.bounds;
        auto text = [](float value) { return NumberText::shortestText(value); };
        const std::string place = "(" + text(box.x) + ", " + text(box.y) + ")";
        const std::string size = text(box.width) + " x " + text(box.height);
        if (!std::isfinite(box.x) || !std::isfinite(box.y)) {
            report(layer, object, "its position " + place + " is not a finite number of tiles");
        } else if (!std::isfinite(box.width) || !std::isfinite(box.height) || box.width < 0 ||
                   box.height < 0) {
            report(layer, object, "its size " + size + " is not a finite, positive number of tiles");
        } else if (outside(box.x, m_map.width()) || outside(box.y, m_map.height()) ||
                   outside(box.x + box.width, m_map.width()) || outside(box.y + box.height, m_map.height())) {
            report(layer, object,
                   "at " + place + " of size " + size + " it reaches more than " +
                       text(MapLimits::MAX_OUTSIDE) + " tiles outside the map");
        }
    }

    static bool outside(float value, int extent) {
        return !std::isfinite(value) || value < -MapLimits::MAX_OUTSIDE ||
               value > static_cast<float>(extent) + MapLimits::MAX_OUTSIDE;
    }

    /// Kinds are the layers, and the enemies' kinds apart ("" for the other layers).
    void checkCrowds() {
        std::map<std::tuple<std::string_view, std::string, int>, int> ofKind;
        std::map<int, int> enemies, all;
        int total = 0;
        for (std::string_view layer : MapLoader::objectLayers()) {
            const TmxObjectLayer* objects = m_map.objectLayer(layer);
            if (!objects) continue;
            const bool isEnemies = layer == "enemies";
            for (const TmxObject& object : objects->objects) {
                const int stretch = static_cast<int>(std::floor(object.bounds.x / MapLimits::STRETCH_TILES));
                ++ofKind[{layer, isEnemies ? object.property("1") : "", stretch}];
                if (isEnemies) ++enemies[stretch];
                ++all[stretch];
                ++total;
            }
        }
        for (const auto& [key, count] : ofKind) {
            const auto& [layer, kind, stretch] = key;
            const bool isEnemies = layer == "enemies";
            const int limit =
                isEnemies ? MapLimits::ENEMIES_OF_A_KIND_PER_STRETCH : MapLimits::perStretch(layer);
            const std::string what =
                "layer '" + std::string(layer) + "'" + (isEnemies ? ", kind \"" + kind + "\"" : "");
            if (count > limit) report(crowd(what, stretch, count, limit));
        }
        for (const auto& [stretch, count] : enemies)
            if (count > MapLimits::ENEMIES_PER_STRETCH)
                report(crowd("layer 'enemies'", stretch, count, MapLimits::ENEMIES_PER_STRETCH));
        for (const auto& [stretch, count] : all)
            if (count > MapLimits::OBJECTS_PER_STRETCH)
                report(crowd("the level's layers", stretch, count, MapLimits::OBJECTS_PER_STRETCH));
        if (total > MapLimits::MAX_OBJECTS)
            report(m_map.path() + ": the level's layers hold " + std::to_string(total) +
                   " objects, more than the " + std::to_string(MapLimits::MAX_OBJECTS) + " a level may hold");
    }

    std::string crowd(const std::string& what, int stretch, int count, int limit) const {
        const int first = stretch * MapLimits::STRETCH_TILES;
        return m_map.path() + ": " + what + ": " + std::to_string(count) + " objects in tiles " +
               std::to_string(first) + " to " + std::to_string(first + MapLimits::STRETCH_TILES - 1) +
               ", more than the " + std::to_string(limit) + " a stretch of " +
               std::to_string(MapLimits::STRETCH_TILES) + " tiles may hold";
    }

    const TmxMap& m_map;
    std::vector<std::string> m_problems;
    std::size_t m_broken = 0;
};

} // namespace

int MapLimits::perStretch(std::string_view layer) {
    for (std::string_view blocks : BLOCK_LAYERS)
        if (layer == blocks) return BLOCKS_PER_STRETCH;
    return OBJECTS_OF_A_KIND_PER_STRETCH;
}

std::vector<std::string> MapLimits::check(const TmxMap& map) {
    return Limits(map).run();
}
