#pragma once

#include <type_traits>

/// The number that files and goals use for a kind.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr int codeOf(Enum value) {
    return static_cast<int>(value);
}

/// Whether `value` equals one of `options`.
template <class T, class... Options>
constexpr bool isAnyOf(T value, Options... options) {
    return ((value == options) || ...);
}

/// What a piece is. Level files name pieces by `PieceCode`, a different numbering.
enum class PieceKind {
    None = 0,
    Jewel = 1,          ///< A coloured piece, with or without a power.
    Ice = 7,            ///< Fixed blocker of 1 to 5 lives.
    MoveIce = 8,        ///< Falling blocker.
    JewelIce = 9,       ///< Honey cover over a piece.
    Iron = 10,          ///< Fixed and unbreakable.
    Fall = 11,          ///< Drop target that only falls straight.
    Randomjewel = 12,   ///< Random-colour piece.
    Monster = 13,       ///< Casts darkness.
    Mouse = 14,         ///< Runs to another square after each move.
    Bubble = 15,        ///< Darkness.
    Thief = 16,         ///< Robs a square after each move.
    JewelLock = 17,     ///< Lock over a piece.
    Honey_egg = 18,     ///< Fixed, 1 to 3 lives.
    SoapBubble = 19,    ///< A coloured piece in a bubble.
    Soda = 20,          ///< Falling, 1 or 2 lives.
    Pot = 21,           ///< Popcorn pot.
    Qiqiu = 22,         ///< Balloon.
    Pinggai = 23,       ///< Bottle cap; its `JewelType` is the number of steps it gives.
    Shaoping = 24,      ///< One square of a flask.
    Foam = 25,          ///< Grows after each move.
    Basket = 26,        ///< One square of a basket of chicks.
    Yaoshi = 27,        ///< Key.
    Fangxiang = 28,     ///< One square of a direction key.
    Guanzi = 29,        ///< Jar; stops line clears.
    MagicBox = 32,      ///< Conjures pieces when hit.
    ChainBox = 33,      ///< Coloured box that breaks with its group.
    Fall_B = 34,        ///< Drop target that also falls diagonally.
    ChainBox_B = 35,    ///< Vine-linked box.
    JamBottle = 36,     ///< Spreads jam when it breaks.
    A_To_B_Satrt = 37,  ///< Transporter, at the start of a track.
    A_To_B_End = 38,    ///< End marker of a track.
};

/// Plain and special pieces, but not covered ones.
constexpr bool isJewel(PieceKind kind) {
    return isAnyOf(kind, PieceKind::Jewel, PieceKind::SoapBubble);
}
constexpr bool isCover(PieceKind kind) {
    return isAnyOf(kind, PieceKind::JewelIce, PieceKind::JewelLock);
}
constexpr bool isDropTarget(PieceKind kind) {
    return isAnyOf(kind, PieceKind::Fall, PieceKind::Fall_B);
}
/// Nothing falls past these, and they seal their column against the refill.
constexpr bool isFixed(PieceKind kind) {
    using enum PieceKind;
    return isAnyOf(kind, Ice, Iron, A_To_B_Satrt, A_To_B_End, ChainBox, ChainBox_B, JewelIce, JewelLock, Honey_egg,
                   MagicBox, Foam, Shaoping, Basket, Fangxiang);
}
/// The kinds that gravity moves, which are also those that the move search tries to swap.
constexpr bool isFalling(PieceKind kind) {
    using enum PieceKind;
    return isAnyOf(kind, Jewel, Fall, Fall_B, SoapBubble, MoveIce, Randomjewel, Soda, JamBottle, Pot, Qiqiu, Yaoshi,
                   Pinggai, Guanzi);
}
/// The kinds that lines and blasts strike. They pass over the others.
constexpr bool isBlastKind(PieceKind kind) {
    using enum PieceKind;
    return !isAnyOf(kind, None, Iron, Fall, Monster, Mouse, Thief, Shaoping, Fangxiang, Fall_B, A_To_B_End);
}

/// Values of `Jewel::JewelType` beyond the ordinary colours 0 to 6.
namespace Colour {
inline constexpr int ordinaryCount = 7;
inline constexpr int Eighth = 7;
inline constexpr int Magic = 8;
inline constexpr int Six = 9;
inline constexpr int None = 99;

constexpr bool isOrdinary(int colour) {
    return colour >= 0 && colour < ordinaryCount;
}
constexpr bool canMatch(int colour) {
    return colour >= 0 && colour <= Eighth;
}
}  // namespace Colour

enum class Power {
    None = 0,
    BOOM = 1,              ///< Bomb; blasts twice.
    ROW_LIGHTING = 2,      ///< Clears its row.
    COLLUMN_LIGHTING = 3,  ///< Clears its column.
    S_BOOM = 4,            ///< Small bomb.
    MAGIC = 8,             ///< Clears a colour.
    SIX = 9,               ///< Clears a colour and as many other pieces again.
};

constexpr bool isLine(Power power) {
    return isAnyOf(power, Power::ROW_LIGHTING, Power::COLLUMN_LIGHTING);
}
constexpr bool isBomb(Power power) {
    return isAnyOf(power, Power::BOOM, Power::S_BOOM);
}
constexpr bool isColourClearer(Power power) {
    return isAnyOf(power, Power::MAGIC, Power::SIX);
}
/// The coins that a special piece is worth once the level is won.
constexpr int GetGoldType(Power power) {
    return isAnyOf(power, Power::BOOM, Power::SIX) ? 2 : power != Power::None;
}

/// What a cell is. The prefixes are left, right, up and down.
enum class CellKind {
    Normal = 0,
    SoapWater = 1,
    l_link = 2,  ///< A wall on that side.
    r_link = 3,
    u_link = 4,
    d_link = 5,
    Caiping = 6,  ///< Lawn.
    Airwall = 7,  ///< Looks like a hole, but pieces do not fall through.
    r_LvDai = 8,  ///< A conveyor belt running that way.
    l_LvDai = 9,
    u_LvDai = 10,
    d_LvDai = 11,
    Jam = 12,
    r_A_To_B = 13,  ///< A track leading that way.
    l_A_To_B = 14,
    u_A_To_B = 15,
    d_A_To_B = 16,
};

/// Values of `Cell::CellEffect`.
namespace CellEffects {
inline constexpr int None = 0;
inline constexpr int Link = 4;
inline constexpr int Lock = 5;
}  // namespace CellEffects

/// A goal's kind is a colour from 0 to 6, the `codeOf` a `PieceKind`, or one of these.
namespace GoalKind {
inline constexpr int JamFloor = 93;  ///< Jam cells.
inline constexpr int Panzi_C = 94;   ///< Panzi: plates, in three skins.
inline constexpr int Panzi_B = 95;
inline constexpr int Panzi = 96;
inline constexpr int CaoPing = 97;   ///< Lawn.
inline constexpr int IceFloor = 98;  ///< Soap-water cells.

constexpr bool isPlate(int kind) {
    return isAnyOf(kind, Panzi, Panzi_B, Panzi_C);
}
constexpr bool isDrop(int kind) {
    return isDropTarget(static_cast<PieceKind>(kind));
}
}  // namespace GoalKind

/// How a board is won.
enum class GameMode {
    None = 0,
    Clear = 1,     ///< Collect the goals.
    Map = 2,       ///< The cells match a pattern.
    AllClear = 3,  ///< Leave no piece.
    Fallow = 4,    ///< No rule acts on the last three.
    Flip = 5,
    Avatar = 6,
};
