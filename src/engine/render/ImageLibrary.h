#pragma once

#include <SDL_image.h>

#include "engine/base/SharedLibrary.h"

/// Reads the pictures that come from servers, and writes screenshots.
struct ImageLibrary {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    LIBRARY_FUNCTION(IMG_Load_RW);
    LIBRARY_FUNCTION(IMG_SavePNG);
};

const ImageLibrary& imageLibrary();
