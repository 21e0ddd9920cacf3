#pragma once

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TmxGid.hpp"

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

/// One tile of a tile layer.
struct TileQuad {
    /// Bottom-left corner of the drawn picture in world units, relative to the layer's object.
    Vec2 position;
    /// Drawn size in world units: the picture's pixels over the map's tile size (a diagonal flip
    /// has already swapped width and height).
    Vec2 size;
    /// Texture pixels from the texture's top-left.
    Rect source;
    /// Applied to the picture diagonal first (a swap of its x and y), then horizontal, then vertical.
    TmxFlips flips;
    /// Index into the batch's `animations`, or -1 for a still tile.
    int animation = -1;
};

/// The tiles of one layer that share a texture, in the map's drawing order.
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
/// front end: it draws every batch as textured quads at the object's world position, multiplied by
/// `tint`, in the order (sorting layer, `sortingOrder`, `layerIndex`).
class TileLayerRenderer : public Component {
public:
    /// The layer's name in the map.
    std::string layerName;
    std::vector<TileBatch> batches;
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
    /// The rectangle the tiles cover in world units relative to the object (x, y its bottom-left).
    Rect localBounds;
};
