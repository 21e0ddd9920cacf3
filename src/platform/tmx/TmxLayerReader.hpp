#pragma once

#include "platform/tmx/TmxLayer.hpp"
#include "platform/tmx/TmxReadContext.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

#include <memory>
#include <vector>

/// Reads the layers of a map or group, composing each layer's look with its groups'. Private to
/// the TMX reader.
class TmxLayerReader {
public:
    TmxLayerReader(const TmxXmlFile& file, const std::vector<TmxTilesetRef>& tilesets, int tileWidth,
                   int tileHeight, TmxReadContext& context)
        : m_file(file), m_tilesets(tilesets), m_contiguousGids(contiguousGids(tilesets)),
          m_tileWidth(tileWidth), m_tileHeight(tileHeight), m_context(context) {}

    /// The layer children of `parent` in document order; unknown elements are skipped. Throws TmxError.
    std::vector<std::unique_ptr<TmxLayer>> readChildren(pugi::xml_node parent,
                                                        const TmxLayerLook& parentLook);

private:
    void readCommon(pugi::xml_node node, const TmxLayerLook& parentLook, TmxLayer& layer) const;
    std::unique_ptr<TmxLayer> readTiles(pugi::xml_node node, const TmxLayerLook& parentLook) const;
    std::unique_ptr<TmxLayer> readObjects(pugi::xml_node node, const TmxLayerLook& parentLook) const;
    std::unique_ptr<TmxLayer> readImage(pugi::xml_node node, const TmxLayerLook& parentLook) const;
    std::unique_ptr<TmxLayer> readGroup(pugi::xml_node node, const TmxLayerLook& parentLook);
    /// Every gid of the layer must name a tile of a tile set.
    void checkGids(pugi::xml_node node, const TmxTileLayer& layer) const;
    /// The gids 1 to this value are all valid: grid tile sets numbered one after another, as usual.
    static std::uint32_t contiguousGids(const std::vector<TmxTilesetRef>& tilesets);

    const TmxXmlFile& m_file;
    const std::vector<TmxTilesetRef>& m_tilesets;
    std::uint32_t m_contiguousGids;
    int m_tileWidth;
    int m_tileHeight;
    TmxReadContext& m_context;
    /// The groups around the layers being read.
    int m_groupDepth = 0;
};
