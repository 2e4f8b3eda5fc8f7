/*
 * Reads single pixels from a captured RGBA picture and writes the whole of it as a PNG without its
 * alpha.
 */
#include "engine/render/ImageLibrary.h"
#include "engine/render/Renderer.h"

unsigned Screenshot::at(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) fail("({}, {}) is outside a {}x{} picture", x, y, width, height);
    const std::uint8_t* pixel = &bytes[(y * width + x) * 4];
    // Packed as 0xRRGGBB, so pure red is 0xFF0000; the fourth byte is left out.
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

void Screenshot::savePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> rgb(width * height * 3);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, bytes.data(), width * 4, SDL_PIXELFORMAT_RGB24, rgb.data(),
                      width * 3);
    // The surface borrows the pixels instead of copying them, so `rgb` has to outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
    const bool saved = surface && imageLibrary().IMG_SavePNG(surface, file.c_str()) == 0;
    // Freed before the failure is raised, so that neither outcome leaks it; a null surface is
    // accepted.
    SDL_FreeSurface(surface);
    if (!saved) fail("cannot write {}: {}", file.string(), SDL_GetError());
}
