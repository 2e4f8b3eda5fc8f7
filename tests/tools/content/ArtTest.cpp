/*
 * Tests that art sheets in XML become sprites that the game can load, and tests parameters and
 * page layout on their own. The `Art` tests share one path: `write` puts sheets into the folder,
 * `bakeArt` turns them into pages, faults are gathered by way of `report`, and the results are
 * read back through `Sprite` and `pixel`. Sheets must be written before the bake, and the bake
 * must come before a look at its sprites.
 */
#include "content/art/ArtBaker.h"
#include "content/art/PageLayout.h"
#include "content/art/Parameters.h"
#include "content/art/Picture.h"
#include "engine/assets/PageFile.h"
#include "engine/assets/Sprite.h"
#include "support/ExpectedErrors.h"
#include "tools/content/ContentFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace baking {
namespace {

class Art : public ContentFolder {
protected:
    /// 0xAARRGGBB at a fraction of the sprite's size from its top left, read from its page as a renderer would.
    static std::uint32_t pixel(std::string_view path, Vec2 at) {
        const Sprite sprite = Sprite::load(path);
        pagefile::Pixels page;
        pagefile::read(sprite.page().file, 0, page);
        // `at` is scaled within the sprite's part of the page, then to texels, and cut to whole
        // ones. A fraction below 0 reads what lies beside the sprite.
        const glm::ivec2 texel = (sprite.uv().min + at * sprite.uv().size()) * Vec2(page.width, page.height);
        return page.values.at(texel.y * page.width + texel.x);
    }
};

// Two sheets fill one atlas, and the second uses a palette and a symbol of the first, so names
// must resolve across sheets.
TEST_F(Art, SheetsBecomeSpritesThatTheGameFinds) {
    write("art/a/shapes.xml", R"xml(<art atlas="SP/Kit" ppu="50">
      <palette name="warm" ink="#f00"/>
      <symbol name="half" ink="#000"><rect width="{W/2}" height="{H}" fill="{ink}"/></symbol>
      <sprite name="sky" size="1080 1920"><rect width="{W}" height="{H}" fill="v(#00f 40%,#0f0 60%)"/></sprite>
    </art>)xml");
    write("art/b/more.xml", R"xml(<art atlas="SP/Kit">
      <sprite size="40 20" border="1 2 3 4" pivot="0.5 0">
        <use symbol="half"/>
        <variant name="red" palette="warm"/>
        <variant name="blue{n}" each="n: 1..2" ink="#00f"><use symbol="half" ink="#0f0" x="20" if="{n}>1"/></variant>
      </sprite>
      <alias name="same" atlas="Other" of="SP/Kit/red" ppu="10"/>
    </art>)xml");
    bakeArt(workshop, report);
    ASSERT_THAT(faults(), IsEmpty());

    EXPECT_EQ(pixel("SP/Kit/red", {0.25, 0.5}), 0xffff0000);
    EXPECT_EQ(pixel("SP/Kit/blue1", {0.25, 0.5}), 0xff0000ff);
    // The second half is drawn only if n > 1, at x = 20 of 40: blue1 stays empty on the right, and
    // blue2 is green there.
    EXPECT_EQ(pixel("SP/Kit/blue1", {0.75, 0.5}), 0);
    EXPECT_EQ(pixel("SP/Kit/blue2", {0.75, 0.5}), 0xff00ff00);
    // The gradient is plain blue up to 40% and plain green from 60%, so 0.1 and 0.9 avoid the
    // blend.
    EXPECT_EQ(pixel("SP/Kit/sky", {0.5, 0.1}), 0xff0000ff);
    EXPECT_EQ(pixel("SP/Kit/sky", {0.5, 0.9}), 0xff00ff00);
    EXPECT_EQ(pixel("SP/Kit/red", {-0.02, 0.5}), 0xffff0000) << "the edge is repeated into the gutter";

    const Sprite red = Sprite::find("SP/Kit", "red"), same = Sprite::load("Other/same"),
                 sky = Sprite::load("SP/Kit/sky");
    // An alias shares the texels, size, pivot and border of its target, but has a `ppu` of its
    // own.
    EXPECT_EQ(same.uv().min, red.uv().min);
    EXPECT_EQ(same.size(), Vec2(40, 20));
    EXPECT_EQ(same.pivot(), Vec2(0.5, 0));
    EXPECT_EQ(same.border().right, 3);
    EXPECT_EQ(same.pixelsPerUnit(), 10);
    EXPECT_EQ(sky.pixelsPerUnit(), 50);
    EXPECT_EQ(sky.size(), Vec2(1080, 1920));
    // The page is half as wide as the sprite's 1080, so `size` must come from the sheet and not
    // from the texels.
    EXPECT_EQ(sky.page().width, 540);
    EXPECT_TRUE(sky.opaque());
    EXPECT_FALSE(red.opaque());
    // These are red, blue1, blue2 and sky; the sprite that holds the variants has no name, and the
    // alias belongs to "Other".
    EXPECT_EQ(Sprite::inAtlas("SP/Kit").size(), 4);

    // Collects the error that `load` logs for a missing sprite, which would otherwise fail the
    // test. `find` minds case and `findResource` does not, and neither may log here.
    ExpectedErrors log;
    EXPECT_FALSE(Sprite::find("sp/kit/RED"));
    EXPECT_EQ(Sprite::findResource("sp/kit/RED"), red);
    EXPECT_THAT(log.errors, IsEmpty());
    EXPECT_FALSE(Sprite::load("SP/Kit/green"));
    EXPECT_EQ(log.errors.size(), 1);
    EXPECT_THROW(Sprite().size(), Error);
}

TEST_F(Art, FiltersReachBeyondTheShapeAndEachUseOfASymbolHasItsOwnIds) {
    write("art/a.xml", R"xml(<art atlas="a">
      <sprite name="ringed" size="100">
        <rect x="30" y="30" width="40" height="40" fill="#f00" filter="outline(#fff,6) shadow(20,0.1,#00f)"/>
      </sprite>
      <symbol name="bar">
        <clipPath id="c"><rect width="{w}" height="50"/></clipPath>
        <rect width="100" height="50" clip-path="url(#c)"/>
      </symbol>
      <sprite name="bars" size="100"><use symbol="bar" w="20"/><use symbol="bar" w="80" y="50"/></sprite>
    </art>)xml");
    bakeArt(workshop, report);
    ASSERT_THAT(faults(), IsEmpty());
    EXPECT_EQ(pixel("a/ringed", {0.5, 0.5}), 0xffff0000);
    // The square begins at 30 and its outline at 24, so 27 is white and 21 is empty. The shadow of
    // both, moved down by 20, reaches to 96 and covers 90.
    EXPECT_EQ(pixel("a/ringed", {0.5, 0.27}), 0xffffffff);
    EXPECT_EQ(pixel("a/ringed", {0.5, 0.21}), 0);
    EXPECT_EQ(pixel("a/ringed", {0.5, 0.9}), 0xff0000ff);
    // The clips are 20 and 80 wide, so x = 50 is outside the first and inside the second. If both
    // uses shared the id "c", one clip would serve both.
    EXPECT_EQ(pixel("a/bars", {0.5, 0.25}), 0);
    EXPECT_EQ(pixel("a/bars", {0.5, 0.75}), 0xff000000);
}

TEST_F(Art, EveryFaultIsReportedWithItsLineAndTheRestIsBaked) {
    write("art/a.xml", R"xml(<art atlas="a" size="10">
      <sprite name="good"/>
      <sprite name="good"/>
      <sprite name="parameter">
        <rect width="{wide}"/></sprite>
      <symbol name="self"><use symbol="self"/></symbol><sprite name="endless"><use symbol="self"/></sprite>
      <sprite name="colour"><rect fill="v(#12345,#fff)"/></sprite>
      <sprite name="filter"><rect filter="shadw(1)"/></sprite>
      <sprite name="border" border="6"/>
      <alias name="lost" of="nothing"/>
      <alias name="circle" of="circle"/>
      <sprite name="element"><rectangle/></sprite>
    </art>)xml");
    write("art/b.xml", "<art>\n<sprite>\n</art>");
    bakeArt(workshop, report);
    std::vector<std::string> places = faults();
    // Cuts "path:line: message" down to "path:line". A fault without ": " would make `erase`
    // throw.
    for (std::string& fault : places) fault.erase(fault.find(": "));
    EXPECT_THAT(places,
                UnorderedElementsAre("art/a.xml:3", "art/a.xml:5", "art/a.xml:6", "art/a.xml:7", "art/a.xml:8",
                                     "art/a.xml:9", "art/a.xml:10", "art/a.xml:11", "art/a.xml:12", "art/b.xml:3"));
    // The second "good" is a fault, yet the first is still baked.
    EXPECT_TRUE(Sprite::find("a/good"));
}

TEST_F(Art, OnlyWhatChangedIsBakedAgainAndAFailureIsNeverRemembered) {
    const auto sheet = [&](std::string_view fill) {
        write("art/a.xml", fmt::format(R"(<art atlas="a" size="8"><sprite name="still"/>
            <sprite name="edited"><rect width="8" height="8" fill="{}"/></sprite></art>)",
                                       fill));
    };
    int runs = 0;
    const auto bake = [&] {
        // Cleared before each bake, so that `faults` tells of the last one only.
        report = {};
        workshop.whenChanged("art", {"art"}, report, [&] { ++runs, bakeArt(workshop, report); });
    };
    sheet("#f00");
    bake();
    bake();
    EXPECT_EQ(runs, 1);

