#pragma once

#include "daily/signin/DayRewardGrant.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

struct ActivityObj;
struct FourteenSignIn;

/// The pages of the cumulative and the fourteen-day sign-in, in the activity centre's page area: a row for each day,
/// its goods, and a claim for the next one once a server day. One builder serves both; they differ in their record,
/// their texts and which goods they show. It sits in the home scene: `inScene<SignInPages>()`.
class SignInPages : public Component {
public:
    /// The page, a row of it, and the pictures of the day numbers, day 1 first.
    Ref<Object> huodonguiprefab02, huodongmeiriprefab;
    List<Sprite> sevendays;

    /// Builds the page of a cumulative sign-in of the activity list; any page on show gives way.
    static void SignInActivity(const ActivityObj& act);
    /// Builds the fourteen-day page.
    static void FourteenSignIn(const ::FourteenSignIn& va);
    /// A sign's reply has granted its day: the claimed rows move down, if the page still shows.
    static void afterGrant(SignInKind kind);

private:
    struct Page;

    void build(const Page& page);
    void fillSlots(Object& row, const DayReward& day, SignInKind kind, bool& holdsEnergy) const;
    void claim(Page page, int day, const Ref<Object>& row);

    /// The claimed rows of the page on show, and which sign-in it is.
    List<Ref<Object>> claimedRows_;
    SignInKind shown_ = SignInKind::Cumulative;
};
