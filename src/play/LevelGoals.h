#pragma once

#include "board/Records.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

/// The goals of the live board, and their pictures.
class LevelGoals : public Component {
public:
    /// Whether a flight finds its slot by the goal's kind or, for colours and drop targets, by its colour.
    enum class Match { ByColour = 0, ByKind = 1 };

    /// The plates of bar levels, by level.
    List<Sprite> Barsp;

    /// Fills `GameController::Target` and the goal panel.
    void ShowTarget();
    Sprite GetTargetIconSprite(int kind) const;
    /// Shows what is left of goal `i`, and clears `Is_CollectPlay` after the last flight.
    void TargetCountChange(int i, Match match = Match::ByKind);
    /// Brings a drop target back onto the board.
    void ShowStar(PieceKind type);
};
