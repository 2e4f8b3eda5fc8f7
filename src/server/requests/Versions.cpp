// The version server: what is published for a channel, where the game server is, and the notices.
#include <pugixml.hpp>

#include "server/Request.h"

namespace server {
namespace {

/// The data file may give an address in full, or as a path on this server.
std::string address(const Request& request, const std::string& given) {
    return given.starts_with('/') ? request.origin + given : given;
}

/// Empty when the folder has no readable version file.
std::string publishedVersion(const Request& request) {
    pugi::xml_document file;
    file.load_file((request.files / "VersionXml.xml").c_str());
    return file.child("Ver").attribute("version").value();
}

Json channelVersion(const Request& request) {
    Json channel = request.data.at("channel");
    const std::string online = channel.value("onlineversion", publishedVersion(request));
    if (online.empty()) return reply(Code::NoData);
    channel["onlineversion"] = online;
    channel.emplace("highestversion", online);
    for (const char* key : {"apkpath", "heatrenewalpath"}) channel[key] = address(request, channel.at(key));
    return success({{"Data", Json::array({channel})}});
}

/// The production, test and review servers are all this one.
Json serverUrl(const Request& request) {
    return success({{"Data", request.origin + "/"}, {"Server", std::to_string(request.number("datatype"))}});
}

Json notices(const Request& request) {
    const Json& all = request.data.at("notices");
    return all.empty() ? reply(Code::NoData) : success({{"Data", all}});
}

const Route routes[] = {
    {"api/getchannelversion", channelVersion},
    {"api/getserverurl", serverUrl},
    {"api/getnotice", notices},
};

}  // namespace
}  // namespace server
