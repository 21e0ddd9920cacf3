#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>
#include <vector>

class SpriteRenderer;
struct Sprite;

/// Shows a list of sprites one after the other on the object's sprite renderer.
class SandboxFrameCycle : public Behaviour {
public:
    /// Frames named `<base>_0` … `<base>_<count − 1>`, `framesPerSecond` of them a second.
    SandboxFrameCycle(const std::string& base, int count, float framesPerSecond);

    void setFrames(const std::string& base, int count);
    void update() override;

private:
    std::vector<const Sprite*> m_frames;
    float m_framesPerSecond;
    float m_clock = 0;
};
