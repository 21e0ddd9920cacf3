#include "platform/tmx/TmxLayerReader.hpp"

#include "platform/tmx/TmxGidCache.hpp"
#include "platform/tmx/TmxIdRange.hpp"
#include "platform/tmx/TmxLayerDataReader.hpp"
#include "platform/tmx/TmxObjectReader.hpp"
#include "platform/tmx/TmxPropertyReader.hpp"
#include "platform/tmx/TmxTilesetReader.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

TmxLayerLook compose(const TmxLayerLook& parent, const TmxLayerLook& own) {
    return {parent.offset + own.offset,
            parent.opacity * own.opacity,
            parent.visible && own.visible,
            parent.tint * own.tint,
            {parent.parallax.x * own.parallax.x, parent.parallax.y * own.parallax.y}};
}

} // namespace

// Elements with other names, such as properties, are skipped without an error.
std::vector<std::unique_ptr<TmxLayer>> TmxLayerReader::readChildren(pugi::xml_node parent,
                                                                    const TmxLayerLook& parentLook) {
    std::vector<std::unique_ptr<TmxLayer>> layers;
    for (pugi::xml_node node : parent.children()) {
        std::string_view name = node.name();
        if (name == "layer")
            layers.push_back(readTiles(node, parentLook));
        else if (name == "objectgroup")
            layers.push_back(readObjects(node, parentLook));
        else if (name == "imagelayer")
            layers.push_back(readImage(node, parentLook));
        else if (name == "group")
            layers.push_back(readGroup(node, parentLook));
    }
    return layers;
}

void TmxLayerReader::readCommon(pugi::xml_node node, const TmxLayerLook& parentLook, TmxLayer& layer) const {
    layer.id = m_file.intAttr(node, "id");
    layer.name = m_file.stringAttr(node, "name");
    layer.className = m_file.stringAttr(node, "class");
    layer.own.offset = {m_file.floatAttr(node, "offsetx"), m_file.floatAttr(node, "offsety")};
    layer.own.opacity = m_file.floatAttr(node, "opacity", 1);
    layer.own.visible = m_file.boolAttr(node, "visible", true);
    layer.own.tint = m_file.colorAttr(node, "tintcolor", TmxColor{});
    layer.own.parallax = {m_file.floatAttr(node, "parallaxx", 1), m_file.floatAttr(node, "parallaxy", 1)};
    // Needs all of the layer's own values read. The parent's look already includes the groups
    // above it, so a single step composes the whole chain.
    layer.look = compose(parentLook, layer.own);
    layer.properties = TmxPropertyReader::read(m_file, node);
}

// The order matters: the size is checked before the data reader allocates by it, and the id range
// is taken from the decoded grid before checkGids relies on it.
std::unique_ptr<TmxLayer> TmxLayerReader::readTiles(pugi::xml_node node,
                                                    const TmxLayerLook& parentLook) const {
    auto layer = std::make_unique<TmxTileLayer>();
    readCommon(node, parentLook, *layer);
    layer->width = m_file.intAttr(node, "width");
    layer->height = m_file.intAttr(node, "height");
    // A grid with no columns but some rows (or the reverse) has rows that hold nothing to read.
    if (layer->width < 0 || layer->height < 0 || (layer->width == 0) != (layer->height == 0) ||
        static_cast<long long>(layer->width) * layer->height > TmxTileLayer::MAX_CELLS)
        m_file.fail(node, "layer '" + layer->name + "' has an impossible size " +
                              std::to_string(layer->width) + " x " + std::to_string(layer->height));
    pugi::xml_node data = node.child("data");
    if (!data) m_file.fail(node, "layer '" + layer->name + "' has no <data>");
    TmxLayerDataReader::read(m_file, data, *layer);
    TmxIdRange ids = TmxIdRange::of(layer->gids);
    layer->lowestId = ids.lowest;
    layer->highestId = ids.highest;
    checkGids(data, *layer);
    return layer;
}

// Ends at once when the highest id lies in the gapless run from 1 that contiguousGids found, so
// the cells are walked only for maps with gaps or image collections. There, empty cells and ids
// within the run pass by comparison, and the cache limits findTile to one call per distinct gid.
void TmxLayerReader::checkGids(pugi::xml_node node, const TmxTileLayer& layer) const {
    if (layer.highestId <= m_contiguousGids) return;
    TmxGidCache<bool> known;
    for (std::size_t i = 0; i < layer.gids.size(); ++i) {
        std::uint32_t gid = layer.gids[i];
        if (TmxFlips::clear(gid) <= m_contiguousGids ||
            known.get(gid, [&](std::uint32_t g) { return static_cast<bool>(findTile(m_tilesets, g)); }))
            continue;
        // Turns the index back into a map cell: index 7 in a grid 5 wide is column 2, row 1, and
        // with an origin of (-16, 0) that is cell (-14, 1).
        int cellX = layer.originX + static_cast<int>(i % layer.width);
        int cellY = layer.originY + static_cast<int>(i / layer.width);
        m_file.fail(node, "layer '" + layer.name + "': gid " + std::to_string(TmxFlips::clear(gid)) +
                              " at cell (" + std::to_string(cellX) + ", " + std::to_string(cellY) + ") " +
                              missingTile(m_tilesets, gid));
    }
}

