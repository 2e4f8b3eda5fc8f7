// The guides that other features ask for: activities, room skins, boosters, furniture and the pet's name.

#include "boosters/shared/PreLevelBoosters.h"
#include "core/DataLoader.h"
#include "core/player/SaveKeys.h"
#include "core/screen/PanelMotion.h"
#include "core/timers/TimeMgr.h"
#include "daily/signin/SevenDaySignIn.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "events/tourdog/TourDogPage.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/ActivityIcons.h"
#include "net/profile/ProfileChoice.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "story/GestureScrollRect.h"
#include "story/house/FurnitureShop.h"

namespace {

// Numbers of the tip lists that `GuideTips::GetTipsInfo` returns.
constexpr int unlockTips = 2, selectSkinTips = 3, unlockSkinTips = 5, themeRoomTips = 7;

/// The values of `PintuGuideIndex` and `MengxinGuideIndex`.
enum SkinGuideStep { waiting = -1, due = 0, roomWasHeld = 1 };
constexpr float zoomSeconds = 0.4f, lingerSeconds = 3;
/// A room takes the long press only on its furniture: this is where the living room's sofa is on the screen.
constexpr Vec2 onFurniture{-220, -130};
/// In `Player::MengXinFuLi`: the newcomer has seen the skin guide.
constexpr int skinGuideSeen = -1;

constexpr int petName = 1;

/// "pintutanchu00" once the jigsaw prompt was handled: the carousel is not due again today.
constexpr int themeRoomsPrompted = 2;

struct BoosterGuide {
    /// The slot's `PreLevelBooster::type`.
    int booster;
    int tips;
};
// The guide's number, counted from 1, picks the entry: guide 2 points at the slot of booster type
// 1 and takes its text from tips 3.
constexpr BoosterGuide boosterGuides[] = {{3, 1}, {1, 3}, {2, 5}};

}  // namespace

// Checks for guides that are due, and moves on the two long-press guides while their flags are
// set. Those work in steps: an index says which step is due, and a step runs once, since taking
// the index resets it. Disabling the component stops all of this.
void MapGuideCtrl::CheckGuide() {
    if (!enabled()) return;
    checkActivities();
    if (CameraMovement::PintuGuide) stepThemeRoomGuide();
    if (CameraMovement::MengxinGuide) stepNewcomerSkinGuide();
}

void MapGuideCtrl::checkActivities() {
    // The flag is set as it is read, so the icons are refreshed only the first time through.
    if (!std::exchange(huodongicon, true)) {
        ActivityIcons::noteBegunActivities();
        home().activityIcons().ShowHuoDongIcon();
    }
    // Level 13 is the one that follows gate 12. The test is for equality, so a player who is
    // already further on isn't shown this.
    if (DataLoader::player.Unlocklevel == UnlockLevels::dovviklevel + 1) TourDogPage::guideOnce();
    if (DataLoader::player.Unlocklevel == UnlockLevels::pintulevel + 1) promptThemeRoomsOnce();
}

void MapGuideCtrl::promptThemeRoomsOnce() {
    // The jigsaw is known once a page has mirrored an offer into it.
    if (!DataBaseLoad::IsNet || !ThemeRoomData::_Pintureward || is_start) return;
    if (prefs::getInt(SaveKeys::PINTUTANCHU, 0) == themeRoomsPrompted) return;
    CameraMovement& scene = home();
    // Nothing is stored while something else is on the screen, so the prompt is tried again at a
    // later check.
    if (scene.is_Finishmission || ProfileChoice::isOpen() || scene.signIn().SignInObj->active()) return;
    prefs::setInt(SaveKeys::PINTUTANCHU, themeRoomsPrompted);
    scene.UIClickTime = CameraMovement::clickLockSeconds;
}

void MapGuideCtrl::stepThemeRoomGuide() {
    // Taking the step leaves `waiting` behind. Without that, each later check would start the same
    // step and its timers again.
    const int step = std::exchange(CameraMovement::PintuGuideIndex, waiting);
    if (step == due) {
        TipsList = GuideTips::GetTipsInfo(themeRoomTips);
        // The room of the jigsaw's pictured skin.
        const RoomSkin* skin = findRoomSkin(ThemeRoomData::_Pintu.furnitureID);
        // A jigsaw whose skin isn't found falls back to room 1.
        askForLongPress(skin ? skin->roonid : 1, [this] { showTip(0); });
    } else if (step == roomWasHeld) {
        // The mark, the pointer and the first tip have done their work once the room was held, and
        // must go before the next tip appears.
        DestroyAllList();
        showTip(1);
        TimeMgr::Wait(lingerSeconds, [this] {
            // The flag falls only after the tip has stood for three seconds, and together with the
            // guide's end.
            CameraMovement::PintuGuide = false;
            GuideEnd();
        });
    }
}

void MapGuideCtrl::stepNewcomerSkinGuide() {
    const int step = std::exchange(CameraMovement::MengxinGuideIndex, waiting);
    if (step == due) {
        askForLongPress(1, [this] { showTip({0, 391, "长按房间，显示房间皮肤替换界面"}); });
    } else if (step == roomWasHeld) {
        DestroyAllList();
        TimeMgr::Wait(lingerSeconds, [this] {
            CameraMovement::MengxinGuide = false;
            GuideEnd();
            Player& player = DataLoader::player;
            // The marker goes into the list once, and a player who already has it causes no save.
            if (player.MengXinFuLi.contains(skinGuideSeen)) return;
            player.MengXinFuLi.add(skinGuideSeen);
            // The online save depends on the network; the local one below happens either way.
            if (CameraMovement::CheckNetwork()) PlayerUtils::playerSaveOnline(player);
            PlayerUtils::playerSave(player);
        });
    }
}

