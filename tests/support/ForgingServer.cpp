/*
 * Counts each request by the last part of its path, then answers it with a prepared body or relays
 * it to the real server. The functions in `forged` build such bodies as JSON, and the k-th name
 * has the same id in the friend list and in the messages.
 */
#include "support/ForgingServer.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "support/Relay.h"

// `server_` is the last member, so it starts after the map and the mutex that its callback uses,
// and is destroyed before them.
ForgingServer::ForgingServer(int realPort, std::map<std::string, std::string> bodies)
    : realPort_(realPort),
      bodies_(std::move(bodies)),
      server_([this](const std::string& request) { return answer(request); }) {}

int ForgingServer::requestsTo(const std::string& address) const {
    const std::lock_guard lock(mutex_);
    const auto count = requests_.find(address);
    return count == requests_.end() ? 0 : count->second;
}

std::string ForgingServer::answer(const std::string& request) {
    // "POST /getfriends HTTP/1.1": the last part of the path, without a query.
    const std::size_t start = request.find(' ') + 1, end = request.find_first_of(" ?", start);
    // For "POST /a/getfriends?b HTTP/1.1" the path is "/a/getfriends" and the address
    // "getfriends". A path without a slash is kept whole, as `npos + 1` is 0.
    const std::string path = request.substr(start, end - start);
    const std::string address = path.substr(path.rfind('/') + 1);
    {
        const std::lock_guard lock(mutex_);
        ++requests_[address];
        if (const auto forged = bodies_.find(address); forged != bodies_.end()) return OddServer::ok(forged->second);
    }
    // Relayed after the lock is released, so a slow reply does not hold up `requestsTo`.
    return asFrom(url(), realPort_, relay(realPort_, request));
}

std::string forged::longName(int characters) {
    // Each of its characters is one UTF-16 unit, so a cut by units is a cut by characters.
    const std::string pattern = "果<color=#ff0000>A</color>\n园<size=200>B";
    std::string name;
    // Whole patterns are added until there are enough characters, so the cut can fall inside a tag
    // and leave markup open.
    for (int length = 0; length < characters; length += utf16Length(pattern)) name += pattern;
    return utf16Substring(name, 0, characters);
}

std::int64_t forged::idOf(int k) {
    return 1000000100 + k;
}

std::string forged::friendList(const std::vector<std::string>& names) {
    nlohmann::json data = nlohmann::json::array();
    for (int k = 0; k < std::ssize(names); ++k)
        data.push_back({{"name_b", std::to_string(idOf(k))},
                        {"b_name", names[k]},
                        {"b_icon", std::to_string(k % 6)},
                        {"Time", "2027-01-04 00:00:00"},
                        {"lastlogintime", "2027-01-03 09:00:00"}});
    return nlohmann::json{
        {"Error", 0}, {"Data", data}, {"Push", nlohmann::json::array()}, {"Time", "2027-01-04 00:00:00"}}
        .dump();
}

std::string forged::messages(const std::vector<std::string>& names) {
    nlohmann::json data = nlohmann::json::array();
    // The type runs 1, 2, 3 with k. Only type 2, the gift, carries `prop_data`, so k = 1, 4, 7
    // have it.
    for (int k = 0; k < std::ssize(names); ++k)
        data.push_back({{"id", std::to_string(k + 1)},
                        {"type", std::to_string(k % 3 + 1)},
                        {"sender", std::to_string(idOf(k))},
                        {"addresseename", names[k]},
                        {"addresseeicon", std::to_string(k % 6)},
                        {"prop_data", k % 3 == 1 ? "1008_1" : ""},
                        {"is_read", "0"}});
    return nlohmann::json{{"Error", 0}, {"Data", data}}.dump();
}
