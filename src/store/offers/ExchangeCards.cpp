/*
 * Shows how many month and week cards the player has and exchanges rights for codes.
 * `GetShiPingQuanYiKey` records a right and, on success, raises a flag that `openIfDue` picks up
 * in a later frame. Opening the panel requests the current state, and the reply fills it through
 * `showDuiHuanCard`. A successful exchange requests that state again, so the buttons follow the
 * server's answer and are not changed locally.
 */
#include "store/offers/ExchangeCards.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "social/account/PhoneBinding.h"
#include "store/offers/MonthCard.h"

COMPONENT(ExchangeCards) {
    HANDLER(DuiHuanCardOpen);
    HANDLER(DuiHuanCardClose);
    HANDLER(DuiHuanCardMonthQianWang);
    HANDLER(DuiHuanCardWeekQianWang);
    HANDLER(DuiHuanCardHelp);
}

namespace {

constexpr float nearlyUnlocked = 0.2f, exchangeLockSeconds = 0.6f, tipSeconds = 1.5f;

const char* halfOf(ExchangeCard type) {
    return type == ExchangeCard::Month ? "Image/30" : "Image/7";
}

// Old listeners go first because each reply sets the buttons up again; otherwise one tap would act
// several times.
void showButton(Object& button, std::function<void()> action) {
    button.setActive(true);
    button.require<Button>()->onClick.removeAllListeners();
    button.require<Button>()->onClick.addListener(std::move(action));
}

}  // namespace

void ExchangeCards::openIfDue() {
    // A month right waits until the reward display is gone and the click lock has at most 0.2
    // seconds left.
    if (Is_VipManthCardGet && !home().getProp->active() && home().UIClickTime <= nearlyUnlocked) {
        // One opening serves both kinds, so both flags are cleared. That also keeps the block
        // below from opening the panel a second time in this call.
        Is_VipManthCardGet = Is_VipWeekCardGet = false;
        home().UIClickTime = 0;
        DuiHuanCardOpen();
    }
    // A week right alone waits until the activity centre is open, then closes it and takes its
    // place.
    if (Is_VipWeekCardGet && home().centre().isOpen()) {
        home().centre().HuoDongClose();
        Is_VipManthCardGet = Is_VipWeekCardGet = false;
        home().UIClickTime = 0;
        DuiHuanCardOpen();
    }
}

void ExchangeCards::DuiHuanCardOpen() {
    // The request goes out only if the panel really opened.
    if (openPanel()) Protocal::GetShiPingQuanYi();
}

void ExchangeCards::DuiHuanCardClose() {
    closePanel();
}

void ExchangeCards::DuiHuanCardMonthQianWang() {
    hideAtOnce();
    home().monthCard().openNow();
}

void ExchangeCards::DuiHuanCardWeekQianWang() {
    hideAtOnce();
    home().centre().HuoDongOpen(nullptr, 0);
}

void ExchangeCards::DuiHuanCardHelp() {
    // The week campaign comes first; the month's text is shown only if the week's is absent or
    // empty. With neither, the tap does nothing.
    for (const auto& campaign : {DataBaseLoad::ActWeekCard, DataBaseLoad::ActMonthCard})
        if (campaign && !campaign->Content.empty()) return showHelp(campaign->Content);
}

void ExchangeCards::DuiHuanCardDuiHuan(ExchangeCard duiHuanCardState) {
    if (home().isClickLocked()) return;
    home().UIClickTime = exchangeLockSeconds;
    // A code is requested only for an account with a phone number. Without one, this panel makes
    // way for the binding panel, and the player has to tap again afterwards.
    if (!DataBaseLoad::UserPhone.empty()) return Protocal::GetShiPingQuanYiDuihuan(duiHuanCardState);
    hideAtOnce();
    inScene<PhoneBinding>().OpenBindingPhone();
}

void ExchangeCards::showDuiHuanCard(int monthNum, int weekNum, const List<DuiHuanReward>& userKey) {
    object().at(halfOf(ExchangeCard::Month))->at<Text>("Count")->text = toText(monthNum);
    object().at(halfOf(ExchangeCard::Week))->at<Text>("Count")->text = toText(weekNum);
    // Other kinds must be dropped here, since `halfOf` would send anything that isn't `Month` to
    // the week half.
    for (const DuiHuanReward& right : userKey)
        if (right.DuiHuanCardType == ExchangeCard::Month || right.DuiHuanCardType == ExchangeCard::Week)
            showRight(right);
}

