#pragma once

#include "platform/core/Math.hpp"

#include <string_view>
#include <vector>

class Renderable;
class RenderView;
class TileLayerRenderer;

/// What the world shows in one frame, in the order it is drawn. The order is by sorting layer, order
/// in layer, depth (larger z first), then tile layers by their index in the map before renderables in
/// creation order. To draw in few batches, a shape is then moved back next to earlier shapes of the
/// same texture when it overlaps nothing drawn in between, which leaves the picture unchanged.
class DrawOrder {
public:
    /// Collects what overlaps the view and records each renderable's visibility. When nothing is going
    /// to be drawn, only the visibility is worked out.
    DrawOrder(const RenderView& view, bool drawing);

    /// Draws everything through the view's renderer.
    void draw(const RenderView& view) const;

private:
    struct Entry {
        int layer;
        int order;
        float z;
        int group; ///< 0 for tile layers, 1 for renderables
        unsigned long long sequence;
        Rect bounds;
        std::string_view texture; ///< shapes with equal non-empty keys share a texture
        Renderable* renderable;
        const TileLayerRenderer* tiles;

        bool operator<(const Entry& o) const;
    };
    void addRenderables(const RenderView& view, bool drawing);
    void addTileLayers(const RenderView& view);
    void gatherByTexture();

    std::vector<Entry> m_entries;
};
