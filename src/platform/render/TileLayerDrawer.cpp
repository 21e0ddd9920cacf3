/*
 * Turns tile layers into textured quads for the 2D renderer. Drawing works out the layer's
 * parallax-shifted origin, then passes the quads listed in each batch, followed by those the grid
 * finds near the view, through one routine that skips tiles outside the view and appends four
 * vertices to a list for the tile's batch. Lists that received tiles are then submitted in batch
 * order, one call each. No state is kept here between calls: animation frames follow from the
 * global clock.
 */
#include "platform/render/TileLayerDrawer.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/RenderView.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"

#include <array>
#include <cmath>

namespace {
/// Where the layer's tiles start in the world: its object, shifted by the parallax of the view.
Vec2 layerOrigin(const TileLayerRenderer& layer, const RenderView& view) {
    // A parallax of 1 leaves the layer at its object, and 0 makes it travel with the camera. With
    // the camera 10 units right of the parallax origin and a factor of 0.5, the layer shifts by 10
    // * (1 - 0.5) = 5 units.
    const Vec2 shift = view.cameraPosition() - layer.parallaxOrigin;
    return layer.transform().position().xy() +
           Vec2{shift.x * (1 - layer.parallax.x), shift.y * (1 - layer.parallax.y)};
}

Rect sourceOf(const TileQuad& quad, const TileBatch& batch, double time) {
    // An animation index outside the batch's list, such as a negative one, means a still tile.
    if (quad.animation < 0 || quad.animation >= static_cast<int>(batch.animations.size())) return quad.source;
    const auto& frames = batch.animations[static_cast<size_t>(quad.animation)];
    float total = 0;
    for (const TileAnimationFrame& f : frames)
        total += f.duration;
    // This must come before the fmod, which gives NaN for a total of zero.
    if (frames.empty() || total <= 0) return quad.source;
    // Frames of 0.2 s and 0.3 s loop every 0.5 s: at time 1.3 the remainder is 0.3, the first
    // frame takes off 0.2, and the 0.1 left falls in the second.
    float t = static_cast<float>(std::fmod(time, static_cast<double>(total)));
    for (const TileAnimationFrame& f : frames) {
        if (t < f.duration) return f.source;
        t -= f.duration;
    }
    // Rounding in the subtractions can leave t no smaller than the last duration, so the last
    // frame catches that case.
    return frames.back().source;
}

// Texture corners for the screen corners top-left, top-right, bottom-right, bottom-left: the diagonal
// flip first (a swap of x and y), then the horizontal, then the vertical one, as Tiled applies them.
std::array<Vec2, 4> cornersOf(const Rect& s, TmxFlips flips) {
    std::array<Vec2, 4> uv{
        {{s.x, s.y}, {s.x + s.width, s.y}, {s.x + s.width, s.y + s.height}, {s.x, s.y + s.height}}};
    // Swapping these two corners transposes the picture. Followed by the horizontal flip, the
    // top-left of the picture ends up at the screen's top-right, a clockwise quarter turn.
    if (flips.diagonal) std::swap(uv[1], uv[3]);
    if (flips.horizontal) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[3], uv[2]);
    }
    if (flips.vertical) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
    return uv;
}

TextureHandle textureOf(const TileBatch& batch, Renderer2D& renderer) {
    if (!batch.transparentColor) return renderer.loadTexture(batch.texturePath);
    const TmxColor& c = *batch.transparentColor;
    return renderer.loadTexture(batch.texturePath, Rgba{c.r, c.g, c.b, 255});
}

void collect(Scene& scene, std::vector<TileLayerRenderer*>& out) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->isDestroyed()) continue;
        for (const auto& component : object->components())
            if (auto* layer = dynamic_cast<TileLayerRenderer*>(component.get())) out.push_back(layer);
    }
}
} // namespace

std::vector<TileLayerRenderer*> TileLayerDrawer::activeLayers() {
    std::vector<TileLayerRenderer*> layers;
    if (!Engine::exists()) return layers;
    SceneManager& scenes = Engine::instance().scenes();
    collect(scenes.persistentScene(), layers);
    collect(scenes.activeScene(), layers);
    return layers;
}

Rect TileLayerDrawer::worldBounds(const TileLayerRenderer& layer, const RenderView& view) {
    const Vec2 origin = layerOrigin(layer, view);
    const Rect& b = layer.localBounds;
    return {origin.x + b.x, origin.y + b.y, b.width, b.height};
}

void TileLayerDrawer::draw(const TileLayerRenderer& layer, const RenderView& view) {
    Renderer2D& renderer = *view.renderer();
    const Vec2 origin = layerOrigin(layer, view);
    const double time = Time::time();
    std::vector<std::vector<Vertex>> corners(layer.batches.size());
    auto add = [&](const TileQuad& quad, std::size_t batch) {
        // Quad positions are relative to the layer's origin, while the view test and toPixels work
        // in world units.
        const Vec2 bottomLeft = origin + quad.position;
        if (!view.overlaps({bottomLeft.x, bottomLeft.y, quad.size.x, quad.size.y})) return;
        const Vec2 topLeft = view.toPixels({bottomLeft.x, bottomLeft.y + quad.size.y});
        const Vec2 bottomRight = view.toPixels({bottomLeft.x + quad.size.x, bottomLeft.y});
        const auto uv = cornersOf(sourceOf(quad, layer.batches[batch], time), quad.flips);
        std::vector<Vertex>& out = corners[batch];
        // The four corners must go in the order cornersOf uses, or the picture would twist across
        // the quad.
        out.push_back({topLeft, uv[0], layer.tint});
        out.push_back({{bottomRight.x, topLeft.y}, uv[1], layer.tint});
        out.push_back({bottomRight, uv[2], layer.tint});
        out.push_back({{topLeft.x, bottomRight.y}, uv[3], layer.tint});
    };
    for (std::size_t batch = 0; batch < layer.batches.size(); ++batch)
        for (const TileQuad& quad : layer.batches[batch].quads)
            add(quad, batch);
    const Rect& world = view.worldRect();
    // The grid holds layer coordinates, so the view rectangle is moved back by the origin before
    // the lookup.
    layer.grid.forEachQuadIn({world.x - origin.x, world.y - origin.y, world.width, world.height}, add);
    for (std::size_t batch = 0; batch < layer.batches.size(); ++batch)
        if (!corners[batch].empty())
            renderer.drawQuads(textureOf(layer.batches[batch], renderer), corners[batch]);
}

std::string_view TileLayerDrawer::textureKey(const TileLayerRenderer& layer) {
    // A texture loaded with a transparent colour differs from the plain one at the same path, so
    // the path alone can't serve as its key.
    if (layer.batches.size() != 1 || layer.batches[0].transparentColor) return {};
    return layer.batches[0].texturePath;
}
