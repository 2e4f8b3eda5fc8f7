// What the level pop-up does about its boosters: the first gift, their guides, the hint and the shop.

#include "boosters/shared/BoosterShop.h"
#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "engine/storage/Prefs.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/SingleBoosterPage.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/StorePanel.h"
#include "store/rewards/RewardFlight.h"

namespace {

/// The values of "PROPGUIDE" + n.
enum GuideState { NotStarted = 0, Done = 1, Running = 2 };

struct BoosterGuide {
    BoosterKind kind;
    int level, number;
    const char* step;

    std::string key() const { return SaveKeys::numbered(SaveKeys::PropGUIDE_DATA, number); }
};

constexpr BoosterGuide multiBombGuide{BoosterKind::BoomHv, 10, 1, "多重炸弹引导"};
constexpr BoosterGuide boosterGuides[] = {
    multiBombGuide, {BoosterKind::Magic, 19, 3, "五消魔法引导"}, {BoosterKind::Six, 27, 5, "六消魔法引导"}};

/// The types that the hint tries, in order: six-match, five-match, multi-bomb, three steps.
constexpr int hintOrder[] = {2, 1, 3, 4};
constexpr float guideDelay = 0.4f, hintDelay = 0.7f, hintSeconds = 4.8f;

/// Timed boosters are chosen anyway, so only the stock counts. Null for none.
const PreLevelBooster* boosterToHint(int level) {
    for (const int type : hintOrder) {
        const PreLevelBooster* booster = PreLevelBooster::ofType(type);
        if (level >= booster->unlockLevel && boosterStock::permanent(DataLoader::player, booster->kind) > 0)
            return booster;
    }
    return nullptr;
}

}  // namespace

void LevelPopUp::showBoosterHelp(bool shown) {
    home().PopUpUIObj->at("DaoJuHelp")->setActive(shown);
}

void LevelPopUp::giveFirstBooster() {
    if (map->Level != multiBombGuide.level) return;
    if (prefs::getInt(multiBombGuide.key()) == NotStarted) {
        prefs::setInt(multiBombGuide.key(), Running);
        ++DataLoader::player.LihgtBoom;
        PlayerUtils::playerSave(DataLoader::player);
    }
    TimeMgr::Wait(guideDelay, [this] {
        boosterGuideWaits = true;
        startBoosterGuide();
    });
}

void LevelPopUp::startBoosterGuide() {
    // The guide allows nothing but choosing one, so there must be one.
    const bool canChoose = isPopup && boosterStock::total(DataLoader::player, multiBombGuide.kind) > 0;
    const bool isGuideLevel = map->Scene == Plat::mainSet && map->Level == multiBombGuide.level;
    if (!boosterGuideWaits || !canChoose || !isGuideLevel || prefs::getInt(multiBombGuide.key()) != Running) return;
    // It points at a slot of the window and locks all else, so while the booster shop stands in the window's place
    // it waits for the window to come back.
    if (!PopUpUIObj->active()) return;
    boosterGuideWaits = false;
    // The help may have been opened meanwhile, and it covers the slot that the guide points at.
    showBoosterHelp(false);
    MapGuideCtrl::_guide->StartMapPropGuide(1);
}

void LevelPopUp::boosterChosen(int type) {
    for (const BoosterGuide& guide : boosterGuides) {
        if (guide.kind != PreLevelBooster::ofType(type)->kind || guide.level != map->Level) continue;
        if (prefs::getInt(guide.key()) != Running) continue;
        TaikingDataCtrl::PlayerNewFinish(guide.step);
        MapGuideCtrl::_guide->PropGuideEnd(guide.number);
    }
}

Routine LevelPopUp::hintAtBooster() {
    co_await waitSeconds(hintDelay);
    logs::info("提示使用战前道具");
    const PreLevelBooster* booster = boosterToHint(map->Level);
    if (!booster) co_return;
    mapfinger->setPosition(Pop->slotOf(*booster)->position());
    mapfinger->setActive(true);
    co_await waitSeconds(hintSeconds);
    mapfinger->setActive(false);
}

void LevelPopUp::ShowDaoJuBuyPanel(int type) {
    const PreLevelBooster& booster = *PreLevelBooster::ofType(type);
    showWindow(false);
    home().boosterShop().ShowDaoJuBuyPanel({
        .Scene = "map",
        .Type = type,
        .name = booster.name,
        .picture = Sprite::load(booster.picture),
        .buy = [this, &booster](int cost, int num) { DaoJuYes(booster, cost, num); },
        .beforeGiftBag = [this] { CloseDaoJuBuyPanel(); },
        .close = [this] { CloseDaoJuBuyPanel(); },
        // The page of one or three opens over the shop, which its cancel leaves in view.
        .single = [&booster] { inScene<SingleBoosterPage>().offer(booster); },
    });
    // The window let go of the backdrop as it hid; the shop keeps the home dimmed in its place.
    panels::holdCovers(home().boosterShop().object(), {homeDimmer()});
}

void LevelPopUp::hideShop() {
    home().boosterShop().hide();
    inScene<SingleBoosterPage>().hide();
}

void LevelPopUp::CloseDaoJuBuyPanel() {
    hideShop();
    // A window shown for a pop-up that is no longer open would answer none of its buttons.
    if (!isPopup) return;
    showWindow(true);
    // The store may have sold boosters meanwhile.
    Pop->showPurchase();
    startBoosterGuide();
}

void LevelPopUp::DaoJuYes(const PreLevelBooster& booster, int Cost, int DaoJuNum) {
    if (!booster.buy(Cost, DaoJuNum)) {
        // The shop stays open beneath the store.
        return home().store().ShowStore();
    }
    home().showCounts();
    RewardFlight::SoapInc(Cost);
    if (CameraMovement::CheckNetwork()) PlayerUtils::playerSaveOnline(DataLoader::player);
    CloseDaoJuBuyPanel();
}
