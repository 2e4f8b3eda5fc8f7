#pragma once

#include "engine/scene/Component.h"

struct RegionConfig;
class RoomHarvest;

/// Chengjiu: the achievements panel at home, `home().achievements()`. It shows a card for each region of furniture
/// (the table "RegionConfig"), which are claimed one after the other in table order, and on each claimed card the
/// harvest of its room (RoomHarvest.h). It lies under the HUD's counters, and its button on the HUD both opens and
/// closes it.
class AchievementsPanel : public Component {
public:
    /// What the notice strip can say for a moment.
    enum class Notice { None, LocalTime, Network, NotYet, Furnish };

    /// The panel itself. This component stays on its holder, which is always active.
    Ref<Object> chengJiuObj;
    /// The card template, the HUD button, the HUD's tip that a harvest is ripe, and the help page.
    Ref<Object> CJpre, chengJiuBtn, shouCaiTips, ChengJiuHelp;
    /// A notice is showing.
    bool isTryChangeTime = false;

    void onCreate() override;

    /// Opens the panel, or rebuilds it where it is open.
    void ShowChengJiuOpen();
    void ShowChengJiuClose();
    bool isOpen() const;
    /// The panel or its help shows.
    bool showsAnything() const;
    /// The back key: the help goes back to the panel, the panel closes.
    void closeTopmost();
    /// Switches the HUD between the panel's look (`state` false) and the map's, and puts the button above the panel
    /// or back among the HUD's.
    void SetChengJiuTopImage(int LayerID, bool state);
    /// The HUD's star shines while a harvest is ripe or the current region can be claimed.
    void CheckStarState();
    void SetStarState();
    /// Shows the harvest tip while a harvest is ripe. Only opening the panel hides it.
    void CheckChengJuShouTips();
    /// Shows the notice for 1.5 s, unless one is showing.
    void TryChangeTime(Notice strType);
    void ChengJiuHelpOpen();
    void ChengJiuHelpClose();
    /// The celebration after a purchase. No purchase of the panel plays it, so nothing calls it.
    void ChengJiuJiangLiAnim();

    /// The card of a room; absent when the panel has none.
    Ref<Object> cardOf(int room) const;

    /// The drawing orders of the button over the open panel and among the HUD's buttons.
    static constexpr int aboveThePanel = 40, amongTheHud = 33;

private:
    RoomHarvest& harvest();
    void fillCard(const Ref<Object>& card, const RegionConfig& region, int position);
    void claimRegion(int position);
    void rebindButton(bool opens);
};
