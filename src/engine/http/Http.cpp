#include "engine/http/Http.h"

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Request.h"
#include "engine/http/Transfer.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"

namespace http {
namespace {

using namespace std::chrono_literals;
using Transfers = List<std::shared_ptr<Transfer>>;

constexpr auto exitGrace = 500ms;
/// Beyond the time after which a transfer gives up by itself.
constexpr auto giveUpGrace = 500ms;

struct Client {
    /// In the order they were asked for.
    Transfers transfers;
    List<std::string> held;
    bool offline = false;
    bool lockstep = true;
    std::chrono::milliseconds patience = 5s;
};

Client& client() {
    // Starts libcurl first, so that it outlives the transfers.
    [[maybe_unused]] static const bool started = (driveRequests(0ms), true);
    static Client instance;
    return instance;
}

const statics::Reset resetClient(statics::Order::Engine, [] { client() = {}; });

std::string_view originOf(std::string_view url) {
    return url.substr(0, url.find('/', url.find("://") + 3));
}

bool isSilent(std::string_view origin) {
    return client().transfers.indexIf([&](const auto& transfer) {
        return transfer->overdue && !transfer->hasEnded() && originOf(transfer->url) == origin;
    }) >= 0;
}

void waitFor(const Transfer& transfer, std::chrono::steady_clock::time_point deadline) {
    while (!transfer.hasEnded() && std::chrono::steady_clock::now() < deadline) driveRequests(1ms);
}

void begin(Transfer& transfer) {
    transfer.begun = true;
    if (client().offline) return transfer.refuse("there is no network");
    if (transfer.waitsForSave && !prefs::saveNow()) return transfer.refuse(unsaved);
    // libcurl would take a bare word for the name of a host.
    if (!transfer.url.starts_with("http://") && !transfer.url.starts_with("https://"))
        return transfer.refuse("not an http or https address");
    transfer.begin();
    if (!client().lockstep || !isLoopback(transfer.url) || isSilent(originOf(transfer.url))) return;
    // A transfer that would fail by itself is waited out, or how far the game got meanwhile would depend on the
    // machine.
    const auto givesUp = transfer.givesUpAfter();
    const auto wait = givesUp > 0ms ? std::max(client().patience, givesUp + giveUpGrace) : client().patience;
    waitFor(transfer, std::chrono::steady_clock::now() + wait);
    transfer.overdue = !transfer.hasEnded();
    // Said, as a run that goes on from here may no longer repeat: what follows depends on when the reply comes.
    if (transfer.overdue)
        logs::warn("{} gave no reply within {} ms; the game goes on without waiting for it", transfer.url,
                   wait.count());
}

void beginAll() {
    for (const auto& transfer : client().transfers)
        if (!transfer->begun) begin(*transfer);
}

bool isHeld(const Transfer& transfer) {
    return client().held.indexIf([&](const std::string& part) { return contains(transfer.url, part); }) >= 0;
}

const bool hooked = frame::addHook(frame::Phase::BetweenFrames, pump);

}  // namespace

void enqueue(std::shared_ptr<Transfer> transfer) {
    client().transfers.add(std::move(transfer));
}

void pump() {
    if (isIdle()) return;
    beginAll();
    driveRequests(0ms);
    // A copy, because what the callbacks ask for belongs to the next pump.
    for (const auto& transfer : Transfers(client().transfers)) {
        if (!transfer->hasEnded() || isHeld(*transfer) || !client().transfers.remove(transfer)) continue;
        logs::guarded("the reply of " + transfer->url, [&] { transfer->report(); });
    }
}

void shutDown() {
    beginAll();
    const auto deadline = std::chrono::steady_clock::now() + exitGrace;
    for (const auto& transfer : client().transfers) waitFor(*transfer, deadline);
    client().transfers.clear();
}

bool isIdle() {
    return client().transfers.empty();
}

std::size_t underWay() {
    return static_cast<std::size_t>(client().transfers.size());
}

void setOffline(bool offline) {
    client().offline = offline;
}

bool isReachable() {
    return !client().offline;
}

void setLockstep(bool on, std::chrono::milliseconds patience) {
    client().lockstep = on;
    client().patience = patience;
}

HeldReplies::HeldReplies(std::string part) : part_(std::move(part)) {
    client().held.add(part_);
}

HeldReplies::~HeldReplies() {
    client().held.remove(part_);
}

}  // namespace http
