#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Shared.h"
#include "drive/Targets.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace {

struct Screen {
    std::string script;
    /// The endings of the paths of buttons that are meant to ignore a tap here.
    List<std::string> deaf;
};

/// Screens are apart by blank lines. One that begins with "then" goes on from the one before.
List<Screen> readScreens(const std::string& file) {
    List<Screen> screens = {Screen{}};
    for (const std::string& line : split(files::read(file), '\n')) {
        if (line.empty())
            screens.add({});
        else if (line == "then")
            screens.last().script = screens[screens.size() - 2].script;
        else if (line.starts_with("deaf "))
            screens.last().deaf.add(line.substr(5));
        else if (!line.starts_with('#'))
            screens.last().script += line + '\n';
    }
    screens.removeIf([](const Screen& screen) { return screen.script.empty(); });
    return screens;
}

List<Vec2> buttonPoints(const Screen& screen) {
    List<Vec2> points = targets::reachablePoints();
    points.removeIf([&](Vec2 point) {
        const Ref<Object> object = pointer::reachAt(point).tapped;
        const Ref<Control> control = object ? object->get<Control>() : nullptr;
        const auto names = [&](const std::string& ending) { return object->path().ends_with(ending); };
        return !control || !control->interactable || screen.deaf.indexIf(names) >= 0;
    });
    return points;
}

std::string spritesWithin(const Object& object) {
    const Ref<Image> image = object.get<Image>();
    std::string names = image ? std::string(image->sprite.name()) : "";
    for (const Ref<Object>& child : object.children())
        if (child->activeInTree()) names += spritesWithin(*child);
    return names;
}

/// A digest of what is shown, where, and with what words and pictures, in the next two seconds.
std::size_t outcome(Driver& game) {
    const std::string trees = game.run("wait 0.4\ntree\nwait 1.5\ntree");
    return std::hash<std::string>()(trees + spritesWithin(scenes::root()));
}

/// Gives the number of buttons tapped, and counts those that did nothing.
int tapEveryButton(const DriverOptions& options, const Screen& screen, int jobs, int& failures) {
    struct Untouched {
        int buttons;
        std::size_t outcome;
    };
    const Shared<Untouched> untouched(2);
    const int unreached = runJobs(2, jobs, [&](int run) {
        Driver game(options);
        game.run(screen.script);
        untouched[run] = {buttonPoints(screen).size(), outcome(game)};
    });
    if (unreached > 0 || untouched[0].buttons == 0) fail("no button is reached by\n{}", screen.script);
    if (untouched[0].outcome != untouched[1].outcome) fail("no two runs are alike of\n{}", screen.script);

    failures += runJobs(untouched[0].buttons, jobs, [&](int index) {
        Driver game(options);
        game.run(screen.script);
        const Vec2 point = buttonPoints(screen)[index];
        const std::string path = pointer::reachAt(point).tapped->path();
        input::inject::pointerDown(point);
        input::inject::pointerUp(point);
        if (outcome(game) == untouched[0].outcome)
            fail("{} does nothing after: {}", path, replace(screen.script, "\n", "; "));
    });
    return untouched[0].buttons;
}

/// "--part I/N" keeps the I-th of every N screens, so that N runs side by side share the file out evenly.
List<Screen> screensOfPart(List<Screen> screens, const Arguments& arguments) {
    const std::string part = arguments.option("--part", "1/1");
    const List<std::string> numbers = split(part, '/');
    const std::optional<int> index = numbers.size() == 2 ? tryParseInt(numbers[0]) : std::nullopt;
    const std::optional<int> count = numbers.size() == 2 ? tryParseInt(numbers[1]) : std::nullopt;
    if (!index || !count || *index < 1 || *index > *count) fail("--part \"{}\" must be I/N, with I from 1 to N", part);
    if (*count > screens.size()) fail("--part {}: {} has only {} screens", part, arguments.word(0), screens.size());
    List<Screen> kept;
    for (int i = *index - 1; i < screens.size(); i += *count) kept.add(std::move(screens[i]));
    return kept;
}

void controls(const DriverOptions& given, const Arguments& arguments) {
    DriverOptions options = given;
    options.echo = false;
    const List<Screen> screens = screensOfPart(readScreens(arguments.word(0)), arguments);
    int taps = 0, failures = 0;
    for (const Screen& screen : screens) taps += tapEveryButton(options, screen, jobsOption(arguments), failures);
    if (failures > 0) fail("{} of {} buttons failed", failures, taps);
    fmt::print("all {} buttons of {} screens answer\n", taps, screens.size());
}

const DriverMode mode("controls FILE [--jobs N] [--part I/N]",
                      "taps each button of each screen in the file, in a fresh game; every tap must change something; "
                      "--part I/N takes only the I-th of every N screens",
                      controls);

}  // namespace
