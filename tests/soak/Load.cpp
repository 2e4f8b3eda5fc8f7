// Many players at once against one stand-in server: each plays a day of requests as the game sends them, one at a time,
// from a loopback address of its own or all from one (as behind a carrier's shared address), and every answer must come
// in time and say what a day's first answers say. Time that the machine held the process up, which a loaded machine
// does, is not held against the server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "drive/Command.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Content.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/storage/DataFolder.h"
#include "server/Database.h"
#include "server/Server.h"
#include "soak/HoldUps.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Each day played is a new account's: from one address they come far faster than players behind it make them, so
/// the server must not bound them there (`orchard-server --data-patch` with this).
constexpr const char* unboundAccounts = R"({"newAccounts": {"burst": 1000000000}})";
/// As long as the game waits for an answer.
constexpr int answerSeconds = 8;
/// How long a player waits for a connection or the next bytes of an answer: long enough to tell an answer that was
/// late only because the machine held the process up.
constexpr int socketSeconds = 30;
constexpr int lotteryId = 33, signInId = 30;
constexpr const char* dailyTask = "每日登录";

std::string encoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text)
        out += std::isalnum(c) || c == '-' || c == '_' || c == '.' ? std::string(1, static_cast<char>(c))
                                                                   : fmt::format("%{:02X}", c);
    return out;
}

struct Field {
    std::string name, value;
};

/// What went wrong for one player, once; the rest of its day is given up.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The figures of all players, shared.
struct Tally {
    void add(const std::string& request, double milliseconds, double heldUp) {
        const std::lock_guard lock(mutex);
        answers[request].push_back(milliseconds);
        if (milliseconds > slowest) std::tie(slowest, slowestHeldUp) = std::pair(milliseconds, heldUp);
    }
    void fault(const std::string& what) {
        const std::lock_guard lock(mutex);
        if (faults.size() < 20) faults.push_back(what);
        ++faultCount;
    }

    std::mutex mutex;
    /// By request: its path, and its "datatype" where it has one.
    std::map<std::string, std::vector<double>> answers;
    std::vector<std::string> faults;
    int faultCount = 0;
    /// The slowest answer, and how long the machine held the process up meanwhile.
    double slowest = 0, slowestHeldUp = 0;
    std::atomic<int> daysPlayed = 0;
};

/// One simulated player: its own loopback address, one request at a time, each on a connection of its own.
class Player {
public:
    Player(in_addr_t address, int port, std::string name, Tally& tally, const HoldUps& holdUps)
        : address_(address), port_(port), name_(std::move(name)), tally_(tally), holdUps_(holdUps) {}

    /// What a new player does on its first day. Returns what the server must now hold for it.
    struct Granted {
        int mails = 0, gifts = 0, spins = 0;
    };

