#pragma once

#include "platform/tmx/TmxReadContext.hpp"
#include "platform/tmx/TmxTileset.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

#include <memory>
#include <vector>

/// Reads `<tileset>` elements, embedded or naming a .tsx file. Private to the TMX reader.
class TmxTilesetReader {
public:
    /// Every `<tileset>` child of `parent`, sorted by first gid. Throws TmxError.
    static std::vector<TmxTilesetRef> readAll(const TmxXmlFile& file, pugi::xml_node parent,
                                              TmxReadContext& context);
    /// An `<image>` element; its file must exist. Throws TmxError.
    static TmxImage readImage(const TmxXmlFile& file, pugi::xml_node node, const TmxReadContext& context);

private:
    static std::shared_ptr<const TmxTileset> readExternal(const TmxXmlFile& file, pugi::xml_node node,
                                                          TmxReadContext& context);
    static std::shared_ptr<TmxTileset> readBody(const TmxXmlFile& file, pugi::xml_node node,
                                                TmxReadContext& context);
    static void readGrid(const TmxXmlFile& file, pugi::xml_node node, TmxTileset& tileset);
    static TmxTile readTile(const TmxXmlFile& file, pugi::xml_node node, const TmxTileset& tileset,
                            TmxReadContext& context);
};
