/*
 * Plays the level in progress with drags and taps until it ends or the allowed moves run out.
 * bot::play hands the work to a Player, whose loop waits for a board at rest and then does one
 * thing: press a direction key, follow the hammer's lesson or swap two pieces. The swap comes from
 * a stored solution, the tutorial's guide or the values that Goals gives. The `bot` command offers
 * this to scripts, and boardFault tells whether the board has come to rest as it should.
 */
#include "drive/bot/Bot.h"

#include <limits>
#include <map>
#include <sstream>

#include "board/SpawnController.h"
#include "board/level/LevelSource.h"
#include "core/player/PLayerInfo.h"
#include "core/tables/LevelTables.h"
#include "drive/Command.h"
#include "drive/Levels.h"
#include "drive/bot/Goals.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "match/SwapInput.h"
#include "pieces/JewelObj.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "play/GameController.h"
#include "tutorial/PlayGuideCtrl.h"

namespace {

struct Swap {
    GridPos from, to;
};

/// Enough to pass every board of a jigsaw set, however its keys are laid.
constexpr int longestSearch = 60;
/// After this many moves that serve no goal, another board of a jigsaw set is worth a try.
constexpr int longestLull = 8;

// Without such a text the list is empty, and chooseSwap goes straight on to its other sources.
List<Swap> storedSolution() {
    const std::string name = PLayerInfo::MapPlayer->Name + "_solution";
    std::istringstream text(LevelSource::bundle().findText(name).value_or(""));
    List<int> numbers;
    for (std::string word; text >> word;) numbers.add(parseInt(word));
    if (numbers.size() % 4 != 0) fail("{} must hold four numbers for each move", name);

    List<Swap> swaps;
    for (int i = 0; i < numbers.size(); i += 4)
        swaps.add({{numbers[i], numbers[i + 1]}, {numbers[i + 2], numbers[i + 3]}});
    return swaps;
}

// LimitList holds two squares for each guided step: step 2 uses indexes 4 and 5, so the higher one
// must exist.
bool isGuided() {
    const GameController& game = controller();
    return game.is_limit != 0 && game.MoveStep < game.limitStep && game.LimitList.hasIndex(2 * game.MoveStep + 1);
}

class Player {
public:
    Player(Driver& game, const bot::Options& options) : game_(game), options_(options), random_(game.options().seed) {
        if (options.followsSolution) solution_ = storedSolution();
    }

    void play() {
        // awaitTurn stands first so that the last swap is resolved before the count ends the loop.
        // Keys and hammer taps do not count as moves; longestSearch bounds the keys.
        while (awaitTurn() && moves_ < options_.maxMoves)
            if (!pressDirectionKey() && !followHammerLesson()) makeMove();
    }

private:
    /// False when the level is over instead.
    bool awaitTurn() {
        levels::settle(game_);
        // A held hammer needs no possible swap. The fault check comes before the search, which
        // thus looks only at a board whose pieces are in place.
        const auto ready = [] {
            if (levels::hasEnded() || levels::lessonWaits()) return true;
            return levels::takesInput() && bot::boardFault().empty() &&
                   (PlayGuideCtrl::_guide->holdsHammer() || MoveSearch(liveBoard()).anyMove());
        };
        game_.waitUntil(ready, "a sound board with a move", 20);
        return !levels::hasEnded();
    }

    /// Takes the key that it has pressed least, which in time leads through every board.
    bool pressDirectionKey() {
        // After 60 keys in a row it declines, so that makeMove gets a turn and sets the count back
        // to 0.
        if (!controller().is_JiemiMap || isGuided() || keysInARow_ >= longestSearch) return false;
        // While the goals still have work on this board it stays there, until eight swaps in a row
        // have changed no goal.
        if (!levels::lessonWaits() && bot::hasWork() && lull_ < longestLull) return false;

        Ref<FangxiangObj> chosen;
        // A key not met before enters the map with 0 presses. Of equals the first in the list
        // wins: with 2, 1 and 1 presses the second key is taken.
        for (const Ref<FangxiangObj>& key : liveBoard().FangxiangList)
            if (key && !key->Is_lock && (!chosen || presses_[key.entity()] < presses_[chosen.entity()])) chosen = key;
        if (!chosen) return false;

        ++presses_[chosen.entity()];
        ++keysInARow_;
        lull_ = 0;
        tap((levels::screenPoint(chosen->T_LPos) + levels::screenPoint(chosen->B_RPos)) / 2.f);
        return true;
    }

    /// Takes up the hammer, or strikes with it: whichever is marked.
    bool followHammerLesson() {
        const PlayGuideCtrl& guide = *PlayGuideCtrl::_guide;
        if (!levels::lessonWaits() && !guide.holdsHammer()) return false;
        const bool held = guide.holdsHammer();
        tap(Camera::main()->worldToScreen(Vec2(guide.markList.first()->position())));
        // Waiting for the change keeps the loop from tapping the same mark again before the game
        // has reacted.
        game_.waitUntil([&] { return guide.holdsHammer() != held; }, "the next step of the hammer's lesson", 2);
        return true;
    }

    /// A player plays the board only where nothing lies in front of it: a tap or a drag there would go to the panel.
    static void expectClear(Vec2 point) {
        if (const Ref<Object> over = levels::panelOver(point))
            fail("the board lies under {}, which takes the taps", over->path());
    }

