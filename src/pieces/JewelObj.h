#pragma once

#include "board/Records.h"
#include "engine/scene/Component.h"

class Collider;
class JewelMoveCtrl;
class Material;
class SpriteRenderer;

/// One piece or obstacle on a board, and the entry through which everything damages it.
class JewelObj : public Component {
public:
    /// Seconds that a matched piece takes to slide into a merge.
    static constexpr float DELAY = 0.13f;

    Jewel jewel;
    /// The piece code that it was built from.
    int txtId = 0;
    /// The piece itself, or its cover.
    Ref<SpriteRenderer> render;
    /// The piece inside a cover. Its parent is shown and hidden as a whole.
    Ref<SpriteRenderer> show;
    Ref<Collider> collider;
    Ref<JewelMoveCtrl> jewelMove;

    bool is_magic = false;      ///< Got its power from a colour or six clear, and earns no coins.
    bool Checked = false;       ///< Its match check has found a match.
    bool isMove = false;        ///< Falling or sliding.
    bool is_Indestroy = false;  ///< Part of a queued match.
    bool is_drop = true;        ///< Its power asks for a refill when it fires.
    bool is_stopTips = true;    ///< The hint wobble is to stop.
    /// Has left the grid and awaits a delayed hit, a merge or its replacement: the refill must not sweep it away.
    bool isLeaving = false;
    /// Seconds before it flies to its goal.
    float WaitTime = 0;

    GridPos square() const { return jewel.JewelPosition; }
    bool is(PieceKind kind) const { return jewel.Type == kind; }
    void setLook(const Material& material);
    /// Shows `material` inside the cover.
    void setInnerLook(const Material& material);
    void hideInnerLook();
    void setTouchable(bool touchable);
    bool isTouchable() const;
    /// Plays a state of clips/play/piece.xml on its picture, blending over that fraction of the state.
    void play(std::string_view state, float blend = 0);

    /// A hit of `n` lives that lands after `fTime`. `is_power`: a special's effect strikes. `is_drop`: handed to the
    /// piece's own power. `is_PowerSelf`: the piece fires as a special itself. Does nothing to a piece that is gone.
    void Destroy(int n, bool is_power, float fTime, bool is_drop, bool is_PowerSelf);
    /// Hecheng: merging. Removes a piece whose square a new special has taken.
    void hechengDestroy(int n, bool is_power, float fTime);
    /// Merges into the special that a match of `c` pieces makes at `pos`.
    void ReGroup(GridPos pos, Power power, int c);
    /// Queues the matches that it stands in; a drop target checks whether it has arrived.
    void RuleChecker();
    /// The same on the next stable frame.
    void queueMatchCheck();
    /// Collects a drop target that stands in the lowest cell of its column.
    void jewlStarCheck();

    /// Takes its place in the grid where it will come to rest. The fall starts at once with `Is_drop`.
    void getNewPosition(bool isNew, bool Is_drop);
    /// Starts the prepared fall after `fTime`.
    void GoOnMove(float fTime);

    /// Bumps against a wall.
    void MoveByLink(Direction direction);
    /// Swings toward `other` and back, after a refused swap.
    void SetBackAnimation(Ref<JewelObj> other);
    void JewelDisable();
    void JewelEnable();
    /// The hint wobble.
    void SupportAnim(Direction direction);
    void JewelSupportAnimStop();

    void onCreate() override;
};

using Pieces = List<Ref<JewelObj>>;
