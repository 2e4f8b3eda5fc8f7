#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/Sprite.h"

/// A sprite of a PNG or JPEG that came while the game runs; it is drawn from `cacheFile`, which this writes.
/// None if the bytes are no picture or the file cannot be written.
Sprite pictureFromBytes(std::string_view bytes, const std::filesystem::path& cacheFile);
