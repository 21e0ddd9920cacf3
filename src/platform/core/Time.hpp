#pragma once

/// The game clock of the running engine. All values are in seconds.
class Time {
public:
    /// Scaled time of the current frame; inside `fixedUpdate` it reads the fixed step.
    static float deltaTime();
    /// Real time the current frame took, whatever the time scale.
    static float unscaledDeltaTime();
    /// The physics step: 0.02 s.
    static float fixedDeltaTime();
    /// 1 while the game runs, 0 while it is frozen; physics steps, game-time waits, named callbacks
    /// and tweens halt at 0, frame updates still run.
    static float timeScale();
    static void setTimeScale(float scale);
    /// A factor of its own under the time scale (1 by default): at 0.7 the whole game runs at 70 %
    /// (physics steps, game-time waits, named callbacks and tweens), whatever the time scale is set to.
    static float gameSpeed();
    static void setGameSpeed(float speed);
    /// Scaled game time since start-up.
    static double time();
    /// Real time since start-up (advances by the fixed frame time in headless runs).
    static double realtimeSinceStartup();
    /// Frames run since start-up.
    static unsigned long long frameCount();
};
