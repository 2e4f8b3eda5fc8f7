/*
 * Draws the festival's page in the activity centre and its pop-up track of plates. The page's
 * button closes the centre and, after a short wait, brings the pop-up, while GourmetFestivalTanChu
 * draws the track, claims for passed plates and tells whether it opened by itself. Both work from
 * DataBaseLoad, which this code only reads: _Heartbeatinfo holds the level, the steps and the paid
 * plates, and _Heartbeatward the stage rewards that the previews list.
 */
#include "events/festival/GourmetFestival.h"

#include <algorithm>

#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/RewardStrip.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Festival.h"
#include "platform/DataBaseLoad.h"
#include "store/rewards/RewardPictures.h"
#include "store/rewards/Rewards.h"

COMPONENT(GourmetFestival) {
    FIELD(GourmetFestivalTanChuUI);
    FIELD(GuangquanPos);
    FIELD(JiangliPos);
    FIELD(JiangliFestivalLeft);
    FIELD(JiangliFestivalRight);
    FIELD(PauseUIFestivalJiangli);
    FIELD(Catepropprefab);
    HANDLER(GourmetFestivalTanChuClose);
}

namespace {

constexpr Vec2 pagePosition{0, -166};
constexpr float popUpDelay = 0.5f;
/// Plates from this one on preview nothing: their stages have no reward of their own on the page.
constexpr int firstPlateWithoutPreview = 8;
constexpr float previewLine = 80, previewPadding = 20;
/// A preview line shows the bare count; coins, the six boosters and energy have their picture, the rest the line's.
constexpr PropId lastPictured = PropId::Energy;
/// The bubble's edge around its list.
constexpr float previewFrame = 40;

bool isOpen() {
    return UnlockLevels::hasPassed(GourmetFestival::gate) && DataBaseLoad::_Heartbeatinfo.Open;
}

/// The reward that plate `i` (from 0) previews.
std::string previewOf(int plate) {
    // Plates count from 0 and stages from 1, so plate 0 previews stage 1 and plate 7 stage 8.
    // Plate 8, or a reward table that has not come yet, gives an empty text.
    if (plate >= firstPlateWithoutPreview || !DataBaseLoad::_Heartbeatward) return "";
    return *DataBaseLoad::_Heartbeatward->stage(plate + 1);
}

}  // namespace

// Empty while there is no home camera, so a caller has to test the result before using it.
Ref<GourmetFestival> GourmetFestival::current() {
    if (!CameraMovement::mcamera) return {};
    return findInScene<GourmetFestival>();
}

void GourmetFestival::GourmetFestivalOpen(const ActivityObj& cate) {
    ActivityCentre& centre = inScene<ActivityCentre>();
    destroyChildren(centre.huodongui);
    huodonguiprefab08 = CameraMovement::LoadPrefabFromResource("huodonguiprefab08", centre.huodongui);
    huodonguiprefab08->setLocalPosition(pagePosition);
    huodonguiprefab08->setActive(true);
    if (!cate.Description.empty()) huodonguiprefab08->at<Text>("Zhu")->text = outsideText(cate.Description);
    rebind(huodonguiprefab08->at("wenhao"),
           [content = cate.Content] { inScene<ActivityCentre>().huodonghelpopen(content); });
    rebind(huodonguiprefab08->at("Button"), [this] {
        sounds().Click();
        // The state is read at the press, since it may have changed after the page was drawn.
        // isOpen fails for two reasons: a festival that is not running is told first, and what
        // then remains is the level gate.
        if (isOpen()) {
            inScene<ActivityCentre>().HuoDongClose();
            // The centre gets this long to close before the pop-up takes its place.
            TimeMgr::Wait(popUpDelay, [this] { showPopUp(); });
        } else if (!DataBaseLoad::_Heartbeatinfo.Open) {
            home().notices().showTip("活动未开放");
        } else {
            home().notices().showGate(gate);
        }
    });
}

