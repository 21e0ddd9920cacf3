#pragma once

class GameObject;

/// Advances every running tween once a frame; owned by the engine.
class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();

    /// Advances tweens by the frame's scaled time (or real time for tweens that ask for it).
    void advance(float scaledSeconds, float realSeconds);
    /// Drops every tween of an object that is being removed (no completion is sent).
    void dropObject(const GameObject& object);
};
