#include "platform/render/ParticleSystem.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/render/RenderView.hpp"
#include "platform/render/Renderer2D.hpp"
#include "platform/core/Time.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float GRAVITY = 9.81f;
constexpr float MIN_SPEED_FRACTION = 0.5f;

// Cheap repeatable jitter in [0, 1): bursts look alike from run to run and draw nothing from the game's
// random sequence, so effects never change what the game does.
float jitter(unsigned n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    return static_cast<float>(n & 0xffffffu) / static_cast<float>(0x1000000u);
}
} // namespace

void ParticleSystem::emit(int count) {
    const Vec2 origin = transform().position().xy();
    const double now = Time::time();
    const float step = count > 0 ? 2 * 3.14159265f / static_cast<float>(count) : 0;
    for (int i = 0; i < count; ++i) {
        const unsigned n = m_emitted++;
        const float angle = step * (static_cast<float>(i) + jitter(2 * n) - 0.5f);
        const float speed = m_speed * (MIN_SPEED_FRACTION + (1 - MIN_SPEED_FRACTION) * jitter(2 * n + 1));
        const PortableMath::SinCos way = PortableMath::sinCos(angle);
        m_particles.push_back({origin, Vec2{way.cos, way.sin} * speed, now});
    }
}

Vec2 ParticleSystem::positionAt(const Particle& p, float age) const {
    // Closed form of constant acceleration: with m_gravity at 1, a particle is 4.905 units below
    // its straight path after one second.
    return p.origin + p.velocity * age + Vec2{0, -0.5f * GRAVITY * m_gravity * age * age};
}

bool ParticleSystem::isAlive() const {
    const double now = Time::time();
    return std::any_of(m_particles.begin(), m_particles.end(),
                       [&](const Particle& p) { return now - p.born < m_lifetime; });
}

void ParticleSystem::dropDead(double now) {
    std::erase_if(m_particles, [&](const Particle& p) { return now - p.born >= m_lifetime; });
}

Rect ParticleSystem::worldBounds(const RenderView&) const {
    const double now = Time::time();
    bool any = false;
    Vec2 lo, hi;
    for (const Particle& p : m_particles) {
        const float age = static_cast<float>(now - p.born);
        if (age >= m_lifetime) continue;
        const Vec2 at = positionAt(p, age);
        // The first living particle sets both corners, so the unset lo and hi never widen the box
        // toward the origin.
        lo = any ? Vec2{std::min(lo.x, at.x), std::min(lo.y, at.y)} : at;
        hi = any ? Vec2{std::max(hi.x, at.x), std::max(hi.y, at.y)} : at;
        any = true;
    }
    if (!any) return {};
    const float half = m_size / 2;
    return {lo.x - half, lo.y - half, hi.x - lo.x + m_size, hi.y - lo.y + m_size};
}

void ParticleSystem::draw(const RenderView& view) {
    const double now = Time::time();
    // Must come before the loop: it keeps the fade below from going negative, and with a lifetime
    // of 0 it empties the list before the division.
    dropDead(now);
    Renderer2D& renderer = *view.renderer();
    const float side = m_size * PIXELS_PER_UNIT;
    for (const Particle& p : m_particles) {
        const float age = static_cast<float>(now - p.born);
        const Vec2 centre = view.toPixels(positionAt(p, age));
        // Fades in a straight line: at age 0.5 of a lifetime of 2, alpha is 0.75 of the colour's
        // own.
        const float alpha = m_color.a * (1 - age / m_lifetime);
        renderer.fillRect({centre.x - side / 2, centre.y - side / 2, side, side}, m_color.withAlpha(alpha));
    }
}
