#include <atomic>
#include <thread>

#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Shared.h"
#include "drive/Wanderer.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Frame.h"
#include "net/protocal/Lottery.h"
#include "soak/Ledger.h"
#include "soak/Relay.h"
#include "store/purchase/Purchase.h"
#include "support/OddServer.h"

namespace {

using namespace std::chrono_literals;

/// The first two last to the end of the journey. The others spoil one reply, to a request that the server has acted on.
enum class Fault { Stopped, Silent, Slow, Status500, Rubbish, WrongTypes, None };
constexpr const char* faultNames[] = {"stopped", "silent", "slow", "500", "rubbish", "wrong types", "sound"};
constexpr int faultCount = static_cast<int>(Fault::None);

/// Longer than the game waits for any reply.
constexpr long slowFrames = 12 * 60;
/// Counted by the game, which may be a process of its own, and read by the server's threads; and the game's clock,
/// which the server keeps, in Unix milliseconds.
const Shared<std::atomic<long>> framesPlayed(1);
const Shared<std::atomic<std::int64_t>> gameClock(1);

server::Options onTheGameClock(server::Options options) {
    options.clock = [] { return gameClock[0].load(); };
    return options;
}

/// Stands between the game and a stand-in server, and lets one request down.
class FaultyServer {
public:
    FaultyServer(Fault fault, int faultyRequest) : fault_(fault), faultyRequest_(faultyRequest) {}
    ~FaultyServer() { isOver_ = true; }

    std::string url() const { return front_.url(); }
    std::vector<std::string> requests() const { return front_.requests(); }
    bool canRecover() const { return fault_ != Fault::Stopped && fault_ != Fault::Silent; }
    Fault fault() const { return fault_; }

    const std::filesystem::path database = dataFolder::path() / "shop.db";

private:
    std::string answer(const std::string& request) {
        const int index = count_++;
        if (fault_ == Fault::Stopped && index == faultyRequest_) front_.stopListening();
        if (!canRecover() && index >= faultyRequest_) return "";
        const std::string reply = relay(real_.port(), request);
        return index == faultyRequest_ ? spoil(reply) : reply;
    }

    std::string spoil(const std::string& reply) const {
        if (fault_ == Fault::Status500) return "HTTP/1.1 500 Oops\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        if (fault_ == Fault::Rubbish) return OddServer::ok("<html>\xff\xfe{\"Error\": 0");
        if (fault_ == Fault::WrongTypes)
            return OddServer::ok(R"({"Error": 0, "Data": [7, null], "Token": [], "Time": 1.5, "Order": {}})");
        for (const long due = framesPlayed[0] + slowFrames; fault_ == Fault::Slow && framesPlayed[0] < due && !isOver_;)
            std::this_thread::sleep_for(1ms);
        return reply;
    }

