/*
 * Reads a tween's start values from its object and writes the interpolated ones back, with one
 * branch for each kind of target. begin has to run before apply, because it records the start
 * values or builds the curve that apply works from. Both may reach into the object, so it must
 * still exist when they are called.
 */
#include "platform/tween/TweenState.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Tintable.hpp"

namespace {
// Joins several lambdas into one callable, so that std::visit picks the branch by target type. A
// target type without a branch does not compile.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

// Returns a reference into `v`, so callers can write through it; an axis other than 0 or 1 means
// z.
float& axisOf(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

Vec3 positionOf(const TweenState& tween) {
    const Transform& t = tween.object->transform();
    return tween.local ? t.localPosition() : t.position();
}

void setPositionOf(TweenState& tween, Vec3 p) {
    Transform& t = tween.object->transform();
    if (tween.local)
        t.setLocalPosition(p);
    else
        t.setPosition(p);
}

void applyTint(GameObject& object, TintTarget& tint, float eased) {
    // Looked up every step: children may come and go while the tween runs.
    for (Tintable* tintable : object.getComponentsInChildren<Tintable>(true)) {
        // try_emplace keeps the colour recorded first. A component that turns up during the run is
        // recorded with its tint at that moment, and then takes the progress already reached.
        const Color from = tint.from.try_emplace(tintable, tintable->tint()).first->second;
        if (tint.alphaOnly)
            tintable->setTint(tintable->tint().withAlpha(lerp(from.a, tint.to.a, eased)));
        else
            tintable->setTint(lerp(from, tint.to, eased));
    }
}
} // namespace

void TweenState::begin() {
    std::visit(Overloaded{
                   [&](AxisTarget& t) {
                       Vec3 p = positionOf(*this);
                       t.from = axisOf(p, t.axis);
                   },
                   [&](PositionTarget& t) { t.from = positionOf(*this); },
                   [&](PathTarget& t) {
                       std::vector<Vec3> points = t.points;
                       // Points B, C with the object at A make the curve A, B, C, so B is reached
                       // at eased progress 0.5.
                       if (!fromFirstPoint) points.insert(points.begin(), positionOf(*this));
                       t.curve = CatmullRomPath(std::move(points));
                   },
                   [&](TintTarget& t) {
                       for (Tintable* tintable : object->getComponentsInChildren<Tintable>(true))
                           t.from.emplace(tintable, tintable->tint());
                   },
                   [](ValueTarget&) {},
               },
               target);
}

float TweenState::apply(float eased) {
    return std::visit(Overloaded{
                          [&](AxisTarget& t) {
                              // The position is read afresh at each step and one axis replaced, so
                              // tweens on the other axes can run alongside.
                              Vec3 p = positionOf(*this);
                              const float value = lerp(t.from, t.to, eased);
                              axisOf(p, t.axis) = value;
                              setPositionOf(*this, p);
                              return value;
                          },
                          [&](PositionTarget& t) {
                              setPositionOf(*this, lerp(t.from, t.to, eased));
                              return eased;
                          },
                          [&](PathTarget& t) {
                              // The curve clamps its parameter, so an easing that leaves 0..1
                              // holds the object at an end of the path instead of carrying it
                              // beyond.
                              setPositionOf(*this, t.curve.at(eased));
                              return eased;
                          },
                          [&](TintTarget& t) {
                              applyTint(*object, t, eased);
                              return eased;
                          },
                          [&](ValueTarget& t) { return lerp(t.from, t.to, eased); },
                      },
                      target);
}
