/*
 * Draws sprites from their recipes, lays them out on pages atlas by atlas and writes the index
 * that tells where each one lies. The steps run in a fixed order: pictures first, since the layout
 * needs their sizes, then the pages, then the index. They share one list of renderings, in the
 * order of the recipes, into which the pages point and where each step fills in more. Pictures and
 * pages come from the cache when nothing that goes into them has changed. A faulty sprite is
 * reported and left out, whereas a page that fails ends the bake.
 */
#include "content/art/ArtBaker.h"

#include <glib.h>

#include <array>
#include <cmath>
#include <sstream>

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
/// Raise it when the parts of sprites that can paint are found otherwise.
constexpr int reachVersion = 1;

/// Of each level of a page, the part of a picture's rectangle on it at which a texture filtered between its four
/// nearest texels, clamped at the page's edges, can give anything but clear: the picture's own pixels and, at the
/// smaller levels, what its neighbours bleed into it. `corner` and `size` are in pixels of the whole page; each reach
/// is in steps of the picture from its bottom left, x0 y0 x1 y1, and empty if it paints nothing.
std::array<glm::ivec4, pagefile::levelCount> reachesOf(const std::array<pagefile::Pixels, pagefile::levelCount>& levels,
                                                       glm::ivec2 corner, glm::ivec2 size) {
    const glm::vec2 whole(levels[0].width, levels[0].height);
    // As fractions of the page, the same edges serve at each level. A picture 32 pixels wide at 64
    // on a page of 256 runs from 0.25 to 0.375.
    const glm::vec2 low = glm::vec2(corner) / whole, high = glm::vec2(corner + size) / whole;
    std::array<glm::ivec4, pagefile::levelCount> reaches;
    for (int level = 0; level < pagefile::levelCount; ++level) {
        const pagefile::Pixels& pixels = levels[level];
        const glm::ivec2 extent(pixels.width, pixels.height);
        // A texel is sampled from half a texel before it to a texel and a half after it, in page coordinates.
        const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(low * glm::vec2(extent) - 1.5f)), 0),
                         to = glm::min(glm::ivec2(glm::ceil(high * glm::vec2(extent) + 0.5f)), extent - 1);
        // Starts as an empty box that the first painted texel replaces; last stays at -1 if there
        // is none. For the picture above, on a level 64 texels wide, columns 14 to 25 are
        // searched, though the picture covers only 16 to 23.
        glm::ivec2 first = extent, last(-1);
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x)
                if (pixels.values[std::size_t(y) * pixels.width + x] != 0) {
                    first = glm::min(first, glm::ivec2(x, y));
                    last = glm::max(last, glm::ivec2(x, y));
                }
        if (last.x < 0) {
            // The low corner lies beyond the high one, which marks the reach as empty.
            reaches[level] = {content::reachSteps, content::reachSteps, 0, 0};
            continue;
        }
        // With a quarter of a texel to spare for the rounding of coordinates.
        const glm::vec2 texel = 1.f / glm::vec2(extent);
        // If columns 18 to 21 of that level are painted, the reach runs from 17.25 to 22.75.
        // Measured along the picture, which starts at 16 and is 8 texels wide, that is 0.156 to
        // 0.844.
        glm::vec2 reachLow = (glm::vec2(first) - 0.75f) * texel, reachHigh = (glm::vec2(last) + 1.75f) * texel;
        for (int axis = 0; axis < 2; ++axis) {
            // Clamping repeats a texel at the page's edge outwards without end, so its paint is
            // taken to reach the picture's own edge.
            if (first[axis] == 0) reachLow[axis] = low[axis];
            if (last[axis] == extent[axis] - 1) reachHigh[axis] = high[axis];
        }
        // Cut to the picture, then rounded outwards below, so that rounding never makes a reach
        // too small. The vertical turn swaps the ends: 0.25 to 0.5 from the top becomes 0.5 to
        // 0.75 from the bottom.
        const glm::vec2 fromLow = glm::clamp((reachLow - low) / (high - low), 0.f, 1.f),
                        fromHigh = glm::clamp((reachHigh - low) / (high - low), 0.f, 1.f);
        // Rows run down the page, and up the sprite.
        reaches[level] = {
            int(std::floor(fromLow.x * content::reachSteps)), int(std::floor((1 - fromHigh.y) * content::reachSteps)),
            int(std::ceil(fromHigh.x * content::reachSteps)), int(std::ceil((1 - fromLow.y) * content::reachSteps))};
    }
    return reaches;
}

