#pragma once

#include "board/Grid.h"
#include "engine/base/List.h"
#include "engine/scene/Component.h"

/// A 3x3 set of boards, between which the direction keys move. Boards are numbered row by row from the top left.
class JigsawBoards : public Component {
public:
    /// The main level that teaches the direction keys.
    static constexpr int lessonLevel = 44;

    /// A board's place in the set; (0, 0) is the bottom left.
    static GridPos GetChildMapPos(int num);
    /// -1 outside the set.
    static int GetChildMapIndexByPos(GridPos pos);
    /// The board to which a key on board `num` leads, or -1. Left and right name the side from which that board comes,
    /// but up and down the way the boards slide: up brings the board below.
    static int boardBehindKey(int num, Direction type);

    /// Asks for the slide, which begins once the board rests. A key toward no board does nothing.
    void StartMapMove(Direction type);
    /// One frame of the slide.
    void JiemiMapMove(Direction type);
    /// Gives the slide up, and stays on the live board.
    void dropMove();

private:
    /// Makes the board that has slid in the live one.
    void JiemiMapChange(Direction type);

    /// The frames left in the slide.
    int MoveTimes = 0;
    /// The boards that have been left, one entry for each slide.
    List<int> MoveMap;
};
