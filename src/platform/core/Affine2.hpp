#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"

#include <cmath>

/// A 2-D affine map p' = (a b; c d) p + t: the x-y part of a world transform, or the frame of a body.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t;

    /// The x-y part of a 3-D map (whatever z does is dropped).
    static Affine2 fromAffine(const Affine& m) {
        return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], {m.t.x, m.t.y}};
    }

    Vec2 apply(Vec2 p) const { return applyLinear(p) + t; }
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, apply(o.t)};
    }
    /// Inverse of a rigid map (a turn and a move, no scale).
    Affine2 rigidInverse() const {
        const Affine2 r{a, c, b, d, {}};
        return {r.a, r.b, r.c, r.d, -r.applyLinear(t)};
    }
    /// True when the map mirrors (negative determinant).
    bool mirrors() const { return a * d - b * c < 0; }
    bool isFinite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
               std::isfinite(t.x) && std::isfinite(t.y);
    }
    /// True when no coefficient differs from `o`'s by more than `tolerance`.
    bool near(const Affine2& o, float tolerance) const {
        return std::abs(a - o.a) <= tolerance && std::abs(b - o.b) <= tolerance &&
               std::abs(c - o.c) <= tolerance && std::abs(d - o.d) <= tolerance &&
               std::abs(t.x - o.t.x) <= tolerance && std::abs(t.y - o.t.y) <= tolerance;
    }
};
