/*
 * Commands that open a level, drag its pieces, set its steps and print its board. `level` and
 * `intro` share one path: the words choose a table row or make a copy for a file, the static
 * fields of the player info and the game controller are filled from it, and only then is the play
 * scene loaded. `level` goes on to wait for the board to settle. Opening a file also changes where
 * level texts come from, and the next choice of a level undoes that.
 */
#include <utility>

#include "board/level/LevelSource.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "core/sound/MusicController.h"
#include "drive/Command.h"
#include "drive/Levels.h"
#include "engine/time/Frame.h"
#include "play/GameController.h"
#include "play/effects/EffectSpawner.h"

namespace {

/// A level that is in no table is played as this one: it has a settings button, and no lesson, rule card or gift.
constexpr int ordinaryLevel = 9;

// Set while the level source is the folder of an opened file; chosenLevel() clears it together
// with that source.
bool readsLooseFiles = false;

// Levels count from 1 and rows from 0: level 1 is row 0, and level 0 fails like one past the end.
std::shared_ptr<Plat> rowOf(const LevelSet& set, int number) {
    if (!set.hasIndex(number - 1)) fail("there is no level {}; the last is {}", number, set.size());
    return set[number - 1];
}

/// A file is read with the texts beside it. A bare name is that of texts which a test has installed.
std::shared_ptr<Plat> looseLevel(const Arguments& words) {
    // The extension alone tells the two forms apart. `trial.txt` must exist and makes its folder
    // the source; `trial` skips both steps and leaves the flag alone, so texts that a test
    // installed outlast the next choice too.
    const std::filesystem::path file = words.word(0);
    if (file.has_extension()) {
        if (!std::filesystem::is_regular_file(file)) fail("there is no such file");
        LevelSource::use(LevelSource::fromFolder(std::filesystem::absolute(file).parent_path()));
        readsLooseFiles = true;
    }
    // A copy, so that the new name below does not end up in the level table.
    auto level =
        std::make_shared<Plat>(*rowOf(DataLoader::MyData, words.size() > 1 ? words.integer(1) : ordinaryLevel));
    level->Name = file.stem();
    return level;
}

std::shared_ptr<Plat> chosenLevel(const Arguments& words) {
    // Before the choice, because looseLevel() may set the flag again. Without a file opened
    // earlier the source is left as it is.
    if (std::exchange(readsLooseFiles, false)) LevelSource::use({});
    if (words.word(0) == "bar") return rowOf(DataLoader::MyJiubaMap, words.integer(1));
    if (words.word(0) == "jigsaw") return rowOf(DataLoader::MyPintuMap, words.integer(1));
    return words.isNumber(0) ? rowOf(DataLoader::MyData, words.integer(0)) : looseLevel(words);
}

/// As the map does, but free of charge and with no loading scene. The player has come at least this far.
void loadLevel(Driver& game, const Arguments& words) {
    if (DataLoader::MyData.empty()) DataLoader::loadWithoutScene();
    const std::shared_ptr<Plat> level = chosenLevel(words);
    // Only the main set counts as progress, and it never goes down: with level 40 unlocked, `level
    // 12` leaves 40 and `level 60` makes it 60.
    if (level->Scene == Plat::mainSet)
        DataLoader::player.Unlocklevel = std::max(DataLoader::player.Unlocklevel, level->Level);

    PLayerInfo::MapPlayer = level;
    PLayerInfo::MODE = PLayerInfo::mapMode;
    GameController::is_Bar = level->Scene == Plat::barSet;
    GameController::is_Pintu = level->Scene == Plat::jigsawSet;
    // The list counts scenes from 1 and the index from 0, so a first entry of 3 gives 2.
    GameController::SceneIndex = level->SceneList.first() - 1;
    GameController::RuleName = level->RuleList.first();
    music().MusicState = MusicController::playMusic;
    frame::setTimeScale(1);
    scenes::load("PlayScene");
    game.step();
}

const DriverCommand level("level N|bar N|jigsaw N|FILE [N]",
                          "enters that level, or a file as if it were level N, and waits for the first move",
                          [](Driver& game, const Arguments& words) {
                              loadLevel(game, words);
                              levels::settle(game);
                          });

const DriverCommand intro("intro N|bar N|jigsaw N|FILE [N]", "like level, but does not wait", loadLevel);

const DriverCommand swap("swap X1 Y1 X2 Y2", "drags one piece; square 0 0 is the bottom left",
                         [](Driver& game, const Arguments& words) {
                             levels::swap(game, {words.integer(0), words.integer(1)},
                                          {words.integer(2), words.integer(3)});
                         });

const DriverCommand settle("settle", "waits for a still board, or the end of the level",
                           [](Driver& game, const Arguments&) { levels::settle(game); });

const DriverCommand steps("steps N", "sets the steps that are left", [](Driver&, const Arguments& words) {
    // The count and the one for show change together, and the effect is handed the same number.
    controller().GameStep = controller().GameStepForShow = words.integer(0);
    EffectSpawner::effect->SetStep(controller().GameStep);
});

const DriverCommand board("board", "prints the pieces, the steps and the goals",
                          [](Driver& game, const Arguments&) { game.print(levels::picture()); });

}  // namespace
