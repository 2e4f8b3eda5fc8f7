/*
 * Draws the tier of a room's next harvest, fills claimed cards with the present one and sends its
 * collection by one of three ways: at once, after an offer to double it, or early after an advert.
 * The next tier is drawn before the upload and travels in the HarvestClaim. Where an advert comes
 * between, the claim waits in claimAfterAdvert until afterAdvert is called with the same type. The
 * double offer is a part of the card that is moved to the panel while it shows, so dismissOffer
 * has to run before cards are rebuilt.
 */
#include "daily/achievements/RoomHarvest.h"

#include <optional>

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "daily/achievements/AchievementsPanel.h"
#include "daily/achievements/ShouCiaTimeCout.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeSprites.h"
#include "net/protocal/Harvests.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"

COMPONENT(RoomHarvest) {}

namespace {

constexpr int drawRange = 10000;
/// The rooms of the claims after this one are one further on: there is no room of that number among the regions.
constexpr int lastClaimInItsOwnRoom = 9;
// Tiers 1 to 3 are small, 4 to 6 middle, and 7 upwards grand.
constexpr int highestSmallTier = 3, highestMiddleTier = 6;

/// The harvest whose advert is showing, and which advert it waits for.
struct AdvertClaim {
    AdvertType type;
    HarvestClaim claim;
};
// There is one slot, so starting another advert claim replaces the one that waits.
std::optional<AdvertClaim> claimAfterAdvert;

AchievementsPanel& panel() {
    return home().achievements();
}

void setSprite(const Ref<Object>& target, const std::string& atlasAndName) {
    target->require<Image>()->sprite = Sprite::load(atlasAndName);
}

/// The last harvest listed for the room.
const ShouCaiObj* harvestOf(int room) {
    // The result points into the shared list. Callbacks that run later keep the room number and
    // search again instead of holding the pointer.
    if (!Protocal::ShouCaiObjlist) return nullptr;
    const ShouCaiObj* found = nullptr;
    for (const ShouCaiObj& harvest : *Protocal::ShouCaiObjlist)
        if (harvest.roomID == room) found = &harvest;
    return found;
}

/// The mark of a tier: a count for the small ones, a tag for the middle ones, a crown for the grand ones.
const char* markOf(int tier) {
    if (tier < 1) return nullptr;
    if (tier <= highestSmallTier) return "count";
    return tier <= highestMiddleTier ? "Tcount" : "Image";
}

}  // namespace

// Draws a tier at random by the room's weights, where the place in JiangLIList, counted from 1, is
// the tier. Weights 50, 0, 150 become weights {50, 150} with tiers {1, 3} and a total of 200; a
// draw of 4120 leaves 120, which is not below 50 but is below 200, so the tier is 3.
int RoomHarvest::ChengJuShouCaiType(int Roomid) {
    List<int> weights, tiers;
    for (const ShouCaiConfig& row : DataLoader::MyShouCaiData) {
        if (row.roomID != Roomid) continue;
        for (int k = 0; k < row.JiangLIList.size(); ++k) {
            // Skipped weights still count as places, so the tiers after them keep their numbers.
            if (row.JiangLIList[k] <= 0) continue;
            weights.add(row.JiangLIList[k]);
            tiers.add(k + 1);
        }
    }
    int total = 0;
    for (const int weight : weights) total += weight;
    // Without this return the remainder below would divide by zero.
    if (total <= 0) {
        logs::warn("room {} has no positive weight in the table ShouCai: its harvest is tier 1", Roomid);
        return 1;
    }
    const int r = rng::range(0, drawRange) % total;
    int cumulative = 0;
    for (int j = 0; j < weights.size(); ++j) {
        cumulative += weights[j];
        if (r < cumulative) return tiers[j];
    }
    // The remainder is below the total and the last sum equals the total, so the loop has returned
    // by now; this line only gives every path a value.
    return tiers.last();
}

int RoomHarvest::roomOfClaim(int claim) {
    // Claim 9 is room 9, and claim 10 is room 11.
    return claim <= lastClaimInItsOwnRoom ? claim : claim + 1;
}

// Asks for harvests for claimed rooms that have none. With 3 claims and a harvest only in room 2,
// it sends rooms "1,3" and two tiers in the same order, which pairs them up. An absent list counts
// as no harvests at all.
void RoomHarvest::CheckChengJu() {
    const int claimed = DataLoader::player.Achievement;
    const auto& harvests = Protocal::ShouCaiObjlist;
    if (harvests && harvests->size() >= claimed) return;
    List<std::string> rooms, tiers;
    for (int i = 1; i <= claimed; ++i) {
        const int room = roomOfClaim(i);
        if (harvestOf(room)) continue;
        rooms.add(toText(room));
        tiers.add(toText(ChengJuShouCaiType(room)));
    }
    if (!rooms.empty()) Protocal::UploadOldShouCai(join(rooms, ","), join(tiers, ","));
}

