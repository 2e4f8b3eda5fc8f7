#include "drive/Wanderer.h"

#include "core/DataLoader.h"
#include "drive/Command.h"
#include "drive/Levels.h"
#include "drive/Targets.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "home/CameraMovement.h"
#include "play/GameController.h"
#include "story/tasks/TaskFlow.h"

namespace {

constexpr int triesToGetOut = 800, scenesOnTheWayHome = 100;

constexpr std::pair<const char*, int Player::*> stocks[] = {
    {"coins", &Player::soap},
    {"energy", &Player::energy},
    {"stars", &Player::star},
    {"multi-bombs", &Player::LihgtBoom},
    {"five-match clearers", &Player::Magic},
    {"six-match clearers", &Player::Six},
    {"small hammers", &Player::SingleBoom},
    {"cross hammers", &Player::CRBoom},
    {"scatter hammers", &Player::SplitBoom},
    {"extra steps", &Player::AddStep},
    {"shuffles", &Player::Shuffle},
};

std::string textOf(Vec2 point) {
    return fmt::format("{} {}", roundToInt(point.x), roundToInt(point.y));
}

std::string dragBetween(Vec2 from, Vec2 to) {
    return fmt::format("drag {} {}", textOf(from), textOf(to));
}

/// A level's board with a panel in front of it, which takes the taps that would be meant for the board.
bool isBoardCovered() {
    return GameController::action && !levels::hasEnded() &&
           levels::panelOver(levels::screenPoint({boardSize / 2, boardSize / 2}));
}

bool isBoardPlayable() {
    if (!GameController::action || levels::hasEnded()) return false;
    return levels::lessonWaits() || (levels::takesInput() && !isBoardCovered());
}

bool isHomeAtRest() {
    if (!CameraMovement::mcamera || !home().enabled() || home().isClickLocked()) return false;
    return !home().EntireTaskIng && !home().tasks().isPlaying() && !home().MissionUI->active() &&
           pointer::tapPointOf(*home().MapBtn) && pointer::tapPointOf(*home().Missionbtn);
}

bool isWorthWaiting() {
    if (CameraMovement::mcamera) return home().isClickLocked() && !home().tasks().isPlaying();
    return GameController::action && !levels::hasEnded() && controller().enabled() && frame::timeScale() > 0;
}

/// The buttons whose names promise a way out, and those that the leanings take for one.
List<Vec2> exitPoints(Leanings* leanings) {
    static const List<std::string> names = {"Close", "Back", "Cancel", "Stay", "Take", "Jump", "OK"};
    List<Vec2> points = targets::reachablePoints();
    points.removeIf([&](Vec2 point) {
        const Ref<Object> button = pointer::reachAt(point).tapped;
        return !button || !(names.contains(button->name) || (leanings && leanings->leadsOn(*button)));
    });
    return points;
}

void checkStocks(int line) {
    for (const auto& [name, count] : stocks)
        if (DataLoader::player.*count < 0)
            fail("after line {} the player has {} {}", line, DataLoader::player.*count, name);
}

bool tryLine(Driver& game, const std::string& line, int lineNumber) {
    const int errorsBefore = logs::errorCount();
    try {
        game.runLine(line, fmt::format("trying with seed {}", game.options().seed), lineNumber);
        return true;
    } catch (const Error&) {
        if (logs::errorCount() > errorsBefore) throw;
        return false;
    }
}

const DriverCommand tryCommand("try LINE",
                               "runs the line, and goes on if it cannot be done; a logged error still fails",
                               [](Driver& game, const Arguments& words) { tryLine(game, words.rest(), 1); });

}  // namespace

void Wanderer::run(const std::string& line) {
    if (trace_) game_.print(line);
    game_.runLine(line, fmt::format("wandering with seed {}", game_.options().seed), ++lines_);
    checkStocks(lines_);
    if (leanings_) leanings_->look();
    watchCovers();
}

bool Wanderer::attempt(const std::string& line) {
    if (trace_) game_.print("try " + line);
    const bool done = tryLine(game_, line, ++lines_);
    checkStocks(lines_);
    if (leanings_) leanings_->look();
    watchCovers();
    return done;
}

void Wanderer::watchCovers() {
    if (pressingBack_) return;
    const std::optional<CoverWatch::Stay> stay = covers_.look(lines_);
    if (!stay) return;
    // What a player does who finds nothing else: taps the cover itself, which may be what it waits for, and presses
    // the back key, meaning to stay: the question whether to leave the game is no way out.
    pressingBack_ = true;
    List<std::string> lines = {"host choose GameExit Stay", "back", "wait 0.5", "host choose GameExit"};
    if (const std::optional<Vec2> point = pointer::tapPointOf(*stay->cover)) {
        lines.insert(0, "wait 0.5");
        lines.insert(0, "tap " + textOf(*point));
    }
    for (const std::string& line : lines) run(line);
    pressingBack_ = false;
    if (CoverWatch::isBare(*stay))
        fail(
            "with seed {}, after line {}, there is no way out of {}. {} has been up since line {} with nothing above "
            "it that takes a tap, and neither a tap on it nor the back key does anything",
            game_.options().seed, lines_, scenes::current(), stay->path, stay->line);
    covers_.forget();
}

Vec2 Wanderer::anyPoint() {
    return Vec2{random_.range(0, screen::width()), random_.range(0, screen::height())};
}

