#include "levelmap/LevelPopUp.h"

#include "boosters/shared/BoosterShop.h"
#include "boosters/shared/BoosterSlots.h"
#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/bar/BarHeader.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bar/JiubaMapObj.h"
#include "events/bubbles/BubblePanel.h"
#include "events/milestones/MilestonePanel.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/guides/MapGuideCtrl.h"
#include "levelmap/GoalRow.h"
#include "levelmap/LevelLaunch.h"
#include "levelmap/LevelPreview.h"
#include "levelmap/MapCloseButton.h"
#include "levelmap/PopUpScheme.h"
#include "play/Timer.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(LevelPopUp) {
    FIELD(PopUpUIObj);
    FIELD(PopUpUIBack);
    FIELD(PopuiClose);
    FIELD(Pop);
    FIELD(goals);
    FIELD(LevelCount);
    FIELD(TargetInfo);
    FIELD(mapfinger);
    FIELD(jingqingqidai);
    FIELD(missionbiandaxuhua);
    HANDLER(PopUpUIClose);
    HANDLER(closelianwang);
    HANDLER(PlayDaoJuHelpOpen);
    HANDLER(PlayDaoJuHelpClose);
    HANDLER(ShowDaoJuBuyPanel);
    HANDLER(boosterChosen);
}

namespace {

/// Up to this level an arrow points at the start button, and before it the backdrop does not close the window.
constexpr int lastGuidedLevel = 6;
/// The hint comes after more starts than this without a win.
constexpr int startsBeforeHint = 3;

constexpr float growSeconds = 0.4f, backdropDelay = 0.35f, closeSeconds = 0.3f;
/// After the pop-up of a level of the bar or of a theme room, what it came from opens again.
constexpr float returnSeconds = 0.6f, returnLockSeconds = 1;

/// The home's dimmer, which answers taps only past the guided levels, and as the window opens only once its
/// buttons have come in; and the backing of its close button.
List<panels::CoverHold> windowCovers(const Ref<Object>& closeBacking, bool opening) {
    const bool answers = DataLoader::player.Unlocklevel >= lastGuidedLevel;
    panels::CoverHold dimmer = homeDimmer({.takesTaps = answers && !opening});
    if (answers && opening) dimmer.tapsAfter = backdropDelay;
    return {dimmer, {closeBacking}};
}
/// The start label's place, and its shift right when it counts the plays of a jigsaw level.
constexpr float playLabelY = 12, playsLabelShift = 20;

const LevelSet& levelsOf(int levelSet) {
    return levelSet == Plat::jigsawSet ? DataLoader::MyPintuMap : DataLoader::MyData;
}

template <class T>
const T& anyOf(const List<T>& list) {
    return list[rng::range(0, list.size())];
}

bool currentLevelIsHard() {
    const int row = DataLoader::player.Unlocklevel - 1;
    return DataLoader::MyData.hasIndex(row) && DataLoader::MyData[row]->MapInformationType == Plat::hardLevel;
}

void endTaskPanelsTap() {
    home().taskPanel().MapClicking = false;
}

}  // namespace

void LevelPopUp::PopUpShow(std::shared_ptr<Plat> level, bool biandaxuhua) {
    if (biandaxuhua) BiandaXuhua();
    if (level->Scene == Plat::mainSet && level->Level > DataLoader::MyData.size()) {
        panels::open(jingqingqidai, {.plays = false});
        return endTaskPanelsTap();
    }
    if (isPopup) return;
    const auto preview = home().isClickLocked() ? std::nullopt : LevelPreview::MapReader(level->Name, level->Scene);
    if (!preview) return endTaskPanelsTap();

    map = std::move(level);
    goals->show(preview->GameInfo);
    showBoosterHelp(false);
    PopUpClick();
    openWindow();
}

void LevelPopUp::closelianwang() {
    panels::hide(jingqingqidai);
}

void LevelPopUp::BiandaXuhua() {
    missionbiandaxuhua->setActive(true);
    Func::DelayedSetable(growSeconds, missionbiandaxuhua, false);
}

void LevelPopUp::PopUpClick() {
    // A glass of the bar already holds the row of the level it plays.
    const Plat& row = map->Scene == Plat::barSet ? *map : *levelsOf(map->Scene)[map->Level - 1];
    const bool isMain = map->Scene == Plat::mainSet;
    CameraMovement::is_jiuba = map->Scene == Plat::barSet;
    CameraMovement::is_pintu = map->Scene == Plat::jigsawSet;
    CameraMovement::PintuToMap |= CameraMovement::is_pintu;
    RuleName = anyOf(row.RuleList);
    SceneIndex = anyOf(row.SceneList) - 1;

    paint();
    if (!CameraMovement::is_jiuba) inScene<BarHeader>().hide();
    LevelCount->text =
        CameraMovement::is_jiuba
            ? fmt::format("第 {} 杯", map->Level)
            : fmt::format("第 {} 关", CameraMovement::is_pintu ? ThemeRoomData::placeOf(map->Level) : map->Level);
    TargetInfo->text = row.TargetInfo;
    if (DataLoader::player.Unlocklevel <= lastGuidedLevel) MapGuideCtrl::_guide->pointAtStartButton();
    if (isMain) giveFirstBooster();
    Pop->takesTaps = true;
    Pop->CheckPropuse(!isMain);
    Pop->CheckTimeLimitMapProp();
    Pop->MustUseTimeLimitMapProp();
    if (isMain)
        home().milestones().LiChengBeiOpen();
    else
        home().milestones().LiChengBeiClose();
    if (const Ref<BubblePanel> bubbles = BubblePanel::current(); bubbles && isMain)
        bubbles->ShowPaoPaoOpen();
    else if (bubbles)
        bubbles->ShowPaoPaoClose();
}

