/*
 * Looks up a numbered run of sprites once, then turns accumulated game time into an index into
 * that list on every update.
 */
#include "scenes/sandbox/SandboxFrameCycle.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Time.hpp"

SandboxFrameCycle::SandboxFrameCycle(const std::string& base, int count, float framesPerSecond)
    : m_framesPerSecond(framesPerSecond) {
    setFrames(base, count);
}

void SandboxFrameCycle::setFrames(const std::string& base, int count) {
    // The clock is left running when the frames change; the modulo in update keeps the index
    // within the new list.
    m_frames.clear();
    for (int i = 0; i < count; ++i)
        m_frames.push_back(SpriteAtlas::find(base + "_" + std::to_string(i)));
}

void SandboxFrameCycle::update() {
    auto* renderer = gameObject().getComponent<SpriteRenderer>();
    if (!renderer || m_frames.empty()) return;
    m_clock += Time::deltaTime();
    // At 8 frames a second and a clock of 0.9 s, 7.2 is cut to 7, and with four frames 7 % 4 shows
    // frame 3. The empty check above also keeps this from dividing by zero.
    const auto frame = static_cast<size_t>(m_clock * m_framesPerSecond) % m_frames.size();
    renderer->setSprite(m_frames[frame]);
}
