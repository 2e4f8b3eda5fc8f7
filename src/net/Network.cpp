#include "net/Network.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DateTime.h"
#include "net/Settings.h"
#include "server/Server.h"

namespace {

std::unique_ptr<server::Server> startStandIn() {
    try {
        return std::make_unique<server::Server>(server::Options{.database = dataFolder::path() / "server.db",
                                                                .dataFile = content::sourceDir() / "server/server.json",
                                                                .dataPatch = Network::standInPatch,
                                                                .files = content::packagedDir(),
                                                                .clock = wallclock::unixMilliseconds});
    } catch (const std::exception& failure) {
        logs::warn("the stand-in server does not start, so the game plays offline: {}", failure.what());
        return nullptr;
    }
}

}  // namespace

Network::Network(std::string serverUrl) {
    Settings::load(dataFolder::path() / "settings.json");
    if (serverUrl.empty()) serverUrl = Settings::versionHost;
    if (serverUrl.empty() && !Settings::offline) standIn_ = startStandIn();
    if (standIn_) serverUrl = standIn_->url();
    if (serverUrl.ends_with('/')) serverUrl.pop_back();

    Settings::versionHost = serverUrl;
    for (std::string* host : {&Settings::statisticsHost, &Settings::accountHost})
        if (host->empty()) *host = serverUrl;
    http::setOffline(Settings::offline || serverUrl.empty());
}

Network::~Network() {
    http::shutDown();
}
