#pragma once

#include <memory>

/// The 2-D physics world of the running engine (Box2D underneath; one world unit is one metre).
/// Game code reaches it through `Physics2D`, `Rigidbody2D` and the colliders; the engine calls `step`
/// and then `deliverReports` once per fixed step, after every behaviour's `fixedUpdate`.
/// Game code never runs inside Box2D's step or its callbacks (reports are gathered during the step and
/// delivered after it), so every change to bodies and colliders is applied at once.
class PhysicsWorld {
public:
    class Impl;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Advances the world by one fixed step of `seconds`: bodies whose transforms game code moved are
    /// placed there first, dynamic and kinematic bodies write their pose back afterwards, and the
    /// contact and trigger reports of the step are gathered.
    void step(float seconds);
    /// Sends the reports of the last step to the behaviours, ordered by the creation order of the
    /// colliders involved. A report about a collider that an earlier handler disabled, deactivated or
    /// destroyed is dropped. Handlers may change anything, bodies and colliders included.
    void deliverReports();
    /// Draws every moving (dynamic or kinematic) body where it was at `fraction` (0 to 1) of the way
    /// through its last step, so that motion looks even although frames and steps do not line up. A
    /// body that game code has placed since, or that was put during the step farther than a step can
    /// carry it, is drawn where it is. Changes only the drawing (`Transform::setDrawnOffset`).
    void showDrawnMotion(float fraction);

    /// Internal state shared by bodies, colliders and queries; not for game code.
    Impl& impl() { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};
