#pragma once

#include "platform/physics/Collider2D.hpp"

#include <vector>

/// Outlines in the object's local space, for static geometry such as a map's merged tile colliders
/// (on a dynamic body it adds no mass). Closed loops are solid inside; a loop that lies inside an
/// odd number of other loops is a hole. Either winding is accepted.
/// As a solid, each loop is a chain of one-sided edges: bodies are stopped from outside and pass
/// freely out of the inside. As a trigger, each loop is filled (holes are not cut out).
/// Open polylines are one-sided lines: they stop what comes from the left of their direction in local
/// space (from above, for a line drawn from left to right) and let the other side through.
/// Points closer than 0.01 to the previous one are merged; loops with no area are dropped.
class PolygonCollider2D : public Collider2D {
public:
    using Points = std::vector<Vec2>;

    PolygonCollider2D() = default;

    const std::vector<Points>& loops() const { return m_loops; }
    /// Replaces every closed loop.
    void setLoops(std::vector<Points> loops);
    /// Adds one closed loop (the last point joins the first). Every change rebuilds the fixtures: give
    /// many loops at once with `setLoops`.
    void addLoop(Points loop);

    const std::vector<Points>& polylines() const { return m_polylines; }
    /// Adds an open polyline of at least two points.
    void addPolyline(Points line);

    /// Removes every loop and polyline.
    void clear();

protected:
    void addShapes(ShapeBuilder& builder) const override;
    std::vector<Vec2> outlinePoints() const override;

private:
    std::vector<Points> m_loops;
    std::vector<Points> m_polylines;
};
