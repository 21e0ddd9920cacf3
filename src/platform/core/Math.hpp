/*
 * Provides small float value types for points, colours and rectangles, with the arithmetic,
 * distance and interpolation built on them. Binary operators return new values, while the compound
 * assignments change their left operand. Equality is exact for each component, so two results that
 * differ only by rounding are unequal.
 */
#pragma once

#include <algorithm>
#include <cmath>

/// Small value types shared by the runtime and the game: world units are metres (one map tile).
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked, so callers must rule out zero themselves.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately usable as an implicit conversion: a Vec2 passed where a Vec3 is wanted gets z
    // 0. Calling distance with two Vec2 still picks the Vec2 overload, because that is an exact
    // match.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr bool operator==(const Vec3&) const = default;
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Straight-line distance between two points.
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

/// Colour with components in 0..1; a is the alpha (1 opaque).
struct Color {
    // A default-constructed colour is opaque white, not transparent.
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// Axis-aligned rectangle: x, y is the corner with the smallest coordinates unless a user says otherwise.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool contains(Vec2 p) const {
        // All four edges count as inside: with x 1 and width 2, both p.x = 1 and p.x = 3 pass, so
        // two adjoining rectangles both contain a point on their shared edge. A negative width or
        // height contains nothing.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

// The standard one: <math.h> (included by SDL) brings it into the global namespace too.
using std::lerp;
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    // t is not clamped: from 2 to 6, t 0.25 gives 3 and t 1.5 extrapolates to 8. Use clamp01 first
    // where overshoot is unwanted.
    return a + (b - a) * t;
}
inline Color lerp(Color a, Color b, float t) {
    // The float arguments select std::lerp for each channel; alpha is blended like the others.
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
inline float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Multiply degrees by this to get radians: 180 becomes about 3.14159.
constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / 3.14159265358979323846f;
