#pragma once

#include <vector>

struct Sprite;

/// One colour variant of one of the hero's frame sets: its sprites in frame order.
class ArraySprite2D {
public:
    std::vector<const Sprite*> array;
};

/// A frame set: the colour variants of one look, indexed by the hero's `playerColor` (0 normal,
/// 1 power level 3).
using FrameSet = std::vector<ArraySprite2D>;
