#pragma once

#include "objects/MovingPlatformBase.hpp"

class MovingPlatformVerticalMultiMain;

/// One platform of the sinking column, `index` places from its top.
class MovingPlatformVerticalMultiSub : public MovingPlatformBase {
public:
    /// The world height of the column's top platform at the start.
    static constexpr float TopHeight = 14;
    /// Below this height a platform has left the column at the bottom.
    static constexpr float BottomHeight = -14;
    /// The speed at which the column sinks.
    static constexpr float SinkVelocity = 6;

    GameObject* mainPar = nullptr;
    MovingPlatformVerticalMultiMain* main = nullptr;
    int index = 0;
    float spacing = 7.8f;

    void Init() override;
    void stepUpdate() override;
    void startGoDown();
};
