#pragma once

#include "platform/Image.hpp"

#include <optional>
#include <string>

class TmxMap;

/// Draws a map's visible layers into a picture at native pixel size, the way Tiled draws them: the
/// background colour, then every layer in order with its composed offset, opacity and tint; tile
/// layers in the map's render order with flips and tile offsets (animated tiles show their first
/// frame), tile objects (other shapes are editor aids and not drawn) and image layers, repeated
/// when asked. Parallax factors are ignored: the picture is the map at rest.
class MapRenderer {
public:
    /// The picture, or nothing with `error` naming a tile set or image file that cannot be read.
    static std::optional<Image> render(const TmxMap& map, std::string& error);
};