void LevelPopUp::paint() {
    const bool pink = !CameraMovement::is_jiuba && (CameraMovement::is_pintu || currentLevelIsHard());
    (pink ? SetPopUIColorPink : SetPopUIColorBlue)(*PopUpUIObj);
    // A hard level keeps the plain label: only a jigsaw level counts its chances on it.
    const auto& offer = ThemeRoomData::ZhuTiWuing;
    const bool countsPlays = CameraMovement::is_pintu && offer;
    const Ref<Object> start = home().launch().Play;
    start->at<Text>("Text (2)")->text = countsPlays ? fmt::format("开  始（{}）", offer->Chance) : "开  始";
    start->at("Text (2)")->setLocalPosition(Vec2(countsPlays ? playsLabelShift : 0, playLabelY));
    PopUpUIObj->at("PintuHD")->setActive(countsPlays);
    PopUpUIObj->at("See")->setActive(countsPlays);
    if (countsPlays) PopUpUIObj->at<Text>("PintuHD/num")->text = toText(offer->Chance);
}

void LevelPopUp::openWindow() {
    stopAllRoutines();
    isPopup = true;
    setMapFrozen(true);
    panels::open(PopUpUIObj, {.covers = windowCovers(PopUpUIBack, true)});
    Func::PlayAnim(PopuiClose->object(), "CloseAppear");
    mapfinger->setActive(false);
    home().launch().showCost();
    if (prefs::getInt(Timer::MAPFALLTIME) > startsBeforeHint) start(hintAtBooster());
}

void LevelPopUp::showWindow(bool shown) {
    if (!shown) return panels::hide(PopUpUIObj);
    panels::open(PopUpUIObj, {.covers = windowCovers(PopUpUIBack, false)});
    Func::PlayAnim(PopuiClose->object(), "CloseAppear");
}

void LevelPopUp::showAgain() {
    panels::open(PopUpUIObj, {.covers = windowCovers(PopUpUIBack, false), .plays = false});
}

void LevelPopUp::setMapFrozen(bool frozen) {
    CameraMovement& scene = home();
    scene.setEnabled(!frozen);
    scene.fade->blocksTaps = frozen;
    scene.RoomBtn->setActive(!frozen);
    DataLoader::enableclick = !frozen;
}

MapInfo LevelPopUp::launchInfo() const {
    return {Pop->choice,           RuleName, SceneIndex, CameraMovement::is_jiuba, CameraMovement::is_pintu,
            BubblePanel::is_paopao};
}

void LevelPopUp::PopUpUIClose(int closetype) {
    if (!isPopup || home().launch().goInPinTuMap) return;
    if (closetype == byCloseButton) return PopuiClose->click();

    isPopup = false;
    boosterGuideWaits = false;
    // The booster guide points at a slot of this window and holds its backdrop: it goes with the window, which
    // brings it back when it opens again (a tap outside the window, on the milestones, can close it).
    if (MapGuideCtrl::_guide) MapGuideCtrl::_guide->dropPropGuide();
    stopAllRoutines();
    endTaskPanelsTap();
    sounds().Click();
    CameraMovement::is_jiuba = CameraMovement::is_pintu = false;
    hideShop();
    Pop->clearChoice();
    Pop->takesTaps = false;
    setMapFrozen(false);
    home().milestones().LiChengBeiClose();
    if (const Ref<BubblePanel> bubbles = BubblePanel::current()) bubbles->ShowPaoPaoClose();
    closeWindow(JiubaMapObj::JiubaToMap, std::exchange(CameraMovement::PintuToMap, false));
}

void LevelPopUp::closeWindow(bool toBar, bool toThemeRooms) {
    panels::Closing how{.seconds = closeSeconds, .deafens = true};
    if (toBar || toThemeRooms) {
        home().UIClickTime = returnLockSeconds;
        how.then = [toBar, toThemeRooms] {
            if (toBar) {
                home().UIClickTime = 0;
                if (JiubaCtrl::_jiuba) JiubaCtrl::_jiuba->ShowActivityBar();
            }
            if (toThemeRooms) inScene<ThemeRoomCarousel>().OpenZhuTiWu(0);
        };
        how.thenAfter = returnSeconds;
    }
    Func::PlayAnim(PopuiClose->object(), "CloseDisAppear");
    panels::close(PopUpUIObj, std::move(how));
}
