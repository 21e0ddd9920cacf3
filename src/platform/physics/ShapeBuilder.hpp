#pragma once

#include "platform/core/Affine2.hpp"

#include <box2d/box2d.h>

#include <vector>

/// Turns a collider's geometry, given in its object's local space, into fixtures on its body. Points
/// are mapped by `toBody` (local space to the body's frame, scale and mirroring included). Pieces too
/// small or not finite are widened or dropped, so that Box2D never sees input it would reject.
class ShapeBuilder {
public:
    /// Half extent, in world units, below which a box is widened.
    static constexpr float MIN_HALF_EXTENT = b2_linearSlop;
    /// Outline points closer than this (world units) are merged.
    static constexpr float MIN_POINT_DISTANCE = 2 * b2_linearSlop;

    /// A box with half extents `halfSize` about `center`, its x axis along the unit vector `axis`. The
    /// corners are worked out here rather than by Box2D from an angle, whose sine and cosine would come
    /// from the C library and so differ between platforms.
    static b2PolygonShape turnedBox(Vec2 halfSize, Vec2 center, Vec2 axis);

    /// Fixtures are made from `prototype` (material, sensor flag, user data) and appended to `out`.
    ShapeBuilder(b2Body& body, const Affine2& toBody, const b2FixtureDef& prototype,
                 std::vector<b2Fixture*>& out);
    /// Reshapes `fixtures` in place instead, so that their contacts go on: each shape made is copied
    /// into the next fixture, which must hold a shape of its kind (a chain of its length). The body
    /// must be placed again afterwards for Box2D to see the new shapes.
    ShapeBuilder(const Affine2& toBody, const std::vector<b2Fixture*>& fixtures);

    /// A box of the local space with this centre and size (turned, scaled or mirrored as placed; a box
    /// sheared by a non-uniform scale above a turn stays a rectangle).
    void addBox(Vec2 center, Vec2 size);
    /// Closed outlines shifted by `offset`. Solid outlines become one-sided chain loops that collide from
    /// outside: an outline inside an odd number of others is a hole. Trigger outlines are filled with
    /// triangles, each outline on its own (holes are not cut out).
    void addLoops(const std::vector<std::vector<Vec2>>& loops, Vec2 offset);
    /// An open line shifted by `offset`, one-sided: it stops what comes from the left of its direction
    /// in local space (from above, for a line drawn left to right).
    void addPolyline(const std::vector<Vec2>& points, Vec2 offset);

    /// Pieces that were dropped because they were degenerate or not finite.
    int dropped() const { return m_dropped; }
    /// After reshaping: whether every fixture took a shape of its kind, one each, with none dropped.
    bool reshaped() const { return !m_mismatch && m_dropped == 0 && m_next == m_reshape->size(); }

private:
    std::vector<Vec2> toBodySpace(const std::vector<Vec2>& points, Vec2 offset, bool closed) const;
    void addSolidLoops(std::vector<std::vector<Vec2>>& loops);
    void addFilledLoop(const std::vector<Vec2>& loop);
    void create(const b2Shape& shape);

    b2Body* m_body = nullptr;
    Affine2 m_toBody;
    b2FixtureDef m_prototype;
    std::vector<b2Fixture*>* m_out = nullptr;
    const std::vector<b2Fixture*>* m_reshape = nullptr;
    size_t m_next = 0;
    bool m_mismatch = false;
    int m_dropped = 0;
};
