#pragma once

#include "platform/tmx/TmxLayer.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <sstream>
#include <string>

namespace tmxtest {

/// Everything a map's model holds, one line per tile set, tile, layer and object, for comparing two
/// reads of one map written in two forms. File paths of tile sets and templates are left out: the two
/// forms may name different files for them.
class TmxMapDump {
public:
    static std::string of(const TmxMap& map) {
        std::ostringstream out;
        out << "map " << map.width() << "x" << map.height() << " tiles " << map.tileWidth() << "x"
            << map.tileHeight() << " origin " << map.originX() << "," << map.originY() << " infinite "
            << map.infinite() << " class '" << map.className() << "'" << properties(map.properties()) << "\n";
        for (const TmxTilesetRef& ref : map.tilesets())
            tileset(out, ref);
        for (const TmxLayer* layer : map.allLayers())
            layerLines(out, *layer);
        return out.str();
    }

private:
    static std::string properties(const TmxProperties& list) {
        std::string text;
        for (const TmxProperty& p : list)
            text += " [" + p.name + ":" + std::to_string(static_cast<int>(p.type)) + ":" + p.customType +
                    "=" + p.value + properties(p.members) + "]";
        return text;
    }

    static void tileset(std::ostringstream& out, const TmxTilesetRef& ref) {
        const TmxTileset& t = *ref.tileset;
        out << "tileset " << ref.firstGid << " '" << t.name << "' " << t.tileWidth << "x" << t.tileHeight
            << " count " << t.tileCount << " columns " << t.columns << " spacing " << t.spacing << " margin "
            << t.margin << " offset " << t.tileOffset.x << "," << t.tileOffset.y << " alignment "
            << static_cast<int>(t.objectAlignment) << " image " << (t.image ? image(*t.image) : "-")
            << properties(t.properties) << "\n";
        for (const TmxTile& tile : t.tiles) {
            out << " tile " << tile.id << " '" << tile.className << "' p " << tile.probability << " image "
                << (tile.image ? image(*tile.image) : "-") << properties(tile.properties) << " frames";
            for (const TmxFrame& f : tile.animation)
                out << " " << f.tileId << "/" << f.duration;
            out << "\n";
            for (const TmxObject& shape : tile.collision)
                object(out, shape);
        }
    }

    static std::string image(const TmxImage& image) {
        return image.path + " " + std::to_string(image.width) + "x" + std::to_string(image.height);
    }

    static void layerLines(std::ostringstream& out, const TmxLayer& layer) {
        const TmxLayerLook& look = layer.look;
        out << "layer " << static_cast<int>(layer.kind) << " " << layer.id << " '" << layer.name << "' '"
            << layer.className << "' offset " << look.offset.x << "," << look.offset.y << " opacity "
            << look.opacity << " visible " << look.visible << " parallax " << look.parallax.x << ","
            << look.parallax.y << properties(layer.properties) << "\n";
        if (layer.kind == TmxLayer::Kind::Tiles) {
            const auto& tiles = static_cast<const TmxTileLayer&>(layer);
            out << " cells " << tiles.originX << "," << tiles.originY << " " << tiles.width << "x"
                << tiles.height << ":";
            for (std::uint32_t gid : tiles.gids)
                out << " " << gid;
            out << "\n";
        }
        if (layer.kind == TmxLayer::Kind::Objects)
            for (const TmxObject& o : static_cast<const TmxObjectLayer&>(layer).objects)
                object(out, o);
        if (layer.kind == TmxLayer::Kind::Image) {
            const auto& picture = static_cast<const TmxImageLayer&>(layer);
            out << " image " << (picture.image ? image(*picture.image) : "-") << "\n";
        }
    }

    static void object(std::ostringstream& out, const TmxObject& o) {
        out << " object " << o.id << " '" << o.name << "' '" << o.className << "' " << o.x << "," << o.y
            << " " << o.width << "x" << o.height << " r " << o.rotation << " visible " << o.visible
            << " shape " << static_cast<int>(o.shape) << " gid " << o.gid << " bounds " << o.bounds.x << ","
            << o.bounds.y << " " << o.bounds.width << "x" << o.bounds.height << " points";
        for (Vec2 p : o.points)
            out << " " << p.x << "," << p.y;
        if (o.text) out << " text '" << o.text->content << "' " << o.text->pixelSize << " " << o.text->halign;
        out << properties(o.properties) << "\n";
    }
};

} // namespace tmxtest
