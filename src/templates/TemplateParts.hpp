#pragma once

#include "platform/core/Math.hpp"

#include <string>
#include <string_view>
#include <vector>

class BoxCollider2D;
class GameObject;
class SpriteRenderer;
struct Sprite;

// Pieces that the object templates are built from.

/// The atlas sprites `prefix_0` ... `prefix_<count - 1>`.
std::vector<const Sprite*> spriteFrames(std::string_view prefix, int count);
/// A sprite renderer showing the atlas sprite `sprite` on `object`, drawn in `sortingLayer`.
SpriteRenderer& addSprite(GameObject& object, std::string_view sprite, std::string sortingLayer,
                          int sortingOrder = 0);
/// A child of `parent` at `localPosition` showing `sprite`.
GameObject& addSpriteChild(GameObject& parent, std::string name, Vec3 localPosition, std::string_view sprite,
                           std::string sortingLayer, int sortingOrder = 0);
/// Cycles the sprite renderer of `object` through `frames`, `secondsPerFrame` each, without end.
void addSpriteLoop(GameObject& object, std::vector<const Sprite*> frames, float secondsPerFrame);
/// A box collider of `size` centred at `offset`.
BoxCollider2D& addBox(GameObject& object, Vec2 size, Vec2 offset = {}, bool trigger = false);
/// A child of `parent` at `localPosition`, tagged "Physics" on the ground layer, with a solid box of
/// `size`: what the hero and the enemies stand on.
GameObject& addSolidChild(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size);
/// A child of `parent` at `localPosition` with a trigger box of `size`.
GameObject& addTriggerChild(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size);
