/*
 * Moves a win's earnings from their badge into the soap and star counters, as a show only: the
 * player's totals are read here and not changed. showCounters has to come first, since it sets the
 * counters back to the sums before the win and run then adds to whatever number stands in them.
 * run sets up its timetable on timers and returns at once with the show's length, so the caller
 * must do the waiting.
 */
#include "play/win/CoinCountUp.h"

#include "boosters/ReplayPage.h"
#include "core/DataLoader.h"
#include "core/sound/SoundController.h"
#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "core/timers/Ulti.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "play/GameController.h"
#include "play/Timer.h"
#include "play/effects/OneShot.h"
#include "play/effects/Tokens.h"

namespace {

constexpr int worthOfACoin = 10;
constexpr float coinInterval = 0.2f, coinFlight = 0.4f;
constexpr float restAfterwards = 1.6f;

/// One of the two counters.
struct Counter {
    Ref<Object> holder, icon;
    Ref<Text> number;

    Counter(std::string_view name, std::string_view iconName)
        : holder(controller().SoapAndStar->at(name)), icon(holder->at(iconName)), number(holder->at<Text>("count")) {}

    Vec2 iconPlace() const { return Vec2(icon->localPosition()); }

    // The text itself is the running total. The highlight stays lit from coin to coin, and the
    // last one turns it off 0.2 s later.
    void add(int amount, bool isLast) const {
        const Ref<Object> highlight = number->object().child(0);
        number->text = toText(parseInt(number->text) + amount);
        highlight->setActive(true);
        if (isLast) Func::DelayedSetable(0.2f, highlight, false);
        Func::PlayAnim(icon, "GoldAdd");
    }

    void burst(const Ref<Object>& firework) const {
        const Ref<Object> made = instantiate(firework, holder);
        made->setLocalPosition(iconPlace());
        made->setLocalScale(200);
        destroy(made, 0.5f);
    }
};

Counter coinCounter() {
    return {"soap", "soap"};
}

Counter starCounter() {
    return {"star", "Group 187"};
}

Ref<Object> makeCoin(const Object& badge) {
    rng::Stream& chance = rng::cosmetic();
    const Ref<Object> holder = coinCounter().holder;
    const Vec2 scatter(chance.range(-31.f, 31.f), chance.range(-20.f, 0.f));
    // Converted into the holder's space, as the coin becomes its child and flies to iconPlace in
    // the same coordinates.
    const Vec2 place = Vec2(holder->toLocal(badge.at("soap")->position())) + scatter;
    const Ref<Object> coin = OneShot{"GoldShow", 0, -1, Vec3(150)}.under(holder, place);
    coin->setLocalRotation({0, 0, chance.range(-90, 90)});
    return coin;
}

void flyStar(const Ref<Object>& star, const Ref<Object>& firework) {
    const Counter counter = starCounter();
    // Reparented before the flight, because the arc ends at a place within the counter's holder.
    star->setParent(counter.holder);
    flyOnArc(*star, counter.iconPlace(), -3000)->ChangeObjScale({100, 100, 1}, 0.7f);
    TimeMgr::Wait(0.8f, [counter, firework] {
        counter.add(1, true);
        counter.burst(firework);
        sounds().StarAdd();
    });
}

}  // namespace

void CoinCountUp::showCounters(int coins, int stars) {
    Timer::timer->replay().ShowSoapAndStar();
    coinCounter().number->text = toText(DataLoader::player.soap - coins);
    starCounter().number->text = toText(DataLoader::player.star - stars);
}

float CoinCountUp::run(int coins) const {
    const Counter counter = coinCounter();
    const Ref<Text> remainder = badge->at<Text>("count");
    int flown = 0;
    // For 25 coins, three fly: they leave at 0.2, 0.4 and 0.6 s and add 10, 10 and 5. They are all
    // made now and wait on the badge for their turn.
    for (int left = coins; left > 0; left -= worthOfACoin) {
        const float departure = coinInterval * ++flown;
        const Ref<Object> coin = makeCoin(*badge);
        TimeMgr::Wait(departure, [=] {
            Ulti::MoveTo(coin, counter.iconPlace(), coinFlight);
            const int rest = left - worthOfACoin;
            // With 25 the badge reads 15 and then 0, as a rest smaller than a full coin is shown
            // as nothing.
            remainder->text = toText(rest < worthOfACoin ? 0 : rest);
        });
        TimeMgr::Wait(departure + coinInterval, [=] {
            counter.add(std::min(left, worthOfACoin), left <= worthOfACoin);
            sounds().GoldAdd();
        });
        Func::Destroy(departure + coinFlight, coin);
    }

    const float lastDeparture = coinInterval * flown;
    Func::DelayedSetable(lastDeparture + coinFlight, badge, false);
    if (flown > 0) {
        // Copied into the timer: the CoinCountUp may be a temporary, as in WinUI::endAni, and be
        // gone when the timer fires.
        if (star) TimeMgr::Wait(coinInterval, [*this] { flyStar(star, firework); });
        TimeMgr::Wait(lastDeparture + coinFlight, [counter, firework = firework] { counter.burst(firework); });
    }
    // 25 coins give 0.6 + 1.6 = 2.2 s, and no coins 1.6 s.
    return lastDeparture + restAfterwards;
}
