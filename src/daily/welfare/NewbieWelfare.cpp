/*
 * Counts a newcomer's login days and story tasks in preferences, shows them on a panel and trades
 * four taken gifts for a room skin. Progress comes in through SetMengXinPlayerPrefsData;
 * isClaimable and fillRow compare those counts with the ids in the player's MengXinFuLi, which
 * holds the gifts already taken. A press on a row goes through claim to the server, and
 * claimConfirmed must follow before another claim is let through. GetMengXinSkin then checks for
 * the fourth gift, grants the skin and closes the panel. The skin-change guide comes last and puts
 * its own marker, guideSeen, in the same list.
 */
#include "daily/welfare/NewbieWelfare.h"

#include <array>

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/player/PlayerUtils.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/ActivityIcons.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Protocal.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "social/themerooms/SkinShow.h"
#include "store/rewards/RewardPictures.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(NewbieWelfare) {
    FIELD(MengXin);
    FIELD(mengxinfinishcolor);
    HANDLER(MengxinTanchu);
    HANDLER(MengxinClose);
}

namespace {

// Gifts 1 to 3 are the login days and gift 4 is the story task. As the ids run from 1 without a
// gap, storyTask also serves as the number of gifts wherever the size of MengXinFuLi is compared
// with it.
constexpr int loginDays = 3, storyTask = 4, tasksToFinish = 16;
// Progress counts from level 3 but the icon waits for level 5, so a player may already have days
// and tasks to claim when the icon first appears.
constexpr int iconLevel = 5, progressLevel = 3;
constexpr int decorateTaskCount = 18;
/// In `Player::MengXinFuLi` once the skin-change guide is over.
constexpr int guideSeen = -1;
constexpr float tipSeconds = 1.5f, guideDelay = 0.2f, closedPause = 0.45f;
/// A home pop-up's close, to its hide.
constexpr float panelCloseSeconds = 0.7f;
/// Coins from this many show the larger pile.
constexpr int largeCoins = 600;
constexpr int smallPile = 1, largePile = 3;
constexpr float rowPaling = 0.3f;

constexpr const char* exchangeLabel = "兑   换\n主题屋";
constexpr const char* decorateLabel = "装   扮\n主题屋";
constexpr const char* decorateTip = "请完成大厅所有装扮\n将会有更其妙的家装体验哦！";
constexpr const char* analyticsNames[] = {"累计登录1天", "累计登录2天", "累计登录3天", "装扮家园16次"};

bool ownsSkin() {
    return DataLoader::player.RoomSkinGet.contains(NewbieWelfare::skinId);
}

int dayCount() {
    return prefs::getInt(NewbieWelfare::dayCountKey);
}

int tasksDone() {
    return prefs::getInt(NewbieWelfare::tasksKey);
}

/// The last recorded login day. A text that is no date counts as an earlier day than any.
DateTime lastLoginDay() {
    const std::string text = prefs::getString(NewbieWelfare::lastDayKey);
    // Only the calendar day is kept, so two logins on one day compare as equal whatever their
    // hours.
    if (const auto day = DateTime::tryParse(text)) return day->date();
    logs::warn("the saved {} \"{}\" is not a date: it counts as an earlier day", NewbieWelfare::lastDayKey, text);
    return DateTime();
}

// Count and date are written together: the date is what stops a second login on the same day from
// adding to the count. The mark countedHereKey is left to the caller.
void storeLoginDay(int count) {
    prefs::setInt(NewbieWelfare::dayCountKey, count);
    prefs::setString(NewbieWelfare::lastDayKey, wallclock::now().date().toDateText());
}

// A taken gift is ruled out first, then the counters decide. With two days counted and gift 1
// taken, gift 1 gives false, gift 2 true and gift 3 false; gift 4 needs sixteen tasks. An id
// outside 1 to 4 gives false.
bool isClaimable(int id) {
    if (DataLoader::player.MengXinFuLi.contains(id)) return false;
    if (id >= 1 && id <= loginDays) return dayCount() >= id;
    return id == storyTask && tasksDone() >= tasksToFinish;
}

/// A label and the shadow under it, or the one inside it, alike.
void setBoth(Object& label, const std::string& text) {
    // The text may sit on the label, on its direct children or on both; deeper descendants are not
    // reached.
    if (const Ref<Text> own = label.get<Text>()) own->text = text;
    for (const Ref<Object>& child : label.children())
        if (const Ref<Text> inner = child->get<Text>()) inner->text = text;
}

}  // namespace

