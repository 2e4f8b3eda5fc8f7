/*
 * Exchanges the theme-room offers and their jigsaw levels with the server: it loads offers, enters
 * levels, reports passes, and takes in rewards, skins and plays. Most requests name the offer in
 * `ThemeRoomData::ZhuTiWuing` and are dropped with a warning while there is none. The kinds that
 * must not overlap each have a flag, set before sending and cleared first thing in the reply.
 * Granted goods, skins, and bought or shared plays are saved before the screens are told.
 */
#include "net/protocal/Pintu.h"

#include <algorithm>

#include "core/DataLoader.h"
#include "core/player/PlayerUtils.h"
#include "core/sound/MusicController.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "home/CameraMovement.h"
#include "home/energy/Energy.h"
#include "levelmap/ButtonActionController.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "social/themerooms/SkinShow.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "social/themerooms/ThemeRoomScreens.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPopup.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

// The "datatype" of the requests to URL_ACTIVITYPINTU. `goInDatatype` serves two of them: with an
// "activityid" it enters a level, with "is_weixin" it asks for the shared play.
enum Datatype {
    passDatatype = 1,
    rewardDatatype = 2,
    skinDatatype = 3,
    goInDatatype = 4,
    coinsDatatype = 6,
    recoverDatatype = 7
};
// Goes to URL_LOAD, so it is no member of the enum above.
constexpr int offersDatatype = 15;
// Sent to the analytics as the category of the coins spent; changing the text would split the
// figures.
constexpr const char* chanceCategory = "拼图次数";
/// The comeback tasks that count the coins spent.
constexpr int comebackCoinsSpent = 4;

/// The kinds that must not overlap: a second go-in would spend a second play, a second claim pay twice.
bool goingIn = false, claimingSkin = false, buyingChance = false, sharing = false, claimingRewards = false;
/// The levels' rewards go under a name that stays until their goods are saved: after a kill or an outage took the
/// answer, the next home start asks under it, and the server answers with the same goods.
void grantLevelRewards(const std::string&, const Json& kv);
const ClaimKind levelRewards{"jigsaw rewards", heldRewards::told<grantLevelRewards, RewardSource::ThemeRoom>};
// One fixed name is enough, because a single claim covers the levels of all listed offers.
const std::string rewardsClaim = levelRewards.text();

// The local save comes first and does not depend on the network; without a connection only the
// online copy is skipped.
void saveEverywhere() {
    PlayerUtils::playerSave(DataLoader::player);
    if (http::isReachable()) PlayerUtils::playerSaveOnline(DataLoader::player);
}

/// The current offer's id, or none with a warning: nothing is sent for an offer that no page has shown.
std::optional<int> currentOfferId(std::string_view what) {
    if (ThemeRoomData::ZhuTiWuing) return ThemeRoomData::ZhuTiWuing->ActivityID;
    logs::warn("{} is not sent: no theme-room offer has been shown in this run", what);
    return std::nullopt;
}

/// The server's date, as the activity list gave it; today's before the list has come.
DateTime serverDay() {
    return dt > DateTime(1970, 1, 1) ? dt.date() : wallclock::now().date();
}

// Tries the value as a JSON number, then parses its printed form. None means unreadable, which
// callers must keep apart from a real 0.
std::optional<int> readInteger(const Json& value) {
    if (const auto number = value.integer()) return static_cast<int>(*number);
    return tryParseInt(value.printed());
}

// Drops the empty pieces that a leading, trailing or doubled "_" leaves: "3_5_" gives "3" and "5",
// and "" gives an empty list.
List<std::string> numbersOf(const std::string& joined) {
    List<std::string> pieces = split(joined, '_');
    pieces.removeIf([](const std::string& piece) { return piece.empty(); });
    return pieces;
}

/// The levels of offer `id` among the reward entries, by ascending "sort". Null when one cannot be played.
std::optional<List<const Json*>> levelsOf(int id, const Json& rewardData) {
    // The pointers lead into `rewardData`, so they must not outlive the reply; `readOffer` copies
    // out what it keeps.
    List<const Json*> levels;
    for (const Json& entry : rewardData.items())
        if (GetInt("activity_id", entry) == id) levels.add(&entry);
    // Insertion keeps levels of one "sort" in the order of the reply.
    for (int i = 1; i < levels.size(); ++i)
        for (int j = i; j > 0 && GetInt("sort", *levels[j]) < GetInt("sort", *levels[j - 1]); --j)
            std::swap(levels[j], levels[j - 1]);
    for (const Json* level : levels) {
        const int row = GetInt("sort", *level);
        // "sort" counts from 1 and the jigsaw set from 0, so level 1 is looked up at index 0. One
        // unknown level rejects the whole offer.
        if (!DataLoader::MyPintuMap.hasIndex(row - 1)) {
            logs::warn("theme-room offer {} names jigsaw level {}, which the jigsaw set lacks", id, row);
            return std::nullopt;
        }
    }
    // An offer without any reward entry gives an empty list, not none, and is therefore still
    // accepted.
    return levels;
}

