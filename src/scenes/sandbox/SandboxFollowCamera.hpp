#pragma once

#include "platform/core/Behaviour.hpp"

/// Keeps the camera over a target's x within the sandbox map, and scrolls the two background layers
/// under it: the far one at a tenth of the level's speed, the near one at half of it.
class SandboxFollowCamera : public Behaviour {
public:
    SandboxFollowCamera(GameObject& target, GameObject& farLayer, GameObject& nearLayer)
        : m_target(&target), m_far(&farLayer), m_near(&nearLayer) {}

    void lateUpdate() override;

private:
    GameObject* m_target;
    GameObject* m_far;
    GameObject* m_near;
};
