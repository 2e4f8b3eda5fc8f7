// The home's small panels and notices, the level map's browsers and shop, and the daily page's notice, run through
// the panel table (home/PanelTable.h). Most carry a dimmer of their own, so their rows name no cover: the judge is
// that nothing is left bare, and that the home's dimmer is as it was.

#include "core/tables/LevelTables.h"
#include "daily/achievements/AchievementsPanel.h"
#include "daily/tasks/DailyPage.h"
#include "home/PanelTable.h"
#include "home/hud/HomeNotices.h"
#include "levelmap/LevelBrowser.h"
#include "levelmap/LevelOverview.h"
#include "levelmap/LevelPopUp.h"
#include "levelmap/Map.h"
#include "levelmap/SingleBoosterPage.h"
#include "story/tasks/TaskPanel.h"

namespace {

HomeNotices& notices() {
    return home().notices();
}

AchievementsPanel& achievements() {
    return home().achievements();
}

Ref<Object> levelPopUp() {
    return home().PopUpUIObj;
}

/// A level past the last that the game has: the map says it is coming soon.
void openComingSoon() {
    auto level = std::make_shared<Plat>();
    level->Scene = Plat::mainSet;
    level->Level = DataLoader::MyData.size() + 1;
    home().popUp().PopUpShow(level, false);
}

void openAlreadyClaimed() {
    if (!panels::isOpen(home().MissionUI)) home().taskPanel().Showmission();
    home().dailyPage().ShowDailyTask();
    home().dailyPage().AlreadyGetDailyRewardOpen(-1);
}

/// Over the shop of an empty slot of the level's pop-up, each opened where it is not.
void openSingleBooster() {
    if (!home().popUp().isPopup) home().MapBtn->require<Map>()->enterLevel();
    if (!home().DaoJuBuyPanel->active()) home().popUp().ShowDaoJuBuyPanel(3);
    inScene<SingleBoosterPage>().BuyPropShow(3);
}

/// Far enough on for every booster slot of the level pop-up, none of them filled.
constexpr const char* withBoosterSlots = "house 13 7\nwait 1";

const PanelRow noticeRows[] = {
    // It reads for a second before a tap anywhere, or the back key, lets it go.
    {.name = "stars tip",
     .scene = "home",
     .openTaps = "tap title/Stars",
     .open = [] { notices().ClickStar(); },
     .panel = [] { return notices().clickStar; },
     .closeButton = [] { return notices().clickStar->at("Panel"); },
     .cover = {},
     .openSeconds = 1.1f},
    {.name = "album",
     .scene = "home",
     .openTaps = "",
     .open = [] { notices().IllustrationUIShow(); },
     .panel = [] { return notices().Illustration_UI; },
     .closeButton = [] { return notices().Illustration_UI->at("Panel/Close"); },
     .cover = {},
     .backCloses = false},
    {.name = "service closed",
     .scene = "home",
     .openTaps = "",
     .open = [] { notices().finishtestopen(); },
     .panel = [] { return notices().finishtest; },
     .closeButton = [] { return notices().finishtest->at("Panel/Close"); },
     .cover = {},
     .backCloses = false},
    // It leaves by itself after three seconds.
    {.name = "energy already full",
     .scene = "home",
     .openTaps = "",
     .open = [] { notices().HeartLimit([] {}); },
     .panel = [] { return notices().tiShiKuang; },
     .closeButton = [] { return notices().tiShiKuang->at("Back/no"); },
     .cover = {},
     .backCloses = false},
    {.name = "no network",
     .scene = "home",
     .openTaps = "",
     .open = [] { notices().Nolianwang(); },
     .panel = [] { return notices().lianwangtishi; },
     .closeButton = [] { return notices().lianwangtishi->at("Panel/OK"); },
     .cover = {},
     .backCloses = false},
    {.name = "no answer",
     .scene = "home",
     .openTaps = "",
     .open = [] { notices().FailConnectShow(); },
     .panel = [] { return notices().FailConnect; },
     .closeButton = [] { return notices().FailConnect->at("Panel/OK"); },
     .cover = {},
     .backCloses = false},
    {.name = "achievements",
     .scene = "home",
     .openTaps = "tap ChengJiu",
     .open = [] { achievements().ShowChengJiuOpen(); },
     .panel = [] { return achievements().chengJiuObj; },
     .closeButton = [] { return achievements().chengJiuObj->at("Close"); },
     .cover = {}},
    // Its help stands in the panel's place, and gives it back.
    {.name = "achievements help",
     .scene = "home",
     .openTaps = "tap ChengJiu\nwait 1\ntap chengJiuObj/Help",
     .open = [] { achievements().ChengJiuHelpOpen(); },
     .panel = [] { return achievements().ChengJiuHelp; },
     .closeButton = [] { return achievements().ChengJiuHelp->at("Panel/Close"); },
     .cover = {},
     .next = [] { return achievements().chengJiuObj; },
     .handsOver = true},
    // The server's answer to a claim made twice, over the daily tab of the task panel.
    {.name = "already claimed",
     .scene = "home",
     .openTaps = "",
     .open = openAlreadyClaimed,
     .panel = [] { return home().dailyPage().alreadyGetDailyReward; },
     .closeButton = [] { return home().dailyPage().alreadyGetDailyReward->at("Panel/Close"); },
     .cover = {},
     .next = [] { return home().MissionUI; }},
    {.name = "coming soon",
     .scene = "home",
     .openTaps = "",
     .open = openComingSoon,
     .panel = [] { return home().popUp().jingqingqidai; },
     .closeButton = [] { return home().popUp().jingqingqidai->at("Panel/Close"); },
     .cover = {}},
    {.name = "level ring",
     .scene = "home",
     .openTaps = "tap Browse/OpenRing",
     .open = [] { inScene<LevelBrowser>().openRing(); },
     .panel = [] { return inScene<LevelBrowser>().ringView; },
     .closeButton = [] { return inScene<LevelBrowser>().ringView->at("Close"); },
     .cover = {}},
    {.name = "level overview",
     .scene = "home",
     .openTaps = "tap Browse/OpenOverview",
     .open = [] { inScene<LevelBrowser>().openOverview(); },
     .panel = [] { return inScene<LevelOverview>().MapInformation; },
     .closeButton = [] { return inScene<LevelOverview>().MapInformation->at("Panel/Close"); },
     .cover = {}},
    // An empty slot's shop stands in for the level's pop-up over the home's dimmer, and gives it back.
    {.name = "level booster shop",
     .scene = withBoosterSlots,
     .openTaps = "tap Top/map\nwait 1.1\ntap Pop/Boom&HV",
     .open = [] { home().popUp().ShowDaoJuBuyPanel(3); },
     .panel = [] { return home().DaoJuBuyPanel; },
     .closeButton = [] { return home().DaoJuBuyPanel->find("Close"); },
     .cover = [] { return home().Pause_UI; },
     .next = levelPopUp,
     .handsOver = true},
    // One booster, or three, over the shop of an empty slot, which its cancel gives back, and the shop the level's
    // pop-up.
    {.name = "single booster",
     .scene = withBoosterSlots,
     .openTaps = "",
     .open = openSingleBooster,
     .panel = [] { return inScene<SingleBoosterPage>().BuyHeart; },
     .closeButton = [] { return inScene<SingleBoosterPage>().BuyHeart->at("Panel/Close"); },
     // The level's pop-up stays behind the two, with the home's dimmer: the shop's row judges that.
     .cover = {},
     .next = [] { return home().DaoJuBuyPanel; }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Notices, PanelTable, testing::ValuesIn(noticeRows), panelRowName);
