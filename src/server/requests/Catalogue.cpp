// What is for sale.
#include <cmath>

#include "server/requests/Store.h"

namespace server {
namespace {

// Holds one row per account: the moment, in milliseconds, when it first asked for the time-limited
// bag.
const Tables tables("CREATE TABLE IF NOT EXISTS bag_periods (account INTEGER PRIMARY KEY, start INTEGER)");

/// The phone's own store knows a product by its short name, a channel by its number.
Json describe(const Json& offer, const std::string& platform) {
    Json entry = {{"start_time", "2020-01-01 00:00:00"},
                  {"end_time", "2099-12-31 23:59:59"},
                  {"discount", 1},
                  {"prop_data", ""},
                  {"remark", ""},
                  {"state", 0},
                  {"channelshopid", platform == "2" ? offer.value("shortname", "") : offer.value("id", Json()).dump()}};
    // The offer's own fields overwrite the defaults above, so a default shows only where the offer
    // lacks that key.
    entry.update(offer);
    return entry;
}

Json catalogue(const Request& request) {
    Json entries = Json::array();
    for (const Json& offer : request.data.at("offers")) entries.push_back(describe(offer, request.text("ChannelType")));
    return success({{"Data", entries}});
}

// Throws NoData both when no offer has this type and when the player has used it up. The reference
// points into the request's data.
const Json& stillOnOffer(const Request& request, OfferType type) {
    const Json& offer = offerWith(request, "type", type);
    if (isUsedUp(request, request.account(), offer)) throw Refusal{Code::NoData};
    return offer;
}

/// Each player's periods count from when they first heard of it.
Json timeLimitedBag(const Request& request) {
    const Json& bag = stillOnOffer(request, timeLimitedOffer);
    const std::int64_t period = bag.value("resettime", 0) * millisecondsPerDay;
    request.db.change("INSERT OR IGNORE INTO bag_periods VALUES (?, ?)", request.account(), request.now);
    const auto start =
        request.db.first("SELECT start FROM bag_periods WHERE account = ?", request.account())->number("start");
    // The end of the running period, always later than now. With a period of 3 days and 7 days
    // since the start, 7 / 3 + 1 = 3 periods, so it ends on day 9; at exactly 6 days it is day 9
    // as well.
    const std::string end =
        period > 0 ? dateTimeText(start + ((request.now - start) / period + 1) * period) : "1900-01-01";
    return success({{"Data", singleOffer(request, bag, "remark")}, {"EndTime", end}});
}

Json newbiePack(const Request& request) {
    return success({{"Data", singleOffer(request, stillOnOffer(request, newbieOffer), "remake")}});
}

// Asks offerWith directly instead of stillOnOffer, so being used up does not hide this offer.
Json paidContinue(const Request& request) {
    return success({{"Data", singleOffer(request, offerWith(request, "type", continueOffer), "remake")}});
}

const Route routes[] = {
    {"getshopbar", catalogue},
    {"shoptimelimitnew", timeLimitedBag},
    {"shopnewmember", newbiePack},
    {"gameplayon", paidContinue},
};

}  // namespace

// The first match in file order wins. The comparison is between JSON values, so the number 3 does
// not match the text "3".
const Json& offerWith(const Request& request, const char* key, const Json& value) {
    for (const Json& offer : request.data.at("offers"))
        if (offer.value(key, Json()) == value) return offer;
    throw Refusal{Code::NoData};
}

// Halves round away from zero: a discount of 0.5 on 5 gives 2.5, so 3. Without a discount the full
// price stands.
int priceOf(const Json& offer) {
    return static_cast<int>(std::lround(offer.value("discount", 1.0) * offer.at("menoy").get<double>()));
}

Json singleOffer(const Request& request, const Json& offer, const char* remarkKey) {
    Json entry = describe(offer, request.text("channelType"));
    for (const char* number : {"menoy", "discount"}) entry[number] = entry[number].dump();
    // Copied before the erase, because remarkKey may be "remark" itself and the text must survive
    // to be put back.
    const Json remark = entry["remark"];
    entry.erase("remark");
    entry[remarkKey] = remark;
    return entry;
}

}  // namespace server
