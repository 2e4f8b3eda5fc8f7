/*
 * Offers the home world's steps their turn in table order, so an earlier row gets the first chance
 * at the single pop-up slot. A row runs only while none of its guards is unmet and the stored
 * launch count fits; its Outcome then retires it, leaves it for a later frame or ends the pass.
 * The slot is home().TanChuangCunZai, set here when a step reports Opened and cleared by the home
 * controller shortly after the pop-up has closed.
 */
#include "home/DailyQueue.h"
#include "core/screen/PanelMotion.h"

#include <algorithm>
#include <array>

#include "core/DataLoader.h"
#include "daily/comeback/ComebackPanel.h"
#include "daily/popups/AdvertOffer.h"
#include "daily/signin/SevenDaySignIn.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Frame.h"
#include "events/bar/JiubaCtrl.h"
#include "events/festival/GourmetFestival.h"
#include "events/lottery/ChouJiangActivity.h"
#include "events/lottery/LotteryPanel.h"
#include "home/CameraMovement.h"
#include "home/energy/EnergyRefill.h"
#include "home/guides/MapGuideCtrl.h"
#include "home/hud/HomeNotices.h"
#include "net/profile/ProfileChoice.h"
#include "net/protocal/Claims.h"
#include "net/protocal/Pintu.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Session.h"
#include "platform/DataBaseLoad.h"
#include "platform/adverts/NativeAd.h"
#include "platform/adverts/RewardedAdverts.h"
#include "social/cash/CashStore.h"
#include "social/cash/RedPacket.h"
#include "social/themerooms/ThemeRoomCarousel.h"
#include "social/themerooms/ThemeRoomRecords.h"
#include "store/Catalogue.h"
#include "store/offers/GiftBags.h"
#include "store/offers/MonthCard.h"
#include "store/offers/MonthCardRequests.h"

COMPONENT(DailyQueue) {}

namespace {

/// What a step may have to wait for.
enum Guard : unsigned {
    // Each name states what a step needs. In a step's guards a set bit asks for that condition; in
    // the result of unmetGuards() it says the condition fails now, so a bit common to both blocks
    // the step.
    noNativeAd = 1 << 0,
    notDecorating = 1 << 1,
    noTask = 1 << 2,
    noClosingTalk = 1 << 3,
    notFinishingTask = 1 << 4,
    noProfileChoice = 1 << 5,
    noGuide = 1 << 6,
    freeSlot = 1 << 7,
    /// No panel is open, the sign-in and the activity centre among them, and the click lock has run out.
    idleScreen = 1 << 8,
};

// The floor for every row of the table. Because freeSlot is in it, a pop-up in the slot holds back
// the plain requests too.
constexpr unsigned always = noTask | noProfileChoice | noGuide | freeSlot;
constexpr unsigned quiet = always | notDecorating | noClosingTalk | notFinishingTask;
constexpr unsigned popUp = quiet | idleScreen;

constexpr int anyLaunch = 0;
/// A date that has not come by then is taken as lost, and the rest of the day's pop-ups go ahead; should it come after
/// all, the sign-in opens once the slot is free. As long as the client waits before it tells of no network.
constexpr double dateWaitSeconds = 8;
constexpr int firstTaskLevel = 6;

/// Each pop-up stores another value under its key once it has been shown.
bool isDueToday(const char* key) {
    // A missing key reads as 1, so a pop-up that has stored nothing yet counts as due.
    return prefs::getInt(key, 1) == 1;
}

/// The first task is behind the player, who has heard of the month card and has not got one.
bool isFirstOfferDue() {
    const Player& player = DataLoader::player;
    // The level must be exactly 6: at 7 the offer is no longer due, and the steps that ask here go
    // on answering NotYet.
    if (player.Unlocklevel != firstTaskLevel || player.CurMission.size() <= 1) return false;
    if (!home().FinishMission || !DataLoader::monthcard) return false;
    if (Protocal::monthcardinfo && Protocal::monthcardinfo->is_getprop) return false;
    return Protocal::is_MonthCardInfoGet && Protocal::is_ActivityInfoGet;
}

}  // namespace

