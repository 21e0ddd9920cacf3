#pragma once

#include "platform/core/Behaviour.hpp"

class AudioSource;
class EnemyControllerBase;

/// Runs the fight around a boss: when it wakes, the level timer stops and the boss music starts; when
/// it dies, the music falls silent, the level-clear sound plays and, a few seconds later, the level
/// ends: with the next world's first level unlocked, or, for the final boss, as the end of the game.
class EnemyBossBase : public Behaviour {
public:
    /// Seconds per die frame of the dying boss.
    float dieAnimationSpeed = 0.15f;
    /// Seconds from the boss's death to the end of the level.
    float showFinishSceneWithDelay = 3;
    /// This boss ends the game.
    bool isFinalBoss = false;
    EnemyControllerBase* baseScript = nullptr;
    /// The death has been handled.
    bool started = false;
    /// The level end has been started.
    bool levelClearShowed = false;
    /// The fight has been started (timer stopped, music switched).
    bool TimerStop = false;
    /// The boss's own looping sound, if it has one (taken from its object when it starts).
    AudioSource* audioSource = nullptr;

    EnemyBossBase();

    void start() override;
    void update() override;
    /// Ends the level, once.
    void BossKilled();

private:
    void handleDeath();
    void startFight();
};
