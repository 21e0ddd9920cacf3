/*
 * Turns map text or a map file into a shared, read-only map and answers lookups on the finished
 * result. Both entry points end in `parseText`, which runs the parser and turns a thrown exception
 * into an error string, so a result holds either a map or a message. The lookups walk the layer
 * tree or the tile set list anew on each call and cache nothing.
 */
#include "platform/tmx/TmxMap.hpp"

#include "platform/core/RegularFile.hpp"
#include "platform/tmx/TmxError.hpp"
#include "platform/tmx/TmxParser.hpp"

namespace {

// A group is added before its own children, so a position in the list counts groups too. The
// pointers are borrowed and last only as long as the map's layers.
void collect(const std::vector<std::unique_ptr<TmxLayer>>& layers, std::vector<const TmxLayer*>& out) {
    for (const auto& layer : layers) {
        out.push_back(layer.get());
        if (layer->kind == TmxLayer::Kind::Group)
            collect(static_cast<const TmxGroupLayer&>(*layer).layers, out);
    }
}

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

TmxLoadResult TmxMap::parse(std::string_view text, const std::filesystem::path& path) {
    return parseText(std::string(text), path);
}

TmxLoadResult TmxMap::parseText(std::string text, const std::filesystem::path& path) {
    try {
        return {TmxParser::read(std::move(text), path), {}};
    } catch (const TmxError& error) {
        return {nullptr, error.what()};
    } catch (const std::exception& error) {
        // The text of a `TmxError` is passed on unchanged; for other exceptions, such as a failed
        // allocation, the path is put in front to say which map was being read.
        return {nullptr, path.string() + ": cannot be read: " + error.what()};
    }
}

TmxLoadResult TmxMap::loadFile(const std::filesystem::path& path) {
    RegularFile file = RegularFile::read(path);
    if (!file) return {nullptr, path.string() + ": map file " + file.reason()};
    return parseText(file.takeText(), path);
}

TmxTileRef TmxMap::tile(std::uint32_t gid) const {
    return findTile(m_tilesets, gid);
}

Rect TmxMap::drawnTileRect(int cellX, int cellY, std::uint32_t gid) const {
    TmxTileRef ref = tile(gid);
    if (!ref) return {};
    Rect source = ref.tileset->sourceRect(ref.id);
    // The swap must come before the placement below, which subtracts the drawn height: a 16 x 32
    // picture flipped diagonally stands only 16 high.
    Vec2 size =
        TmxFlips::of(gid).diagonal ? Vec2{source.height, source.width} : Vec2{source.width, source.height};
    Vec2 offset = ref.tileset->tileOffset;
    // `cellY + 1` gives the cell's bottom edge. With 16 px cells and no tile offset, a 16 x 32
    // tile in cell 2, 3 gets x = 32 and y = 64 - 32 = 32, so it reaches up into the row above.
    return {static_cast<float>(cellX * m_tileWidth) + offset.x,
            static_cast<float>((cellY + 1) * m_tileHeight) - size.y + offset.y, size.x, size.y};
}

std::vector<const TmxLayer*> TmxMap::allLayers() const {
    std::vector<const TmxLayer*> out;
    collect(m_layers, out);
    return out;
}

const TmxObjectLayer* TmxMap::objectLayer(std::string_view name) const {
    // With duplicate names, the first in depth-first order wins. The list is rebuilt on each call,
    // so keep the result when it is needed often.
    for (const TmxLayer* layer : allLayers())
        if (layer->kind == TmxLayer::Kind::Objects && layer->name == name)
            return static_cast<const TmxObjectLayer*>(layer);
    return nullptr;
}

std::string TmxMap::description() const {
    std::size_t objects = 0;
    std::vector<const TmxLayer*> layers = allLayers();
    for (const TmxLayer* layer : layers)
        if (layer->kind == TmxLayer::Kind::Objects)
            objects += static_cast<const TmxObjectLayer*>(layer)->objects.size();
    return m_path + ": " + (m_infinite ? "infinite, " : "") + std::to_string(m_width) + " x " +
           std::to_string(m_height) + " tiles of " + std::to_string(m_tileWidth) + " x " +
           std::to_string(m_tileHeight) + " px, " + counted(m_tilesets.size(), "tile set", "tile sets") +
           ", " + counted(layers.size(), "layer", "layers") + ", " + counted(objects, "object", "objects");
}
