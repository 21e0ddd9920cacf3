#pragma once

#include "enemies/EnemyShuttle.hpp"

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;
class GameObject;
class SpriteRenderer;

/// Climbs its thread up to the top quarter of the view and lets itself down again, `time` seconds each
/// way, resting `delay` seconds at the bottom. It climbs only with more than one life; the first time it
/// has one or none it lets go of its web and drops.
class EnemySpider : public Behaviour {
public:
    float delay = 3;
    /// The thread it hangs on (carries `EnemySpiderWeb`, which clears this as it goes).
    GameObject* spiderWeb = nullptr;
    /// Seconds per climb or descent; drawn from 2 to 3 at start.
    float time = 2;
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    float initY = 0;
    float moveTo = 0;
    SpriteRenderer* render = nullptr;
    float delayInit = 0;
    bool disabledWeb = false;

    EnemySpider();

    void start() override;
    void update() override;

private:
    void moveUp();
    void dropOffThread();

    EnemyShuttle shuttle;
};
