#pragma once

#include "engine/base/Math.h"

/// The screen as the game sees it: design pixels, origin at the bottom left, whatever the size of the window.
///
/// It is 1080×1920 at 9:16. A narrower shape stays 1080 wide and grows taller; a wider one stays 1920 high and grows
/// wider. The shape is chosen at launch; resizing the window afterwards only scales the picture.
namespace screen {

constexpr float referenceWidth = 1080, referenceHeight = 1920;

Vec2 size();
inline int width() {
    return static_cast<int>(size().x);
}
inline int height() {
    return static_cast<int>(size().y);
}

/// Takes the shape of a display of that many pixels, kept between 9:22 and 3:4.
void setShape(int pixelWidth, int pixelHeight);

/// The largest centred part of a surface that has the screen's shape, in whole pixels.
Rect fitInto(int pixelWidth, int pixelHeight);

}  // namespace screen
