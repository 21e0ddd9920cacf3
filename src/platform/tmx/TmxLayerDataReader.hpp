#pragma once

#include "platform/tmx/TmxDecode.hpp"
#include "platform/tmx/TmxLayer.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

#include <cstdint>
#include <optional>
#include <vector>

/// Reads a tile layer's `<data>`: CSV, base64 (raw, zlib, gzip, zstd) or one `<tile>` per cell,
/// whole or in chunks. Private to the TMX reader.
class TmxLayerDataReader {
public:
    /// Fills the layer's grid from its `<data>` element; `layer.width` and `height` hold the layer
    /// size. A cell of tile 0 reads as 0 whatever its flip bits. Throws TmxError.
    static void read(const TmxXmlFile& file, pugi::xml_node data, TmxTileLayer& layer);

private:
    TmxLayerDataReader(const TmxXmlFile& file, TmxTileLayer& layer) : m_file(file), m_layer(layer) {}

    void readChunks(pugi::xml_node data);
    /// The gids of `node` (the data or a chunk), which must hold exactly `width` × `height` cells.
    std::vector<std::uint32_t> readCells(pugi::xml_node node, int width, int height) const;
    std::vector<std::uint32_t> readBase64(pugi::xml_node node, int width, int height) const;
    [[noreturn]] void failTooLong(pugi::xml_node node, int width, int height) const;
    [[noreturn]] void fail(pugi::xml_node node, const std::string& what) const;

    const TmxXmlFile& m_file;
    TmxTileLayer& m_layer;
    /// Empty when the base64 data is not compressed.
    std::optional<TmxDecode::Compression> m_compression;
};
