#pragma once

#include "platform/tmx/TileLayerRenderer.hpp"

#include <memory>
#include <vector>

class TmxMap;
struct TmxTileLayer;

/// What a tile layer draws: its textures, one batch each (without quads of their own), and the grid of
/// its cells, whose looks name those batches. Batches come in the order in which the map's render
/// order first meets them. Positions are in world units relative to the map's top-left with y up; the
/// layer's own offset is left to the object that carries the renderer.
struct TmxLayerTiles {
    std::vector<TileBatch> batches;
    TileGrid grid;
};

/// Makes the batches and the grid of a layer of `map`; `owner` keeps the layer alive for the grid (see
/// `TileGrid`).
TmxLayerTiles tileLayerTiles(const TmxMap& map, const TmxTileLayer& layer, std::shared_ptr<const void> owner);

/// Cuts a tile layer into batches of quads, one batch per texture, each in the map's render order.
std::vector<TileBatch> batchTileLayer(const TmxMap& map, const TmxTileLayer& layer);

/// The rectangle (x, y its bottom-left) covered by the quads of the batches.
Rect boundsOfBatches(const std::vector<TileBatch>& batches);
