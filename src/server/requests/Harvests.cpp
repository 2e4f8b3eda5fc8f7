// Room harvests: each claimed room grows one reward at a time, whose tier the game proposes.
#include <charconv>
#include <set>

#include "server/Request.h"

namespace server {
namespace {

constexpr int lowestTier = 1, highestTier = 7;
constexpr std::int64_t millisecondsPerHour = 3'600'000;
/// The answer to a collection before its time.
constexpr Code tooEarly = Code(10000);
/// The types of the advert after which a ripe harvest's collection is doubled, and after which a growing harvest may
/// be collected at once.
constexpr int doublingAdvert = 11, collectNowAdvert = 12;

const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS harvests (account INTEGER, room INTEGER, tier INTEGER, ripens INTEGER, reward TEXT,
                                         PRIMARY KEY (account, room));
    CREATE TABLE IF NOT EXISTS harvest_adverts (advert INTEGER PRIMARY KEY);
)");

/// The data file's tier, from 1: its reward and the hours it takes to ripen.
const Json& tierOf(const Request& request, std::int64_t tier) {
    return request.data.at("harvests").at(tier - lowestTier);
}

/// The data file's "harvestRooms": the rooms that can have a harvest.
std::set<std::int64_t> roomsOf(const Request& request) {
    std::set<std::int64_t> rooms;
    for (const Json& room : request.data.value("harvestRooms", Json::array()))
        if (room.is_number_integer()) rooms.insert(room.get<std::int64_t>());
    return rooms;
}

std::int64_t proposedTier(const Request& request) {
    const std::int64_t tier = request.number("nextproptype");
    if (tier < lowestTier || tier > highestTier) throw Refusal{Code::Refused};
    return tier;
}

void plant(const Request& request, std::int64_t room, std::int64_t tier) {
    if (!roomsOf(request).contains(room)) throw Refusal{Code::Refused};
    const Json& kind = tierOf(request, tier);
    request.db.change("INSERT OR REPLACE INTO harvests VALUES (?, ?, ?, ?, ?)", request.account(), room, tier,
                      request.now + kind.at("hours").get<std::int64_t>() * millisecondsPerHour,
                      kind.at("reward").get<std::string>());
}

bool growing(const Request& request, std::int64_t room) {
    return request.db.first("SELECT room FROM harvests WHERE account = ? AND room = ?", request.account(), room)
        .has_value();
}

/// Of the rooms there are: a database of an earlier version may hold harvests of others.
Json list(const Request& request, Json fields = Json::object()) {
    const Json rooms = roomsOf(request);
    Json data = Json::array();
    for (const Row& row : request.db.query("SELECT * FROM harvests WHERE account = ? AND room IN "
                                           "(SELECT value FROM json_each(?)) ORDER BY room",
                                           request.account(), rooms.dump()))
        data.push_back({{"room_id", row.number("room")},
                        {"type", row.number("tier")},
                        {"endtime", dateTimeText(row.number("ripens"))},
                        {"prop_data", row.text("reward")}});
    fields["Data"] = std::move(data);
    return success(std::move(fields));
}

std::optional<Row> harvestOf(const Request& request) {
    return request.db.first("SELECT * FROM harvests WHERE account = ? AND room = ?", request.account(),
                            request.number("roomid"));
}

std::string collectionOf(const Request& request) {
    return "harvest of room " + request.text("roomid");
}

/// A watched advert of that type that no collection has used yet, now used by this one.
bool takeAdvert(const Request& request, int type) {
    const auto advert = request.db.first(
        "SELECT id FROM adverts WHERE account = ? AND type = ? AND watched_on IS NOT NULL "
        "AND id NOT IN (SELECT advert FROM harvest_adverts)",
        request.account(), type);
    if (advert) request.db.change("INSERT INTO harvest_adverts VALUES (?)", advert->number("id"));
    return advert.has_value();
}

/// Each "id_count" item of the reward with its count doubled; an item that is not one stays as it is.
std::string doubled(const std::string& reward) {
    std::string twice;
    for (std::size_t start = 0; start <= reward.size();) {
        const std::size_t end = std::min(reward.find(',', start), reward.size());
        std::string item = reward.substr(start, end - start);
        if (const std::size_t mark = item.find('_'); mark != std::string::npos) {
            std::int64_t count = 0;
            const char* last = item.data() + item.size();
            const auto [rest, error] = std::from_chars(item.data() + mark + 1, last, count);
            if (error == std::errc() && rest == last) item = item.substr(0, mark + 1) + std::to_string(2 * count);
        }
        twice += (start == 0 ? "" : ",") + item;
        start = end + 1;
    }
    return twice;
}

/// Hands the reward over, doubled when `twice`, and plants the proposed tier. The answer carries the goods as they are
/// granted, and says whether they were doubled.
Json collect(const Request& request, const Row& harvest, bool twice = false) {
    const std::int64_t tier = proposedTier(request);
    plant(request, harvest.number("room"), tier);
    const std::string reward = twice ? doubled(harvest.text("reward")) : harvest.text("reward");
    return request.keepAnswer(collectionOf(request), list(request, {{"Reward", reward}, {"Doubled", twice ? 1 : 0}}));
}

/// A collection sent again after its answer was lost gets the same reward, with the list as it is now.
std::optional<Json> repeatedCollection(const Request& request) {
    auto again = request.repeatedAnswer(collectionOf(request));
    if (!again) return again;
    Json fields = {{"Reward", again->value("Reward", "")}};
    if (again->contains("Doubled")) fields["Doubled"] = again->at("Doubled");
    return list(request, std::move(fields));
}

Json fetch(const Request& request) {
    Json harvests = list(request);
    if (harvests.at("Data").empty()) return reply(Code::NoData);
    return harvests;
}

Json collectRipe(const Request& request) {
    if (auto again = repeatedCollection(request)) return std::move(*again);
    const auto harvest = harvestOf(request);
    if (!harvest) return reply(Code::NoData);
    if (harvest->number("ripens") > request.now) return reply(tooEarly);
    // Asked for after the doubling advert; without one watched, the plain reward.
    return collect(request, *harvest, request.text("double") == "1" && takeAdvert(request, doublingAdvert));
}

Json start(const Request& request) {
    const std::int64_t room = request.number("roomid"), tier = proposedTier(request);
    if (growing(request, room)) return reply(Code::AlreadyDone);
    plant(request, room, tier);
    return list(request);
}

/// Rooms claimed before the server kept harvests: "roomid" and "nextproptype" are lists of equal length. A room that
/// there is not, or one named before, is left out.
Json startMany(const Request& request) {
    const auto numbers = [&](const std::string& field) {
        std::vector<std::int64_t> found;
        const std::string text = request.text(field);
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            std::int64_t value = 0;
            const auto [rest, error] = std::from_chars(text.data() + start, text.data() + end, value);
            if (error != std::errc() || rest != text.data() + end) throw Refusal{Code::Refused};
            found.push_back(value);
            start = end + 1;
        }
        return found;
    };
    const std::vector<std::int64_t> rooms = numbers("roomid"), tiers = numbers("nextproptype");
    if (rooms.size() != tiers.size()) return reply(Code::Refused);
    std::set<std::int64_t> unnamed = roomsOf(request);
    std::vector<std::pair<std::int64_t, std::int64_t>> planted;
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        if (tiers[i] < lowestTier || tiers[i] > highestTier) return reply(Code::Refused);
        if (unnamed.erase(rooms[i]) == 1) planted.emplace_back(rooms[i], tiers[i]);
    }
    for (const auto& [room, tier] : planted)
        if (!growing(request, room)) plant(request, room, tier);
    return list(request);
}

Json check(const Request& request) {
    const auto harvest = harvestOf(request);
    return reply(harvest && harvest->number("ripens") <= request.now ? Code::Success : Code::Refused);
}

/// A growing harvest, once for each watched advert of its kind.
Json collectNow(const Request& request) {
    if (auto again = repeatedCollection(request)) return std::move(*again);
    const auto harvest = harvestOf(request);
    if (!harvest) return reply(Code::NoData);
    if (!takeAdvert(request, collectNowAdvert)) return reply(Code::Refused);
    return collect(request, *harvest);
}

const Route routes[] = {
    {"fangjianchanchu", 1, fetch},     {"fangjianchanchu", 2, collectRipe}, {"fangjianchanchu", 3, start},
    {"fangjianchanchu", 4, startMany}, {"fangjianchanchu", 5, check},       {"fangjianchanchu", 6, collectNow},
};

}  // namespace
}  // namespace server
