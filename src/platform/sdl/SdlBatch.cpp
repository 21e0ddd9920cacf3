#include "platform/sdl/SdlBatch.hpp"

#include "platform/sdl/SdlTextureCache.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace {
std::uint8_t toByte(float c) {
    return static_cast<std::uint8_t>(std::lround(clamp01(c) * 255.0f));
}

constexpr float LARGEST_TRIANGLE_EDGE = 1024;

constexpr Vec2 WHOLE[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
} // namespace

SdlBatch::SdlBatch(SDL_Renderer* renderer, SdlTextureCache& textures)
    : m_renderer(renderer), m_textures(textures) {}

void SdlBatch::add(const TextureHandle& texture, std::span<const Vertex> corners) {
    SDL_Texture* sdl = m_textures.texture(texture);
    // With mirrored halves the picture is the left half of its texture.
    const float half = m_textures.mirroredHalves() ? 0.5f : 1.0f;
    const float uScale = sdl && texture.width > 0 ? half / texture.width : 0;
    const float vScale = sdl && texture.height > 0 ? 1.0f / texture.height : 0;
    for (size_t q = 0; q + 3 < corners.size(); q += 4) {
        QuadCorners quad;
        for (size_t k = 0; k < 4; ++k) {
            const Vertex& c = corners[q + k];
            // A missing picture shows its whole checker, whatever part was asked for.
            const Vec2 uv = texture.missing ? Vec2{WHOLE[k].x * half, WHOLE[k].y}
                                            : Vec2{c.uv.x * uScale, c.uv.y * vScale};
            quad[k] = {std::round(c.position.x),
                       std::round(c.position.y),
                       toByte(c.color.r),
                       toByte(c.color.g),
                       toByte(c.color.b),
                       toByte(c.color.a),
                       uv.x,
                       uv.y};
        }
        if (sdl && m_textures.mirroredHalves()) unmirror(quad);
        push(sdl, quad);
    }
}

void SdlBatch::addWhole(SDL_Texture* texture, const Rect& d, Color color) {
    QuadCorners quad;
    const Vec2 at[4] = {
        {d.x, d.y}, {d.x + d.width, d.y}, {d.x + d.width, d.y + d.height}, {d.x, d.y + d.height}};
    for (size_t k = 0; k < 4; ++k)
        quad[k] = {std::round(at[k].x), std::round(at[k].y), toByte(color.r), toByte(color.g),
                   toByte(color.b),     toByte(color.a),     WHOLE[k].x,      WHOLE[k].y};
    push(texture, quad);
}

// An upright quad whose picture runs right to left (flipped, or mirrored by its object) becomes a quad
// running left to right over the mirror image: u in the left half maps to 1 − u in the right half.
void SdlBatch::unmirror(QuadCorners& q) {
    if (!copiedAsRectangle(q)) return;
    if (q[1].x < q[0].x) {
        std::swap(q[0], q[1]);
        std::swap(q[3], q[2]);
    }
    if (q[1].u >= q[0].u) return;
    for (Corner& c : q)
        c.u = 1 - c.u;
}

bool SdlBatch::copiedAsRectangle(const QuadCorners& q) {
    return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[3].x && q[1].x == q[2].x && q[0].v == q[1].v &&
           q[2].v == q[3].v && q[0].u == q[3].u && q[1].u == q[2].u;
}

std::array<SdlBatch::QuadCorners, 4> SdlBatch::quarters(const QuadCorners& q) {
    auto between = [](const Corner& a, const Corner& b) {
        auto mid = [](float s, float t) { return (s + t) / 2; };
        auto midByte = [](std::uint8_t s, std::uint8_t t) {
            return static_cast<std::uint8_t>((s + t + 1) / 2);
        };
        return Corner{mid(a.x, b.x),     mid(a.y, b.y),     midByte(a.r, b.r), midByte(a.g, b.g),
                      midByte(a.b, b.b), midByte(a.a, b.a), mid(a.u, b.u),     mid(a.v, b.v)};
    };
    const Corner top = between(q[0], q[1]), right = between(q[1], q[2]), bottom = between(q[3], q[2]),
                 left = between(q[0], q[3]), centre = between(top, bottom);
    return {{{q[0], top, centre, left},
             {top, q[1], right, centre},
             {centre, right, q[2], bottom},
             {left, centre, bottom, q[3]}}};
}

void SdlBatch::push(SDL_Texture* texture, const QuadCorners& q) {
    float longest = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const Corner &a = q[k], &b = q[(k + 1) % 4];
        longest = std::max({longest, std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    if (!std::isfinite(longest)) return;
    // SDL's software renderer fills triangles in 32-bit fixed point, which overflows past about 2900
    // pixels: a large quad that it does not copy as a rectangle goes in pieces.
    const bool unflipped = q[0].x <= q[1].x && q[0].y <= q[3].y && q[0].u <= q[1].u && q[0].v <= q[3].v;
    if (longest > LARGEST_TRIANGLE_EDGE && !(copiedAsRectangle(q) && unflipped)) {
        for (const QuadCorners& quarter : quarters(q))
            push(texture, quarter);
        return;
    }
    pushWhole(texture, q);
}

void SdlBatch::pushWhole(SDL_Texture* texture, const QuadCorners& q) {
    if (texture != m_texture) flush();
    m_texture = texture;
    const int base = static_cast<int>(m_corners.size());
    m_corners.insert(m_corners.end(), q.begin(), q.end());
    if (q[0].v == q[1].v) {
        for (int i : {0, 1, 2, 0, 2, 3})
            m_indices.push_back(base + i);
    } else {
        // The texture turned a quarter against the quad (a tile's diagonal flip): SDL's software renderer
        // takes two such triangles for an unturned rectangle, so draw a fan about the centre instead.
        Corner centre = q[0];
        centre.x = (q[0].x + q[2].x) / 2;
        centre.y = (q[0].y + q[2].y) / 2;
        centre.u = (q[0].u + q[2].u) / 2;
        centre.v = (q[0].v + q[2].v) / 2;
        m_corners.push_back(centre);
        for (int i : {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4})
            m_indices.push_back(base + i);
    }
    ++m_stats.quads;
}

void SdlBatch::flush() {
    if (m_indices.empty()) return;
    const Corner& first = m_corners.front();
    const int stride = static_cast<int>(sizeof(Corner));
    SDL_RenderGeometryRaw(m_renderer, m_texture, &first.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.r), stride, &first.u, stride,
                          static_cast<int>(m_corners.size()), m_indices.data(),
                          static_cast<int>(m_indices.size()), sizeof(int));
    ++m_stats.drawCalls;
    m_corners.clear();
    m_indices.clear();
}