// The shared first step of both skin guides: zooms to the room, waits for that to finish, then
// masks the screen and points at the spot to hold. `explain` adds the guide's own tip last, on top
// of the finished scene.
void MapGuideCtrl::askForLongPress(int room, std::function<void()> explain) {
    begin();
    home()._gestureScrollRect->SetState(GSRS_ChangeToBig, room);
    TimeMgr::Wait(zoomSeconds, [this, explain] {
        // The mark and the pointer sit at a fixed place on the screen, so the room must not be
        // scrolled away beneath them.
        lock(home()._gestureScrollRect);
        showMask();
        addMark(CircularMark, home().Top, {340, 340}, onFurniture);
        addPointer(FingerTouch, home().Top, onFurniture)->setLocalScale(1.2f);
        explain();
    });
}

void MapGuideCtrl::StartMapPropGuide(int type) {
    // The number is used as an index below, so anything outside 1 to 3 has to stop here.
    if (type < 1 || type > std::ssize(boosterGuides)) fail("there is no booster guide {}", type);
    const BoosterGuide& guide = boosterGuides[type - 1];
    const Ref<Object> slot = home().PopUpUIObj->at("Pop")->at(PreLevelBooster::ofType(guide.booster)->slotName);
    is_start = true;
    // Sets this guide apart from the others that use `is_start`, so that `dropPropGuide` ends only
    // a booster guide.
    showsPropGuide_ = true;
    lockAll(home().PopUpUIObj->parent(), slot);
    showMask();
    // The pop-up's backdrop stays deaf until the mask goes.
    panels::holdCovers(AllMark->object(), {homeDimmer({.takesTaps = false})});
    addMark(CircularMark, slot, slot->size() + Vec2(60, 60));
    addArrow(Arrow_d, slot, {0, 205});
    TipsList = GuideTips::GetPropTipsInfo(guide.tips);
    showTip(0);
    // The row's place lies over the goals; the pop-up's own place decides where the tip can go.
    GuideTips::moveTipUnder(Duihua, home().PopUpUIObj);
}

void MapGuideCtrl::PropGuideEnd(int key) {
    // Each key has an entry of its own in the preferences, so finishing one booster's guide leaves
    // the others due.
    prefs::setInt(SaveKeys::numbered(SaveKeys::PropGUIDE_DATA, key), 1);
    GuideEnd();
}

void MapGuideCtrl::dropPropGuide() {
    if (showsPropGuide_) GuideEnd();
}

void MapGuideCtrl::StarNameGuide(int type) {
    // A guide that is already running keeps the screen; the request is dropped, not queued.
    if (is_start) return;
    is_start = true;
    showMask(true);
    lockAll(home().MapBtn);
    lockAll(home().PopUpUIObj->parent());
    panels::open(Mingming, {.plays = false});
    // For other types the panel keeps the prompt it has, and `NameType` isn't changed.
    if (type != petName) return;
    NameType = petName;
    Mingming->at<Text>("tip")->text = "请输入宠物昵称：";
}

void MapGuideCtrl::ConfirmNameRight() {
    const Ref<InputField> field = Mingming->at<InputField>("Back/InputField");
    // A refused name is cleared and the reason shown in its place. The guide stays open, so the
    // player can type another.
    if (!Checkname(field->text)) {
        field->text.clear();
        field->at<Text>("Placeholder")->text = "输入的昵称含有非法字符";
        return;
    }
    if (NameType == petName) {
        // Only the pet's name is stored; for another type, confirming just ends the guide.
        prefs::setInt(SaveKeys::numbered(SaveKeys::NAMEGUIDE_DATA, petName), 1);
        TaikingDataCtrl::PlayerNewFinish("狗命名引导");
        prefs::setString(SaveKeys::DOGNAME_DATA, field->text);
    }
    GuideEnd();
}

bool MapGuideCtrl::Checkname(std::string_view name) {
    // An empty word is found in any text, so one blank entry in the list would refuse every name.
    const auto isInName = [&](const std::string& word) { return !word.empty() && contains(name, word); };
    return DataBaseLoad::Illegalcharacters.indexIf(isInName) < 0;
}

void MapGuideCtrl::StartUnlockGuide() {
    for (const float x : {264.f, 14.f, -233.f}) addArrow(Arrow_d, object(), {x, 344});
    TipsList = GuideTips::GetTipsInfo(unlockTips);
    showTip(0);
}

void MapGuideCtrl::StartSelectSkinGuide() {
    TipsList = GuideTips::GetTipsInfo(selectSkinTips);
    // Begins with the second tip of the list, as tips count from 0.
    showTip(1);
}

void MapGuideCtrl::StartJiesuoRoomSkin(int step) {
    is_start = true;
    showMask();
    TipsList = GuideTips::GetTipsInfo(unlockSkinTips);
    showTip(step);
}

void MapGuideCtrl::StartRoomkin() {
    is_roomskin = true;
    prefs::setInt(SaveKeys::numbered(SaveKeys::SCENEGUIDE_DATA, 6), 2);
}

void MapGuideCtrl::StartJiajuBuy() {
    // With the component disabled, `CheckGuide` returns at once, so no other guide starts from
    // there over this one.
    setEnabled(false);
    const Ref<Object> buy = home().furnitureShop().goumai;
    addArrow(Arrow_d, buy, {0, 180});
    lockAll(buy->at("../quxiao"));
}