// Returns null, after a warning, for an offer that cannot be used; the caller then leaves out that
// one and keeps the rest.
std::shared_ptr<ActivityZhuTiWuInfo> readOffer(const Json& entry, const Json& rewardData) {
    if (!entry.isObject()) return logs::warn("a theme-room offer is not an object"), nullptr;
    auto offer = std::make_shared<ActivityZhuTiWuInfo>();
    offer->ActivityID = GetInt("activity_id", entry);
    offer->SkinID = toText(GetInt("skinid", entry));
    const auto end = DateTime::tryParse(GetString("endtime", entry));
    if (!end) return logs::warn("theme-room offer {}: its \"endtime\" cannot be read", offer->ActivityID), nullptr;
    // Needs `SkinID` to be set already, as the row is looked up by it.
    if (!offer->skin())
        return logs::warn("theme-room offer {}: skin {} has no room-skin row", offer->ActivityID, offer->SkinID),
               nullptr;
    const auto levels = levelsOf(offer->ActivityID, rewardData);
    if (!levels) return nullptr;
    offer->Endtime = *end;
    offer->FinishLevel = numbersOf(GetString("passlevel", entry));
    offer->GetReward = numbersOf(GetString("rewardget", entry));
    offer->GetSkin = GetInt("is_skinget", entry) != 0;
    offer->Chance = GetInt("chance", entry);
    // The three lists grow together, so one index means the same level in each. With "sort" values
    // 4 and 2, index 0 holds level 2, its goods and its name.
    for (const Json* level : *levels) {
        offer->Level.add(toText(GetInt("sort", *level)));
        offer->Reward.add(GetString("prop_data", *level));
        offer->Star.add(GetString("name", *level));
    }
    return offer;
}

}  // namespace

// Replaces the whole list of offers. A failed reply, or one whose parts are not lists, leaves the
// old offers in place; "RewardData" may be missing only when "Data" is empty, which clears the
// list.
void OnGetActivityPintu(const Json& kv) {
    if (!succeeded(kv)) return;
    const Json& data = kv["Data"];
    const Json& rewardData = kv["RewardData"];
    if (!data.isArray() || (!data.items().empty() && !rewardData.isArray()))
        return logs::warn("the theme-room offers are not lists");
    List<std::shared_ptr<ActivityZhuTiWuInfo>> offers;
    for (const Json& entry : data.items())
        if (auto offer = readOffer(entry, rewardData)) offers.add(std::move(offer));
    // Swapped in only once every entry has been read, and before the screens are told, so that
    // they find the new offers.
    ThemeRoomData::_wuinfo = std::move(offers);
    ThemeRoomScreens::offersArrived();
}

namespace {

/// Adds up the counts of equal ids, in the order in which the ids first come. An item that is not "id_count" is left
/// out, with a warning; the rest is granted all the same.
std::string mergeRewards(const std::string& propData) {
    // A list of pairs rather than a map, to keep the order of first appearance: "1_2,5_1,1_3"
    // becomes "1_5,5_1".
    List<std::pair<std::string, int>> merged;
    for (const std::string& item : split(propData, ',')) {
        if (item.empty()) continue;
        const List<std::string> fields = split(item, '_');
        // Fields after the second are ignored, so "7_2_9" counts as two of id 7.
        const auto count = fields.size() >= 2 ? tryParseInt(fields[1]) : std::nullopt;
        if (fields[0].empty() || !count) {
            logs::warn("the theme-room reward \"{}\" has an item \"{}\" that is not id_count", propData, item);
            continue;
        }
        const int at = merged.indexIf([&](const auto& known) { return known.first == fields[0]; });
        if (at >= 0)
            merged[at].second += *count;
        else
            merged.add({fields[0], *count});
    }
    List<std::string> items;
    for (const auto& [id, count] : merged) items.add(id + "_" + toText(count));
    return join(items, ",");
}

}  // namespace

