/*
 * Runs the dialog in which the player types a gift code. It opens once the settings panel has
 * closed towards it, sends the typed text, and a static flag turns further taps away while a code
 * is under way. A success closes the dialog, and a refusal is put into words in the tip line. The
 * connecting notice and the passing notice share one object, so a counter tells a late timer
 * whether the notice it was started for is still the current one.
 */
#include "social/account/RedeemCode.h"

#include "core/screen/PanelMotion.h"
#include "core/settings/SetGame.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/HomeNotices.h"
#include "net/SaveNotices.h"
#include "net/protocal/GiftCodes.h"
#include "net/protocal/Protocal.h"

COMPONENT(RedeemCode) {
    FIELD(tip);
    FIELD(inputfield);
    FIELD(connectObj);
    HANDLER(InputCDKOpen);
    HANDLER(ConfirmInputCDK);
    HANDLER(InputCDKClose);
}

namespace {

constexpr float settingsCloseSeconds = 0.75f, noticeSeconds = 0.5f;

/// The tip for a refusal, whose "Error" is a text; any other text is shown as the server wrote it, markup as letters,
/// and no text as none.
std::string refusalText(const Json& kv) {
    const std::string why = Protocal::GetString("Error", kv);
    if (why == "1") return "该礼包码无效";
    if (why == "2") return "该礼包已领取";
    if (why == "3") return "该礼包码已被使用";
    return outsideText(why);
}

}  // namespace

void RedeemCode::onCreate() {
    live = this;
}

// A newer dialog may have registered itself already, so only its own entry is cleared.
void RedeemCode::onDestroy() {
    if (live == this) live = {};
}

void RedeemCode::InputCDKOpen() {
    tip->text = "激活码兑换:";
    inScene<SetGame>().closeTowards(
        [self = Ref(this)] {
            if (self) panels::open(self->object(), {.covers = {homeDimmer()}, .plays = false});
        },
        settingsCloseSeconds);
}

// The pending code is checked first, so a second tap sends nothing. An offline or empty attempt
// returns before the flag is raised and leaves the next tap free.
void RedeemCode::ConfirmInputCDK() {
    if (cdkclick) {
        tip->text = "请耐心等待";
        return;
    }
    if (!CameraMovement::CheckNetwork()) return home().notices().Nolianwang();
    if (inputfield->text.empty()) {
        tip->text = "您输入为空";
        return;
    }
    cdkclick = true;
    Protocal::GetInputCDK(inputfield->text);
}

void RedeemCode::InputCDKClose() {
    panels::hide(Ref(&object()));
}

void RedeemCode::answered(const Json& kv, bool redeemed) {
    connecting(false);
    if (redeemed)
        InputCDKClose();
    else
        tip->text = refusalText(kv);
    inputfield->text.clear();
}

// Unlike a reply, a failure keeps the typed code in the field, so it need not be typed again.
void RedeemCode::failed() {
    connecting(false);
    saveNotices::noAnswer();
}

void RedeemCode::connecting(bool shown) {
    // Counting here too stops the timer of an earlier passing notice from hiding this one.
    ++notices_;
    connectObj->setActive(shown);
    if (shown) connectObj->at<Text>("Image/Text")->text = "正在连接…";
}

void RedeemCode::connectTishiOpen(const std::string& str) {
    connectObj->setActive(true);
    connectObj->at<Text>("Image/Text")->text = str;
    const int notice = ++notices_;
    TimeMgr::Wait(noticeSeconds, [self = Ref(this), notice] {
        if (self && self->notices_ == notice) self->connectObj->setActive(false);
    });
}

void RedeemCode::connectTishiClose() {
    if (connectObj) connectObj->setActive(false);
}

namespace {

const statics::Reset resetRedeemCode(statics::Order::Features, statics::restore(RedeemCode::cdkclick));

}  // namespace

bool RedeemCode::isOpen() const {
    return panels::isOpen(Ref(&object()));
}
