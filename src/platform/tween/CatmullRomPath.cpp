/*
 * Evaluates the curve by finding the stretch that t falls in and blending its two ends with one
 * neighbour on either side.
 */
#include "platform/tween/CatmullRomPath.hpp"

#include <algorithm>

namespace {
Vec3 segmentPoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return ((-a + b * 3 - c * 3 + d) * u3 + (a * 2 - b * 5 + c * 4 - d) * u2 + (c - a) * u + b * 2) * 0.5f;
}
} // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points) : m_points(std::move(points)) {
    const size_t n = m_points.size();
    if (n < 2) return;
    const bool closed = n > 2 && m_points.front() == m_points.back();
    // Open ends continue the first and last stretch straight on; a closed loop wraps around.
    m_before = closed ? m_points[n - 2] : m_points[0] * 2 - m_points[1];
    // The last point of a loop repeats the first, so the neighbours across the seam are points n -
    // 2 and 1.
    m_after = closed ? m_points[1] : m_points[n - 1] * 2 - m_points[n - 2];
}

Vec3 CatmullRomPath::at(float t) const {
    const size_t n = m_points.size();
    if (n == 0) return {};
    if (n == 1) return m_points[0];
    const size_t segments = n - 1;
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(segments);
    // With 4 points, t = 1 gives scaled = 3; the limit keeps i at 2, so u becomes 1 and i + 1
    // stays in range.
    const size_t i = std::min(static_cast<size_t>(scaled), segments - 1);
    const float u = scaled - static_cast<float>(i);
    const Vec3 a = i == 0 ? m_before : m_points[i - 1];
    const Vec3 d = i + 2 < n ? m_points[i + 2] : m_after;
    return segmentPoint(a, m_points[i], m_points[i + 1], d, u);
}
