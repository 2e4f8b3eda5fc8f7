#pragma once

#include "board/Kinds.h"
#include "engine/scene/Component.h"

class JewelObj;

/// What the obstacles do when a move has settled, and the counts over the board.
class AfterMoveSequence : public Component {
public:
    /// Thieves, monsters, foam, balloons, mice and magic boxes act.
    void AfterMove();
    /// Opens the magic boxes that were hit.
    void CheckMagicbox();
    /// Puts every magic box to rest, when the board is won.
    void restMagicBoxes();
    /// These play the queued groups of chain boxes.
    void ChainBoxCashListGoOn();
    void ChainBox_BCashListGoOn();
    /// LvDai: conveyor belt. Runs all belts once, sets `isLvdaiend` and enables the play controller again.
    void StartLvDai();
    /// Starts the run of a charged transporter.
    void A_To_B_move(Ref<JewelObj> jewel);
    /// Qiqiu: balloon. Makes one near the bottom.
    void ShowQiqiu();

    /// The balloons on the board.
    int CheckQiqiu() const;
    /// The drop targets in play, stored rows included.
    int CheckFall() const;
    /// The soap bubbles on the board. The random pieces of a soap-bubble level take their kind from the goals, not
    /// from this count, so no factory asks for it.
    int CheckSoapBubbleCount() const;
    /// Whether the colour is on the board and no running clear has taken it.
    bool checkJewelExit(int type) const;
    /// Pays for a special that fires after the win.
    void AddGold(int count, Ref<JewelObj> obj);

    /// Closes the input now, and lets the pieces fall once no obstacle holds play any more.
    void refillWhenFree();

private:
    Routine awaitRefill();
    Routine runBelts();

    bool refillOwed_ = false;
    bool beltFaultLogged_ = false;
};
