#pragma once

#include "platform/core/Math.hpp"

#include <string>

/// Pixels of a sprite sheet that make one world unit (one map tile).
constexpr float PIXELS_PER_UNIT = 32;

/// A named picture: a rectangle of a sheet and the pivot it is placed by.
struct Sprite {
    std::string name;
    /// The sheet's picture, relative to the assets folder (e.g. "sprites/hero.png"), or the name of a
    /// picture made by code.
    std::string texture;
    /// Pixels of the sheet from its top-left.
    Rect rect;
    /// The point placed at the object's position, normalised: (0, 0) the sprite's bottom-left, (1, 1)
    /// its top-right.
    Vec2 pivot{0.5f, 0.5f};
    /// True for the stand-in given when a name was not found: it draws the magenta checker.
    bool missing = false;

    /// Size in world units.
    Vec2 size() const { return {rect.width / PIXELS_PER_UNIT, rect.height / PIXELS_PER_UNIT}; }
};
