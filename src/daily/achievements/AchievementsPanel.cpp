/*
 * Shows the regions as cards whose state follows from one number, the player's count of claims:
 * positions below it are claimed and show a harvest, the position equal to it can be worked on and
 * claimed, and later ones are locked. Opening rebuilds the cards from the loaded tables and leaves
 * the claimed ones to RoomHarvest. A claim goes out through Protocal and stays in claimsInFlight
 * until its callback runs. Opening and closing also switch the HUD and rebind the shared button,
 * so the panel has to be shown and hidden through ShowChengJiuOpen and ShowChengJiuClose.
 */
#include "daily/achievements/AchievementsPanel.h"

#include <cmath>

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "daily/achievements/RoomHarvest.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Harvests.h"
#include "net/update/PackageUpdate.h"
#include "platform/adverts/NativeAd.h"
#include "store/rewards/Rewards.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(AchievementsPanel) {
    FIELD(chengJiuObj);
    FIELD(CJpre);
    FIELD(chengJiuBtn);
    FIELD(shouCaiTips);
    FIELD(ChengJiuHelp);
    HANDLER(ShowChengJiuOpen);
    HANDLER(ShowChengJiuClose);
    HANDLER(ChengJiuHelpOpen);
    HANDLER(ChengJiuHelpClose);
}

namespace {

/// Rows of this room are counted in the order of claims but have no card.
constexpr int roomWithoutCard = 9;
constexpr float noticeSeconds = 1.5f, celebrationSeconds = 2.7f;
/// The button's drawing order is the HUD's, raised by its layer.
constexpr int hudOrder = 100;

/// The regions whose claim has not been answered yet, by position.
List<int> claimsInFlight;

const char* noticeText(AchievementsPanel::Notice notice) {
    switch (notice) {
    case AchievementsPanel::Notice::LocalTime:
        return "请不要修改本地时间!";
    case AchievementsPanel::Notice::Network:
        return "请连接网络!";
    case AchievementsPanel::Notice::NotYet:
        return "时间未到呦!";
    case AchievementsPanel::Notice::Furnish:
        return "请完成家装任务!";
    case AchievementsPanel::Notice::None:
        break;
    }
    return "";
}

/// How many of the region's pieces the player owns, each id counted once for each time the region lists it.
int ownedPieces(const RegionConfig& region) {
    return TaskPanel::ListIntersetion(DataLoader::player.FurnitureGet, region.furniturename).size();
}

// A region that lists no furniture is never complete; without the first test, 0 owned of 0 would
// pass.
bool complete(const RegionConfig& region) {
    return !region.furniturename.empty() && ownedPieces(region) >= region.furniturename.size();
}

/// The percentage, rounded half to even: 1 of 8 is 12, 3 of 8 is 38.
int percentOf(int owned, int total) {
    // The percentage is for display only: 199 of 200 is 99.5 and shows as 100, so whether a region
    // can be claimed is decided by complete().
    return total == 0 ? 0 : static_cast<int>(std::nearbyint(100.0 * owned / total));
}

/// The number of the card's picture: the last room skin named like the region, 0 for none.
int pictureOf(const RegionConfig& region) {
    int number = 0;
    for (const RoomSkin& skin : DataLoader::MyRoomSkinInfo)
        if (skin.name == region.Name) number = skin.id;
    return number;
}

void setSprite(const Ref<Object>& target, const std::string& atlasAndName) {
    target->require<Image>()->sprite = Sprite::load(atlasAndName);
}

void setPulse(const Ref<Object>& target, bool on) {
    // Parts without an Animator are passed over, so this may be called on any part of the HUD or a
    // card.
    if (const Ref<Animator> animator = target->get<Animator>()) animator->setBool("hongdian", on);
}

}  // namespace

void AchievementsPanel::onCreate() {
    // The panel starts closed, so the first tap has to open it.
    rebindButton(true);
}

RoomHarvest& AchievementsPanel::harvest() {
    return *object().require<RoomHarvest>();
}

