/*
 * Runs the time-limited bag at home: offering it shows its icon and queues its pop-up, and
 * withdrawing it hides both panel and icon. The bag itself stays in `DataLoader::timelimit`, which
 * the panel, the purchase and the countdown read afresh each time, so they follow a replaced
 * offer.
 */
#include "store/offers/GiftBags.h"

#include "core/DataLoader.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "store/offers/GiftColumn.h"
#include "store/purchase/Purchase.h"
#include "store/rewards/RewardPictures.h"

COMPONENT(GiftBags) {
    HANDLER(TimeLimitOpen);
    HANDLER(TimeLimitClose);
    HANDLER(BuyXianShi);
}

COMPONENT(TimeLimitCountDown) {
    FIELD(timelimitCountTime);
}

namespace {

constexpr const char* iconName = "xianshi";
constexpr int shownToday = 2;

void InsLiBao(Object& LiBao, const StoreCoinCbj& LiBaoInfo) {
    LiBao.at<Text>("JinBi/Text")->text = toText(RewardPictures::fillSlots(*LiBao.at("ZhengPin"), LiBaoInfo.PropData));
}

}  // namespace

void GiftBags::offerTimeLimited() {
    inScene<GiftColumn>().setShown(iconName, true);
    home().dailyQueue().tanchuxianshi = true;
}

void GiftBags::withdrawTimeLimited() {
    hideAtOnce();
    inScene<GiftColumn>().setShown(iconName, false);
}

void GiftBags::TimeLimitOpen() {
    const Offer bag = DataLoader::timelimit;
    // The bag is tested first, so a missing offer never opens an empty panel.
    if (!bag || !openPanel()) return;
    InsLiBao(object(), *bag);
    at<Text>("Button/YuanJia")->text = "¥" + bag->listPriceText();
    at<Text>("Button/XianJia")->text = "¥" + bag->priceText();
    // Saved only after the panel has opened; a refused opening leaves the stored value alone.
    prefs::setInt(SaveKeys::TIMELIMITBAGTANCHU, shownToday);
}

void GiftBags::TimeLimitClose() {
    // Takes the bag out of the daily queue, so the queue doesn't go on waiting to show it.
    home().dailyQueue().tanchuxianshi = false;
    closePanel();
}

void GiftBags::BuyXianShi() {
    Purchase::BuySoap(DataLoader::timelimit);
}

void TimeLimitCountDown::onUpdate() {
    // A missing bag counts as no time left, and so hides the countdown just as an expired one
    // does.
    const TimeSpan left = DataLoader::timelimit ? DataLoader::timelimit->EndTime - wallclock::now() : TimeSpan();
    if (left <= TimeSpan()) return object().setActive(false);
    // Hours are the total and don't wrap at a day: 26 hours, 5 minutes and 9 seconds read
    // "26:05:09".
    timelimitCountTime->text =
        fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.totalHours()), left.minutes(), left.seconds());
}