namespace {

/// The passed levels' goods, which the answer sums in "prop_data": granted and saved at once, in any scene; a skin
/// that is being shown keeps the pop-up waiting until its tap.
void grantLevelRewards(const std::string&, const Json& kv) {
    const std::string merged = mergeRewards(GetString("prop_data", kv));
    if (merged.empty()) return;
    Rewards::incprop(merged);
    Rewards::save();
    // The goods are already granted and saved here; only their display is put off.
    if (heldRewards::isHolding()) return heldRewards::hold(heldRewards::Way::Popup, merged, RewardSource::ThemeRoom);
    // While this is set, `OnGetActivityPintuReward` does not reopen the carousel, which would
    // otherwise come up together with the pop-up.
    CameraMovement::PintuCanReward = true;
    if (!RewardPopup::current()) CameraMovement::PintuCanReward = false;  // Nothing would ever clear it.
    // The callback may run after this function has returned, so it holds its own copy of the goods
    // and looks the pop-up up again.
    SkinShow::afterShow([merged] {
        if (const Ref<RewardPopup> popup = RewardPopup::current())
            popup->GetPropShow(merged, RewardSource::ThemeRoom, false);
    });
}

}  // namespace

// Takes the answer to `GetActivityPintuReward`. The flag is freed first, whatever the outcome, so
// that a failed claim can be repeated.
void OnGetActivityPintuReward(const Json& kv) {
    claimingRewards = false;
    if (!succeeded(kv)) {
        CameraMovement::PintuCanReward = false;
    } else {
        grantLevelRewards(rewardsClaim, kv);
    }
    // Must follow the grant, which saves the goods: if the name were closed first, a kill in
    // between would lose them. A claim that got no answer keeps its name.
    if (settlesClaim(kv)) closeClaim(rewardsClaim);
    // Reached with the flag unset when the claim failed, brought no goods or has no pop-up to show
    // them; the carousel then returns at once.
    if (!CameraMovement::PintuCanReward && CameraMovement::is_pintu) ThemeRoomScreens::reopenCarousel(-1);
}

namespace {

// What a level start needs once its go-in is answered. It is captured by the reply's callback, so
// the map stays alive until then; `onRefused` may be empty.
struct PendingLevel {
    std::shared_ptr<Plat> map;
    MapInfo info;
    std::function<void()> onRefused;
};

// Starts the level only when the server grants the play and names the plays left. `goingIn` is
// cleared before anything else, so `onRefused` may already ask for another level.
void OnGoinActivityPintu(const PendingLevel& pending, const Json& kv) {
    goingIn = false;
    const eErrorCode code = GetErrorCode(kv);
    const auto chance = readInteger(kv["Chance"]);
    // A success without a readable count is treated as a refusal too, since the count of plays
    // could not be updated.
    if (code != eErrorCode::eSuccess || !chance) {
        if (code == eErrorCode::ERR_USER_NOT_ONLINE) DataBaseLoad::Islogin = false;
        if (code == eErrorCode::eSuccess) logs::warn("the jigsaw play was granted without a readable \"Chance\"");
        if (pending.onRefused) pending.onRefused();
        // Only a restart is told here, as the player is then still inside a level; elsewhere
        // `onRefused` alone reports it.
        if (code == eErrorCode::eNotEnoughChance && pending.info.Is_restart) ThemeRoomScreens::noChanceInLevel();
        return;
    }
    CameraMovement::FinishPintuLevel = pending.map->Level;
    ThemeRoomData::setChance(*chance);
    // Set before the scene calls below, which are handed this map: level 12 is named "12".
    pending.map->Name = toText(pending.map->Level);
    if (pending.info.Is_restart)
        ButtonActionController::ArcadeSceneReload(pending.map, pending.info);
    else
        ButtonActionController::ArcadeScene(pending.map, pending.info);
    music().MusicState = MusicController::playMusic;
    TaikingDataCtrl::PintuInfo();
    TaikingDataCtrl::PintuJinruInfo(pending.map->Level);
}

/// Any reply that names the day's plays.
void takeChance(const Json& kv) {
    if (!succeeded(kv)) return;
    if (const auto chance = readInteger(kv["Chance"])) {
        ThemeRoomData::setChance(*chance);
        saveEverywhere();
    } else {
        logs::warn("a theme-room reply names no readable \"Chance\"");
    }
}

}  // namespace