    sheet("#0");
    bake();
    bake();
    // The sheet did not change between these two bakes, and the report was cleared, so the fault
    // can only be here if the failed bake ran again.
    EXPECT_THAT(faults(), ElementsAre(StartsWith("art/a.xml:2:")));

    sheet("#00ff00");
    bake();
    EXPECT_EQ(pixel("a/edited", {0.5, 0.5}), 0xff00ff00);
    // Three results are kept: "still", and "edited" in red and in green. The failed colour left
    // none.
    EXPECT_EQ(files::under(workshop.cache / "sprites").size(), 3);
    EXPECT_EQ(files::under(workshop.baked / "pages").size(), 1);
}

TEST(ArtParameters, BracesHoldNamesOrArithmetic) {
    Parameters parameters;
    // "w" names "base" before that is set, so values must be worked out on filling: here w is 30.
    parameters.set("w", "{base*2}");
    parameters.set("base", "15");
    parameters.set("loop", "{loop}");
    // The second is 2 + 30 * 0.5 / -3 = -3. Angles are in degrees, results near zero print as "0"
    // without a sign, and floor(7.5) % 4 is 3.
    for (const auto& [text, filled] : {std::pair{"M{w} {w-10}z", "M30 20z"},
                                       {"{2+w*(1-.5)/-3}", "-3"},
                                       {"{10*sin(180)} {-cos(90)} {floor(w/4)%4}", "0 0 3"}})
        EXPECT_EQ(parameters.fill(text), filled);
    // In turn: an unknown name, a missing operand, an open parenthesis, division by zero, an open
    // brace, a value that names itself, and an unknown function.
    for (const char* bad : {"{h}", "{w+}", "{(w}", "{w/0}", "{w", "{loop}", "{tan(1)}"})
        EXPECT_THROW(parameters.fill(bad), Error) << bad;
}

