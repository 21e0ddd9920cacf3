#pragma once

#include "ObjectsWorld.hpp"

#include "objects/MovingPlatformBase.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Random.hpp"

#include <functional>
#include <utility>

namespace objectstest {

/// Half the height of a platform's plank: the hero stands this far above its middle.
inline constexpr float PLATFORM_HALF_HEIGHT = 0.375f;

/// The objects' world with a fixed random sequence, frames of any length, and the hero standing on
/// a platform.
struct PlatformsWorld : ObjectsWorld {
    PlatformsWorld() { Random::seed(1); }

    /// The object of `prefab` at `at`, after its first frame.
    GameObject& make(std::string_view prefab, Vec3 at) {
        GameObject* object = Templates::instantiate(prefab, at);
        frames(1);
        return *object;
    }
    /// Runs frames of `frameSeconds` for about `seconds` of game time, calling `check` after each.
    void runAt(float frameSeconds, float seconds, const std::function<void()>& check = {}) {
        for (int i = 0; i < static_cast<int>(seconds / frameSeconds + 0.5f); ++i) {
            engine.runFrame(frameSeconds);
            if (check) check();
        }
    }
    /// Runs frames of `frameSeconds` until `done` holds, at most `limit` seconds; true when it did.
    bool runUntilAt(float frameSeconds, const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit / frameSeconds) && !done(); ++i)
            engine.runFrame(frameSeconds);
        return done();
    }
    /// The hero with his feet on the top of a new platform of `prefab` at `at`. The hero comes first,
    /// as the level places him, so that the platform finds him when it starts.
    std::pair<PlayerController*, GameObject*> heroOn(std::string_view prefab, Vec3 at) {
        GameObject* hero = Templates::instantiate("playerPrefab", {at.x, at.y + PLATFORM_HALF_HEIGHT, 0});
        GameObject* platform = Templates::instantiate(prefab, at);
        frames(1);
        player = hero->getComponent<PlayerController>();
        return {player, platform};
    }
    static float top(const GameObject& platform) {
        return platform.transform().position().y + PLATFORM_HALF_HEIGHT;
    }
};

} // namespace objectstest
