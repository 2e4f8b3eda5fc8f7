// The museum's daily missions, read from the data file.
#include "server/Request.h"

namespace server {
namespace {

/// The museum's missions of the day, five of each level.
Json museumMissions(const Request& request) {
    request.account();
    Json entries = Json::array();
    for (const Json& mission : request.data.at("museumMissions")) {
        const std::string taskdata =
            std::to_string(mission.at("level").get<int>()) + "," + std::to_string(mission.at("type").get<int>()) + "," +
            std::to_string(mission.at("missionType").get<int>()) + "," + std::to_string(mission.at("max").get<int>());
        entries.push_back({{"taskdata", taskdata}, {"desc", mission.at("desc")}});
    }
    return success({{"Data", entries}});
}

const Route route("load", 7, museumMissions);

}  // namespace
}  // namespace server
