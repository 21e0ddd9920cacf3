#include "platform/tmx/TmxTilesetReader.hpp"

#include "platform/tmx/TmxObjectReader.hpp"
#include "platform/render/PictureLimit.hpp"
#include "platform/tmx/TmxPropertyReader.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// An absent attribute arrives as an empty string and, like an unknown name, gives Unspecified.
TmxObjectAlignment alignmentNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TmxObjectAlignment>, 9> NAMES{{
        {"topleft", TmxObjectAlignment::TopLeft},
        {"top", TmxObjectAlignment::Top},
        {"topright", TmxObjectAlignment::TopRight},
        {"left", TmxObjectAlignment::Left},
        {"center", TmxObjectAlignment::Center},
        {"right", TmxObjectAlignment::Right},
        {"bottomleft", TmxObjectAlignment::BottomLeft},
        {"bottom", TmxObjectAlignment::Bottom},
        {"bottomright", TmxObjectAlignment::BottomRight},
    }};
    for (const auto& [text, value] : NAMES)
        if (text == name) return value;
    return TmxObjectAlignment::Unspecified;
}

} // namespace

std::vector<TmxTilesetRef> TmxTilesetReader::readAll(const TmxXmlFile& file, pugi::xml_node parent,
                                                     TmxReadContext& context) {
    std::vector<TmxTilesetRef> tilesets;
    for (pugi::xml_node node : parent.children("tileset")) {
        TmxTilesetRef ref;
        ref.firstGid = file.gidAttr(node, "firstgid");
        // gidAttr gives 0 for a missing attribute, and findTile takes gid 0 as no tile, so neither
        // can number a tile set.
        if (ref.firstGid == 0) file.fail(node, "tile set has no firstgid");
        ref.tileset =
            file.hasAttr(node, "source") ? readExternal(file, node, context) : readBody(file, node, context);
        tilesets.push_back(std::move(ref));
    }
    // findTile searches by first gid and needs this order. The sort is stable so that equal first
    // gids stay in document order, where the last one wins the lookup.
    std::stable_sort(tilesets.begin(), tilesets.end(),
                     [](const TmxTilesetRef& a, const TmxTilesetRef& b) { return a.firstGid < b.firstGid; });
    return tilesets;
}

TmxImage TmxTilesetReader::readImage(const TmxXmlFile& file, pugi::xml_node node,
                                     const TmxReadContext& context) {
    TmxImage image;
    image.source = file.stringAttr(node, "source");
    if (image.source.empty())
        file.fail(node, "<image> names no source file (embedded images are not supported)");
    image.path = file.resolve(image.source).string();
    if (!std::filesystem::is_regular_file(image.path))
        file.fail(node, "image file '" + image.path + "' not found");
    image.width = file.intAttr(node, "width");
    image.height = file.intAttr(node, "height");
    if (file.hasAttr(node, "trans")) image.transparent = file.colorAttr(node, "trans", {});
    // The picture is decoded later, as it is drawn; its header says now whether it can be. A file that
    // is no PNG is left to the drawing, which draws it as missing.
    std::optional<PngHeader> header = PngHeader::readFile(image.path);
    if (!header) return image;
    if (std::string refused = PictureLimit::GAME.check(*header); !refused.empty()) {
        const std::string ofMap = file.name() == context.mapName ? "" : " of map '" + context.mapName + "'";
        file.fail(node, "image '" + image.path + "'" + ofMap + " is " + refused);
    }
    // Old Tiled versions leave the size out; Tiled then takes it from the picture.
    if (image.width <= 0 || image.height <= 0) {
        image.width = static_cast<int>(header->width);
        image.height = static_cast<int>(header->height);
    }
    return image;
}

std::shared_ptr<const TmxTileset> TmxTilesetReader::readExternal(const TmxXmlFile& file, pugi::xml_node node,
                                                                 TmxReadContext& context) {
    std::filesystem::path path = file.resolve(file.stringAttr(node, "source"));
    // The resolved path is the key, so a map and a template that name the same file get the same
    // object.
    auto cached = context.tilesets.find(path.string());
    if (cached != context.tilesets.end()) return cached->second;
    // The mark lasts until this function returns or throws. A nested read of the same path, which
    // cannot find the unfinished tile set in the cache, is refused instead of recursing without
    // end.
    TmxReadContext::Reading reading(context, path.string());
    if (!reading.fresh()) file.fail(node, "tile set '" + path.string() + "' refers back to itself");
    TmxXmlFile tsx = TmxXmlFile::open(path, file, node, "tile set", "tileset");
    std::shared_ptr<TmxTileset> tileset = readBody(tsx, tsx.root(), context);
    // Set here because readBody also serves embedded tile sets, whose sourcePath stays empty.
    tileset->sourcePath = path.string();
    context.tilesets.emplace(path.string(), tileset);
    return tileset;
}

