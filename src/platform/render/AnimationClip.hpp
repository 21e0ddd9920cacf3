#pragma once

#include "platform/core/Math.hpp"
#include "platform/core/Message.hpp"

#include <string>
#include <variant>
#include <vector>

class GameObject;
struct Sprite;

/// A value of a track at a time (seconds from the clip's start).
template <class T> struct Keyframe {
    float time = 0;
    T value{};
};

/// One property of one object changed by keyframes. Numbers, positions and colours are interpolated
/// linearly between keys; sprites change at their keys. Before the first key the first value holds,
/// after the last the last.
struct AnimationTrack {
    enum class Property {
        LocalPosition,    ///< the Transform's local position (Vec3 keys)
        AnchoredPosition, ///< a UI element's anchored position (Vec2 keys)
        Scale,            ///< the Transform's local scale (Vec3 keys)
        Alpha,            ///< alpha of every `Tintable` of the object and its children (float keys)
        Color,            ///< colour of every `Tintable` of the object and its children (Color keys)
        Sprite,           ///< the sprite of the object's sprite renderer or UI image (sprite keys)
    };
    using Keys =
        std::variant<std::vector<Keyframe<Vec3>>, std::vector<Keyframe<Vec2>>, std::vector<Keyframe<float>>,
                     std::vector<Keyframe<::Color>>, std::vector<Keyframe<const ::Sprite*>>>;

    /// The object changed: "" the animator's own, "Top" a child, "Panel/Top" a grandchild.
    std::string path;
    Property property = Property::LocalPosition;
    /// Sorted by time.
    Keys keys;

    /// Sets the property of the object at `path` under `root` to its value at `time`. Returns false
    /// when that object, or the component the property lives on, is missing.
    bool apply(GameObject& root, float time) const;
};

/// A message sent to the animated object (`GameObject::sendMessage`) when playback passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string message;
    MessageArg arg;
};

/// Keyframed tracks and timed events, built by chained calls that read like the animation:
///
///     AnimationClip(1.2f)
///         .anchoredPosition("Top", {{0, {0, 420}}, {0.3f, {0, 120}}})
///         .alpha("", {{0.9f, 1}, {1.2f, 0}})
///         .event(1.2f, "hide");
class AnimationClip {
public:
    /// A clip `length` seconds long (0 or less: as long as its last key or event), looping or not.
    explicit AnimationClip(float length = 0, bool loop = false) : m_length(length), m_loop(loop) {}

    AnimationClip& localPosition(std::string path, std::vector<Keyframe<Vec3>> keys);
    AnimationClip& anchoredPosition(std::string path, std::vector<Keyframe<Vec2>> keys);
    AnimationClip& scale(std::string path, std::vector<Keyframe<Vec3>> keys);
    AnimationClip& alpha(std::string path, std::vector<Keyframe<float>> keys);
    AnimationClip& color(std::string path, std::vector<Keyframe<Color>> keys);
    AnimationClip& sprite(std::string path, std::vector<Keyframe<const Sprite*>> keys);
    /// Sends `message` with `arg` to the animated object when playback passes `time`; an event at
    /// the clip's length fires once at its end (and at the end of every loop).
    AnimationClip& event(float time, std::string message, MessageArg arg = {});

    /// Seconds one run of the clip takes.
    float length() const;
    /// Whether the clip starts over at its end.
    bool loops() const { return m_loop; }
    const std::vector<AnimationTrack>& tracks() const { return m_tracks; }
    /// Sorted by time.
    const std::vector<AnimationEvent>& events() const { return m_events; }

private:
    AnimationClip& add(std::string path, AnimationTrack::Property property, AnimationTrack::Keys keys);

    float m_length;
    bool m_loop;
    std::vector<AnimationTrack> m_tracks;
    std::vector<AnimationEvent> m_events;
};
