/*
 * Runs the lottery's panel at home: the wheel with its prizes and count, the history, the help,
 * and the share and advert buttons. Opening draws from Lottery::_chouJiangActivity, and the
 * handlers that send a request test that this record exists, then pass its activity id. ClickStart
 * asks the server for a spin, ChouJiang runs the frame and shows the prize, and afterRewardPopup
 * frees the wheel again. Wheel, history and help take each other's place, one opening as the other
 * hides.
 */
#include "events/lottery/LotteryPanel.h"

#include <array>

#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/RewardStrip.h"
#include "events/lottery/ChouJiang.h"
#include "events/lottery/ChouJiangActivity.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "net/protocal/Lottery.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/Rewards.h"

COMPONENT(LotteryPanel) {
    FIELD(zhuanpanProp);
    FIELD(JiLuInfoPre);
    FIELD(chouJiangJiLu);
    FIELD(huodonghelp);
    HANDLER(OpenChouJiangPanel);
    HANDLER(CloseChouJiangPanel);
    HANDLER(GetWeiXinChouJiang);
    HANDLER(GetAdChouJiang);
    HANDLER(GetChouJiangOldData);
    HANDLER(ClosechouJiangJiLuPanel);
    HANDLER(ChouJiangHelpClose);
}

namespace {

constexpr int lotteryType = 19;
/// The share's picture of the wheel.
constexpr const char* shareImage = "fenxiang.jpg";
constexpr int shareToTimeline = 1;
constexpr float spinAfterShare = 1;

constexpr float historyRowPitch = 70, historyWidth = 740;
// More rows than this switch scrolling on.
constexpr int historyRowsInView = 8;

/// Several prizes in one slot stand side by side, smaller.
constexpr float crowdedScale = 0.62f, crowdedPitch = 62;

// How the history words one kind of reward.
struct PrizeName {
    PropId id;
    const char* name;
    /// Timed goods and cards come one at a time, whatever their count says.
    bool single = false;
};

// GetPropName leaves out a reward whose id is not listed here, so a new kind of prize needs a line
// to appear in the history.
constexpr PrizeName prizeNames[] = {
    {PropId::Coins, "金币"},
    {PropId::Magic, "五消魔法"},
    {PropId::Six, "六消魔法"},
    {PropId::LihgtBoom, "多重泡泡"},
    {PropId::SingleBoom, "小锤锤"},
    {PropId::CRBoom, "十字锤"},
    {PropId::SplitBoom, "散弹锤"},
    {PropId::Energy, "体力"},
    {PropId::Stars, "星星"},
    {PropId::AddStep, "加3步"},
    {PropId(1011), "限时五消魔法", true},
    {PropId(1012), "限时六消魔法", true},
    {PropId(1013), "限时多重泡泡", true},
    {PropId(1014), "限时小锤锤", true},
    {PropId(1015), "限时十字锤", true},
    {PropId(1016), "限时散弹锤", true},
    {PropId(1017), "限时加3步", true},
    {PropId::UnlimitedEnergy, "无限体力"},
    {PropId::MonthCard, "福利月卡", true},
    {PropId::WeekCard, "福利周卡", true},
    {PropId::GiftCard10, "购物卡10元", true},
    {PropId::GiftCard20, "购物卡20元", true},
    {PropId::GiftCard50, "购物卡50元", true},
};

// Indexed by a card's distance from GiftCard10, so the order must follow the ids.
constexpr std::array giftCardValues = {"￥10", "￥20", "￥50"};

bool isGiftCard(PropId id) {
    // Takes the whole range of ids, so the three cards must stay adjacent: any other id in between
    // would pass here and find no caption, or a wrong one, in giftCardValues.
    return id >= PropId::GiftCard10 && id <= PropId::GiftCard50;
}

std::string historyDate(DateTime time) {
    return fmt::format("{}.{}.{}", time.year(), time.month(), time.day());
}

}  // namespace

Ref<LotteryPanel> LotteryPanel::current() {
    if (!CameraMovement::mcamera) return {};
    // The daily queue asks at every step.
    return knownInScene<LotteryPanel>();
}

// Looked up at each call and dereferenced at once, so the panel must keep a child "jiangli" that
// carries a ChouJiang.
ChouJiang& LotteryPanel::wheel() {
    return *object().at<ChouJiang>("jiangli");
}