    Granted playDay() {
        Granted granted;
        const Json login = post("login", {{"username", name_}});
        token_ = login["Token"].text().value_or("");
        if (token_.empty()) throw Fault("login gave no token");
        post("load", {{"datatype", "8"}});
        post("save", {{"datatype", "0"}, {"Info", R"({"Unlocklevel":12})"}, {"name", name_}, {"head", "2"}});
        const Json list = post("load", {{"datatype", "11"}});
        if (!list["Data"].isArray() || list["Data"].items().empty()) throw Fault("the activity list is empty");

        post("load", {{"datatype", "17"}, {"ActivityId", toText(signInId)}});
        post("activitysign", {{"Activiid", toText(signInId)}});
        post("save", {{"datatype", "2"}});
        post("save", {{"datatype", "1"}, {"taskname", dailyTask}});

        post("activityRunner", {{"datatype", "5"}, {"activityid", toText(lotteryId)}});
        const Json spin =
            post("activityRunner", {{"datatype", "1"}, {"activityid", toText(lotteryId)}, {"claim", name_ + " spin"}});
        if (spin["reward"].text().value_or("").empty()) throw Fault("a spin gave no prize");
        ++granted.spins;

        const Json mails = post("load", {{"datatype", "1"}});
        for (const Json& mail : mails["Data"].items()) {
            post("readmail", {{"Mailid", mail["id"].printed()}, {"claim", name_ + " mail " + mail["id"].printed()}});
            ++granted.mails;
        }
        const Json friends = post("getfriends", {});
        const Json messages = post("getmessage", {});
        for (const Json& message : messages["Data"].items())
            if (message["type"].integer() == 2) {
                post("readmessage", {{"datatype", "3"},
                                     {"messageid", message["id"].printed()},
                                     {"senderid", message["sender"].printed()}});
                ++granted.gifts;
            }
        for (const Json& friendRow : friends["Data"].items())
            post("messageadd", {{"datatype", "2"}, {"senderid", friendRow["name_b"].text().value_or("")}});
        return granted;
    }

private:
    /// Every answer must be a JSON object with `Error` 0, within the game's patience and what the machine held up.
    Json post(const std::string& path, std::vector<Field> fields) {
        if (!token_.empty()) fields.push_back({"Token", token_});
        List<std::string> pairs;
        for (const Field& field : fields) pairs.add(field.name + '=' + encoded(field.value));
        const std::string body = join(pairs, "&");
        const std::string request = fmt::format(
            "POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            path, body.size(), body);

        const HoldUps::Mark start = holdUps_.mark();
        const std::string reply = exchange(path, request);
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start.at).count();
        const double heldUp = holdUps_.since(start);
        const auto datatype =
            std::find_if(fields.begin(), fields.end(), [](const Field& field) { return field.name == "datatype"; });
        if (reply.empty()) throw Fault(path + ": closed without an answer");
        tally_.add(datatype == fields.end() ? path : path + " " + datatype->value, milliseconds, heldUp);
        if (milliseconds - heldUp > answerSeconds * 1000.0)
            throw Fault(fmt::format("{} took {:.0f} ms, of which the machine held the process up {:.0f}", path,
                                    milliseconds, heldUp));
        if (!reply.starts_with("HTTP/1.1 200")) throw Fault(fmt::format("{}: {}", path, reply.substr(0, 40)));
        const Json answer = Json::parse(reply.substr(std::min(reply.size(), reply.find("\r\n\r\n") + 4)));
        if (answer["Error"].integer() != 0)
            throw Fault(fmt::format("{} {} answered {}", path, fields.empty() ? "" : fields[0].value,
                                    reply.substr(reply.find("\r\n\r\n") + 4)));
        return answer;
    }

