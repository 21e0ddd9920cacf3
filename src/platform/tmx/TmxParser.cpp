#include "platform/tmx/TmxParser.hpp"

#include "platform/tmx/TmxLayerReader.hpp"
#include "platform/tmx/TmxPropertyReader.hpp"
#include "platform/tmx/TmxReadContext.hpp"
#include "platform/tmx/TmxTilesetReader.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <utility>

namespace {

TmxRenderOrder renderOrderNamed(const TmxXmlFile& file, pugi::xml_node node) {
    static constexpr std::array<std::pair<std::string_view, TmxRenderOrder>, 4> NAMES{{
        {"right-down", TmxRenderOrder::RightDown},
        {"right-up", TmxRenderOrder::RightUp},
        {"left-down", TmxRenderOrder::LeftDown},
        {"left-up", TmxRenderOrder::LeftUp},
    }};
    std::string_view name = node.attribute("renderorder").value();
    // A missing attribute also reads as empty text, so both cases take this default.
    if (name.empty()) return TmxRenderOrder::RightDown;
    for (const auto& [text, value] : NAMES)
        if (text == name) return value;
    file.fail(node, "unknown render order '" + std::string(name) + "'");
}

// Goes through groups depth first, so tile layers at any nesting level are collected. The pointers
// are borrowed from the map's layers and must not outlive them.
void collectTileLayers(const std::vector<std::unique_ptr<TmxLayer>>& layers,
                       std::vector<const TmxTileLayer*>& out) {
    for (const auto& layer : layers) {
        if (layer->kind == TmxLayer::Kind::Tiles)
            out.push_back(static_cast<const TmxTileLayer*>(layer.get()));
        if (layer->kind == TmxLayer::Kind::Group)
            collectTileLayers(static_cast<const TmxGroupLayer&>(*layer).layers, out);
    }
}

} // namespace

std::shared_ptr<TmxMap> TmxParser::read(std::string text, const std::filesystem::path& path) {
    TmxXmlFile file = TmxXmlFile::parse(std::move(text), path, "map");
    pugi::xml_node root = file.root();
    auto map = std::make_shared<TmxMap>();
    map->m_path = file.name();
    std::string orientation = file.stringAttr(root, "orientation");
    if (!orientation.empty() && orientation != "orthogonal")
        file.fail(root, "orientation '" + orientation + "' is not supported; only orthogonal maps are");
    map->m_width = file.intAttr(root, "width");
    map->m_height = file.intAttr(root, "height");
    map->m_tileWidth = file.intAttr(root, "tilewidth");
    map->m_tileHeight = file.intAttr(root, "tileheight");
    if (map->m_tileWidth <= 0 || map->m_tileHeight <= 0)
        file.fail(root, "the map's tile width and height must be positive");
    map->m_infinite = file.boolAttr(root, "infinite", false);
    map->m_renderOrder = renderOrderNamed(file, root);
    if (file.hasAttr(root, "backgroundcolor"))
        map->m_backgroundColor = file.colorAttr(root, "backgroundcolor", {});
    map->m_parallaxOrigin = {file.floatAttr(root, "parallaxoriginx"),
                             file.floatAttr(root, "parallaxoriginy")};
    map->m_className = file.stringAttr(root, "class");
    map->m_tiledVersion = file.stringAttr(root, "tiledversion");
    map->m_properties = TmxPropertyReader::read(file, root);

    TmxReadContext context;
    context.mapName = file.name();
    map->m_tilesets = TmxTilesetReader::readAll(file, root, context);
    TmxLayerReader layers(file, map->m_tilesets, map->m_tileWidth, map->m_tileHeight, context);
    map->m_layers = layers.readChildren(root, TmxLayerLook{});
    if (map->m_infinite) computeExtent(*map);
    return map;
}

void TmxParser::computeExtent(TmxMap& map) {
    std::vector<const TmxTileLayer*> tileLayers;
    collectTileLayers(map.m_layers, tileLayers);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TmxTileLayer* layer : tileLayers) {
        // An empty layer covers no cells, and its origin alone would stretch the box.
        if (layer->width == 0 || layer->height == 0) continue;
        left = std::min(left, layer->originX);
        top = std::min(top, layer->originY);
        right = std::max(right, layer->originX + layer->width);
        bottom = std::max(bottom, layer->originY + layer->height);
    }
    // No layer had cells, so the limits still hold their starting values. The size read from the
    // root stays, and the subtractions below, which would overflow, are skipped.
    if (left > right) return;
    // In cells: layers spanning x -16 to 0 and 0 to 32 give origin -16 and width 48.
    map.m_originX = left;
    map.m_originY = top;
    map.m_width = right - left;
    map.m_height = bottom - top;
}
