/*
 * Brings up the home scene in stages. `onCreate` loads the tables and gives the scene its
 * pictures; `onStart` loads the player and starts `MapButtonDrawer`, which builds the world under
 * a cover, spread over several waits. `showWorld` then lifts the cover, and `resumeStory` passes
 * on unfinished tasks before the home controller is enabled. The order matters, as the player's
 * repair reads the task table and the later steps read the player.
 */
#include "core/DataLoader.h"
#include "core/SpritePool.h"
#include "core/player/DataController.h"
#include "core/timers/TimeMgr.h"
#include "daily/tasks/DailyTaskCounts.h"
#include "engine/http/Http.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/MapScene.h"
#include "home/energy/EnergyBar.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/guides/OpeningComic.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/Map.h"
#include "net/activity/ActivityStart.h"
#include "net/protocal/Session.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/NativeAd.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "social/museum/LurraInfo.h"
#include "social/museum/MuseumView.h"
#include "story/GestureScrollRect.h"
#include "story/dialogue/HouseCast.h"
#include "story/house/HouseFurniture.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(DataLoader) {
    FIELD(TopUi);
    FIELD(loadingUI);
    FIELD(Map_Level);
}

Ref<DataLoader> DataLoader::Data;

namespace {

constexpr float stepSeconds = 0.3f;
constexpr int firstTask = 1;

/// The roots of the album table that stand beside the HUD's top bar.
const List<std::string_view> albumPanels = {
    "PopUpUI",         "PintuIncChance", "SetGame",         "Friend",         "MissionBack", "HuoDong", "BuyFurniture",
    "ShowFurnitureUI", "IncChance",      "MailContent",     "MassageContent", "Store",       "SignIn",  "HuoDongHelp",
    "Question",        "Paopao",         "GourmetFestival", "LiBao01",        "LiBao02"};

// Turns a parent name of the album table into an object. With `change` given, just "Change" and
// "PopUpUI" are known; without it, the names are looked up around the home scene's HUD. An empty
// result makes `SetTuji` skip the row.
Ref<Object> albumRoot(const std::string& parent, const Ref<Object>& change) {
    if (change) return parent == "Change" ? change : parent == "PopUpUI" ? change->find(parent) : Ref<Object>();
    if (!CameraMovement::mcamera) return {};
    if (parent == "MainIcon") return home().Scrollview->find(parent);
    if (parent == "Canvas_UI") return home().Top->parent();
    if (parent == "Canvas_mark") return home().Top->find("/Canvas_mark");
    if (parent == "tsfg") return home().Top->find("/Canvas_fg/ProfileChoice/tsfg");
    if (parent == "Top") return home().Top;
    return albumPanels.contains(parent) ? home().Top->parent()->find(parent) : Ref<Object>();
}

void hideCastBeforeStory() {
    const CameraMovement& controller = home();
    if (!controller.is_qianzhi && !controller.is_jiesuo && !controller.is_fankui && !controller.is_juqing) return;
    // A scale of 0 hides the figures while their objects stay active.
    for (const auto* figures : {&controller.NpcList, &controller.PetList})
        for (const Ref<Object>& figure : *figures) figure->setLocalScale(0);
}

void reopenLevelPopUp() {
    // The index counts from 1 and the table from 0, so 12 opens row 11. With 0, or an index beyond
    // the table, no pop-up opens.
    const int row = CameraMovement::StarPointMoveIndex - 1;
    if (row >= 0 && row < DataLoader::MyData.size()) home().popUp().PopUpShow(DataLoader::MyData[row]);
}

/// Hands the controller whatever part of the story was left unfinished.
void resumeStory() {
    Player& player = DataLoader::player;
    CameraMovement& controller = home();
    // No task open and none done marks a story that has not begun. Clearing the flag here makes
    // the next block run in the same call, so the first task is queued at once; the `contains`
    // test keeps a repeated visit from listing it twice.
    if (player.Mission.empty() && player.CurMission.empty()) {
        if (!player.NewTaskList.contains(firstTask)) player.NewTaskList.add(firstTask);
        player.is_comp_NewDB = false;
        PlayerUtils::playerSave(player);
    }
    // While new tasks wait to be shown, the map must not scroll, and the controller receives their
    // ids.
    if (!player.is_comp_NewDB) {
        controller._gestureScrollRect->setEnabled(false);
        controller.Is_Task = true;
        controller.Is_TaskIn = false;
        controller.TaskIdList.addAll(player.NewTaskList);
    }
    controller.tasks().resumeClosingDialogue();
}

}  // namespace

void DataLoader::onCreate() {
    Data = this;
    // The tables come first because `SetTuji` below walks one of them.
    loadHomeTables();
    LoadingDone = true;
    SetTuji("Map");
}

