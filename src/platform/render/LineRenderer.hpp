#pragma once

#include "platform/render/Renderable.hpp"
#include "platform/core/Tintable.hpp"

#include <vector>

/// A band of solid colour through a list of points (the ring platforms' arms).
class LineRenderer : public Renderable, public Tintable {
public:
    /// The points the line passes through: world positions, or positions in the object's own space when
    /// `useWorldSpace` is false.
    const std::vector<Vec3>& positions() const { return m_positions; }
    void setPositions(std::vector<Vec3> positions) { m_positions = std::move(positions); }
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    /// Moves one point; an index outside the list is ignored.
    void setPosition(int index, Vec3 position);
    /// True (the default): points are world positions; false: they move with the object.
    bool useWorldSpace() const { return m_useWorldSpace; }
    void setUseWorldSpace(bool world) { m_useWorldSpace = world; }
    /// Thickness in world units (0.1 by default).
    float width() const { return m_width; }
    void setWidth(float width) { m_width = width; }
    /// The line's colour and alpha.
    Color tint() const override { return m_tint; }
    void setTint(Color color) override { m_tint = color; }

    Rect worldBounds(const RenderView& view) const override;
    void draw(const RenderView& view) override;
    std::string_view textureKey() const override { return "#solid"; }

private:
    Vec2 worldPoint(size_t index) const;

    std::vector<Vec3> m_positions;
    bool m_useWorldSpace = true;
    float m_width = 0.1f;
    Color m_tint = Color::white();
};
