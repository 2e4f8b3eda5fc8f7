/*
 * Shared ground for tests that start on the map: it stores a player, enters the home and offers
 * short ways to tap and to ask about the window. The player is a reference to the game's global
 * one, so changes act at once but reach the save only when something stores them.
 */
#pragma once

#include <gtest/gtest.h>

#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/player/PLayerInfo.h"
#include "drive/Home.h"
#include "engine/scene/Scenes.h"
#include "home/CameraMovement.h"
#include "levelmap/LevelPopUp.h"

class LevelMapFixture : public testing::Test {
protected:
    explicit LevelMapFixture(DriverOptions options = {}) : game(std::move(options)) {}

    /// Comes home at a level, with no boosters but what `prepare` gives.
    void enterAt(int level, const std::function<void()>& prepare = {}) {
        // The order matters: the stored player comes first, then the boosters are cleared, then
        // `prepare` may override both. The save follows before the home is entered.
        storePlayerAt(level, level < 10 ? 0 : 7);
        player.Magic = player.Six = player.LihgtBoom = player.AddStep = 0;
        if (prepare) prepare();
        PlayerUtils::playerSave(player);
        enterHome(game);
        game.wait(1);
    }

    /// Taps, and lets the animation that follows end.
    void tap(std::string_view path) {
        game.tap(path);
        game.wait(1.1f);
    }

    void tapPlayButton() { tap("Top/map"); }
    void waitForLevel() { game.run("until scene PlayScene"); }
    static bool popUpIsOpen() { return home().PopUpUIObj->active(); }
    static const BoosterChoice& choice() { return home().boosterSlots().choice; }

    Driver game;
    Player& player = DataLoader::player;
};
