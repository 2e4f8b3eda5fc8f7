/*
 * Settles which server the game talks to and points the settings and the HTTP layer at it. The
 * constructor takes the address from its argument, then from the settings file, and failing both
 * launches an embedded server; with no address at the end, HTTP is set offline. The static stop
 * and start functions reach the embedded server through the object registered in `running_`.
 */
#include "net/Network.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "net/Settings.h"
#include "server/Database.h"
#include "server/Server.h"

namespace {

const dataFolder::File standInDatabase("server.db", dataFolder::File::Database), settingsFile("settings.json");

std::unique_ptr<server::Server> launchStandIn(int port = 0) {
    const server::Options options{.port = port,
                                  .database = standInDatabase.path(),
                                  .dataFile = content::sourceDir() / "server/server.json",
                                  .dataPatch = Network::standInPatch,
                                  .files = content::packagedDir(),
                                  .clock = wallclock::unixMilliseconds};
    try {
        // The retry in the inner handler can throw as well. The outer `try` catches that, so a
        // second failure also gives null instead of an exception out of the constructor.
        try {
            return std::make_unique<server::Server>(options);
        } catch (const server::Database::Damaged& damage) {
            // As with a damaged save: kept for whoever wants to look at it, and the server begins anew.
            const auto aside = dataFolder::setAside(options.database);
            logs::warn("{} is damaged ({}) and was kept as {}", options.database.string(), damage.what(),
                       aside.string());
            prefs::addNotice(
                fmt::format("服务器存档已损坏，已重新开始。\n原文件已保留为 {}", aside.filename().string()));
            return std::make_unique<server::Server>(options);
        }
    } catch (const std::exception& failure) {
        logs::warn("the stand-in server does not start, so the game plays offline: {}", failure.what());
        return nullptr;
    }
}

}  // namespace

Network::Network(std::string serverUrl) {
    Settings::load(settingsFile.path());
    if (serverUrl.empty()) serverUrl = Settings::versionHost;
    if (serverUrl.empty() && !Settings::offline) standIn_ = launchStandIn();
    if (standIn_) {
        serverUrl = standIn_->url();
        standInPort_ = standIn_->port();
        running_ = this;
    }
    if (serverUrl.ends_with('/')) serverUrl.pop_back();

    Settings::versionHost = serverUrl;
    // Runs after the settings are loaded, so a host given there is kept and only an empty one
    // takes the chosen server.
    for (std::string* host : {&Settings::statisticsHost, &Settings::accountHost})
        if (host->empty()) *host = serverUrl;
    http::setOffline(Settings::offline || serverUrl.empty());
}

Network::~Network() {
    if (running_ == this) running_ = nullptr;
    http::shutDown();
}

bool Network::stopStandIn() {
    if (!running_ || !running_->standIn_) return false;
    running_->standIn_.reset();
    return true;
}

bool Network::startStandIn() {
    if (!running_ || running_->standIn_) return false;
    // The old port is asked for again because the hosts in `Settings` still hold the address made
    // from it, and nothing here updates them.
    running_->standIn_ = launchStandIn(running_->standInPort_);
    return running_->standIn_ != nullptr;
}
