#pragma once

#include <memory>
#include <string>

#include "board/Board.h"
#include "engine/assets/Bundle.h"

/// Everything that a level's texts say, with nothing built. docs/CONTENT.md describes the format.
struct LevelFile {
    struct NamedBoard {
        std::string name;
        /// Of a long board's segment only the cell and piece maps are filled.
        std::shared_ptr<ChildMap> board;
    };

    /// Throws `LevelError`.
    static LevelFile read(const Bundle& bundle, const std::string& name);

    /// The level's own board, then the further ones in the order listed.
    List<NamedBoard> boards;
    int steps = 0;

    bool isLongMap = false;
    int LongMapSourceRow = 0, LongMapTargetRow = 0;
    /// The nine names of a jigsaw set, top row first; empty for other levels.
    List<std::string> jigsawSet;

    ChildMap& first() const { return *boards.first().board; }
    int furtherCount() const { return boards.size() - 1; }
};

/// Makes the board's lists for the colour draw from its ten weights.
void SetJewelFollowInfo(Board& board);
