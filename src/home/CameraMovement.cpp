/*
 * Runs the home scene: it publishes itself as `mcamera`, brings the features up to date on start,
 * and then drives them each frame from `OnUpdate`. The frame's work also moves the story on: while
 * a task sequence runs and no dialogue plays, queued tasks are announced one by one, and an empty
 * queue ends the sequence and saves the player. The counters read `shownPlayer`, which is the live
 * player or a held snapshot. The level gates that decide what is unlocked are answered here too.
 */
#include "home/CameraMovement.h"
#include "core/screen/PanelMotion.h"

#include "core/DataLoader.h"
#include "core/sound/MusicController.h"
#include "core/sound/SoundController.h"
#include "daily/achievements/AchievementsPanel.h"
#include "daily/tasks/DailyPage.h"
#include "daily/welfare/NewbieWelfare.h"
#include "engine/anim/Animator.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "events/tourdog/TourDogPage.h"
#include "home/DailyQueue.h"
#include "home/energy/EnergyBar.h"
#include "home/energy/EnergyRefill.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/ActivityIcons.h"
#include "home/hud/BottomBar.h"
#include "home/hud/HomeSettings.h"
#include "net/protocal/Friends.h"
#include "net/protocal/GiftCodes.h"
#include "net/protocal/Mail.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "platform/DataBaseLoad.h"
#include "store/offers/AdvertOffers.h"
#include "store/offers/ExchangeCards.h"
#include "story/GestureScrollRect.h"
#include "story/dialogue/HouseCast.h"
#include "story/dialogue/StoryRunner.h"
#include "story/tasks/TaskFlow.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(CameraMovement) {
    FIELD(Top);
    FIELD(bottomIcon);
    FIELD(HuoDongIcon);
    FIELD(LibaoIcon);
    FIELD(MapBtn);
    FIELD(Missionbtn);
    FIELD(gold);
    FIELD(heart);
    FIELD(titlestar);
    FIELD(soap);
    FIELD(energy);
    FIELD(StarText);
    FIELD(Pause_UI);
    FIELD(fade);
    FIELD(_gestureScrollRect);
    FIELD(Scrollview);
    FIELD(RoomBtn);
    FIELD(PopUpUIObj);
    FIELD(DaoJuBuyPanel);
    FIELD(MissionUI);
    FIELD(store_plane);
    FIELD(getProp);
    FIELD(Tenyuan);
    HANDLER(CloseUI);
    HANDLER(ClickSound);
    HANDLER(GotoRoom);
}

namespace {

/// The level at which the story's tasks begin.
constexpr int firstTaskLevel = 6;

void startHomeMusic() {
    // Acts only when home music has been asked for, and then sets `keepMusic`, so a second call
    // does not start the music over.
    if (music().MusicState != MusicController::homeMusic) return;
    music().InstantiateMusic();
    music().BG_menu();
    music().restore();
    music().MusicState = MusicController::keepMusic;
}

}  // namespace

bool UnlockLevels::hasPassed(int gate) {
    // Strictly less: with gate 13, `Unlocklevel` 13 has not passed and 14 has.
    return gate < DataLoader::player.Unlocklevel;
}

bool UnlockLevels::offersAdverts() {
    // Each advert switch counts only with its own level gate; one complete pair is enough.
    return (DataBaseLoad::IsGuanggaoA && hasPassed(guanggaoalevel)) ||
           (DataBaseLoad::IsGuanggaoB && hasPassed(guanggaoblevel));
}

bool CameraMovement::CheckNetwork() {
    return http::isReachable();
}

void CameraMovement::onCreate() {
    // Set before anything else, since `home()` dereferences it and other features test it to learn
    // whether they are at home.
    mcamera = this;
    // Without a token the server could only refuse, and the refusal would count as a lost session; the login asks
    // once it has given one.
    if (!Protocal::URL.empty() && !Protocal::token().empty()) Protocal::LoadServerdatetime();
    setEnabled(false);
}

void CameraMovement::onStart() {
    MapBtn->require<Animator>()->setBool("hongdian", true);
    NewbieWelfare::SetMengXinPlayerPrefsData(NewbieWelfare::lastDayKey);
    NewbieWelfare::CheckMengxinHongdian();
    activityIcons().CheckJiFenHongDian();
    achievements().CheckChengJuShouTips();
    achievements().CheckStarState();
    dailyPage().CheckDailyAward();
    settings().CheckSetGamePanelState();
    bottomBar().ChangeMapPicColor();
    bottomBar().LockBtn();
    AdvertOffers::GuanggaoIcon();
    TourDogPage::askAll();
    activityIcons().HuoDongHongDianJianCe();
    startHomeMusic();
    resumeTasks();
    Protocal::LoadUserMail();  // first: the social button's red dot counts the unread mails too
    Protocal::CollectAwaitedGifts();
    Protocal::RedeemAwaitedCode();
    Protocal::GetMessages();
    bottomBar().ShowBottomIconState();
}

