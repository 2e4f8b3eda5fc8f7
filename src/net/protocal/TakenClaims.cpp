#include "net/protocal/TakenClaims.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "net/HttpAPI.h"
#include "net/protocal/Protocal.h"

namespace Protocal {
namespace {

constexpr const char* pendingKey = "TakenClaims";
/// The names that the server has lately said it knows. A profile answer on its way while the server heard them may
/// still offer their goods, which this install must not take twice.
constexpr const char* toldKey = "TakenClaimsTold";

struct Sending {
    bool inFlight = false;
    /// More names came while a request was out.
    bool more = false;
    /// The server has answered that it knows no such request: said once a run.
    bool warned = false;
};
Sending& sending() {
    static Sending state;
    static const statics::Reset reset(statics::Order::Features, [] { state = {}; });
    return state;
}

List<std::string> namesOf(const char* key) {
    List<std::string> names;
    const Json list = Json::parse(prefs::getString(key, "[]"));
    for (const Json& name : list.items())
        if (const auto text = name.text()) names.add(*text);
    return names;
}

/// Keeps the newest names, each once.
void keep(const char* key, List<std::string> names) {
    List<std::string> kept;
    for (int i = names.size() - 1; i >= 0 && kept.size() < mostTakenNames; --i)
        if (!kept.contains(names[i])) kept.add(names[i]);
    kept.reverse();
    if (kept.empty())
        prefs::remove(key);
    else
        prefs::setString(key, jsonList(kept));
}

void told(const List<std::string>& sent) {
    List<std::string> pending = namesOf(pendingKey);
    pending.removeIf([&](const std::string& name) { return sent.contains(name); });
    keep(pendingKey, pending);
    List<std::string> known = namesOf(toldKey);
    for (const std::string& name : sent) known.add(name);
    keep(toldKey, known);
}

}  // namespace

std::string jsonList(const List<std::string>& names) {
    std::string list = "[";
    for (const std::string& name : names) list += (list.size() > 1 ? "," : "") + Json::quote(name);
    return list + "]";
}

List<std::string> pendingTaken() {
    return namesOf(pendingKey);
}

bool wasTaken(const std::string& name) {
    return namesOf(pendingKey).contains(name) || namesOf(toldKey).contains(name);
}

void noteTaken(const std::string& name) {
    List<std::string> pending = namesOf(pendingKey);
    pending.add(name);
    keep(pendingKey, pending);
    sendTakenClaims();
}

void sendTakenClaims() {
    Sending& state = sending();
    const List<std::string> names = pendingTaken();
    if (names.empty() || token().empty()) return;
    if (std::exchange(state.inFlight, true)) {
        state.more = true;
        return;
    }
    state.more = false;
    const auto freed = [] {
        Sending& state = sending();
        state.inFlight = false;
        if (std::exchange(state.more, false)) sendTakenClaims();
    };
    // Once saved, so that the server never hears of goods that a restart would not find in the save.
    HttpAPI::PostOnceSaved(
        URL_TAKECLAIMS, {{"Token", token()}, {"taken", jsonList(names)}},
        [names, freed](const Json& kv) {
            const eErrorCode code = GetErrorCode(kv);
            if (code == eErrorCode::eSuccess)
                told(names);
            else if (code == eErrorCode::ERR_LOAD_DATA || !kv.isObject()) {
                // A server from before it kept answers for later installs: nothing to tell it, and nothing lost.
                if (!std::exchange(sending().warned, true))
                    logs::warn("the server does not know takeclaims; {} taken claims wait", names.size());
            } else if (code != eErrorCode::ERR_USER_NOT_ONLINE && code != eErrorCode::eUnknown) {
                logs::warn("the server refused the taken claims with {}", static_cast<int>(code));
            }
            freed();
        },
        freed);
}

}  // namespace Protocal
