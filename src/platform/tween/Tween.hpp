#pragma once

#include "platform/tween/Easing.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Message.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
struct TweenState;

/// How a tween goes on after reaching its end: not at all, again from the start, or back and forth.
enum class LoopType { none, loop, pingPong };

/// A timed change of one property of an object, started by one of the functions below and shaped by
/// the options chained right after, so that a line reads like its description:
///
///     Tween::moveY(gameObject(), y, 0.3f).ease(Ease::linear).delay(0.3f).onComplete("Destroy");
///
/// Rules every tween follows:
/// - It takes its first step in the frame after the one it was started in, in the tween phase
///   (after updates and named callbacks). Its start values are read when its delay has passed, so a
///   tween may follow another one started in the same frame.
/// - Time is game time (it halts while the time scale is 0) unless `ignoreTimeScale` is chosen; a
///   tween also waits while its object is inactive.
/// - Values are exact to the easing curve at the time reached; the end value is exact.
/// - Callbacks are messages sent by name to the tweened object (`GameObject::sendMessage`): every
///   behaviour of it that has the operation receives them.
/// - Tweens of one object all run; when two change the same property, the one started later wins.
/// - A tween whose object is removed is dropped without callbacks; stopping sends no completion.
class Tween {
public:
    /// Moves the object along x, y or z to `x`/`y`/`z` (world units), in `seconds`; other axes are kept.
    static Tween moveX(GameObject& object, float x, float seconds);
    static Tween moveY(GameObject& object, float y, float seconds);
    static Tween moveZ(GameObject& object, float z, float seconds);
    /// Moves the object to `position` in `seconds`.
    static Tween move(GameObject& object, Vec3 position, float seconds);
    /// Moves the object along a smooth curve that passes through every point (see `CatmullRomPath`),
    /// starting from where the object stands (unless `fromFirstPoint`), in `seconds` in all.
    static Tween path(GameObject& object, std::vector<Vec3> points, float seconds);
    /// Fades every `Tintable` component of the object and its children (inactive ones too) to `alpha`,
    /// each from its own alpha; colours are kept.
    static Tween alpha(GameObject& object, float alpha, float seconds);
    /// Changes the colour (alpha included) of every `Tintable` of the object and its children.
    static Tween color(GameObject& object, Color color, float seconds);
    /// Runs a free number from `from` to `to`, reported through `onUpdate`; nothing else changes.
    static Tween value(GameObject& object, float from, float to, float seconds);

    /// Easing curve; easeOutExpo when none is chosen.
    Tween& ease(Ease ease);
    /// Seconds to wait before the tween starts (its start callback is sent then).
    Tween& delay(float seconds);
    /// Loop type (none by default). Looping tweens run until stopped and never complete.
    Tween& loop(LoopType type);
    /// A name by which `stopTweens(object, name)` and `isTweening(object, name)` find the tween.
    Tween& named(std::string name);
    /// Positions and paths are in the parent's space instead of the world's.
    Tween& local();
    /// The path starts at its first point (the object jumps there) instead of where it stands.
    Tween& fromFirstPoint();
    /// Runs on real time, also while the time scale is 0.
    Tween& ignoreTimeScale();
    /// Message sent when the delay has passed and the tween starts, with `arg`.
    Tween& onStart(std::string message, MessageArg arg = {});
    /// Message sent after every step with the current value: the number reached by axis and value
    /// tweens, the eased progress (0..1) by the others.
    Tween& onUpdate(std::string message);
    /// Message sent once the tween has reached its end, with `arg`.
    Tween& onComplete(std::string message, MessageArg arg = {});

    /// True until the tween has completed, was stopped or was dropped with its object.
    bool isRunning() const;
    /// Stops this tween where it is; no completion is sent.
    void stop();

private:
    explicit Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}
    static Tween start(std::shared_ptr<TweenState> state);

    std::shared_ptr<TweenState> m_state;
};

/// Stops every tween of the object (the object only, not its children); no completion is sent.
void stopTweens(GameObject& object);
/// Stops the object's tweens that carry this name.
void stopTweens(GameObject& object, std::string_view name);
/// True while the object has a tween that has not ended (waiting for its delay counts).
bool isTweening(const GameObject& object);
/// True while the object has such a tween with this name.
bool isTweening(const GameObject& object, std::string_view name);
