#pragma once

#include "board/Records.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// The goals of the live board, and their pictures.
class LevelGoals : public Component {
public:
    /// Whether a flight finds its slot by the goal's kind or, for colours and drop targets, by its colour.
    enum class Match { ByColour = 0, ByKind = 1 };

    /// The plates of bar levels, by level.
    List<Sprite> Barsp;
    /// In place of the goal panel: for a board to be emptied, and the small picture of a pattern.
    Ref<Object> AllClean, littlemap;
    /// The pattern's large picture.
    Ref<Image> map;

    /// Fills `GameController::Target` and the goal panel.
    void ShowTarget();
    /// Hides the panel, whichever mode it shows.
    void hide();
    /// The picture that the panel shows for a goal of that kind.
    Sprite pictureOf(int kind) const;
    /// Shows what is left of goal `i`, and clears `Is_CollectPlay` after the last flight.
    void TargetCountChange(int i, Match match = Match::ByKind);
    /// Brings a drop target back onto the board. False if there is no place for it.
    bool ShowStar(PieceKind type);
    /// Brings back all of `GameController::diaoluo`. One that finds no place returns to the reserve.
    void placeOwedDropTargets();

private:
    void showPattern();
    void showGoal(int i);
    void showPicture(Object& icon, int i) const;

    /// Those of `GameController::Target`, taken from the board when it became live.
    List<Sprite> pictures_;
};
