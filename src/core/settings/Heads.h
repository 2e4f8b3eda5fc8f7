#pragma once

#include "engine/assets/Sprite.h"

constexpr int headPictureCount = 15;

/// The avatar of that number; the first for a number that has none.
Sprite headPicture(int head);