void RoomHarvest::afterAdvert(AdvertType type) {
    // An advert of another type leaves the waiting claim where it is.
    if (!claimAfterAdvert || claimAfterAdvert->type != type) return;
    const HarvestClaim claim = claimAfterAdvert->claim;
    // Copied out and cleared before the upload, so a second call for the same advert finds nothing
    // to send.
    claimAfterAdvert.reset();
    if (type == AdvertType::DoubleHarvest) Protocal::UploadLingQuShouCai({claim.room, claim.nextTier, true});
    if (type == AdvertType::HarvestNow) Protocal::UploadLJLingQuShouCai(claim);
}

// Chooses the room whose card offers to collect early, from harvests of a high enough tier. A
// choice stays until its harvest is ripe, so reopening the panel does not move the button from
// card to card; -1 means that none is chosen.
void RoomHarvest::PickCollectNowRoom() {
    if (!Protocal::ShouCaiObjlist || !DataBaseLoad::IsGGchengjiuliji) return;
    List<int> candidates;
    for (const ShouCaiObj& harvest : *Protocal::ShouCaiObjlist)
        if (harvest.jiangliIndex >= lowestCollectNowTier) candidates.add(harvest.roomID);
    if (candidates.empty()) return;
    const auto pick = [&] { GGLiJiRoomId = candidates[rng::range(0, candidates.size())]; };
    if (GGLiJiRoomId == -1) return pick();
    for (const ShouCaiObj& harvest : *Protocal::ShouCaiObjlist) {
        if (harvest.roomID != GGLiJiRoomId || !harvest.ripe()) continue;
        // The ripe room is taken out so that the new draw cannot return it. If it was the only
        // candidate the choice stays, and fillHarvest shows no early button on a ripe card.
        candidates.removeIf([&](int room) { return room == harvest.roomID; });
        if (!candidates.empty()) pick();
        break;
    }
}

void RoomHarvest::fillHarvest(const Ref<Object>& card, int room) {
    // A claimed room may have no harvest yet; its card is then left without one.
    const ShouCaiObj* harvest = harvestOf(room);
    if (!harvest) return;
    const int tier = harvest->jiangliIndex;
    const Ref<Object> bk = card->at("bk");
    const List<Sprite>& icons = home().sprites().ChengJuShouCaiJLImage;
    // Tier 1 uses picture 0. A tier without a picture clears both icons and goes on, so the card
    // still gets its timer or its button.
    if (icons.hasIndex(tier - 1)) {
        for (const char* icon : {"jiangli_F", "jiangli_T"}) bk->at<Image>(icon)->sprite = icons[tier - 1];
    } else {
        logs::warn("harvest tier {} of room {} has no picture", tier, room);
        for (const char* icon : {"jiangli_F", "jiangli_T"}) bk->at<Image>(icon)->sprite = {};
    }
    if (const char* mark = markOf(tier))
        for (const char* icon : {"jiangli_F", "jiangli_T"}) bk->at(icon)->at(mark)->setActive(true);

    const std::string count = harvest->count();
    if (!harvest->ripe()) {
        if (room == GGLiJiRoomId && tier >= lowestCollectNowTier && DataBaseLoad::IsGGchengjiuliji) {
            bk->at("GGlingqu")->setActive(true);
            setSprite(bk->at("GGlingqu"), "MainSceneTop/btn1");
            setSprite(bk->at("GGlingqu/Image"), "MainSceneTop/ads");
            rebind(bk->at("GGlingqu"), [this, room] { collectNow(room); });
        }
        bk->at("Mask")->setActive(true);
        setSprite(bk->at("Mask"), "ShouCai/Group 256");
        bk->at("time")->setActive(true);
        bk->at("jiangli_F")->setActive(true);
        for (const char* text : {"jiangli_F/count/Text", "jiangli_F/Tcount/Text"}) bk->at<Text>(text)->text = count;
        rebind(bk->at("jiangli_F"), [] { panel().TryChangeTime(AchievementsPanel::Notice::NotYet); });
        bk->at<ShouCiaTimeCout>("time")->start(harvest->endTime);
        return;
    }
    bk->at("GGlingqu")->setActive(false);
    bk->at("time")->setActive(false);
    bk->at("jiangli_T")->setActive(true);
    bk->at<Animator>("jiangli_T")->setBool("hongdian", true);
    for (const char* text : {"jiangli_T/count/Text", "jiangli_T/Tcount/Text"}) bk->at<Text>(text)->text = count;
    // The list may have changed since the card was filled, so the harvest is looked up at the tap.
    rebind(bk->at("jiangli_T"), [this, room] {
        if (const ShouCaiObj* ripe = harvestOf(room)) collect(room, *ripe);
    });
}