void ExchangeCards::showRight(const DuiHuanReward& right) {
    // An unknown state leaves the half as it was; past this line all three buttons are hidden and
    // just one is shown again.
    if (right.isDuiHuan != 0 && right.isDuiHuan != 1) return;
    Object& half = *object().at(halfOf(right.DuiHuanCardType));
    for (const char* button : {"QianWang", "DuiHuan", "FuZhi"}) half.at(button)->setActive(false);
    if (right.isDuiHuan == 0)
        return showButton(*half.at("DuiHuan"), [this, type = right.DuiHuanCardType] { DuiHuanCardDuiHuan(type); });
    // The code is copied into the callback because `right` belongs to the reply's list, which is
    // gone by the time of a tap.
    showButton(*half.at("FuZhi"), [code = right.DuiHuanCardKey] { VelloqSDkCtrl::CopyText(code); });
    half.at("Image")->setActive(true);
    half.at<Text>("Image/Text")->text = outsideText(right.DuiHuanCardKey);
}

namespace Protocal {

void GetShiPingQuanYiKey(ExchangeCard type) {
    const auto& campaign = type == ExchangeCard::Month ? DataBaseLoad::ActMonthCard : DataBaseLoad::ActWeekCard;
    // Without a campaign the form still carries an end time, that of a default `DateTime`.
    const http::Form form = {{"Token", token()},
                             {"Type", static_cast<int>(type)},
                             {"ChannelType", ChannelType},
                             {"Endtime", (campaign ? campaign->Effective_end_time : DateTime()).toText()}};
    request(URL_SHIPINGQUANYIKEY, form, [](const Json& kv) {
        // The player may have left the home scene before the reply came, and the panel exists only
        // there.
        if (GetErrorCode(kv) != eErrorCode::eSuccess || !CameraMovement::mcamera) return;
        // The kind is taken from the reply, not from the request. Text that isn't a number becomes
        // 0, which raises neither flag.
        const auto recorded = ExchangeCard(tryParseInt(GetString("Type", kv)).value_or(0));
        if (recorded == ExchangeCard::Month) inScene<ExchangeCards>().Is_VipManthCardGet = true;
        if (recorded == ExchangeCard::Week) inScene<ExchangeCards>().Is_VipWeekCardGet = true;
    });
}

void GetShiPingQuanYi() {
    request(URL_SHIPINGQUANYI, {{"Token", token()}, {"ChannelType", ChannelType}}, [](const Json& kv) {
        if (GetErrorCode(kv) != eErrorCode::eSuccess || !CameraMovement::mcamera) return;
        int monthNum = 0, weekNum = 0;
        for (const Json& card : kv["VIPData"].items()) {
            // Each comparison adds 0 or 1: cards of types 1, 1 and 2 give a `monthNum` of 2 and a
            // `weekNum` of 1.
            monthNum += ExchangeCard(GetInt("type", card)) == ExchangeCard::Month;
            weekNum += ExchangeCard(GetInt("type", card)) == ExchangeCard::Week;
        }
        List<DuiHuanReward> rights;
        for (const Json& right : kv["UserData"].items())
            rights.add(
                {GetInt("is_duihuan", right), ExchangeCard(GetInt("keytype", right)), GetString("vipcdkey", right)});
        inScene<ExchangeCards>().showDuiHuanCard(monthNum, weekNum, rights);
    });
}

void GetShiPingQuanYiDuihuan(ExchangeCard type) {
    request(URL_SHIPINGQUANYIDUIHUAN, {{"Token", token()}, {"Type", static_cast<int>(type)}}, [](const Json& kv) {
        // Fetching everything again brings the new code and turns the exchange button into the
        // copy button. Every other result code shows the same tip.
        if (GetErrorCode(kv) == eErrorCode::eSuccess) return GetShiPingQuanYi();
        if (CameraMovement::mcamera) home().notices().showTip("兑换码已领完", tipSeconds);
    });
}

}  // namespace Protocal
