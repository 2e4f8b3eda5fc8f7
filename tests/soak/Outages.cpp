#include <atomic>
#include <thread>

#include "drive/Command.h"
#include "drive/Jobs.h"
#include "drive/Shared.h"
#include "drive/Wanderer.h"
#include "drive/bot/Batch.h"
#include "engine/assets/Files.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Frame.h"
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
std::atomic<long> framesPlayed = 0;

/// Stands between the game and a stand-in server, and lets one request down.
class FaultyServer {
public:
    FaultyServer(Fault fault, int faultyRequest) : fault_(fault), faultyRequest_(faultyRequest) {}
    ~FaultyServer() { isOver_ = true; }

    std::string url() const { return front_.url(); }
    std::vector<std::string> requests() const { return front_.requests(); }
    bool canRecover() const { return fault_ != Fault::Stopped && fault_ != Fault::Silent; }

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
        for (const long due = framesPlayed + slowFrames; fault_ == Fault::Slow && framesPlayed < due && !isOver_;)
            std::this_thread::sleep_for(1ms);
        return reply;
    }

    const Fault fault_;
    const int faultyRequest_;
    int count_ = 0;
    std::atomic<bool> isOver_ = false;
    server::Server real_{ledger::serverOptions(database)};
    OddServer front_{[this](const std::string& request) { return answer(request); }};
};

/// The journey, and a purchase after it. Gives the number of requests that they made.
int travel(DriverOptions options, const std::string& journey, Fault fault, int faultyRequest) {
    frame::addHook(frame::Phase::Layout, [] { ++framesPlayed; });
    http::setLockstep(true, 1s);
    FaultyServer server(fault, faultyRequest);
    options.server = server.url();
    options.echo = false;
    Driver game(options);
    try {
        game.run(files::read(journey), journey);
        Wanderer player(game, options.seed);
        player.goHome();
        ledger::buyPack(player);
        player.goHome();
        const int requests = std::ssize(server.requests());

        // As the next two launches would.
        for (int launch = 0; launch < 2; ++launch) {
            Protocal::GetPurchaseLost();
            game.waitUntil([&] { return http::isIdle() || !server.canRecover(); }, "the last replies", 3600);
        }
        const int paid = ledger::packsPaidFor(server.database), received = ledger::packsReceived();
        if (received > paid || (received < paid && server.canRecover()) || (fault == Fault::None && paid == 0))
            fail("{} packs were paid for and {} received", paid, received);
        return requests;
    } catch (const Error& failure) {
        const std::vector<std::string> sent = server.requests();
        const std::string request = faultyRequest < std::ssize(sent) ? sent[faultyRequest] : "unsent";
        fail("server \"{}\" at request {} ({}): {}", faultNames[static_cast<int>(fault)], faultyRequest,
             request.substr(0, request.find(" HTTP")), failure.what());
    }
}

void outages(const DriverOptions& options, const Arguments& arguments) {
    const std::string& journey = arguments.word(0);
    const Shared<int> requests(1);
    if (runJobs(1, 1, [&](int) { requests[0] = travel(options, journey, Fault::None, 0); }) > 0)
        fail("the journey fails even with a sound server");

    const int cases = requests[0] * faultCount;
    const int count = std::min(cases, positiveOption(arguments, "--sample", cases));
    const int failures = runJobs(count, jobsOption(arguments), [&](int index) {
        travel(options, journey, static_cast<Fault>(index % faultCount), index * requests[0] / count);
    });
    if (failures > 0) fail("{} of {} journeys failed", failures, count);
    fmt::print("{} of the {} outages of {} requests were tried, and the game went on\n", count, cases, requests[0]);
}

const DriverMode mode("outages SCRIPT [--sample N] [--jobs N]",
                      "plays the script once for each of its requests and each way in which a server can fail it",
                      outages);

}  // namespace