bool AchievementsPanel::isOpen() const {
    return panels::isOpen(chengJiuObj);
}

bool AchievementsPanel::showsAnything() const {
    return isOpen() || ChengJiuHelp->active();
}

void AchievementsPanel::closeTopmost() {
    // The help comes first because closing it opens the panel again; a second call then closes the
    // panel.
    if (ChengJiuHelp->active()) return ChengJiuHelpClose();
    ShowChengJiuClose();
}

void AchievementsPanel::rebindButton(bool opens) {
    // The button holds just the action for the next tap: opening binds the close, and closing
    // binds the open.
    rebind(chengJiuBtn, [this, opens] { opens ? ShowChengJiuOpen() : ShowChengJiuClose(); });
}

void AchievementsPanel::ShowChengJiuOpen() {
    // An open double offer hangs under the panel instead of its card. It has to go back before the
    // cards are destroyed below, or it would outlive its card.
    harvest().dismissOffer();
    // The room is picked before the cards are filled, because fillHarvest compares each card's
    // room with the picked one.
    harvest().PickCollectNowRoom();
    home().ClickSound();
    rebindButton(false);
    NativeAd::NativeAdClose();
    shouCaiTips->setActive(false);
    // Its wall is its own dimmer, and it comes in as it stands.
    panels::open(chengJiuObj, {.plays = false});
    SetChengJiuTopImage(aboveThePanel, false);

    // Back to the first card, where the list rests, so that a rebuild does not spring into place.
    const Ref<Object> content = chengJiuObj->at("top/content");
    content->setAnchoredPosition(Vec2(0));
    chengJiuObj->at<ScrollView>("top")->stopMovement();
    destroyChildren(content);
    const List<RegionConfig>& regions = DataLoader::MyRegionData;
    // The index runs over skipped rows as well, since fillCard compares it with the count of
    // claims, which includes them.
    for (int i = 0; i < regions.size(); ++i) {
        if (regions[i].roomId == roomWithoutCard) continue;
        const Ref<Object> card = instantiate(CJpre, content);
        card->setActive(true);
        // cardOf finds a card again by this name, so it has to stay the plain room number.
        card->name = toText(regions[i].roomId);
        fillCard(card, regions[i], i);
    }
}

// Dresses the card and then leaves by one of three ways. With 2 regions claimed, positions 0 and 1
// go on to their harvest, position 2 shows its progress and position 3 onwards the lock.
void AchievementsPanel::fillCard(const Ref<Object>& card, const RegionConfig& region, int position) {
    const Ref<Object> bk = card->at("bk");
    setSprite(card, "ShouCai/Layer 1");
    setSprite(bk, fmt::format("ShouCai/chengjiu{}", pictureOf(region)));
    setSprite(bk->at("lock"), "ShouCai/Group 242");
    setSprite(bk->at("lock/Image"), "ShouCai/lock");
    setSprite(bk->at("JIndu"), "ShouCai/loading cover");
    setSprite(bk->at("JIndu/Jindu"), "ShouCai/loading line");
    setSprite(bk->at("reward"), "MainSceneTop/Layer 2091 copy 2");
    setSprite(bk->at("lihe"), "ShouCai/1");
    bk->at<Text>("Name")->text = region.Name;

    const int owned = ownedPieces(region), total = region.furniturename.size();
    // The bar takes the exact fraction and not the rounded percentage, and an empty region avoids
    // a division by zero.
    bk->at<Image>("JIndu/Jindu")->fillAmount = total == 0 ? 0.f : static_cast<float>(owned) / static_cast<float>(total);
    const std::string percent = fmt::format("{}%", percentOf(owned, total));
    bk->at<Text>("JIndu/baifenbi")->text = percent;
    bk->at<Text>("JIndu/baifenbi/baifenbi (1)")->text = percent;

    const int claimed = DataLoader::player.Achievement;
    if (position > claimed) {
        bk->at("lock")->setActive(true);
        bk->at("JIndu")->setActive(false);
        return;
    }
    if (position == claimed) {
        bk->at("lock")->setActive(false);
        bk->at("JIndu")->setActive(true);
        bk->at("lihe")->setActive(true);
        // While pieces are lacking, a tap on the gift only says so. Once the region is complete,
        // the reward button takes the gift's place and carries the claim.
        rebind(bk->at("lihe"), [this] { TryChangeTime(Notice::Furnish); });
        setPulse(bk->at("lihe"), true);
        if (complete(region)) {
            bk->at("reward")->setActive(true);
            bk->at("lihe")->setActive(false);
            setPulse(bk->at("reward"), true);
            rebind(bk->at("reward"), [this, position] { claimRegion(position); });
        }
        return;
    }
    for (const char* part : {"lock", "JIndu", "reward", "lihe"}) bk->at(part)->setActive(false);
    harvest().fillHarvest(card, region.roomId);
}

