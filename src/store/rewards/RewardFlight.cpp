/*
 * Sends a picture of each good toward its home counter, then bumps the counter and redraws the
 * numbers. `fly` is the common core: it dresses an icon per good, queues its launch and queues the
 * arrival effects on a fixed clock, so none of this waits for an icon to land. Both `GetRewardAni`
 * first ask `heldRewards` whether showings are held, and if so hand over the goods as text. The
 * reward pop-up uses `launch`, `bump` and the coin label for its own cells, with its own delays.
 */
#include "store/rewards/RewardFlight.h"

#include "core/timers/AnimationCurveTutor.h"
#include "core/timers/Func.h"
#include "engine/base/Text.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "store/rewards/HeldRewards.h"
#include "store/rewards/RewardPictures.h"

namespace RewardFlight {
namespace {

using Kind = PropObj::Kind;

// Without stagger an icon leaves at 0.3 s and has shrunk 0.9 s later (`flightSeconds`), at 1.2 s,
// which is when its counter is bumped. Change one of the three and the bump no longer meets the
// icon.
constexpr float appearSeconds = 0.3f, staggerSeconds = 0.1f, arrivalSeconds = 1.2f, labelSeconds = 1;
constexpr float swing = 2000;
constexpr float flightSeconds = 0.9f, scaleOnArrival = 0.6f;

Ref<Object> iconOf(Kind counter) {
    switch (counter) {
    case Kind::Energy:
        return home().heart->at("Heart");
    case Kind::Coins:
        return home().gold->at("soap");
    case Kind::Goods:
        return home().MapBtn->at("render");
    case Kind::Stars:
        return home().titlestar->at("star");
    case Kind::None:
        break;
    }
    return {};
}

void showCoinLabel(const char* sign, int amount) {
    if (!CameraMovement::mcamera) return;
    const Ref<Object> label = home().gold->at("SoapInc/Text");
    // While the label is up, a further amount is dropped, neither queued nor added: the first
    // number stays until the delayed hide.
    if (label->active()) return;
    label->require<Text>()->text = sign + toText(amount);
    label->setActive(true);
    Func::PlayAnim(label, "SoapInc");
    Func::DelayedSetable(labelSeconds, label, false);
}

/// Stars have no flight here, but keep their turn.
void fly(const List<RewardItem>& goods, float stagger) {
    for (int i = 0; i < goods.size(); ++i) {
        const RewardItem item = goods[i];
        const Kind counter = counterOf(item.id);
        if (counter == Kind::None || counter == Kind::Stars) continue;
        const Ref<Object> icon = instantiate(loadTemplate("store/Propeffect"), home().Top);
        RewardPictures::dress(*icon->at("Image"), item);
        // The turn is the place in the list, so the third good of a string leaves at 0.3 + 0.1 * 2
        // = 0.5 s.
        TimeMgr::Wait(appearSeconds + stagger * static_cast<float>(i), [icon, counter] { launch(icon, counter); });
        TimeMgr::Wait(arrivalSeconds, [item, counter] {
            bump(counter);
            if (counter == Kind::Coins) showCoinsGained(item.count);
        });
    }
    TimeMgr::Wait(arrivalSeconds, [] { home().showCounts(); });
}

}  // namespace

void GetRewardAni(std::string_view Data) {
    if (heldRewards::isHolding()) return heldRewards::hold(heldRewards::Way::Flight, std::string(Data), {});
    if (!CameraMovement::mcamera) return;
    // Server goods are granted without a cap on energy, and the counter may show the surplus until
    // this brings it back into range.
    TimeMgr::Wait(arrivalSeconds, Rewards::clampEnergy);
    fly(Rewards::shownItems(Data), staggerSeconds);
}

void GetRewardAni(const RewardConfig& Reward) {
    if (heldRewards::isHolding()) return heldRewards::hold(heldRewards::Way::FlightRow, Rewards::goodsText(Reward), {});
    if (CameraMovement::mcamera) fly(Rewards::items(Reward), 0);
}

void flyRowGoods(std::string_view goods) {
    // Does not ask `isHolding`: `showNext` calls it for a held row only once no holder is left.
    if (CameraMovement::mcamera) fly(Rewards::shownItems(goods), 0);
}

Kind counterOf(PropId id) {
    if (id == PropId::Coins) return Kind::Coins;
    // Energy and stars lie inside the range tested last, so they must be picked out before it.
    if (id == PropId::Energy || id == PropId::UnlimitedEnergy) return Kind::Energy;
    if (id == PropId::Stars) return Kind::Stars;
    return id > PropId::Coins && id <= PropId::LastTimed ? Kind::Goods : Kind::None;
}

void launch(const Ref<Object>& icon, Kind counter) {
    const Ref<Object> target = iconOf(counter);
    // A good without a counter still comes here from the pop-up; its icon is removed instead of
    // being left on screen.
    if (!target) return destroy(icon);
    const Ref<AnimationCurveTutor> flight = icon->add<AnimationCurveTutor>();
    flight->num = swing;
    // Both ends of the path are in the space of the icon's parent, so a new parent must be set
    // before the launch.
    flight->SetPos(Vec2(icon->localPosition()), Vec2(icon->parent()->toLocal(target->position())));
    flight->ChangeObjScale(Vec3(scaleOnArrival), flightSeconds);
}

void bump(Kind counter) {
    // The level button's picture breathes by itself, and a clip on it would scale what the breath has scaled: the
    // button bumps as a whole.
    const Ref<Object> target = counter == Kind::Goods ? home().MapBtn : iconOf(counter);
    if (target) Func::PlayAnim(target, "propinto");
}

void SoapInc(int num) {
    showCoinLabel("-", num);
}

void showCoinsGained(int num) {
    showCoinLabel("+", num);
}

}  // namespace RewardFlight