void GetActivityPintu(const std::string& Activity_id) {
    request(URL_LOAD, {{"Token", token()}, {"datatype", offersDatatype}, {"ActivityId", Activity_id}},
            OnGetActivityPintu);
}

void GetActivityPintuReward() {
    // The order of the tests matters. If the flag were taken before the list was found empty,
    // nothing would be sent and no reply would ever free it.
    if (ThemeRoomData::_wuinfo.empty() || std::exchange(claimingRewards, true)) return;
    // The first id goes even when it is 0; the later ones only when they are not.
    std::string ids = toText(ThemeRoomData::_wuinfo.first()->ActivityID);
    // With the ids 7, 0 and 9 the request carries "7,9"; with 0, 7 and 9 it carries "0,7,9".
    for (int i = 1; i < ThemeRoomData::_wuinfo.size(); ++i)
        if (const int id = ThemeRoomData::_wuinfo[i]->ActivityID; id != 0) ids += "," + toText(id);
    claim(URL_ACTIVITYPINTU,
          {{"Token", token()}, {"datatype", rewardDatatype}, {"activityid", ids}, {"claim", claimName(rewardsClaim)}},
          OnGetActivityPintuReward);
}

// The play is asked for first and the level starts from the reply. A missing offer, a go-in
// already under way and a refusing reply all end in `onRefused`, so the caller can undo its
// waiting state there.
void GoinActivityPintu(std::shared_ptr<Plat> map, const MapInfo& info, std::function<void()> onRefused) {
    const auto id = currentOfferId("the jigsaw play");
    if (!id || goingIn) {
        if (onRefused) onRefused();
        return;
    }
    goingIn = true;
    // `map` and `onRefused` are moved from here on and must be reached through `pending`.
    PendingLevel pending{std::move(map), info, std::move(onRefused)};
    claim(URL_ACTIVITYPINTU, {{"Token", token()}, {"datatype", goInDatatype}, {"activityid", *id}},
          [pending = std::move(pending)](const Json& kv) { OnGoinActivityPintu(pending, kv); });
}

// True from the sending of a go-in until its reply.
bool isEnteringPintu() {
    return goingIn;
}

// The count of plays is not raised here; `takeChance` sets and saves the number that the reply
// names.
void RecoverActivityPintu() {
    const auto id = currentOfferId("the return of the jigsaw play");
    if (!id) return;
    request(URL_ACTIVITYPINTU, {{"Token", token()}, {"datatype", recoverDatatype}, {"activityid", *id}}, takeChance);
}

// Reports passed levels. An `activityId` of 0 stands for the current offer; any other value is
// sent as given and needs no offer to have been shown.
void UploadActivityPintu(const std::string& level, bool isBuy, int activityId) {
    if (activityId == 0) {
        const auto id = currentOfferId("the jigsaw pass");
        if (!id) return;
        activityId = *id;
    }
    std::string passlevel = level;
    // A played level is sent behind those already won: with "1" and "2" finished, level "3" goes
    // as "1_2_3", the form that `numbersOf` reads back. A bought level goes alone.
    if (!isBuy && ThemeRoomData::ZhuTiWuing) {
        passlevel.clear();
        for (const std::string& won : ThemeRoomData::ZhuTiWuing->FinishLevel)
            if (!won.empty()) passlevel += won + "_";
        passlevel += level;
    }
    request(URL_ACTIVITYPINTU,
            {{"Token", token()}, {"datatype", passDatatype}, {"activityid", activityId}, {"passlevel", passlevel}},
            [isBuy](const Json& kv) {
                if (!succeeded(kv)) return logs::info("shibai");
                // Claimed only after the server has confirmed the pass, because the claim pays for
                // passed levels.
                if (isBuy) GetActivityPintuReward();
                logs::info("eSuccess");
            });
}

