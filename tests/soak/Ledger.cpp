#include "soak/Ledger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "core/player/SaveKeys.h"
#include "drive/Wanderer.h"
#include "engine/assets/Content.h"
#include "engine/assets/Files.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "net/protocal/LateGrants.h"
#include "server/Database.h"

namespace {

constexpr int hammersInPack = 1000, hammersInPrize = 1000;
/// Beside the offers of the data file, which journeys of the theme rooms and the store need.
constexpr int packId = 90;

/// The account that this game's save logged in to.
std::string account() {
    return prefs::getString("iClientId");
}

}  // namespace

namespace {

/// A claim's goods carry so many of one booster, which tells how many came: the stand-in's data file gets them added.
struct Book {
    const char* what;
    int marker;
    const char* savedAs;
    /// The open claims whose name begins so are sent again under that name, and paid then; empty for none.
    const char* openClaims;
    /// How many the server has paid to the account.
    const char* paidSql;
    /// A text of each kind of claim that pays the book's goods, whose late grant brings a reinstall what an install
    /// gone since never took in.
    std::array<const char*, 3> claimTexts;
};

constexpr int markersInGoods = 1000;
/// A gift code, a mail's attachment and a pack also give so many stars, which the record carries: the server's copy of
/// it must hold them once for each that the server paid, whatever became of the installs that took them in.
constexpr int starsInGoods = 1000;
const char* const starsPaidSql =
    "SELECT (SELECT COUNT(*) FROM redeemed_codes WHERE account = ?1) + "
    "(SELECT COUNT(*) FROM mails WHERE account = ?1 AND claimed != 0 AND param != '') + "
    "(SELECT COUNT(*) FROM orders WHERE account = ?1 AND state != 'unpaid' AND product = 'store.pack') AS paid";

/// Goods that are not empty, with the stars if `stars`.
std::string withStars(const std::string& goods, bool stars) {
    return goods.empty() || !stars ? goods : fmt::format("{},1009_{}", goods, starsInGoods);
}
const Book books[] = {
    {"festival plates",
     1002,
     SaveKeys::MAGICCOUNT_DATA,
     "OpenClaim.festival",
     "SELECT IFNULL(SUM(MIN(paid, 10)), 0) AS paid FROM festival_tracks WHERE account = ?1",
     {"festival 1"}},
    {"tour dog presents",
     1003,
     SaveKeys::SIXCOUNT_DATA,
     "OpenClaim.tourdog collect",
     "SELECT COUNT(*) AS paid FROM tourdog_trips WHERE account = ?1 AND collected != 0 AND prop != ''",
     {"tourdog collect 1"}},
    {"mail attachments",
     1004,
     SaveKeys::LIGHTANDBOOMCOUNT_DATA,
     "OpenClaim.mail",
     "SELECT COUNT(*) AS paid FROM mails WHERE account = ?1 AND claimed != 0 AND param != ''",
     {"mail 1"}},
    {"gift codes",
     1005,
     SaveKeys::SINGLEBOOMCOUNT_DATA,
     "",
     "SELECT COUNT(*) AS paid FROM redeemed_codes WHERE account = ?1",
     {"gift code GUOXIANG"}},
    {"bar glasses, bubble stages and sign-in days",
     1010,
     SaveKeys::ADDSTEPCOUNT_DATA,
     "",
     "SELECT (SELECT IFNULL(SUM(LENGTH(claimed)), 0) FROM bar_state WHERE account = ?1) + "
     "(SELECT IFNULL(SUM(LENGTH(claimed)), 0) FROM bubble_state WHERE account = ?1) + "
     "(SELECT IFNULL(SUM(signs), 0) FROM activity_signs WHERE account = ?1) AS paid",
     {"bar glass 1 1", "bubble stage 1 1", "sign-in 1"}},
};

/// As many goods as the reward pop-up shows on its one page.
constexpr int goodsOnAPage = 4;

/// A full reward gives up its last goods other than coins for the marker, so that it still fits its pop-up's page.
std::string marked(const std::string& goods, int marker) {
    if (goods.empty()) return goods;
    List<std::string> items = split(goods, ',');
    const std::string mark = fmt::format("{}_{}", marker, markersInGoods);
    // Goods that hold the marker's prop already give it up for the marker: a prop may stand only once in a reward.
    const std::string markerProp = fmt::format("{}_", marker);
    if (const int held = items.indexIf([&](const std::string& item) { return item.starts_with(markerProp); });
        held >= 0) {
        items[held] = mark;
        return join(items, ",");
    }
    int last = items.size() - 1;
    while (last >= 0 && items[last].starts_with("1001_")) --last;
    if (items.size() >= goodsOnAPage && last >= 0)
        items[last] = mark;
    else
        items.add(mark);
    return join(items, ",");
}

/// Each reward of the data file that a book counts, with its marker.
void markGoods(nlohmann::json& data, bool stars) {
    for (auto& plates : data["festivalRewards"])
        for (auto& plate : plates) plate = marked(plate, 1002);
    for (auto& present : data["tourDog"]["rewards"]) present["prop_data"] = marked(present["prop_data"], 1003);
    for (auto& mail : data["mails"]) mail["param"] = withStars(marked(mail["param"], 1004), stars);
    for (auto& [code, gift] : data["redeemCodes"].items())
        gift["reward"] = withStars(marked(gift["reward"], 1005), stars);
    for (auto& [block, entries] : data["activities"].items())
        for (auto& entry : entries)
            for (const char* list : {"stages", "rewards"})
                if (entry.contains(list))
                    for (auto& goods : entry[list]) goods = marked(goods, 1010);
}

}  // namespace