void RoomHarvest::collect(int room, const ShouCaiObj& harvest) {
    home().ClickSound();
    const HarvestClaim claim{room, ChengJuShouCaiType(room)};
    if (!CameraMovement::CheckNetwork()) return panel().TryChangeTime(AchievementsPanel::Notice::Network);
    // Tiers above the doubling limit, or doubling switched off, are collected straight away; the
    // others are checked first and then get the offer.
    if (harvest.jiangliIndex > highestDoubledTier || !DataBaseLoad::IsGGchengjiudouble) {
        Protocal::UploadLingQuShouCai(claim);
        return;
    }
    chengjiuSB = panel().cardOf(room);
    // The answer may come after this component is gone, so the callback tests its reference first.
    Protocal::UploadCheckShouCai(claim, [self = Ref(this), claim] {
        if (self) self->ChengJiuJiangShuangBei(claim);
    });
}

void RoomHarvest::ChengJiuJiangShuangBei(HarvestClaim claim) {
    dismissOffer();
    // The card is looked up again, since the panel may have been closed or rebuilt before the
    // answer came. Without a card there is no offer and nothing is uploaded here.
    chengjiuSB = panel().cardOf(claim.room);
    if (!chengjiuSB) return;
    const Ref<Object> bk = chengjiuSB->at("bk");
    GGshuangbeiObj = bk->at("GGshuangbei");
    for (const char* decoration : {"GGshuangbei/Image", "GGshuangbei/Image (1)"})
        setSprite(bk->at(decoration), "ShouCai/circle");
    setSprite(bk->at("GGshuangbei/lingqu/Image"), "ShouCai/Layer 1322 copy");
    setSprite(bk->at("GGshuangbei/lingqu/weizi"), "ShouCai/Group 14466");
    setSprite(bk->at("GGshuangbei/shuangbei/Image"), "ShouCai/Group 14464");
    setSprite(bk->at("GGshuangbei/shuangbei/weizi"), "ShouCai/Group 14465");

    // From here the offer is no longer under the card, so its buttons are reached through
    // GGshuangbeiObj and not by a path from bk.
    GGshuangbeiObj->setParent(panel().chengJiuObj);
    // The panel's mask takes the tap that dismisses it; the card's only dims the card.
    panels::open(GGshuangbeiObj, {.covers = {{panel().chengJiuObj->at("ggMask")}, {bk->at("GGMask")}}, .plays = false});
    rebind(panel().chengJiuObj->at("ggMask"), [this] { dismissOffer(); });
    rebind(GGshuangbeiObj->at("lingqu/Image"), [this, claim] {
        dismissOffer();
        Protocal::UploadLingQuShouCai(claim);
    });
    rebind(GGshuangbeiObj->at("shuangbei/Image"), [this, claim] {
        dismissOffer();
        // Stored before the advert is started, so that afterAdvert finds the claim whenever it is
        // called.
        claimAfterAdvert = AdvertClaim{AdvertType::DoubleHarvest, claim};
        adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::DoubleHarvest);
    });
}

void RoomHarvest::dismissOffer() {
    // The masks go with the offer that holds them.
    if (!GGshuangbeiObj) return;
    panels::hide(GGshuangbeiObj);
    // If the card has been destroyed there is nowhere to return the offer, and it is destroyed as
    // well instead of staying on the panel.
    if (chengjiuSB) {
        GGshuangbeiObj->setParent(chengjiuSB->at("bk"));
    } else {
        destroy(GGshuangbeiObj);
    }
    GGshuangbeiObj = {};
}

void RoomHarvest::collectNow(int room) {
    // Clears the choice so that the next opening of the panel draws a room afresh.
    GGLiJiRoomId = -1;
    claimAfterAdvert = AdvertClaim{AdvertType::HarvestNow, {room, ChengJuShouCaiType(room)}};
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::HarvestNow);
}

namespace {

const statics::Reset resetRoomHarvest(statics::Order::Features, statics::restore(RoomHarvest::GGLiJiRoomId));

}  // namespace

namespace {

// A claim left in the slot would be sent by the next finished advert of its type, so it is reset
// with the other state.
const statics::Reset resetRoomHarvestState(statics::Order::Features, statics::restore(claimAfterAdvert));

}  // namespace
