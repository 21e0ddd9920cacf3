#pragma once

#include "platform/core/Behaviour.hpp"

#include <vector>

class GameObject;
struct Sprite;

/// The game scene's loading panel: the picture of the current world and the loading caption.
class LoadingCanvas : public Behaviour {
public:
    /// Levels in one world; world picture n serves levels 20n + 1 to 20n + 20.
    static constexpr int LEVELS_PER_WORLD = 20;

    GameObject* background = nullptr;
    GameObject* text = nullptr;
    /// One picture per world, in order.
    std::vector<const Sprite*> backgrounds;

    void awake() override;

    /// Index into `backgrounds` for a level number counted from 1.
    static int worldIndex(int level);
};
