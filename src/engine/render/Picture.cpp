#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <memory>

Sprite pictureFromBytes(std::string_view bytes, const std::filesystem::path& cacheFile) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (!picture || IMG_SavePNG(picture.get(), cacheFile.c_str()) != 0) return nullptr;
    const Sprite sprite = Sprite::forTexture(cacheFile.stem(), picture->w, picture->h, {{0, 0}, {1, 1}}, false);
    // The page was made for this sprite alone, and has not been drawn yet.
    const_cast<SpritePage&>(sprite.page()).file = cacheFile;
    return sprite;
}
