#pragma once

#include <functional>
#include <memory>

#include "core/screen/PanelMotion.h"
#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "home/UnlockLevels.h"
#include "play/SceneFeature.h"
#include "story/GestureScrollRectState.h"

class CanvasGroup;
struct Player;
class GestureScrollRect;
class Text;

class AchievementsPanel;
class ComebackPanel;
class MailPanel;

class ActivityIcons;
class BottomBar;
class DailyQueue;
class EnergyBar;
class EnergyRefill;
class HomeNotices;
class HomeSettings;
class HomeSprites;

class AdvertOffer;
class DailyPage;
class NewbieWelfare;
class SevenDaySignIn;

class BoosterShop;
class BoosterSlots;
class LevelLaunch;
class LevelPopUp;

class FurnitureShop;
class FurnitureShow;
class HouseCast;
class HouseFurniture;
class StoryRunner;
class TaskEffects;
class TaskFlow;
class TaskPanel;

class SocialPanel;
class ActivityCentre;

class GiftBags;
class MonthCard;
class RewardPopup;
class StorePanel;

class BarChances;
class CashStore;
class MilestonePanel;

/// The home scene's controller: the state and the objects that its features share, and the way to each feature.
/// It is disabled until the scene is built, and while something that stops the home world is open.
class CameraMovement : public Component, public UnlockLevels {
public:
    /// The usual value of `UIClickTime` after a panel opens or closes.
    static constexpr float clickLockSeconds = 0.7f;
    static constexpr float skinTapSeconds = 0.2f;
    static constexpr Vec2 noContentPos{-1, -1};
    /// Text colours of the home panels. Zi: purple. Toumingzi: the same purple, all but transparent. Geted: the
    /// grey-blue of something already claimed.
    static constexpr Color zi = Color::bytes(81, 29, 135), toumingzi = Color::bytes(81, 29, 135, 1),
                           geted = Color::bytes(146, 174, 188);

    /// Tests false outside the home scene.
    static inline Ref<CameraMovement> mcamera;

    // What outlives the scene.

    /// The pop-up of level `StarPointMoveIndex` opens on coming home.
    static inline bool is_popUp = false;
    static inline int StarPointMoveIndex = 0;
    /// The house view as it was left.
    static inline Vec2 ContentPos = noContentPos;
    static inline GestureScrollRectState scrollState = GSRS_Big;
    /// GG: an advert is due after a level. It is never cleared.
    static inline bool is_playtomapGG = false;
    /// The player has come back from a bar level.
    static inline bool Is_bar = false;
    /// The open level belongs to the bar (jiuba), or to a jigsaw (pintu).
    static inline bool is_jiuba = false, is_pintu = false;
    /// Closing the level pop-up leads back to the theme rooms; a jigsaw's reward has just been granted.
    static inline bool PintuToMap = false, PintuCanReward = false;
    static inline int FinishPintuLevel = 0;
    /// The theme-room guide and the newcomer's (mengxin) skin guide, with their steps.
    static inline bool PintuGuide = false, MengxinGuide = false;
    static inline int PintuGuideIndex = 0, MengxinGuideIndex = 0;

    // The head-up display.

    Ref<Object> Top;
    /// The bottom bar, and the columns of activity (huodong) and gift-bag (libao) icons.
    Ref<Object> bottomIcon, HuoDongIcon, LibaoIcon;
    /// The buttons for the next level and for the tasks.
    Ref<Object> MapBtn, Missionbtn;
    /// The counters of coins, energy and stars; their icons "soap", "Heart" and "star" have the state "propinto".
    Ref<Object> gold, heart, titlestar;
    Ref<Text> soap, energy, StarText;
    /// The backdrop of the panels; a tap on it closes them.
    Ref<Object> Pause_UI;
    /// Takes every tap meant for the house or the HUD while it blocks.
    Ref<CanvasGroup> fade;

    // The house.

    Ref<GestureScrollRect> _gestureScrollRect;
    /// The view's content, and the rooms' buttons in it.
    Ref<Object> Scrollview, RoomBtn;
    /// The characters and the pets who walk about.
    List<Ref<Object>> NpcList, PetList;

    // Panels that other features look at.

    Ref<Object> PopUpUIObj, DaoJuBuyPanel;      ///< The level pop-up and the booster (daoju) shop.
    Ref<Object> MissionUI;                      ///< The tasks.
    Ref<Object> store_plane, getProp, Tenyuan;  ///< The store, the reward pop-up and the month card.

    /// Seconds for which buttons ignore taps.
    float UIClickTime = 0;
    /// Tanchuang: the one slot of the pop-ups that open by themselves is taken.
    bool TanChuangCunZai = false;
    /// Zhuangban: a room is being decorated. Lingqu: a room's skin is being claimed.
    bool iszhuangban = false, isLingQuSkin = false;
    /// A room's skin was just tapped; further taps on skins wait `skintime` seconds.
    bool SkinClicking = false;
    float skintime = skinTapSeconds;
    /// The server's date, and whether it has arrived.
    DateTime dt;
    bool gettime = false;

    // The story.

