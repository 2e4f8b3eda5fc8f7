/*
 * Sends the tour dog's requests, which share one address and differ in "datatype", and turns their
 * replies into page states. `acttourdog` ties them together: the two state queries set it, and the
 * collection and the replies read it, so a query has to come first. A collection's reply grants
 * the present, closes its claim and, at home, asks for the state again. A state reply sends a
 * collection again whose claim is still open.
 */
#include "net/protocal/TourDog.h"

#include "core/timers/TimeMgr.h"
#include "events/records/ActivityRecords.h"
#include "events/shared/BusyRequest.h"
#include "events/tourdog/TourDogPage.h"
#include "home/CameraMovement.h"
#include "home/hud/ActivityIcons.h"
#include "net/protocal/ClaimNames.h"
#include "net/protocal/LateGrants.h"
#include "net/protocal/Protocal.h"
#include "platform/DataBaseLoad.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardFlight.h"
#include "store/rewards/Rewards.h"

namespace Protocal {
namespace {

enum class TourDogRequest { State = 1, SendOff = 2, Collect = 3, ExtraTrip = 4 };
enum class Status { Home = 0, Away = 1, Back = 2 };
constexpr float rewardDelay = 0.32f;

http::Form tourDogForm(TourDogRequest datatype) {
    return {{"Token", token()}, {"datatype", static_cast<int>(datatype)}};
}

void grantPresent(const std::string&, const Json& kv);
// `grantPresent` is handed over here and also called by the live reply, so both ways of granting
// do the same; hence its declaration ahead of its body.
const ClaimKind presents{"tourdog collect", heldRewards::told<grantPresent, RewardSource::TourDog>};

/// A collection's name stays with it until its reward is saved, so that one whose answer was lost is answered again.
std::string collectClaim(int id) {
    return presents.text(id);
}

/// The server has handed over a reward whose answer never came: it is asked for again.
void collectLost() {
    if (isClaimOpen(collectClaim(acttourdog.id))) SendActivityTourDogGetReward();
}

/// A "BackTime" that is missing or no date leaves the last one.
void readBackTime(const Json& kv) {
    if (const auto back = DateTime::tryParse(GetString("BackTime", kv))) TourDogBackTime = back->format("H:mm");
}

void showPage(TourDogPage::State state, bool liuwan) {
    // Without an open page, or with one that may not build now, the state is simply dropped.
    if (const Ref<TourDogPage> page = TourDogPage::current(); page && page->mayBuild())
        page->tourDogOpen(state, liuwan, acttourdog);
}

void OnTourDogGet(const Json& kv) {
    // An id of 0 is taken as no activity, and the reply then changes nothing.
    if (!succeeded(kv) || acttourdog.id == 0) return;
    collectLost();
    readBackTime(kv);
    // For a dog at home or away, the quiet query ends here with just the return time updated.
    if (GetInt("Status", kv) != static_cast<int>(Status::Back)) return;
    if (const Ref<TourDogPage> page = TourDogPage::current()) page->lightRewardDots(true);
}

void OnSendActivityTourDogBackTime(const Json& kv) {
    switch (GetErrorCode(kv)) {
    case eErrorCode::eNotEnoughChance:
        // No chance is left: a nonzero "Weixin" leads to the tired dog, zero to the advert.
        return showPage(GetInt("Weixin", kv) != 0 ? TourDogPage::Tired : TourDogPage::Advert, false);
    case eErrorCode::eSuccess:
        readBackTime(kv);
        return showPage(TourDogPage::OnTour, false);
    default:
        return;
    }
}

/// Grants a collected present and saves it, wherever the player is; the tour dog's page shows it once it is open.
void grantPresent(const std::string&, const Json& kv) {
    const std::string prop = GetString("Prop", kv);
    Rewards::incprop(prop);
    // Adding and saving come before the returns below, so neither held rewards nor a missing home
    // scene can skip them.
    Rewards::save();
    // The flight takes over the showing here, so the page is not given the same present as well.
    if (heldRewards::isHolding()) return RewardFlight::GetRewardAni(prop);
    if (!CameraMovement::mcamera) return;
    // Only the showing waits, and a scene change may drop it.
    TimeMgr::Wait(rewardDelay, [prop] {
        // The page is looked up after the delay, not before, as it may have closed meanwhile;
        // `prop` is captured by value because the local is gone by then.
        if (const Ref<TourDogPage> page = TourDogPage::current()) page->showCollected(prop);
    });
}

void OnSendWexinShare(const Json& kv) {
    if (!succeeded(kv)) return;
    showPage(GetInt("Chance", kv) > 0 ? TourDogPage::Ready : TourDogPage::Tired, true);
}

}  // namespace

BusyRequest& tourDogTrip() {
    static BusyRequest trip;
    return trip;
}

BusyRequest& tourDogCollect() {
    static BusyRequest collect;
    return collect;
}

void TourDogGet(const ActivityObj& act) {
    acttourdog = act;
    request(URL_TOURDOG, tourDogForm(TourDogRequest::State), OnTourDogGet);
}

void GetActivityTourDog(const ActivityObj& act) {
    acttourdog = act;
    request(URL_TOURDOG, tourDogForm(TourDogRequest::State), OnActivityTourDog);
}

void OnActivityTourDog(const Json& kv) {
    if (!succeeded(kv) || acttourdog.id == 0) return;
    collectLost();
    TourDogPage::askAll();
    readBackTime(kv);
    const int chance = GetInt("Chance", kv);
    switch (Status(GetInt("Status", kv))) {
    case Status::Back:
        showPage(TourDogPage::Back, true);
        break;
    case Status::Away:
        showPage(TourDogPage::OnTour, true);
        break;
    case Status::Home:
        // With 2 chances the page is ready whatever the advert switch says; with 0 the switch
        // decides between the advert and the tired dog.
        showPage(chance > 0                  ? TourDogPage::Ready
                 : DataBaseLoad::IsGuanggaoD ? TourDogPage::Advert
                                             : TourDogPage::Tired,
                 true);
        break;
    // An unknown "Status" leaves the page alone, but the flag and the icons below are still seen
    // to.
    default:
        break;
    }
    if (acttourdog.is_begin) TourDogPage::is_tourdog = true;
    if (CameraMovement::mcamera && UnlockLevels::hasPassed(UnlockLevels::dovviklevel)) {
        home().activityIcons().HuoDongIconOpen("dovvik");
        home().activityIcons().CheckHuoDongIconHide("");
    }
}

bool SendActivityTourDogGoTime() {
    return tourDogTrip().send(URL_TOURDOG, tourDogForm(TourDogRequest::SendOff), [](const Json& kv) {
        if (!kv.isNull()) OnSendActivityTourDogBackTime(kv);
    });
}

bool SendActivityTourDogGetReward() {
    http::Form form = tourDogForm(TourDogRequest::Collect);
    form.add("activityid", acttourdog.id);
    form.add("claim", claimName(collectClaim(acttourdog.id)));
    return tourDogCollect().send(URL_TOURDOG, form, OnSendActivityTourDogGetReward);
}

void OnSendActivityTourDogGetReward(const Json& kv) {
    // Without an answer the server may have handed the reward over; only its word on it settles the claim.
    if (kv.isNull()) return;
    // A refusal that settles the claim closes it without a grant, which stops `collectLost` from
    // asking again. Any other refusal leaves it open for the next state reply.
    if (!succeeded(kv)) {
        if (settlesClaim(kv)) closeClaim(collectClaim(acttourdog.id));
        return;
    }
    // The grant saves before the claim is closed. The other way round, a stop between the two
    // would lose the present with no open claim left to ask for it.
    grantPresent(collectClaim(acttourdog.id), kv);
    closeClaim(collectClaim(acttourdog.id));
    if (!CameraMovement::mcamera) return;
    home().activityIcons().HuoDongHongDianJianCe();
    if (const Ref<TourDogPage> page = TourDogPage::current()) page->lightRewardDots(false);
    // Brings the page from the returned dog to whatever state the server names now.
    GetActivityTourDog(acttourdog);
}

void SendWexinShare() {
    request(URL_TOURDOG, tourDogForm(TourDogRequest::ExtraTrip), OnSendWexinShare);
}

}  // namespace Protocal