server::Options ledger::serverOptions(const std::filesystem::path& database, bool starsInRecord) {
    const std::filesystem::path dataFile = content::sourceDir() / "server/server.json";
    nlohmann::json data = nlohmann::json::parse(files::read(dataFile));
    data["offers"].push_back({{"id", packId},
                              {"type", 9},
                              {"shortname", "store.pack"},
                              {"name", "礼包"},
                              {"menoy", 600},
                              {"prop_data", withStars(fmt::format("1007_{}", hammersInPack), starsInRecord)}});
    data["lotteryPrizes"] = {
        {"33", {{{"sort", 1}, {"prop_data", fmt::format("1006_{}", hammersInPrize)}, {"weight", 1}}}}};
    markGoods(data, starsInRecord);
    return {.database = database,
            .dataFile = dataFile,
            .dataPatch = data.dump(),
            .files = content::packagedDir(),
            .clock = wallclock::unixMilliseconds};
}

namespace {

bool isLate(const Book& book) {
    return std::ranges::all_of(book.claimTexts,
                               [](const char* what) { return !what || Protocal::lateGrantOf(what) != nullptr; });
}

/// The packs and the spins, as books of their own.
const Book packs = {"packs",
                    1007,
                    SaveKeys::DECENTRALIZEDBOOMCOUNT_DATA,
                    "",
                    "SELECT COUNT(*) AS paid FROM orders WHERE account = ?1 AND state != 'unpaid' AND "
                    "product = 'store.pack'",
                    {ledger::packClaim}};
const Book spins = {"spins",
                    1006,
                    SaveKeys::LIGHTBOOMCOUNT_DATA,
                    "",
                    "SELECT COUNT(*) AS paid FROM lottery_draws WHERE account = ?1",
                    {ledger::spinClaim}};

}  // namespace

void ledger::checkBooks(const std::filesystem::path& database) {
    server::Database db(database), saved(dataFolder::path() / "prefs.db");
    for (const Book& book : books) {
        const int paid = static_cast<int>(db.first(book.paidSql, account())->number("paid"));
        const int received = roundToInt(static_cast<float>(prefs::getInt(book.savedAs)) / markersInGoods);
        const bool isOpen =
            *book.openClaims &&
            !saved.query("SELECT key FROM prefs WHERE key LIKE ?", std::string(book.openClaims) + "%").empty();
        if (received > paid || (received < paid && !isOpen))
            fail("{} {} were paid for and {} received", paid, book.what, received);
    }
}

