#pragma once

#include "platform/core/Math.hpp"
#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TmxObject.hpp"
#include "platform/tmx/TmxProperties.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// An image file named by a tile set, a tile or an image layer.
struct TmxImage {
    /// The `source` as written.
    std::string source;
    /// The file, resolved against the folder of the file that names it.
    std::string path;
    /// Size in pixels as declared (0 when the document does not say).
    int width = 0;
    int height = 0;
    /// The colour drawn transparent (`trans`), if any.
    std::optional<TmxColor> transparent;
};

/// One frame of a tile animation.
struct TmxFrame {
    int tileId = 0;
    /// Milliseconds.
    int duration = 0;
};

/// A tile that carries more than its place in the grid: an image of its own (image-collection
/// tile sets), a class, properties, collision shapes or an animation.
struct TmxTile {
    int id = 0;
    std::string className;
    float probability = 1;
    /// The tile's own image (image-collection tile sets only).
    std::optional<TmxImage> image;
    /// The part of the tile's own image it uses (Tiled 1.9 sub-rectangles); the whole image by default.
    Rect imageRect;
    TmxProperties properties;
    /// Collision shapes in pixels relative to the tile's top-left corner.
    std::vector<TmxObject> collision;
    std::vector<TmxFrame> animation;
};

/// Where a tile object's origin lies on its tile.
enum class TmxObjectAlignment {
    Unspecified,
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// A tile set: one image cut into a grid, or a collection of images (whose ids may have gaps).
class TmxTileset {
public:
    std::string name;
    std::string className;
    /// The .tsx file it was read from (resolved), or "" when embedded in the map.
    std::string sourcePath;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    /// Pixels added to where each tile is drawn.
    Vec2 tileOffset;
    TmxObjectAlignment objectAlignment = TmxObjectAlignment::Unspecified;
    /// The grid image; empty for image collections.
    std::optional<TmxImage> image;
    /// The tiles with data of their own, sorted by id.
    std::vector<TmxTile> tiles;
    TmxProperties properties;

    /// The tile's own data, or nullptr.
    const TmxTile* tile(int id) const;
    /// True when the tile set has a tile with this id.
    bool contains(int id) const;
    /// The image a tile is cut from (nullptr for an unknown id).
    const TmxImage* imageOf(int id) const;
    /// The tile's rectangle in pixels inside `imageOf(id)`.
    Rect sourceRect(int id) const;
};

/// A tile set as a map or a template numbers it.
struct TmxTilesetRef {
    /// The gid of the tile set's tile 0 in the file that names it.
    std::uint32_t firstGid = 1;
    std::shared_ptr<const TmxTileset> tileset;
};

/// The tile a raw gid shows among tile sets sorted by first gid: the tile set with the largest first
/// gid not above the gid, flip bits cleared. Empty for 0 or when that tile set lacks the tile.
TmxTileRef findTile(const std::vector<TmxTilesetRef>& tilesets, std::uint32_t gid);
/// Why `findTile` finds no tile for `gid`, to follow "gid N" in a message: "is beyond every tile set",
/// or which tile set the gid falls to and the tile it lacks.
std::string missingTile(const std::vector<TmxTilesetRef>& tilesets, std::uint32_t gid);