void LotteryPanel::OpenChouJiangPanel(float time) {
    CameraMovement& scene = home();
    // A time of 0 clears the click lock and opens regardless of it; any other value, such as the
    // -1 that the activity list passes, gives way to a lock that is still running.
    if (time == 0)
        scene.UIClickTime = 0;
    else if (scene.isClickLocked())
        return;
    // Has to come before the drawing, which reads the record without asking again. Returning here
    // also leaves the lock unset, so the next press is not held up.
    if (!Lottery::_chouJiangActivity) return;
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    sounds().Click();
    prefs::setInt(SaveKeys::CHOUJIANGTANCHU, 2);

    drawSlots();
    showCount();
    const std::string help = helpText();
    // The help text is copied into the handler, so it stays what it was when the panel opened.
    rebind(object().at("wenhao"), [this, help] { ChouJiangHelpOpen(help); });
    if (!DataBaseLoad::IsGGzhuanpan) object().at("Button/guanggao")->setActive(false);
    if (DataBaseLoad::_baninfo.is_weixin == 0 || !DataBaseLoad::is_IosWeixinInstall)
        object().at("Button/weixin")->setActive(false);

    scene.TanChuKuangOpenAnim(object(), {.covers = {homeDimmer()}});
    Func::CallAnim(0, object().at("Close"), "CloseAppear");
}

void LotteryPanel::drawSlots() {
    const List<std::string>& prizes = Lottery::_chouJiangActivity->jiangliList;
    const Ref<Object> slots = object().at("jiangli");
    const Ref<Object> frame = wheel().m_frame;
    for (int i = 0; i < slots->childCount(); ++i) {
        // The loop below walks a copy of the children, because destroying one at once changes the
        // slot's own list.
        const Ref<Object> slot = slots->child(i);
        // The highlight frame may be resting under a slot: only the prizes go.
        for (const Ref<Object>& old : List<Ref<Object>>(slot->children()))
            if (old != frame) destroyNow(old);
        // The slot has been cleared by now, so a list shorter than the wheel leaves the remaining
        // slots empty instead of showing old prizes.
        if (!prizes.hasIndex(i)) continue;
        // One slot may hold several prizes, parted by commas, each an id and a count joined by an
        // underscore.
        const List<std::string> texts = split(prizes[i], ',');
        for (int item = 0; item < texts.size(); ++item) drawPrize(slot, item, texts.size(), texts[item]);
    }
    if (prizes.size() > slots->childCount())
        logs::warn("the lottery has {} prizes for its {} slots; the rest are not drawn", prizes.size(),
                   slots->childCount());
}

void LotteryPanel::drawPrize(const Ref<Object>& slot, int item, int items, std::string_view text) {
    const Ref<Object> prize = instantiate(zhuanpanProp, slot);
    if (items > 1) {
        prize->setLocalScale(crowdedScale);
        // Centres the row on the slot: two prizes stand at -31 and 31, three at -62, 0 and 62.
        prize->setLocalPosition(Vec2((static_cast<float>(item) - static_cast<float>(items - 1) / 2) * crowdedPitch, 0));
    }
    const List<std::string> fields = split(text, '_');
    const auto id = tryParseInt(fields[0]);
    const auto warn = [&] {
        logs::warn("the lottery's prize \"{}\" is not a prop id and a count; it is left out", text);
    };
    // Guards fields[1], which is read further down.
    if (fields.size() < 2) return warn();
    // Cards are handled before the common look, since they show a price on a picture of their own
    // and no count.
    if (id && isGiftCard(PropId(*id))) {
        const Ref<Object> card = prize->at("CardProp");
        card->require<Image>()->sprite = Sprite::load("zhuanpan/Group 14559");
        card->at<Text>("price")->text = giftCardValues.at(*id - static_cast<int>(PropId::GiftCard10));
        card->setActive(true);
        return;
    }
    const RewardStrip::PropLook* look = RewardStrip::lookOf(fields[0]);
    if (!look) return;  // Another good keeps the template's look: nothing shown.
    // The count's wording depends on the kind of good. A count that cannot be worded leaves the
    // prize undrawn, with a warning.
    const auto count = RewardStrip::countText(fields[0], fields[1]);
    if (!count) return warn();
    const Ref<Object> icon = prize->at("Prop");
    icon->require<Image>()->sprite = RewardPictures::propsp(look->icon);
    icon->at("Timer")->setActive(look->badge == RewardStrip::PropLook::Badge::Timer);
    icon->at("Infinite")->setActive(look->badge == RewardStrip::PropLook::Badge::Infinite);
    icon->at<Text>("Count")->text = *count;
    icon->setActive(true);
}

