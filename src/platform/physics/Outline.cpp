/*
 * Prepares point lists for physics shapes: filtering, area, containment and ear-clipping
 * triangulation. The triangulation first uses the signed area to bring the loop into
 * counter-clockwise order, because the ear test relies on it, then cuts off one corner at a time.
 */
#include "platform/physics/Outline.hpp"

#include <algorithm>
#include <cmath>

namespace outline {
namespace {
// Positive when b points counter-clockwise from a, zero when they are parallel.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Inclusive test, so that a vertex lying on the candidate ear's edge blocks it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

bool isEar(const std::vector<Vec2>& ring, size_t i) {
    const size_t n = ring.size();
    const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
    // In a counter-clockwise ring this rules out reflex and straight corners.
    if (cross(b - a, c - b) <= 0) return false;
    for (size_t j = 0; j < n; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        const Vec2 p = ring[j];
        // Another vertex at the same position as a corner, as where an outline touches itself,
        // must not block the ear.
        if (p == a || p == b || p == c) continue;
        if (inTriangle(p, a, b, c)) return false;
    }
    return true;
}
} // namespace

std::vector<Vec2> clean(const std::vector<Vec2>& points, bool closed, float minDistance) {
    std::vector<Vec2> kept;
    kept.reserve(points.size());
    for (Vec2 p : points) {
        if (!finite(p)) continue;
        // Measured from the last kept point, not the last input point: with minDistance 1, points
        // at x = 0, 0.6 and 1.2 leave 0 and 1.2.
        if (!kept.empty() && distance(kept.back(), p) <= minDistance) continue;
        kept.push_back(p);
    }
    // Repeats because the point before a dropped one can be too close to the first as well; the
    // first point itself stays.
    while (closed && kept.size() > 1 && distance(kept.back(), kept.front()) <= minDistance)
        kept.pop_back();
    return kept;
}

float signedArea(const std::vector<Vec2>& loop) {
    float twice = 0;
    // Shoelace sum. The unit square (0,0), (1,0), (1,1), (0,1) adds 0, 1, 1, 0, so the area is 1.
    for (size_t i = 0, n = loop.size(); i < n; ++i)
        twice += cross(loop[i], loop[(i + 1) % n]);
    return twice / 2;
}

bool contains(const std::vector<Vec2>& loop, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, n = loop.size(), j = n - 1; i < n; j = i++) {
        const Vec2 a = loop[i], b = loop[j];
        // Counts edges crossed by a ray towards positive x. Comparing with strict > on both ends
        // counts a vertex at p's height for one side only, and skips horizontal edges, which would
        // divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<Triangle> triangulate(std::vector<Vec2> loop, float minArea) {
    std::vector<Triangle> out;
    if (signedArea(loop) < 0) std::reverse(loop.begin(), loop.end());
    auto emit = [&](Vec2 a, Vec2 b, Vec2 c) {
        if (cross(b - a, c - a) / 2 > minArea) out.push_back({a, b, c});
    };
    while (loop.size() > 3) {
        // The loop size stands for "no ear found".
        size_t ear = loop.size();
        for (size_t i = 0; i < loop.size() && ear == loop.size(); ++i)
            if (isEar(loop, i)) ear = i;
        if (ear == loop.size()) {
            // No ear: only straight or self-touching runs are left; drop the straightest corner and go on.
            size_t flattest = 0;
            float best = INFINITY;
            for (size_t i = 0, n = loop.size(); i < n; ++i) {
                const float turn =
                    std::abs(cross(loop[i] - loop[(i + n - 1) % n], loop[(i + 1) % n] - loop[i]));
                if (turn < best) best = turn, flattest = i;
            }
            // Removes a point without emitting a triangle, so each round shortens the loop and the
            // loop must end.
            loop.erase(loop.begin() + static_cast<long>(flattest));
            continue;
        }
        const size_t n = loop.size();
        emit(loop[(ear + n - 1) % n], loop[ear], loop[(ear + 1) % n]);
        loop.erase(loop.begin() + static_cast<long>(ear));
    }
    if (loop.size() == 3) emit(loop[0], loop[1], loop[2]);
    return out;
}

} // namespace outline