// Checks everything that can stop a claim before sending it. The position is looked up again at
// the tap, so the card's callback need not hold a reference into the region table.
void AchievementsPanel::claimRegion(int position) {
    home().ClickSound();
    if (claimsInFlight.contains(position) || !DataLoader::MyRegionData.hasIndex(position)) return;
    const RegionConfig& region = DataLoader::MyRegionData[position];
    // The tier of the room's first harvest is drawn here and travels with the claim.
    const int room = region.roomId, firstTier = RoomHarvest::ChengJuShouCaiType(room);
    if (!CameraMovement::CheckNetwork()) return TryChangeTime(Notice::Network);
    // Reward rows are numbered from 1 in the region table, so Reward 3 reads index 2.
    if (!DataLoader::MyRewardData.hasIndex(region.Reward - 1))
        return logs::warn("region {} names reward row {}, which the reward table lacks", region.Name, region.Reward);
    const RewardConfig& reward = DataLoader::MyRewardData[region.Reward - 1];
    // Added only after the last early return, because just the upload's callback takes it out
    // again. A return after this line would leave the region refusing every further tap.
    claimsInFlight.add(position);
    Protocal::UploadAchievement(Rewards::AwardTostring(reward), region.Name, reward, room, firstTier,
                                [position] { claimsInFlight.remove(position); });
}

void AchievementsPanel::ShowChengJiuClose() {
    home().ClickSound();
    // The offer goes back into its card while the panel still shows; the tip and the star are
    // brought up to date last, as harvests may have ripened in the meantime.
    harvest().dismissOffer();
    panels::hide(chengJiuObj);
    SetChengJiuTopImage(amongTheHud, true);
    rebindButton(true);
    CheckChengJuShouTips();
    CheckStarState();
}

void AchievementsPanel::SetChengJiuTopImage(int LayerID, bool state) {
    // The title and star images belong to the panel's look, so they take the opposite of `state`,
    // while the map's icons follow it.
    const Ref<Object> top = home().Top;
    top->at("TitleImage")->setActive(!state);
    top->at("StarImage")->setActive(!state);
    for (const Ref<Object>& part : {home().HuoDongIcon, home().LibaoIcon, home().bottomIcon, home().MapBtn})
        part->setActive(state);
    if (PackageUpdate::Is_HaveUpdate) home().bottomIcon->at("Updata")->setActive(state);
    for (const Ref<Object>& counter : {home().heart, home().gold}) counter->require<Button>()->setEnabled(state);
    setPulse(home().MapBtn, true);
    if (const Ref<Object> jigsaw = home().HuoDongIcon->find("pintu/Image")) setPulse(jigsaw, true);
    if (const Ref<Object> advert = home().LibaoIcon->find("guanggao")) setPulse(advert, true);

    // Gives 100 + 40 = 140 over the open panel and 100 + 33 = 133 among the HUD's buttons.
    chengJiuBtn->require<Canvas>()->sortingOrder = hudOrder + LayerID;
    if (const Ref<Object> look = chengJiuBtn->find("Button"))
        if (const Ref<Object> background = look->find("BG")) background->setActive(state);
    home().taskPanel().TopGameobjectSetTrue();
}

