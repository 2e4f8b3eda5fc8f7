/*
 * Runs a sale from the tap on a piece to the end of its delivery. offer() fills and opens the
 * panel, then buy() or cancel() takes the answer; a paid purchase goes on to deliver(), which
 * awaits the furniture show. isAsking_ lets just one button press count, and is_buyfurniture keeps
 * further offers out until the panel has closed or the delivery is over.
 */
#include "story/house/FurnitureShop.h"

#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "daily/comeback/ComebackPanel.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/HomeNotices.h"
#include "platform/analytics/TaikingDataCtrl.h"
#include "store/StorePanel.h"
#include "story/StoryRows.h"
#include "story/effects/FurnitureShow.h"
#include "story/effects/TaskEffects.h"
#include "story/house/HouseFurniture.h"

COMPONENT(FurnitureShop) {
    FIELD(BuyFurnitureUI);
    FIELD(Jiaju);
    FIELD(goumai);
    HANDLER(buy);
    HANDLER(cancel);
}

namespace {

constexpr float standHeight = -282;
constexpr Color tooDear = Color::hex(0xffb0a0);
/// The panel's way out when it is declined, and when it gives way to the delivery.
constexpr float closeSeconds = 0.25f, deliverySeconds = 0.2f;
/// A player short of coins is taken to the store this long after the shop starts to close.
constexpr float storeAfter = 0.3f;

/// The room-skin guide, which ends with a purchase: its level, its number and its steps.
constexpr int skinGuideLevel = 31, skinGuide = 6, pointing = 2, bought = 3;

bool skinGuideIsPointing() {
    return DataLoader::player.Unlocklevel == skinGuideLevel && story::guideStep(skinGuide) == pointing;
}

bool costsStars(const Furniture& row) {
    return row.costtype == Furniture::costsStars;
}

// Returns a reference into the player's record, so buy() can subtract from it directly.
int& purseFor(const Furniture& row) {
    return costsStars(row) ? DataLoader::player.star : DataLoader::player.soap;
}

}  // namespace

void FurnitureShop::offer(int furnitureId) {
    const Furniture& row = story::furniture(furnitureId);
    const bool hasPrice = costsStars(row) || row.costtype == Furniture::costsCoins;
    if (!hasPrice || is_buyfurniture || DataLoader::player.FurnitureGet.contains(furnitureId)) return;
    id = furnitureId;
    is_buyfurniture = isAsking_ = true;
    if (skinGuideIsPointing()) MapGuideCtrl::_guide->DestroyAllList();

    destroyChildren(Jiaju);
    HouseFurniture& house = home().furniture();
    // The copy is made from the piece standing in the house, so the piece's skin must be shown
    // when offer() is called.
    const Ref<Object> preview = house.displayCopy(house.piece(id), Jiaju);
    // displayCopy has given the parts their house pictures; the panel replaces them with those
    // from "Jiaju/".
    for (const Ref<Object>& part : preview->children())
        part->require<Image>()->sprite = Sprite::load("Jiaju/" + part->name + "1");
    HouseFurniture::fitIntoFrame(preview, standHeight);
    goumai->at<Image>("Row/Icon")->sprite = Sprite::load(costsStars(row) ? "kit/star" : "kit/coin");
    const Ref<Text> price = goumai->at<Text>("Row/Cost");
    price->text = toText(row.costnum);
    // A price beyond the player's means is only tinted. The button still works, and buy() then
    // leads to refuse().
    price->color = purseFor(row) < row.costnum ? tooDear : Color{};
    panels::open(BuyFurnitureUI, {.plays = false});
}

void FurnitureShop::cancel() {
    // The exchange clears the flag and tells whether it was set, so a second tap while the panel
    // closes does nothing.
    if (std::exchange(isAsking_, false)) close();
}

void FurnitureShop::close(std::function<void()> then, std::optional<float> thenAfter) {
    panels::close(BuyFurnitureUI, {.seconds = closeSeconds,
                                   .afterClose =
                                       [self = Ref(this)] {
                                           // The flag falls only once the panel is gone, so no new
                                           // offer can fill it during the close. The reference is
                                           // checked because the shop may no longer exist by then.
                                           if (self) self->is_buyfurniture = false;
                                       },
                                   .then = std::move(then),
                                   .thenAfter = thenAfter});
}

void FurnitureShop::buy() {
    if (!std::exchange(isAsking_, false)) return;
    const Furniture& row = story::furniture(id);
    if (purseFor(row) < row.costnum) return refuse();

    // Payment, ownership and the save all come before the delivery starts, so an interrupted show
    // cannot cost the player the piece.
    purseFor(row) -= row.costnum;
    if (costsStars(row))
        TaikingDataCtrl::StarCost("购买主题房间家具");
    else
        ComebackPanel::ChangeReturnMissionState(4, row.costnum);
    DataLoader::player.FurnitureGet.add(id);
    story::saveEverywhere();
    home().showCounts();
    sounds().BuyProp01();
    start(deliver());
}

void FurnitureShop::refuse() {
    logs::info("货币不够");
    // The store opens 0.3 s after the close begins, just later than the 0.25 s the close takes.
    // For stars the notice opens at once.
    if (!costsStars(story::furniture(id))) return close([] { home().store().GotoShop(); }, storeAfter);
    close();
    home().notices().BuyFurnitureLackOfStarOpen();
}

Routine FurnitureShop::deliver() {
    delivering_ = true;
    // No afterClose here: is_buyfurniture must stay set through the whole delivery and is cleared
    // at the end of this routine.
    panels::close(BuyFurnitureUI, {.seconds = deliverySeconds});
    co_await waitSeconds(deliverySeconds);
    home().Top->setActive(false);
    // The roomid of a furniture row is the id of a skin; the skin's roonid gives the actual room.
    home().taskEffects().FastMail(story::skin(story::furniture(id).roomid).roonid);
    // The show starts 2.25 s after the van is called, while driveVan still waits until 2.8 s to
    // turn the view to the room.
    co_await waitSeconds(2.25f);
    co_await home().furnitureShow().JiajuGoumaiJiesuo(id);
    // Only a guide that waits at its pointing step is moved on; any other purchase leaves the
    // guide alone.
    if (skinGuideIsPointing()) {
        story::setGuideStep(skinGuide, bought);
        MapGuideCtrl::_guide->is_roomskin = true;
        MapGuideCtrl::_guide->setEnabled(true);
    }
    is_buyfurniture = delivering_ = false;
}
