/*
 * Commands for looking at the game rather than playing it: they print the object tree, save a
 * picture, load a scene, put a template on a stage of its own, and hide or force objects. Each is
 * a function that the table at the end ties to its words. Those that change what is seen step the
 * game before they return, so that a `tree` or `shot` after them finds the change.
 */
#include "drive/Command.h"
#include "drive/Paths.h"
#include "drive/Targets.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scenes.h"

namespace {

/// What `show` puts a template in. One with a rectangle goes on the canvas, any other into the world.
constexpr const char* stage = R"(<scene>
    <Camera name="Camera" pos="0 0 -10" background="#5f9fd0"/>
    <Canvas name="Canvas"/>
</scene>)";

// Goes depth first. An inactive object ends its branch, since nothing below it can be active in
// the tree.
void printTree(Driver& game, const Object& object, int depth) {
    if (!object.activeInTree()) return;
    const Vec2 position = targets::screenPosition(object);
    // The indent is two spaces a level: an object `Play` at depth 2 gives four spaces and then
    // `Play (320 90)`.
    std::string line =
        fmt::format("{:{}}{} ({} {})", "", depth * 2, object.name, roundToInt(position.x), roundToInt(position.y));
    // Line breaks are written out as \n, so that each object keeps to one line.
    if (const auto text = targets::textOf(object)) line += fmt::format(" \"{}\"", replace(*text, "\n", "\\n"));
    game.print(line);
    for (const Ref<Object>& child : object.children()) printTree(game, *child, depth + 1);
}

void tree(Driver& game, const Arguments& arguments) {
    // A path prints that object and what is below it; without one, the root itself is left out and
    // its children start at depth 0.
    if (arguments.size() > 0) return printTree(game, *game.find(arguments.rest()), 0);
    game.launch();
    for (const Ref<Object>& top : scenes::root().children()) printTree(game, *top, 0);
}

void shot(Driver& game, const Arguments& arguments) {
    game.shot(arguments.rest());
}

void scene(Driver& game, const Arguments& arguments) {
    scenes::load(arguments.rest());
    game.step(2);
}

/// The template with the words of the form name=value as its parameters.
Ref<Object> templateWith(const std::string& path, const List<std::string>& words) {
    std::string parameters;
    // Quotes go around what follows the first equals sign: `text=Hi` becomes `text="Hi"`. Words
    // without one, such as the place and the scale, are passed over.
    for (const std::string& word : words)
        if (contains(word, "=")) parameters += fmt::format(" {}\"", std::string(word).insert(word.find('=') + 1, "\""));
    if (parameters.empty()) return findTemplate(path);
    return scenefile::fromText(split(path, '/').last(), fmt::format("<template template=\"{}\"{}/>", path, parameters));
}

void show(Driver& game, const Arguments& arguments) {
    // Looked up before the stage is loaded, so a wrong name leaves the current scene as it was.
    const Ref<Object> original = templateWith(arguments.word(0), arguments.words());
    if (!original) fail("there is no such template");
    // Without a place, or from another scene, a fresh stage replaces what is there.
    const bool joinsOthers = arguments.isNumber(1) && scenes::current() == "Stage";
    if (!joinsOthers) {
        scenes::loadText("Stage", stage);
        game.step();
    }
    // A root without a rectangle still goes on the canvas if its first child has one.
    const bool onCanvas = original->hasRect() || (original->childCount() > 0 && original->child(0)->hasRect());
    const Ref<Object> canvas = scenes::root().at("Canvas");
    const Ref<Object> copy = instantiate(original, onCanvas ? canvas : nullptr);
    copy->name = original->name;
    // The canvas turns the place into a world position, for templates outside it too.
    if (arguments.isNumber(1)) copy->setPosition(canvas->toWorld({arguments.number(1), arguments.number(2), 0}));
    // Multiplies the template's own scale: 2 on a scale of 0.5 gives 1.
    if (arguments.isNumber(3)) copy->setLocalScale(copy->localScale() * arguments.number(3));
    copy->setActive(true);
    game.step();
}

void activate(Driver& game, const Arguments& arguments) {
    game.launch();
    // Searches hidden objects too, then climbs to the root, because one inactive ancestor is
    // enough to keep the object hidden.
    for (Ref<Object> object = paths::one(arguments.rest(), paths::Among::All); object; object = object->parent())
        object->setActive(true);
    game.step();
}

void deactivate(Driver& game, const Arguments& arguments) {
    game.find(arguments.rest())->setActive(false);
    game.step();
}

const DriverCommand commands[] = {
    {"tree [PATH]", "prints the active objects, their places on the screen and their texts", tree},
    {"shot FILE.png", "saves a screenshot", shot},
    {"scene NAME", "loads a scene; as the first command it skips the launch", scene},
    {"show TEMPLATE [X Y [SCALE]] [PARAMETER=VALUE...]",
     "shows a template on an empty stage; with a place from the middle, adds it", show},
    {"activate PATH", "forces a hidden object and its ancestors active, to look at it", activate},
    {"deactivate PATH", "hides an object, to look behind it", deactivate},
};

}  // namespace