struct DailyQueue::Step {
    Outcome (DailyQueue::*run)();
    unsigned guards;
    /// Which of the day's launches may run it, counted from the one that showed the sign-in.
    int launch = anyLaunch;
};

// Reads the scene afresh and returns the failed conditions as bits, 0 when nothing is in the way.
// MapGuideCtrl::_guide is dereferenced, so it must be set before the first call.
unsigned DailyQueue::unmetGuards() {
    CameraMovement& scene = home();
    const auto unmetIf = [](bool unmet, Guard guard) { return unmet ? guard : 0u; };
    const bool panelOpen = panels::anyOpen() || scene.notices().needsAnswer();
    return unmetIf(NativeAd::Is_NativeAd, noNativeAd) |
           unmetIf(scene.iszhuangban || scene.isLingQuSkin, notDecorating) | unmetIf(scene.Is_Task, noTask) |
           unmetIf(scene.Is_HasFinishTalk, noClosingTalk) | unmetIf(scene.is_Finishmission, notFinishingTask) |
           unmetIf(ProfileChoice::isOpen(), noProfileChoice) | unmetIf(MapGuideCtrl::_guide->is_start, noGuide) |
           unmetIf(scene.TanChuangCunZai, freeSlot) | unmetIf(panelOpen || scene.isClickLocked(), idleScreen);
}

bool DailyQueue::storyOrGuideHoldsScreen() {
    return unmetGuards() & (noTask | noClosingTalk | notFinishingTask | noGuide);
}

void DailyQueue::OnUpdate() {
    // A row's index is also its bit in finished_, so the table can hold 32 rows at most unless the
    // bitset is widened.
    static constexpr Step steps[] = {
        {&DailyQueue::signIn, popUp & ~notDecorating},
        {&DailyQueue::lottery, popUp | noNativeAd, 1},
        {&DailyQueue::comeback, popUp | noNativeAd, 1},
        {&DailyQueue::timeLimitedBag, popUp | noNativeAd, 1},
        {&DailyQueue::monthCard, popUp, 2},
        {&DailyQueue::bar, popUp, 2},
        {&DailyQueue::themeRooms, popUp, 3},
        {&DailyQueue::advertOffer, popUp, 4},
        {&DailyQueue::advertAfterLevel, popUp & ~notFinishingTask},
        {&DailyQueue::redPacket, popUp},
        {&DailyQueue::gourmetFestival, popUp},
        {&DailyQueue::claimActivityRewards, quiet},
        {&DailyQueue::SendZhuTiWuReward, quiet},
        {&DailyQueue::claimUpdateReward, quiet},
        {&DailyQueue::confirmLostAdvert, quiet},
        {&DailyQueue::firstMonthCardOffer, always | notDecorating | idleScreen},
        {&DailyQueue::firstMapGuide, always | notDecorating | idleScreen},
        {&DailyQueue::checkLostOrders, quiet},
    };
    // With no count stored, -1 matches no numbered row and only the anyLaunch rows can run. With 2
    // stored, monthCard and bar may run, while lottery (1) and themeRooms (3) are passed over.
    const int launch = prefs::getInt(SaveKeys::DENGLU_COUNT, -1);
    unsigned unmet = unmetGuards();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        if (finished_[i] || (step.guards & unmet) || (step.launch != anyLaunch && step.launch != launch)) continue;
        const Outcome outcome = (this->*step.run)();
        if (outcome == Outcome::Holds) break;
        if (outcome == Outcome::NotYet) continue;
        finished_[i] = true;
        if (outcome == Outcome::Opened) home().TanChuangCunZai = true;
        // Refreshed because the step may have changed the scene. After Opened the freeSlot bit is
        // unmet and the remaining rows are skipped, so one pass fills the slot at most once; after
        // Done the next row may still run.
        unmet = unmetGuards();
    }
}

