#include "drive/bot/Runs.h"

#include "board/level/LevelFile.h"
#include "board/level/LevelSource.h"
#include "core/tables/LevelTables.h"
#include "drive/Levels.h"
#include "drive/bot/Bot.h"
#include "play/GameController.h"
#include "play/PLayerInfo.h"
#include "tutorial/AIGame.h"

namespace {

/// Game seconds that one move, or the bonus, may take.
constexpr float patience = 180;

/// Pieces can give steps back, so the need is the deepest that the counter sinks.
void noteMove(BotRun& run) {
    run.needed = std::max(run.needed, AIGame::getMaxGameStep() - controller().GameStep + 1);
}

bool playByDrags(Driver& game, const BotPlan& plan, BotRun& run) {
    levels::settle(game);
    controller().GameStep = AIGame::getMaxGameStep();
    return bot::play(game, {.maxMoves = plan.maxMoves, .beforeMove = [&] { noteMove(run); }});
}

bool playByWeights(Driver& game, const BotPlan& plan, BotRun& run) {
    int turns = 0;
    const Ref<AIGame> bot = Object::create("AIGame")->add<AIGame>();
    bot->MapID = bot->MapEndID = plan.level;
    bot->onWin = [&](const AIGatherInfo& won) { run.gathered = won; };
    bot->mayMove = [&] {
        if (!bot::boardFault().empty()) return false;
        noteMove(run);
        return ++turns <= plan.maxMoves;
    };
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

}  // namespace

void playRun(Driver& game, const BotPlan& plan, BotRun& run) {
    const bool isMain = plan.set == "main";
    game.run(fmt::format("intro {} {}", isMain ? "" : plan.set, plan.level));
    const LevelFile file = LevelFile::read(LevelSource::bundle(), PLayerInfo::MapPlayer->Name);
    run.budget = file.steps;

    const bool byDrags = plan.byDrags || !isMain || !file.jigsawSet.empty() ||
                         file.boards.indexIf([](const auto& one) { return one.board->Type == GameMode::AllClear; }) >= 0;
    const bool won = byDrags ? playByDrags(game, plan, run) : playByWeights(game, plan, run);
    run.outcome = won ? BotRun::Outcome::Won : BotRun::Outcome::Unfinished;
}