void NewbieWelfare::SetMengXinPlayerPrefsData(std::string_view key) {
    // Once the skin is owned there is nothing left to earn, so the counters stop.
    if (DataLoader::player.Unlocklevel < progressLevel || key.empty() || ownsSkin()) return;
    if (key == lastDayKey) {
        const int count = dayCount();
        // The first day is stored without setting countedHereKey, so a record that already holds
        // claimed days can still raise the count in MengxinTanchu.
        if (count == 0) return storeLoginDay(1);
        if (count >= loginDays || count < 0) return;
        // Not only the same day but also a clock set back leaves the count alone. A gap of several
        // days adds one, as the days need not be consecutive.
        if (lastLoginDay() >= wallclock::now().date()) return;
        storeLoginDay(count + 1);
        prefs::setInt(countedHereKey, 1);
    } else if (key == tasksKey) {
        // The count stops at sixteen, so the panel cannot show more than "16/16".
        if (tasksDone() < tasksToFinish) prefs::setInt(tasksKey, tasksDone() + 1);
    }
}

bool NewbieWelfare::CheckMengxinHongdian() {
    mengxinhongdian = false;
    // isClaimable stands on the left and the old value on the right, so one claimable row keeps
    // the flag true through the rows after it.
    for (const MengxinInfo& row : DataLoader::MyMengxinInfo) mengxinhongdian = isClaimable(row.ID) || mengxinhongdian;
    // The icon is touched only in the home scene; elsewhere the flag is still worked out and
    // returned.
    if (CameraMovement::mcamera && scenes::current() == "MapScene")
        CameraMovement::SetIconAnimState(home().HuoDongIcon->at("mengxin"), mengxinhongdian);
    return mengxinhongdian;
}

void NewbieWelfare::CheckMengxinHuodong() {
    const Player& player = DataLoader::player;
    // InMengxin makes the binding below happen once per scene although this runs each frame. A
    // missing runningKey reads as 1, so the welfare runs until an exchange writes 0.
    if (player.Unlocklevel < iconLevel || !Protocal::GetUserData || InMengxin || prefs::getInt(runningKey, 1) != 1 ||
        player.MengXinFuLi.contains(guideSeen))
        return;
    InMengxin = true;
    const Ref<Object> icon = home().HuoDongIcon->at("mengxin");
    icon->setActive(true);
    rebind(icon, [this] { MengxinTanchu(); });
    home().activityIcons().CheckHuoDongIconHide();
    CheckMengxinHongdian();
}

void NewbieWelfare::MengxinTanchu() {
    CameraMovement& scene = home();
    if (scene.isClickLocked()) return;
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    sounds().Click();
    // The pulse is stopped on each opening, because setMainButton can only start it.
    MengXin->at<Animator>("Image/Button")->setEnabled(false);

    // A device that never counted a day takes the highest claimed one.
    const List<int>& claimed = DataLoader::player.MengXinFuLi;
    // The days go upwards, so the last write wins: with gifts 1 and 2 taken, 1 is stored and then
    // 2. storeLoginDay leaves countedHereKey at 0, which keeps the condition true for the whole
    // loop. This must come before fillRow, which reads the count.
    for (int day = 1; day <= loginDays; ++day)
        if (claimed.contains(day) && prefs::getInt(countedHereKey) == 0) storeLoginDay(day);

    scene.TanChuKuangOpenAnim(MengXin, {.covers = {homeDimmer()}});
    Func::PlayAnim(MengXin->at("Close"), "CloseAppear");

    // The main button has three states: exchange when four gifts are taken but the skin is not
    // owned, decorate once it is owned, and otherwise a hint to finish the tasks.
    if (claimed.size() == storyTask && !ownsSkin()) {
        setMainButton(true, exchangeLabel, [this] {
            prefs::setInt(runningKey, 0);
            // The press is removed before the grant, so a second tap finds nothing to run.
            // GetMengXinSkin also leaves the button without a press, and the last line of this
            // handler gives it one again.
            rebind(MengXin->at("Image/Button"), {});
            GetMengXinSkin();
            home().HuoDongIcon->at("mengxin")->setActive(false);
            home().activityIcons().CheckHuoDongIconHide("mengxin");
            rebind(MengXin->at("Image/Button"), [this] { tip(decorateTip); });
        });
    } else if (ownsSkin()) {
        setMainButton(false, decorateLabel, [this] {
            // This test comes before the flag is taken, because tip takes the same flag itself and
            // would show nothing if it were already set.
            if (DataLoader::player.CurMission.size() < decorateTaskCount) return tip(decorateTip);
            if (std::exchange(mengxinanniu, true)) return;
            // It stays set, so the button keeps silent until the home scene is entered again.
            MengxinClose();
            TimeMgr::Wait(guideDelay, [this] { MengxinYindao(); });
        });
    } else {
        setMainButton(false, exchangeLabel, [this] { tip("请完成任务后再来兑换!"); });
    }
    rebind(MengXin->at("Image/wenhao"), [this] { showRules(); });

    const Ref<Object> rows = MengXin->at("Image/Task");
    for (const MengxinInfo& info : DataLoader::MyMengxinInfo) {
        // A row object is named by its task's id, so task 3 fills the child "3".
        if (const Ref<Object> row = rows->find(toText(info.ID)))
            fillRow(info, *row);
        else
            logs::warn("the welfare has no row for its task {}", info.ID);
    }
}

