/*
 * Builds each leg as one tween whose completion message asks for the next, so the cycle needs no
 * timer, and changed ends or durations count from the next leg.
 */
#include "enemies/EnemyShuttle.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/tween/Tween.hpp"

void EnemyShuttle::rise(GameObject& object, float wait) const {
    Tween::moveY(object, highY, riseSeconds).ease(Ease::linear).delay(wait).onComplete(afterRise);
}

void EnemyShuttle::fall(GameObject& object, float wait) const {
    Tween::moveY(object, lowY, fallSeconds).ease(Ease::linear).delay(wait).onComplete(afterFall);
}

bool EnemyShuttle::beginsNow(const EnemyControllerBase& base, bool& started) {
    if (started || !base.started) return false;
    started = true;
    return true;
}
