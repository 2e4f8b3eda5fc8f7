#pragma once

#include "support/BoardPlay.h"

/// Small boards without a refill, so that nothing happens but what a test sets up.
namespace boards {

/// Rows to put on top of a picture of up to six columns. They keep one move on the board, out of the way.
inline const std::string spareMove = "# # # # # # # # 0 / # # # # # # 0 0 1 / ";

inline TestLevel still(const std::string& pieces, const std::string& cells = "") {
    return {.pieces = spareMove + pieces, .cells = cells, .refill = false};
}

/// `trigger` makes a match of colour 5 on (2, 0) to (4, 0), beside the piece at (1, 0).
inline TestLevel besideAMatch(const std::string& code) {
    return still("# # # # 5 / # " + code + " 5 5 6");
}

/// `trigger` fires a row clear through the piece at (0, 0), which touches nothing.
inline TestLevel inALine(const std::string& code) {
    return still("# # # # 5 / " + code + " # 46 5 6");
}

inline void trigger(BoardPlay& play) {
    play.move({4, 1}, {4, 0});
}

}  // namespace boards