bool GourmetFestival::GourmetFestivalTanChu() {
    if (!isOpen()) return false;
    const ActivityHeartBeat& festival = DataBaseLoad::_Heartbeatinfo;
    const bool shows = prefs::getInt(SaveKeys::CATETANCHU, 1) == 1;
    // A missing key reads as 1, which means not shown yet. Showing writes 2, and with that value
    // the call still draws and claims but leaves the panel as it is.
    if (shows) {
        panels::open(GourmetFestivalTanChuUI, {.covers = {homeDimmer()}, .plays = false});
        prefs::setInt(SaveKeys::CATETANCHU, 2);
    }
    // From here on the work is done even when the pop-up stays hidden, because the claims are sent
    // from the plate loop below.
    const Ref<Object> image = GourmetFestivalTanChuUI->at("Image");
    image->at<Text>("backgroud/remainstep/step")->text = toText(festival.Step);
    // Past the last plate there is no next one to count down to.
    const bool finished = festival.Level >= image->at("Food")->childCount();
    for (const char* part : {"remainstep", "Unit"}) image->at("backgroud")->at(part)->setActive(!finished);
    image->at("backgroud/Finished")->setActive(finished);
    int ring = festival.Level;
    // A level outside the list is held to its nearest end: with 11 places, level 12 puts the ring
    // on place 10 and level -1 on place 0. With no places at all the clamp gives 0, the next test
    // fails, and the ring stays where it was.
    if (!GuangquanPos.hasIndex(ring)) {
        logs::warn("the gourmet festival's plate {} has no place for the ring", ring);
        ring = std::clamp(ring, 0, std::max(GuangquanPos.size() - 1, 0));
    }
    if (GuangquanPos.hasIndex(ring)) image->at("guangquan")->setAnchoredPosition(GuangquanPos[ring]);

    const Ref<Object> food = image->at("Food");
    const int level = festival.Level;
    // Level splits the track into three. With Level 3, plates 0 to 2 are passed and lead to a
    // claim, plate 3 is the one being played and only logs a press, and plates from 4 on open a
    // preview.
    for (int i = 0; i < food->childCount(); ++i) {
        const Ref<Object> plate = food->child(i);
        if (i < level)
            Protocal::GetActivityheartbeatReward(level);
        else if (i == level)
            rebind(plate->at("full"), [] { logs::info("打关卡"); });
        else
            rebind(plate->at("full"), [this, i] { showPreview(i, previewOf(i)); });
        // Is_reward counts the paid plates, which may lag behind Level. With Level 3 and Is_reward
        // 2, plates 0 and 1 are empty, while plate 2 still looks full.
        const bool eaten = i < festival.Is_reward;
        plate->at("full")->setActive(!eaten);
        plate->at("empty")->setActive(eaten);
    }
    return shows;
}

void GourmetFestival::showPopUp() {
    GourmetFestivalTanChu();
    // The draw above opens the panel only while the stored mark is 1, so this call is what shows
    // it on later presses.
    panels::open(GourmetFestivalTanChuUI, {.covers = {homeDimmer()}, .plays = false});
}

void GourmetFestival::GourmetFestivalTanChuClose() {
    sounds().Click();
    // The preview was opened as a panel of its own, so it needs its own closing.
    closePreview();
    panels::hide(GourmetFestivalTanChuUI);
    home().TanChuangCunZai = false;
}

void GourmetFestival::showPreview(int plate, std::string_view reward) {
    // Odd plates open the right bubble and even ones the left.
    const Ref<Object> panel = plate % 2 == 1 ? JiangliFestivalRight : JiangliFestivalLeft;
    // Closing both sides first keeps at most one preview up when the player goes from plate to
    // plate.
    closePreview();
    panels::open(panel, {.covers = {{PauseUIFestivalJiangli}}, .plays = false});
    rebind(PauseUIFestivalJiangli, [this] {
        closePreview();
        logs::info("关闭奖励显示界面");
    });
    // A plate without a place leaves the bubble where it last stood.
    if (JiangliPos.hasIndex(plate)) panel->setAnchoredPosition(JiangliPos[plate]);
    const Ref<Object> content = panel->at("Mask/content");
    destroyChildren(content);
    const List<RewardItem> goods = Rewards::items(reward);
    // Three goods give 80 * 3 + 20 = 260 for the list and 300 for the bubble around it. The widths
    // stay as they are.
    const float height = previewLine * static_cast<float>(goods.size()) + previewPadding;
    content->setSize({content->size().x, height});
    panel->setSize({panel->size().x, height + previewFrame});
    for (int i = 0; i < goods.size(); ++i) {
        const Ref<Object> line = instantiate(Catepropprefab, content);
        // Half of the padding goes above the first line: the lines stand at -10, -90, -170 and so
        // on.
        line->setAnchoredPosition({0, -previewPadding / 2 - previewLine * static_cast<float>(i)});
        const RewardItem item = goods[i];
        line->at<Text>("num")->text = toText(item.count);
        if (item.id > lastPictured) continue;
        if (const RewardStrip::PropLook* look = RewardStrip::lookOf(toText(static_cast<int>(item.id))))
            line->at<Image>("Image")->sprite = RewardPictures::propsp(look->icon);
    }
    logs::info("显示奖励");
}

void GourmetFestival::closePreview() {
    panels::hide(JiangliFestivalLeft);
    panels::hide(JiangliFestivalRight);
}

namespace {

// The flag is static and outlives any one scene's component, so it has to be registered for the
// reset.
const statics::Reset resetGourmetFestival(statics::Order::Features, statics::restore(GourmetFestival::is_heartbeat));

}  // namespace
