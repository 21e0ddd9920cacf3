#pragma once

#include "platform/tween/CatmullRomPath.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Message.hpp"
#include "platform/tween/Tween.hpp"

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

class GameObject;
class Tintable;

/// A message a tween sends to its object; an empty name sends nothing.
struct TweenMessage {
    std::string name;
    MessageArg arg;
};

/// What a tween changes. Start values are read when the tween starts.
struct AxisTarget {
    int axis; ///< 0 x, 1 y, 2 z
    float to;
    float from = 0;
};
struct PositionTarget {
    Vec3 to;
    Vec3 from;
};
struct PathTarget {
    std::vector<Vec3> points;
    CatmullRomPath curve;
};
struct TintTarget {
    Color to;
    bool alphaOnly;
    std::unordered_map<const Tintable*, Color> from; ///< start colour of each component reached
};
struct ValueTarget {
    float from;
    float to;
};
using TweenTarget = std::variant<AxisTarget, PositionTarget, PathTarget, TintTarget, ValueTarget>;

/// One tween: its object, what it changes, its options and how far it has come. Shared between the
/// `Tween` handle that game code holds and the `TweenSystem` that runs it.
struct TweenState {
    GameObject* object;
    TweenTarget target;
    float duration;
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    LoopType loop = LoopType::none;
    std::string name;
    bool local = false;
    bool fromFirstPoint = false;
    bool realTime = false;
    TweenMessage onStart, onUpdate, onComplete;

    unsigned long long createdFrame = 0; ///< the tween takes its first step in a later frame
    double elapsed = 0;                  ///< seconds run, delay included
    bool started = false;
    bool finished = false; ///< completed, stopped or dropped

    /// Reads the start values from the object.
    void begin();
    /// Writes the value at eased progress `eased`; returns the value the update message carries.
    float apply(float eased);
};
