/*
 * Turns a cell's kind into the side or direction it stands for, through one lookup shared by
 * walls, belts and tracks.
 */
#include "board/Records.h"

namespace {

// The four kinds have one type, so a caller that passes them in another order still compiles but
// gets wrong directions.
Direction directionAmong(CellKind kind, CellKind up, CellKind down, CellKind left, CellKind right) {
    if (kind == up) return Direction::Up;
    if (kind == down) return Direction::Down;
    if (kind == left) return Direction::Left;
    return kind == right ? Direction::Right : Direction::None;
}

}  // namespace

Direction Cell::wallSide() const {
    return directionAmong(Type, CellKind::u_link, CellKind::d_link, CellKind::l_link, CellKind::r_link);
}

Direction Cell::beltDirection() const {
    return directionAmong(Type, CellKind::u_LvDai, CellKind::d_LvDai, CellKind::l_LvDai, CellKind::r_LvDai);
}

Direction Cell::trackDirection() const {
    return directionAmong(Type, CellKind::u_A_To_B, CellKind::d_A_To_B, CellKind::l_A_To_B, CellKind::r_A_To_B);
}
