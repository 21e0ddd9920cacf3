#pragma once

/// Sine, cosine, arc tangent and powers of two that give the same bits wherever the game runs.
/// The C libraries differ in the last bits of these (glibc on the desktop, musl on the web, and glibc
/// again between processors with and without FMA), and a seed and an input track must play the same
/// everywhere. These are built from IEEE operations that round exactly (+ − × ÷, rounding to an integer,
/// scaling by a power of two), so every build gets the same result. Doubles are within one ulp of the
/// exact value; floats are worked out in double and rounded once, so they are the exact value rounded
/// but for the rarest ties. Accurate for angles below a million radians; beyond, they stay portable but
/// lose accuracy.
class PortableMath {
public:
    struct SinCos {
        float sin, cos;
    };

    static double sin(double radians);
    static double cos(double radians);
    static float sin(float radians);
    static float cos(float radians);
    static SinCos sinCos(float radians);
    /// Sine and cosine of a turn in degrees: exactly 0 and ±1 at quarter turns (never −0), and the same
    /// for every multiple of 360° added.
    static SinCos sinCosDegrees(float degrees);
    /// The angle of (x, y) in radians, −π..π, with the C library's signs at zeros and infinities.
    static float atan2(float y, float x);
    /// 2 to the power x.
    static double exp2(double x);
};