void LotteryPanel::showCount() {
    const int count = Lottery::_chouJiangActivity->count;
    object().at<Text>("count")->text = toText(count);
    // A negative count is written out but leaves the start button in its last state. Otherwise
    // "doing" and "done" are set together, so just one of them shows.
    if (count < 0) return;
    object().at("start/doing")->setActive(count > 0);
    object().at("start/done")->setActive(count == 0);
}

std::string LotteryPanel::helpText() const {
    std::string help;
    // The type and the id must both match, so another lottery's text is not taken. When no entry
    // matches, the help stays empty.
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        if (act.ActivityType == lotteryType && act.id == Lottery::_chouJiangActivity->activityid) help = act.Content;
    return help;
}

void LotteryPanel::CloseChouJiangPanel() {
    CameraMovement& scene = home();
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    sounds().Click();
    object().at<Animator>("Close")->play("Button5-11");
    scene.TanChuKuangCloseAnim(object(), true, panels::Closing{});
}

bool LotteryPanel::isOpen() const {
    // The history hides the wheel while it is up, so either of the two counts as open.
    return panels::isOpen(Ref(&object())) || panels::isOpen(chouJiangJiLu);
}

void LotteryPanel::closeTopmost() {
    // The history goes first, which brings the wheel back instead of leaving the lottery. While a
    // prize is being shown the call does nothing, as the wheel still waits for that pop-up to
    // close.
    if (chouJiangJiLu->active()) return ClosechouJiangJiLuPanel();
    if (!wheel().showingPrize()) CloseChouJiangPanel();
}

void LotteryPanel::GetWeiXinChouJiang() {
    sounds().Click();
    object().at<Animator>("Button/weixin")->play("Button5-11");
    FenXiangZhuanPan();
}

void LotteryPanel::FenXiangZhuanPan() {
    VelloqSDkCtrl::ShareImage(shareImage, shareToTimeline);
    // The server decides whether a share earns a spin, so the request goes whatever the share's outcome.
    TimeMgr::Wait(spinAfterShare, [] {
        // The record is tested when the wait ends, since it may have been replaced meanwhile; the
        // lambda captures nothing and so does not depend on the panel.
        if (Lottery::_chouJiangActivity) Protocal::WeiXinActivityChouJiang(Lottery::_chouJiangActivity->activityid);
    });
}

void LotteryPanel::GetAdChouJiang() {
    sounds().Click();
    object().at<Animator>("Button/guanggao")->play("Button5-11");
    // Only starts the advert; the request for the spin is sent by advertWatched.
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::Lottery);
}

void LotteryPanel::advertWatched() {
    if (Lottery::_chouJiangActivity) Protocal::AdActivityChouJiang(Lottery::_chouJiangActivity->activityid);
    object().at("Button/guanggao")->setActive(false);
}

void LotteryPanel::GetChouJiangOldData() {
    sounds().Click();
    if (Lottery::_chouJiangActivity) Protocal::GetActivityChouJiangData(Lottery::_chouJiangActivity->activityid);
}

