#include "platform/tmx/TmxLayerDataReader.hpp"

#include "platform/tmx/TmxGid.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <string>

void TmxLayerDataReader::read(const TmxXmlFile& file, pugi::xml_node data, TmxTileLayer& layer) {
    TmxLayerDataReader reader(file, layer);
    layer.encoding = data.attribute("encoding").value();
    layer.compression = data.attribute("compression").value();
    // No encoding attribute means one tile element per cell; storing "xml" lets readCells treat it
    // as the remaining case.
    if (layer.encoding.empty()) layer.encoding = "xml";
    if (layer.encoding != "csv" && layer.encoding != "base64" && layer.encoding != "xml")
        reader.fail(data, "unknown encoding '" + layer.encoding + "'");
    if (layer.compression == "zlib")
        reader.m_compression = TmxDecode::Compression::Zlib;
    else if (layer.compression == "gzip")
        reader.m_compression = TmxDecode::Compression::Gzip;
    else if (layer.compression == "zstd")
        reader.m_compression = TmxDecode::Compression::Zstd;
    else if (!layer.compression.empty())
        reader.fail(data, "unknown compression '" + layer.compression + "'");

    if (data.child("chunk"))
        reader.readChunks(data);
    else
        layer.gids = reader.readCells(data, layer.width, layer.height);
    // Flip bits on tile 0 still make an empty cell, as Tiled reads them; cleared here so that every
    // reader of the grid can take a non-zero gid for a tile.
    for (std::uint32_t& gid : layer.gids)
        gid = TmxFlips::clear(gid) != 0 ? gid : 0;
}

void TmxLayerDataReader::fail(pugi::xml_node node, const std::string& what) const {
    m_file.fail(node, "layer '" + m_layer.name + "': " + what);
}

// Works in two passes, because the grid's size is known only after the last chunk. Chunks 16 wide
// at x -16 and x 0 give left -16, right 16 and a width of 32; the second chunk's rows then start
// at column 0 - (-16) = 16.
void TmxLayerDataReader::readChunks(pugi::xml_node data) {
    struct Chunk {
        int x, y, width, height;
        std::vector<std::uint32_t> gids;
    };
    std::vector<Chunk> chunks;
    // The first chunk replaces these start values, and read calls this only when there is one.
    // With 64 bits, x plus width cannot overflow.
    long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    for (pugi::xml_node node : data.children("chunk")) {
        Chunk chunk{m_file.intAttr(node, "x"),
                    m_file.intAttr(node, "y"),
                    m_file.intAttr(node, "width"),
                    m_file.intAttr(node, "height"),
                    {}};
        if (chunk.width <= 0 || chunk.height <= 0) fail(node, "chunk has no size");
        left = std::min<long long>(left, chunk.x);
        top = std::min<long long>(top, chunk.y);
        right = std::max(right, static_cast<long long>(chunk.x) + chunk.width);
        bottom = std::max(bottom, static_cast<long long>(chunk.y) + chunk.height);
        // Checked before this chunk's cells are read, and again as the box grows: two small chunks
        // far apart can span a huge grid.
        if ((right - left) * (bottom - top) > TmxTileLayer::MAX_CELLS)
            fail(node, "chunks spread over more than " + std::to_string(TmxTileLayer::MAX_CELLS) + " cells");
        chunk.gids = readCells(node, chunk.width, chunk.height);
        chunks.push_back(std::move(chunk));
    }
    m_layer.originX = static_cast<int>(left);
    m_layer.originY = static_cast<int>(top);
    m_layer.width = static_cast<int>(right - left);
    m_layer.height = static_cast<int>(bottom - top);
    // Cells that no chunk covers stay 0, which is empty.
    m_layer.gids.assign(static_cast<std::size_t>(m_layer.width) * m_layer.height, 0);
    for (const Chunk& chunk : chunks) {
        for (int row = 0; row < chunk.height; ++row) {
            auto from = chunk.gids.begin() + static_cast<std::ptrdiff_t>(row) * chunk.width;
            auto to = m_layer.gids.begin() +
                      static_cast<std::ptrdiff_t>(chunk.y - top + row) * m_layer.width + (chunk.x - left);
            // Where chunks overlap, the later one wins, its empty cells included.
            std::copy_n(from, chunk.width, to);
        }
    }
}

std::vector<std::uint32_t> TmxLayerDataReader::readCells(pugi::xml_node node, int width, int height) const {
    std::size_t expected =
        static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
    std::vector<std::uint32_t> gids;
    std::string error;
    if (const std::vector<std::uint32_t>* listed = m_file.jsonCells(node)) {
        gids = *listed;
    } else if (m_layer.encoding == "csv") {
        if (!TmxDecode::csv(node.child_value(), gids, error)) fail(node, error);
    } else if (m_layer.encoding == "base64") {
        gids = readBase64(node, width, height);
    } else {
        for (pugi::xml_node tile : node.children("tile"))
            gids.push_back(m_file.gidAttr(tile, "gid"));
    }
    if (gids.size() > expected) failTooLong(node, width, height);
    if (gids.size() < expected)
        fail(node, "data holds " + std::to_string(gids.size()) + " tiles, expected " +
                       std::to_string(expected) + " (" + std::to_string(width) + " x " +
                       std::to_string(height) + ")");
    return gids;
}

void TmxLayerDataReader::failTooLong(pugi::xml_node node, int width, int height) const {
    fail(node, "data holds more than the " + std::to_string(width * height) + " tiles of " +
                   std::to_string(width) + " x " + std::to_string(height));
}

// Unpacks straight into the memory of the gid vector, which is sized for the expected cells, so
// the size of the data cannot enlarge it. For 2 x 2 cells that is 16 bytes: 12 bytes leave 3 gids,
// which readCells reports as too few, while 20 set the overflow flag.
std::vector<std::uint32_t> TmxLayerDataReader::readBase64(pugi::xml_node node, int width, int height) const {
    std::string error;
    std::vector<std::uint8_t> packed;
    if (!TmxDecode::base64(node.child_value(), packed, error)) fail(node, "data " + error);
    std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint32_t> gids(expected);
    std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(gids.data()), expected * 4);
    TmxDecode::Inflated inflated;
    if (!m_compression) {
        inflated = {std::min(packed.size(), bytes.size()), packed.size() > bytes.size()};
        std::copy_n(packed.begin(), inflated.size, bytes.begin());
    } else if (!TmxDecode::decompress(*m_compression, packed, bytes, inflated, error)) {
        fail(node, error);
    }
    // Has to be caught here: the surplus is not in the buffer, so the count in readCells would
    // look right.
    if (inflated.overflow) failTooLong(node, width, height);
    if (inflated.size % 4 != 0)
        fail(node,
             "data holds " + std::to_string(inflated.size) + " bytes, not a whole number of 4-byte tile ids");
    gids.resize(inflated.size / 4);
    // The file stores the ids little-endian, so a big-endian host swaps them.
    if constexpr (std::endian::native == std::endian::big)
        for (std::uint32_t& gid : gids)
            gid = __builtin_bswap32(gid);
    return gids;
}
