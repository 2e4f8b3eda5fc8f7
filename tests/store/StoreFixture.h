#pragma once

#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/storage/DataFolder.h"
#include "server/Server.h"
#include "support/StandIn.h"

/// One run of the game, logged in at home, against a server of its own. Runs given the same folder follow each other.
struct StoreRun {
    /// `dataPatch` is laid over the server's data file.
    explicit StoreRun(const std::string& dataPatch = "", const std::filesystem::path& folder = dataFolder::path())
        : folder(folder),
          server(std::in_place, standInOptions(folder / "shop.db", withTestPatch(dataPatch))),
          game({.dataDir = folder / "game", .server = server->url()}) {
        game.run("host start");
        if (PlayerUtils::Load().Unlocklevel < level) storePlayerAt(level, 3);
        enterHome(game);
        game.wait(1);
    }

    void openStore() { game.run("tap bottomIcon/Store\nuntil store_plane\nwait 0.5"); }
    /// Scrolls down to that product, if need be, and taps its button.
    void tapToBuy(const std::string& product) {
        while (game.find(product + "/GouMai")->position().y < game.find("store_plane/Wall")->position().y - 4)
            game.drag({540, 600}, {540, 900}, 1);
        game.run("wait 1\ntap " + product + "/GouMai\nuntil Host\nwait 0.5");
    }
    void buy(const std::string& product) {
        tapToBuy(product);
        game.run("tap Host//Pay\nwait 1");
    }
    void takeReward() { game.run("tap getProp//Take\nwait 2\nexpect not getProp"); }

    static constexpr int level = 16;
    /// Holds the server's database ("shop.db") and the game's data.
    const std::filesystem::path folder;
    std::optional<server::Server> server;
    Driver game;
    Player& player = DataLoader::player;
};
