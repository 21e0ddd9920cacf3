#pragma once

#include "platform/render/Renderable.hpp"

#include <vector>

/// Bursts of small square particles (a shot bursting): each flies out from where the object was at
/// the burst, in an even spread of directions, falls with gravity and fades out over its lifetime.
/// Particles live in the world (they do not follow the object) and age with game time, so they freeze
/// while the time scale is 0.
class ParticleSystem : public Renderable {
public:
    /// Particles of one burst (10 by default).
    int burstCount() const { return m_burstCount; }
    void setBurstCount(int count) { m_burstCount = count; }
    /// Launch speed in world units per second (3 by default); each particle gets 50 to 100 % of it.
    float speed() const { return m_speed; }
    void setSpeed(float unitsPerSecond) { m_speed = unitsPerSecond; }
    /// Seconds a particle lives (0.5 by default).
    float lifetime() const { return m_lifetime; }
    void setLifetime(float seconds) { m_lifetime = seconds; }
    /// Colour at birth; the alpha falls to 0 by the end of the life.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    /// Multiple of the world's gravity (9.81 units/s² downward) pulling the particles (1 by default).
    float gravity() const { return m_gravity; }
    void setGravity(float scale) { m_gravity = scale; }
    /// Side of a particle in world units (0.125 by default).
    float size() const { return m_size; }
    void setSize(float units) { m_size = units; }

    /// Emits one burst of `burstCount` particles at the object's position now.
    void play() { emit(m_burstCount); }
    /// Emits `count` particles at the object's position now.
    void emit(int count);
    /// Removes every particle at once.
    void clear() { m_particles.clear(); }
    /// True while any particle lives.
    bool isAlive() const;

    Rect worldBounds(const RenderView& view) const override;
    void draw(const RenderView& view) override;
    std::string_view textureKey() const override { return "#solid"; }

private:
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        double born;
    };
    Vec2 positionAt(const Particle& p, float age) const;
    void dropDead(double now);

    int m_burstCount = 10;
    float m_speed = 3;
    float m_lifetime = 0.5f;
    Color m_color = Color::white();
    float m_gravity = 1;
    float m_size = 0.125f;
    std::vector<Particle> m_particles;
    unsigned m_emitted = 0;
};
