#include "content/art/ArtBaker.h"

#include <glib.h>

#include "content/art/Drawing.h"
#include "content/art/IconSet.h"
#include "content/art/PageLayout.h"
#include "content/art/Picture.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/assets/PageFile.h"

namespace fs = std::filesystem;

namespace baking {
namespace {

/// Raise it when the same SVG should give other pixels.
constexpr int rasteriserVersion = 1;

std::string withIconsEmbedded(const Drawing& drawing, IconSet& icons) {
    std::string svg = drawing.svg;
    for (const Drawing::Icon& icon : drawing.icons) {
        std::string png;
        try {
            png = files::read(icons.rendered(icon.name, icon.pixels));
        } catch (const Error& failure) {
            throw LocatedError(icon.origin, failure.what());
        }
        gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
        const std::string reference = icon.reference();
        svg.replace(svg.find(reference), reference.size(), fmt::format("\"data:image/png;base64,{}\"", encoded));
        g_free(encoded);
    }
    return svg;
}

class ArtBaker {
public:
    ArtBaker(const Workshop& workshop, ContentReport& report)
        : workshop_(workshop), report_(report), sheets_(workshop.source / "art", report), icons_(workshop) {}

    std::vector<BakedSprite> run() {
        renderSprites();
        layOut();
        renderPages();
        return writeIndex();
    }

private:
    /// The pixels of one recipe, and where they end up.
    struct Rendering {
        fs::path png;
        glm::ivec2 size, corner;
        std::size_t page = 0;
        bool opaque = false;
    };
    struct Page {
        PageLayout layout;
        std::vector<Rendering*> renderings;
        fs::path file;
    };

    void renderSprites() {
        const auto& recipes = sheets_.recipes();
        renderings_.resize(recipes.size());
        for (std::string& failure : inParallel(recipes.size(), [&](std::size_t i) {
                 if (!recipes[i].isAlias()) renderings_[i] = render(recipes[i]);
             }))
            if (!failure.empty()) report_.fault(std::move(failure));
    }

    Rendering render(const SpriteRecipe& recipe) {
        const Drawing drawing = draw(recipe, sheets_);
        const std::string key = cacheKey(fmt::format("{} {} {}", rasteriserVersion, IconSet::version, drawing.svg));
        const auto make = [&](const fs::path& file) {
            const std::string svg = withIconsEmbedded(drawing, icons_);
            try {
                const Picture large = Picture::fromSvg(svg, drawing.pixels * Drawing::supersampling);
                large.reduced(Drawing::supersampling).savePng(file);
            } catch (const Error& failure) {
                throw LocatedError(recipe.origin(), failure.what());
            }
        };
        return {workshop_.cached("sprites", key + ".png", make), drawing.pixels};
    }

    void layOut() {
        std::map<std::string, std::vector<Rendering*>> atlases;
        for (std::size_t i = 0; i < renderings_.size(); ++i)
            if (!renderings_[i].png.empty()) atlases[sheets_.recipes()[i].setting("atlas")].push_back(&renderings_[i]);

        for (const auto& [name, members] : atlases) {
            std::vector<glm::ivec2> sizes;
            for (const Rendering* member : members) sizes.push_back(member->size);
            for (const PageLayout& layout : layOutPages(sizes)) {
                Page& page = pages_.emplace_back(Page{layout});
                for (const PageLayout::Place& place : layout.places) {
                    Rendering* rendering = page.renderings.emplace_back(members[place.picture]);
                    rendering->corner = place.corner;
                    rendering->page = pages_.size() - 1;
                }
            }
        }
    }

    void renderPages() {
        for (const std::string& failure : inParallel(pages_.size(), [&](std::size_t i) { renderPage(pages_[i]); }))
            if (!failure.empty()) throw Error(failure);
    }

    void renderPage(Page& page) const {
        std::string contents = fmt::format("{}\n", pagefile::writerVersion);
        for (const Rendering* each : page.renderings)
            contents += fmt::format("{} {} {}\n", each->png.filename().string(), each->corner.x, each->corner.y);
        const std::string key = cacheKey(contents);

        page.file = workshop_.cached("pages", key + ".page", [&](const fs::path& file) {
            Picture picture(page.layout.size);
            for (const Rendering* each : page.renderings)
                picture.paste(Picture::fromPng(each->png), each->corner, page.layout.gutter);
            const glm::ivec2 size = picture.size();
            const std::uint32_t* pixels = &picture.at(0, 0);
            pagefile::write(file, {size.x, size.y, {pixels, pixels + size.x * size.y}});
        });
        const std::string opacity = files::read(workshop_.cached("pages", key + ".opaque", [&](const fs::path& file) {
            std::string flags;
            for (const Rendering* each : page.renderings) flags += Picture::fromPng(each->png).opaque() ? '1' : '0';
            files::write(file, flags);
        }));
        for (std::size_t i = 0; i < page.renderings.size(); ++i) page.renderings[i]->opaque = opacity.at(i) == '1';
    }

    std::vector<BakedSprite> writeIndex() {
        std::string index;
        std::set<fs::path> pageFiles;
        for (const Page& page : pages_) {
            index += fmt::format("page\tpages/{} {} {}\n", page.file.filename().string(), page.layout.size.x,
                                 page.layout.size.y);
            pageFiles.insert(page.file);
        }
        std::vector<BakedSprite> baked;
        for (const SpriteRecipe& recipe : sheets_.recipes()) {
            const Origin origin = recipe.origin();
            report_.attempt(origin.file, origin.line, [&] {
                const SpriteRecipe& drawn =
                    recipe.isAlias() ? sheets_.drawnRecipe(recipe.setting("of"), recipe) : recipe;
                const Rendering& rendering = renderings_[&drawn - sheets_.recipes().data()];
                if (rendering.png.empty()) return;
                Sprite::Data sprite;
                drawn.describe(sprite);
                recipe.describe(sprite);
                index += indexLine(sprite, rendering);
                baked.push_back({sprite.atlas, origin.file, {sprite.name, rendering.png}});
            });
        }
        workshop_.publish("pages", pageFiles);
        files::write(workshop_.baked / content::spriteIndex, index);
        return baked;
    }

    static std::string indexLine(const Sprite::Data& sprite, const Rendering& pixels) {
        const SpriteBorder& border = sprite.border;
        return fmt::format("sprite\t{}\t{}\t{} {} {} {} {} {:d} {} {} {} {} {} {} {} {} {}\n", sprite.atlas,
                           sprite.name, pixels.page, pixels.corner.x, pixels.corner.y, pixels.size.x, pixels.size.y,
                           pixels.opaque, sprite.size.x, sprite.size.y, sprite.pivot.x, sprite.pivot.y, border.left,
                           border.bottom, border.right, border.top, sprite.pixelsPerUnit);
    }

    const Workshop& workshop_;
    ContentReport& report_;
    const Sheets sheets_;
    IconSet icons_;
    /// One for each recipe; without a file for an alias or a faulty sprite.
    std::vector<Rendering> renderings_;
    std::vector<Page> pages_;
};

}  // namespace

std::vector<BakedSprite> bakeArt(const Workshop& workshop, ContentReport& report) {
    return ArtBaker(workshop, report).run();
}

}  // namespace baking
