/*
 * Draws the cash-points store from the server's record and sends the player's claims. A claim
 * leaves as a short text code, and the numbers on screen come from the record, not from the tap.
 * Doubling takes two steps: a static index remembers which claim is meant while an advert runs,
 * and the finished advert then sends the doubled claim and forgets the index. The drawing methods
 * read the record without a check, so it has to be there before they are called.
 */
#include "social/cash/CashStore.h"

#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/ActivityIcons.h"
#include "levelmap/Map.h"
#include "net/Settings.h"
#include "net/protocal/PointsMall.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/cash/CashRecords.h"
#include "social/cash/MoneyText.h"
#include "social/friends/SharePages.h"
#include "story/tasks/TaskPanel.h"

COMPONENT(CashStore) {
    FIELD(xianJinStore);
    FIELD(HongBaoFather);
    HANDLER(tapPointsIcon);
    HANDLER(GoToXianJinRenWu);
    HANDLER(GetXianJinRenWuSingle);
    HANDLER(SeeXianJinDoubleGuangGao);
    HANDLER(XianJinTiXian);
    HANDLER(CloseXianJinStore);
    HANDLER(CloseXianJinFinishPanel);
    HANDLER(OKXianJinFinishPanel);
}

namespace {

constexpr int signInDays = 7;
/// Day 7 and beyond share the last cell.
constexpr int lastFullDay = 6;
constexpr float goDelay = 0.8f;
constexpr const char* pressed = "Button5-11";

// Null while there is no record. The opening of the store tests this before it draws.
XianJinaActivity* record() {
    return DataBaseLoad::_xianJinaActivity.get();
}

/// Where the go buttons of missions 1 and 4 lead: the pop-up of the player's level, as a tap on the play button
/// opens it.
void openLevel() {
    home().MapBtn->require<Map>()->open();
}

void shareGame() {
    constexpr int toMoments = 1;
    if (const auto page = playerSharePage("JiubaShare", Settings::shareHost + "/html/share/", toMoments))
        VelloqSDkCtrl::ShareWebPage(*page);
}

}  // namespace

// The camera is tested first, and the store is looked up only when there is one.
bool CashStore::atHome() {
    return CameraMovement::mcamera && findInScene<CashStore>();
}

CashStore& CashStore::live() {
    return home().cash();
}

void CashStore::showPointsIcon() {
    home().bottomIcon->at("jifen")->setActive(true);
    home().activityIcons().CheckJiFenHongDian();
}

// Sending resets the index to -1, so a second call sends nothing. Away from the home scene the
// index is left as it is.
void CashStore::doubleRememberedClaim() {
    if (atHome() && xianJinGuangGaoIndex != rememberNothing) GetXianJinRenWuDouble(xianJinGuangGaoIndex);
}

void CashStore::onStart() {
    // The state may have come while another scene was up.
    if (Protocal::Is_jifen) showPointsIcon();
}

Ref<Object> CashStore::store(std::string_view path) const {
    return xianJinStore->at(path);
}

Ref<Text> CashStore::text(std::string_view path) const {
    return xianJinStore->at<Text>(path);
}

Ref<Object> CashStore::missionButton(int k, std::string_view name) const {
    return store(fmt::format("RenWu/Mask/content/{}/Button/{}", k, name));
}

void CashStore::tapPointsIcon() {
    if (home().isClickLocked()) return;
    home().ClickSound();
    Func::PlayAnim(home().bottomIcon->at("jifen"), pressed);
    // Today's date is stored before the red dot is checked again, so that the check runs with the
    // new date already in place.
    prefs::setString(DataBaseLoad::JIFENHONGDIANTIME, wallclock::now().date().toText());
    home().activityIcons().CheckJiFenHongDian();
    OpenXianJinStore();
}

void CashStore::OpenXianJinStore() {
    Protocal::ActivityJifen(Protocal::Jifenactivityid, "s");
}

void CashStore::ShowXianJinStore() {
    if (!record()) return;
    // Only taps wait for the click lock: this follows a reply, which must not be lost.
    home().UIClickTime = CameraMovement::clickLockSeconds;
    // A result panel left from an earlier visit would otherwise come up together with the store.
    panels::hide(store("Finish"));
    home().TanChuKuangOpenAnim(xianJinStore, {.covers = {homeDimmer()}});
    Func::PlayAnim(store("Close"), "CloseAppear");
    ShowXianJinTiXian();
    ShowXianJinQianDao();
    ShowXianJinRenWu();
}

