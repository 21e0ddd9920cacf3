#pragma once

#include "platform/core/Behaviour.hpp"

#include <memory>

class AudioClip;
class SpriteRenderer;

/// A cannon ball: fired to the left at a steady speed, it spins as it flies and is removed as soon as
/// it is no longer seen on screen.
class EnemyCannonBall : public Behaviour {
public:
    bool started = false;
    /// Its launch sound, heard when it is fired near the view.
    std::shared_ptr<const AudioClip> audioClip;

    void start() override;
    void update() override;

private:
    const SpriteRenderer* m_render = nullptr;
};