// A ripe harvest settles the matter alone; only without one does the current region decide.
// Calling SetStarState directly therefore leaves ripe harvests out of account.
void AchievementsPanel::CheckStarState() {
    const Ref<Object> star = home().titlestar;
    const auto& harvests = Protocal::ShouCaiObjlist;
    if (harvests && harvests->indexIf([](const ShouCaiObj& entry) { return entry.ripe(); }) >= 0) {
        star->at("UI_idle_normal")->setActive(false);
        star->at("UI_idle")->setActive(true);
        return;
    }
    star->at("UI_idle_normal")->setActive(true);
    star->at("UI_idle")->setActive(false);
    SetStarState();
}

void AchievementsPanel::SetStarState() {
    const Ref<Object> star = home().titlestar;
    const List<RegionConfig>& regions = DataLoader::MyRegionData;
    // The count of claims is also the index of the first unclaimed region: after 4 claims it is
    // regions[4], the fifth row.
    const int current = DataLoader::player.Achievement;
    // With every region claimed, none is current.
    const bool claimable =
        regions.hasIndex(current) && regions[current].roomId != roomWithoutCard && complete(regions[current]);
    star->at("UI_idle_normal")->setActive(!claimable);
    star->at("UI_idle")->setActive(claimable);
}

void AchievementsPanel::CheckChengJuShouTips() {
    const auto& harvests = Protocal::ShouCaiObjlist;
    // The list of harvests may be absent, which counts as nothing ripe. The tip is left as it is
    // then, not hidden.
    if (!harvests || harvests->indexIf([](const ShouCaiObj& entry) { return entry.ripe(); }) < 0) return;
    shouCaiTips->setActive(true);
    setPulse(shouCaiTips, true);
}

void AchievementsPanel::TryChangeTime(Notice strType) {
    // A notice asked for while one shows is dropped, not queued, so the first keeps its text and a
    // single timer hides the strip.
    if (isTryChangeTime) return;
    isTryChangeTime = true;
    chengJiuObj->at<Text>("bottom/Anniu/MengxinDuihuan/MengxinDuihuan")->text = noticeText(strType);
    chengJiuObj->at("bottom/Anniu")->setActive(true);
    TimeMgr::Wait(noticeSeconds, [this] {
        isTryChangeTime = false;
        chengJiuObj->at("bottom/Anniu")->setActive(false);
    });
}

void AchievementsPanel::ChengJiuHelpOpen() {
    // The full close also gives the HUD back its map look while the help shows; leaving the help
    // opens the panel anew with rebuilt cards.
    ShowChengJiuClose();
    panels::open(ChengJiuHelp, {.plays = false});
}

void AchievementsPanel::ChengJiuHelpClose() {
    panels::hide(ChengJiuHelp);
    ShowChengJiuOpen();
}

void AchievementsPanel::ChengJiuJiangLiAnim() {
    // The effect is placed beside the HUD's top bar and not in the panel, so closing the panel
    // does not hide it. UIClickTime gets the same 2.7 seconds as the effect's life.
    ShowChengJiuClose();
    const Ref<Object> effect = instantiate(loadTemplate("daily/Celebration"), home().Top->parent());
    effect->setLocalPosition(Vec3(0));
    destroy(effect, celebrationSeconds);
    home().UIClickTime = celebrationSeconds;
}

Ref<Object> AchievementsPanel::cardOf(int room) const {
    // The cards of a closed panel exist until the next opening, so without this test a hidden card
    // could be returned and given an offer.
    if (!isOpen()) return {};
    return chengJiuObj->at("top/content")->find(toText(room));
}

namespace {

// The list is not part of the component and outlives it; a position left over in it would keep
// that region from being claimed.
const statics::Reset resetAchievementsPanelState(statics::Order::Features, statics::restore(claimsInFlight));

}  // namespace
