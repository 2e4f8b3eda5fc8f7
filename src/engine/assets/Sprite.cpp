/*
 * Looks sprites up in an index that is read on first use and kept for the rest of the process.
 * `Catalogue` parses the index into deques, whose elements stay in place as more are added at the
 * end; its maps and the `Sprite` handles are plain pointers into them. `catalogue()` keeps one for
 * each baked folder, and a reset only forgets which is current, so handles from before it stay
 * valid. Pictures made at run time join the deques but not the maps, so no search finds them.
 */
#include "engine/assets/Sprite.h"

#include <deque>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"

namespace {

/// The index that the baker wrote. Handles point into it, so nothing is ever removed.
struct Catalogue {
    std::deque<SpritePage> pages;
    std::deque<Sprite::Data> sprites;
    std::unordered_map<std::string, const Sprite::Data*> byPath, byFoldedPath;
    std::map<std::string, std::vector<const Sprite::Data*>, std::less<>> atlases;

    Catalogue() {
        std::istringstream index(content::readIndex(content::spriteIndex));
        // `std::ws` skips the line break that the numbers of the last record left behind. At the
        // end of the text `getline` then fails, which ends the loop.
        for (std::string kind; std::getline(index >> std::ws, kind, '\t');) {
            if (kind == "page")
                readPage(index);
            else
                readSprite(index);
            if (!index) fail("{} is damaged: bake the content again", content::spriteIndex);
        }
    }

    // The id is the page's place in `pages`. The index names a sprite's page by that number, so a
    // page must come before its sprites.
    SpritePage& addPage() { return pages.emplace_back(SpritePage{.id = static_cast<int>(pages.size())}); }

    void readPage(std::istream& index) {
        SpritePage& page = addPage();
        index >> page.file >> page.width >> page.height;
        page.file = content::bakedDir() / page.file;
    }

    void readSprite(std::istream& index) {
        Sprite::Data& sprite = sprites.emplace_back();
        std::getline(index, sprite.atlas, '\t');
        std::getline(index, sprite.name, '\t');
        SpriteBorder& border = sprite.border;
        std::size_t page = 0;
        Vec2 corner, extent;
        index >> page >> corner.x >> corner.y >> extent.x >> extent.y >> sprite.opaque >> sprite.size.x >>
            sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >> border.left >> border.bottom >> border.right >>
            border.top >> sprite.pixelsPerUnit;
        for (Rect& reach : sprite.reach) {
            glm::ivec4 steps;
            index >> steps.x >> steps.y >> steps.z >> steps.w;
            reach = {Vec2(steps.x, steps.y) / float(content::reachSteps),
                     Vec2(steps.z, steps.w) / float(content::reachSteps)};
        }
        sprite.page = &pages.at(page);
        const Vec2 pageSize(sprite.page->width, sprite.page->height);
        // In fractions of the page: a corner at (256, 0) with an extent of (128, 64) on a page of
        // 1024 by 512 gives (0.25, 0) to (0.375, 0.125).
        sprite.uv = {corner / pageSize, (corner + extent) / pageSize};

        const std::string path = sprite.atlas + '/' + sprite.name;
        // `emplace` keeps what is there, so of two sprites with the same path, or for the folded
        // map the same but for letter case, the one earlier in the index wins. The atlas lists
        // both.
        byPath.emplace(path, &sprite);
        byFoldedPath.emplace(content::foldCase(path), &sprite);
        atlases[sprite.atlas].push_back(&sprite);
    }
};

/// The catalogue of the baked folder in use, once a reset has let it change.
Catalogue* current = nullptr;
const statics::Reset forgetCurrent(statics::Order::Engine, [] { current = nullptr; });

Catalogue& catalogue() {
    // Never destroyed: statics of the game hold sprites until the process ends. One for each folder read.
    static std::map<std::filesystem::path, Catalogue*> read;
    if (!current) {
        // Null for a folder not read yet. It stays null if the constructor throws, so the next
        // call tries again.
        Catalogue*& known = read[content::bakedDir()];
        if (!known) known = new Catalogue;
        current = known;
    }
    return *current;
}

const Sprite::Data* lookUp(const std::unordered_map<std::string, const Sprite::Data*>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

Sprite reportIfMissing(Sprite sprite, std::string_view path) {
    if (!sprite) logs::error("there is no sprite \"{}\"", path);
    return sprite;
}

}  // namespace

Sprite Sprite::load(std::string_view path) {
    return reportIfMissing(find(path), path);
}

Sprite Sprite::find(std::string_view path) {
    return Sprite(lookUp(catalogue().byPath, std::string(path)));
}

Sprite Sprite::find(std::string_view atlas, std::string_view name) {
    return find(fmt::format("{}/{}", atlas, name));
}

Sprite Sprite::loadResource(std::string_view path) {
    return reportIfMissing(findResource(path), path);
}

Sprite Sprite::findResource(std::string_view path) {
    // The exact path goes first, so that two sprites whose paths differ only in letter case can
    // each be reached.
    const Sprite exact = find(path);
    return exact ? exact : Sprite(lookUp(catalogue().byFoldedPath, content::foldCase(path)));
}

List<Sprite> Sprite::inAtlas(std::string_view atlas) {
    List<Sprite> sprites;
    if (const auto found = catalogue().atlases.find(atlas); found != catalogue().atlases.end())
        for (const Data* data : found->second) sprites.add(Sprite(data));
    return sprites;
}

List<std::string> Sprite::atlasNames() {
    List<std::string> names;
    // The map is sorted, so the names come in order.
    for (const auto& [name, sprites] : catalogue().atlases) names.add(name);
    return names;
}

Sprite Sprite::forTexture(std::string name, int width, int height, Rect uv, bool opaque) {
    // Each call adds a page and a sprite that are never freed. The atlas stays empty, so `path()`
    // gives the name alone.
    SpritePage& page = catalogue().addPage();
    page.width = width;
    page.height = height;
    return Sprite(&catalogue().sprites.emplace_back(
        Data{.name = std::move(name), .size = Vec2(width, height), .page = &page, .uv = uv, .opaque = opaque}));
}

const std::string& Sprite::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

std::string Sprite::path() const {
    return data_ && !data_->atlas.empty() ? data_->atlas + '/' + data_->name : name();
}

void parseField(Sprite& out, std::string_view text) {
    out = text.empty() ? Sprite() : Sprite::findResource(text);
    if (!out && !text.empty()) fail("there is no sprite \"{}\"", text);
}