void CashStore::ShowXianJinTiXian() {
    const int balance = record()->allZuanNum;
    text("TiXian/Zuan/Text")->text = toText(balance);
    text("TiXian/Yuan/num")->text = moneyText(balance, true);
}

// With 3 days signed, cells 1 and 2 are marked signed, cell 3 offers the double and cells 4 to 7
// show their day number. With 9 days signed, today becomes 7, so cells 1 to 6 are marked and cell
// 7 is the current one.
void CashStore::ShowXianJinQianDao() {
    const XianJinaSign& sign = record()->signInfo;
    const int days = sign.days;
    text("QianDao/WenZi/Text1/Text")->text = toText(days);
    ReturnNextQianDaoReward(days);
    const int today = days <= lastFullDay ? days : signInDays;
    for (int day = 1; day <= signInDays; ++day) {
        const std::string cell = fmt::format("QianDao/JiangLi/{}/", day);
        text(cell + "Zuan/num")->text = toText(sign.SignJiangLi.at(day - 1));
        // Days before today are signed, and today once its double is taken. Below day 1 nothing is signed at all.
        store(cell + "Signed")->setActive(day < today || (day == today && sign.GGstate != 0));
        // Today's cell depends on the double, so it is drawn after the loop.
        if (day == today) continue;
        store(cell + "Zuan")->setActive(true);
        text(cell + "Zuan/Text")->text = fmt::format("第{}天", day);
        store(cell + "Doubble")->setActive(false);
    }
    // With no day signed there is no current cell, and a path for day 0 would be looked up below.
    if (today < 1) return;

    const std::string cell = fmt::format("QianDao/JiangLi/{}/", today);
    const Ref<Object> doubleButton = store(cell + "Doubble");
    if (sign.GGstate != 0) {
        store(cell + "Zuan")->setActive(true);
        text(cell + "Zuan/Text")->text = "已领取";
        doubleButton->setActive(false);
        return;
    }
    store(cell + "Zuan")->setActive(false);
    text(cell + "Doubble/Image/Text")->text = toText(sign.SignJiangLi.at(today - 1));
    doubleButton->setActive(true);
    Event<>& onClick = doubleButton->require<Button>()->onClick;
    // The store is redrawn many times. Without this the listeners would pile up, and one tap would
    // ask for several adverts.
    onClick.removeAllListeners();
    onClick.addListener([this, doubleButton] {
        Func::PlayAnim(doubleButton, pressed);
        xianJinGuangGaoIndex = 0;
        SeeXianJinDoubleGuangGao(keepRemembered);
    });
}

// The array counts from 0, so the number of signed days is itself the index of tomorrow's points:
// after 3 days, index 3 holds day 4. From 6 days on the index stays at 6, which is day 7. Below 1
// the old text is left.
void CashStore::ReturnNextQianDaoReward(int days) {
    if (days < 1) return;
    const auto& points = record()->signInfo.SignJiangLi;
    text("QianDao/WenZi/Text2/Text")->text = toText(points.at(days <= 5 ? days : lastFullDay));
}

void CashStore::ShowXianJinRenWu() {
    for (int k = 1; k <= XianJinaActivity::missionCount; ++k) {
        const std::string row = fmt::format("RenWu/Mask/content/{}/", k);
        text(row + "Zuan/Num")->text = toText(record()->mission(k).zuanNum);
        CheckXianJinRenWuButton(k - 1, store(row + "Button"));
    }
}

// A doubled mission counts as claimed even if its single flag is 0, so the single button gives way
// to the finished mark in both cases.
void CashStore::CheckXianJinRenWuButton(int index, const Ref<Object>& buttons) {
    const XianJinaMission& mission = record()->missionList.at(index);
    buttons->at("doing")->setActive(mission.missionState == 0);
    if (mission.missionState == 0) return;
    const bool doubled = mission.isGGGet != 0;
    buttons->at("Single")->setActive(mission.isGet == 0 && !doubled);
    buttons->at("SingleFinish")->setActive(mission.isGet != 0 || doubled);
    buttons->at("Doubble")->setActive(!doubled);
    buttons->at("DoubbleFinish")->setActive(doubled);
    // Open doubles rise to the top, taken ones sink to the bottom.
    Object& row = *buttons->parent();
    // Rows are moved one after another while missions 1 to 5 are drawn, so of two open ones the
    // later ends on top: with 1 and 2 open, 2 stands above 1. Taken rows go to the end in turn and
    // keep their order.
    row.setSiblingIndex(doubled ? row.parent()->childCount() - 1 : 0);
}

