#include "drive/Command.h"
#include "drive/Targets.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"

namespace {

/// Makes up script lines, mostly aimed at things that answer. It has random numbers of its own, so that the lines it
/// prints replay the same game.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    std::string nextLine() {
        const int roll = random_.range(0, 100);
        if (input::wantsText() && roll < 30) return roll < 15 ? "type 果园" : "type a1";
        if (roll < 50) return "tap " + textOf(aimedPoint());
        if (roll < 58) return "tap " + textOf(anyPoint());
        if (roll < 88) return swipe();
        if (roll < 94) return dragBetween(anyPoint(), anyPoint());
        if (roll < 97) return roll % 2 ? "pinch 1.5" : "pinch 0.7";
        return "back";
    }

    std::string pause() { return random_.range(0, 8) == 0 ? "wait 2" : fmt::format("wait 0.{}", random_.range(0, 6)); }

private:
    static std::string textOf(Vec2 point) { return fmt::format("{} {}", roundToInt(point.x), roundToInt(point.y)); }
    static std::string dragBetween(Vec2 a, Vec2 b) { return fmt::format("drag {} {}", textOf(a), textOf(b)); }

    Vec2 anyPoint() { return Vec2{random_.range(0, screen::width()), random_.range(0, screen::height())}; }

    Vec2 aimedPoint() {
        const List<Vec2> points = targets::reachablePoints();
        return points.empty() ? anyPoint() : points[random_.range(0, points.size())];
    }

    /// About as far as from one piece to its neighbour.
    std::string swipe() {
        const Vec2 ways[] = {{120, 0}, {-120, 0}, {0, 120}, {0, -120}};
        const Vec2 from = aimedPoint();
        return dragBetween(from, from + ways[random_.range(0, 4)]);
    }

    rng::Stream random_;
};

void monkey(const DriverOptions& options, const Arguments& arguments) {
    const double seconds = parseDouble(arguments.option("--minutes", "5")) * 60;
    const bool trace = arguments.indexOf("--trace") >= 0;
    Driver game(options);
    Monkey monkey(options.seed);
    int lines = 0;
    const auto run = [&](const std::string& line) {
        if (trace) game.print(line);
        game.runLine(line, fmt::format("monkey with seed {}", options.seed), ++lines);
    };
    for (const std::string& line : split(arguments.option("--first", "wait 0"), ';')) run(line);
    for (const double end = frame::realTime() + seconds; frame::realTime() < end;) {
        run(monkey.nextLine());
        run(monkey.pause());
    }
    game.print(fmt::format("# {} lines and {} scene loads without an error", lines, scenes::loadCount()));
}

const DriverMode mode("monkey --minutes M [--first \"LINE; LINE\"] [--trace]",
                      "game minutes of random input; --trace prints it as a script", monkey);

}  // namespace
