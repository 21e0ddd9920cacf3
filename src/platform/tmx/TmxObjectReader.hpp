#pragma once

#include "platform/tmx/TmxObject.hpp"
#include "platform/tmx/TmxReadContext.hpp"
#include "platform/tmx/TmxTileset.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

#include <vector>

/// Reads `<object>` elements, templates included. Private to the TMX reader.
class TmxObjectReader {
public:
    /// Reads one object into `object` (fresh); gids are looked up in `tilesets`, the numbering of the file
    /// being read, or left unresolved when it is nullptr (a tile's collision shapes). Throws TmxError.
    static void read(const TmxXmlFile& file, pugi::xml_node node, const std::vector<TmxTilesetRef>* tilesets,
                     TmxReadContext& context, TmxObject& object);

private:
    struct Attributes;

    static void readAttributes(const TmxXmlFile& file, pugi::xml_node node, const Attributes& attributes,
                               const std::vector<TmxTilesetRef>* tilesets, TmxObject& object);
    static void resolveTile(const TmxXmlFile& file, pugi::xml_node node,
                            const std::vector<TmxTilesetRef>& tilesets, TmxObject& object);
    /// Reads the shape into `object` and returns the object's own properties.
    static TmxProperties readChildren(const TmxXmlFile& file, pugi::xml_node node, TmxObject& object);
    static std::vector<Vec2> readPoints(const TmxXmlFile& file, pugi::xml_node node);
    static TmxText readText(const TmxXmlFile& file, pugi::xml_node node);
};