// Mission 3 is itself the watching of an advert, so nothing is remembered and the finished advert
// doubles no claim. Missions 1, 2 and 4 open their target after the store has begun to close.
void CashStore::GoToXianJinRenWu(int type) {
    if (type < 1 || type > XianJinaActivity::missionCount) return;
    Func::PlayAnim(missionButton(type, "doing"), pressed);
    switch (type) {
    case 1:
    case 4:
        return closeInto(openLevel, goDelay);
    case 2:
        return closeInto([] { home().taskPanel().ShowMissiomUI(); }, goDelay);
    case 3:
        CloseXianJinStore();
        return SeeXianJinDoubleGuangGao(rememberNothing);
    default:
        CloseXianJinStore();
        shareGame();
    }
}

void CashStore::GetXianJinRenWuSingle(int type) {
    if (home().isClickLocked()) return;
    // Remembered already at the single claim, because the double button of the result panel later
    // passes only `keepRemembered` and relies on this value.
    xianJinGuangGaoIndex = type;
    if (type >= 1 && type <= XianJinaActivity::missionCount) {
        Func::PlayAnim(missionButton(type, "Single"), pressed);
        Protocal::ActivityJifen(Protocal::Jifenactivityid, "r" + toText(type));
    }
}

// The result panel is hidden first, since its own double button leads here. A mission's button
// passes its number, which replaces the remembered one. `keepRemembered` leaves the index alone
// and plays no button animation.
void CashStore::SeeXianJinDoubleGuangGao(int type) {
    if (store("Finish")->active()) store("Finish")->setActive(false);
    if (type != keepRemembered) {
        xianJinGuangGaoIndex = type;
        if (type != rememberNothing) Func::PlayAnim(missionButton(type, "Doubble"), pressed);
    }
    adverts::show(AdvertType::CashTask);
}

// The doubled code is the single one with a 1 added: mission 3 sends "r3" for the single reward
// and "r31" for the double. The index is cleared whatever the type was, so one advert cannot
// double two claims.
void CashStore::GetXianJinRenWuDouble(int type) {
    if (type == 0)
        Protocal::ActivityJifen(Protocal::Jifenactivityid, "s1");
    else if (type >= 1 && type <= XianJinaActivity::missionCount)
        Protocal::ActivityJifen(Protocal::Jifenactivityid, "r" + toText(type) + "1");
    xianJinGuangGaoIndex = rememberNothing;
}

void CashStore::XianJinTiXian() {
    Func::PlayAnim(store("TiXian/Button"), pressed);
    Protocal::GetLinkCode();
}

void CashStore::CloseXianJinStore() {
    closeInto({}, 0);
}

void CashStore::closeInto(std::function<void()> next, float nextAfter) {
    home().UIClickTime = CameraMovement::clickLockSeconds;
    Func::PlayAnim(store("Close"), pressed);
    // Worked out before `next` is moved away below. An empty `next` gets no time at all, so a
    // plain close schedules nothing.
    const std::optional<float> nextAt = next ? std::optional(nextAfter) : std::nullopt;
    home().TanChuKuangCloseAnim(xianJinStore, true, {.then = std::move(next), .thenAfter = nextAt});
}

bool CashStore::isOpen() const {
    return panels::isOpen(xianJinStore) || redPacket_;
}

// The order goes from front to back: the packet lies over the store, and the result panel lies
// inside it. One press closes one layer.
void CashStore::closeFront() {
    if (redPacket_) return closeRedPacket();
    if (store("Finish")->active()) return CloseXianJinFinishPanel();
    CloseXianJinStore();
}

namespace {

// The index is static and outlives the component, so it is registered for the reset of statics.
const statics::Reset resetCashStore(statics::Order::Features, statics::restore(CashStore::xianJinGuangGaoIndex));

}  // namespace
