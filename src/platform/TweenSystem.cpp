/*
 * Provides empty bodies: advancing time or dropping an object changes nothing.
 */
#include "platform/TweenSystem.hpp"

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;
void TweenSystem::advance(float, float) {}
void TweenSystem::dropObject(const GameObject&) {}
