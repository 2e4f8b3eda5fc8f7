#pragma once

#include <functional>

#include "core/screen/PanelMotion.h"
#include "engine/scene/Component.h"

class Text;

/// The panel that sells energy, at home and in the play scene. It has a backdrop of its own, and stays open under the
/// store when the player lacks coins.
class EnergyRefill : public Component {
public:
    /// Told whether the player got energy.
    using Closed = std::function<void(bool refilled)>;

    Ref<Object> Refill;
    /// What shows only at full energy, and only below it.
    Ref<Object> type01, type02;
    Ref<Text> headline, count, countdown, price, purse;
    Ref<Object> Item_full, Item_Ad;
    /// Opens the friend list, where the player can ask friends for energy; only at home, once friends are unlocked.
    Ref<Object> AskFriends;

    bool isRefillShow = false;

    /// The rewarded advert's energy. It works in any scene, and closes the panel if that is open.
    static void AdGetEnergy();

    /// `onClosed` runs once the panel has gone.
    void RefillShow(Closed onClosed = {});
    void RefillHide() { close(false); }
    /// Closes it for `next`, which opens `nextAfter` seconds on over `cover`: that stands in for the panel's own
    /// dimmer between the two.
    void handOver(std::function<void()> next, float nextAfter, panels::CoverHold cover);
    void BuyFullHeart();
    void ShowTiliAd();
    /// The frame's work: one step of the recovery, and the open panel's numbers.
    void EnergyRecovery();

private:
    void refresh();
    void close(bool refilled, panels::Closing how = {});

    Closed onClosed_;
    bool mapTookTaps_ = false;
};
