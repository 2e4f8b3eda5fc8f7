#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

/// Cutting a frame's shapes to a rectangle of the surface, keeping their texture coordinates and colours.
namespace clipping {

/// An upright rectangle given as its six points, the first and third at opposite corners.
void addRectangle(std::span<const DrawList::Point> quad, const Rect& area, std::vector<DrawList::Point>& out);
/// A triangle, as the triangles of the polygon that lies within `area`.
void addTriangle(std::span<const DrawList::Point> triangle, const Rect& area, std::vector<DrawList::Point>& out);

}  // namespace clipping