void CameraMovement::resumeTasks() {
    const Player& player = DataLoader::player;
    // Asks for the tasks after the last entry of `CurMission` only when no task is open and the
    // table holds more than were recorded. The emptiness test also guards `last()`.
    if (player.Mission.empty() && !player.CurMission.empty() &&
        player.CurMission.size() < DataLoader::MyTaskData.size()) {
        logs::info("检查新任务~");
        tasks().GetNewMission(player.CurMission.last());
    }
    // Below level 6 no task sequence may run, so the flag is cleared and the house view can be
    // scrolled.
    if (player.Unlocklevel < firstTaskLevel) {
        Is_Task = false;
        _gestureScrollRect->setEnabled(true);
    }
}

void CameraMovement::OnUpdate() {
    const Player& player = DataLoader::player;
    inScene<ExchangeCards>().openIfDue();
    welfare().CheckMengxinHuodong();
    tasks().TaskLiucheng();
    // At exactly level 6 the task panel also needs a star: level 6 with 0 stars keeps it shut,
    // level 7 with 0 stars opens it. A `CompleteTaskId` of -1 never opens it.
    if (FinishMission && !Is_Task && player.CompleteTaskId != -1 && !panels::anyOpen() &&
        (player.Unlocklevel != firstTaskLevel || player.star > 0))
        taskPanel().ShowMissiomUI();
    dailyQueue().OnUpdate();
    if (!is_Finishmission) MapGuideCtrl::_guide->CheckGuide();
    // Cleared before the queue is looked at below, so the next task can be announced in the same
    // frame that finds the dialogue empty.
    if (DataLoader::Data->TaskDuibai.DuiBai.empty()) Is_TaskIn = false;
    if (SkinClicking) skintime -= frame::deltaTime();
    if (SkinClicking && skintime <= 0) {
        // The full wait is put back here, ready for the next tap on a skin.
        skintime = skinTapSeconds;
        SkinClicking = false;
    }
    if (Is_Task && !Is_TaskIn && FinishMission) announceQueuedTask();
    if (Is_Task) _gestureScrollRect->setEnabled(true);
    energyBar().EnergyCheck();
    refill().EnergyRecovery();
}

// Handles one queued task per call. A task with an opening dialogue starts it and stays at the
// head of the queue; once a later pass finds it in `Mission`, it is dropped. A task without one is
// added to `Mission` and dropped at once.
void CameraMovement::announceQueuedTask() {
    if (TaskIdList.empty()) return endTaskSequence();

    const int id = TaskIdList[0];
    const auto task = DataLoader::MyTaskDataMap.find(id);
    if (task == DataLoader::MyTaskDataMap.end()) {
        // An unknown id is still removed below, or it would block the head of the queue for good.
        logs::warn("the queued task {} is not in the task table", id);
    } else if (!DataLoader::player.Mission.contains(id)) {
        if (task->second.Start_Dialogue != -1) {
            Is_TaskIn = true;
            return story().GointoTask(task->second, true);
        }
        logs::info("Mission.Add:{}", id);
        DataLoader::player.Mission.add(id);
    }
    TaskIdList.removeAt(0);
}

void CameraMovement::endTaskSequence() {
    logs::info("FinishMission");
    EntireTaskIng = Is_Task = false;
    _gestureScrollRect->setEnabled(true);
    // Set before `playerSave`, so that the saved player carries it.
    DataLoader::player.is_comp_NewDB = true;
    PlayerUtils::playerSave(DataLoader::player);
    taskPanel().TopGameobjectSetTrue();
    showTalkBackdrops(false);
    cast().resumeIdling();
}

void CameraMovement::showCounts() {
    const Player& shown = shownPlayer();
    soap->text = toText(shown.soap);
    energy->text = toText(shown.energy);
    StarText->text = toText(shown.star);
}

void CameraMovement::holdCounts() {
    // Copies the whole player, and a second hold keeps the first copy. Held at 100 energy with 20
    // then granted, the counters stay at 100 until the release shows 120. Holds are not counted:
    // one release ends them.
    if (!heldCounts_) heldCounts_ = std::make_shared<const Player>(DataLoader::player);
}

void CameraMovement::releaseCounts() {
    if (!heldCounts_) return;
    // Dropped before `showCounts`, which would otherwise write the old numbers again.
    heldCounts_.reset();
    showCounts();
}

// While counts are held, the reference points into the snapshot, which `releaseCounts` lets go, so
// do not keep it across a release.
const Player& CameraMovement::shownPlayer() const {
    return heldCounts_ ? *heldCounts_ : DataLoader::player;
}

void CameraMovement::ClickSound() {
    sounds().Click();
}

void CameraMovement::GotoRoom(int num) {
    _gestureScrollRect->SetState(GSRS_ChangeToBig, num);
}

namespace {

// Lists the statics that outlive the scene; a new one must be added here to be restored with them.
const statics::Reset resetCameraMovement(
    statics::Order::Features,
    statics::restore(CameraMovement::is_popUp, CameraMovement::StarPointMoveIndex, CameraMovement::ContentPos,
                     CameraMovement::scrollState, CameraMovement::is_playtomapGG, CameraMovement::Is_bar,
                     CameraMovement::is_jiuba, CameraMovement::is_pintu, CameraMovement::PintuToMap,
                     CameraMovement::PintuCanReward, CameraMovement::FinishPintuLevel, CameraMovement::PintuGuide,
                     CameraMovement::MengxinGuide, CameraMovement::PintuGuideIndex, CameraMovement::MengxinGuideIndex));

}  // namespace