TEST(ArtPages, EveryPictureIsPlacedOnceAndNoneOverlap) {
    std::vector<glm::ivec2> sizes = {{2046, 10}, {600, 600}};
    // Sizes run from 20 to 419 and are the same in each run: i = 11 gives a width of 20 + 407 %
    // 400 = 27.
    for (int i = 0; i < 150; ++i) sizes.emplace_back(20 + i * 37 % 400, 20 + i * 91 % 400);
    std::multiset<std::size_t> placed;
    for (const PageLayout& page : layOutPages(sizes)) {
        std::vector<Rect> taken;
        for (const auto& [picture, corner] : page.places) {
            // Corners are inclusive, hence the - 1: with a gutter of 1, a picture 20 wide at x = 1
            // takes 0 to 21.
            const Rect box{corner - page.gutter, corner + sizes[picture] + page.gutter - 1};
            const Rect whole{{0, 0}, page.size - 1};
            EXPECT_TRUE(whole.contains(box.min) && whole.contains(box.max));
            for (const Rect& other : taken) EXPECT_FALSE(box.overlaps(other));
            taken.push_back(box);
            placed.insert(picture);
        }
    }
    // A count of 0 would be a picture left out, and 2 one placed twice.
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(placed.count(i), 1);
}

}  // namespace
}  // namespace baking
