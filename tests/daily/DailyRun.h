#pragma once

#include <gtest/gtest.h>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/storage/DataFolder.h"
#include "server/Server.h"
#include "support/StandIn.h"

/// One run of the game, logged in at home as a player of level 25 with 18 tasks done (the living room furnished),
/// against a server of its own on the pinned clock. Runs given the same folder follow each other.
struct DailyRun {
    explicit DailyRun(const std::string& dataPatch = "", const std::filesystem::path& folder = dataFolder::path())
        : server(std::in_place, standInOptions(folder / "daily.db", withTestPatch(dataPatch))),
          game({.dataDir = folder / "game", .server = server->url()}) {
        game.run("host start");
        if (PlayerUtils::Load().Unlocklevel < level) storePlayerAt(level, tasks);
        enterHome(game);
        game.wait(1);
        dismissPopUps();
    }

    /// The day's first pop-ups, which come before these features.
    void dismissPopUps() {
        for (const char* close : {"SignInObj//Draw", "getProp//Take", "chouJiangPanel/Close"}) {
            if (game.isShown(close)) game.run(std::string("tap ") + close + "\nwait 1.5");
        }
    }

    static constexpr int level = 25, tasks = 18;
    std::optional<server::Server> server;
    Driver game;
    Player& player = DataLoader::player;
};
