#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TileGrid.hpp"

#include <optional>
#include <string>
#include <vector>

/// One picture of an animated tile.
struct TileAnimationFrame {
    /// Texture pixels from the texture's top-left.
    Rect source;
    /// Seconds the frame shows.
    float duration = 0;
};

/// A texture of a tile layer and the tiles cut from it that are not in the layer's grid, in drawing
/// order.
struct TileBatch {
    /// The PNG file, resolved against the map's folder.
    std::string texturePath;
    /// Pixels of this colour are drawn transparent (Tiled's `trans`), if set.
    std::optional<TmxColor> transparentColor;
    std::vector<TileQuad> quads;
    /// Frame lists of the animated tiles; every frame is cut from this batch's texture.
    std::vector<std::vector<TileAnimationFrame>> animations;
};

/// What a map's tile layer draws, built by the map reader on the layer's object. Plain data for the
/// front end: it draws each batch in turn as textured quads at the object's world position, multiplied
/// by `tint`, in the order (sorting layer, `sortingOrder`, `layerIndex`); a batch's own quads come
/// first, then the quads of the grid's cells in that batch.
class TileLayerRenderer : public Component {
public:
    /// The layer's name in the map.
    std::string layerName;
    std::vector<TileBatch> batches;
    /// The map's cells, each drawn with the batch its look names.
    TileGrid grid;
    /// Colour and alpha multiplied with every tile: the layer's tint, its alpha times the layer's opacity.
    Color tint = Color::white();
    /// Scroll factor relative to the camera: the layer is drawn shifted by
    /// (camera position − `parallaxOrigin`) × (1 − `parallax`), so 1 moves with the world and 0 stays
    /// fixed on screen.
    Vec2 parallax{1, 1};
    /// World point at which a parallax layer lies where the map put it.
    Vec2 parallaxOrigin;
    /// The sorting order the map loader asked for (the same for every layer of a map).
    int sortingOrder = 0;
    /// Position of the layer among the map's layers, 0 first: later layers draw over earlier ones.
    int layerIndex = 0;
    /// A rectangle around every tile in world units relative to the object (x, y its bottom-left); for
    /// a grid it may reach a little beyond the tiles (see `TileGrid::bounds`).
    Rect localBounds;
};
