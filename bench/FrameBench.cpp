// Whole frames of the real game: one step and its drawing.

#include "Scenario.h"
#include "Stage.h"
#include "core/DataLoader.h"
#include "drive/Home.h"
#include "drive/Levels.h"
#include "engine/http/Http.h"
#include "play/GameController.h"
#include "support/TestLevel.h"

namespace {

bool isResolving() {
    return !levels::takesInput();
}

/// A frame's figures: ours, the replay of its recorded draws, and ours over that.
Scenario::Figures figuresOf(const std::string& name, double ours, double replay) {
    return {{name + "_ms", ours}, {name + "_replay_ms", replay}, {name + "_overhead", ours / replay}};
}

/// The frames from each of the bot's swaps until the board is still again.
Scenario::Figures cascades(glm::ivec2 size, const std::string& name) {
    Stage stage(size);
    stage.game.run("level 14");
    Timings frames = stage.timeFrames([&] { stage.game.run("bot --moves 8"); }, isResolving);
    return figuresOf(name, frames.median(), stage.replays.median());
}

/// Two colour pieces are swapped in the middle of a full board, three times over.
Scenario::Figures wholeBoardClears(glm::ivec2 size, const std::string& name) {
    Stage stage(size);
    constexpr int colourPiece = 51;
    TestLevel{.pieces =
                  fmt::format("{0} / . . . . {1} {1} . . . / {0}", TestLevel::randomPieces(boardSize, 4), colourPiece)}
        .install();
    bool clearing = false;
    const auto clearBoards = [&] {
        for (int round = 0; round < 3; ++round) {
            stage.game.run("level test 14");
            clearing = true;
            stage.game.run("swap 4 4 5 4\nsettle");
            clearing = false;
            if (controller().Target[0].count > 990) fail("the swap did not clear the board");
        }
    };
    Timings frames = stage.timeFrames(clearBoards, [&] { return clearing; });
    return figuresOf(name, frames.percentile(99), stage.replays.percentile(99));
}

/// Every task is done. The slower of two views counts: the one the player arrives at, and the whole house.
Scenario::Figures furnishedHouse(glm::ivec2 size, const std::string& name) {
    Stage stage(size);
    DataLoader::loadWithoutScene();
    storePlayerAt(DataLoader::MyData.size(), DataLoader::MyTaskData.size());
    enterHome(stage.game);
    stage.dismissWelcome();
    const auto medians = [&] {
        stage.game.wait(1);
        const double ours = stage.timeFrames([&] { stage.game.wait(5); }).median();
        return std::pair(ours, stage.replays.median());
    };
    const auto near = medians();
    stage.game.run("pinch 0.3");
    const auto whole = medians();
    const auto& slower = near.first > whole.first ? near : whole;
    return figuresOf(name, slower.first, slower.second);
}

/// The first time is the slowest: nothing of either scene has been read, built or drawn before.
Scenario::Figures sceneLoads() {
    Stage stage;
    // As in the game, whose frames go on while the server answers: in lockstep a frame would wait for the stand-in's
    // thread, and that time is the server's, not the frame's.
    http::setLockstep(false);
    stage.game.run("until StartButton");
    storePlayerAt(40, DataLoader::MyTaskData.size() - 1);
    const double home = stage.timeFrames([&] { stage.game.run("home\nwait 1"); }).longest();
    const double level = stage.timeFrames([&] { stage.goToLevel(); }).longest();
    const double back = stage.timeFrames([&] { stage.goHome(); }).longest();
    return {{"home_load_ms", std::max(home, back)},
            {"level_load_ms", level},
            {"scene_load_ms", std::max({home, level, back})}};
}

const Scenario play("play_frame", [] { return cascades(Stage::usual, "play_frame"); }, Scenario::Offscreen,
                    {{"play_frame_ratio", "play_frame_ms"}});
const Scenario worst("worst_frame", [] { return wholeBoardClears(Stage::usual, "worst_frame"); }, Scenario::Offscreen,
                     {{"worst_frame_ratio", "worst_frame_ms"}});
const Scenario home("home_frame", [] { return furnishedHouse(Stage::usual, "home_frame"); }, Scenario::Offscreen,
                    {{"home_frame_ratio", "home_frame_ms"}});
const Scenario playBig("play_frame_big", [] { return cascades(Stage::big, "play_frame_big"); });
const Scenario worstBig("worst_frame_big", [] { return wholeBoardClears(Stage::big, "worst_frame_big"); });
const Scenario homeBig("home_frame_big", [] { return furnishedHouse(Stage::big, "home_frame_big"); });
const Scenario loads("scene_load", sceneLoads);

}  // namespace