// Finds the first day that is empty or "0" and compares today with the date before it. With three
// days signed, day is 3: a today later than Day_three's date gives 3, otherwise none. The week
// must be filled from the front, since the scan ends at the first gap.
std::optional<int> DailyQueue::nextSignDay(DailySign& week, DateTime today) {
    const std::array days = {&week.Day_one,  &week.Day_two, &week.Day_three, &week.Day_four,
                             &week.Day_five, &week.Day_six, &week.Day_seven};
    std::size_t day = 0;
    while (day < days.size() && !days[day]->empty() && *days[day] != "0") ++day;
    // Nothing is signed yet, and days[day - 1] below would lie outside the array.
    if (day == 0) return 0;
    const auto lastSigned = DateTime::tryParse(*days[day - 1]);
    // A today earlier than the last date also gives none. A text that does not parse as a date
    // blocks nothing, and the day after it is offered.
    if (lastSigned && today <= *lastSigned) return std::nullopt;
    if (day < days.size()) return static_cast<int>(day);
    // Reached with all seven signed and a later today. It writes into the caller's week, so even a
    // plain query can change it; signIn passes the player's own record.
    for (std::string* signedOn : days) *signedOn = "0";
    return 0;
}

bool DailyQueue::ActivityFinished(int ActivityID) {
    constexpr int barType = 1, bubblesType = 2, themeRoomsType = 15;
    constexpr int glasses = 5, bubbleStages = 10;
    switch (ActivityID) {
    case barType: {
        const ActivityBarInfo& bar = DataBaseLoad::_barinfo;
        const std::array paid = {bar.Rewardone, bar.Rewardtwo, bar.Rewardthree, bar.Rewardfour, bar.Rewardfive};
        return bar.Level >= glasses && std::ranges::all_of(paid, [](int flag) { return flag == 1; });
    }
    case bubblesType: {
        const ActivityPaopaoInfo& bubbles = DataBaseLoad::_Paopaoinfo;
        return bubbles.Level >= bubbleStages && bubbles.Rewardone == 1 && bubbles.Rewardtwo == 1 &&
               bubbles.Rewardthree == 1;
    }
    // An offer with 3 of 5 levels finished makes this false. With no offers loaded nothing matches
    // and the result is true, which keeps themeRooms() at NotYet.
    case themeRoomsType:
        return ThemeRoomData::_wuinfo.indexIf(
                   [](const auto& offer) { return offer->FinishLevel.size() < offer->Level.size(); }) < 0;
    default:
        return false;
    }
}

// Asks for the date at most once: Is_gettime latches on the first pass that gets beyond the login
// and level checks, even when a date is already there.
DailyQueue::Outcome DailyQueue::signIn() {
    if (!Protocal::IsLogin || !ProfileChoice::finishcundang || !UnlockLevels::hasPassed(UnlockLevels::signlevel))
        return Outcome::NotYet;
    // The date that the home or the login asked for may be here already.
    if (!std::exchange(Is_gettime, true) && !home().gettime) askForDate();
    // Taking the date clears gettime, so one arrival serves one sign-in. With no date yet the
    // queue is held while waitsForDate() is true; after that NotYet lets the lower rows go while
    // this one keeps looking.
    if (!std::exchange(home().gettime, false)) return waitsForDate() ? Outcome::Holds : Outcome::NotYet;
    // The date may have come by another request while this one is pending; without the reset
    // waitsForDate() could stay true until the callback or the time limit.
    dateAsked_ = false;
    Protocal::IsLogin = false;
    const std::optional<int> day = nextSignDay(DataLoader::player.DailySign, home().dt);
    if (!day) return Outcome::Done;
    SevenDaySignIn& panel = home().signIn();
    panel.SignInOpen(*day);
    return panel.SignInObj->active() ? Outcome::Opened : Outcome::Done;
}

void DailyQueue::askForDate() {
    // What follows in the day's order waits for this answer: the login asks for the date ahead of the profile, but on a
    // slow network it may come after, and the red packet or a guide would take the sign-in's turn.
    dateAsked_ = true;
    // Asked at 12.0, it gives up at 20.0. Both fields are set before the request goes out, so a
    // callback that runs at once is not overwritten.
    dateGivenUpAt_ = frame::realTime() + dateWaitSeconds;
    // Finds the queue through home() when the answer comes instead of capturing this, which might
    // be gone by then.
    Protocal::LoadServerdatetime([] { home().dailyQueue().dateAsked_ = false; });
}

