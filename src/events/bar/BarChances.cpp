/*
 * Runs the home panels through which a player who is out of bar chances gets another, and the
 * confirmation of one bought. Buying with coins and sharing change no balance here: they send
 * their request through `Protocal`. Leaving a panel leads back to where the chance belongs, the
 * bar or the theme rooms' carousel, and `confirmed_` remembers which for the confirmation. Steps
 * that follow a delay go through `TimeMgr::Wait`, so their callbacks must allow for objects that
 * have gone meanwhile.
 */
#include "events/bar/BarChances.h"

#include "core/DataLoader.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/Func.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "events/bar/JiubaCtrl.h"
#include "events/bar/JiubaMapObj.h"
#include "events/shared/ShareLines.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "levelmap/LevelPopUp.h"
#include "net/Settings.h"
#include "net/protocal/Bar.h"
#include "net/protocal/Pintu.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/RewardedAdverts.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "store/StorePanel.h"

COMPONENT(BarChances) {
    FIELD(incchance);
    // May be absent, so `JinBbiBuyChance` tests it before animating its button.
    OPTIONAL_FIELD(PintuIncChance);
    FIELD(ConfirmChangeUI);
    HANDLER(JiubaIncchanceClose);
    HANDLER(BuyWithCoins);
    HANDLER(WeixinIncChange);
    HANDLER(WeixinFirIncChange);
    HANDLER(WatchAdvert);
    HANDLER(ClosePropUI);
    HANDLER(ConfirmChanceUIClose);
}

namespace {

constexpr float panelDelay = 0.6f, shareReportDelay = 1;
/// The out-of-chances panel around its rows of offers.
constexpr float aboveOffers = 264, belowOffers = 144;

// The first flag is the one on which `share` stops as already shared, so a used share also takes
// the offers off the panel when it next opens.
bool canShareToWeChat() {
    return !Protocal::Isweixinfenxiangjiuba && DataBaseLoad::_baninfo.is_weixin != 0 &&
           DataBaseLoad::is_IosWeixinInstall;
}

// Does nothing while there is no bar controller, so callers need not test for one.
void openBar() {
    if (JiubaCtrl::_jiuba) JiubaCtrl::_jiuba->ShowActivityBar();
}

}  // namespace

void BarChances::JiubaNoChance() {
    JiubaMapObj::JiubaToMap = false;
    CameraMovement::is_jiuba = false;
    home().popUp().PopUpUIClose(LevelPopUp::byCloseButton);
    // The component may be destroyed during the wait. The reference is then empty, and the
    // callback stops before touching any field.
    const Ref<BarChances> self = this;
    TimeMgr::Wait(panelDelay, [self] {
        if (!self) return;
        const Ref<Object> group = self->incchance->at("group");
        panels::open(self->incchance, {.covers = {homeDimmer()}, .plays = false});
        if (!canShareToWeChat()) {
            group->at("WeixinShare")->setActive(false);
            group->at("FirendShare")->setActive(false);
        } else {
            group->at("FirendShare")->setActive(true);
        }
        group->at("GuanggaoBuy")->setActive(DataBaseLoad::IsGuanggaojiuba);
        // Offers that are hidden leave no gap.
        group->require<ColumnLayout>()->arrange();
        // The group's height is read after `arrange`, once the hidden offers are out of the
        // column. A group 300 high makes the panel 264 + 300 + 144 = 708; the width stays as it
        // was.
        self->incchance->setSize({self->incchance->size().x, aboveOffers + group->size().y + belowOffers});
    });
}

void BarChances::WatchAdvert() {
    sounds().Click();
    adverts::GuangGaoReward(GuanggaoRewardType::GuanggaoD1, AdvertType::ActivityChance);
}

void BarChances::JiubaIncchanceClose() {
    sounds().Click();
    Func::PlayAnim(incchance->at("Close"), "Button5-11");
    panels::hide(incchance);
    openBar();
}

// The player's coins are held in `soap`. With 499 the store opens and nothing is sent; with 500
// the request goes out. The coins are not taken off here. A type other than the two does nothing
// once the price is met.
void BarChances::JinBbiBuyChance(int type) {
    if (DataLoader::player.soap < chancePrice) return home().store().ShowStore();
    if (type == barChance) {
        sounds().Click();
        Func::PlayAnim(incchance->at("group/SoapBuy/button"), "Button5-11");
        Protocal::JinbiActivityBar();
    } else if (type == themeRoomChance) {
        sounds().Click();
        if (PintuIncChance) Func::PlayAnim(PintuIncChance->at("group/SoapBuy/button"), "Button5-11");
        Protocal::JinbiActivityPintu();
    }
}

void BarChances::share(int target) {
    const std::optional<ShareLine> line = ShareLines::pickFrom("JiubaShare");
    // Without a line to share, nothing opens and nothing is reported.
    if (!line) return;
    if (Protocal::Isweixinfenxiangjiuba) return logs::info("分享过了");
    const Player& sharer = DataLoader::player;
    VelloqSDkCtrl::ShareWebPage({Settings::shareHost + "/html/share/", "icon", line->title, line->description, target,
                                 sharer.Unlocklevel, sharer.Head, sharer.PlayerName, DataBaseLoad::iClientId});
    // The callback captures nothing, so the report still goes out if this component is gone by
    // then.
    TimeMgr::Wait(shareReportDelay, [] { Protocal::WeiXinActivityBar(); });
}

void BarChances::ConfirmChanceUIOpen(int type) {
    panels::open(ConfirmChangeUI, {.covers = {homeDimmer()}, .plays = false});
    if (type != barChance && type != themeRoomChance) return;
    // Kept for `ConfirmChanceUIClose`, which is given no type of its own.
    confirmed_ = type;
    Event<>& onClick = ConfirmChangeUI->at<Button>("Image")->onClick;
    // The button is reused for both kinds of chance. Without this, listeners would pile up, and a
    // press after a theme room's chance could open the bar as well.
    onClick.removeAllListeners();
    onClick.addListener([this, type] {
        sounds().Click();
        Func::PlayAnim(ConfirmChangeUI->at("Image"), "Button5-11");
        panels::hide(ConfirmChangeUI);
        if (type == barChance)
            openBar();
        else
            inScene<ThemeRoomCarousel>().OpenZhuTiWu(-1);
    });
}

void BarChances::ConfirmChanceUIClose() {
    panels::hide(ConfirmChangeUI);
    // A theme room's play was bought from its carousel, which comes back; the bar has nothing to do with it.
    if (confirmed_ == themeRoomChance) return inScene<ThemeRoomCarousel>().OpenZhuTiWu(0);
    openBar();
}

void BarChances::ClosePropUI() {
    // The controller is tested before its tooltip is read, and the tooltip itself may be missing
    // too.
    if (!JiubaMapObj::isup || !JiubaCtrl::_jiuba) return;
    // Its dim layer goes with it.
    if (const Ref<Object> tooltip = JiubaCtrl::_jiuba->jiubaprop) panels::hide(tooltip);
}
