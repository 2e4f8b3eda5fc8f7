#pragma once

#include "server/Request.h"

// What the catalogue, the orders and the cards share. An offer is an entry of the data file's "offers".
namespace server {

constexpr std::int64_t millisecondsPerDay = 86'400'000;

/// An offer's "type".
enum OfferType { monthCardOffer = 3, newbieOffer = 5, continueOffer = 6, timeLimitedOffer = 7, roomSkinOffer = 10 };

/// The first offer whose `key` has that value. Refuses with NoData when there is none.
const Json& offerWith(const Request& request, const char* key, const Json& value);
/// What is charged, in fen.
int priceOf(const Json& offer);
/// An offer as a reply that has just one gives it.
Json singleOffer(const Request& request, const Json& offer, const char* remarkKey);

/// The account cannot buy it now: it is sold once and has been, or it is a card that is still running.
bool isUsedUp(const Request& request, std::int64_t account, const Json& offer);

bool holdsMonthCard(const Request& request, std::int64_t account);
void startMonthCard(const Request& request, std::int64_t account);

}  // namespace server
