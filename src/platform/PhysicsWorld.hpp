#pragma once

/// The 2-D physics world of the running engine (Box2D underneath).
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Advances the world by one fixed step of `seconds`.
    void step(float seconds);
    /// Sends the contact reports gathered by the last step to the behaviours.
    void deliverReports();
};