    List<int> TaskIdList;           ///< Tasks waiting to be announced.
    bool Is_Task = false;           ///< A task's sequence runs.
    bool Is_TaskIn = false;         ///< Its dialogue is playing.
    bool Is_HasFinishTalk = false;  ///< The closing dialogue `DuibaiId` is due.
    int DuibaiId = -1;
    bool is_Finishmission = false;  ///< A task is being completed.
    bool FinishMission = false;     ///< No stage of a completion is under way, so the next task may come.
    bool EntireTaskIng = false;     ///< From a task's start to the end of all that follows from it.
    bool is_MissionAni = false;     ///< The task panel is playing an animation.
    bool is_RoomEffect = false;     ///< A task's effect is playing, and the level button is deaf.
    /// The stage that is due: the opening dialogue, an unlocking, the feedback, the plot.
    bool is_qianzhi = false, is_jiesuo = false, is_fankui = false, is_juqing = false;

    // daily/
    HANDS_OUT(AchievementsPanel, achievements);
    HANDS_OUT(ComebackPanel, comeback);
    HANDS_OUT(MailPanel, mail);

    // home/
    HANDS_OUT(ActivityIcons, activityIcons);
    HANDS_OUT(BottomBar, bottomBar);
    HANDS_OUT(DailyQueue, dailyQueue);
    HANDS_OUT(EnergyBar, energyBar);
    HANDS_OUT(EnergyRefill, refill);
    HANDS_OUT(HomeNotices, notices);
    HANDS_OUT(HomeSettings, settings);
    HANDS_OUT(HomeSprites, sprites);

    // daily/
    HANDS_OUT(AdvertOffer, advertOffer);
    HANDS_OUT(DailyPage, dailyPage);
    HANDS_OUT(SevenDaySignIn, signIn);
    HANDS_OUT(NewbieWelfare, welfare);

    // levelmap/
    HANDS_OUT(BoosterShop, boosterShop);
    HANDS_OUT(BoosterSlots, boosterSlots);
    HANDS_OUT(LevelLaunch, launch);
    HANDS_OUT(LevelPopUp, popUp);

    // story/
    HANDS_OUT(HouseCast, cast);
    HANDS_OUT(HouseFurniture, furniture);
    HANDS_OUT(FurnitureShop, furnitureShop);
    HANDS_OUT(FurnitureShow, furnitureShow);
    HANDS_OUT(StoryRunner, story);
    HANDS_OUT(TaskEffects, taskEffects);
    HANDS_OUT(TaskFlow, tasks);
    HANDS_OUT(TaskPanel, taskPanel);

    // social/
    HANDS_OUT(CashStore, cash);
    HANDS_OUT(SocialPanel, social);

    // events/
    HANDS_OUT(ActivityCentre, centre);

    // store/
    HANDS_OUT(GiftBags, giftBags);
    HANDS_OUT(MonthCard, monthCard);
    HANDS_OUT(RewardPopup, rewards);
    HANDS_OUT(StorePanel, store);

    // events/
    HANDS_OUT(BarChances, barChances);
    HANDS_OUT(MilestonePanel, milestones);

    static bool CheckNetwork();

    void onCreate() override;
    void onStart() override;
    /// The frame's work, which `MapScene` calls.
    void OnUpdate();

    /// Writes the player's coins, energy and stars into the counters.
    void showCounts();
    /// The counters, the energy's too, go on showing the player as now until `releaseCounts`: goods granted and saved
    /// at once are seen when their show comes, as a wheel's prize when the wheel stops on it.
    void holdCounts();
    void releaseCounts();
    /// The player as the counters show it.
    const Player& shownPlayer() const;
    bool isClickLocked() const { return UIClickTime > 0; }
    void ClickSound();

    /// Tanchukuang: a pop-up. Shows it and plays "UIOpen"; `how` names its covers, as `homeDimmer()`.
    void TanChuKuangOpenAnim(const Ref<Object>& ga, panels::Opening how = {});
    /// Plays "UIClose"; `how.seconds` later (0.7 s, as every pop-up closes) hides it, and `how` says the rest: when
    /// the covers go, what opens next. With `tanchuang` the slot is freed soon after, unless it was opened again.
    void TanChuKuangCloseAnim(const Ref<Object>& ga, bool tanchuang, panels::Closing how = {});
    /// Closes whichever panel is open, unless the click lock or a task holds it.
    void CloseUI();
    void GotoRoom(int num);

    /// Switches the red dot (hongdian) of a round icon and its wiggle.
    static void SetIconAnimState(const Ref<Object>& Icon, bool HongdianAnim);
    /// A copy of the template "Prefabs/" + `name` at the origin of `parentTrans`.
    static Ref<Object> LoadPrefabFromResource(std::string_view name, const Ref<Object>& parentTrans);

private:
    void resumeTasks();
    void announceQueuedTask();
    void endTaskSequence();
    /// The back key's second half: closes, in its order, each panel that shows; false when none did.
    bool closeEachShowing();

    std::shared_ptr<const Player> heldCounts_;
};

/// The home controller. Test `CameraMovement::mcamera` first in code that also runs in other scenes.
inline CameraMovement& home() {
    return *CameraMovement::mcamera;
}
