/*
 * Binds a phone number to the account in two steps: a code is requested for the number, then the
 * typed code is checked against that number. Once a code is sent, a countdown that runs with the
 * frames blocks further requests and shows the seconds left on the button. A successful binding
 * closes the panel and opens the exchange cards; the failures show a notice and leave the panel
 * open.
 */
#include "social/account/PhoneBinding.h"

#include "core/screen/PanelMotion.h"
#include "core/settings/SetGame.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/PhoneAccount.h"
#include "platform/adverts/MiliSdkUtil.h"
#include "store/offers/ExchangeCards.h"

COMPONENT(PhoneBinding) {
    FIELD(phone);
    FIELD(authCode);
    HANDLER(OpenBindingPhone);
    HANDLER(CloseBindingPhone);
    HANDLER(GetAuthCode);
    HANDLER(SendAuthCode);
}

namespace {

constexpr float noticeSeconds = 2;
constexpr int phoneCharacters = 11;
constexpr const char* codeButton = "Back/Button";

}  // namespace

void PhoneBinding::onCreate() {
    live = this;
}

void PhoneBinding::onDestroy() {
    // Cleared only if it still points here, so that a newer panel which has registered itself
    // meanwhile stays reachable.
    if (live == this) live = {};
}

void PhoneBinding::onUpdate() {
    GetAuthCodeCD60();
}

void PhoneBinding::OpenBindingPhone() {
    // The settings close as with their own close button, under the backdrop that this panel holds from now on.
    panels::open(Ref(&object()), {.covers = {homeDimmer()}, .plays = false});
    inScene<SetGame>().Closetcdk();
    MiliSdkUtil::CreateAd("guanbi1");
}

void PhoneBinding::CloseBindingPhone() {
    panels::hide(Ref(&object()));
}

void PhoneBinding::GetAuthCode() {
    if (issend) return;
    // Any eleven characters are sent; the account service judges them.
    if (utf16Length(phone->text) != phoneCharacters) return PhoneError();
    // Kept apart from the field: SendAuthCode checks the code against the number it was requested
    // for, even if the field has been edited since.
    phonenum = phone->text;
    Protocal::SendPhoneNum(phonenum);
}

void PhoneBinding::SendAuthCode() {
    // An empty code is not sent, nor a second one while a check is under way.
    if (authCode->text.empty() || checking) return;
    checking = true;
    Protocal::CheckVcode(phonenum, authCode->text);
}

void PhoneBinding::PhoneError() {
    home().notices().showTip("请输入正确的手机号", noticeSeconds);
    phone->text.clear();
}

void PhoneBinding::authCodeError() {
    settled();
    authCode->text.clear();
    home().notices().showTip("验证码错误", noticeSeconds);
}

void PhoneBinding::PhoneHasUse() {
    settled();
    phone->text.clear();
    // The phone field's sibling "Text (3)", where there is one, is an input field too and is
    // emptied with it.
    if (const Ref<Object> twin = phone->object().parent()->find("Text (3)")) twin->require<InputField>()->text.clear();
    home().notices().showTip("该手机号已经绑定别的账号", noticeSeconds);
}

void PhoneBinding::lost() {
    settled();
    home().notices().Nolianwang();
}

void PhoneBinding::codeSent() {
    // The block starts here and not in GetAuthCode, so a number that got no code can be corrected
    // and sent without waiting.
    issend = true;
    authcodetime = resendSeconds;
    sentAt = frame::time();
}

void PhoneBinding::bound() {
    settled();
    CloseBindingPhone();
    inScene<ExchangeCards>().DuiHuanCardOpen();
}

void PhoneBinding::GetAuthCodeCD60() {
    if (!issend) return;
    // Worked out from the start time instead of summed up frame by frame, so slow frames do not
    // stretch the wait. The seconds shown are cut to whole ones: 0.7 left reads as 0.
    authcodetime = resendSeconds - static_cast<float>(frame::time() - sentAt);
    if (authcodetime > 0) return showCountdown(toText(static_cast<int>(authcodetime)) + "秒");
    showCountdown("获取验证码");
    issend = false;
}

void PhoneBinding::showCountdown(const std::string& text) {
    const Ref<Object> button = at(codeButton);
    // The button's first two children both carry the caption and must show the same text.
    for (int label = 0; label < 2; ++label) button->child(label)->require<Text>()->text = text;
}

bool PhoneBinding::isOpen() const {
    return panels::isOpen(Ref(&object()));
}
