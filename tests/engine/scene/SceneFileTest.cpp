/*
 * Builds small scenes from XML text and checks the objects that come out. live() turns the text
 * into objects, and Probe and Needy supply fields to bind, so a test reads the result back from
 * them. The template test also needs a folder of files, which it writes first and removes once the
 * objects exist.
 */
#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Probe.h"
#include "engine/scene/SceneFile.h"
#include "support/ExpectedErrors.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Needy : public Component {
public:
    Ref<Probe> target;
    Sprite picture;
};

COMPONENT(Needy) {
    FIELD(target);
    FIELD(picture);
}

namespace {

Ref<Object> live(std::string_view xml) {
    return instantiate(scenefile::fromText("Test", xml));
}

TEST(SceneFile, ReportsEveryFaultWithFileAndLine) {
    ExpectedErrors expected;
    scenefile::fromText("Bad.xml", R"(<scene>
        <object name="a"
                sise="10"/>
        <Needy name="b"/>
        <Needy name="c" target="../d" picture="nowhere/nothing"/>
        <Probe name="d" onPing="Probe.Subtract"/>
    </scene>)");
    // A fifth error would fail this too, so target="../d", which names an object further down, has
    // to bind without complaint.
    EXPECT_THAT(expected.errors, UnorderedElementsAre(AllOf(HasSubstr("Bad.xml:3:"), HasSubstr("sise")),
                                                      AllOf(HasSubstr("Bad.xml:4:"), HasSubstr("unbound")),
                                                      AllOf(HasSubstr("Bad.xml:5:"), HasSubstr("nowhere/nothing")),
                                                      AllOf(HasSubstr("Bad.xml:6:"), HasSubstr("Subtract"))));
}

TEST(SceneFile, IdsBindToTheNearestHolderAndCopiesRemapThem) {
    const Ref<Object> rows = live(R"(
        <template><Probe others="#target"/>
          <repeat value="5, 6"><Needy name="Row{n}"><Probe name="Cell" id="target" number="{value*2+i}"/></Needy></repeat>
        </template>)");
    // Row2 has value 6 and i 1, as i counts from 0 while n counts from 1: 6*2+1 = 13.
    EXPECT_EQ(rows->at<Needy>("Row2")->target->number, 13);
    EXPECT_EQ(rows->get<Probe>()->others.size(), 2);

    const Ref<Object> copy = instantiate(rows->at("Row1"), rows);
    EXPECT_EQ(copy->name, "Row1(Clone)");
    EXPECT_EQ(copy->siblingIndex(), 2);
    // The copy's field points at the copy's own Cell, not at the one in Row1.
    EXPECT_EQ(copy->get<Needy>()->target, copy->at<Probe>("Cell"));
}

TEST(SceneFile, TemplatesTakeParametersAndOverrides) {
    const std::filesystem::path folder = files::temporaryBeside(std::filesystem::temp_directory_path() / "orchard");
    files::write(folder / "templates/kit/All.xml", R"(<templates>
        <template name="Box" params="count=1; badge=" size="100 40">
          <Probe number="{count}" tint="#f00"/><Probe name="Inner" anchor="right"/><object name="Badge" if="{badge}"/>
        </template></templates>)");
    content::setSourceDir(folder);
    // The delimiter is needed because Add(4)" contains the two characters that would end a plain
    // raw string.
    const Ref<Object> made = live(R"xml(<template>
        <use template="KIT/box" name="a" count="3" size="200 40">
          <Probe tint="#00f"/><at path="Inner" pos="-10 0"><Probe onPing="..:Probe.Add(4)"/></at>
        </use>
        <use template="kit/Box" badge="1"/></template>)xml");
    std::filesystem::remove_all(folder);

    made->at<Probe>("a/Inner")->onPing.invoke();
    // The parameter gives 3, and the ping from Inner adds 4 to its parent.
    EXPECT_EQ(made->at<Probe>("a")->number, 7);
    EXPECT_EQ(made->at<Probe>("a")->tint, Color::hex(0x0000ff));
    // The right edge of a box 200 wide is at 100, less 10 from pos. The template's own width of
    // 100 would give 40.
    EXPECT_EQ(made->at("a/Inner")->position(), Vec3(90, 0, 0));
    EXPECT_FALSE(made->find("a/Badge"));
    EXPECT_TRUE(made->find("Box/Badge"));
}

}  // namespace