    void tap(Vec2 point) {
        expectClear(point);
        if (options_.trace) game_.print(fmt::format("tap {} {}\nsettle", roundToInt(point.x), roundToInt(point.y)));
        game_.tapAt(point);
    }

    void makeMove() {
        const auto [from, to] = chooseSwap();
        // Both ends are checked before beforeMove runs, so a blocked swap is not noted as a move.
        expectClear(levels::screenPoint(from));
        expectClear(levels::screenPoint(to));
        if (options_.beforeMove) options_.beforeMove();
        if (options_.trace) game_.print(fmt::format("swap {} {} {} {}\nsettle", from.x, from.y, to.x, to.y));

        const List<Goal> goalsBefore = controller().Target;
        const int stepBefore = controller().Step;
        levels::swap(game_, from, to);
        if (controller().Step == stepBefore) fail("the swap {} {} {} {} was not taken", from.x, from.y, to.x, to.y);
        levels::settle(game_);
        // Compared once the board has settled, so goals served by later cascades count too.
        lull_ = controller().Target == goalsBefore ? lull_ + 1 : 0;
        keysInARow_ = 0;
        ++moves_;
    }

    Swap chooseSwap() {
        const GameController& game = controller();
        // Indexed by the swaps made, so the solution leads until it is used up; the guide is asked
        // only after it.
        if (solution_.hasIndex(moves_)) return solution_[moves_];
        if (isGuided()) return {game.LimitList[2 * game.MoveStep + 1], game.LimitList[2 * game.MoveStep]};

        List<Swap> best;
        // Keeps all the moves that share the highest value: 10, 40, 40 leaves the last two, and
        // chance picks one. Played badly, these become -10, -40, -40 and the first is left. On an
        // all-clear board each move is worth 0, so all of them tie. The list is not empty, as
        // awaitTurn has found a move.
        int bestValue = std::numeric_limits<int>::min();
        for (const MoveSearch::SupportPos& move : MoveSearch(liveBoard()).allMoves()) {
            const int worth = game.GameType == GameMode::AllClear ? 0 : bot::valueOf(move);
            const int value = options_.playsBadly ? -worth : worth;
            if (value > bestValue) best.clear();
            if (value >= bestValue) best.add({move.m_grid1, move.m_grid0});
            bestValue = std::max(bestValue, value);
        }
        return best[random_.range(0, best.size())];
    }

    Driver& game_;
    // A reference, so the caller's options must outlive the Player.
    const bot::Options& options_;
    /// Its own, so that a trace replays the same game.
    rng::Stream random_;
    List<Swap> solution_;
    std::map<const Entity*, int> presses_;
    int moves_ = 0, keysInARow_ = 0, lull_ = 0;
};

void botCommand(Driver& game, const Arguments& words) {
    bot::Options options;
    options.maxMoves = parseInt(words.option("--moves", toText(options.maxMoves)));
    options.followsSolution = words.indexOf("--fresh") < 0;
    options.trace = words.indexOf("--trace") >= 0;
    const bool won = bot::play(game, options);
    // "stopped" means that the moves ran out with the level undecided.
    const char* outcome = won ? "won" : levels::hasEnded() ? "lost" : "stopped";
    const std::string report = fmt::format("{} after {} moves", outcome, controller().Step);
    if (!won && words.indexOf("win") >= 0)
        fail("with seed {} the bot {}\n{}", game.options().seed, report, levels::picture());
    if (words.indexOf("--quiet") < 0) game.print(options.trace ? "# " + report : report);
}

const DriverCommand command("bot [win] [--moves N] [--fresh] [--trace] [--quiet]",
                            "plays the level to its end; win: it must win; --fresh ignores a stored solution",
                            botCommand);

}  // namespace

bool bot::play(Driver& game, const Options& options) {
    if (!GameController::action) fail("no level is being played");
    try {
        controller().input().clearSelection();
        Player(game, options).play();
    } catch (const std::exception& failure) {
        fail("with seed {}, after {} moves: {}\n{}\n{}", game.options().seed, controller().Step, failure.what(),
             levels::picture(), boardFault());
    }
    return controller().GameState == PlayState::WIN;
}

std::string bot::boardFault() {
    constexpr float tolerance = 0.05f;
    const Board& board = liveBoard();
    for (GridPos square : allSquares) {
        const Ref<JewelObj>& piece = board.JewelGribScript(square);
        if (!piece) continue;
        const float off = glm::distance(Vec2(piece->object().localPosition()), Vec2(board.placeOf(square)));
        // The piece must both name this square as its own and stand at its place, within the
        // tolerance.
        if (piece->square() != square || off > tolerance)
            return fmt::format("the piece of square {} {} is off its cell", square.x, square.y);
        if (piece->is_Indestroy || piece->jewel.is_DestroyAnim)
            return fmt::format("the piece of square {} {} is still claimed by a clear", square.x, square.y);
    }
    // Empty cells count as a fault only where the board refills, and an all-clear board is not
    // taken to do so.
    const bool refills = controller().GameType != GameMode::AllClear && board.is_spawn > 0;
    return refills && SpawnController::spawn->CheckIsEmpty() ? "an empty cell has not been filled" : "";
}
