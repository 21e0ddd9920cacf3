#pragma once

#include "platform/core/Math.hpp"

#include <array>
#include <vector>

/// Plane geometry on point lists, used to turn collider outlines into shapes Box2D accepts.
namespace outline {

using Triangle = std::array<Vec2, 3>;

/// Drops points that are not finite or lie within `minDistance` of the point kept before them; for a
/// closed outline also the last points that come back within `minDistance` of the first.
std::vector<Vec2> clean(const std::vector<Vec2>& points, bool closed, float minDistance);
/// Area enclosed by a closed outline, positive when it runs counter-clockwise (y up).
float signedArea(const std::vector<Vec2>& loop);
/// Even-odd test: true when `p` lies inside the closed outline.
bool contains(const std::vector<Vec2>& loop, Vec2 p);
/// Splits a simple closed outline (either winding, no holes) into counter-clockwise triangles by ear
/// clipping. Slivers whose area is at most `minArea` are left out.
std::vector<Triangle> triangulate(std::vector<Vec2> loop, float minArea);

} // namespace outline
