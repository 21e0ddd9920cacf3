#pragma once

#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TmxLayer.hpp"
#include "platform/tmx/TmxProperties.hpp"
#include "platform/tmx/TmxTileset.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TmxMap;

/// What reading a map gives: the map, or the reason there is none.
struct TmxLoadResult {
    std::shared_ptr<const TmxMap> map;
    /// "file:line: what is wrong" when the map could not be read; "" otherwise.
    std::string error;

    explicit operator bool() const { return map != nullptr; }
};

/// An orthogonal Tiled map, fully read and checked: every gid names a tile and every file exists.
class TmxMap {
public:
    /// Reads a map document. `text` is the TMX document; `path` names it in messages, and its folder
    /// is where relative tile sets, templates and images are found. Never throws.
    static TmxLoadResult parse(std::string_view text, const std::filesystem::path& path);
    /// Reads a map document from a file: a regular file of at most `RegularFile::DEFAULT_SIZE_LIMIT`
    /// bytes, tile sets and templates likewise.
    static TmxLoadResult loadFile(const std::filesystem::path& path);

    /// The map file as named when it was read.
    const std::string& path() const { return m_path; }
    /// Width in tiles. For infinite maps, the width of the box around every chunk.
    int width() const { return m_width; }
    /// Height in tiles, likewise.
    int height() const { return m_height; }
    /// Size of a grid cell in pixels.
    int tileWidth() const { return m_tileWidth; }
    int tileHeight() const { return m_tileHeight; }
    bool infinite() const { return m_infinite; }
    /// The cell at the top-left of the map: 0, 0 unless an infinite map has chunks left of or above it.
    int originX() const { return m_originX; }
    int originY() const { return m_originY; }
    TmxRenderOrder renderOrder() const { return m_renderOrder; }
    std::optional<TmxColor> backgroundColor() const { return m_backgroundColor; }
    /// The point, in pixels from the map's top-left, at which layers with parallax line up with the rest.
    Vec2 parallaxOrigin() const { return m_parallaxOrigin; }
    const std::string& className() const { return m_className; }
    /// The Tiled version that wrote the map ("" when unknown).
    const std::string& tiledVersion() const { return m_tiledVersion; }
    const TmxProperties& properties() const { return m_properties; }

    /// The tile sets by ascending first gid.
    const std::vector<TmxTilesetRef>& tilesets() const { return m_tilesets; }
    /// The tile a raw gid shows (flip bits ignored); empty for 0 or an unknown gid.
    TmxTileRef tile(std::uint32_t gid) const;
    /// Where the picture of a cell's tile goes, in pixels from the map's top-left, layer offsets not
    /// included: bottom-left on the cell's bottom-left, moved by the tile set's tile offset; a diagonal
    /// flip swaps its width and height. Empty for an empty cell.
    Rect drawnTileRect(int cellX, int cellY, std::uint32_t gid) const;

    /// The top-level layers in drawing order.
    const std::vector<std::unique_ptr<TmxLayer>>& layers() const { return m_layers; }
    /// Every layer, groups included, depth first in drawing order.
    std::vector<const TmxLayer*> allLayers() const;
    /// The first object layer of that name (exact), searching inside groups; nullptr when absent.
    const TmxObjectLayer* objectLayer(std::string_view name) const;

    /// One line for logs: file, size, tile size, tile sets, layers and objects.
    std::string description() const;

private:
    friend class TmxParser;
    static TmxLoadResult parseText(std::string text, const std::filesystem::path& path);

    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    bool m_infinite = false;
    int m_originX = 0;
    int m_originY = 0;
    TmxRenderOrder m_renderOrder = TmxRenderOrder::RightDown;
    std::optional<TmxColor> m_backgroundColor;
    Vec2 m_parallaxOrigin;
    std::string m_className;
    std::string m_tiledVersion;
    TmxProperties m_properties;
    std::vector<TmxTilesetRef> m_tilesets;
    std::vector<std::unique_ptr<TmxLayer>> m_layers;
};