bool DailyQueue::waitsForDate() const {
    return dateAsked_ && frame::realTime() < dateGivenUpAt_;
}

DailyQueue::Outcome DailyQueue::timeLimitedBag() {
    if (is_TimelimitOrMonthcard_open || !tanchuxianshi) return Outcome::NotYet;
    if (!UnlockLevels::hasPassed(UnlockLevels::timelimitbaglevel) || !DataLoader::timelimit ||
        !DataLoader::Is_timelimit || !isDueToday(SaveKeys::TIMELIMITBAGTANCHU))
        return Outcome::Done;
    home().giftBags().TimeLimitOpen();
    return offerOutcome(home().giftBags().object());
}

DailyQueue::Outcome DailyQueue::monthCard() {
    if (is_TimelimitOrMonthcard_open || !tanchuyueka) return Outcome::NotYet;
    if (!UnlockLevels::hasPassed(UnlockLevels::yuekabaglevel) || !DataLoader::monthcard ||
        !isDueToday(SaveKeys::YUEKABAGTANCHU))
        return Outcome::Done;
    home().monthCard().TengyuanOpen();
    return offerOutcome(home().monthCard().object());
}

// Records whether the panel is really open: an opener that declined leaves the flag false, so the
// other offer keeps its chance, though the declined row is retired.
DailyQueue::Outcome DailyQueue::offerOutcome(const Ref<Object>& offer) {
    is_TimelimitOrMonthcard_open = panels::isOpen(offer);
    return is_TimelimitOrMonthcard_open ? Outcome::Opened : Outcome::Done;
}

DailyQueue::Outcome DailyQueue::lottery() {
    if (!Lottery::_chouJiangActivity) return Outcome::NotYet;
    if (!UnlockLevels::hasPassed(UnlockLevels::choujianglevel) || !isDueToday(SaveKeys::CHOUJIANGTANCHU))
        return Outcome::Done;
    inScene<LotteryPanel>().OpenChouJiangPanel(0);
    return Outcome::Opened;
}

DailyQueue::Outcome DailyQueue::comeback() {
    // The order of the tests matters: tanchureturn is used up only once offered is set, so a flag
    // raised early survives until then.
    if (!ComebackPanel::offered || !std::exchange(ComebackPanel::tanchureturn, false)) return Outcome::NotYet;
    if (!UnlockLevels::hasPassed(UnlockLevels::returnlevel) || !isDueToday(SaveKeys::RETURNTANCHU))
        return Outcome::Done;
    home().comeback().ComeBackOpen(-1);
    return home().comeback().isOpen() ? Outcome::Opened : Outcome::Done;
}

DailyQueue::Outcome DailyQueue::bar() {
    constexpr int barType = 1;
    if (!tanchujiuba || ActivityFinished(barType)) return Outcome::NotYet;
    tanchujiuba = false;
    if (!UnlockLevels::hasPassed(UnlockLevels::jiubalevel) || !isDueToday(SaveKeys::JIUBATANCHU) ||
        !DataBaseLoad::_barinfo.Open || !JiubaCtrl::_jiuba)
        return Outcome::Done;
    JiubaCtrl::_jiuba->ShowActivityBar();
    return JiubaCtrl::_jiuba->isOpen() ? Outcome::Opened : Outcome::Done;
}

DailyQueue::Outcome DailyQueue::themeRooms() {
    constexpr int themeRoomsType = 15;
    if (!tanchupintu || ActivityFinished(themeRoomsType)) return Outcome::NotYet;
    tanchupintu = false;
    if (!UnlockLevels::hasPassed(UnlockLevels::pintulevel) || !isDueToday(SaveKeys::PINTUTANCHU)) return Outcome::Done;
    // The first offer with levels left to play, or the one shown last; the carousel is the day's eighth pop-up.
    constexpr int placeInTheDay = 8;
    const auto& offers = ThemeRoomData::_wuinfo;
    // With 5 of 5 levels finished in the first offer and 2 of 6 in the second, open is 1.
    const int open = offers.indexIf([](const auto& offer) { return offer->FinishLevel.size() < offer->Level.size(); });
    if (open >= 0) ThemeRoomCarousel::zhuTiWuIndex = open;
    prefs::setInt(SaveKeys::DENGLU_NUM, placeInTheDay);
    ThemeRoomCarousel& carousel = inScene<ThemeRoomCarousel>();
    carousel.OpenZhuTiWu(-1);
    return carousel.isOpen() ? Outcome::Opened : Outcome::Done;
}