// Exchanges the current offer for its skin. The skin is added to the player only when the server's
// reply confirms it.
void PintuGetSkinID() {
    const auto id = currentOfferId("the skin exchange");
    if (!id || claimingSkin) {
        // While another exchange is under way the screen is left waiting, since that one's reply
        // will end it.
        if (!claimingSkin) ThemeRoomScreens::exchangeEnded();
        return;
    }
    claimingSkin = true;
    // Copied now, because another offer may be the current one when the reply comes. The pointer
    // is set here, or there would be no id.
    const std::string ownSkin = ThemeRoomData::ZhuTiWuing->SkinID;
    claim(URL_ACTIVITYPINTU, {{"Token", token()}, {"datatype", skinDatatype}, {"activityid", *id}},
          [ownSkin](const Json& kv) {
              claimingSkin = false;
              if (!succeeded(kv)) {
                  logs::info("shibai");
                  return ThemeRoomScreens::exchangeEnded();
              }
              // The exchange has succeeded even when the id cannot be read, so the skin of the
              // offer that was asked for is granted instead.
              auto skin = readInteger(kv["SkinId"]);
              if (!skin) logs::warn("the skin reply names no readable \"SkinId\"; granting skin {}", ownSkin);
              const int granted = skin.value_or(parseInt(ownSkin));
              DataLoader::player.RoomSkinGet.add(granted);
              // Searched by skin among the offers, as the list may have been replaced since the
              // request; nothing is marked when no offer has it.
              if (const auto offer = ThemeRoomData::offerOfSkin(toText(granted))) offer->GetSkin = true;
              saveEverywhere();
              logs::info("SkinID:{}", granted);
              ThemeRoomScreens::skinGranted(toText(granted));
          });
}

bool isClaimingSkin() {
    return claimingSkin;
}

// Buys a play for energy or coins. The price is taken in the reply, after the new count has been
// read, so a refused or lost purchase costs nothing.
void JinbiActivityPintu(ChancePrice price) {
    const auto id = currentOfferId("the play purchase");
    // The offer is tested before the flag is taken; the other way round, a missing offer would
    // block every later purchase.
    if (!id || std::exchange(buyingChance, true)) return;
    claim(URL_ACTIVITYPINTU, {{"Token", token()}, {"datatype", coinsDatatype}, {"activityid", *id}},
          [price](const Json& kv) {
              buyingChance = false;
              const auto chance = readInteger(kv["Chance"]);
              if (!succeeded(kv)) return;
              if (!chance) return logs::warn("the bought play came without a readable \"Chance\"");
              ThemeRoomData::setChance(*chance);
              Player& player = DataLoader::player;
              if (price == ChancePrice::Energy) {
                  Energy::spend(chanceEnergy);
              } else {
                  // `soap` holds the coins. They may have been spent elsewhere while the request
                  // ran, so the balance stops at 0 instead of going negative.
                  player.soap = std::max(0, player.soap - chanceCoins);
                  ComebackPanel::ChangeReturnMissionState(comebackCoinsSpent, chanceCoins);
                  TaikingDataCtrl::GoldCost(chanceCategory, chanceCoins);
              }
              saveEverywhere();
              ThemeRoomScreens::chanceBought();
          });
}

// Asks for the play earned by sharing. It names no offer, so it also works before one has been
// shown.
void WeiXinActivityPintu() {
    if (std::exchange(sharing, true)) return;
    claim(URL_ACTIVITYPINTU, {{"Token", token()}, {"datatype", goInDatatype}, {"is_weixin", "1"}}, [](const Json& kv) {
        sharing = false;
        // The play was already given: the share is marked as done, and the count of plays stays as
        // it is.
        if (GetErrorCode(kv) == eErrorCode::eUserAlreadyExist) {
            ThemeRoomData::_Pintu.shared = true;
            return logs::info("分享过了");
        }
        if (!succeeded(kv)) return;
        // This reply names the plays under "Data", not under "Chance" as the others do.
        const auto chance = readInteger(kv["Data"]);
        const auto time = DateTime::tryParse(kv["Time"].printed());
        if (!chance) return logs::warn("the shared play came without a readable \"Data\"");
        if (!time) logs::warn("the shared play came without a readable \"Time\"");
        // Only a share dated on the server's current day counts as today's. With another date or
        // an unreadable one the mark is left alone, but the plays are still taken.
        if (time && time->date() == serverDay()) ThemeRoomData::_Pintu.shared = true;
        ThemeRoomData::setChance(*chance);
        TaikingDataCtrl::PintuChanceInfo();
        saveEverywhere();
        ThemeRoomScreens::shareRewarded();
    });
}

}  // namespace Protocal

namespace {

const statics::Reset resetPintu(statics::Order::Features, statics::restore(Protocal::pintulevel));

}  // namespace

namespace {

// Puts the flags back with the other statics. One left set would refuse every later request of its
// kind.
const statics::Reset resetPintuState(statics::Order::Features,
                                     statics::restore(Protocal::goingIn, Protocal::claimingSkin, Protocal::buyingChance,
                                                      Protocal::sharing, Protocal::claimingRewards));

}  // namespace
