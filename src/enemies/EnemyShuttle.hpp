#pragma once

#include <string>

class EnemyControllerBase;
class GameObject;

/// The up-and-down cycle that the shuttling kinds share (bee, fireball, spider, sea bomb, flying fish):
/// linear tweens of the object's world y between a low and a high end. A plain helper owned by the
/// kind behaviour: the kind keeps `moveUp` and `moveDown` in its named-callback table and calls `rise`
/// and `fall` from them, with the wait it needs before each leg. A leg's completion is a message to the
/// tweened object, so it reaches the kind's next operation; stopping the object's tweens (the base does
/// on death or rest) ends the chain.
///
///     shuttle.lowY = initY;
///     shuttle.highY = initY + moveDistance;
///     callable("moveUp", [this] { shuttle.rise(gameObject(), delayInit); });
///     callable("moveDown", [this] { shuttle.fall(gameObject()); });
struct EnemyShuttle {
    /// World y of the low end.
    float lowY = 0;
    /// World y of the high end.
    float highY = 0;
    /// Seconds the rise takes, wait not included.
    float riseSeconds = 1;
    /// Seconds the fall takes, wait not included.
    float fallSeconds = 1;
    /// Message sent to the object when the rise has ended.
    std::string afterRise = "moveDown";
    /// Message sent to the object when the fall has ended ("reset" for the flying fish).
    std::string afterFall = "moveUp";

    /// Tweens `object`'s y to `highY` in `riseSeconds`, starting after `wait` game seconds.
    void rise(GameObject& object, float wait = 0) const;
    /// Tweens `object`'s y to `lowY` in `fallSeconds`, starting after `wait` game seconds.
    void fall(GameObject& object, float wait = 0) const;

    /// True once: on the first call that finds `base` started while the kind's `started` is still
    /// false, which it then sets. The kind calls it every frame outside a pause and makes its first
    /// `moveUp` when it returns true.
    static bool beginsNow(const EnemyControllerBase& base, bool& started);
};
