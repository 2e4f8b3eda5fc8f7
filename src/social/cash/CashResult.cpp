// The result panel of a claim, and the red packet of the home scene.
#include "core/screen/PanelMotion.h"
#include "core/timers/Func.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "platform/DataBaseLoad.h"
#include "social/cash/CashRecords.h"
#include "social/cash/CashStore.h"
#include "social/cash/MoneyText.h"
#include "social/cash/RedPacket.h"

namespace {

constexpr int countSteps = 10;
constexpr float stepSeconds = 0.1f, moneySeconds = 0.95f, panelSeconds = 1;
constexpr const char* pressed = "Button5-11";

}  // namespace

void CashStore::OpenXianJinFinishPanel(int type, int ZuanNum) {
    if (type < signInReward || type > missionDoubled) return;
    store("TiXian/Yuan")->setActive(false);
    const int shown = tryParseInt(text("TiXian/Zuan/Text")->text).value_or(0);
    // The sign-in's reply has drawn the new balance already; the others count up from the old one.
    countUp(type == signInReward ? shown - ZuanNum : shown, ZuanNum / countSteps, countSteps);

    TimeMgr::Wait(moneySeconds, [this] {
        if (!xianJinStore) return;
        const int balance = tryParseInt(text("TiXian/Zuan/Text")->text).value_or(0);
        text("TiXian/Yuan/num")->text = moneyText(balance, true);
        store("TiXian/Yuan")->setActive(true);
    });
    TimeMgr::Wait(panelSeconds, [this, type, ZuanNum] {
        if (!xianJinStore) return;
        ReSetXianJinFinishPanel();
        const bool signIn = type == signInReward || type == signInDoubled;
        const bool single = type == signInReward || type == missionReward;
        store(signIn ? "Finish/Name/Sign" : "Finish/Name/Mission")->setActive(true);
        if (signIn && DataBaseLoad::_xianJinaActivity)
            text("Finish/Name/Sign/Text/Text")->text = toText(DataBaseLoad::_xianJinaActivity->signInfo.days);
        store(single ? "Finish/WenZi/Single" : "Finish/WenZi/Doubble")->setActive(true);
        const Ref<Object> button = store(single ? "Finish/Button/Doubble" : "Finish/Button/OK");
        button->setActive(true);
        if (single) {
            Event<>& onClick = button->require<Button>()->onClick;
            onClick.removeAllListeners();
            // The sign-in's double is remembered here; a mission's was remembered by its single claim.
            onClick.addListener([this, type] {
                if (type == signInReward) xianJinGuangGaoIndex = 0;
                SeeXianJinDoubleGuangGao(keepRemembered);
            });
        }
        text("Finish/Zuan/Text")->text = toText(ZuanNum);
        // Its own dimmer comes with it; its card pops in by itself.
        panels::open(store("Finish"), {.plays = false});
    });
}

/// One step now and then one every tenth of a second. A second claim meanwhile runs a second count on the same texts.
void CashStore::countUp(int from, int step, int steps) {
    for (int i = 0; i < steps; ++i) {
        TimeMgr::Wait(static_cast<float>(i) * stepSeconds, [this, value = from + step * (i + 1)] {
            if (xianJinStore) text("TiXian/Zuan/Text")->text = toText(value);
        });
    }
}

void CashStore::ReSetXianJinFinishPanel() {
    for (const char* child : {"Finish/Name/Sign", "Finish/WenZi/Single", "Finish/Button/Doubble", "Finish/Name/Mission",
                              "Finish/WenZi/Doubble", "Finish/Button/OK"})
        store(child)->setActive(false);
}

void CashStore::CloseXianJinFinishPanel() {
    Func::PlayAnim(store("Finish/Close"), pressed);
    hideFinishPanel();
}

void CashStore::OKXianJinFinishPanel() {
    Func::PlayAnim(store("Finish/Button/OK"), pressed);
    hideFinishPanel();
}

/// The counted balance gives way to the server's.
void CashStore::hideFinishPanel() {
    panels::hide(store("Finish"));
    if (!DataBaseLoad::_xianJinaActivity) return;
    ShowXianJinTiXian();
    ShowXianJinQianDao();
    ShowXianJinRenWu();
}

bool CashStore::OpenXianJinHongBao() {
    if (home().isClickLocked()) return false;
    home().UIClickTime = CameraMovement::clickLockSeconds;
    const Ref<RedPacket> packet = RedPacket::show(HongBaoFather);
    redPacket_ = packet->object();
    packet->backdropCloses = true;
    packet->onTaken = [this] { closeRedPacket(); };
    home().TanChuKuangOpenAnim(redPacket_, {.covers = {homeDimmer()}});
    return true;
}

void CashStore::closeRedPacket() {
    const Ref<Object> packet = std::exchange(redPacket_, {});
    if (!packet) return;
    home().UIClickTime = CameraMovement::clickLockSeconds;
    home().TanChuKuangCloseAnim(packet, true, {.afterClose = [packet] { destroy(packet); }});
}
