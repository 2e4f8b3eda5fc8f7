#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/DataLoader.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/storage/DataFolder.h"
#include "events/centre/ActivityCentre.h"
#include "home/CameraMovement.h"
#include "server/Database.h"
#include "server/Server.h"
#include "support/StandIn.h"

/// The game at home at `level`, logged in to a server of its own whose data file `dataPatch` changes.
class CentreFixture : public testing::Test {
protected:
    explicit CentreFixture(int level = 20, const std::string& dataPatch = "") : dataPatch_(dataPatch) {
        startServer();
        game.emplace(DriverOptions{.dataDir = folder / "game", .server = server->url()});
        game->run("host start");
        storePlayerAt(level, 7);
        enterHome(*game);
        game->wait(1);
        // A new account's fourteen-day sign-in adds a tab of its own; the tests build the tabs they need.
        DataLoader::AllActivity.clear();
    }

    /// The questionnaire, whose tab would come first, is closed.
    void startServer() {
        nlohmann::json patch = nlohmann::json::parse(R"({"questionnaire": {"days": -1}})");
        if (!dataPatch_.empty()) patch.merge_patch(nlohmann::json::parse(dataPatch_));
        server.emplace(standInOptions(folder / "centre.db", withTestPatch(patch.dump())));
    }
    void openCentre() { game->run("tap bottomIcon/Activity\nuntil HDUI\nwait 1"); }
    ActivityCentre& centre() { return home().centre(); }
    Ref<Object> tab(const std::string& name) { return centre().tabNamed(name); }
    bool chosen(const std::string& name) { return tab(name)->at("Yellow")->active(); }
    int requestsTo(const std::string& table) {
        return static_cast<int>(
            server::Database(folder / "centre.db").query(("SELECT * FROM " + table).c_str()).size());
    }

    const std::filesystem::path folder = dataFolder::path();
    std::string dataPatch_;
    std::optional<server::Server> server;
    std::optional<Driver> game;
};
