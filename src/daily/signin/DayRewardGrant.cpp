/*
 * Walks through the goods of one day, leaves out those its kind of sign-in does not grant, and
 * saves once after the last.
 */
#include "daily/signin/DayRewardGrant.h"

#include "core/DataLoader.h"
#include "engine/base/Text.h"
#include "events/records/ActivityRecords.h"
#include "net/protocal/Claims.h"
#include "store/offers/ExchangeCards.h"
#include "store/rewards/Rewards.h"

namespace {

bool isGranted(PropId id, SignInKind kind) {
    // A range over the order of `PropId`: a value put between these two would be granted as well.
    if (kind == SignInKind::Cumulative) return id >= PropId::Coins && id <= PropId::WeekCard;
    // The fourteen-day page shows stars and never steps; its grant the other way round.
    return (id >= PropId::Coins && id <= PropId::Energy) || id == PropId::AddStep;
}

}  // namespace

void grantDayReward(const DayReward& day, SignInKind kind) {
    for (const auto& [propId, count] : day.items()) {
        const auto id = tryParseInt(propId);
        if (!id || !isGranted(PropId(*id), kind)) continue;
        switch (PropId(*id)) {
        case PropId::MonthCard:
            // A card is not added as a good; with its flag set, a request is sent instead.
            if (DataLoader::isMonthCard) Protocal::GetShiPingQuanYiKey(ExchangeCard::Month);
            break;
        case PropId::WeekCard:
            if (DataLoader::isWeekCard) Protocal::GetShiPingQuanYiKey(ExchangeCard::Week);
            break;
        default:
            // Builds the text that `incprop` reads: id 3 with a count of 2 becomes "3_2".
            Rewards::incprop(propId + "_" + toText(count));
        }
    }
    Rewards::save();
}
