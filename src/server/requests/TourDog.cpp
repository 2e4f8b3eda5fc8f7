// The tour dog: trips of the data file's length, a few a day and one more a day for a watched advert; a dog that is
// back brings one of the data file's rewards, or nothing.
#include <random>

#include "server/requests/Activities.h"

namespace server {
namespace {

constexpr int tourDogType = 6;
/// The advert type that buys the extra trip.
constexpr int tourDogAdvert = 4;
constexpr std::int64_t millisecondsPerMinute = 60'000;

// These numbers go to the game as "Status", so their values must stay as they are.
enum class Status { Home = 0, Away = 1, Back = 2 };

// A trip is inserted without a prop and with collected at 0; collect fills in both. back is a time
// in milliseconds, day the day of departure. In tourdog_extra the row itself records that the
// day's extra trip was granted.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS tourdog_trips (id INTEGER PRIMARY KEY, account INTEGER, activity INTEGER, day TEXT,
                                              back INTEGER, prop TEXT, collected INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS tourdog_extra (account INTEGER, day TEXT, PRIMARY KEY (account, day));
)");

// Without a "tourDog" entry this is an empty object, so the callers' defaults apply: two trips a
// day, thirty minutes each and no rewards.
Json settings(const Request& request) {
    return request.data.value("tourDog", Json::object());
}

/// The playable tour dog of the activity list; the requests of the page name none.
Json tourDogOf(const Request& request) {
    // The first match is taken. The refusal thrown when there is none ends the caller's request
    // too; state and extraTrip call this for that check alone.
    for (const Json& entry : activities(request))
        if (entry.value("activty_type", 0) == tourDogType && isPlayable(request, entry)) return entry;
    throw Refusal{Code::Refused};
}

// The newest uncollected trip, whatever day it began, so a dog sent off before midnight is still
// found the next day. Empty once collect has marked the trip.
std::optional<Row> currentTrip(const Request& request) {
    return request.db.first("SELECT id, back FROM tourdog_trips WHERE account = ? AND collected = 0 ORDER BY id DESC",
                            request.account());
}

bool hadExtraToday(const Request& request) {
    return request.db
        .first("SELECT day FROM tourdog_extra WHERE account = ? AND day = ?", request.account(), request.today())
        .has_value();
}

std::int64_t chancesLeft(const Request& request) {
    // Trips count by the day they began, collected or not. With the default of two, the extra trip
    // granted and one trip begun, 2 + 1 - 1 = 2 are left.
    const auto trips = request.db
                           .first("SELECT COUNT(*) AS n FROM tourdog_trips WHERE account = ? AND day = ?",
                                  request.account(), request.today())
                           ->number("n");
    const std::int64_t allowed = settings(request).value("tripsPerDay", 2) + (hadExtraToday(request) ? 1 : 0);
    // The data file's limit may drop below the trips already made, so the result stops at zero,
    // the value sendOff tests for.
    return std::max<std::int64_t>(allowed - trips, 0);
}

Json state(const Request& request) {
    tourDogOf(request);
    const auto trip = currentTrip(request);
    // The dog is away while its return lies ahead; at that very millisecond it is back. collect
    // compares the same way, so the two agree on when a reward is due.
    const Status status = !trip ? Status::Home : trip->number("back") > request.now ? Status::Away : Status::Back;
    return success({{"Chance", chancesLeft(request)},
                    {"Status", static_cast<int>(status)},
                    {"BackTime", trip ? dateTimeText(trip->number("back")) : ""},
                    {"Weixin", hadExtraToday(request) ? 1 : 0}});
}

Json sendOff(const Request& request) {
    const Json entry = tourDogOf(request);
    // A dog that is back but not yet collected blocks a new trip as well.
    if (currentTrip(request)) throw Refusal{Code::Refused};
    if (chancesLeft(request) == 0)
        return reply(Code::NoChance, {{"Chance", 0}, {"Weixin", hadExtraToday(request) ? 1 : 0}});
    // The default of 30 minutes adds 30 * 60,000 = 1,800,000 milliseconds.
    const std::int64_t back = request.now + settings(request).value("minutes", 30) * millisecondsPerMinute;
    request.db.change("INSERT INTO tourdog_trips (account, activity, day, back) VALUES (?, ?, ?, ?)", request.account(),
                      entry.value("id", 0), request.today(), back);
    // Counted after the insert, so the new trip is already taken off.
    return success({{"Chance", chancesLeft(request)}, {"BackTime", dateTimeText(back)}});
}

/// By the rewards' weights, seeded by the trip, so that a replayed game is paid the same.
std::string drawReward(const Request& request, std::int64_t trip) {
    const Json rewards = settings(request).value("rewards", Json::array());
    double total = 0;
    for (const Json& reward : rewards) total += std::max(reward.value("weight", 0.0), 0.0);
    if (total <= 0) return "";
    std::mt19937_64 random(static_cast<std::uint64_t>(request.account() * 7919 + trip));
    double at = std::uniform_real_distribution<double>(0, total)(random);
    for (const Json& reward : rewards) {
        // The weights are taken off the draw until it falls below zero. With weights 1 and 3 and a
        // draw of 2.5, the first leaves 1.5 and the second -1.5, so the second reward is paid. A
        // weight of zero or less takes nothing off and is never picked.
        at -= std::max(reward.value("weight", 0.0), 0.0);
        if (at < 0) return reward.value("prop_data", "");
    }
    // Reached only if rounding leaves the draw at zero or above after the last weight.
    return "";
}

Json collect(const Request& request) {
    const std::int64_t activity = tourDogOf(request).value("id", 0);
    if (activity != request.number("activityid")) throw Refusal{Code::Refused};
    // A collection sent again under its name, after its answer was lost, gets the same reward once more.
    const std::string what = "tourdog collect " + std::to_string(activity);
    // This must come before the search for a trip: the first collection marked its trip as
    // collected, so a repeat would find none and be refused.
    if (auto again = request.repeatedAnswer(what)) return std::move(*again);
    const auto trip = currentTrip(request);
    if (!trip || trip->number("back") > request.now) throw Refusal{Code::Refused};
    const std::string prop = drawReward(request, trip->number("id"));
    // Ends the trip: currentTrip no longer returns it, and the dog can leave again.
    request.db.change("UPDATE tourdog_trips SET collected = 1, prop = ? WHERE id = ?", prop, trip->number("id"));
    return request.keepAnswer(what, success({{"Prop", prop}}));
}

Json extraTrip(const Request& request) {
    tourDogOf(request);
    const bool watched = request.db
                             .first("SELECT id FROM adverts WHERE account = ? AND type = ? AND watched_on = ?",
                                    request.account(), tourDogAdvert, request.today())
                             .has_value();
    // The test for an earlier grant also keeps the plain INSERT below from meeting the primary key
    // of account and day.
    if (!watched || hadExtraToday(request)) return reply(Code::NoChance, {{"Chance", chancesLeft(request)}});
    request.db.change("INSERT INTO tourdog_extra VALUES (?, ?)", request.account(), request.today());
    return success({{"Chance", chancesLeft(request)}});
}

const Route routes[] = {{"activitytravel", 1, state},
                        {"activitytravel", 2, sendOff},
                        {"activitytravel", 3, collect},
                        {"activitytravel", 4, extraTrip}};

}  // namespace
}  // namespace server
