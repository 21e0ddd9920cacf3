#pragma once

#include "platform/core/Math.hpp"

#include <string_view>
#include <vector>

class RenderView;
class TileLayerRenderer;

/// Draws the tile layers the map reader builds: each layer's batches (one per tile set picture) as
/// textured quads at the layer object's world position, shifted for parallax, with the tiles' flips,
/// animations and the layer's tint. Only tiles inside the view are drawn, and of a layer's grid only
/// the cells around the view are looked at.
class TileLayerDrawer {
public:
    /// Every tile layer of the running scene and the persistent objects whose object is active.
    static std::vector<TileLayerRenderer*> activeLayers();
    /// The world rectangle the layer covers in this view (x, y its bottom-left), parallax included.
    static Rect worldBounds(const TileLayerRenderer& layer, const RenderView& view);
    static void draw(const TileLayerRenderer& layer, const RenderView& view);
    /// The layer's one texture, for batching with others that use it; empty when it uses several.
    static std::string_view textureKey(const TileLayerRenderer& layer);
};
