#pragma once

#include "platform/core/Math.hpp"

#include <vector>

/// A smooth curve through a list of points (uniform Catmull-Rom). Every point lies on the curve and
/// each stretch between two neighbours takes the same share of the parameter, so point k is reached
/// at t = k / (count - 1). A path whose last point equals its first closes smoothly.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec3> points);

    /// The point of the curve at t in 0..1 (clamped); the origin for an empty path.
    Vec3 at(float t) const;
    const std::vector<Vec3>& points() const { return m_points; }

private:
    std::vector<Vec3> m_points;
    Vec3 m_before; ///< control point ahead of the first point
    Vec3 m_after;  ///< control point after the last point
};