    /// The whole answer, until the server closes; a failure names the step and the system's reason, which tell a
    /// refusal, a reset, a wait past the deadline and a lack of ports or descriptors apart.
    std::string exchange(const std::string& path, const std::string& request) const {
        const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connection < 0) throw Fault(fmt::format("{}: no socket: {}", path, std::strerror(errno)));
        // The port is chosen on connecting, so that players who share an address do not run out of ports.
        const int yes = 1;
        setsockopt(connection, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
        const timeval patience{.tv_sec = socketSeconds, .tv_usec = 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // The send timeout bounds the connect as well.
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const sockaddr_in own{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {address_}};
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        std::string reply;
        const char* failed = nullptr;
        if (bind(connection, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
            failed = "bind";
        } else if (connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
            failed = "connect";
        } else if (send(connection, request.data(), request.size(), MSG_NOSIGNAL) !=
                   static_cast<ssize_t>(request.size())) {
            failed = "send";
        } else {
            char block[8192];
            ssize_t size = 0;
            while ((size = read(connection, block, sizeof block)) > 0) reply.append(block, size);
            if (size < 0) failed = "read";
        }
        const int reason = errno;
        close(connection);
        if (failed)
            throw Fault(fmt::format(
                "{}: {} failed after {} bytes of the answer: {}", path, failed, reply.size(),
                reason == EAGAIN ? fmt::format("nothing came for {} s", socketSeconds) : std::strerror(reason)));
        return reply;
    }

    const in_addr_t address_;
    const int port_;
    const std::string name_;
    Tally& tally_;
    const HoldUps& holdUps_;
    std::string token_;
};

/// What the database holds for a player: it must be all that its answers granted, and no more.
void checkBooks(const std::filesystem::path& database, const std::map<std::string, Player::Granted>& granted,
                Tally& tally) {
    server::Database db(database);
    for (const auto& [name, day] : granted) {
        const auto account = db.first("SELECT id FROM accounts WHERE username = ?", name);
        if (!account) {
            tally.fault(name + " has no account");
            continue;
        }
        const std::int64_t id = account->number("id");
        const auto count = [&](const char* sql) { return db.first(sql, id)->number("n"); };
        const std::int64_t mails = count("SELECT COUNT(*) AS n FROM mails WHERE account = ? AND claimed = 1");
        const std::int64_t gifts =
            count("SELECT COUNT(*) AS n FROM messages WHERE receiver = ? AND type = 2 AND answered = 1");
        const std::int64_t spins = count("SELECT COUNT(*) AS n FROM lottery_draws WHERE account = ?");
        if (mails != day.mails || gifts != day.gifts || spins != day.spins)
            tally.fault(
                fmt::format("{}: {} mails, {} gifts and {} spins were granted, but the server holds {}, {} "
                            "and {}",
                            name, day.mails, day.gifts, day.spins, mails, gifts, spins));
    }
}

/// The answers' times by request, slowest last: how many, their median, 99th percentile and slowest, in ms.
void printLatencies(std::map<std::string, std::vector<double>>& answers) {
    std::vector<double> all;
    const auto row = [](const std::string& name, std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        const auto percentile = [&](double share) {
            return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
        };
        fmt::print("| {:<18} | {:>7} | {:>9.1f} | {:>9.1f} | {:>9.1f} |\n", name, times.size(), percentile(0.5),
                   percentile(0.99), times.back());
    };
    fmt::print("| {:<18} | {:>7} | {:>9} | {:>9} | {:>9} |\n", "request", "answers", "median", "99th", "slowest");
    fmt::print("|{:-<20}|{:-<9}|{:-<11}|{:-<11}|{:-<11}|\n", "", "", "", "", "");
    for (auto& [request, times] : answers) {
        all.insert(all.end(), times.begin(), times.end());
        row(request, times);
    }
    if (!all.empty()) row("all", all);
}

void load(const DriverOptions& options, const Arguments& arguments) {
    const int players = positiveOption(arguments, "--players", 200);
    const int seconds = positiveOption(arguments, "--seconds", 60);
    const bool oneAddress = arguments.indexOf("--one-address") >= 0;
    // Without a server of its own, one in this process, on the system's clock.
    std::optional<server::Server> embedded;
    std::filesystem::path database = arguments.option("--db", "");
    std::string url = options.server;
    if (url.empty()) {
        database = dataFolder::path() / "load.db";
        embedded.emplace(server::Options{.database = database,
                                         .dataFile = content::sourceDir() / "server/server.json",
                                         .dataPatch = oneAddress ? unboundAccounts : "",
                                         .files = content::packagedDir()});
        url = embedded->url();
    }
    if (!url.starts_with("http://127.0.0.1:") || database.empty())
        fail("load wants --server http://127.0.0.1:PORT with the server's --db FILE, or neither");
    const int port = std::stoi(url.substr(url.rfind(':') + 1));

    Tally tally;
    const HoldUps holdUps(dataFolder::path());
    std::mutex booksMutex;
    std::map<std::string, Player::Granted> books;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (int k = 0; k < players; ++k)
        threads.emplace_back([&, k] {
            // 127.1.0.1 and on: each player is a peer of its own, as on a phone; or all are 127.1.0.1.
            const in_addr_t address = htonl((127u << 24) + (1u << 16) + static_cast<unsigned>(oneAddress ? 1 : k + 1));
            for (int day = 1; Clock::now() < end; ++day) {
                const std::string name = fmt::format("load-{}-{}-{}", options.seed, k, day);
                Player player(address, port, name, tally, holdUps);
                try {
                    const Player::Granted granted = player.playDay();
                    const std::lock_guard lock(booksMutex);
                    books[name] = granted;
                    ++tally.daysPlayed;
                } catch (const Fault& fault) {
                    tally.fault(name + ": " + fault.what());
                }
            }
        });
    for (std::thread& thread : threads) thread.join();
    checkBooks(database, books, tally);

    std::size_t answers = 0;
    for (const auto& [request, times] : tally.answers) answers += times.size();
    fmt::print("load: {} players, {}, played {} days in {} s: {} answers, {} faults; times in ms\n", players,
               oneAddress ? "all from one address" : "each from an address of its own", tally.daysPlayed.load(),
               seconds, answers, tally.faultCount);
    printLatencies(tally.answers);
    fmt::print(
        "the slowest answer took {:.0f} ms, {:.0f} of them held up by the machine, which held up the process "
        "for at most {:.0f} ms at once and its writes for {:.0f} ms\n",
        tally.slowest, tally.slowestHeldUp, holdUps.longestSleep(), holdUps.longestWrite());
    for (const std::string& fault : tally.faults) fmt::print(stderr, "{}\n", fault);
    if (tally.faultCount > 0) fail("{} players met a fault", tally.faultCount);
}

const DriverMode mode("load [--server URL --db FILE] [--players N] [--seconds S] [--one-address]",
                      "players at once play their first day against a stand-in server, each from a loopback address "
                      "of its own or all from one; every answer must come in time and the server must hold what it "
                      "granted. Prints the answers' times by request",
                      load);

}  // namespace