void NewbieWelfare::setMainButton(bool pulsing, const char* label, std::function<void()> press) {
    const Ref<Object> button = MengXin->at("Image/Button");
    // Without pulsing the animator is left as it is, so the caller must have stopped it
    // beforehand.
    if (pulsing) {
        button->require<Animator>()->setEnabled(true);
        button->require<Animator>()->setBool("lingqu", true);
    }
    setBoth(*button, label);
    rebind(button, std::move(press));
}

// Fills the gift pictures first, then puts the row in one of its states: taken, claimable or still
// in progress. Each state switches the claim button, the go button and the progress text, since
// the row keeps its objects between openings.
void NewbieWelfare::fillRow(const MengxinInfo& info, Object& row) {
    setBoth(*row.at("Text"), info.TaskName);
    const List<RewardItem> goods = Rewards::items(info.Prop);
    // The slots are counted by name, Prop0, Prop1 and so on, up to the first one missing. Slots
    // beyond the gifts are hidden, and gifts beyond the slots are logged but not shown.
    int slots = 0;
    while (row.find("Prop" + toText(slots))) ++slots;
    for (int k = 0; k < slots; ++k) row.at("Prop" + toText(k))->setActive(k < goods.size());
    if (goods.size() > slots)
        logs::warn("the welfare's task {} has {} gifts and room to show {}", info.ID, goods.size(), slots);
    for (int k = 0; k < goods.size() && k < slots; ++k) {
        const RewardItem item = goods[k];
        const Ref<Object> picture = row.at("Prop" + toText(k));
        const bool endless = item.id == PropId::UnlimitedEnergy;
        // For unlimited energy the count is a length of time and is written as one; other goods
        // show a number, such as "×300".
        setBoth(*picture->at("Num"), endless ? Rewards::ShowTiLiTime(item.count) : "×" + toText(item.count));
        Image& image = *picture->require<Image>();
        if (item.id == PropId::Coins)
            image.sprite = RewardPictures::ShopCoinIcon(item.count >= largeCoins ? largePile : smallPile);
        else
            image.sprite = RewardPictures::of(item.id);
        picture->at("Image")->setActive(endless);
    }

    const Ref<Object> get = row.at("ButtonGetReward"), goFinish = row.at("ButtonGoFinish"), progress = row.at("Jindu");
    // Rows 2 and 4 are the ones whose rules promise unlimited energy, so their extra picture
    // "Prop0/Image" is tinted too. The choice goes by id, not by the reward in the table.
    const int tint = info.ID == 2 || info.ID == storyTask;
    if (DataLoader::player.MengXinFuLi.contains(info.ID)) {
        get->setActive(false);
        goFinish->setActive(false);
        progress->setActive(true);
        setBoth(*progress, "已完成");
        return SetMengxinFinishColor(row, tint);
    }
    // The press outlives this call, so it holds the row through a Ref and copies the id and
    // reward. bindClaim itself runs only inside fillRow and may capture by reference.
    const Ref<Object> rowRef = row;
    const auto bindClaim = [&] {
        get->setActive(true);
        progress->setActive(false);
        rebind(get, [this, id = info.ID, reward = info.Prop, rowRef] { claim(id, reward, rowRef); });
    };
    if (info.ID >= 1 && info.ID <= loginDays) {
        goFinish->setActive(false);
        if (dayCount() >= info.ID) return bindClaim();
        // With no day counted, the row keeps what it showed.
        if (dayCount() == 0) return;
        get->setActive(false);
        progress->setActive(true);
        // With one day counted, row 3 shows "1/3".
        setBoth(*progress, fmt::format("{}/{}", std::min(dayCount(), info.ID), info.ID));
    } else if (info.ID == storyTask) {
        if (tasksDone() >= tasksToFinish) {
            goFinish->setActive(false);
            return bindClaim();
        }
        get->setActive(false);
        progress->setActive(false);
        goFinish->setActive(true);
        // Here the progress is written on the go button's own label, for example "5/16", so the
        // row's separate progress text stays hidden.
        setBoth(*goFinish->at("Jindu"), fmt::format("{}/{}", tasksDone(), tasksToFinish));
        rebind(goFinish, [this, goFinish] {
            // Unbinding first keeps a second tap during the close from opening the task panel
            // twice.
            rebind(goFinish, {});
            closeThen([] { home().taskPanel().ShowMissiomUI(); });
        });
    }
}

