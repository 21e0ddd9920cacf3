#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

class Collider2D;
class GameObject;
class Rigidbody2D;

/// What every moving platform shares: it waits until the camera comes near, then its kind moves it
/// by its kinematic body's velocity. A hero standing on it (his feet in its top trigger or on its
/// plank) rides along by its x change in every physics step; a walking hero moves by his own speed
/// only. A standing hero who jumps off keeps its horizontal speed through the air.
class MovingPlatformBase : public Behaviour {
public:
    bool collidesWithPlayer = false;
    Rigidbody2D* playerRigid = nullptr;
    GameObject* player = nullptr;
    Rigidbody2D* rigid = nullptr;
    bool goUp = true;
    bool goRight = true;
    float lastXPos = 0;
    bool firstChange = true;
    bool started = false;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    /// The kind's own rule, every physics step (the runtime's per-frame `update` is another hook).
    virtual void stepUpdate() {}
    /// Once before the first frame, after the base has found its parts.
    virtual void Init() {}
    /// Once, when the camera first comes near.
    virtual void StartMovement() {}

    bool Started() const { return started; }
    void setStarted() { started = true; }
    void ChangeVerticalVelocity();
    void ChangeHorizontalVelocity();
    void setPlayerVelocity(Vec2 vel);

protected:
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Distance along x between the platform and the main camera.
    float distanceToCamera() const;

private:
    void handOverTakeOffSpeed();

    /// The feet meet both the top trigger and the solid plank under it, each reported on its own:
    /// they have left the platform when they have left both.
    int m_feetOverlaps = 0;
};
