#pragma once

#include <map>

#include "board/Board.h"

/// What the files of some boards can give toward each goal.
class LevelSupply {
public:
    explicit LevelSupply(const List<const ChildMap*>& boards);

    bool has(PieceKind kind) const { return counts_.contains(codeOf(kind)); }
    bool hasEighthColour() const { return hasEighth_; }
    /// The most that a goal of that kind can ask for. Colours, and whatever comes back or grows, have no limit.
    int of(int goalKind) const;

private:
    void addBoard(const ChildMap& board);
    void addPiece(const TxtJewelObj& entry, int count);
    void add(int kind, int count);

    std::map<int, int> counts_;
    bool hasEighth_ = false;
};
