#pragma once

#include <vector>

#include "engine/render/TileGrid.h"

namespace tiles {

/// Rectangles of whole rows of changed tiles, each as tall as the rows below it allow. Showing each costs a call into
/// the window system, so those that lie near one another are shown as the box around them, as long as that adds less
/// than a call costs, and always until only a few are left.
void findChangedAreas(const std::vector<bool>& changed, const Grid& grid, Vec2 size, std::vector<Rect>& areas,
                      float& spread);

}  // namespace tiles
