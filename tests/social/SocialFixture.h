#pragma once

#include <gmock/gmock.h>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "drive/Driver.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/http/Request.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Text.h"
#include "platform/DataBaseLoad.h"
#include "server/Server.h"
#include "support/StandIn.h"

/// A player at level 21, or another, logged in at home against a server of its own; with a WeChat id, through WeChat.
class Social : public testing::Test {
protected:
    /// `dataPatch` is laid over the server's data file.
    explicit Social(int level = 21, const std::string& weixin = "",
                    const std::string& dataPatch = R"({"sms": {"code": "246810"}})")
        : server(std::in_place, standInOptions(dataFolder::path() / "social.db", withTestPatch(dataPatch))),
          game({.dataDir = dataFolder::path() / "game", .server = server->url()}) {
        game.run("host start");
        DataBaseLoad::WeiXinCode = weixin;
        storePlayerAt(level, 5);
        enterHome(game);
        game.wait(1);
    }

    void openTab(int tab) {
        game.run("tap bottomIcon/Social\nwait 1");
        if (tab > 0) game.run("tap Friend/Tabs/Blue" + std::to_string(tab) + "\nwait 1");
    }
    std::vector<std::string> rowTexts(const std::string& list, const std::string& child) {
        std::vector<std::string> texts;
        for (const Ref<Object>& row : game.find("Friend/" + list + "/List/Viewport/Content")->children())
            if (const Ref<Object> part = row->find(child); part && row->activeInTree())
                texts.push_back(part->require<Text>()->text);
        return texts;
    }

    /// A request of another player, straight to the server, while the game waits.
    Json post(const std::string& path, const http::Form& form) {
        const http::Request request = http::post(server->url() + "/" + path, form);
        game.waitUntil([&] { return request.isDone(); }, path);
        return Json::parse(request.reply().body);
    }

    /// Runs `script`, whose request to `path` the server answers while the answer is lost, as in a kill or an outage;
    /// then checks that nothing was granted, and that the next two home starts grant `coins` more once, and save them.
    void expectLostAnswerGrantedOnce(const std::string& path, const std::string& script, int coins) {
        const int before = player.soap;
        {
            const http::HeldReplies held(path);
            game.run(script + "\nwait 0.5");
            http::shutDown();
        }
        game.wait(1);
        EXPECT_EQ(player.soap, before);
        for (int start = 0; start < 2; ++start) {
            enterHome(game);
            game.wait(3);
            EXPECT_EQ(player.soap, before + coins);
            EXPECT_EQ(PlayerUtils::Load().soap, before + coins);
        }
    }

    std::optional<server::Server> server;
    Driver game;
    Player& player = DataLoader::player;
};
