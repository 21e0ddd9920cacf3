/*
 * Builds keyframed clips and applies their tracks to a tree of game objects. The chained builder
 * methods pass through add(), which sorts the keys, while event() keeps the events sorted as they
 * arrive; the lookups and length() depend on that order. To apply a track, its path is resolved to
 * an object, the value at the given time is worked out from the neighbouring keys, and the type of
 * the keys selects how it is set.
 */
#include "platform/render/AnimationClip.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Tintable.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"

#include <algorithm>

namespace {
// Joins several lambdas into one visitor by inheriting every call operator, so std::visit picks
// the lambda that matches the list held.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

// Vec2 is blended one coordinate at a time; as a plain function it is preferred to the template
// below, which hands other types to lerp().
Vec2 mix(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
template <class T> T mix(const T& a, const T& b, float t) {
    return lerp(a, b, t);
}

/// Index of the last key at or before `time` (0 before the first).
template <class T> size_t keyAt(const std::vector<Keyframe<T>>& keys, float time) {
    // Finds the first key strictly later than `time`; the one before it is the answer. With keys
    // at 0, 0.3 and 1.2, time 0.5 finds index 2 and returns 1. Among keys with equal times the
    // last wins. An empty list also gives 0, so callers must check for that first.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe<T>& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

template <class T> T interpolated(const std::vector<Keyframe<T>>& keys, float time) {
    const size_t i = keyAt(keys, time);
    // Needs at least one key. This covers times before the first key, exactly on a key and after
    // the last. Past this line a.time < time < b.time, so the division below cannot be by zero.
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    const Keyframe<T>& a = keys[i];
    const Keyframe<T>& b = keys[i + 1];
    // From 420 at 0 s to 120 at 0.3 s, time 0.15 gives a fraction of 0.5 and the value 270.
    return mix(a.value, b.value, (time - a.time) / (b.time - a.time));
}

// An empty path never enters the loop and returns the root. A missing child sets `at` to null,
// which ends the search.
GameObject* findPath(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    size_t start = 0;
    while (at && start < path.size()) {
        // When no slash is left, find() gives npos and min() turns it into the path's end.
        // "Panel/Top" yields "Panel" from 0 to 5, then "Top" from 6 to 9.
        const size_t slash = std::min(path.find('/', start), path.size());
        Transform* child = at->transform().find(std::string_view(path).substr(start, slash - start));
        at = child ? &child->gameObject() : nullptr;
        start = slash + 1;
    }
    return at;
}

template <class T> float lastTime(const std::vector<Keyframe<T>>& keys) {
    // The last key is the latest only because add() sorted the list.
    return keys.empty() ? 0 : keys.back().time;
}

bool setSprite(GameObject& target, const Sprite* sprite) {
    // An object with both components has only its SpriteRenderer changed.
    if (auto* renderer = target.getComponent<SpriteRenderer>()) {
        renderer->setSprite(sprite);
        return true;
    }
    if (auto* image = target.getComponent<UIImage>()) {
        image->setSprite(sprite);
        return true;
    }
    return false;
}

// `change` receives each tintable's current tint, so it can keep part of it.
template <class Change> void tintAll(GameObject& target, Change change) {
    for (Tintable* tintable : target.getComponentsInChildren<Tintable>(true))
        tintable->setTint(change(tintable->tint()));
}
} // namespace

bool AnimationTrack::apply(GameObject& root, float time) const {
    GameObject* target = findPath(root, path);
    if (!target) return false;
    Transform& transform = target->transform();
    // The type of the keys decides the branch; `property` is consulted only for Vec3 keys, which
    // serve both scale and position. An empty list changes nothing and is not a failure in itself.
    return std::visit(Overloaded{
                          [&](const std::vector<Keyframe<Vec3>>& keys) {
                              if (keys.empty()) return true;
                              const Vec3 value = interpolated(keys, time);
                              if (property == Property::Scale)
                                  transform.setLocalScale(value);
                              else
                                  transform.setLocalPosition(value);
                              return true;
                          },
                          [&](const std::vector<Keyframe<Vec2>>& keys) {
                              auto* rect = target->getComponent<RectTransform>();
                              // A missing RectTransform is reported even when there are no keys.
                              if (rect && !keys.empty()) rect->setAnchoredPosition(interpolated(keys, time));
                              return rect != nullptr;
                          },
                          [&](const std::vector<Keyframe<float>>& keys) {
                              if (keys.empty()) return true;
                              const float alpha = interpolated(keys, time);
                              // Each tintable keeps its own colour and only its alpha is replaced,
                              // whereas the colour branch below replaces the whole tint.
                              tintAll(*target, [alpha](::Color c) { return c.withAlpha(alpha); });
                              return true;
                          },
                          [&](const std::vector<Keyframe<::Color>>& keys) {
                              if (keys.empty()) return true;
                              const ::Color color = interpolated(keys, time);
                              tintAll(*target, [color](::Color) { return color; });
                              return true;
                          },
                          [&](const std::vector<Keyframe<const ::Sprite*>>& keys) {
                              // Sprites cannot be blended, so the key at or before `time` is used
                              // as it is. The test for an empty list must come first, because
                              // keyAt() would return index 0.
                              return keys.empty() || setSprite(*target, keys[keyAt(keys, time)].value);
                          },
                      },
                      keys);
}

AnimationClip& AnimationClip::add(std::string path, AnimationTrack::Property property,
                                  AnimationTrack::Keys keys) {
    std::visit(
        [](auto& list) {
            // The stable sort keeps keys of equal time in the order given, which allows a jump:
            // with two keys at 0.5, values approach the first until 0.5 and start from the second
            // at that moment.
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        },
        keys);
    m_tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::localPosition(std::string path, std::vector<Keyframe<Vec3>> keys) {
    return add(std::move(path), AnimationTrack::Property::LocalPosition, std::move(keys));
}
AnimationClip& AnimationClip::anchoredPosition(std::string path, std::vector<Keyframe<Vec2>> keys) {
    return add(std::move(path), AnimationTrack::Property::AnchoredPosition, std::move(keys));
}
AnimationClip& AnimationClip::scale(std::string path, std::vector<Keyframe<Vec3>> keys) {
    return add(std::move(path), AnimationTrack::Property::Scale, std::move(keys));
}
AnimationClip& AnimationClip::alpha(std::string path, std::vector<Keyframe<float>> keys) {
    return add(std::move(path), AnimationTrack::Property::Alpha, std::move(keys));
}
AnimationClip& AnimationClip::color(std::string path, std::vector<Keyframe<Color>> keys) {
    return add(std::move(path), AnimationTrack::Property::Color, std::move(keys));
}
AnimationClip& AnimationClip::sprite(std::string path, std::vector<Keyframe<const Sprite*>> keys) {
    return add(std::move(path), AnimationTrack::Property::Sprite, std::move(keys));
}

AnimationClip& AnimationClip::event(float time, std::string message, MessageArg arg) {
    AnimationEvent e{time, std::move(message), std::move(arg)};
    // Inserting after events of the same time keeps them in the order they were added.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                               [](float t, const AnimationEvent& other) { return t < other.time; });
    m_events.insert(at, std::move(e));
    return *this;
}

float AnimationClip::length() const {
    // A positive length wins even over later keys: a clip of 1.2 s with a key at 2 s is still 1.2
    // s long. Without one, keys ending at 0.3 and 1.2 and an event at 1.5 give 1.5, and an empty
    // clip gives 0.
    if (m_length > 0) return m_length;
    float last = m_events.empty() ? 0 : m_events.back().time;
    for (const AnimationTrack& track : m_tracks)
        last = std::max(last, std::visit([](const auto& keys) { return lastTime(keys); }, track.keys));
    return last;
}
