/*
 * Fills the head of the replay page for the bar and jigsaw activities and shares the bar.
 * `showFor` looks at two independent flags of `GameController` and lets each activity switch on
 * its own panel, written from the records loaded for it; with neither set, nothing is touched.
 * Sharing runs apart from this and ends in a delayed reward.
 */
#include "boosters/ActivityHeader.h"

#include "core/DataLoader.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/records/ActivityRecords.h"
#include "events/shared/ShareLines.h"
#include "net/Settings.h"
#include "net/protocal/Bar.h"
#include "platform/DataBaseLoad.h"
#include "platform/host/VelloqSDkCtrl.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/screen/PopUpHost.h"
#include "social/themerooms/ThemeRoomRecords.h"

COMPONENT(ActivityHeader) {
    FIELD(jiubahd);
    FIELD(pintuhd);
    FIELD(jiu);
    FIELD(jiu5);
    FIELD(page);
    FIELD(pink);
    HANDLER(FenXiangIncChang);
}

namespace {

constexpr int coinsForSharing = 30, toMomentsPage = 1;
constexpr float shareRewardDelay = 1;

}  // namespace

void ActivityHeader::showFor(const Plat& level) {
    if (GameController::is_Bar) Is_bar();
    if (GameController::is_Pintu) Is_Pintu(level.Level);
}

void ActivityHeader::Is_bar() {
    const ActivityBarInfo& bar = DataBaseLoad::_barinfo;
    jiubahd->setActive(true);
    // A level past the last picture keeps showing that one: with five pictures, level 5 gives
    // entry 4. The list must not be empty.
    jiu->sprite = jiu5[std::clamp(bar.Level, 0, jiu5.size() - 1)];
    jiubahd->at<Text>("Chance")->text = "剩余次数 " + toText(bar.Chance);
}

void ActivityHeader::Is_Pintu(int level) {
    pintuhd->setActive(true);
    pintuhd->require<Image>()->sprite = Sprite::load("UI1/back");
    page->color = pink;
    Timer::timer->popUps().comfirmLevel->text = toText(level);
    const auto& offer = ThemeRoomData::ZhuTiWuing;
    pintuhd->at<Text>("Chance")->text = offer ? "今日剩余次数 " + toText(offer->Chance) : "";
}

void ActivityHeader::FenXiangIncChang() {
    const std::optional<ShareLine> line = ShareLines::pickFrom("JiubaShare");
    // Without a line to share there is neither a share nor a reward.
    if (!line) return;

    const Player& sharer = DataLoader::player;
    VelloqSDkCtrl::ShareWebPage({Settings::shareHost + "/html/share/", "icon", line->title, line->description,
                                 toMomentsPage, sharer.Unlocklevel, sharer.Head, sharer.PlayerName,
                                 DataBaseLoad::iClientId});
    // The second counts from the share call. The coins go to `soap` before `playerSave`, so that
    // the saved player includes them.
    TimeMgr::Wait(shareRewardDelay, [] {
        Protocal::WeiXinDaily();
        DataLoader::player.soap += coinsForSharing;
        PlayerUtils::playerSave(DataLoader::player);
    });
}