    const Fault fault_;
    const int faultyRequest_;
    int count_ = 0;
    std::atomic<bool> isOver_ = false;
    server::Server real_{onTheGameClock(ledger::serverOptions(database))};
    OddServer front_{[this](const std::string& request) { return answer(request); }};
};

/// The wheel of the stand-in's data file, whose lost spins the state reply answers again.
constexpr int lotteryId = 33;

/// As long as a player is away between two runs of a journey.
constexpr double hoursBetweenRuns = 9;

/// One run of the game: lines `first` up to `end` of the journey, from the launch on, and after the last run a purchase
/// and the ledgers. A lenient journey, which waits on answers, is played strictly with a sound server; with a faulty
/// one each line that cannot be done is passed over, and only a logged error, a screen without a way out or a wrong
/// ledger fails it.
void runOnce(DriverOptions options, const FaultyServer& server, bool lenient, const List<std::string>& lines, int first,
             int end, DateTime& clock) {
    frame::addHook(frame::Phase::Layout, [] {
        ++framesPlayed[0];
        gameClock[0] = wallclock::unixMilliseconds();
    });
    http::setLockstep(true, 1s);
    options.server = server.url();
    options.echo = false;
    Driver game(options);
    Wanderer player(game, options.seed);
    if (first > 0) {
        wallclock::pin(clock.addHours(hoursBetweenRuns));
        gameClock[0] = wallclock::unixMilliseconds();
        player.run("home");
    }
    for (int i = first; i < end; ++i) {
        if (lines[i].empty() || lines[i].starts_with('#')) continue;
        if (lenient && server.fault() != Fault::None)
            player.attempt(lines[i]);
        else
            game.runLine(lines[i], "the journey", i + 1);
    }
    clock = wallclock::now();
    if (end < lines.size()) return;

    player.goHome();
    ledger::buyPack(player);
    player.goHome();
    // As the next two launches would.
    for (int launch = 0; launch < 2; ++launch) {
        Protocal::GetPurchaseLost();
        Protocal::GetActivityChouJiang(lotteryId);
        game.waitUntil([&] { return http::isIdle() || !server.canRecover(); }, "the last replies", 3600);
    }
    const int paid = ledger::packsPaidFor(server.database), received = ledger::packsReceived();
    if (received > paid || (received < paid && server.canRecover()) || (server.fault() == Fault::None && paid == 0))
        fail("{} packs were paid for and {} received", paid, received);
    const int drawn = ledger::spinsDrawn(server.database), spun = ledger::spinsReceived();
    if (spun > drawn || (spun < drawn && server.canRecover())) fail("{} spins were drawn and {} received", drawn, spun);
}

/// The journey, each of its runs in a process of its own, and a purchase after it. Gives the number of requests that
/// they made.
int travel(DriverOptions options, const std::string& journey, bool lenient, Fault fault, int faultyRequest) {
    wallclock::pin(DateTime::parse(options.now));
    gameClock[0] = wallclock::unixMilliseconds();
    FaultyServer server(fault, faultyRequest);
    options.dataDir = dataFolder::path() / "journey";
    const List<std::string> lines = split(files::read(journey), '\n');
    const Shared<DateTime> clock(1);
    for (int first = 0, end = 0; first < lines.size(); first = ++end) {
        while (end < lines.size() && lines[end] != "restart") ++end;
        if (runJobs(1, 1, [&](int) { runOnce(options, server, lenient, lines, first, end, clock[0]); }) == 0) continue;
        const std::vector<std::string> sent = server.requests();
        const std::string request = faultyRequest < std::ssize(sent) ? sent[faultyRequest] : "unsent";
        fail("server \"{}\" at request {} ({}): {} failed in its run from line {}", faultNames[static_cast<int>(fault)],
             faultyRequest, request.substr(0, request.find(" HTTP")), journey, first + 1);
    }
    return std::ssize(server.requests());
}

void outages(const DriverOptions& options, const Arguments& arguments) {
    const std::string& journey = arguments.word(0);
    const bool lenient = arguments.indexOf("--lenient") >= 0;
    const Shared<int> requests(1);
    if (runJobs(1, 1, [&](int) { requests[0] = travel(options, journey, lenient, Fault::None, 0); }) > 0)
        fail("the journey fails even with a sound server");

    const int cases = requests[0] * faultCount;
    const int count = std::min(cases, positiveOption(arguments, "--sample", cases));
    const int failures = runJobs(count, jobsOption(arguments), [&](int index) {
        travel(options, journey, lenient, static_cast<Fault>(index % faultCount), index * requests[0] / count);
    });
    if (failures > 0) fail("{} of {} journeys failed", failures, count);
    fmt::print("{} of the {} outages of {} requests were tried, and the game went on\n", count, cases, requests[0]);
}

const DriverMode mode("outages SCRIPT [--sample N] [--jobs N] [--lenient]",
                      "plays the script once for each of its requests and each way in which a server can fail it; "
                      "--lenient passes over the lines that a faulty server keeps from being done",
                      outages);

}  // namespace
