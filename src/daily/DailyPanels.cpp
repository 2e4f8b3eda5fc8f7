/*
 * Looks for an open daily pop-up in a fixed order and closes at most one per call, through the
 * close method of the feature that owns it. Both functions test the same four conditions, so a
 * pop-up added to one belongs in the other too.
 */
#include "daily/DailyPanels.h"

#include "core/screen/PanelMotion.h"
#include "daily/popups/AdvertOffer.h"
#include "daily/signin/SevenDaySignIn.h"
#include "daily/tasks/DailyPage.h"
#include "daily/welfare/NewbieWelfare.h"
#include "home/CameraMovement.h"

bool hasDailyPanelToClose() {
    CameraMovement& scene = home();
    return panels::isOpen(scene.dailyPage().alreadyGetDailyReward) || panels::isOpen(scene.signIn().SignInObj) ||
           scene.welfare().isOpen() || scene.advertOffer().isOpen();
}

bool closeDailyPanel() {
    CameraMovement& scene = home();
    // With the notice and the sign-in both open, the first call closes the notice and the next one
    // the sign-in.
    if (panels::isOpen(scene.dailyPage().alreadyGetDailyReward)) {
        scene.dailyPage().AlreadyGetDailyRewardClose();
    } else if (panels::isOpen(scene.signIn().SignInObj)) {
        scene.signIn().SignInClose();
    } else if (scene.welfare().isOpen()) {
        scene.welfare().closeFront();
    } else if (scene.advertOffer().isOpen()) {
        scene.advertOffer().CloseTanChuangADS();
    } else {
        return false;
    }
    return true;
}
