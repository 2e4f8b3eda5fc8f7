#include "fuzz/Replies.h"
#include "support/Waits.h"

#include <mutex>

#include "core/DataLoader.h"
#include "drive/Home.h"
#include "engine/assets/Content.h"
#include "engine/http/Http.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzTarget.h"
#include "net/Settings.h"
#include "net/protocal/Profile.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "server/Server.h"
#include "support/OddServer.h"
#include "support/Relay.h"

namespace {

/// The save that the replies find: far enough for most features to be open.
constexpr const char* startingSave = "house 30 20";

/// Lets only that request out. Those that follow from its reply, which may name any address, fail unsent.
void send(const std::function<void()>& request, const std::string& serverUrl) {
    Settings::versionHost = serverUrl;
    Protocal::URL = serverUrl + '/';
    Protocal::QDSX = false;
    // Earlier requests must finish while the network is still closed, or they would go out along
    // with this one.
    pumpUntilIdle("the end of the requests before this one");
    http::setOffline(false);
    request();
    http::pump();
    http::setOffline(true);
}

}  // namespace

// The offline setting comes before the driver is built. Logged errors do not fail it, since bad
// replies are expected to cause them.
Driver& fuzzedReplies::game() {
    Settings::offline = true;
    static Driver* const driver = new Driver({.failOnErrors = false});
    return *driver;
}

List<std::string> fuzzedReplies::recorded(const FuzzedRequests& requests, const List<std::function<void()>>& first) {
    const server::Server real({.dataFile = content::sourceDir() / "server/server.json",
                               .files = content::packagedDir(),
                               .clock = wallclock::unixMilliseconds});
    // Guards the last reply, which the recorder's handler writes and the loop below reads.
    std::mutex mutex;
    std::string last;
    const OddServer recorder([&](const std::string& request) {
        const std::lock_guard lock(mutex);
        return last = relay(real.port(), request);
    });
    game().run(startingSave);
    // The login and the upload come first, so that the recorded requests find a logged-in player
    // with a profile on the server.
    send(Protocal::LoginToGS, recorder.url());
    send([] { Protocal::UploadPlayerData(DataLoader::player); }, recorder.url());
    for (const auto& request : first) send(request, recorder.url());

    List<std::string> seeds;
    for (const auto& [name, request] : requests) {
        send(request, recorder.url());
        const std::lock_guard lock(mutex);
        // Four is the length of the blank line that ends the headers, so a seed is the name, a
        // line break and the bare body, as take expects it.
        seeds.add(name + '\n' + last.substr(last.find("\r\n\r\n") + 4));
    }
    return seeds;
}

void fuzzedReplies::take(const FuzzedRequests& requests, const std::string& input, const Panel& panel) {
    const HeadedInput reply(input);
    if (!requests.contains(reply.head)) fail("there is no such request");
    // Counts over the whole run, from 0, so the first input also sets up the starting save. An
    // unknown name fails before it is counted.
    static int taken = 0;
    // Now and then afresh, or what the replies have opened and granted would pile up.
    if (taken++ % 200 == 0) {
        prefs::removeAll();
        game().run(startingSave);
    }
    const OddServer server([&](const std::string&) { return OddServer::ok(reply.body); });
    Protocal::setToken("token");
    Protocal::settleProfile();
    // The panel has to be open before the reply comes, and is looked at only after the frames in
    // which the game acts on it. Either function may be empty.
    if (panel.open) panel.open(reply.head);
    send(requests.at(reply.head), server.url());
    game().step(3);
    if (panel.look) panel.look();
}
