/*
 * Plays one run of a plan and records how many steps the win needed. playRun enters the level with
 * a set-up that is called before the scene is made and may add an AIGame. If one is running it is
 * watched; otherwise the bot plays by drags. Either way noteMove is called ahead of a move, so the
 * two kinds of run can be compared.
 */
#include "drive/bot/Runs.h"

#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "core/player/PLayerInfo.h"
#include "core/tables/LevelTables.h"
#include "drive/Levels.h"
#include "drive/bot/Bot.h"
#include "engine/base/Statics.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "play/GameController.h"
#include "tutorial/AIGame.h"

namespace {

/// Game seconds that one move, or the bonus, may take.
constexpr float patience = 180;

/// Pieces can give steps back, so the need is the deepest that the counter sinks.
void noteMove(BotRun& run) {
    // Called before the move, hence the + 1: with 50 steps at most and 41 left, this is move 10.
    // If a piece then lifts the counter, the maximum keeps the 10.
    run.needed = std::max(run.needed, AIGame::getMaxGameStep() - controller().GameStep + 1);
}

bool playByDrags(Driver& game, const BotPlan& plan, BotRun& run) {
    levels::settle(game);
    // The level's own budget could end the game early, and noteMove counts down from this maximum.
    controller().GameStep = AIGame::getMaxGameStep();
    return bot::play(game, {.maxMoves = plan.maxMoves, .beforeMove = [&] { noteMove(run); }});
}

void addBot(const BotPlan& plan, BotRun& run, int& turns) {
    const Ref<AIGame> bot = Object::create("AIGame")->add<AIGame>();
    bot->MapID = bot->MapEndID = plan.level;
    bot->onWin = [&](const AIGatherInfo& won) { run.gathered = won; };
    bot->mayMove = [&] {
        // A faulty board puts the move off without counting it.
        if (!bot::boardFault().empty()) return false;
        noteMove(run);
        // With 55 moves allowed, the 56th request is refused and leaves turns at 56, which ends
        // the loop in watchBot.
        return ++turns <= plan.maxMoves;
    };
}

bool watchBot(Driver& game, const BotPlan& plan, const int& turns) {
    try {
        while (!AIGame::hasFinished() && turns <= plan.maxMoves) {
            const int before = turns;
            game.waitUntil([&] { return turns != before || AIGame::hasFinished(); }, "the next move", patience);
        }
    } catch (const std::exception& failure) {
        fail("after {} moves: {}\n{}\n{}", turns, failure.what(), levels::picture(), bot::boardFault());
    }
    return controller().GameState == PlayState::WIN;
}

bool isBeyondAIGame(const LevelFile& file) {
    const auto isAllClear = [](const LevelFile::NamedBoard& one) { return one.board->Type == GameMode::AllClear; };
    return !file.jigsawSet.empty() || file.boards.indexIf(isAllClear) >= 0;
}

std::function<void()> sceneSetUp;
const statics::Reset resetSceneSetUp(statics::Order::Scenes, [] { sceneSetUp = {}; });
// One hook is registered for good and looks up the current set-up each time, so an empty set-up
// switches it off.
const bool hooked = frame::addHook(frame::Phase::SceneLeft, [] {
    if (sceneSetUp) sceneSetUp();
});

}  // namespace

void beforeEachScene(std::function<void()> setUp) {
    sceneSetUp = std::move(setUp);
}

void enterLevel(Driver& game, const BotPlan& plan) {
    constexpr int boosterLessons = 6;
    for (int lesson = 1; lesson <= boosterLessons; ++lesson) prefs::setInt(fmt::format("PROPGUIDE{}", lesson), 1);
    if (plan.failures > 0) {
        prefs::setInt("FAILLEVELDATA", plan.level);
        prefs::setInt("FAILCOUNTDATA", plan.failures);
    }
    // The preferences above must be set first, as this line starts the level.
    game.run(fmt::format("intro {} {}", plan.set == "main" ? "" : plan.set, plan.level));
}

void playRun(Driver& game, const BotPlan& plan, BotRun& run) {
    const bool isMain = plan.set == "main";
    int turns = 0;
    beforeEachScene([&] {
        const LevelFile file = LevelFile::read(LevelSource::bundle(), PLayerInfo::MapPlayer->Name);
        run.budget = file.steps;
        if (isMain && !plan.byDrags && !isBeyondAIGame(file)) addBot(plan, run, turns);
    });
    try {
        enterLevel(game, plan);
    } catch (...) {
        beforeEachScene({});  // Its set-up holds this run's locals.
        throw;
    }
    beforeEachScene({});

    const bool won = AIGame::IsRunning() ? watchBot(game, plan, turns) : playByDrags(game, plan, run);
    // Set last: a throw anywhere above leaves the run Failed.
    run.outcome = won ? BotRun::Outcome::Won : BotRun::Outcome::Unfinished;
}
