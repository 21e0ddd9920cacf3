#pragma once

#include "platform/core/Math.hpp"
#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TmxGid.hpp"
#include "platform/tmx/TmxProperties.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TmxTileset;

/// What an object is drawn as; decided by its child element or its gid.
enum class TmxShape { Rectangle, Ellipse, Point, Polygon, Polyline, Text, Tile };

/// The text of a text object and how Tiled lays it out.
struct TmxText {
    std::string content;
    std::string fontFamily = "sans-serif";
    int pixelSize = 16;
    bool wrap = false;
    TmxColor color{0, 0, 0, 255};
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool kerning = true;
    /// "left", "center", "right" or "justify".
    std::string halign = "left";
    /// "top", "center" or "bottom".
    std::string valign = "top";
};

/// A tile of a tile set, as referenced by a tile object or a layer cell.
struct TmxTileRef {
    /// The tile set; shared with the map or with the template that named it.
    std::shared_ptr<const TmxTileset> tileset;
    /// The tile's id inside its tile set.
    int id = -1;

    explicit operator bool() const { return tileset != nullptr; }
};

/// One object of an object layer, of a template or of a tile's collision shapes. Coordinates are
/// in pixels as written: x, y is the object's origin (top-left for shapes, the tile set's alignment
/// point, bottom-left by default, for tile objects), relative to its layer or its tile.
struct TmxObject {
    int id = 0;
    std::string name;
    /// The class of the object (`class` since Tiled 1.9, `type` before); "" when none.
    std::string className;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// Clockwise rotation in degrees about the origin.
    float rotation = 0;
    bool visible = true;
    TmxShape shape = TmxShape::Rectangle;
    /// Polygon and polyline points in pixels relative to the origin.
    std::vector<Vec2> points;
    /// Set for text objects.
    std::optional<TmxText> text;
    /// The raw gid with its flip bits (0 unless a tile object); numbered as in the file that wrote it.
    std::uint32_t gid = 0;
    /// The tile a tile object shows.
    TmxTileRef tile;
    /// The template file the object was instantiated from, resolved; "" when none.
    std::string templatePath;
    /// The object's own properties merged over its template's.
    TmxProperties properties;
    /// The rectangle the object covers in tile units: x to the right from the map's left edge, y
    /// down from its top edge (pixel values divided by the map's tile width and height, layer offsets
    /// included, rotation ignored). Polygons and polylines give the box around their points.
    /// Empty for a tile's collision shapes and for template objects.
    Rect bounds;

    TmxFlips flips() const { return TmxFlips::of(gid); }
    /// The unrotated rectangle in pixels (top-left, width, height) relative to the layer, taking the
    /// tile set's object alignment of tile objects into account.
    Rect pixelRect() const;
    /// A property by name without regard to case, falling back on the properties of the object's
    /// tile; "" when missing.
    std::string property(std::string_view name) const;
};