DailyQueue::Outcome DailyQueue::advertOffer() {
    if (!UnlockLevels::offersAdverts() || !isDueToday(SaveKeys::GUANGGAOTANCHU)) return Outcome::Done;
    home().advertOffer().OpenTanChuangADS(false);
    return home().advertOffer().isOpen() ? Outcome::Opened : Outcome::Done;
}

DailyQueue::Outcome DailyQueue::advertAfterLevel() {
    // Without the flag the row is retired at its first run, so is_playtomapGG must be set before
    // the guards first clear.
    if (!CameraMovement::is_playtomapGG || !isDueToday(SaveKeys::GUANGGAOTANCHU2)) return Outcome::Done;
    home().advertOffer().OpenTanChuangADS(true);
    return home().advertOffer().isOpen() ? Outcome::Opened : Outcome::Done;
}

DailyQueue::Outcome DailyQueue::redPacket() {
    // This step has no Done: it asks again until a packet waits and its opener reports success.
    if (!UnlockLevels::hasPassed(UnlockLevels::hongBaolevel) || !RedPacket::waits()) return Outcome::NotYet;
    return home().cash().OpenXianJinHongBao() ? Outcome::Opened : Outcome::NotYet;
}

DailyQueue::Outcome DailyQueue::gourmetFestival() {
    if (!std::exchange(tanchumeishi, false)) return Outcome::NotYet;
    return inScene<GourmetFestival>().GourmetFestivalTanChu() ? Outcome::Opened : Outcome::Done;
}

DailyQueue::Outcome DailyQueue::claimActivityRewards() {
    DataLoader::SendJiubaReward();
    return Outcome::Done;
}

DailyQueue::Outcome DailyQueue::SendZhuTiWuReward() {
    ThemeRoomCarousel& carousel = inScene<ThemeRoomCarousel>();
    if (!std::exchange(carousel.rewardsDue, false)) return Outcome::NotYet;
    Protocal::GetActivityPintuReward();
    return Outcome::Done;
}

DailyQueue::Outcome DailyQueue::claimUpdateReward() {
    if (DataBaseLoad::is_CheckQiangGeng) return Outcome::Done;
    if (!Protocal::GetUserData) return Outcome::NotYet;  // Before the login it could only be refused.
    // finished_ lasts only as long as this queue, while this flag is shared, so a new queue does
    // not claim again.
    DataBaseLoad::is_CheckQiangGeng = true;
    Protocal::GetGengxinReward();
    return Outcome::Done;
}

DailyQueue::Outcome DailyQueue::confirmLostAdvert() {
    if (!Protocal::GetUserData) return Outcome::NotYet;  // Before the login it could only be refused.
    adverts::confirmLost();
    return Outcome::Done;
}

DailyQueue::Outcome DailyQueue::firstMonthCardOffer() {
    if (!isFirstOfferDue()) return Outcome::NotYet;
    home().monthCard().TengyuanOpen();
    // Done leaves the slot free although a panel was asked for. If it opened, the idleScreen guard
    // holds the map guide back until it closes.
    return Outcome::Done;
}

DailyQueue::Outcome DailyQueue::firstMapGuide() {
    if (!isFirstOfferDue()) return Outcome::NotYet;
    if (prefs::getInt("LEVEL6GUIDER") == 0) {
        MapGuideCtrl::_guide->StartMapGuide();
        MapGuideCtrl::_guide->endOnMaskTap();
    }
    return Outcome::Done;
}

DailyQueue::Outcome DailyQueue::checkLostOrders() {
    if (!DataBaseLoad::IsNet) return Outcome::NotYet;  // The one check of the run needs a session.
    // The row is retired either way; with androidcheckorderlost already set, nothing is sent.
    if (!DataBaseLoad::androidcheckorderlost) Protocal::GetAllShopInfo();
    return Outcome::Done;
}