std::string withIconsEmbedded(const Drawing& drawing, IconSet& icons) {
    std::string svg = drawing.svg;
    for (const Drawing::Icon& icon : drawing.icons) {
        std::string png;
        try {
            png = files::read(icons.rendered(icon.name, icon.pixels));
        } catch (const Error& failure) {
            // Gives the error the place where the icon was asked for, which the icon set does not
            // know.
            throw LocatedError(icon.origin, failure.what());
        }
        gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
        const std::string reference = icon.reference();
        // Puts the picture itself where the reference stood, so the SVG needs no other file when
        // it is drawn. Only the first place found is replaced, so a reference that occurs twice
        // takes two entries in the list.
        svg.replace(svg.find(reference), reference.size(), fmt::format("\"data:image/png;base64,{}\"", encoded));
        g_free(encoded);
    }
    return svg;
}

// Meant for a single run, since the pages are only ever added to. It keeps references to the
// workshop and the report, which must outlive it.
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
        // Rendering a sprite sets the file and the size, layOut sets the corner and the page, and
        // renderPage sets the rest. An empty path means that there is nothing to lay out.
        fs::path png;
        glm::ivec2 size, corner;
        std::size_t page = 0;
        bool opaque = false;
        std::array<glm::ivec4, pagefile::levelCount> reaches;
    };
    struct Page {
        PageLayout layout;
        // These point into renderings_, which must not change its size once the layout has begun.
        std::vector<Rendering*> renderings;
        fs::path file;
    };

    void renderSprites() {
        const auto& recipes = sheets_.recipes();
        // Sized before the threads start, so each call writes only its own element. An alias or a
        // failed recipe leaves that element with an empty path.
        renderings_.resize(recipes.size());
        for (std::string& failure : inParallel(recipes.size(), [&](std::size_t i) {
                 if (!recipes[i].isAlias()) renderings_[i] = render(recipes[i]);
             }))
            if (!failure.empty()) report_.fault(std::move(failure));
    }

    Rendering render(const SpriteRecipe& recipe) {
        const Drawing drawing = draw(recipe, sheets_);
        // The SVG holds icons only as references, so the version of the icon set stands in for
        // their pixels. Recipes that give the same drawing share one file.
        const std::string key = cacheKey(fmt::format("{} {} {}", rasteriserVersion, IconSet::version, drawing.svg));
        const auto make = [&](const fs::path& file) {
            // Stands before the try block, so that an icon's error keeps its own place and is not
            // moved to the recipe's.
            const std::string svg = withIconsEmbedded(drawing, icons_);
            try {
                // Drawn larger by the supersampling factor and then reduced, which smooths the
                // edges.
                const Picture large = Picture::fromSvg(svg, drawing.pixels * Drawing::supersampling);
                large.reduced(Drawing::supersampling).savePng(file);
            } catch (const Error& failure) {
                throw LocatedError(recipe.origin(), failure.what());
            }
        };
        return {workshop_.cached("sprites", key + ".png", make), drawing.pixels};
    }

    void layOut() {
        // Sorted by name, so the pages come in the same order on each run. Aliases and failed
        // sprites have no file and take no room.
        std::map<std::string, std::vector<Rendering*>> atlases;
        for (std::size_t i = 0; i < renderings_.size(); ++i)
            if (!renderings_[i].png.empty()) atlases[sheets_.recipes()[i].setting("atlas")].push_back(&renderings_[i]);

        for (const auto& [name, members] : atlases) {
            std::vector<glm::ivec2> sizes;
            for (const Rendering* member : members) sizes.push_back(member->size);
            for (const PageLayout& layout : layOutPages(sizes)) {
                // Adding a page may move the earlier ones, so this reference holds only until the
                // next round.
                Page& page = pages_.emplace_back(Page{layout});
                for (const PageLayout::Place& place : layout.places) {
                    Rendering* rendering = page.renderings.emplace_back(members[place.picture]);
                    rendering->corner = place.corner;
                    // Kept as a number, which is also what the index gives for the sprite's page.
                    rendering->page = pages_.size() - 1;
                }
            }
        }
    }

    void renderPages() {
        // A rendering lies on one page only, so pages can be made in parallel without two threads
        // writing to the same rendering.
        for (const std::string& failure : inParallel(pages_.size(), [&](std::size_t i) { renderPage(pages_[i]); }))
            if (!failure.empty()) throw Error(failure);
    }

    void renderPage(Page& page) const {
        std::string contents = fmt::format("{}\n", pagefile::writerVersion);
        // The file names are digests of the drawings, so a changed picture, corner or writer
        // version leads to a new key.
        for (const Rendering* each : page.renderings)
            contents += fmt::format("{} {} {}\n", each->png.filename().string(), each->corner.x, each->corner.y);
        const std::string key = cacheKey(contents);

        page.file = workshop_.cached("pages", key + ".page", [&](const fs::path& file) {
            Picture picture(page.layout.size);
            for (const Rendering* each : page.renderings)
                picture.paste(Picture::fromPng(each->png), each->corner, page.layout.gutter);
            const glm::ivec2 size = picture.size();
            // Takes the whole picture as one run of pixels, row after row, beginning at its first.
            const std::uint32_t* pixels = &picture.at(0, 0);
            pagefile::write(file, {size.x, size.y, {pixels, pixels + size.x * size.y}});
        });
        const std::string opacity = files::read(workshop_.cached("pages", key + ".opaque", [&](const fs::path& file) {
            std::string flags;
            // One character for each rendering in the order of the page, read back by position
            // below. For three pictures of which only the second is opaque, the file holds 010.
            for (const Rendering* each : page.renderings) flags += Picture::fromPng(each->png).opaque() ? '1' : '0';
            files::write(file, flags);
        }));
        for (std::size_t i = 0; i < page.renderings.size(); ++i) page.renderings[i]->opaque = opacity.at(i) == '1';
        // Kept in a file of its own with its own version, so that a new way of finding the reaches
        // leaves the page and its key as they are.
        const std::string reached = files::read(
            workshop_.cached("pages", fmt::format("{}-{}.reach", key, reachVersion), [&](const fs::path& file) {
                // Read from the finished page, because its smaller levels show what neighbouring
                // pictures bleed into each other.
                std::array<pagefile::Pixels, pagefile::levelCount> levels;
                for (int level = 0; level < pagefile::levelCount; ++level)
                    pagefile::read(page.file, level, levels[level]);
                std::string lines;
                for (const Rendering* each : page.renderings)
                    for (const glm::ivec4& reach : reachesOf(levels, each->corner, each->size))
                        lines += fmt::format("{} {} {} {}\n", reach.x, reach.y, reach.z, reach.w);
                files::write(file, lines);
            }));
        std::istringstream reaches(reached);
        // Must go through renderings and levels in the same order as the writing above. A file
        // that is too short or holds something other than numbers stops the bake.
        for (Rendering* each : page.renderings)
            for (glm::ivec4& reach : each->reaches)
                if (!(reaches >> reach.x >> reach.y >> reach.z >> reach.w)) fail("{} is damaged", page.file.string());
    }

    std::vector<BakedSprite> writeIndex() {
        std::string index;
        std::set<fs::path> pageFiles;
        for (const Page& page : pages_) {
            // Page lines come first and in order, so page number 0 in a sprite's line means the
            // first of them.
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
                // The distance from the start of the list gives the recipe's number, and so its
                // rendering. This holds only while drawn refers to an element of that very list
                // and not to a copy.
                const Rendering& rendering = renderings_[&drawn - sheets_.recipes().data()];
                // The fault behind a missing picture was reported when it was rendered, so the
                // sprite is left out without another one.
                if (rendering.png.empty()) return;
                Sprite::Data sprite;
                drawn.describe(sprite);
                // Comes second, so that what an alias sets for itself prevails over the recipe
                // that it borrows its picture from.
                recipe.describe(sprite);
                index += indexLine(sprite, rendering);
                baked.push_back({sprite.atlas, origin.file, {sprite.name, rendering.png}});
            });
        }
        // The pages are put in place before the index that names them. Pages of earlier bakes that
        // are no longer used go away here.
        workshop_.publish("pages", pageFiles);
        files::write(workshop_.baked / content::spriteIndex, index);
        return baked;
    }

    static std::string indexLine(const Sprite::Data& sprite, const Rendering& pixels) {
        const SpriteBorder& border = sprite.border;
        // Tabs part the kind, the atlas and the name, and blanks the numbers after them; the album
        // in the packer relies on those first three cells. The opaque flag is written as 0 or 1.
        std::string line = fmt::format(
            "sprite\t{}\t{}\t{} {} {} {} {} {:d} {} {} {} {} {} {} {} {} {}", sprite.atlas, sprite.name, pixels.page,
            pixels.corner.x, pixels.corner.y, pixels.size.x, pixels.size.y, pixels.opaque, sprite.size.x, sprite.size.y,
            sprite.pivot.x, sprite.pivot.y, border.left, border.bottom, border.right, border.top, sprite.pixelsPerUnit);
        // Adds four numbers for each level of the page, from the largest level down.
        for (const glm::ivec4& reach : pixels.reaches)
            line += fmt::format(" {} {} {} {}", reach.x, reach.y, reach.z, reach.w);
        return line + '\n';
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

// The pictures in the result point at files in the cache, not at the published pages.
std::vector<BakedSprite> bakeArt(const Workshop& workshop, ContentReport& report) {
    return ArtBaker(workshop, report).run();
}

}  // namespace baking