// Shows the row as finished at once and sends the claim. The id is not added to MengXinFuLi here.
void NewbieWelfare::claim(int id, std::string reward, const Ref<Object>& row) {
    // One claim at a time: further presses, on other rows too, are dropped until claimConfirmed
    // clears the flag.
    if (std::exchange(WaitForMengXingReward, true)) return;
    f_MengxinInfoID = id;
    const Ref<Object> progress = row->at("Jindu");
    progress->setActive(true);
    setBoth(*progress, "已完成");
    SetMengxinFinishColor(*row, id == 2 || id == storyTask);
    row->at("ButtonGetReward")->setActive(false);
    rebind(row->at("ButtonGetReward"), {});
    // The range test keeps the index inside the four names: id 1 reads entry 0 and id 4 reads
    // entry 3.
    if (id >= 1 && id <= storyTask) TaikingDataCtrl::MengxinInfo(analyticsNames[id - 1]);
    Protocal::MengxinSaveOnlineData(reward, id);
}

void NewbieWelfare::claimConfirmed() {
    WaitForMengXingReward = false;
}

void NewbieWelfare::GetMengXinSkin() {
    Player& player = DataLoader::player;
    // Calling this after each claim does nothing until the fourth: with three ids in the list it
    // returns here, and an owned skin is not granted twice.
    if (player.MengXinFuLi.size() != storyTask || ownsSkin()) return;
    setMainButton(true, exchangeLabel, {});
    prefs::setInt(runningKey, 0);
    TaikingDataCtrl::MengxinInfo("兑换主题屋");
    // The skin must be in the record before either save below, or they would store a player
    // without it. The local save happens with or without a network.
    player.RoomSkinGet.add(skinId);
    if (CameraMovement::CheckNetwork()) PlayerUtils::playerSaveOnline(player);
    PlayerUtils::playerSave(player);
    SkinShow::PintuGetSkinEffect(true, toText(skinId), false);
    // The tap that ends the show may start the guide to changing a room's skin.
    SkinShow::afterShow([] {
        if (CameraMovement::mcamera) home().welfare().CheckMengxinYindao();
    });
    // The show takes the panel's place at once; the close still frees the slot as after any close.
    panels::hide(MengXin);
    MengxinClose();
}

void NewbieWelfare::tip(std::string text) {
    // One bubble at a time: presses within its 1.5 seconds are ignored, and the delayed call frees
    // the flag.
    if (std::exchange(mengxinanniu, true)) return;
    const Ref<Object> bubble = MengXin->at("Image/Anniu");
    bubble->at<Text>("MengxinDuihuan")->text = std::move(text);
    bubble->setActive(true);
    TimeMgr::Wait(tipSeconds, [this, bubble] {
        if (bubble) bubble->setActive(false);
        mengxinanniu = false;
    });
}

