#include "soak/Ledger.h"

#include "core/player/SaveKeys.h"
#include "drive/Wanderer.h"
#include "engine/assets/Content.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "server/Database.h"

namespace {

constexpr int hammersInPack = 1000, hammersInPrize = 1000;

}  // namespace

server::Options ledger::serverOptions(const std::filesystem::path& database) {
    return {.database = database,
            .dataFile = content::sourceDir() / "server/server.json",
            .dataPatch = fmt::format(R"({{"offers": [{{"id": 1, "type": 9, "shortname": "store.pack", "name": "礼包",
                                                       "menoy": 600, "prop_data": "1007_{}"}}],
                                       "lotteryPrizes": {{"33": [{{"sort": 1, "prop_data": "1006_{}", "weight": 1}}]}}}})",
                                     hammersInPack, hammersInPrize),
            .files = content::packagedDir(),
            .clock = wallclock::unixMilliseconds};
}

void ledger::buyPack(Wanderer& player) {
    for (const char* button : {"bottomIcon/Store", "store.pack/GouMai", "Host//Pay"}) {
        if (!player.attempt(fmt::format("tap {}", button))) return;
        player.run("wait 1");
    }
}

int ledger::packsPaidFor(const std::filesystem::path& database) {
    return std::ssize(server::Database(database).query("SELECT id FROM orders WHERE state != 'unpaid'"));
}

int ledger::packsReceived() {
    return roundToInt(static_cast<float>(prefs::getInt(SaveKeys::DECENTRALIZEDBOOMCOUNT_DATA)) / hammersInPack);
}

void ledger::spin(Wanderer& player) {
    // The wheel's icon may lie behind the fold of the activity icons.
    if (!player.attempt("tap HuoDongIcon/choujiang") &&
        !(player.attempt("tap HuoDongIcon/jiantou") && player.attempt("wait 0.5") &&
          player.attempt("tap HuoDongIcon/choujiang")))
        return;
    for (const char* line : {"wait 1", "tap start/doing", "wait 1"})
        if (!player.attempt(line)) return;
}

int ledger::spinsDrawn(const std::filesystem::path& database) {
    return std::ssize(server::Database(database).query("SELECT id FROM lottery_draws"));
}

int ledger::spinsReceived() {
    return roundToInt(static_cast<float>(prefs::getInt(SaveKeys::LIGHTBOOMCOUNT_DATA)) / hammersInPrize);
}
