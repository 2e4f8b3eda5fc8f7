#pragma once

#include <gtest/gtest.h>

#include "engine/assets/Files.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/http/Request.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DateTime.h"
#include "server/Database.h"
#include "server/Server.h"
#include "support/StandIn.h"
#include "support/Waits.h"

/// A stand-in server on the pinned wall clock, spoken to over HTTP.
class ServerFixture : public testing::Test {
protected:
    ServerFixture() {
        wallclock::pin(DateTime(2027, 1, 4, 9));
        // The data folder is the process's: each test starts from an empty database and an empty published folder.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(databaseFile.string() + suffix);
        std::filesystem::remove_all(published);
        files::write(published / "VersionXml.xml", R"(<Ver version="1.5.0"/>)");
        restart();
    }

    /// Keeps the database. `dataPatch` is laid over the game's data file.
    void restart(const std::string& dataPatch = "") {
        server.reset();
        server.emplace(server::Options{.database = databaseFile,
                                       .dataFile = "content/server/server.json",
                                       .dataPatch = withTestPatch(dataPatch),
                                       .files = published,
                                       .clock = wallclock::unixMilliseconds});
    }

    static http::Reply await(const http::Request& request) {
        pumpUntil([&] { return request.isDone(); }, "the server's answer");
        return request.reply();
    }
    Json post(const std::string& path, const http::Form& form = {}) {
        return Json::parse(await(http::post(server->url() + "/" + path, form)).body);
    }
    /// Gives the account's token.
    std::string login(const std::string& username = "alice") {
        return post("login", {{"username", username}})["Token"].printed();
    }
    static int errorOf(const Json& reply) { return static_cast<int>(reply["Error"].integer().value_or(-1)); }
    std::vector<server::Row> rows(const char* sql) const { return server::Database(databaseFile).query(sql); }

    const std::filesystem::path databaseFile = dataFolder::path() / "server.db";
    const std::filesystem::path published = dataFolder::path() / "published";
    std::optional<server::Server> server;
};
