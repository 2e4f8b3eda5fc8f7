// Activity type 11: the code giveaway. Each account gets one code of each giveaway, which stays on the device for good.
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/pages/SmallPages.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/activity/ActivityKind.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"

namespace {

constexpr Vec2 copyButtonPos{200, -362};

/// A code request is on its way.
bool codeGiftAsking = false;

void dispatch(const ActivityObj& act, bool tanjiemian) {
    if (tanjiemian && CameraMovement::mcamera) inScene<SmallPages>().CodeGift(act.id);
}

const ActivityKind codeGift{11, dispatch};

void setCaption(Object& button, const std::string& caption) {
    button.at<Text>("Text")->text = caption;
    button.at<Text>("Text_back")->text = caption;
}

/// A code is asked for under a claim name, which stays until the code is stored: a code whose answer was lost is
/// handed out again, and one lost with its install comes to the next.
void keepCodeLate(const std::string& what, const Json& answer);
const Protocal::ClaimKind codeGifts{"code giveaway", keepCodeLate};
std::string codeGiftClaim(int id) {
    return codeGifts.text(id);
}

/// Stores the code that a yes hands out, for the activity it names or else `asked`, and shows it on that activity's
/// page if it is open. A yes without one keeps nothing, so that the page goes on offering to ask.
void keepCode(const Json& kv, int asked) {
    const std::string code = Protocal::GetString("Data", kv);
    if (code.empty()) return logs::warn("the code giveaway {}'s answer names no code in \"Data\"", asked);
    const auto id = tryParseInt(Protocal::GetString("Activityid", kv));
    if (!id) logs::warn("the code giveaway's \"Activityid\" is no number; the code is kept under {}", asked);
    const int activity = id.value_or(asked);
    prefs::setString(Protocal::codeGiftKey(activity), code);
    if (CameraMovement::mcamera && inScene<SmallPages>().shownCodeGift() == activity)
        inScene<SmallPages>().CodeGift(activity);
}

void OnGetCodeGift(const Json& kv, int asked) {
    codeGiftAsking = false;
    if (kv.isNull()) return logs::warn("the code giveaway {} got no reply", asked);
    if (Protocal::settlesClaim(kv)) Protocal::closeClaim(codeGiftClaim(asked));
    if (!Protocal::succeeded(kv)) {
        if (CameraMovement::mcamera) inScene<SmallPages>().CodeGiftEnd();
        return;
    }
    keepCode(kv, asked);
}

void keepCodeLate(const std::string& what, const Json& answer) {
    const auto asked = tryParseInt(codeGifts.tail(what));
    if (!asked) return logs::warn("the kept claim \"{}\" names no activity", what);
    keepCode(answer, *asked);
}

}  // namespace

void SmallPages::CodeGift(int id) {
    const int at = DataBaseLoad::ActivityList.indexIf([id](const ActivityObj& act) { return act.id == id; });
    const ActivityObj entry = at >= 0 ? DataBaseLoad::ActivityList[at] : ActivityObj();
    const Ref<Object> area = home().centre().huodongui;
    destroyChildren(area);
    const Ref<Object> page = CameraMovement::LoadPrefabFromResource("huodonguiprefab10", area);
    page->setActive(true);
    codePage_ = page;
    codePageId_ = entry.id;

    page->require<Image>()->sprite = Sprite::load("XuanZhe/codegift");
    page->at<Image>("Button")->sprite = Sprite::load("MainSceneTop/Group 29");
    page->at<Image>("Help")->sprite = Sprite::load("MainSceneTop/Layer 1775");
    Event<>& onHelp = page->at<Button>("Help")->onClick;
    onHelp.removeAllListeners();
    onHelp.addListener([content = entry.Content] { home().centre().huodonghelpopen(content); });

    Object& button = *page->at("Button");
    Event<>& onClick = button.require<Button>()->onClick;
    onClick.removeAllListeners();
    const std::string code = prefs::getString(Protocal::codeGiftKey(entry.id));
    if (code.empty()) {
        setCaption(button, "领  取");
        onClick.addListener([id = entry.id] {
            if (UnlockLevels::hasPassed(UnlockLevels::codegiftlevel)) return Protocal::GetCodeGift(id);
            home().notices().showTip(fmt::format("通过{}关的玩家才可领取呦！", UnlockLevels::codegiftlevel));
        });
        return;
    }
    button.setLocalPosition(copyButtonPos);
    page->at("InputField")->setActive(true);
    page->at<InputField>("InputField")->text = outsideText(code);
    setCaption(button, "复  制");
    onClick.addListener([code] { VelloqSDkCtrl::CopyText(code); });
}

void SmallPages::CodeGiftEnd() {
    home().notices().showTip("库存已经被抢完了呦！");
}

namespace Protocal {

std::string codeGiftKey(int id) {
    return "CODEGIFT" + toText(id);
}

void GetCodeGift(int id) {
    if (std::exchange(codeGiftAsking, true)) return;
    claim(URL_CODEGIFT, {{"Token", token()}, {"Activityid", id}, {"claim", claimName(codeGiftClaim(id))}},
          [id](const Json& kv) { OnGetCodeGift(kv, id); });
}

}  // namespace Protocal

namespace {

const statics::Reset resetCodeGiftPageState(statics::Order::Features, statics::restore(codeGiftAsking));

}  // namespace
