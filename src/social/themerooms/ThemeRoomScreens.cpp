/*
 * Carries server replies and the back key over to the theme-room panels. The reply steps first
 * test that their scene exists, through `mcamera` for the home scene or `timer` for a level, and
 * otherwise leave the screen alone. The back key's three functions make no such test; they work
 * from which panels are open at that moment.
 */
#include "social/themerooms/ThemeRoomScreens.h"

#include "core/DataLoader.h"
#include "engine/scene/Scenes.h"
#include "events/bar/BarChances.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"
#include "home/DailyQueue.h"
#include "home/hud/ActivityIcons.h"
#include "platform/DataBaseLoad.h"
#include "play/Timer.h"
#include "play/screen/LevelFlow.h"
#include "social/themerooms/JigsawChances.h"
#include "social/themerooms/JigsawPopUp.h"
#include "social/themerooms/SkinChooser.h"
#include "social/themerooms/SkinOffer.h"
#include "social/themerooms/SkinShow.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"

namespace ThemeRoomScreens {
void offersArrived() {
    if (!CameraMovement::mcamera) return;
    home().dailyQueue().tanchupintu = true;
    // Both flags are set before the level test, so a player below that level lacks only the icon.
    inScene<ThemeRoomCarousel>().rewardsDue = true;
    if (!UnlockLevels::hasPassed(UnlockLevels::pintulevel)) return;
    home().activityIcons().HuoDongIconOpen("pintu");
    home().activityIcons().CheckHuoDongIconHide();
}

void reopenCarousel(float time) {
    if (!CameraMovement::mcamera) return;
    for (const ActivityObj& act : DataBaseLoad::ActivityList)
        if (act.ActivityType == ThemeRoomData::activityType) inScene<ThemeRoomCarousel>().OpenZhuTiWu(time);
}

void noChanceInLevel() {
    if (Timer::timer) Timer::timer->flow().JiubaNoChance();
}

void exchangeEnded() {
    if (CameraMovement::mcamera) home().isLingQuSkin = false;
}

void skinGranted(const std::string& skinId) {
    if (!CameraMovement::mcamera) return;
    ThemeRoomCarousel& carousel = inScene<ThemeRoomCarousel>();
    // The carousel has to go first, as the skin's show follows at once.
    if (carousel.isOpen()) carousel.CloseZhuTiWu();
    SkinShow::PintuGetSkinEffect(true, skinId, true);
}

void chanceBought() {
    if (!CameraMovement::mcamera) return;
    home().showCounts();
    JigsawChances& panel = inScene<JigsawChances>();
    // The counts above are refreshed either way; the confirmation follows only when the play was
    // bought from this panel.
    if (!panel.isOpen()) return;
    panel.hide();
    home().TanChuangCunZai = false;
    home().barChances().ConfirmChanceUIOpen(BarChances::themeRoomChance);
}

void shareRewarded() {
    if (!CameraMovement::mcamera) return;
    home().showCounts();
    JigsawChances& panel = inScene<JigsawChances>();
    if (panel.isOpen()) panel.ClosePintuChanceInc();
}

bool previewTakesBackKey() {
    // Ask this before `closeTopmost`, which does not look at previews and would close a panel
    // beneath one.
    return inScene<SkinOffer>().backKey();
}

bool showsAnything() {
    // A preview counts, or its back key would ask whether to leave the game.
    return SkinOffer::inSeeZhuTiWuSkin || inScene<JigsawChances>().isOpen() ||
           inScene<SkinChooser>().object().active() || inScene<JigsawPopUp>().object().active() ||
           inScene<ThemeRoomCarousel>().isOpen();
}

// The tests run from the uppermost panel down and each branch returns, so one call closes one
// panel at most.
void closeTopmost() {
    if (JigsawChances& chances = inScene<JigsawChances>(); chances.isOpen()) {
        chances.hide();
        home().TanChuangCunZai = false;
        // Time 0 gets the carousel open even while the click lock holds.
        return inScene<ThemeRoomCarousel>().OpenZhuTiWu(0);
    }
    if (SkinChooser& chooser = inScene<SkinChooser>(); chooser.object().active()) return chooser.closeChooser();
    if (JigsawPopUp& jigsaw = inScene<JigsawPopUp>(); jigsaw.object().active()) return jigsaw.PinTuTanChuClose(true);
    if (ThemeRoomCarousel& carousel = inScene<ThemeRoomCarousel>(); carousel.isOpen()) carousel.CloseZhuTiWu();
}

}  // namespace ThemeRoomScreens
