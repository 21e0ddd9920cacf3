#pragma once

#include "platform/render/Renderable.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/core/Tintable.hpp"

#include <array>
#include <optional>

/// Draws a sprite at its object: the sprite's pivot at the object's position, 32 pixels per world unit,
/// turned, scaled and mirrored with the object (a 180° turn about y mirrors it), tinted by `tint`.
class SpriteRenderer : public Renderable, public Tintable {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr) : m_sprite(sprite) {}

    /// The sprite drawn; nullptr draws nothing (and is never visible).
    const Sprite* sprite() const { return m_sprite; }
    void setSprite(const Sprite* sprite) { m_sprite = sprite; }
    /// Colour multiplied into the sprite; the alpha fades it (white, opaque by default).
    Color tint() const override { return m_tint; }
    void setTint(Color color) override { m_tint = color; }
    /// Mirrors the picture within its rectangle, left to right / top to bottom (the pivot stays put).
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool flipY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }
    /// The world rectangle the sprite covers now (x, y its bottom-left); empty without a sprite.
    Rect bounds() const;

    Rect worldBounds(const RenderView& view) const override;
    void draw(const RenderView& view) override;
    std::string_view textureKey() const override;

private:
    /// Corners in the world: top-left, top-right, bottom-right, bottom-left of the picture.
    std::array<Vec2, 4> worldCorners() const;

    /// The bounds last worked out and what they came from: most sprites stand still between frames,
    /// and every frame asks for the bounds of all of them.
    struct CachedBounds {
        const Sprite* sprite = nullptr;
        Vec2 pivot;
        Vec2 size;
        unsigned transformVersion = 0;
        Rect bounds;
    };

    const Sprite* m_sprite;
    mutable std::optional<CachedBounds> m_cachedBounds;
    Color m_tint = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};
