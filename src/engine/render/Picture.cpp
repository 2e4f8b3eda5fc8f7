/*
 * Decodes the bytes, converts them to premultiplied 32-bit pixels, writes those as a page file and
 * makes a sprite whose page points to it. The sprite is made last, so a failed decoding or write
 * leaves none behind.
 */
#include "engine/render/Picture.h"

#include <memory>

#include "engine/assets/PageFile.h"
#include "engine/base/Log.h"
#include "engine/render/ImageLibrary.h"

Sprite pictureFromBytes(std::string_view bytes, const std::filesystem::path& cacheFile) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    // The 1 makes the loader close the stream, even if decoding fails.
    const Surface decoded(
        imageLibrary().IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
        SDL_FreeSurface);
    const Surface picture(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), format, 0) : nullptr, SDL_FreeSurface);
    if (!picture) return nullptr;

    pagefile::Pixels pixels{picture->w, picture->h, std::vector<std::uint32_t>(picture->w * picture->h)};
    // The two row lengths differ in kind: a surface may pad its rows, while the page's are packed
    // at 4 bytes a pixel.
    SDL_PremultiplyAlpha(picture->w, picture->h, format, picture->pixels, picture->pitch, format, pixels.values.data(),
                         picture->w * 4);
    try {
        pagefile::write(cacheFile, std::move(pixels));
    } catch (const std::exception& failure) {
        logs::warn("{}", failure.what());
        return nullptr;
    }
    const Sprite sprite = Sprite::forTexture(cacheFile.stem(), picture->w, picture->h, {{0, 0}, {1, 1}}, false);
    // The page was made for this sprite alone, and has not been drawn yet.
    const_cast<SpritePage&>(sprite.page()).file = cacheFile;
    return sprite;
}
