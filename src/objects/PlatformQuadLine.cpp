#include "objects/PlatformQuadLine.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/LineRenderer.hpp"

void PlatformQuadLine::start() {
    line = gameObject().getComponent<LineRenderer>();
    // Behind the platforms and the hub.
    if (line) line->setSortingOrder(-1);
}

void PlatformQuadLine::update() {
    if (Time::timeScale() == 0 || !line || !platform || !parent) return;
    line->setPositions({platform->transform().drawnPosition(), parent->transform().drawnPosition()});
}