void DataLoader::onStart() {
    // The player has to be loaded before the lines below use the unlocked level and the skins.
    reloadPlayer();
    TaikingDataCtrl::setAccountLevel(player.Unlocklevel);
    Protocal::connect();
    DataController::IGetData(1);
    frame::setTimeScale(1);
    // The zoom is read from a static, so it outlasts the previous scene and its controller.
    home()._gestureScrollRect->gestureScrollRectState =
        CameraMovement::scrollState == GSRS_Big ? GSRS_ChangeToBig : GSRS_ChangeToNormal;
    if (http::isReachable() && DataBaseLoad::Islogin) Protocal::LoadServerdatetime();
    CheckRoomskinLost();
    start(MapButtonDrawer());
    if (const Ref<Object> frame = home().getProp->find("../NativeAd")) NativeAd::LoadNativeAdAndRewardAd(*frame);
}

// Input is off from the start, and the work is split by two waits of 0.3 s and one frame's end, so
// that the scene is not built in a single frame.
Routine DataLoader::MapButtonDrawer() {
    enableclick = false;
    co_await waitSeconds(stepSeconds);

    MyLurraData = LurraInfoUtils().LurraLoad();
    const bool laterDay = MuseumView::isLaterDay();
    home().showCounts();
    home().energyBar().EnergyCheck();
    DailyTaskCounts::GetMission();
    MuseumView::startOfDay(laterDay);
    co_await waitSeconds(stepSeconds);

    home().cast().NPCCreate();
    SetMap();
    home().furniture().CreateFurniture();
    home().furniture().BlackGroundAndLock();
    co_await endOfFrame();

    showWorld();
    // `is_popUp` asks for the level pop-up to be reopened; the map then stands for one more second
    // with the fade still blocking taps.
    if (CameraMovement::is_popUp) co_await waitSeconds(1);
    home().fade->blocksTaps = false;
    // The exchange clears the request as it reads it, so one request opens one pop-up. Only the
    // other branch moves the index to the unlocked level, since the pop-up needs the old value.
    if (std::exchange(CameraMovement::is_popUp, false))
        reopenLevelPopUp();
    else
        CameraMovement::StarPointMoveIndex = player.Unlocklevel;
    // The task ids must be in place before the controller is enabled below.
    resumeStory();
    // Until the comic is over, the controller must not announce the first task.
    home().setEnabled(!OpeningComic::isDue());
}

void DataLoader::showWorld() {
    home().cast().ShowNpc();
    home().cast().SetNpcPos();
    // Hiding comes after the figures are shown and placed, so that it has the last word on them.
    hideCastBeforeStory();
    MapGuideCtrl::_guide->setEnabled(true);
    MapScene::_map->Initialization();
    loadingUI->setActive(false);
    // Exactly one open and one finished task, at level 6 with a star to spend, opens the task
    // panel a second later. The lambda captures nothing and asks for `home()` when it fires.
    const bool secondTaskIsDue =
        player.Unlocklevel == 6 && player.star >= 1 && player.Mission.size() == 1 && player.CurMission.size() == 1;
    if (secondTaskIsDue) TimeMgr::Wait(1, [] { home().taskPanel().ShowMissiomUI(); });
    MapGuideCtrl::_guide->CheckGuide();
    // This frees the map's own input, but the fade goes on blocking taps until `MapButtonDrawer`
    // releases it.
    enableclick = true;
    Protocal::SetActivityInfo();
}

void DataLoader::SetMap() {
    Map_Level->text = fmt::format("第 {} 关", player.Unlocklevel);
    home().MapBtn->require<Map>()->standForCurrentLevel();
}

// Rows of other scenes and rows without a path are passed over. A row whose atlas or root is not
// found is skipped too, so the sprite pool must be filled beforehand or no picture is set. The
// row's `type` decides whether a UI image or a world sprite receives the picture.
void DataLoader::SetTuji(std::string_view str, const Ref<Object>& change) {
    for (const TujiInfo& row : MyTujiInfo) {
        if (row.ObjectPath == "Null" || row.sence != str) continue;
        const AtlasMap* atlas = SpritePool::LoadGameObjct(row.PreName);
        const Ref<Object> root = albumRoot(row.Parent, change);
        if (!atlas || !root) continue;
        logs::guarded("error:" + row.ObjectPath, [&] {
            const Sprite sprite = atlas->GetSpriteByName(row.ImageName);
            if (row.type == TujiInfo::image)
                root->at<Image>(row.ObjectPath)->sprite = sprite;
            else
                root->at<SpriteRenderer>(row.ObjectPath)->sprite = sprite;
        });
    }
}
