#pragma once

#include "platform/render/Image.hpp"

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
    /// Longest side in pixels of a picture that is drawn at all: a long level is wide and low.
    static constexpr long long MAX_SIDE = 65536;
    /// Most pixels of a picture that is drawn at all (a gigabyte held whole by `render`).
    static constexpr long long MAX_PIXELS = 16384LL * 16384;

    /// The picture, or nothing with `error` naming a tile set or image file that cannot be read, or
    /// the map when its picture would be empty or larger than `MAX_SIDE` on a side or
    /// `MAX_PIXELS` in all.
    static std::optional<Image> render(const TmxMap& map, std::string& error);
    /// The same picture written to a PNG file, drawn and compressed a band of `bandRows` rows at a
    /// time on several threads (0: bands of about a megabyte), so that the whole picture is never held.
    /// False with `error` as for `render`, or naming the file when it cannot be written.
    static bool writePng(const TmxMap& map, const std::string& path, std::string& error, int bandRows = 0);
};