Vec2 Wanderer::aimedPoint() {
    List<Vec2> points =
        targets::reachablePoints(leanings_ ? targets::Handlers::All : targets::Handlers::ButtonsAndColliders);
    // The level button is a collider, which also hears taps through a guide's mask.
    if (CameraMovement::mcamera) points.add(targets::screenPosition(*home().MapBtn));
    if (points.empty()) return anyPoint();
    if (!leanings_) return points[random_.range(0, points.size())];
    return leanedPoint(points);
}

/// A point drawn in proportion to the pull of what it reaches.
Vec2 Wanderer::leanedPoint(const List<Vec2>& points) {
    constexpr double grains = 1 << 20;
    List<Ref<Object>> objects;
    List<double> pulls;
    double total = 0;
    for (const Vec2& point : points) {
        const pointer::Reach reach = pointer::reachAt(point);
        objects.add(reach.tapped ? reach.tapped : reach.collider);
        pulls.add(objects.last() ? leanings_->pull(*objects.last()) : 1);
        total += pulls.last();
    }
    double drawn = total * random_.range(0, static_cast<int>(grains)) / grains;
    for (int i = 0; i < points.size(); ++i) {
        drawn -= pulls[i];
        if (drawn < 0 || i == points.size() - 1) {
            if (objects[i]) leanings_->aimedAt(*objects[i]);
            return points[i];
        }
    }
    return points.last();
}

std::string Wanderer::anyInput() {
    /// About as far as from one piece to its neighbour.
    static const Vec2 swipes[] = {{120, 0}, {-120, 0}, {0, 120}, {0, -120}};
    /// Lists run on to the right and down, so a fling mostly brings in what follows.
    static const Vec2 flings[] = {{-700, 0}, {-700, 0}, {700, 0}, {0, 700}};
    const int roll = random_.range(0, 100);
    if (input::wantsText() && roll < 30) return roll < 15 ? "type 果园" : "type a1";
    if (roll < 50) return "tap " + textOf(aimedPoint());
    if (roll < 58) return "tap " + textOf(anyPoint());
    if (roll < 94) {
        const bool isSwipe = roll < 88;
        const Vec2 from = isSwipe ? aimedPoint() : anyPoint();
        // A player with leanings also flings lists along, quickly and far.
        if (isSwipe && leanings_ && random_.range(0, 2) == 0)
            return fmt::format("{} 0.1", dragBetween(from, glm::clamp(from + flings[random_.range(0, 4)], Vec2(1),
                                                                      screen::size() - Vec2(1))));
        return dragBetween(from, isSwipe ? from + swipes[random_.range(0, 4)] : anyPoint());
    }
    if (roll < 97) return roll % 2 ? "pinch 1.5" : "pinch 0.7";
    return "back";
}

void Wanderer::foolAround() {
    if (leanings_)
        if (const std::string line = leanings_->clockLine(); !line.empty()) run(line);
    run(anyInput());
    run(random_.range(0, 8) == 0 ? "wait 2" : fmt::format("wait 0.{}", random_.range(0, 6)));
}

void Wanderer::tryToGetOn() {
    // The bot gives up when, say, a hammer is in hand; a tap then puts that right.
    if (isBoardPlayable() && leanings_ && leanings_->wantsToLose() && attempt("lose")) return;
    if (isBoardPlayable() && attempt("bot --moves 1 --fresh --quiet")) return;
    const int roll = random_.range(0, 20);
    const List<Vec2> exits = exitPoints(leanings_);
    // A panel over the board is left by its own ways out first: nothing under it can be reached meanwhile.
    if (isBoardCovered() && !exits.empty()) {
        run("tap " + textOf(leanings_ ? leanedPoint(exits) : exits[random_.range(0, exits.size())]));
        return run("wait 0.8");
    }
    // A home screen that is at rest but deaf may be teaching the pinch.
    if (isHomeAtRest() && roll >= 8)
        run(random_.range(0, 2) ? "pinch 0.5" : "pinch 2");
    else if (roll >= 4 && !exits.empty())
        run("tap " + textOf(leanings_ ? leanedPoint(exits) : exits[random_.range(0, exits.size())]));
    else if (roll < 4 || !isWorthWaiting())
        run(roll == 0 ? "back" : "tap " + textOf(roll == 1 ? anyPoint() : aimedPoint()));
    run("wait 0.8");
}

bool Wanderer::homeAnswers() {
    if (!isHomeAtRest()) return false;
    run("tap bottomIcon/Mission");
    run("wait 1");
    if (!CameraMovement::mcamera || !home().MissionUI->active() || !attempt("tap MissionBack/Close")) return false;
    run("wait 1.5");
    return isHomeAtRest();
}

void Wanderer::findWayOut() {
    const int loadsBefore = scenes::loadCount();
    for (int tries = 0; scenes::loadCount() == loadsBefore && !homeAnswers(); ++tries) {
        if (tries == triesToGetOut)
            fail("with seed {}, after line {}, there is no way out of {}. A finger reaches {}", game_.options().seed,
                 lines_, scenes::current(), targets::whatCanBeTapped());
        tryToGetOn();
    }
}

void Wanderer::goHome() {
    for (int scenesSeen = 0; scenesSeen < scenesOnTheWayHome; ++scenesSeen) {
        findWayOut();
        if (isHomeAtRest()) return;
    }
    fail("with seed {} no way leads home", game_.options().seed);
}
