#include "pieces/obstacles/Monsters.h"

#include "board/JewelSpawner.h"
#include "board/spawn/PieceCreators.h"
#include "pieces/JewelObj.h"

namespace {

using enum Direction;

constexpr int longestWalk = 19;
constexpr Direction searchOrder[] = {Down, Up, Left, Right};

bool isDark(const Board& board, GridPos pos) {
    const Jewel* jewel = board.jewelAt(pos);
    return jewel && jewel->Type == PieceKind::Bubble;
}

GridPos plainBeside(const Board& board, GridPos pos) {
    for (Direction side : searchOrder) {
        const Jewel* jewel = board.jewelAt(pos + stepOf(side));
        if (jewel && jewel->Type == PieceKind::Jewel && jewel->isPlain()) return pos + stepOf(side);
    }
    return noPos;
}

/// The walk prefers down, then up, and never goes on sideways in the direction that it came by. It is no search of
/// the whole darkness: levels are balanced for the corners in which it gets stuck.
struct DarknessWalk {
    const Board& board;
    GridPos at, previous;
    Direction heading;

    bool darkTo(Direction side) const { return isDark(board, at + stepOf(side)); }
    bool cameFrom(Direction side) const { return darkTo(side) && at + stepOf(side) == previous; }

    void go(Direction side) {
        heading = side;
        previous = std::exchange(at, at + stepOf(side));
    }

    void step() {
        const bool cameSideways = cameFrom(Left) || cameFrom(Right);
        if (darkTo(Down) && !cameFrom(Down)) return go(Down);
        if (darkTo(Up) && !cameFrom(Up)) return go(Up);
        if (darkTo(Left) && heading != Left) return go(Left);
        if (darkTo(Right) && heading != Right && !cameSideways) return go(Right);

        // A step back to either side counts as one to the right.
        heading = cameSideways ? Right : cameFrom(Up) ? Up : cameFrom(Down) ? Down : None;
        std::swap(at, previous);
    }
};

GridPos CheckDarkness(DarknessWalk walk) {
    for (int checkdark = 0; checkdark < longestWalk; ++checkdark, walk.step())
        if (const GridPos target = plainBeside(walk.board, walk.at); target != noPos) return target;
    return noPos;
}

}  // namespace

GridPos Monsters::targetOf(const Board& board, GridPos from) {
    if (const GridPos target = plainBeside(board, from); target != noPos) return target;
    for (Direction side : searchOrder)
        if (isDark(board, from + stepOf(side))) return CheckDarkness({board, from + stepOf(side), from, side});
    return noPos;
}

void Monsters::Monster(Ref<JewelObj> monster) {
    const GridPos target = targetOf(liveBoard(), monster->square());
    if (target != noPos) JewelSpawner::spawn->creators().DarkInstantiate(target, monster);
}