void ledger::checkReinstall(const std::filesystem::path& database, const std::filesystem::path& gone,
                            const std::filesystem::path& firstReinstall) {
    server::Database db(database), old(gone / "prefs.db");
    // The stars are in the record, which the reinstall has uploaded: the server's copy must hold them once for each
    // claim that paid them, whatever became of the installs that took them in.
    const int starsPaid = static_cast<int>(db.first(starsPaidSql, account())->number("paid"));
    const auto copy = db.first("SELECT userdata FROM profiles WHERE account = ?", account());
    const List<std::string> fields = copy ? split(copy->text("userdata"), ',') : List<std::string>();
    const int stars = fields.hasIndex(2) ? tryParseInt(fields[2]).value_or(0) : 0;
    const int starsHere = prefs::getInt(SaveKeys::SURPLUSSTAR_DATA);
    if (roundToInt(static_cast<float>(stars) / starsInGoods) != starsPaid ||
        roundToInt(static_cast<float>(starsHere) / starsInGoods) != starsPaid)
        fail(
            "codes, mails and packs that give {} stars each were paid {} times, and the server's copy of the record "
            "holds {} stars and the reinstall {}",
            starsInGoods, starsPaid, stars, starsHere);

    std::optional<server::Database> first;
    if (!firstReinstall.empty() && std::filesystem::exists(firstReinstall / "prefs.db"))
        first.emplace(firstReinstall / "prefs.db");
    const auto intIn = [](server::Database& save, const char* key) {
        const auto row = save.first("SELECT value FROM prefs WHERE key = ?", std::string(key));
        return row ? tryParseInt(row->text("value")).value_or(0) : 0;
    };
    List<const Book*> all = {&packs, &spins};
    for (const Book& book : books) all.add(&book);
    for (const Book* kept : all) {
        const Book& book = *kept;
        const int each = book.marker == packs.marker   ? hammersInPack
                         : book.marker == spins.marker ? hammersInPrize
                                                       : markersInGoods;
        const int paid = static_cast<int>(db.first(book.paidSql, account())->number("paid"));
        const int here = roundToInt(static_cast<float>(prefs::getInt(book.savedAs)) / each);
        const int there = roundToInt(static_cast<float>(intIn(old, book.savedAs)) / each);
        const int killed = first ? roundToInt(static_cast<float>(intIn(*first, book.savedAs)) / each) : 0;
        // The record carries no boosters, so each install keeps what it took in. One that took goods in and was gone
        // before its record told the server leaves them to be given again to the next: each install holds them at
        // most once, and the installs together at least once.
        if (here > paid || there > paid || killed > paid || (here + there + killed < paid && isLate(book)))
            fail(
                "{} {} were paid for, and {} received by the reinstall, {} by the install before it and {} by a "
                "reinstall killed before",
                paid, book.what, here, there, killed);
    }
}

List<std::string> ledger::booksNotGrantedLate() {
    List<std::string> left;
    for (const Book& book : books)
        if (!isLate(book)) left.add(book.what);
    for (const Book* book : {&packs, &spins})
        if (!isLate(*book)) left.add(book->what);
    return left;
}

void ledger::buyPack(Wanderer& player) {
    for (const char* button : {"bottomIcon/Store", "store.pack/GouMai", "Host//Pay"}) {
        if (!player.attempt(fmt::format("tap {}", button))) return;
        player.run("wait 1");
    }
}

int ledger::packsPaidFor(const std::filesystem::path& database) {
    return std::ssize(server::Database(database).query(
        "SELECT id FROM orders WHERE state != 'unpaid' AND account = ? AND product = 'store.pack'", account()));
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
    return std::ssize(server::Database(database).query("SELECT id FROM lottery_draws WHERE account = ?", account()));
}

int ledger::spinsReceived() {
    return roundToInt(static_cast<float>(prefs::getInt(SaveKeys::LIGHTBOOMCOUNT_DATA)) / hammersInPrize);
}