std::shared_ptr<TmxTileset> TmxTilesetReader::readBody(const TmxXmlFile& file, pugi::xml_node node,
                                                       TmxReadContext& context) {
    auto tileset = std::make_shared<TmxTileset>();
    tileset->name = file.stringAttr(node, "name");
    tileset->className = file.stringAttr(node, "class");
    tileset->tileWidth = file.intAttr(node, "tilewidth");
    tileset->tileHeight = file.intAttr(node, "tileheight");
    tileset->spacing = file.intAttr(node, "spacing");
    tileset->margin = file.intAttr(node, "margin");
    tileset->tileCount = file.intAttr(node, "tilecount");
    tileset->columns = file.intAttr(node, "columns");
    tileset->objectAlignment = alignmentNamed(node.attribute("objectalignment").value());
    pugi::xml_node offset = node.child("tileoffset");
    tileset->tileOffset = {file.floatAttr(offset, "x"), file.floatAttr(offset, "y")};
    tileset->properties = TmxPropertyReader::read(file, node);
    if (pugi::xml_node image = node.child("image")) {
        tileset->image = readImage(file, image, context);
        readGrid(file, node, *tileset);
    }
    for (pugi::xml_node tile : node.children("tile"))
        tileset->tiles.push_back(readTile(file, tile, *tileset, context));
    std::stable_sort(tileset->tiles.begin(), tileset->tiles.end(),
                     [](const TmxTile& a, const TmxTile& b) { return a.id < b.id; });
    return tileset;
}

void TmxTilesetReader::readGrid(const TmxXmlFile& file, pugi::xml_node node, TmxTileset& tileset) {
    if (tileset.tileWidth <= 0 || tileset.tileHeight <= 0)
        file.fail(node, "tile set '" + tileset.name + "' has no tile size");
    if (tileset.columns > 0 && tileset.tileCount > 0) return;
    // Old Tiled versions leave out the grid's size; it follows from the image as Tiled cuts it: tiles
    // from the margin on, as many as fit.
    const TmxImage& image = *tileset.image;
    if (image.width <= 0 || image.height <= 0)
        file.fail(node.child("image"), "tile set '" + tileset.name +
                                           "' gives no tile count, and its image '" + image.path +
                                           "' gives no size (nor is it a PNG to read it from)");
    // The last tile needs no spacing after it, so one spacing is added to the length before
    // dividing. With length 68, margin 1, spacing 1 and tile 16 this gives 68 / 17 = 4 tiles, the
    // last ending exactly at 68; without the addition it would be 67 / 17 = 3. An image smaller
    // than its margin gives 0, not a negative count.
    auto fit = [&](int length, int tile) {
        return std::max(0, (length - tileset.margin + tileset.spacing) / (tile + tileset.spacing));
    };
    int columns = tileset.columns > 0 ? tileset.columns : fit(image.width, tileset.tileWidth);
    if (tileset.tileCount <= 0) tileset.tileCount = columns * fit(image.height, tileset.tileHeight);
    // The tile count above uses the unclamped number, so an image narrower than one tile yields no
    // tiles. With a declared tile count, the minimum of one column makes the ids run down the
    // rows; with 0 columns sourceRect would put them all on the first cell.
    tileset.columns = std::max(1, columns);
}

TmxTile TmxTilesetReader::readTile(const TmxXmlFile& file, pugi::xml_node node, const TmxTileset& tileset,
                                   TmxReadContext& context) {
    TmxTile tile;
    tile.id = file.intAttr(node, "id");
    tile.className =
        file.hasAttr(node, "class") ? file.stringAttr(node, "class") : file.stringAttr(node, "type");
    tile.probability = file.floatAttr(node, "probability", 1);
    tile.properties = TmxPropertyReader::read(file, node);
    if (pugi::xml_node image = node.child("image")) {
        tile.image = readImage(file, image, context);
        int width = tile.image->width > 0 ? tile.image->width : tileset.tileWidth;
        int height = tile.image->height > 0 ? tile.image->height : tileset.tileHeight;
        tile.imageRect = {file.floatAttr(node, "x"), file.floatAttr(node, "y"),
                          file.floatAttr(node, "width", static_cast<float>(width)),
                          file.floatAttr(node, "height", static_cast<float>(height))};
    }
    // Collision shapes are outlines only: a gid among them is not resolved.
    for (pugi::xml_node object : node.child("objectgroup").children("object"))
        TmxObjectReader::read(file, object, nullptr, context, tile.collision.emplace_back());
    for (pugi::xml_node frame : node.child("animation").children("frame"))
        tile.animation.push_back({file.intAttr(frame, "tileid"), file.intAttr(frame, "duration")});
    return tile;
}
