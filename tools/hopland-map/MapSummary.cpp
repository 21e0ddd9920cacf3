/*
 * Turns a loaded map into indented text, one line for each tile set and layer. summarizeMap writes
 * the map's description and hands a single string stream to the helpers, which append to it in
 * order. Layers are walked recursively, so a group's children follow it with deeper indentation.
 */
#include "MapSummary.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <array>
#include <filesystem>
#include <sstream>

namespace {

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Only exactly one stays singular, so zero reads "0 tiles". It just appends an s, so pass words
// that form their plural that way.
std::string plural(std::size_t n, const std::string& word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

void describeTileset(std::ostream& out, const TmxTilesetRef& ref) {
    // The reference is followed without a check, so the tile set must be loaded by now.
    const TmxTileset& t = *ref.tileset;
    out << "    " << ref.firstGid << "  " << t.name << " ("
        << (t.sourcePath.empty() ? std::string("embedded") : fileName(t.sourcePath))
        << "): " << plural(static_cast<std::size_t>(t.tileCount), "tile") << " of " << t.tileWidth << " x "
        << t.tileHeight << " px";
    // One nonzero value prints both, so a margin of 1 without spacing reads "margin 1, spacing 0".
    if (t.margin || t.spacing) out << ", margin " << t.margin << ", spacing " << t.spacing;
    if (t.image)
        out << ", image " << t.image->source;
    else
        out << ", image collection";
    std::size_t shapes = 0, animations = 0;
    for (const TmxTile& tile : t.tiles) {
        // Shapes are totalled over the tiles, while an animation counts once per animated tile,
        // however many frames it has.
        shapes += tile.collision.size();
        animations += tile.animation.empty() ? 0 : 1;
    }
    if (shapes) out << ", " << plural(shapes, "collision shape");
    if (animations) out << ", " << plural(animations, "animation");
    out << "\n";
}

std::string objectKinds(const TmxObjectLayer& layer) {
    // Indexed by the numeric value of object.shape, so the names must stay in the order of that
    // enum, and a new shape needs an entry here and a larger counts array.
    static constexpr std::array<const char*, 7> NAMES{"rectangle", "ellipse", "point", "polygon",
                                                      "polyline",  "text",    "tile"};
    std::array<std::size_t, 7> counts{};
    for (const TmxObject& object : layer.objects)
        ++counts[static_cast<std::size_t>(object.shape)];
    std::string kinds;
    // Kinds that do not occur are left out: two rectangles and one point give "2 rectangles, 1
    // point". A layer without objects gives an empty string, and the caller then drops the
    // brackets.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i]) kinds += (kinds.empty() ? "" : ", ") + plural(counts[i], NAMES[i]);
    return kinds;
}

// Mentions only values that differ from the defaults, so an ordinary layer adds nothing to its
// line. The values come from the layer itself; those of an enclosing group are not combined with
// them.
void describeLook(std::ostream& out, const TmxLayer& layer) {
    if (!layer.own.visible) out << ", hidden";
    if (layer.own.opacity != 1) out << ", opacity " << layer.own.opacity;
    if (layer.own.offset != Vec2{}) out << ", offset " << layer.own.offset.x << "," << layer.own.offset.y;
    if (layer.own.tint != TmxColor{}) out << ", tint " << layer.own.tint.toString();
    if (layer.own.parallax != Vec2{1, 1})
        out << ", parallax " << layer.own.parallax.x << "," << layer.own.parallax.y;
}

void describeLayers(std::ostream& out, const std::vector<std::unique_ptr<TmxLayer>>& layers, int depth) {
    for (const auto& layer : layers) {
        // Four spaces at the top level and two more per group, so a layer inside one group is
        // indented by six.
        out << std::string(4 + 2 * depth, ' ');
        // The static casts below rely on kind matching the layer's real class; nothing checks it
        // at run time.
        switch (layer->kind) {
        case TmxLayer::Kind::Tiles: {
            const auto& tiles = static_cast<const TmxTileLayer&>(*layer);
            std::size_t used = 0;
            for (std::uint32_t gid : tiles.gids)
                used += gid != 0;
            out << "tiles   '" << tiles.name << "' " << tiles.width << " x " << tiles.height << ", "
                << tiles.encoding << (tiles.compression.empty() ? "" : "/" + tiles.compression) << ", "
                << plural(used, "tile");
            break;
        }
        case TmxLayer::Kind::Objects: {
            const auto& objects = static_cast<const TmxObjectLayer&>(*layer);
            out << "objects '" << objects.name << "' " << plural(objects.objects.size(), "object");
            std::string kinds = objectKinds(objects);
            if (!kinds.empty()) out << " (" << kinds << ")";
            break;
        }
        case TmxLayer::Kind::Image: {
            const auto& image = static_cast<const TmxImageLayer&>(*layer);
            out << "image   '" << image.name << "' "
                << (image.image ? image.image->source : std::string("no image"));
            if (image.repeatX || image.repeatY)
                out << ", repeated "
                    << (image.repeatX && image.repeatY ? "both ways"
                        : image.repeatX                ? "across"
                                                       : "down");
            break;
        }
        case TmxLayer::Kind::Group:
            out << "group   '" << layer->name << "'";
            break;
        }
        describeLook(out, *layer);
        out << "\n";
        // Children come after the line break, so the group's own look stays on the group's line.
        if (layer->kind == TmxLayer::Kind::Group)
            describeLayers(out, static_cast<const TmxGroupLayer&>(*layer).layers, depth + 1);
    }
}

} // namespace

std::string summarizeMap(const TmxMap& map) {
    std::ostringstream out;
    out << map.description() << "\n  tile sets:\n";
    for (const TmxTilesetRef& ref : map.tilesets())
        describeTileset(out, ref);
    out << "  layers:\n";
    describeLayers(out, map.layers(), 0);
    return out.str();
}
