// What players send the stand-in server: forms of any fields, to any of its requests, one after another as one
// player. Every answer must be a JSON object with its "Error" (a number, or for a gift code a text) or the account
// service's "state"; a handler that fails otherwise is a finding.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/time/DateTime.h"
#include "fuzz/FuzzTarget.h"
#include "server/Request.h"
#include "server/Server.h"
#include "support/Waits.h"

namespace {

/// In a form these stand for the player's token, its id and another player's id.
constexpr std::string_view tokenMark = "TOKEN", selfMark = "SELF", otherMark = "OTHER";
/// Requests of one input; more only take longer.
constexpr int mostRequests = 8;
/// The server takes paths of this length at most; a longer one is no request of the game's.
constexpr std::size_t longestPath = 200;

/// The fields the handlers read, each with a value that they take, for the seeds.
constexpr const char* fieldsOfEveryKind =
    "Token=TOKEN&token=TOKEN&senderid=OTHER&idinfo=OTHER&roomid=1&nextproptype=2&level=3&missionid=1&jindu=1&"
    "adtype=12&Mailid=1&type=1&Type=1&taskname=%E6%AF%8F%E6%97%A5%E7%99%BB%E5%BD%95&"
    "achievename=%E5%AE%A2%E5%8E%85&reward=1&day=1&rewardid=1&info=1_2&one=a&two=null&phone=13800138000&"
    "vcode=246810&channel=1&ChannelType=1&channelType=1&messageid=1&passlevel=1_2&name=Ann&head=1&Info=1%2C30&"
    "version=1.6.0&time=30&date=0&ticket=t1&order=1&product=p&receipt=r&is_weixin=0&chancenow=1&id=1&"
    "weixin=wx&claim=c1";

server::Server& standIn() {
    static server::Server* const running = [] {
        wallclock::pin(DateTime(2027, 1, 4, 9));
        // Each input is a new account's, more than one address may make.
        return new server::Server({.dataFile = content::sourceDir() / "server/server.json",
                                   .dataPatch = R"({"newAccounts": {"burst": 1000000000}})",
                                   .files = content::packagedDir(),
                                   .clock = wallclock::unixMilliseconds});
    }();
    return *running;
}

/// The whole reply to a request, sent from a loopback address of its own: so many connections from one address
/// would use up its ports, for as long as the closed ones wait.
std::string exchange(const std::string& request) {
    static std::uint32_t sent = 0;
    const std::uint32_t host = (127u << 24) | (2u << 16) | (sent++ % 0xfffe + 1);
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(connection, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    const sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(host)}};
    const sockaddr_in server{.sin_family = AF_INET,
                             .sin_port = htons(static_cast<std::uint16_t>(standIn().port())),
                             .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::bind(connection, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0 ||
        ::connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        const int error = errno;
        ::close(connection);
        throw std::runtime_error(fmt::format("cannot reach the server: {}", std::strerror(error)));
    }
    // The fuzzer's timer interrupts calls that wait; a server that stops answering fails the run rather than hang it.
    limitSocketWaits(connection);
    std::size_t written = 0;
    while (written < request.size()) {
        const ssize_t size = ::send(connection, request.data() + written, request.size() - written, MSG_NOSIGNAL);
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) break;
        written += static_cast<std::size_t>(size);
    }
    std::string reply;
    char block[4096];
    for (;;) {
        const ssize_t size = ::read(connection, block, sizeof block);
        if (size < 0 && errno == EINTR) continue;
        if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            ::close(connection);
            throw std::logic_error("the server did not finish its answer within 30 s");
        }
        if (size <= 0) break;
        reply.append(block, static_cast<std::size_t>(size));
    }
    ::close(connection);
    return reply;
}

/// The JSON object of a POST's answer; throws `std::logic_error`, which no input may cause, for anything else.
/// Thrown out of a fuzz target, it ends the process as a crash would.
Json post(const std::string& path, const std::string& form) {
    const std::string request = fmt::format(
        "POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
        path, form.size(), form);
    const std::string reply = exchange(request);
    const std::size_t body = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 200") || body == std::string::npos)
        throw std::logic_error(fmt::format("{}: {}", path, reply.substr(0, reply.find("\r\n"))));
    const Json answer = Json::parse(std::string_view(reply).substr(body + 4));
    if (!answer["Error"].integer() && !answer["Error"].text() && !answer["state"].text())
        throw std::logic_error(fmt::format("{} answered {}", path, reply.substr(body + 4, 200)));
    return answer;
}

struct Player {
    std::string token, id;
};

Player login(const std::string& name) {
    const Json answer = post("login", "username=" + name);
    if (!answer["Token"].text()) throw std::logic_error("no login, error " + answer["Error"].printed());
    return {*answer["Token"].text(), answer["iClientId"].text().value_or("")};
}

/// A fresh account for each input, so that one input's state is not the next one's.
void take(const std::string& input) {
    static int inputs = 0;
    static const Player other = login("fuzz-other");
    const Player self = login("fuzz-" + toText(++inputs));
    const List<std::string> lines = split(input, '\n');
    if (lines.size() < 2 || lines.size() > 2 * mostRequests)
        fail("an input is one to {} paths and forms", mostRequests);
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const std::string& path = lines[i];
        const bool plain = std::all_of(path.begin(), path.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '/' || c == '_' || c == '-' || c == '.';
        });
        if (!plain || path.size() > longestPath) fail("\"{}\" is no path of a request", path);
        std::string form = replace(lines[i + 1], tokenMark, self.token);
        form = replace(replace(form, selfMark, self.id), otherMark, other.id);
        post(path, form);
    }
}

/// Each request that the server serves; those of activities with the id of each activity of the data file.
List<std::string> seeds() {
    const Json data = Json::parse(files::read(content::sourceDir() / "server/server.json"));
    List<std::string> activities;
    for (const std::string& family : data["activities"].keys())
        for (const Json& entry : data["activities"][family].items()) activities.add(entry["id"].printed());
    List<std::string> found;
    for (const auto& [path, datatype] : server::Route::all()) {
        const bool ofActivities = path == "load" || path.starts_with("activity") || path == "codegift";
        for (const std::string& activity : ofActivities ? activities : List<std::string>{"0"})
            found.add(fmt::format("{}\ndatatype={}&activityid={}&ActivityId={}&Activityid={}&Activiid={}&{}", path,
                                  datatype == "*" ? "0" : datatype, activity, activity, activity, activity,
                                  fieldsOfEveryKind));
    }
    return found;
}

const FuzzTarget target("server", seeds, take);

}  // namespace
