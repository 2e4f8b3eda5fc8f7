#pragma once

#include "engine/scene/Component.h"

class Text;

/// Counts the timed hammers down, and has them swept when one expires. The bar enables it while there is any.
class PlayPropTimer : public Component {
public:
    void onUpdate() override;
};

/// The bar of hammers and the shuffle, under the board.
class BoosterBar : public Component {
public:
    /// Each list is indexed by the booster's type - 1.
    List<Ref<Object>> slots;
    List<Ref<Text>> PropCount;
    /// For each hammer: the flash of a rising count, and what shows while it is armed.
    List<Ref<Object>> numchange, PopBoomTx;
    Ref<Object> PopTipsEffectPre;
    /// Shows the boosters chosen for this try.
    Ref<Object> PropIn;
    /// The objects of `checkpopuse`.
    List<Ref<Object>> propui;

    /// Drops the timed hammers that have expired, and redraws the bar.
    void CheckTimelimitProp();
    void SetPropCount() { ChangePropCount(true); }
    /// Redraws it after the inventory grew; `is_shore` skips the count-up.
    void ChangePropCount(bool is_shore);
    /// Says whether any hammer has a timed copy.
    bool showTimesLeft();

    /// Points at the strongest hammer that the player owns.
    void TipsForUseProp();
    /// Flies in the boosters chosen for this try.
    void PropUseAnim();
    /// Shows that a hammer is armed, in place of the tip.
    void showArmed(int type);
    void hidePopBoomTx();
    /// Shows `propui` from level 12 on. No code calls it, and no scene binds it to a control.
    void checkpopuse(int level);

    /// The slots' handler.
    void tap(int type);

private:
    void countUp(int type);
    void CheckPropuse();

    Ref<Object> PopTipsEffect;
};