// Finds the last gid up to which every gid from 1 names a tile. Sets of 100 tiles from gid 1 and
// 50 from gid 101 give 150. If the second starts at 201, the result is 100. If it starts at 51,
// the first counts only up to 50 and the second carries on to 100. A set without a single image
// ends the run, as the ids of an image collection may have holes.
std::uint32_t TmxLayerReader::contiguousGids(const std::vector<TmxTilesetRef>& tilesets) {
    // A gid belongs to the tile set with the largest first gid not above it: where ranges overlap or
    // repeat, a later tile set takes the gids from an earlier one, which may leave a gap after it.
    std::uint64_t last = 0;
    for (std::size_t i = 0; i < tilesets.size(); ++i) {
        const TmxTilesetRef& ref = tilesets[i];
        if (ref.firstGid != last + 1 || !ref.tileset->image) break;
        std::uint64_t own = ref.firstGid + static_cast<std::uint64_t>(ref.tileset->tileCount) - 1;
        std::uint64_t taken = i + 1 < tilesets.size() ? tilesets[i + 1].firstGid - 1 : own;
        last = std::min(own, taken);
        // Gids are missing before the next tile set starts, so the run cannot go on.
        if (own < taken) break;
    }
    return static_cast<std::uint32_t>(last);
}

std::unique_ptr<TmxLayer> TmxLayerReader::readObjects(pugi::xml_node node,
                                                      const TmxLayerLook& parentLook) const {
    auto layer = std::make_unique<TmxObjectLayer>();
    readCommon(node, parentLook, *layer);
    if (m_file.hasAttr(node, "color")) layer->color = m_file.colorAttr(node, "color", {});
    layer->drawInIndexOrder = std::string_view(node.attribute("draworder").value()) == "index";
    const auto objects = node.children("object");
    const auto children = static_cast<std::size_t>(std::distance(objects.begin(), objects.end()));
    m_context.layerObjects += children;
    if (m_context.layerObjects > TmxObjectLayer::MAX_MAP_OBJECTS)
        m_file.fail(node, "the map holds more than " + std::to_string(TmxObjectLayer::MAX_MAP_OBJECTS) +
                              " objects (" + std::to_string(m_context.layerObjects) + " by this layer)");
    layer->objects.reserve(children);
    for (pugi::xml_node child : objects) {
        TmxObject& object = layer->objects.emplace_back();
        TmxObjectReader::read(m_file, child, &m_tilesets, m_context, object);
        Rect r = object.pixelRect();
        Vec2 offset = layer->look.offset;
        object.bounds = {(r.x + offset.x) / m_tileWidth, (r.y + offset.y) / m_tileHeight,
                         r.width / m_tileWidth, r.height / m_tileHeight};
    }
    return layer;
}

std::unique_ptr<TmxLayer> TmxLayerReader::readImage(pugi::xml_node node,
                                                    const TmxLayerLook& parentLook) const {
    auto layer = std::make_unique<TmxImageLayer>();
    readCommon(node, parentLook, *layer);
    layer->repeatX = m_file.boolAttr(node, "repeatx", false);
    layer->repeatY = m_file.boolAttr(node, "repeaty", false);
    pugi::xml_node image = node.child("image");
    if (image && image.attribute("source").value()[0] != '\0')
        layer->image = TmxTilesetReader::readImage(m_file, image, m_context);
    return layer;
}

std::unique_ptr<TmxLayer> TmxLayerReader::readGroup(pugi::xml_node node, const TmxLayerLook& parentLook) {
    // Tested before the depth goes up, so 64 nested groups are accepted and the 65th is refused
    // before its children are visited.
    if (m_groupDepth == TmxGroupLayer::MAX_DEPTH)
        m_file.fail(node, "groups nested deeper than " + std::to_string(TmxGroupLayer::MAX_DEPTH));
    auto group = std::make_unique<TmxGroupLayer>();
    readCommon(node, parentLook, *group);
    ++m_groupDepth;
    group->layers = readChildren(node, group->look);
    --m_groupDepth;
    return group;
}
