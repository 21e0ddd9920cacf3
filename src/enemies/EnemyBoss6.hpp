#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <memory>
#include <vector>

class AudioClip;
class EnemyControllerBase;

/// The swooping boss: once awake it dives back and forth along one curve, 21.875 units wide and
/// 10.9375 deep, 2 s a swoop after 4 s of hovering at each end, turning to face its way each time.
class EnemyBoss6 : public Behaviour {
public:
    /// The swoops have been started.
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    /// The swoop to the left from the start position and the way back, nine points each.
    std::vector<Vec3> path1;
    std::vector<Vec3> path2;
    /// The swoop sound.
    std::shared_ptr<const AudioClip> clip;

    EnemyBoss6();

    void start() override;
    void update() override;
    void moveLeft();
    void moveRight();
    void PlaySound();

private:
    void swoop(const std::vector<Vec3>& path, const char* next);
};
