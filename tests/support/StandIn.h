#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/assets/Content.h"
#include "engine/time/DateTime.h"
#include "net/Network.h"
#include "server/Server.h"

/// What the tests lay over the stand-in's data file unless they say otherwise: the cash-points activity is not listed,
/// so that its welcome packet stands in front of no other feature's test. `Network::standInPatch` holds it.
inline constexpr const char* cashActivityOff = R"({"activities": {"cash": null}})";

/// For a test of the cash activity; it must come before the game or server is made. The tests after it get the patch
/// back.
struct CashActivityListed {
    CashActivityListed() : kept(std::exchange(Network::standInPatch, {})) {}
    ~CashActivityListed() { Network::standInPatch = kept; }
    CashActivityListed(const CashActivityListed&) = delete;
    CashActivityListed& operator=(const CashActivityListed&) = delete;

    std::string kept;
};

/// Lays `patch` over `base` so that the result patches as the two would one after the other: a null stays a null.
inline void composePatches(nlohmann::json& base, const nlohmann::json& patch) {
    if (!patch.is_object() || !base.is_object()) {
        base = patch;
        return;
    }
    for (const auto& [key, value] : patch.items()) {
        if (value.is_object() && base.contains(key) && base[key].is_object())
            composePatches(base[key], value);
        else
            base[key] = value;
    }
}

/// A test's own patch laid over the one that every test has.
inline std::string withTestPatch(const std::string& patch) {
    nlohmann::json merged =
        Network::standInPatch.empty() ? nlohmann::json::object() : nlohmann::json::parse(Network::standInPatch);
    if (!patch.empty()) composePatches(merged, nlohmann::json::parse(patch));
    return merged.dump();
}

/// A stand-in as the tests run one: the shipped data file under `dataPatch`, the published bundles and the pinned
/// clock, with its database in `database`.
inline server::Options standInOptions(const std::filesystem::path& database, const std::string& dataPatch) {
    return {.database = database,
            .dataFile = "content/server/server.json",
            .dataPatch = dataPatch,
            .files = content::packagedDir(),
            .clock = wallclock::unixMilliseconds};
}
