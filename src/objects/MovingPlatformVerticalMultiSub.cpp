/*
 * Places itself by index, sinks at a fixed speed and jumps from the bottom to the top of the
 * column.
 */
#include "objects/MovingPlatformVerticalMultiSub.hpp"

#include "objects/MovingPlatformVerticalMultiMain.hpp"

#include "platform/core/GameObject.hpp"

void MovingPlatformVerticalMultiSub::Init() {
    const Vec3 at = transform().position();
    // Index 2 starts at 14 - 15.6 = -1.6.
    transform().setPosition({at.x, TopHeight - spacing * static_cast<float>(index), at.z});
}

void MovingPlatformVerticalMultiSub::startGoDown() {
    setVelocity({0, -SinkVelocity});
}

void MovingPlatformVerticalMultiSub::stepUpdate() {
    const Vec3 at = transform().position();
    if (at.y >= BottomHeight || !main || !main->last) return;
    transform().setPosition({at.x, main->last->transform().position().y + spacing, at.z});
    // The next platform to wrap measures from this one, so the order must be kept here.
    main->last = this;
}
