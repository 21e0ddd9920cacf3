#include "platform/tween/Easing.hpp"

#include "platform/core/PortableMath.hpp"

#include <array>
#include <cmath>

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525;
constexpr double ELASTIC_PERIOD = 0.3;
constexpr double ELASTIC_IN_OUT_PERIOD = ELASTIC_PERIOD * 1.5;

using Curve = double (*)(double);

// In/out curves are built from the in-curve, so each family is written once.
double outOf(Curve in, double t) {
    // Runs the in-curve backwards and upside down: for inQuad at t = 0.25 this is 1 - 0.75 * 0.75
    // = 0.4375.
    return 1 - in(1 - t);
}
// The in-curve at half size, then its mirror image. The halves meet at 0.5 because in(1) is 1;
// inQuad at t = 0.75 gives 1 - 0.25 / 2 = 0.875.
double inOutOf(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double linear(double t) {
    return t;
}
double inQuad(double t) {
    return t * t;
}
double inCubic(double t) {
    return t * t * t;
}
double inQuart(double t) {
    return t * t * t * t;
}
double inQuint(double t) {
    return t * t * t * t * t;
}
double inSine(double t) {
    return 1 - PortableMath::cos(t * PI / 2);
}
double inExpo(double t) {
    return t == 0 ? 0 : PortableMath::exp2(10 * (t - 1));
}
double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}
double inBack(double t) {
    return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT);
}
double inBackInOut(double t) {
    return t * t * ((BACK_IN_OUT_OVERSHOOT + 1) * t - BACK_IN_OUT_OVERSHOOT);
}
double inElasticWith(double t, double period) {
    if (t == 0 || t == 1) return t;
    const double shift = period / 4;
    return -PortableMath::exp2(10 * (t - 1)) * PortableMath::sin((t - 1 - shift) * 2 * PI / period);
}
double inElastic(double t) {
    return inElasticWith(t, ELASTIC_PERIOD);
}
double inElasticInOut(double t) {
    return inElasticWith(t, ELASTIC_IN_OUT_PERIOD);
}
double outBounce(double t) {
    constexpr double k = 7.5625, d = 2.75;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return k * t * t + 0.984375;
}
double inBounce(double t) {
    return 1 - outBounce(1 - t);
}

struct Entry {
    Ease ease;
    std::string_view name;
    double (*curve)(double);
};

// Binding the in-curve as a template argument yields a plain function whose address fits the
// table.
template <Curve In> double out(double t) {
    return outOf(In, t);
}
template <Curve In> double inOut(double t) {
    return inOutOf(In, t);
}

constexpr std::array<Entry, 31> EASINGS{{
    {Ease::linear, "linear", linear},
    {Ease::easeInQuad, "easeInQuad", inQuad},
    {Ease::easeOutQuad, "easeOutQuad", out<inQuad>},
    {Ease::easeInOutQuad, "easeInOutQuad", inOut<inQuad>},
    {Ease::easeInCubic, "easeInCubic", inCubic},
    {Ease::easeOutCubic, "easeOutCubic", out<inCubic>},
    {Ease::easeInOutCubic, "easeInOutCubic", inOut<inCubic>},
    {Ease::easeInQuart, "easeInQuart", inQuart},
    {Ease::easeOutQuart, "easeOutQuart", out<inQuart>},
    {Ease::easeInOutQuart, "easeInOutQuart", inOut<inQuart>},
    {Ease::easeInQuint, "easeInQuint", inQuint},
    {Ease::easeOutQuint, "easeOutQuint", out<inQuint>},
    {Ease::easeInOutQuint, "easeInOutQuint", inOut<inQuint>},
    {Ease::easeInSine, "easeInSine", inSine},
    {Ease::easeOutSine, "easeOutSine", out<inSine>},
    {Ease::easeInOutSine, "easeInOutSine", inOut<inSine>},
    {Ease::easeInExpo, "easeInExpo", inExpo},
    {Ease::easeOutExpo, "easeOutExpo", out<inExpo>},
    {Ease::easeInOutExpo, "easeInOutExpo", inOut<inExpo>},
    {Ease::easeInCirc, "easeInCirc", inCirc},
    {Ease::easeOutCirc, "easeOutCirc", out<inCirc>},
    {Ease::easeInOutCirc, "easeInOutCirc", inOut<inCirc>},
    {Ease::easeInBack, "easeInBack", inBack},
    {Ease::easeOutBack, "easeOutBack", out<inBack>},
    {Ease::easeInOutBack, "easeInOutBack", inOut<inBackInOut>},
    {Ease::easeInElastic, "easeInElastic", inElastic},
    {Ease::easeOutElastic, "easeOutElastic", out<inElastic>},
    {Ease::easeInOutElastic, "easeInOutElastic", inOut<inElasticInOut>},
    {Ease::easeInBounce, "easeInBounce", inBounce},
    {Ease::easeOutBounce, "easeOutBounce", outBounce},
    {Ease::easeInOutBounce, "easeInOutBounce", inOut<inBounce>},
}};

constexpr bool tableFollowsEnum() {
    for (size_t i = 0; i < EASINGS.size(); ++i)
        if (static_cast<size_t>(EASINGS[i].ease) != i) return false;
    // Matching indices alone would accept a table cut short after any entry; the check of the last
    // one rules that out.
    return EASINGS.back().ease == Ease::easeInOutBounce;
}
static_assert(tableFollowsEnum(), "EASINGS must list every Ease in declaration order");

// The index is not range checked, so `ease` must be one of the declared values.
const Entry& entry(Ease ease) {
    return EASINGS[static_cast<size_t>(ease)];
}
} // namespace

// The ends are answered before the table is used, so rounding inside a curve cannot shift them,
// and times outside 0..1 stop at the nearer end.
float Easing::apply(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(entry(ease).curve(t));
}

std::optional<Ease> Easing::fromName(std::string_view name) {
    for (const Entry& e : EASINGS)
        if (e.name == name) return e.ease;
    return std::nullopt;
}

std::string_view Easing::name(Ease ease) {
    return entry(ease).name;
}
