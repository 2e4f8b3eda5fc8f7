// The stand-in server's front: how long a login from a fresh address takes on a quiet server, and while one address
// floods it with saves of a 1 MB record over 250 connections; and how much memory the flood costs.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "Scenario.h"
#include "engine/assets/Content.h"
#include "engine/http/Json.h"
#include "engine/storage/DataFolder.h"
#include "server/RawPeer.h"
#include "server/Server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int logins = 100;
constexpr auto patience = 30s;

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    fail("the kernel does not tell the memory of this process");
}

/// The median and the slowest of `logins` logins, one after another, each from an address of its own.
std::pair<double, double> timeLogins(int port, int block) {
    std::vector<double> times;
    for (int k = 0; k < logins; ++k) {
        const auto start = Clock::now();
        const auto answer = askFrom(port, loopbackAddress(block, k),
                                    formPost("login", {{"username", fmt::format("bench-{}-{}", block, k)}}), patience);
        if (!answer || Json::parse(*answer)["Error"].integer() != 0) fail("a login was not answered");
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The pause lies outside the measured span, so it spaces the logins without adding to
        // their times.
        std::this_thread::sleep_for(10ms);
    }
    std::sort(times.begin(), times.end());
    // Of 100 sorted times this is the one at index 50, the upper of the middle two.
    return {times[times.size() / 2], times.back()};
}

Scenario::Figures front() {
    const std::filesystem::path database = dataFolder::path() / "bench-server.db";
    // SQLite keeps its write-ahead log and shared memory beside the database, so all three go, and
    // each run starts without earlier records.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
    const server::Server server({.database = database, .dataFile = content::sourceDir() / "server/server.json"});
    const int port = server.port();

    Scenario::Figures figures;
    // Both references stay valid while the other entry is inserted, as a map does not move its
    // elements.
    std::tie(figures["server_login_ms"], figures["server_login_slowest_ms"]) = timeLogins(port, 201);

    const auto token = askFrom(port, "127.9.1.1", formPost("login", {{"username", "flooder"}}), patience);
    const std::string save = formPost("save", {{"Token", Json::parse(token.value())["Token"].printed()},
                                               {"datatype", "0"},
                                               {"Info", std::string(1'000'000, 'a')}});
    // The flooding clients are threads of this process, so the growth from here on includes their
    // memory too.
    const double before = residentMegabytes();
    std::atomic<bool> over = false;
    std::atomic<int> saved = 0;
    std::vector<std::thread> flood;
    for (int k = 0; k < 250; ++k)
        flood.emplace_back([&] {
            // Each thread waits for its answer before it asks again, so at most 250 saves are
            // under way at once. Only answered ones are counted.
            while (!over)
                if (askFrom(port, "127.9.1.1", save, patience)) ++saved;
        });
    double most = before;
    std::atomic<bool> timed = false;
    // Until it is joined, this thread alone touches `most`, which is therefore a plain double. It
    // looks every 50 ms, so a shorter peak can go unseen.
    std::thread watch([&] {
        while (!timed) {
            most = std::max(most, residentMegabytes());
            std::this_thread::sleep_for(50ms);
        }
    });
    const auto start = Clock::now();
    // Block 202 gives this round user names that the quiet round did not use, so both time first
    // logins.
    std::tie(figures["server_login_under_flood_ms"], figures["server_login_under_flood_slowest_ms"]) =
        timeLogins(port, 202);
    // Read before the flood is told to stop, so that saves which end while it winds down do not
    // count: 500 saves in 2 s give 250.
    figures["server_flood_saves_per_s"] = saved / std::chrono::duration<double>(Clock::now() - start).count();
    timed = true;
    watch.join();
    over = true;
    // The threads use `save`, `port` and the counters by reference, so they must end before this
    // function returns. Each first finishes the request it is in.
    for (std::thread& thread : flood) thread.join();
    figures["server_flood_memory_mb"] = most - before;
    return figures;
}

const Scenario scenario("server_front", front);

}  // namespace