// Rebuilds the history from the record's dataList and puts it in the wheel's place. It reads the
// record without a test, so the caller must make sure there is one.
void LotteryPanel::GetChouJiangOldDataInfo() {
    const Ref<Object> content = chouJiangJiLu->at("Mask/content");
    destroyChildren(content);
    const List<ChouJiangData>& history = Lottery::_chouJiangActivity->dataList;
    for (int i = 0; i < history.size(); ++i) {
        const ChouJiangData& won = history[i];
        const Ref<Object> row = instantiate(JiLuInfoPre, content);
        row->setAnchoredPosition({0, -historyRowPitch * static_cast<float>(i)});
        row->at<Text>("time")->text = historyDate(won.dateTime);
        const Ref<Object> copy = row->at("copy");
        // The code decides the row's form: a prize without one shows its name, and a gift card
        // shows the code itself with a button to copy it.
        if (won.key.empty()) {
            row->at<Text>("prop")->text = GetPropName(won.reward);
            copy->setActive(false);
            continue;
        }
        row->at<Text>("prop")->text = outsideText(won.key);
        copy->require<Image>()->sprite = Sprite::load("MainSceneTop/Group 55");
        copy->setActive(true);
        // The handler owns its copy of the code, because `won` refers into the record, which a
        // later reply may replace.
        rebind(copy, [copy, key = won.key] {
            sounds().Click();
            copy->require<Animator>()->play("Button5-11");
            VelloqSDkCtrl::CopyText(key);
        });
    }
    const Ref<ScrollView> scroll = chouJiangJiLu->at<ScrollView>("Mask");
    const bool scrolls = history.size() > historyRowsInView;
    scroll->setEnabled(scrolls);
    if (scrolls) {
        // Ten rows give 70 * 10 - 5 = 695. The position is reset as well, so a long list opens at
        // its newest entry.
        content->setSize({historyWidth, historyRowPitch * static_cast<float>(history.size()) - 5});
        content->setAnchoredPosition({0, 0});
    }
    chouJiangJiLu->at("Empty")->setActive(history.empty());
    panels::open(chouJiangJiLu, {.covers = {homeDimmer()}, .plays = false});
    panels::hide(object());
}

void LotteryPanel::ClosechouJiangJiLuPanel() {
    panels::open(object(), {.covers = {homeDimmer()}, .plays = false});
    panels::hide(chouJiangJiLu);
}

void LotteryPanel::ChouJiangHelpOpen(const std::string& str) {
    sounds().Click();
    home().centre().showHelp(str);
    panels::hide(object());
    // The help view belongs to the centre, so its quit button is bound here to bring the wheel
    // back.
    rebind(home().centre().helpQuit(), [this] { ChouJiangHelpClose(); });
}

void LotteryPanel::ChouJiangHelpClose() {
    sounds().Click();
    panels::open(object(), {.covers = {homeDimmer()}, .plays = false});
    panels::hide(huodonghelp);
}

void LotteryPanel::ClickStart() {
    CameraMovement& scene = home();
    // The lock stops a double press from sending two spins. The spins left are not counted here;
    // showCount takes the button away at zero.
    if (scene.isClickLocked() || !Lottery::_chouJiangActivity) return;
    scene.UIClickTime = CameraMovement::clickLockSeconds;
    sounds().Click();
    object().at<Animator>("start/doing")->play("Button5-11");
    Protocal::ClickActivityChouJiang(Lottery::_chouJiangActivity->activityid);
}

// Gives the wheel back after a prize. Until the wheel has handed a prize to the pop-up, it does
// nothing.
void LotteryPanel::afterRewardPopup() {
    if (!isGetZhuanPanProp) return;
    // Undoes the holdCovers that TOToAddwupin made on the same object.
    panels::releaseCovers(wheel().object());
    if (Lottery::_chouJiangActivity) showCount();
    // Other rewards use the pop-up too. Without this test, closing one of them during a run would
    // mark the wheel as stopped and free its spin early.
    if (wheel().showingPrize()) wheel().prizeSeen();
}

// Words a reward string for the history: 100 coins and a month card become "金币*100,福利月卡*1". A
// string with no listed reward gives an empty text.
std::string LotteryPanel::GetPropName(std::string_view type) {
    List<std::string> names;
    for (const RewardItem& item : Rewards::items(type)) {
        const PrizeName* known = nullptr;
        for (const PrizeName& prize : prizeNames)
            if (prize.id == item.id) known = &prize;
        if (!known) continue;
        // Unlimited energy is measured in time, so its count goes through ShowTiLiTime instead of
        // being printed as a number.
        const std::string amount = item.id == PropId::UnlimitedEnergy ? Rewards::ShowTiLiTime(item.count)
                                   : known->single                    ? "1"
                                                                      : toText(item.count);
        names.add(fmt::format("{}*{}", known->name, amount));
    }
    return join(names, ",");
}
