#pragma once

#include "platform/tmx/TileLayerRenderer.hpp"

#include <vector>

class TmxMap;
struct TmxTileLayer;

/// Cuts a tile layer into batches of quads, one batch per texture, in the map's render order.
/// Positions are in world units relative to the map's top-left with y up; the layer's own offset
/// is left to the object that carries the renderer.
std::vector<TileBatch> batchTileLayer(const TmxMap& map, const TmxTileLayer& layer);

/// The rectangle (x, y its bottom-left) covered by the quads of the batches.
Rect boundsOfBatches(const std::vector<TileBatch>& batches);