void NewbieWelfare::showRules() {
    if (home().isClickLocked()) return;
    constexpr std::array pieces = {
        "活动规则：\r\n\r\n",
        "①累计登录1天        奖励：300金币\r\n",
        "②累计登录2天       奖励：30分钟无限体力\r\n",
        "③累计登录3天       奖励：500金币\r\n",
        "④家装家园16次     奖励：30分钟无限体力\r\n\r\n",
        "主题房完成所有指定任务可激活兑换按钮",
    };
    std::string rules;
    for (const char* piece : pieces) rules += piece;
    // The rules are a sibling of the panel, not a part of it. That is why isOpen and closeFront
    // look at both, and why the panel can be hidden while the rules show.
    const Ref<Object> help = MengXin->at("../WelfareHelp");
    help->at<Text>("Text")->text = rules;
    rebind(help->at("Close"), [this] {
        sounds().Click();
        leaveRules();
    });
    home().TanChuKuangOpenAnim(help, {.covers = {homeDimmer()}});
    panels::hide(MengXin);
}

void NewbieWelfare::SetMengxinFinishColor(Object& Task, int info) {
    // The parts are looked up with find, so a row that lacks one of them is tinted as far as it
    // goes.
    for (const char* part : {"Text/Text", "Prop0", "Jindu", "Prop0/Num/Num"})
        if (const Ref<Object> tinted = Task.find(part)) tinted->get<Graphic>()->color = mengxinfinishcolor;
    // The row itself only pales, or its texts would not stand out from it.
    Task.require<Image>()->color = blend(Color(), mengxinfinishcolor, rowPaling);
    if (info == 1)
        if (const Ref<Object> image = Task.find("Prop0/Image")) image->get<Graphic>()->color = mengxinfinishcolor;
}

bool NewbieWelfare::isOpen() const {
    return panels::isOpen(MengXin) || panels::isOpen(MengXin->at("../WelfareHelp"));
}

void NewbieWelfare::closeFront() {
    const Ref<Object> help = MengXin->at("../WelfareHelp");
    if (!help->active()) return MengxinClose();
    leaveRules();
}

void NewbieWelfare::leaveRules() {
    panels::hide(MengXin->at("../WelfareHelp"));
    panels::open(MengXin, {.covers = {homeDimmer()}, .plays = false});
}

void NewbieWelfare::MengxinClose() {
    CameraMovement& scene = home();
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    sounds().Click();
    scene.TanChuKuangCloseAnim(MengXin, true, {.releaseAfter = 0});
}

void NewbieWelfare::closeThen(std::function<void()> after) {
    // What follows opens a moment after the panel has gone, over the same dimmer.
    home().TanChuKuangCloseAnim(MengXin, true,
                                {.then = std::move(after), .thenAfter = panelCloseSeconds + closedPause});
}

// The guide needs the server's data, the owned skin and each piece of furniture listed for the
// first region. An empty region table sets no furniture condition. The result tells whether the
// guide was started.
bool NewbieWelfare::CheckMengxinYindao() {
    const Player& player = DataLoader::player;
    if (!Protocal::GetUserData || player.MengXinFuLi.contains(guideSeen) || !ownsSkin()) return false;
    if (!DataLoader::MyRegionData.empty())
        for (const int furniture : DataLoader::MyRegionData.first().furniturename)
            if (!player.FurnitureGet.contains(furniture)) return false;
    logs::info("引导更换皮肤");
    MengxinYindao();
    return true;
}

// Only sets the state from which the guide runs, with the index at its first step. It checks no
// conditions, so callers do that beforehand.
void NewbieWelfare::MengxinYindao() {
    home().is_Finishmission = false;
    logs::info("mengxin yindao kaishi");
    CameraMovement::MengxinGuideIndex = 0;
    CameraMovement::MengxinGuide = true;
}

namespace {

// The dot's flag is static and outlives the component, so it needs a reset of its own; the other
// flags are members and begin anew with each component.
const statics::Reset resetNewbieWelfare(statics::Order::Features, statics::restore(NewbieWelfare::mengxinhongdian));

}  // namespace
