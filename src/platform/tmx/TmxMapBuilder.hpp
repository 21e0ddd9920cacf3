#pragma once

#include "platform/core/Math.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "platform/tmx/TmxReaderSettings.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class GameObject;

/// Puts a map into the scene: its tile layers as drawn objects and its tiles' collision shapes as
/// static colliders, under a parent object.
class TmxMapBuilder {
public:
    /// Called once the whole map is built.
    using OnLoaded = std::function<void(const std::shared_ptr<const TmxMap>&)>;

    /// Reads the map document `text` named `name`; relative tile sets, templates and images are found
    /// under `settings.mapsPath` (itself relative to the assets folder unless absolute). Then `build`s it.
    /// Returns "" on success. On a problem it writes the message (file, line, what is wrong) to the debug
    /// log and returns it; nothing is built and `onLoaded` is not called.
    static std::string load(std::string_view text, std::string_view name, GameObject& parent, Vec2 origin,
                            const TmxReaderSettings& settings, const OnLoaded& onLoaded);

    /// Creates under `parent`, for every tile layer in drawing order, an object named after the layer
    /// with a `TileLayerRenderer` (inactive when the layer is hidden); with `makeUniqueTiles` each tile
    /// is a child object with a renderer of its own. Then one object "Collision", tagged "Physics", with
    /// a static body and a `PolygonCollider2D` holding the tiles' merged collision outlines (see
    /// `buildTmxOutlines`; left out when the map has none). Then calls `onLoaded` exactly once. `origin` is
    /// where the map's top-left corner goes, in the parent's space, in world units (one tile is one unit, y
    /// up).
    static void build(const std::shared_ptr<const TmxMap>& map, GameObject& parent, Vec2 origin,
                      const TmxReaderSettings& settings, const OnLoaded& onLoaded);

private:
    static void buildColliders(const TmxMap& map, GameObject& parent, Vec2 origin,
                               const TmxReaderSettings& settings);
    static void buildTileLayer(const std::shared_ptr<const TmxMap>& map, const TmxTileLayer& layer, int index,
                               GameObject& parent, Vec2 origin, const TmxReaderSettings& settings);
    static void buildLayerRenderer(const std::shared_ptr<const TmxMap>& map, const TmxTileLayer& layer,
                                   int index, GameObject& object, Vec2 origin,
                                   const TmxReaderSettings& settings);
    static void buildUniqueTiles(const TmxMap& map, const TmxTileLayer& layer, int index, GameObject& object,
                                 Vec2 origin, const TmxReaderSettings& settings);
};
