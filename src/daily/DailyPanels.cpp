#include "daily/DailyPanels.h"

#include "daily/popups/AdvertOffer.h"
#include "daily/signin/SevenDaySignIn.h"
#include "daily/tasks/DailyPage.h"
#include "daily/welfare/NewbieWelfare.h"
#include "home/CameraMovement.h"

bool hasDailyPanelToClose() {
    CameraMovement& scene = home();
    return scene.dailyPage().alreadyGetDailyReward->active() || scene.signIn().SignInObj->active() ||
           scene.welfare().isOpen() || scene.advertOffer().isOpen();
}

bool closeDailyPanel() {
    CameraMovement& scene = home();
    if (scene.dailyPage().alreadyGetDailyReward->active()) {
        scene.dailyPage().AlreadyGetDailyRewardClose();
    } else if (scene.signIn().SignInObj->active()) {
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
