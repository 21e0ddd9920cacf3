/*
 * Captures where a tween starts and writes its intermediate values, with one handler for each kind
 * of target in a variant. Except for plain value targets, begin has to run before apply, because
 * it fills the start values or the curve that apply reads. The result of apply is the interpolated
 * number for axis and value targets, and the eased progress for the others.
 */
#include "platform/TweenState.hpp"

#include "platform/GameObject.hpp"
#include "platform/Tintable.hpp"

namespace {
// Inherits the call operators of several lambdas, so that std::visit picks one by the type the
// variant holds.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

float& axisOf(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
} // namespace

Vec3 TweenState::position() const {
    return local ? object->transform().localPosition() : object->transform().position();
}

void TweenState::setPosition(Vec3 p) {
    if (local)
        object->transform().setLocalPosition(p);
    else
        object->transform().setPosition(p);
}

void TweenState::begin() {
    std::visit(Overloaded{
                   [&](AxisTarget& t) {
                       Vec3 p = position();
                       t.from = axisOf(p, t.axis);
                   },
                   [&](PositionTarget& t) { t.from = position(); },
                   [&](PathTarget& t) {
                       std::vector<Vec3> points = t.points;
                       // With points A and B and the object at P, the curve runs through P, A and
                       // B. The insertion is made in a copy, so beginning again does not lengthen
                       // the stored points.
                       if (!fromFirstPoint) points.insert(points.begin(), position());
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
                              // The position is read anew at each step, so movement on the other
                              // two axes is kept. From 2 to 10 at 0.25, this axis becomes 4.
                              Vec3 p = position();
                              const float value = lerp(t.from, t.to, eased);
                              axisOf(p, t.axis) = value;
                              setPosition(p);
                              return value;
                          },
                          [&](PositionTarget& t) {
                              setPosition(lerp(t.from, t.to, eased));
                              return eased;
                          },
                          [&](PathTarget& t) {
                              setPosition(t.curve.at(eased));
                              return eased;
                          },
                          [&](TintTarget& t) {
                              applyTint(t, eased);
                              return eased;
                          },
                          [&](ValueTarget& t) { return lerp(t.from, t.to, eased); },
                      },
                      target);
}

void TweenState::applyTint(TintTarget& tint, float eased) {
    // Looked up every step: children may come and go while the tween runs.
    for (Tintable* tintable : object->getComponentsInChildren<Tintable>(true)) {
        // A known child keeps its recorded start colour, while one seen for the first time starts
        // from its present tint.
        const Color from = tint.from.try_emplace(tintable, tintable->tint()).first->second;
        // Alpha-only tweens take the other channels from the current tint, so a colour set
        // elsewhere meanwhile survives.
        if (tint.alphaOnly)
            tintable->setTint(tintable->tint().withAlpha(lerp(from.a, tint.to.a, eased)));
        else
            tintable->setTint(lerp(from, tint.to, eased));
    }
}
